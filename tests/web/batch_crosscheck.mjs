// The browser's engine against the desktop's: random design cases (some of them quoted as
// spreadsheets write them, and some rows that cannot be read) through `kelmora-calc batch` and through the WebAssembly module's batch must give
// the same CSV bytes, the same messages and the same exit status; their results-file rows,
// formatted and encoded to GBK in the module, must be the bytes `kelmora-calc batch --append`
// writes with the desktop's results-file code. A second file with the current code's columns
// (code, F, Mx, My, steel, as) must give the same bytes too, the JGJ 94-2008 rows' every digit.
// node batch_crosscheck.mjs --calc KELMORA_CALC --module kelmora.js [--cases N] [--seed S]
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { loadKelmora } from "./node_module.mjs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";

const { values: args } = parseArgs({
  options: {
    calc: { type: "string" },
    module: { type: "string" },
    cases: { type: "string", default: "20000" },
    seed: { type: "string", default: "18" },
  },
});

function generator(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = generator(Number(args.seed));
const pick = (list) => list[Math.floor(random() * list.length)];

const forms = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16];
const grades = ["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"];

// A number as an engineer types it (a few decimals), now and then with all the digits of a
// double, and rarely at the edge of what the engine can design for (its results are then nan).
function number(low, high) {
  const value = low + random() * (high - low);
  const roll = random();
  // Small sizes keep a decimal or more: 0.3 typed as "0" is not a size.
  if (roll < 0.7) return value.toFixed((value < 10 ? 1 : 0) + Math.floor(random() * 3));
  if (roll < 0.99) return String(value);
  return pick(["0", "-1", "1e-300", "1e300", "1e-7", "123456789", "0.0001"]);
}

function goodRow() {
  return [pick(["round", "square"]), pick(forms), pick(grades), number(0.2, 2), number(2, 6),
    number(0.5, 2.5), number(0.2, 2.5), number(0.2, 2.5), number(100, 30000)].join(",");
}

// Rows the batch leaves out, each with its message.
const badRows = ["oval,4,C30,0.5,3.5,1,0.6,0.6,2000", "round,13,C30,0.5,3.5,1,0.6,0.6,2000",
  "round,4,C33,0.5,3.5,1,0.6,0.6,2000", "round,4,C30,x,3.5,1,0.6,0.6,2000",
  "round,4,C30,0.5,1e400,1,0.6,0.6,2000", "round,4,C30,0.5,3.5,1,0.6,0.6", "round,4,C30, 0.5,3.5,1,0.6,0.6,2000",
  "round,4,C30,0.5,3.5,1,0.6,0.6,2000,9", "square,4,C30,nan,3.5,1,0.6,0.6,2000", "square,4,C30,+1,3.5,1,0.6,0.6,2000",
  '"round\r\n",4,C30,0.5,3.5,1,0.6,0.6,2000', '"round"x,4,C30,0.5,3.5,1,0.6,0.6,2000'];

// A row as a spreadsheet may save it: every field in quotes, a quote inside doubled.
const quoted = (row) => row.split(",").map((field) => `"${field.replaceAll('"', '""')}"`).join(",");

//! The CSV text and the number of its data rows (the empty line is none).
function cases(count) {
  const lines = ["pile,form,grade,d,D_ratio,c_ratio,b,h,R"];
  for (let i = 0; i < count; ++i) {
    if (random() < 0.01) lines.push(pick(badRows));
    lines.push(random() < 0.02 ? quoted(goodRow()) : goodRow());
  }
  lines.splice(1 + Math.floor(count / 2), 0, "", "round,3,C30,0.5,3.5,1,0.6,0.6,2000\r");
  return { text: lines.join("\n") + "\n", rows: lines.length - 2 };
}

// The results-file rows of the batch's output, as `--append` saves them: rows whose six
// results are all numbers, in order, after the header of a new file.
function resultFile(kelmora, csv) {
  const parts = [kelmora.resultFileHeaderBytes()];
  for (const line of csv.trim().split("\n").slice(1)) {
    const f = line.split(",");
    const result = { h0Corner: +f[9], h0Column: +f[10], h0Shear: +f[11], h0Selected: +f[12], Asx: +f[13], Asy: +f[14] };
    if (!Object.values(result).every(Number.isFinite)) continue;
    const pileKind = f[0] === "round" ? 888 : 900;
    const designCase = Object.assign(kelmora.defaultCase(pileKind), { capForm: +f[1], gradeIndex: grades.indexOf(f[2]),
      d: +f[3], spacingRatio: +f[4], edgeRatio: +f[5], b: +f[6], h: +f[7], R: +f[8] });
    parts.push(kelmora.resultRow(designCase, result).bytes);
  }
  return Buffer.concat(parts.map((part) => Buffer.from(part)));
}

function expectSame(what, desktop, browser) {
  if (Buffer.compare(Buffer.from(desktop), Buffer.from(browser)) === 0) return;
  const a = Buffer.from(desktop).toString("latin1").split("\n");
  const b = Buffer.from(browser).toString("latin1").split("\n");
  const line = a.findIndex((text, i) => text !== b[i]);
  throw new Error(`${what} differ from line ${line + 1}:\n  desktop: ${a[line]}\n  browser: ${b[line]}`);
}

// A file with the current code's columns: rows of either edition, the JGJ 94-2008 ones from
// the column's loads, with moments from none to large enough to lift piles.
function editionRow() {
  const pile = [pick(["round", "square"]), pick(forms), pick(grades), number(0.2, 2), number(2, 6),
    number(0.5, 2.5), number(0.2, 2.5), number(0.2, 2.5)];
  if (random() < 0.2) return [...pile, number(100, 30000), pick(["", "94"]), "", "", "", "", ""].join(",");
  const moment = () => (random() < 0.3 ? "" : number(-3000, 3000));
  const Mx = pile[1] === 2 && random() < 0.9 ? "" : moment();
  return [...pile, "", "2008", number(500, 60000), Mx, moment(), pick(["HPB300", "HRB335", "HRB400", "HRB500", ""]),
    pick(["", number(0.05, 0.2)])].join(",");
}

function editionCases(count) {
  const lines = ["pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,Mx,My,steel,as"];
  for (let i = 0; i < count; ++i) lines.push(editionRow());
  return { text: lines.join("\n") + "\n", rows: count };
}

//! The same bytes from both engines for a file with the current code's columns: every
//! full-precision depth, moment, area and bar of the JGJ 94-2008 rows included.
async function compareEditions(folder, kelmora) {
  const input = editionCases(Math.max(1, Math.floor(Number(args.cases) / 4)));
  fs.writeFileSync(path.join(folder, "editions.csv"), input.text);
  const desktop = spawnSync(args.calc, ["batch", "editions.csv", "-o", "editions-desktop.csv"], { cwd: folder, encoding: "utf8" });
  const browser = kelmora.runBatch(new Uint8Array(Buffer.from(input.text)), "editions.csv", true);
  const desktopCsv = fs.readFileSync(path.join(folder, "editions-desktop.csv"));
  expectSame("CSV rows of both editions", desktopCsv, browser.output);
  expectSame("messages of both editions", Buffer.from(desktop.stderr), Buffer.from(calculatorLines(browser.problems, "editions.csv")));
  if (browser.status !== desktop.status) throw new Error(`exit status ${desktop.status} on the desktop, ${browser.status} in the browser`);
  const current = desktopCsv.toString().trim().split("\n").slice(1).filter((line) => line.split(",")[9] === "2008");
  // Evidence that the rows reach the current code's results: a thickness (column 22) found.
  const designed = current.filter((line) => /^\d/.test(line.split(",")[21] ?? ""));
  if (designed.length < input.rows / 2) throw new Error(`only ${designed.length} of ${input.rows} rows designed to JGJ 94-2008`);
  console.log(`${input.rows} rows with the current code's columns: ${current.length} JGJ 94-2008 rows `
    + `(${designed.length} designed) with the same CSV bytes, messages and exit status as kelmora-calc`);
}

//! The module's list of the rows left out (in English) as kelmora-calc writes it on its error
//! output, to be compared with that byte for byte.
function calculatorLines(problems, name) {
  return problems.map((problem) => (problem.kind === "input"
    ? `kelmora-calc: ${name}${problem.line > 0 ? `:${problem.line}` : ""}: ${problem.message}\n`
    : `kelmora-calc: ${name}:${problem.line}: ${problem.message}; row left out\n`)).join("");
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-batch-"));
  try {
    const kelmora = await compare(folder);
    await compareEditions(folder, kelmora);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function compare(folder) {
  const input = cases(Number(args.cases));
  fs.writeFileSync(path.join(folder, "cases.csv"), input.text);

  let started = process.hrtime.bigint();
  const desktop = spawnSync(args.calc, ["batch", "cases.csv", "-o", "desktop.csv"], { cwd: folder, encoding: "utf8" });
  const desktopTime = Number(process.hrtime.bigint() - started) / 1e6;
  // Exit status 1: the left-out rows, and the rows without results are not saved.
  spawnSync(args.calc, ["batch", "cases.csv", "-o", os.devNull, "--append", "desktop.rst"], { cwd: folder, stdio: "ignore" });
  const desktopCsv = fs.readFileSync(path.join(folder, "desktop.csv"));

  const kelmora = await loadKelmora(args.module);
  started = process.hrtime.bigint();
  const browser = kelmora.runBatch(new Uint8Array(Buffer.from(input.text)), "cases.csv", true);
  const browserTime = Number(process.hrtime.bigint() - started) / 1e6;

  expectSame("CSV rows", desktopCsv, browser.output);
  expectSame("messages", Buffer.from(desktop.stderr), Buffer.from(calculatorLines(browser.problems, "cases.csv")));
  if (browser.status !== desktop.status) throw new Error(`exit status ${desktop.status} on the desktop, ${browser.status} in the browser`);
  const rows = desktopCsv.toString().trim().split("\n").length - 1;
  const leftOut = desktop.stderr.split("\n").filter((line) => line.endsWith("row left out")).length;
  if (rows + leftOut !== input.rows || rows < input.rows * 0.8 || leftOut === 0)
    throw new Error(`of ${input.rows} rows ${rows} were calculated and ${leftOut} left out`);

  const rst = resultFile(kelmora, desktopCsv.toString());
  expectSame("results-file bytes", fs.readFileSync(path.join(folder, "desktop.rst")), rst);
  const saved = rst.toString("latin1").split("\r\n").length - 13;
  console.log(`${input.rows} rows: ${rows} cases (${rows * 6} results) and ${leftOut} rows left out, ` +
    `with the same CSV bytes, messages and exit status as kelmora-calc; ${saved} results-file rows ` +
    `the same bytes; desktop ${desktopTime.toFixed(0)} ms (whole process, threads), browser module ` +
    `${browserTime.toFixed(0)} ms (one thread)`);
  return kelmora;
}

// The module rethrows what escapes; a plain message is all a failure needs.
main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
