// The results dialog of the JGJ 94-2008 edition: each check's demand, capacity, utilisation
// and required depth with its clause, the governing check, the pile reactions, the moments,
// the areas and the bars, the cap thickness and the engine's notes, at a depth the engineer
// may overrule. Everything shown is the engine's evaluation (kelmora.evaluate).
"use strict";

window.KelmoraEvaluation = (() => {
  const t = window.KelmoraText;
  const present = window.KelmoraPresent;
  const dialogs = window.KelmoraDialogs;
  const $ = (id) => document.getElementById(id);

  function cell(row, text, className) {
    const td = row.insertCell();
    td.textContent = text;
    if (className) td.className = className;
    return td;
  }

  function showChecks(kelmora, evaluation) {
    const body = $("evaluation-checks").tBodies[0];
    body.replaceChildren();
    evaluation.checks.forEach((check, index) => {
      const row = body.insertRow();
      row.dataset.kind = check.kind;
      if (index === evaluation.governing) row.classList.add("governing");
      if (check.verdict === "fails") row.classList.add("fails");
      const name = cell(row, present.checkName(check));
      if (index === evaluation.governing) name.append(" ", Object.assign(document.createElement("b"), { textContent: t("result.governingMark") }));
      cell(row, check.clause);
      // The headings give the units; a moment carries its own.
      cell(row, present.amount(kelmora, check, check.demand), "number");
      cell(row, present.amount(kelmora, check, check.capacity), "number");
      cell(row, present.ratio(kelmora, check.utilisation), "number");
      cell(row, check.required ? present.fixed(kelmora, check.h0Required, 3) : present.kNone, "number");
      cell(row, present.verdict(check));
      if (present.detail(check)) {
        const detail = body.insertRow();
        detail.className = "detail";
        cell(detail, present.detail(check)).colSpan = 7;
      }
    });
  }

  function showSteel(kelmora, evaluation) {
    const body = $("evaluation-steel").tBodies[0];
    body.replaceChildren();
    for (const group of evaluation.bars) {
      const row = body.insertRow();
      row.dataset.run = group.run;
      cell(row, t(`bars.${group.run}`));
      cell(row, present.fixed(kelmora, present.momentOf(evaluation, group), 1), "number");
      cell(row, present.fixed(kelmora, group.required, 1), "number");
      cell(row, present.fixed(kelmora, group.minimum, 1), "number");
      cell(row, group.status === "chosen" ? t("bars.withArea", { bars: present.barText(group), area: present.area(kelmora, group.provided) })
        : t(`bars.${group.status}`));
      cell(row, group.status === "chosen" ? t(`basis.${group.basis}`) : "");
    }
    for (const [run, bars] of present.distributedBars(evaluation)) {
      const row = body.insertRow();
      row.dataset.run = run;
      cell(row, t(`bars.${run}`));
      for (let i = 0; i < 3; i += 1) cell(row, present.kNone, "number");
      cell(row, present.distributedText(kelmora, bars));
      cell(row, t("basis.distributed", { minimum: present.percent(kelmora, bars.minimumRatio) }));
    }
  }

  function show(kelmora, record) {
    const evaluation = record.evaluation;
    $("evaluation-h0").value = kelmora.formatNumber(evaluation.h0Evaluated);
    showChecks(kelmora, evaluation);
    $("evaluation-summary").textContent = [present.governingLine(kelmora, evaluation),
      t("evaluation.thickness", { h0: present.depth(kelmora, evaluation.h0Evaluated),
        as: present.depth(kelmora, record.designCase.as), h: present.depth(kelmora, evaluation.thickness) })].join("\n");
    $("evaluation-reactions").textContent = t("evaluation.reactions", {
      values: evaluation.reactions.map((value, index) => `N${index + 1} = ${present.force(kelmora, value)}`).join(t("list.separator")),
    });
    showSteel(kelmora, evaluation);
    const notes = $("evaluation-notes");
    notes.replaceChildren(...present.notes(evaluation).map((note) => Object.assign(document.createElement("li"), { textContent: note })));
  }

  //! The depth typed, or null after the desktop's messages with the previous depth shown again.
  async function readDepth(kelmora, record) {
    const edit = $("evaluation-h0");
    const previous = record.evaluation.h0Evaluated;
    let h0 = edit.value === kelmora.formatNumber(previous) ? previous : kelmora.parseNumber(edit.value);
    if (h0 === null) await dialogs.message(kelmora.messages().numberNeeded);
    const problem = h0 === null ? "" : kelmora.selectedDepthProblem(record.designCase, h0);
    if (problem) {
      await dialogs.message(problem);
      h0 = null;
    }
    if (h0 === null) {
      edit.value = kelmora.formatNumber(previous);
      edit.focus();
      edit.select();
    }
    return h0;
  }

  //! Shows record ({designCase, evaluation}) until the engineer leaves; the record's
  //! evaluation follows the depths recomputed.
  function showEvaluation(kelmora, record) {
    show(kelmora, record);
    return dialogs.runModal($("evaluation-dialog"), (finish) => {
      const recompute = async () => {
        const h0 = await readDepth(kelmora, record);
        if (h0 === null) return;
        record.evaluation = kelmora.evaluate(record.designCase, h0);
        show(kelmora, record);
      };
      $("evaluation-recompute").onclick = recompute;
      $("evaluation-leave").onclick = () => finish("cancel");
      // Enter in the depth recomputes, as 确定 beside it does.
      $("evaluation-h0").onkeydown = (event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        recompute();
      };
      setTimeout(() => {
        $("evaluation-h0").focus();
        $("evaluation-h0").select();
      });
    });
  }

  return { showEvaluation };
})();
