// The module as the page's scripts use it: its functions, and the design document's
// commands, which run in C++ (web/web_document.cpp) and may wait for the page's dialogs. While
// a command waits, the page must not call the module, whose suspended command would then never
// finish: every call meanwhile throws, a programming error the page's tests catch at once.
"use strict";

//! The module, guarded, with the document's commands as promises; documentUi: the page's
//! user interface the commands call (web/page/document_ui.js).
window.KelmoraGuard = (module, documentUi) => {
  let waiting = null;
  const check = (name) => {
    if (waiting !== null) throw new Error(`kelmora.${name} called while ${waiting} waits for the page`);
  };
  module.documentUi = documentUi;
  const run = async (what, name, types = [], values = []) => {
    check(what);
    waiting = what;
    try {
      return await module.ccall(name, "number", types, values, { async: true });
    } finally {
      waiting = null;
    }
  };
  const commands = {
    //! The menu command with the desktop's command id; false for one the document lacks.
    runCommand: async (id) => (await run(`command ${id}`, "kelmora_run_command", ["number"], [id])) !== 0,
    //! The results file open before the page was loaded again, continued if still kept.
    openResultFile: (name) => run("openResultFile", "kelmora_open_result_file", ["string"], [name]),
  };
  return new Proxy(module, {
    get(target, name) {
      if (Object.hasOwn(commands, name)) return commands[name];
      const value = target[name];
      if (typeof value !== "function") return value;
      return new Proxy(value, {
        apply: (call, self, args) => {
          check(String(name));
          return Reflect.apply(call, target, args);
        },
        construct: (type, args) => {
          check(String(name));
          return Reflect.construct(type, args);
        },
      });
    },
  });
};
