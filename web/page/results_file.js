// The File menu's results files, kept in the browser: the file dialog of the C++ document's
// New and Open (whose rules are the desktop's: what is asked, emptied or continued), the open
// file shown, and its download as the very bytes the desktop writes (GBK, CR LF). The rows a
// file holds are counted by the C++ results-file code.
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
    //! files: the browser's results files; the C++ document keeps which one is open.
    constructor(kelmora, files) {
      this.kelmora = kelmora;
      this.files = files;
    }

    //! The name of the results file the document has open, or null.
    openName() {
      const state = this.kelmora.resultFileState();
      return state.open ? state.name : null;
    }

    //! The stored files of the dialog's view, each picked by a click, taken by a double click,
    //! downloaded or deleted (after asking, with the rows it holds).
    listStored(view, finish) {
      const list = $("stored-files");
      list.replaceChildren();
      if (view.files.length === 0) list.append(Object.assign(document.createElement("li"), { textContent: t("file.noneStored") }));
      for (const file of view.files) {
        const item = document.createElement("li");
        const pick = Object.assign(document.createElement("button"), { type: "button", className: "link", textContent: file.name });
        pick.onclick = () => ($("file-name").value = file.name);
        pick.ondblclick = () => finish({ name: file.name });
        const rows = Object.assign(document.createElement("span"), { textContent: t("file.rows", { rows: file.rows }) });
        const get = Object.assign(document.createElement("button"), { type: "button", textContent: t("file.download") });
        get.onclick = async () => download(await this.files.bytes(file.name), file.name);
        const remove = Object.assign(document.createElement("button"), { type: "button", textContent: t("file.delete") });
        remove.onclick = async () => {
          if (!(await dialogs.confirm(t("file.confirmDelete", file)))) return;
          await this.files.remove(file.name);
          this.listStored({ ...view, files: view.files.filter((other) => other !== file) }, finish);
        };
        item.append(pick, rows, get, remove);
        list.append(item);
      }
    }

    //! The file dialog of New and Open over the document's view {purpose, name, files}:
    //! {name} for a typed or chosen name, {upload, bytes} for a file from the computer (Open
    //! only), or null on Cancel. A name the computer could not take back at a download is
    //! refused here, before any row goes into it.
    chooseFile(view) {
      $("file-title").textContent = t(view.purpose === "new" ? "file.new" : "file.open");
      $("file-name").value = view.name;
      $("file-upload").hidden = view.purpose !== "open";
      return dialogs.runModal($("file-dialog"), (finish) => {
        this.listStored(view, finish);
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
        $("file-upload-input").onchange = async () => {
          const file = $("file-upload-input").files[0];
          if (file) finish(await this.upload(file));
        };
        setTimeout(() => $("file-name").select());
      }).then((answer) => (answer === "cancel" ? null : answer));
    }

    //! A file from the computer as the dialog's answer, or null after saying why it cannot be.
    async upload(file) {
      const problem = nameProblem(file.name);
      if (problem) {
        await dialogs.message(problem);
        return null;
      }
      try {
        return { upload: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
      } catch (error) {
        await dialogs.message(t("file.readFailed", { name: file.name, reason: reason(error) }));
        return null;
      }
    }

    async download(name = this.openName()) {
      if (!name) {
        await dialogs.message(t("results.none"));
        return;
      }
      await download(await this.files.bytes(name), name);
    }

    //! The open file's text and its rows, counted by the C++ results-file code.
    async render() {
      const name = this.openName();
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
