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

  //! The number an edit holds, or null after the message that asks for one. An edit left as
  //! it was shown keeps the member's exact value, beyond the 15 digits its text holds.
  async function readNumber(kelmora, edit, member) {
    if (Number.isFinite(member) && edit.value === kelmora.formatNumber(member)) return member;
    const value = kelmora.parseNumber(edit.value);
    if (value !== null) return value;
    await message(kelmora.messages().numberNeeded);
    focusAndSelect(edit);
    return null;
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

  // The results dialog: the three required depths, the depth the bars are computed for,
  // which the engineer may change, and the bars at that depth.
  function showResult(kelmora, record) {
    const result = record.result;
    $("result-bars").textContent = window.KelmoraPresent.barLines(record.evaluation).join("\n");
    const show = (id, value) => ($(id).value = kelmora.formatNumber(value));
    show("result-asx", result.Asx);
    show("result-asy", result.Asy);
    show("result-corner", result.h0Corner);
    show("result-h0", result.h0Selected);
    show("result-shear", result.h0Shear);
    show("result-column", result.h0Column);
  }

  //! Reads the typed depth into the result; false, after the message and with the previous
  //! depth back in its edit, for a depth that is no number or that the bars cannot take.
  async function readSelectedDepth(kelmora, record) {
    const edit = $("result-h0");
    const previous = record.result.h0Selected;
    let h0 = await readNumber(kelmora, edit, previous);
    const problem = h0 === null ? null : kelmora.selectedDepthProblem(record.designCase, h0);
    if (problem) {
      await message(problem);
      h0 = null;
    }
    if (h0 === null) {
      showResult(kelmora, record);
      focusAndSelect(edit);
      return false;
    }
    record.result.h0Selected = h0;
    return true;
  }

  function recomputeSteel(kelmora, record) {
    record.evaluation = kelmora.evaluate(record.designCase, record.result.h0Selected);
    record.result.Asx = record.evaluation.steel.Asx;
    record.result.Asy = record.evaluation.steel.Asy;
    record.h0OfAreas = record.result.h0Selected;
  }

  //! "ok" to save the row, "cancel" to leave; the record's depth and bars may have changed.
  function capResult(kelmora, record) {
    const dialog = $("result-dialog");
    record.h0OfAreas = record.result.h0Selected;
    showResult(kelmora, record);
    return runModal(dialog, (finish) => {
      // A refused depth leaves the previous one, and the bars are computed at that.
      onClick("result-recompute", async () => {
        await readSelectedDepth(kelmora, record);
        recomputeSteel(kelmora, record);
        showResult(kelmora, record);
      });
      // A saved row holds the bars of its own depth, even when 确定 was not pressed.
      const save = async () => {
        if (!(await readSelectedDepth(kelmora, record))) return;
        if (record.result.h0Selected !== record.h0OfAreas) recomputeSteel(kelmora, record);
        finish("ok");
      };
      onClick("result-save", save);
      onClick("result-leave", () => finish("cancel"));
      // Enter in the depth recomputes the bars, as 确定 beside it does; elsewhere it presses
      // the default button, 计算结果存盘, as in the desktop dialog.
      dialog.onkeydown = (event) => {
        if (event.key !== "Enter" || event.target.tagName === "BUTTON") return;
        event.preventDefault();
        if (event.target.id === "result-h0") $("result-recompute").click();
        else save();
      };
      setTimeout(() => focusAndSelect($("result-h0")));
    });
  }

  function about(version) {
    $("about-text").textContent = t("about.text", { version });
    return runModal($("about-dialog"), (finish) => onClick("about-ok", () => finish("ok")));
  }

  return { runModal, message, confirm, askForResultFile, inputDialog, inputDialogAgain, closeInputDialog, sketchPixels,
    capResult, about };
})();
