// The page: the menu commands, most of them the C++ document's (web/web_document.cpp, which
// holds the inputs of both pile kinds, the current kind and the open results file), the plan
// drawn by the C++ plan as SVG, and the document kept in the browser across a reload. Every
// number comes from the C++ in kelmora.js; this file only carries it between the dialogs, the
// storage and the screen.
"use strict";

(async () => {
  const t = window.KelmoraText;
  const dialogs = window.KelmoraDialogs;
  const $ = (id) => document.getElementById(id);

  function applyTexts() {
    document.documentElement.lang = window.KelmoraLanguage === "en" ? "en" : "zh-CN";
    document.title = t("app.title");
    for (const element of document.querySelectorAll("[data-text]")) element.textContent = t(element.dataset.text);
  }

  //! The project cap last taken as the case, {project, name} with project the key of the
  //! project's opening it was taken from, when the stored one is such (its chosen depth is the
  //! cap's own); else null.
  function restoredTakenCap(stored) {
    if (!stored || typeof stored !== "object" || typeof stored.name !== "string" || typeof stored.project !== "string") {
      return null;
    }
    return { project: stored.project, name: stored.name };
  }

  //! The document's inputs as the page kept them (read by the C++, a state of an earlier
  //! version too), and the page's own state.
  function restoreState(kelmora, stored) {
    kelmora.restoreDocumentState(JSON.stringify(stored));
    return { takenCap: restoredTakenCap(stored.takenCap) };
  }

  //! The storage, or a stand-in that refuses every use with the browser's reason.
  async function openFiles() {
    try {
      return await window.KelmoraStorage.openResultFiles();
    } catch (error) {
      const refuse = async () => {
        throw new Error(t("file.storageFailed", { reason: error?.message ?? error }));
      };
      return { list: async () => [], exists: async () => false, create: refuse,
        append: refuse, remove: refuse, bytes: async () => new Uint8Array() };
    }
  }

  function drawPlan(kelmora) {
    const view = $("plan-view");
    const designCase = kelmora.documentCase();
    // The plan's own SVG document, as the desktop exports it, without its XML declaration.
    view.innerHTML = kelmora.planSvg(designCase, window.KelmoraLanguage === "en").replace(/^<\?xml[^>]*>\s*/, "");
    const zoom = Number($("plan-zoom").value);
    const svg = view.querySelector("svg");
    svg.setAttribute("width", String(1800 * zoom));
    svg.setAttribute("height", String(1200 * zoom));
    $("status-pile").textContent = t(`status.pile.${designCase.pileKind}`);
  }

  //! The calculation is the document's command (its checks, the results dialog of the case's
  //! edition, the row saved); a case taken from a project opens at the cap's chosen depth, and
  //! the depth the dialog closed with is the cap's chosen depth afterwards, as on the desktop.
  //! keep(id) writes what the command changed into the project's cap taken, if any.
  async function calculate(kelmora, runDocument, keep) {
    await runDocument(kelmora.kIdRunCalculation);
    await keep(kelmora.kIdRunCalculation);
  }

  //! changed() after the case changed; keep() as calculate's; runDocument(id) runs a
  //! command of the C++ document.
  function commandsOf(kelmora, state, resultFiles, runDocument, changed, save, keep) {
    const changing = async (id) => {
      await runDocument(id);
      await changed(id);
    };
    return {
      pileRound: () => changing(kelmora.kIdPileRound),
      pileSquare: () => changing(kelmora.kIdPileSquare),
      // The form buttons' pictures at their size in the screen's pixels.
      capForm: () => {
        const size = dialogs.sketchPixels();
        kelmora.setSketchPixels(size.width, size.height);
        return changing(kelmora.kIdCapForm);
      },
      calculate: () => calculate(kelmora, runDocument, keep),
      fileNew: () => runDocument(kelmora.kIdResultFileNew),
      fileOpen: () => runDocument(kelmora.kIdResultFileOpen),
      fileClose: () => runDocument(kelmora.kIdResultFileClose),
      fileDownload: () => resultFiles.download(),
      batch: () => window.KelmoraBatch.show(kelmora),
      sheet: () => {
        const last = kelmora.lastResult();
        return last ? window.KelmoraSheet.show(kelmora, last) : dialogs.message(t("sheet.noCalculation"));
      },
      about: () => dialogs.about(kelmora.version()),
    };
  }

  function wireMenus(commands) {
    const menus = [...document.querySelectorAll("#menubar details")];
    const closeMenus = (except) => menus.forEach((menu) => menu !== except && (menu.open = false));
    for (const menu of menus) menu.addEventListener("toggle", () => menu.open && closeMenus(menu));
    document.addEventListener("click", (event) => {
      if (!event.target.closest("#menubar details")) closeMenus(null);
    });
    // One command at a time, as on the desktop, in the order chosen: a command chosen while
    // another still finishes (a row still being written to the browser's storage) runs after
    // it rather than being lost. A command that fails is reported as the page's error and
    // does not stop the ones after it.
    let running = Promise.resolve();
    const run = (name) => {
      closeMenus(null);
      running = running.then(() => commands[name]()).catch((error) => setTimeout(() => {
        throw error;
      }));
    };
    for (const item of document.querySelectorAll("[data-command]")) item.addEventListener("click", () => run(item.dataset.command));
    // The desktop's accelerators: Alt+N new, Ctrl+O or Alt+O open, Alt+C close.
    document.addEventListener("keydown", (event) => {
      const key = event.key.toLowerCase();
      const command = event.altKey && key === "n" ? "fileNew"
        : (event.altKey || event.ctrlKey) && key === "o" ? "fileOpen"
        : event.altKey && key === "c" ? "fileClose" : null;
      if (!command || document.querySelector("dialog[open]")) return;
      event.preventDefault();
      run(command);
    });
  }

  applyTexts();
  let module;
  try {
    module = await window.KelmoraModule;
  } catch (error) {
    $("loading").textContent = t("app.failed") + (error?.message ?? error);
    return;
  }
  const files = await openFiles();
  let resultFiles = null;
  let redrawAsked = false;
  const kelmora = window.KelmoraGuard(module, window.KelmoraDocumentUi.create(files, (view) => resultFiles.chooseFile(view),
    () => (redrawAsked = true)));
  resultFiles = new window.KelmoraResultFiles.Commands(kelmora, files);
  const stored = window.KelmoraStorage.loadState() ?? {};
  const state = restoreState(kelmora, stored);
  const save = () => window.KelmoraStorage.saveState({ document: JSON.parse(kelmora.documentState()),
    openFile: resultFiles.openName(), takenCap: state.takenCap });
  // After each command of the document: the open file kept for a reload and shown, and the
  // plan drawn again when the document asked for it.
  const afterDocument = async () => {
    save();
    await resultFiles.render();
    if (redrawAsked) drawPlan(kelmora);
    redrawAsked = false;
  };
  const runDocument = async (id) => {
    await kelmora.runCommand(id);
    await afterDocument();
  };
  kelmora.setPageEnglish(window.KelmoraLanguage === "en");
  // The results file open before the reload, continued as it was.
  if (typeof stored.openFile === "string") await kelmora.openResultFile(stored.openFile);
  const redraw = async () => {
    save();
    drawPlan(kelmora);
    projects.showTaken();
  };
  const projects = new window.KelmoraProjects.Commands(kelmora, state, redraw);
  const keep = (id) => projects.keep(id);
  // A change of the case goes into the project's cap taken, as on the desktop.
  const changed = async (id) => {
    await redraw();
    await keep(id);
  };
  wireMenus({ ...commandsOf(kelmora, state, resultFiles, runDocument, changed, save, keep), project: () => projects.show() });
  $("plan-zoom").addEventListener("change", () => drawPlan(kelmora));
  drawPlan(kelmora);
  await resultFiles.render();

  // Offline use once loaded: the service worker keeps the page's files (http and https only;
  // a page opened from a folder has them already).
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }
  document.body.dataset.ready = "true";
})();
