// The page's document against the desktop's: one script of File commands, saved results and
// the engineer's answers through the WebAssembly module's document (its commands run by
// kelmora_run_command over a scripted page, every dialog and every storage operation a promise
// that settles later) and through the desktop's CKelmoraDoc (document_reference, files on
// disk) must make the same calls of the user interface, in the same order and with the same
// texts, and leave the same results files byte for byte, the browser's storage standing in
// for the disk.
// node document_crosscheck.mjs --reference DOCUMENT_REFERENCE --module kelmora.js
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { loadKelmora } from "./node_module.mjs";

const { values: args } = parseArgs({ options: { reference: { type: "string" }, module: { type: "string" } } });

//! A legacy case of the form calculated and saved, at the depth typed and recomputed first
//! (- for the governing one).
const legacy = (form, h0) => [`case 888 ${form} 4 0.6 3 1 0.7 0.5 2500 1994 0`,
  ...(h0 === "-" ? [] : [`answer result recompute ${h0}`]), "answer result ok", "calculate"];
const kScript = [
  // New makes a missing file; two rows, one at an overruled depth; a JGJ 94-2008 result is
  // evaluated at a depth typed, and has no row.
  "answer choose kelmora.rst", "new", ...legacy(4, "1.2"), "case 900 6 3 0.45 3.5 1.2 0.6 0.6 1800 1994 0",
  "answer result ok", "calculate",
  "case 888 4 3 0.5 3.5 1 0.6 0.6 2000 2008 6000", "answer result recompute 1.4", "answer result cancel", "calculate",
  // Depths the results dialog refuses, each said with the dialog shown again, the bars at the
  // depth before; a depth typed and saved without 确定 is the row's; a case the calculation
  // refuses shows no dialog.
  "case 888 5 3 0.5 3.5 1 0.6 0.6 2000 1994 0", "answer result recompute -1", "answer result ok x",
  "answer result recompute 0.0000001", "answer result ok 1.3", "calculate",
  "case 888 5 3 0 3.5 1 0.6 0.6 2000 1994 0", "calculate",
  // New over the rows asks, and No keeps them; Open cancelled changes nothing.
  "answer choose kelmora.rst", "answer no", "new", "answer choose -", "open",
  // Open of an empty file writes the header; New over a file that is no results file asks
  // its own question, and Open continues such a file after its last byte.
  "empty blank.rst", "answer choose blank.rst", "open", ...legacy(5, "-"),
  "text notes.txt the engineer's notes", "answer choose notes.txt", "answer no", "new",
  "answer choose notes.txt", "open", ...legacy(6, "-"), "close",
  // A result saved with no file open offers one: cancelled, then a file dialog cancelled, then
  // a new file.
  "answer offer cancel", ...legacy(4, "-"),
  "answer offer open", "answer choose -", "answer offer new", "answer choose late.rst", ...legacy(4, "-"),
  // The file open before a reload is continued, its rows counted on; a file removed behind the
  // program's back takes no row, and New makes it again.
  "reopen kelmora.rst", ...legacy(8, "-"), "remove kelmora.rst", ...legacy(4, "-"), "close",
  "answer choose kelmora.rst", "new", "close",
  // The cap form dialog: the numbers read in each kind's order, an OK refused at the first
  // that is none with the numbers before it stored and the field named, full-width digits
  // and a decimal comma read as the desktop reads them, a form pressed kept after Cancel,
  // each edition's own inputs, and an OK the calculation refuses asked again.
  "pile square", "answer input ok 6 2 1994 -1 b=0.6 h=0.5 spacingRatio=3 R=1800 edgeRatio=1.2 d=0.45", "capform",
  "pile round", "answer input ok 4 4 1994 -1 R=１５００ edgeRatio=abc", "answer input ok 4 4 1994 -1 edgeRatio=1 d=0,6",
  "answer input ok 4 4 1994 -1 d=0.6", "capform",
  "answer input cancel 7 0 1994 -1 d=9", "capform",
  "answer input ok 3 3 2008 2 R=abc F=5000 Mx=10 My=-20 as=0.1", "capform",
  "answer input ok 2 3 2008 2 Mx=10", "answer input ok 2 3 2008 2 Mx=0", "capform", "pile square",
];

//! The page's user interface as a script answers it, its results files in memory.
function scriptedPage(log) {
  const answers = [];
  const files = new Map();
  const later = (value) => new Promise((settle) => setTimeout(() => settle(value)));
  const next = (kind) => {
    const answer = answers.shift() ?? "";
    return answer.startsWith(`${kind} `) ? answer.slice(kind.length + 1) : answer;
  };
  const whole = ({ base, rows }) => Buffer.concat([base, ...rows]);
  // The dialog's edits: those shown, typed over as the next answer says and kept so when it
  // is asked again.
  let shown = {};
  const resultAnswer = (shown, h0) => {
    log.push(`${shown} ${h0}`);
    const [action, typed] = next("result").split(" ");
    return { action, h0: typed ?? h0 };
  };
  const inputAnswer = (texts) => {
    const [action, capForm, gradeIndex, edition, steelIndex, ...typed] = next("input").split(" ");
    shown = { ...texts, ...Object.fromEntries(typed.map((field) => [field.slice(0, field.indexOf("=")), field.slice(field.indexOf("=") + 1)])) };
    return { ok: action === "ok", capForm: Number(capForm), gradeIndex: Number(gradeIndex), edition, steelIndex: Number(steelIndex),
      texts: shown };
  };
  const ui = {
    message: ({ text }) => later(log.push(`message ${text}`) && null),
    askYesNo: ({ text }) => later(log.push(`ask ${text}`) && next("") === "yes"),
    askForResultFile: ({ text }) => later(log.push(`offer ${text}`) && next("offer")),
    chooseResultFile: ({ purpose }) => {
      log.push(`choose ${purpose}`);
      const name = next("choose");
      return later(name === "-" || name === "" ? null : { name });
    },
    inputDialog: (view) => {
      log.push(`input ${view.kind}`);
      return later(inputAnswer(view.texts));
    },
    inputDialogAgain: ({ focus }) => {
      log.push(`input again ${focus}`);
      return later(inputAnswer(shown));
    },
    closeInputDialog: () => log.push("close input"),
    resultDialog: ({ view }) => later(resultAnswer("result", view.edits.h0)),
    resultDialogAgain: ({ view }) => later(resultAnswer("result again", view.edits.h0)),
    closeResultDialog: () => log.push("close result"),
    evaluationDialog: ({ view }) => later(resultAnswer("result", view.h0)),
    evaluationDialogAgain: ({ view }) => later(resultAnswer("result again", view.h0)),
    closeEvaluationDialog: () => log.push("close result"),
    status: ({ text }) => log.push(`status ${text}`),
    redraw: () => log.push("redraw"),
    storeList: () => later([...files.keys()].sort()),
    storeBytes: ({ name }) => later(files.has(name) ? { exists: true, bytes: new Uint8Array(whole(files.get(name))) } : {}),
    storeCreate: ({ name, bytes }) => later(files.set(name, { base: Buffer.from(bytes), rows: [] }) && {}),
    storeAppend: ({ name, bytes }) => later(files.has(name) ? files.get(name).rows.push(Buffer.from(bytes)) && {} : { gone: true }),
  };
  return { ui, answers, files, whole };
}

//! The case as document_reference prints it: its choices, then its numbers' bits in hex.
function caseLine(c) {
  const bits = (value) => {
    const bytes = Buffer.alloc(8);
    bytes.writeDoubleBE(value);
    return bytes.toString("hex");
  };
  return ["case", c.pileKind, c.capForm, c.gradeIndex, c.edition, c.steelIndex,
    ...[c.d, c.spacingRatio, c.edgeRatio, c.b, c.h, c.R, c.F, c.Mx, c.My, c.as].map(bits)].join(" ");
}

async function runOnThePage(kelmora, script) {
  const log = [];
  const page = scriptedPage(log);
  kelmora.documentUi = page.ui;
  const run = (name, types, values) => kelmora.ccall(name, "number", types, values, { async: true });
  const commands = { new: kelmora.kIdResultFileNew, open: kelmora.kIdResultFileOpen, close: kelmora.kIdResultFileClose };
  for (const line of script) {
    const words = line.split(" ");
    const [command, name] = words;
    if (command === "answer") page.answers.push(words.slice(1).join(" "));
    else if (command in commands) await run("kelmora_run_command", ["number"], [commands[command]]);
    else if (command === "pile" || command === "capform") {
      const id = command === "capform" ? kelmora.kIdCapForm : name === "round" ? kelmora.kIdPileRound : kelmora.kIdPileSquare;
      await run("kelmora_run_command", ["number"], [id]);
      log.push(caseLine(kelmora.documentCase()));
    }
    else if (command === "reopen") await run("kelmora_open_result_file", ["string"], [name]);
    else if (command === "empty" || command === "text") {
      page.files.set(name, { base: Buffer.from(words.slice(2).join(" ")), rows: [] });
    } else if (command === "remove") page.files.delete(name);
    else if (command === "case") {
      const [pileKind, capForm, gradeIndex, d, spacingRatio, edgeRatio, b, h, R, edition, F] = words.slice(1).map(Number);
      kelmora.loadDocumentCase(Object.assign(kelmora.defaultCase(pileKind),
        { capForm, gradeIndex, d, spacingRatio, edgeRatio, b, h, R, edition, F }));
    } else if (command === "calculate") await run("kelmora_run_command", ["number"], [kelmora.kIdRunCalculation]);
    else throw new Error(`cannot run "${line}"`);
  }
  for (const name of [...page.files.keys()].sort()) log.push(`file ${name} ${page.whole(page.files.get(name)).toString("hex")}`);
  return log;
}

function runOnTheDesktop(script) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-document-"));
  const files = path.join(folder, "files");
  fs.mkdirSync(files);
  fs.writeFileSync(path.join(folder, "script.txt"), script.join("\n") + "\n");
  try {
    return execFileSync(path.resolve(args.reference), [path.join(folder, "script.txt")], { cwd: files, encoding: "utf8" })
      .split("\n").filter(Boolean);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function main() {
  const kelmora = await loadKelmora(args.module);
  const page = await runOnThePage(kelmora, kScript);
  const desktop = runOnTheDesktop(kScript);
  const differs = desktop.findIndex((call, index) => call !== page[index]);
  if (differs >= 0 || page.length !== desktop.length) {
    const at = differs >= 0 ? differs : Math.min(page.length, desktop.length);
    throw new Error(`the page's document differs from the desktop's at call ${at + 1}:\n  desktop: ${desktop[at]}\n  page:    ${page[at]}`);
  }
  const files = desktop.filter((call) => call.startsWith("file ")).length;
  const rows = desktop.filter((call) => call.startsWith("status ")).length;
  const refused = desktop.filter((call) => call.startsWith("input again") || call.startsWith("result again")).length;
  if (files < 4 || rows < 6 || refused < 7) {
    throw new Error(`the script reached too little: ${files} files, ${rows} rows saved, ${refused} inputs refused`);
  }
  console.log(`document: ${desktop.length} calls and ${files} results files as the desktop's, ${rows} rows saved, `
    + `${refused} inputs and depths refused or recomputed`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
