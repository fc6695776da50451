// Projects: a .kelmora file from the computer, read and written by the C++ project code
// (kelmora.Project) so that the page saves the very file the desktop reads; its caps listed,
// one taken as the case to design (at the depth the engineer chose for it), the case shown
// added as a cap, and the project downloaded. The open project's text is kept in
// localStorage, so a reload keeps it.
"use strict";

window.KelmoraProjects = (() => {
  const t = window.KelmoraText;
  const dialogs = window.KelmoraDialogs;
  const $ = (id) => document.getElementById(id);
  const kStateKey = "kelmora.project";
  const kDefaultName = "kelmora.kelmora";

  function load(kelmora) {
    const project = new kelmora.Project();
    try {
      const stored = JSON.parse(localStorage.getItem(kStateKey) ?? "null");
      if (stored && typeof stored.text === "string" && project.read(stored.text, false) === "") {
        return { project, name: String(stored.name ?? kDefaultName) };
      }
    } catch {
      // A stored project that cannot be read is left for a new one.
    }
    return { project, name: null };
  }

  function save(open) {
    try {
      localStorage.setItem(kStateKey, JSON.stringify({ name: open.name, text: open.project.text() }));
    } catch {
      // Private windows may refuse; the project then lives as long as the page.
    }
  }

  //! The first name "CT-n" that no cap of the project has.
  function nextName(caps) {
    const names = new Set(caps.map((cap) => cap.name));
    let n = 1;
    while (names.has(`CT-${n}`)) n += 1;
    return `CT-${n}`;
  }

  class Commands {
    //! state: the page's document (kind, cases); onCaseChosen() redraws after a cap is taken.
    constructor(kelmora, state, onCaseChosen) {
      this.kelmora = kelmora;
      this.state = state;
      this.onCaseChosen = onCaseChosen;
      this.open = load(kelmora);
    }

    render(finish) {
      const caps = this.open.name ? this.open.project.caps() : [];
      $("project-title").textContent = this.open.name ? t("project.title", { name: this.open.name }) : t("project.titleNone");
      $("project-empty").hidden = caps.length > 0;
      $("project-download").disabled = !this.open.name;
      $("project-cap-name").value = nextName(caps);
      const body = $("project-caps").tBodies[0];
      body.replaceChildren();
      for (const cap of caps) {
        const row = body.insertRow();
        row.dataset.name = cap.name;
        for (const text of [cap.name, String(cap.count), cap.remark, t(`status.pile.${cap.designCase.pileKind}`),
          window.KelmoraCaption(this.kelmora, cap.designCase.capForm), cap.edition]) row.insertCell().textContent = text;
        // The depth the engineer chose, to the millimetre as the schedule shows it; — where
        // the governing depth holds.
        const h0 = row.insertCell();
        h0.className = "number";
        h0.textContent = window.KelmoraPresent.fixed(this.kelmora, cap.h0 ?? NaN, 3);
        const use = Object.assign(document.createElement("button"), { type: "button", textContent: t("project.use") });
        use.onclick = () => this.use(cap, finish);
        row.insertCell().append(use);
      }
    }

    //! The cap's case becomes the one of its pile kind, shown and designed next, and the
    //! calculation opens at its chosen depth as the desktop's does for the cap selected.
    async use(cap, finish) {
      const kind = cap.designCase.pileKind;
      this.state.kind = kind;
      this.state.cases[kind] = Object.assign(this.kelmora.defaultCase(kind), cap.designCase);
      this.state.takenCap = { name: cap.name, h0: cap.h0 };
      finish("ok");
      await this.onCaseChosen();
    }

    async add(finish) {
      if (!this.open.name) this.open.name = kDefaultName;
      const problem = this.open.project.addCap($("project-cap-name").value.trim(), this.state.cases[this.state.kind],
        window.KelmoraLanguage === "en");
      if (problem) {
        await dialogs.message(problem);
        return;
      }
      save(this.open);
      this.render(finish);
    }

    async upload(file, finish) {
      let text;
      try {
        text = new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
      } catch (error) {
        text = null;
        await dialogs.message(t("project.readFailed", { name: file.name, reason: error?.message ?? error }));
      }
      if (text === null) return;
      const project = new this.kelmora.Project();
      const problem = project.read(text, window.KelmoraLanguage === "en");
      if (problem) {
        project.delete();
        await dialogs.message(t("project.readFailed", { name: file.name, reason: problem }));
        return;
      }
      this.open.project.delete();
      this.open = { project, name: file.name };
      save(this.open);
      this.render(finish);
    }

    download() {
      const bytes = new TextEncoder().encode(this.open.project.text());
      window.KelmoraResultFiles.download(bytes, this.open.name);
    }

    show() {
      return dialogs.runModal($("project-dialog"), (finish) => {
        this.render(finish);
        $("project-add").onclick = () => this.add(finish);
        // Enter adds; a handler that returned false for the other keys would refuse them all.
        $("project-cap-name").onkeydown = (event) => {
          if (event.key !== "Enter") return;
          event.preventDefault();
          this.add(finish);
        };
        $("project-upload").onclick = () => $("project-upload-input").click();
        $("project-upload-input").value = "";
        $("project-upload-input").onchange = () => {
          const file = $("project-upload-input").files[0];
          if (file) this.upload(file, finish);
        };
        $("project-download").onclick = () => this.download();
        $("project-close").onclick = () => finish("cancel");
      });
    }
  }

  return { Commands };
})();
