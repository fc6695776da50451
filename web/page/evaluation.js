// The results dialog of the JGJ 94-2008 edition, over the view the C++ document composed:
// each check's demand, capacity, utilisation and required depth with its clause and verdict,
// the governing check, the thickness, the pile reactions, the bars and the engine's notes,
// every number already written. 确定 and Enter in the depth ask the document to evaluate at
// the depth typed; it answers with the view again (after its message, for a depth refused),
// or closes the dialog.
"use strict";

window.KelmoraEvaluation = (() => {
  const t = window.KelmoraText;
  const $ = (id) => document.getElementById(id);
  const kNone = "—";
  let answered = null;

  function cell(row, text, className) {
    const td = row.insertCell();
    td.textContent = text;
    if (className) td.className = className;
    return td;
  }

  function showChecks(view) {
    const body = $("evaluation-checks").tBodies[0];
    body.replaceChildren();
    for (const check of view.checks) {
      const row = body.insertRow();
      row.dataset.kind = check.kind;
      row.classList.toggle("governing", check.governing);
      row.classList.toggle("fails", check.fails);
      const name = cell(row, t(`check.${check.kind}`));
      if (check.governing) name.append(" ", Object.assign(document.createElement("b"), { textContent: t("result.governingMark") }));
      cell(row, check.clause);
      for (const text of [check.demand, check.capacity, check.utilisation, check.required]) cell(row, text, "number");
      cell(row, check.verdict);
      if (check.detail) {
        const detail = body.insertRow();
        detail.className = "detail";
        cell(detail, check.detail).colSpan = 7;
      }
    }
  }

  function showSteel(view) {
    const body = $("evaluation-steel").tBodies[0];
    body.replaceChildren();
    for (const group of view.steel) {
      const row = body.insertRow();
      row.dataset.run = group.run;
      cell(row, t(`bars.${group.run}`));
      for (const text of [group.moment, group.required, group.minimum]) cell(row, text, "number");
      cell(row, group.bars ? t("bars.withArea", { bars: group.bars, area: group.area }) : t(`bars.${group.status}`));
      cell(row, group.basis ? t(`basis.${group.basis}`) : "");
    }
    for (const bars of view.distributed) {
      const row = body.insertRow();
      row.dataset.run = bars.run;
      cell(row, t(`bars.${bars.run}`));
      for (let i = 0; i < 3; i += 1) cell(row, kNone, "number");
      cell(row, bars.bars ? t("bars.distributed", { bars: bars.bars, ratio: bars.ratio }) : t(`bars.${bars.status}`));
      cell(row, t("basis.distributed", { minimum: bars.minimum }));
    }
  }

  function show(view) {
    $("evaluation-h0").value = view.h0;
    showChecks(view);
    const governing = !view.governing ? t("evaluation.noGoverning")
      : view.governing.kind === "leastThickness" ? t("evaluation.leastThickness", { h0: view.governing.h0 })
        : t("evaluation.governing", { check: t(`check.${view.governing.kind}`), h0: view.governing.h0 });
    $("evaluation-summary").textContent = [governing, t("evaluation.thickness", view.thickness)].join("\n");
    $("evaluation-reactions").textContent = t("evaluation.reactions", {
      values: view.reactions.map((force, index) => `N${index + 1} = ${force}`).join(t("list.separator")),
    });
    showSteel(view);
    $("evaluation-notes").replaceChildren(...view.notes.map((note) => Object.assign(document.createElement("li"), { textContent: note })));
  }

  function focusDepth() {
    setTimeout(() => {
      $("evaluation-h0").focus();
      $("evaluation-h0").select();
    });
  }

  //! The engineer's next action: {action: "recompute" | "cancel", h0: the depth typed}.
  function nextAnswer() {
    return new Promise((resolve) => {
      answered = (action) => {
        answered = null;
        resolve({ action, h0: $("evaluation-h0").value });
      };
    });
  }

  function evaluationDialog({ view }) {
    const dialog = $("evaluation-dialog");
    show(view);
    $("evaluation-recompute").onclick = () => answered?.("recompute");
    $("evaluation-leave").onclick = () => answered?.("cancel");
    // Enter in the depth evaluates at it, as 确定 beside it does; Escape leaves.
    $("evaluation-h0").onkeydown = (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      answered?.("recompute");
    };
    dialog.oncancel = (event) => {
      event.preventDefault();
      answered?.("cancel");
    };
    const answer = nextAnswer();
    dialog.showModal();
    focusDepth();
    return answer;
  }

  //! The dialog shown again at the depth evaluated, its depth to type again after a refusal.
  function evaluationDialogAgain({ view, refused }) {
    show(view);
    if (refused) focusDepth();
    return nextAnswer();
  }

  function closeEvaluationDialog() {
    $("evaluation-dialog").close();
  }

  return { evaluationDialog, evaluationDialogAgain, closeEvaluationDialog };
})();
