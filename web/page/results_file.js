// The File menu: the results files kept in the browser, as the desktop's New, Open and Close
// work on files on disk, and their download as the very bytes the desktop writes (GBK,
// CR LF). New writes the header; Open continues a file after its last byte, an empty one
// after the header. The rows a file holds are counted by the C++ results-file code.
"use strict";

window.KelmoraResultFiles = (() => {
  const t = window.KelmoraText;
  const dialogs = window.KelmoraDialogs;
  const $ = (id) => document.getElementById(id);
  const kInitialName = "kelmora";
  const kDefaultExtension = ".rst";

  //! The name as typed, with ".rst" when it has no extension of its own.
  function withDefaultExtension(name) {
    const last = name.slice(name.lastIndexOf("/") + 1);
    return last.includes(".") ? name : name + kDefaultExtension;
  }

  // The longest file name [bytes of UTF-8] a download can have: file systems hold names of up
  // to 255 bytes, and the browser writes a download first under its name with ".crdownload"
  // (11 bytes) appended, refusing a longer one without a word.
  const kLongestName = 244;

  //! Why name cannot be a file the computer receives, or null.
  function nameProblem(name) {
    const bytes = new TextEncoder().encode(name).length;
    return bytes > kLongestName ? t("file.nameTooLong", { name, bytes, most: kLongestName }) : null;
  }

  //! name cut, at a character, to what a download can have with suffix after it.
  function fitName(name, suffix) {
    const characters = [...name];
    while (characters.length > 0 && nameProblem(characters.join("") + suffix)) characters.pop();
    return characters.join("") + suffix;
  }

  function reason(error) {
    return error?.message || String(error);
  }

  //! Saves bytes to the computer as name; a name the computer cannot take is said so, not
  //! dropped silently as the browser would.
  async function download(bytes, name) {
    const problem = nameProblem(name);
    if (problem) {
      await dialogs.message(problem);
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  class Commands {
    //! state.openFile: the name of the open results file, or null; saved by onChange.
    constructor(kelmora, files, state, onChange) {
      this.kelmora = kelmora;
      this.files = files;
      this.state = state;
      this.onChange = onChange;
    }

    async listStored(finish) {
      const list = $("stored-files");
      list.replaceChildren();
      const stored = await this.files.list();
      for (const file of stored) file.rows = this.kelmora.resultFileRows(await this.files.bytes(file.name));
      if (stored.length === 0) list.append(Object.assign(document.createElement("li"), { textContent: t("file.noneStored") }));
      for (const file of stored) {
        const item = document.createElement("li");
        const pick = Object.assign(document.createElement("button"), { type: "button", className: "link", textContent: file.name });
        pick.onclick = () => ($("file-name").value = file.name);
        pick.ondblclick = () => finish({ name: file.name });
        const rows = Object.assign(document.createElement("span"), { textContent: t("file.rows", { rows: file.rows }) });
        const get = Object.assign(document.createElement("button"), { type: "button", textContent: t("file.download") });
        get.onclick = () => this.download(file.name);
        const remove = Object.assign(document.createElement("button"), { type: "button", textContent: t("file.delete") });
        remove.onclick = () => this.remove(file, finish);
        item.append(pick, rows, get, remove);
        list.append(item);
      }
    }

    //! The file dialog of New and Open: {name} for a typed or chosen name, {upload: File} for
    //! a file from the computer (Open only), or null on Cancel.
    chooseFile(mode) {
      $("file-title").textContent = t(mode === "new" ? "file.new" : "file.open");
      $("file-name").value = this.state.openFile ?? kInitialName + kDefaultExtension;
      $("file-upload").hidden = mode !== "open";
      return dialogs.runModal($("file-dialog"), (finish) => {
        this.listStored(finish);
        const ok = async () => {
          const name = $("file-name").value.trim();
          const problem = name ? nameProblem(withDefaultExtension(name)) : t("file.needName");
          if (problem) {
            await dialogs.message(problem);
            $("file-name").focus();
            return;
          }
          finish({ name: withDefaultExtension(name) });
        };
        $("file-ok").onclick = ok;
        $("file-cancel").onclick = () => finish(null);
        // Enter is OK; a handler that returned false for the other keys would refuse them all.
        $("file-name").onkeydown = (event) => {
          if (event.key !== "Enter") return;
          event.preventDefault();
          ok();
        };
        $("file-upload").onclick = () => $("file-upload-input").click();
        $("file-upload-input").value = "";
        $("file-upload-input").onchange = () => {
          const file = $("file-upload-input").files[0];
          if (file) finish({ upload: file });
        };
        setTimeout(() => $("file-name").select());
      }).then((answer) => (answer === "cancel" ? null : answer));
    }

    async setOpen(name) {
      this.state.openFile = name;
      await this.onChange();
    }

    //! Creates the file with its first bytes and opens it; after a confirmation when it would
    //! empty a file that holds rows (the browser's copy may be the only one).
    async createAndOpen(name, bytes, question) {
      // Every file is made here: a name the computer could not take back is refused now, not
      // at its download, which would lose the rows saved meanwhile from the computer's view.
      const problem = nameProblem(name);
      if (problem) {
        await dialogs.message(problem);
        return;
      }
      const rows = (await this.files.exists(name)) ? this.kelmora.resultFileRows(await this.files.bytes(name)) : 0;
      if (rows > 0 && !(await dialogs.confirm(t(question, { name, rows })))) return;
      try {
        await this.files.create(name, bytes);
      } catch (error) {
        await dialogs.message(t("file.createFailed", { name, reason: reason(error) }));
        return;
      }
      await this.setOpen(name);
    }

    async fileNew() {
      const choice = await this.chooseFile("new");
      if (choice) await this.createAndOpen(choice.name, this.kelmora.resultFileHeaderBytes(), "file.confirmEmpty");
    }

    async fileOpen() {
      const choice = await this.chooseFile("open");
      if (!choice) return;
      if (choice.upload) {
        await this.openUpload(choice.upload);
      } else if (await this.files.exists(choice.name)) {
        await this.setOpen(choice.name);
      } else {
        // As on the desktop, a file that is not there is created with the header.
        await this.createAndOpen(choice.name, this.kelmora.resultFileHeaderBytes(), "file.confirmEmpty");
      }
    }

    //! A results file from the computer: kept as it is, and the rows saved go after its last
    //! byte; an empty one gets the header first, as on the desktop.
    async openUpload(file) {
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        await dialogs.message(t("file.readFailed", { name: file.name, reason: reason(error) }));
        return;
      }
      await this.createAndOpen(file.name, this.kelmora.openedResultFileBytes(bytes), "file.confirmReplace");
    }

    async fileClose() {
      await this.setOpen(null);
    }

    async remove(file, finish) {
      if (!(await dialogs.confirm(t("file.confirmDelete", file)))) return;
      await this.files.remove(file.name);
      if (this.state.openFile === file.name) await this.setOpen(null);
      await this.listStored(finish);
    }

    async download(name = this.state.openFile) {
      if (!name) {
        await dialogs.message(t("results.none"));
        return;
      }
      await download(await this.files.bytes(name), name);
    }

    //! With no results file open, asks for one as the desktop does, until one is open (a file
    //! dialog cancelled asks again) or the engineer cancels; true when a file is open.
    async offerResultFile() {
      while (!this.state.openFile) {
        const answer = await dialogs.askForResultFile(this.kelmora.messages().noResultFile);
        if (answer === "new") await this.fileNew();
        else if (answer === "open") await this.fileOpen();
        else return false;
      }
      return true;
    }

    //! Saves one row in the open file; false after telling the engineer it was not saved.
    async appendRow(row) {
      const name = this.state.openFile;
      try {
        if (!row.bytes) throw new Error("GBK");
        await this.files.append(name, row.bytes, row.text);
      } catch (error) {
        await dialogs.message(t("file.writeFailed", { name, reason: reason(error) }));
        return false;
      }
      await this.render();
      return true;
    }

    async render() {
      const name = this.state.openFile;
      if (!name) {
        $("results-name").textContent = "";
        $("results-text").textContent = t("results.none");
        $("status-file").textContent = t("status.noFile");
        return;
      }
      const bytes = await this.files.bytes(name);
      $("results-name").textContent = `“${name}”`;
      $("results-text").textContent = new TextDecoder("gbk").decode(bytes);
      $("status-file").textContent = t("status.file", { name, rows: this.kelmora.resultFileRows(bytes) });
    }
  }

  return { Commands, download, fitName };
})();
