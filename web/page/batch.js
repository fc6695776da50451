// The batch: a CSV file of design cases in, the results CSV out, calculated by the C++ batch
// of kelmora-calc in this page, so that the bytes are the calculator's.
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

  async function run(kelmora, file) {
    const input = new Uint8Array(await file.arrayBuffer());
    const outcome = kelmora.runBatch(input, file.name);
    const rows = Math.max(0, new TextDecoder().decode(outcome.output).split("\n").length - 2);
    $("batch-summary").textContent = t(outcome.messages ? "batch.summaryProblems" : "batch.summary", {
      input: file.name, rows });
    $("batch-messages").textContent = outcome.messages;
    $("batch-messages").hidden = !outcome.messages;
    const download = $("batch-download");
    download.disabled = rows === 0;
    download.onclick = () => window.KelmoraResultFiles.download(outcome.output, outputName(file.name));
  }

  function show(kelmora) {
    $("batch-summary").textContent = "";
    $("batch-messages").textContent = "";
    $("batch-messages").hidden = true;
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
