// The page's modal dialogs, as the desktop's behave: the message box, the cap form and
// dimensions dialog and the results dialog. Each shows itself and resolves with the answer;
// the numbers are read and shown by the C++ number entry, and the checks are the C++
// document's, so that the page says what the desktop says.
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

  // The cap form and dimensions dialog. Its numbers are read in the desktop dialogs' order
  // of data exchange, which differs between the two kinds: an OK refused at one number has
  // stored the grade and the numbers before it.
  const kExchangeOrder = {
    888: ["spacingRatio", "R", "edgeRatio", "b", "h", "d"],
    900: ["b", "h", "spacingRatio", "R", "edgeRatio", "d"],
  };
  const kEdits = { d: "input-d", spacingRatio: "input-DRatio", edgeRatio: "input-cRatio", b: "input-b",
    h: "input-h", R: "input-R", F: "input-F", Mx: "input-Mx", My: "input-My", as: "input-as" };
  // The current code's loads and bars come after the cap's sizes; it has no force per pile.
  const kCurrentCodeOrder = ["F", "Mx", "My", "as"];
  const kCurrentCode = 2008;

  //! The numbers the dialog reads for a code edition, in the order it reads them.
  function exchangeOrder(kind, edition) {
    const sizes = kExchangeOrder[kind];
    return edition === kCurrentCode ? [...sizes.filter((member) => member !== "R"), ...kCurrentCodeOrder] : sizes;
  }

  function showEditionInputs(edition) {
    const current = edition === kCurrentCode;
    for (const element of document.querySelectorAll("#input-dialog .legacy-only")) element.hidden = current;
    for (const element of document.querySelectorAll("#input-dialog .current-only")) element.hidden = !current;
  }
  const sketches = {};
  // The sketch's box on a form button [CSS pixels], as style.css sizes .cap-form .sketch.
  const kSketchSize = { width: 72, height: 54 };

  function capFormButtons(kelmora, kind, designCase) {
    const holder = $("cap-form-buttons");
    holder.replaceChildren();
    for (const form of kelmora.capForms()) {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "cap-form";
      button.dataset.code = form.code;
      // The case's form shows pressed, as in the desktop dialog.
      button.setAttribute("aria-pressed", String(form.code === designCase.capForm));
      const sketch = document.createElement("span");
      sketch.className = "sketch";
      // The desktop's drawing, one of its pixels to each of the screen's.
      const ratio = window.devicePixelRatio || 1;
      const width = Math.round(kSketchSize.width * ratio), height = Math.round(kSketchSize.height * ratio);
      const key = `${kind}.${form.code}.${width}x${height}`;
      sketches[key] ??= kelmora.capFormSketchSvg(kind, form.code, width, height);
      sketch.innerHTML = sketches[key];
      const caption = document.createElement("span");
      caption.textContent = window.KelmoraCaption(kelmora, form.code);
      button.append(sketch, caption);
      // A form is stored at once, and stays even if the dialog is then cancelled.
      button.onclick = () => {
        designCase.capForm = form.code;
        for (const other of holder.children) other.setAttribute("aria-pressed", String(other === button));
      };
      holder.append(button);
    }
  }

  function fillInputs(kelmora, designCase) {
    const grades = $("input-grade");
    grades.replaceChildren(...kelmora.gradeNames().map((name) => new Option(name)));
    grades.selectedIndex = designCase.gradeIndex;
    const steel = $("input-steel");
    steel.replaceChildren(...kelmora.steelGradeNames().map((name) => new Option(name)));
    steel.selectedIndex = designCase.steelIndex;
    $("input-edition").value = String(designCase.edition);
    $("input-edition").onchange = () => showEditionInputs(Number($("input-edition").value));
    showEditionInputs(designCase.edition);
    for (const [member, id] of Object.entries(kEdits)) $(id).value = kelmora.formatNumber(designCase[member]);
  }

  async function storeInputs(kelmora, kind, designCase) {
    const grade = $("input-grade").selectedIndex;
    if (grade >= 0) designCase.gradeIndex = grade;
    designCase.edition = Number($("input-edition").value);
    if (designCase.edition === kCurrentCode) designCase.steelIndex = $("input-steel").selectedIndex;
    for (const member of exchangeOrder(kind, designCase.edition)) {
      const value = await readNumber(kelmora, $(kEdits[member]), designCase[member]);
      if (value === null) return false;
      designCase[member] = value;
    }
    return true;
  }

  //! Edits designCase in place; "ok" or "cancel".
  function capInput(kelmora, kind, designCase) {
    const dialog = $("input-dialog");
    $("input-title").textContent = t(`input.title.${kind}`);
    capFormButtons(kelmora, kind, designCase);
    fillInputs(kelmora, designCase);
    return runModal(dialog, (finish) => {
      const ok = async () => {
        if (await storeInputs(kelmora, kind, designCase)) finish("ok");
      };
      onClick("input-ok", ok);
      onClick("input-cancel", () => finish("cancel"));
      // Enter presses OK, as in the desktop dialog.
      dialog.onkeydown = (event) => {
        if (event.key === "Enter" && event.target.tagName !== "BUTTON") {
          event.preventDefault();
          ok();
        }
      };
      setTimeout(() => $("input-ok").focus());
    });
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

  return { runModal, message, confirm, askForResultFile, capInput, capResult, about };
})();
