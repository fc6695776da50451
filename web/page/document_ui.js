// The page's side of the design document's user interface (web/document_ui_web.cpp): the
// dialogs the C++ document opens, each shown with what the C++ composed and answered with what
// the engineer did, and the browser's storage of the results files, whose rules (what is
// asked, what is emptied, the header, the rows) are the document's. Nothing here calls the
// module: a command waits for these promises.
"use strict";

window.KelmoraDocumentUi = (() => {
  const t = window.KelmoraText;
  const dialogs = window.KelmoraDialogs;

  //! What the storage did: {} when done, {gone: true} for a file it no longer keeps, {error}
  //! with the browser's reason.
  async function stored(operation) {
    try {
      await operation();
      return {};
    } catch (error) {
      return error?.gone ? { gone: true } : { error: error?.message || String(error) };
    }
  }

  //! files: the browser's results files (storage.js); chooseFile(view): the file dialog
  //! (results_file.js); redraw(): the plan is drawn again once the command is done.
  function create(files, chooseFile, redraw) {
    return {
      message: ({ text }) => dialogs.message(text),
      askYesNo: ({ text }) => dialogs.confirm(text),
      askForResultFile: ({ text }) => dialogs.askForResultFile(text),
      chooseResultFile: (view) => chooseFile(view),
      inputDialog: (view) => dialogs.inputDialog(view),
      inputDialogAgain: (focus) => dialogs.inputDialogAgain(focus),
      closeInputDialog: () => dialogs.closeInputDialog(),
      resultDialog: (request) => dialogs.resultDialog(request),
      resultDialogAgain: (request) => dialogs.resultDialogAgain(request),
      closeResultDialog: () => dialogs.closeResultDialog(),
      evaluationDialog: (request) => window.KelmoraEvaluation.evaluationDialog(request),
      evaluationDialogAgain: (request) => window.KelmoraEvaluation.evaluationDialogAgain(request),
      closeEvaluationDialog: () => window.KelmoraEvaluation.closeEvaluationDialog(),
      confirmReplace: (file) => dialogs.confirm(t("file.confirmReplace", file)),
      status: ({ text }) => {
        document.getElementById("status-text").textContent = window.KelmoraMessage(text);
      },
      redraw: () => redraw(),
      storeList: async () => (await files.list()).map((file) => file.name),
      storeBytes: async ({ name }) => ((await files.exists(name)) ? { exists: true, bytes: await files.bytes(name) } : {}),
      storeCreate: ({ name, bytes }) => stored(() => files.create(name, bytes)),
      storeAppend: ({ name, bytes, text }) => stored(() => files.append(name, bytes, text)),
    };
  }

  return { create };
})();
