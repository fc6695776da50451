// The batch: a CSV file of design cases in, the results CSV out, calculated by the C++ batch
// of kelmora-calc in this page, so that the bytes are the calculator's; the rows it left out
// listed in the page's language, those that could not be read apart from those whose inputs
// the calculation refuses, which are grouped by reason.
"use strict";

window.KelmoraBatch = (() => {
  const t = window.KelmoraText;
  const $ = (id) => document.getElementById(id);

  //! "caps.csv" gives "caps-results.csv"; the stem of a long name is cut so that the computer
  //! can take the download.
  function outputName(inputName) {
    const stem = inputName.replace(/\.csv$/i, "");
    return window.KelmoraResultFiles.fitName(stem, "-results.csv");
  }

  // A list longer than this shows its first rows and how many more there are.
  const kMostListed = 200;

  //! "第3、8、12行", "lines 3, 8, 12": the rows of one reason.
  function lineList(lines) {
    const shown = lines.slice(0, kMostListed).join(t("batch.lineSeparator"));
    const more = lines.length > kMostListed ? t("batch.moreLines", { count: lines.length - kMostListed }) : "";
    return t(lines.length === 1 ? "batch.oneLine" : "batch.lines", { lines: shown }) + more;
  }

  //! A heading and its items, or nothing when there are none.
  function section(heading, items) {
    if (items.length === 0) return [];
    const list = document.createElement("ul");
    list.append(...items.map((text) => Object.assign(document.createElement("li"), { textContent: text })));
    return [Object.assign(document.createElement("h3"), { textContent: t(heading) }), list];
  }

  //! The rows left out: those that could not be read, each with its line and what is wrong,
  //! then those whose inputs the calculation refuses, by reason with their lines.
  function showProblems(problems) {
    const unreadable = problems.filter((problem) => problem.kind === "unreadable");
    const items = unreadable.slice(0, kMostListed).map((problem) => t("batch.line", problem));
    if (unreadable.length > kMostListed) items.push(t("batch.moreRows", { count: unreadable.length - kMostListed }));
    const reasons = new Map();
    for (const problem of problems.filter((each) => each.kind === "refused")) {
      const message = window.KelmoraMessage(problem.message);
      reasons.set(message, [...(reasons.get(message) ?? []), problem.line]);
    }
    const refused = [...reasons].map(([message, lines]) => t("batch.reason", { message, lines: lineList(lines) }));
    $("batch-problems").replaceChildren(...section("batch.unreadable", items), ...section("batch.refused", refused));
    $("batch-problems").hidden = problems.length === 0;
  }

  async function run(kelmora, file) {
    const input = new Uint8Array(await file.arrayBuffer());
    const outcome = kelmora.runBatch(input, file.name, window.KelmoraLanguage === "en");
    const rows = Math.max(0, new TextDecoder().decode(outcome.output).split("\n").length - 2);
    const stopped = outcome.problems.find((problem) => problem.kind === "input");
    const left = outcome.problems.length;
    $("batch-summary").textContent = stopped ? t("batch.summaryInput", { input: file.name, message: stopped.message })
      : t(left > 0 ? "batch.summaryProblems" : "batch.summary", { input: file.name, rows, left });
    showProblems(stopped ? [] : outcome.problems);
    const download = $("batch-download");
    download.disabled = rows === 0;
    download.onclick = () => window.KelmoraResultFiles.download(outcome.output, outputName(file.name));
  }

  function show(kelmora) {
    $("batch-summary").textContent = "";
    $("batch-problems").replaceChildren();
    $("batch-problems").hidden = true;
    $("batch-download").disabled = true;
    return window.KelmoraDialogs.runModal($("batch-dialog"), (finish) => {
      $("batch-choose").onclick = () => $("batch-input").click();
      $("batch-input").value = "";
      $("batch-input").onchange = async () => {
        const file = $("batch-input").files[0];
        if (!file) return;
        try {
          await run(kelmora, file);
        } catch (error) {
          $("batch-summary").textContent = t("file.readFailed", { name: file.name, reason: error?.message ?? error });
        }
      };
      $("batch-close").onclick = () => finish("ok");
    });
  }

  return { show };
})();
