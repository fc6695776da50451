// Projects: a .kelmora file from the computer, read and written by the C++ project code
// (kelmora.Project) so that the page saves the very file the desktop reads; its caps listed,
// one taken as the case to design (at the depth the engineer chose for it), the case shown
// added as a cap, and the project downloaded. The open project's text is kept in
// localStorage, so a reload keeps it.
//
// The cap taken is the page's case, as the desktop's selected cap is its document's: every
// change of the case and every depth the results dialog closes with is written back into it.
// It stays taken until another project is opened (whose first cap is then taken, as the
// desktop selects it, unless the project is empty), and it is written only while the project
// it was taken from is the one open: each opening of a project has a key of its own, kept
// with the project and with the cap taken, so that a cap of the same name in a project opened
// since (here or in another window of the page) never receives what was meant for the first.
"use strict";

window.KelmoraProjects = (() => {
  const t = window.KelmoraText;
  const dialogs = window.KelmoraDialogs;
  const $ = (id) => document.getElementById(id);
  const kStateKey = "kelmora.project";
  const kDefaultName = "kelmora.kelmora";

  //! A key for one opening of a project: the time and a random part, unique enough for the
  //! projects one browser opens.
  function newKey() {
    return `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
  }

  function keptProject() {
    try {
      return JSON.parse(localStorage.getItem(kStateKey) ?? "null");
    } catch {
      return null;
    }
  }

  //! The key of the project the browser keeps now, null when it keeps none it can tell.
  function storedKey() {
    const kept = keptProject();
    return kept && typeof kept.key === "string" ? kept.key : null;
  }

  //! The project kept in the browser, {project, name, key, stored, keptText}; name null when
  //! none is kept (a stored project that cannot be read is left for a new one), stored whether
  //! the browser has kept it under its key, keptText the text this window last read or kept. One kept before projects had keys is given one.
  function load(kelmora) {
    const project = new kelmora.Project();
    const kept = keptProject();
    if (kept && typeof kept.text === "string" && project.read(kept.text, false) === "") {
      const open = { project, name: String(kept.name ?? kDefaultName), key: typeof kept.key === "string" ? kept.key : null,
        stored: true, keptText: kept.text };
      if (open.key === null) {
        open.key = newKey();
        save(open);
      }
      return open;
    }
    return { project, name: null, key: newKey(), stored: false };
  }

  function save(open) {
    try {
      const text = open.project.text();
      localStorage.setItem(kStateKey, JSON.stringify({ name: open.name, key: open.key, text }));
      open.stored = true;
      open.keptText = text;
    } catch {
      // Private windows may refuse; the project then lives as long as the page.
    }
  }

  class Commands {
    //! state: the page's document (kind, cases, takenCap); onStateChanged() keeps and redraws
    //! it after a cap is taken or is no longer.
    constructor(kelmora, state, onStateChanged) {
      this.kelmora = kelmora;
      this.state = state;
      this.onStateChanged = onStateChanged;
      this.open = load(kelmora);
      // A cap taken from a project that is no longer the one kept is no longer taken; one
      // that still is, is taken again (the inputs the page kept stay the page's).
      const taken = this.takenIndex();
      if (taken < 0) this.release();
      else this.open.project.resume(taken);
      this.showTaken();
    }

    //! The index of the cap taken in the open project, -1 when none is: the cap must be in
    //! the very opening of the project it was taken from, under its name.
    takenIndex() {
      const taken = this.state.takenCap;
      if (!taken || !this.open.name || taken.project !== this.open.key) return -1;
      return this.open.project.caps().findIndex((cap) => cap.name === taken.name);
    }

    //! The open project as the browser keeps it now: another window of the page on the same
    //! opening may have written into it since (into a cap of its own taken, or a cap added),
    //! and a change made here on an older copy would write over that. A text this window kept
    //! itself is not read again (a browser that refused the last one still holds it).
    refresh() {
      const kept = keptProject();
      if (this.open.stored && kept && kept.key === this.open.key && typeof kept.text === "string"
        && kept.text !== this.open.keptText && this.open.project.read(kept.text, false) === "") {
        this.open.keptText = kept.text;
      }
    }

    //! The status bar names the cap being worked on and its project.
    showTaken() {
      const taken = this.state.takenCap;
      $("status-cap").hidden = !taken;
      $("status-cap").textContent = taken ? t("status.cap", { name: taken.name, project: this.open.name }) : "";
    }

    //! The cap's case becomes the page's, of both pile kinds as the desktop loads the cap
    //! selected (a pile kind chosen next keeps the cap's sizes), its pile kind the current
    //! one, and the next calculation opens at its chosen depth.
    take(index) {
      this.open.project.take(index);
      this.state.takenCap = { project: this.open.key, name: this.open.project.caps()[index].name };
    }

    //! No cap taken any more: the page's case is the single case again.
    release() {
      this.state.takenCap = null;
      this.kelmora.releaseCap();
    }

    //! After the document command id: what it changed goes into the cap taken (by the C++
    //! project session, as on the desktop: the case, and a calculation's chosen depth) and the
    //! project is kept in the browser. Nothing when no cap is taken or nothing changed; a case
    //! the file could not hold is said once, the cap as it was. When another window of the
    //! page has opened another project since, the cap is no longer taken: the project kept now
    //! is opened here too, and nothing is written.
    async keep(id) {
      const taken = this.state.takenCap;
      if (!taken) return;
      // Another key kept means another project opened elsewhere, once this one was kept
      // (a browser that refused to keep it still holds an older one).
      const key = storedKey();
      if (this.open.stored && key !== null && key !== this.open.key) {
        this.open.project.delete();
        this.open = load(this.kelmora);
      }
      this.refresh();
      const index = this.takenIndex();
      if (index < 0) {
        this.release();
        await this.onStateChanged();
        await dialogs.message(t("project.takenGone", { name: taken.name }));
        return;
      }
      const outcome = this.open.project.afterCommand(index, taken.name, id, window.KelmoraLanguage === "en");
      if (outcome.changed) save(this.open);
      if (outcome.refusal) await dialogs.message(outcome.refusal);
    }

    render(finish) {
      const caps = this.open.name ? this.open.project.caps() : [];
      $("project-title").textContent = this.open.name ? t("project.title", { name: this.open.name }) : t("project.titleNone");
      $("project-empty").hidden = caps.length > 0;
      $("project-download").disabled = !this.open.name;
      const taken = this.takenIndex();
      // The name offered counts on from the cap taken, as the desktop's 添加承台 does.
      $("project-cap-name").value = this.open.project.freeCapName(caps[taken]?.name ?? "");
      const body = $("project-caps").tBodies[0];
      body.replaceChildren();
      for (const cap of caps) {
        const row = body.insertRow();
        row.dataset.name = cap.name;
        // The cap being worked on shows selected, as in the desktop's cap list.
        if (row.sectionRowIndex === taken) row.setAttribute("aria-current", "true");
        for (const text of [cap.name, String(cap.count), cap.remark, t(`status.pile.${cap.designCase.pileKind}`),
          window.KelmoraCaption(this.kelmora, cap.designCase.capForm), cap.edition]) row.insertCell().textContent = text;
        // The depth the engineer chose, to the millimetre as the schedule shows it; — where
        // the governing depth holds.
        const h0 = row.insertCell();
        h0.className = "number";
        h0.textContent = window.KelmoraPresent.fixed(this.kelmora, cap.h0 ?? NaN, 3);
        // A cap the calculation refuses (kept from a project of an earlier version) says so
        // and why, until it is corrected.
        if (cap.problem) {
          row.classList.add("refused");
          row.title = window.KelmoraMessage(cap.problem);
          h0.textContent = t("project.refused");
        }
        const use = Object.assign(document.createElement("button"), { type: "button", textContent: t("project.use") });
        use.onclick = () => this.use(cap, finish);
        row.insertCell().append(use);
      }
    }

    async use(cap, finish) {
      this.take(this.open.project.caps().findIndex((each) => each.name === cap.name));
      finish("ok");
      await this.onStateChanged();
    }

    async add(finish) {
      this.refresh();
      if (!this.open.name) this.open.name = kDefaultName;
      const problem = this.open.project.addCap($("project-cap-name").value.trim(), this.kelmora.documentCase(),
        window.KelmoraLanguage === "en");
      if (problem) {
        await dialogs.message(problem);
        return;
      }
      save(this.open);
      this.render(finish);
    }

    async upload(file, finish) {
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        await dialogs.message(t("project.readFailed", { name: file.name, reason: error?.message ?? error }));
        return;
      }
      // The bytes as they are: the C++ reader refuses a file that is not UTF-8 with its place,
      // in the page's language.
      const project = new this.kelmora.Project();
      const problem = project.read(bytes, window.KelmoraLanguage === "en");
      if (problem) {
        project.delete();
        await dialogs.message(t("project.readFailed", { name: file.name, reason: problem }));
        return;
      }
      this.open.project.delete();
      this.open = { project, name: file.name, key: newKey(), stored: false };
      save(this.open);
      // Its first cap is taken, as the desktop selects it on opening; an empty project leaves
      // the case as it is, with no cap taken.
      const caps = project.caps();
      if (caps.length > 0) this.take(0);
      else this.release();
      await this.onStateChanged();
      this.render(finish);
      const refused = caps.filter((cap) => cap.problem)
        .map((cap) => t("project.refusedCap", { name: cap.name, reason: window.KelmoraMessage(cap.problem) }));
      if (refused.length > 0) await dialogs.message(t("project.refusedCaps", { caps: refused.join("\n") }));
    }

    download() {
      this.refresh();
      const bytes = new TextEncoder().encode(this.open.project.text());
      // A name the computer cannot take (an opened file's name of nearly 255 bytes) is cut
      // before its extension.
      const dot = this.open.name.lastIndexOf(".");
      const [stem, extension] = dot > 0 ? [this.open.name.slice(0, dot), this.open.name.slice(dot)] : [this.open.name, ""];
      return window.KelmoraResultFiles.download(bytes, window.KelmoraResultFiles.fitName(stem, extension));
    }

    show() {
      this.refresh();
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
