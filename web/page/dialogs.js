// The page's modal dialogs, as the desktop's behave: the message box, the cap form and
// dimensions dialog and the results dialog. Each shows itself and resolves with the answer;
// the numbers are read and shown by the C++ number entry, and the checks are the C++
// document's, so that the page says what the desktop says. The input dialog shows the view
// the C++ document composed and answers what the engineer did; the document reads it.
"use strict";

window.KelmoraDialogs = (() => {
  const t = window.KelmoraText;
  const $ = (id) => document.getElementById(id);

  //! Shows a <dialog> modally until finish(answer) is called; Escape answers "cancel".
  function runModal(dialog, setUp) {
    return new Promise((resolve) => {
      const finish = (answer) => {
        dialog.removeEventListener("cancel", onCancel);
        dialog.close();
        resolve(answer);
      };
      const onCancel = (event) => {
        event.preventDefault();
        finish("cancel");
      };
      dialog.addEventListener("cancel", onCancel);
      setUp(finish);
      dialog.showModal();
    });
  }

  //! One click handler per button, replaced at each showing.
  function onClick(id, handler) {
    $(id).onclick = handler;
  }

  //! The message box with the buttons named (of "ok", "cancel", "new", "open"), the first
  //! the default; resolves with the name of the button pressed, "cancel" on Escape.
  function box(text, buttons) {
    const dialog = $("message-box");
    $("message-text").textContent = window.KelmoraMessage(text);
    $("message-detail").hidden = !buttons.includes("new");
    for (const name of ["ok", "cancel", "new", "open"]) $(`message-${name}`).hidden = !buttons.includes(name);
    return runModal(dialog, (finish) => {
      for (const name of buttons) onClick(`message-${name}`, () => finish(name));
      setTimeout(() => $(`message-${buttons[0]}`).focus());
    });
  }

  //! A message with an OK button, captioned with the application title.
  async function message(text) {
    await box(text, ["ok"]);
  }

  async function confirm(text) {
    return (await box(text, ["ok", "cancel"])) === "ok";
  }

  //! The question of a result to save while no results file is open, as the desktop asks
  //! it: "new" (the default), "open" or "cancel".
  function askForResultFile(text) {
    return box(text, ["new", "open", "cancel"]);
  }

  function focusAndSelect(edit) {
    edit.focus();
    edit.select();
  }

  // The cap form and dimensions dialog, over the view the C++ document composed: the forms
  // with their sketches, the grades, the editions with the inputs each reads, the edits'
  // texts. OK answers with what the dialog holds and leaves it open: the document reads the
  // answer and closes the dialog, or says what it refuses and asks again with the field to go
  // back to. Cancel, Escape and the close box answer at once and close it.
  const kEdits = { d: "input-d", spacingRatio: "input-DRatio", edgeRatio: "input-cRatio", b: "input-b",
    h: "input-h", R: "input-R", F: "input-F", Mx: "input-Mx", My: "input-My", as: "input-as" };
  const kChoices = { grade: "input-grade", steel: "input-steel", edition: "input-edition" };
  let inputView = null;
  let inputAnswered = null;

  //! Shows the inputs the chosen edition reads, hides the others'.
  function showEditionInputs() {
    const code = $("input-edition").value;
    const reads = inputView.editions.find((edition) => edition.code === code)?.reads ?? [];
    for (const group of document.querySelectorAll("#input-dialog [data-inputs]")) {
      group.hidden = !group.dataset.inputs.split(" ").some((name) => reads.includes(name));
    }
  }

  function capFormButtons(view) {
    const holder = $("cap-form-buttons");
    holder.replaceChildren();
    holder.dataset.chosen = String(view.capForm);
    for (const form of view.forms) {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "cap-form";
      button.dataset.code = form.code;
      // The case's form shows pressed, as in the desktop dialog.
      button.setAttribute("aria-pressed", String(form.code === view.capForm));
      const sketch = document.createElement("span");
      sketch.className = "sketch";
      sketch.innerHTML = form.sketch;
      const caption = document.createElement("span");
      caption.textContent = window.KelmoraCaption(null, form.code, form.caption);
      button.append(sketch, caption);
      button.onclick = () => {
        holder.dataset.chosen = String(form.code);
        for (const other of holder.children) other.setAttribute("aria-pressed", String(other === button));
      };
      holder.append(button);
    }
  }

  function fillInputs(view) {
    const grades = $("input-grade");
    grades.replaceChildren(...view.grades.map((name) => new Option(name)));
    grades.selectedIndex = view.gradeIndex;
    const steel = $("input-steel");
    steel.replaceChildren(...view.steelGrades.map((name) => new Option(name)));
    steel.selectedIndex = view.steelIndex;
    $("input-edition").value = view.edition;
    $("input-edition").onchange = showEditionInputs;
    showEditionInputs();
    for (const [name, id] of Object.entries(kEdits)) $(id).value = view.texts[name];
  }

  //! What the dialog holds, for the document to read.
  function inputAnswer(ok) {
    return { ok, capForm: Number($("cap-form-buttons").dataset.chosen), gradeIndex: $("input-grade").selectedIndex,
      edition: $("input-edition").value, steelIndex: $("input-steel").selectedIndex,
      texts: Object.fromEntries(Object.entries(kEdits).map(([name, id]) => [name, $(id).value])) };
  }

  //! The answer the document waits for, once the engineer gives it.
  function nextInputAnswer() {
    return new Promise((resolve) => {
      inputAnswered = (ok) => {
        inputAnswered = null;
        resolve(inputAnswer(ok));
      };
    });
  }

  function inputDialog(view) {
    inputView = view;
    const dialog = $("input-dialog");
    $("input-title").textContent = t(`input.title.${view.kind}`);
    capFormButtons(view);
    fillInputs(view);
    const answer = (ok) => inputAnswered?.(ok);
    onClick("input-ok", () => answer(true));
    onClick("input-cancel", () => answer(false));
    // Enter presses OK, as in the desktop dialog; Escape cancels.
    dialog.onkeydown = (event) => {
      if (event.key === "Enter" && event.target.tagName !== "BUTTON") {
        event.preventDefault();
        answer(true);
      }
    };
    dialog.oncancel = (event) => {
      event.preventDefault();
      answer(false);
    };
    const answered = nextInputAnswer();
    dialog.showModal();
    setTimeout(() => $("input-ok").focus());
    return answered;
  }

  //! The dialog, still open after a refused OK, asked again with the field to correct.
  function inputDialogAgain({ focus }) {
    const answered = nextInputAnswer();
    const field = $(kEdits[focus] ?? kChoices[focus] ?? "input-ok");
    setTimeout(() => (field.select ? focusAndSelect(field) : field.focus()));
    return answered;
  }

  function closeInputDialog() {
    $("input-dialog").close();
  }

  // The sketch's box on a form button [CSS pixels], as style.css sizes .cap-form .sketch.
  const kSketchSize = { width: 72, height: 54 };

  //! The form buttons' pictures in the screen's pixels: the desktop's drawing, one of its
  //! pixels to each of the screen's.
  function sketchPixels() {
    const ratio = window.devicePixelRatio || 1;
    return { width: Math.round(kSketchSize.width * ratio), height: Math.round(kSketchSize.height * ratio) };
  }

  // The legacy results dialog, over the view the C++ document composed: the three required
  // depths, the depth the bars are computed for, which the engineer may change, and the bars at
  // that depth. 确定 and Enter in the depth ask the document to recompute, 计算结果存盘 to save,
  // 退出 to leave; the document answers with the view again (after its message, for a depth
  // refused) or closes the dialog.
  let resultAnswered = null;

  function barLine(group) {
    return t("bars.line", { run: t(`bars.${group.run}`), bars: group.bars ?? t(`bars.${group.status}`),
      basis: group.basis ? t("bars.basis", { basis: t(`basis.${group.basis}`) }) : "" });
  }

  function showResult(view) {
    for (const [name, text] of Object.entries(view.edits)) $(`result-${name}`).value = text;
    $("result-bars").textContent = view.bars.map(barLine).join("\n");
  }

  //! The engineer's next action: {action: "recompute" | "ok" | "cancel", h0: the depth typed}.
  function nextResultAnswer() {
    return new Promise((resolve) => {
      resultAnswered = (action) => {
        resultAnswered = null;
        resolve({ action, h0: $("result-h0").value });
      };
    });
  }

  function resultDialog({ view }) {
    const dialog = $("result-dialog");
    showResult(view);
    const answer = (action) => resultAnswered?.(action);
    onClick("result-recompute", () => answer("recompute"));
    onClick("result-save", () => answer("ok"));
    onClick("result-leave", () => answer("cancel"));
    // Enter in the depth recomputes the bars, as 确定 beside it does; elsewhere it presses
    // the default button, 计算结果存盘, as in the desktop dialog.
    dialog.onkeydown = (event) => {
      if (event.key !== "Enter" || event.target.tagName === "BUTTON") return;
      event.preventDefault();
      answer(event.target.id === "result-h0" ? "recompute" : "ok");
    };
    dialog.oncancel = (event) => {
      event.preventDefault();
      answer("cancel");
    };
    const answered = nextResultAnswer();
    dialog.showModal();
    setTimeout(() => focusAndSelect($("result-h0")));
    return answered;
  }

  //! The dialog shown again with the bars at the depth computed, its depth to type again
  //! after a refusal.
  function resultDialogAgain({ view, refused }) {
    showResult(view);
    if (refused) setTimeout(() => focusAndSelect($("result-h0")));
    return nextResultAnswer();
  }

  function closeResultDialog() {
    $("result-dialog").close();
  }

  function about(version) {
    $("about-text").textContent = t("about.text", { version });
    return runModal($("about-dialog"), (finish) => onClick("about-ok", () => finish("ok")));
  }

  return { runModal, message, confirm, askForResultFile, inputDialog, inputDialogAgain, closeInputDialog, sketchPixels,
    resultDialog, resultDialogAgain, closeResultDialog, about };
})();
