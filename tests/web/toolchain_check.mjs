// The browser's toolchain against the desktop's: the same probe (toolchain_probe.cpp) built
// both ways must write the same bytes for
//   --part numbers  200,000 doubles through to_chars (shortest, fixed, general, the dialogs'
//                   %.15g) and back through from_chars, and 60,000 texts read as numbers by
//                   from_chars and by the dialogs' number entry;
//   --part gbk      every Unicode code point encoded to GBK (the desktop: glibc's iconv; the
//                   browser: the generated table), and every two-byte GBK code iconv decodes
//                   encoded back to itself.
// node toolchain_check.mjs --part numbers|gbk --native PROBE --wasm PROBE.js
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";

const { values: args } = parseArgs({
  options: { part: { type: "string" }, native: { type: "string" }, wasm: { type: "string" } },
});

// A small seeded generator (mulberry32), so that every run checks the same values.
function generator(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = generator(20240618);
const pick = (list) => list[Math.floor(random() * list.length)];

const bitsView = new DataView(new ArrayBuffer(8));
function bitsOf(value) {
  bitsView.setFloat64(0, value);
  return bitsView.getBigUint64(0).toString(16).padStart(16, "0");
}
function randomBits() {
  const high = Math.floor(random() * 2 ** 32);
  const low = Math.floor(random() * 2 ** 32);
  return high.toString(16).padStart(8, "0") + low.toString(16).padStart(8, "0");
}
function nextUp(value, steps) {
  bitsView.setFloat64(0, value);
  bitsView.setBigUint64(0, bitsView.getBigUint64(0) + BigInt(steps));
  return bitsView.getFloat64(0);
}

// What the results file, the batch and the dialogs meet (depths, areas, inputs with a few
// decimals, halfway cases of the rounding), the edges of the format (powers of two and ten and
// their neighbours, integers about 2^53, subnormals, infinities) and arbitrary bit patterns.
function doubles() {
  const values = [];
  for (let e = -1074; e <= 1023; ++e) values.push(2 ** e);
  for (let e = -30; e <= 30; ++e) {
    const power = Number(`1e${e}`);
    for (const step of [-2, -1, 0, 1, 2]) values.push(nextUp(power, step));
  }
  for (let k = -40; k <= 40; ++k) values.push(2 ** 53 + k, 2 ** 54 + 2 * k, (k + 0.5) / 1000, k + 0.5);
  for (const text of ["7873.6", "7873.4", "0.0005", "0.0015", "2.5e-4", "1.047", "0.871"]) values.push(Number(text));
  values.push(0, -0, Infinity, -Infinity, Number.MAX_VALUE, Number.MIN_VALUE, -Number.MIN_VALUE);
  while (values.length < 80000) {
    const scale = 10 ** Math.floor(random() * 30 - 8);
    const decimals = Math.floor(random() * 4);
    values.push(Number((random() * scale).toFixed(decimals)) * (random() < 0.1 ? -1 : 1));
  }
  const lines = values.map(bitsOf);
  while (lines.length < 200000) lines.push(randomBits());
  return lines;
}

const special = ["1e-310", "1e-400", "1e400", "-1e400", "inf", "-inf", "nan", "nan(123)", "infinity",
  "INF", "NaN", "1e", "1e+", "1.", "-.5", ".5", "+1", "+-1", "0x10", "1.5e3x", "-0", "1e-324",
  "2.4703282292062328e-324", "   1", "1   ", "e5", "-", "", ".", "1.7976931348623157e309",
  "00012", "1E5", "1,5", "1 5", "0.5m", "\u30000.5\u3000", "\u00a00.5", "0.5\u2029", "\u200b0.5",
  "\ufeff0.5", "\t2000\r", "１２", "1e-5", "12345678901234567890123456789", "0.000000000000000000001"];
function texts(shortest) {
  const lines = [...special];
  for (const text of shortest.slice(0, 20000)) lines.push(text);
  const alphabet = "0123456789.eE+-infatyINF() \t,";
  for (let i = 0; i < 20000; ++i) {
    const value = Number((random() * 10 ** Math.floor(random() * 40 - 20)).toPrecision(1 + Math.floor(random() * 17)));
    lines.push(pick([value.toString(), value.toExponential(), value.toPrecision(17), `-${value}`, ` ${value} `]));
    let garbage = "";
    for (let n = 1 + Math.floor(random() * 12); n > 0; --n) garbage += pick(alphabet);
    lines.push(garbage);
  }
  return lines;
}

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-toolchain-"));
function runBoth(mode, input) {
  const outputs = {};
  for (const [side, command, prefix] of [["native", args.native, []], ["wasm", process.execPath, [args.wasm]]]) {
    const output = path.join(folder, `${mode}.${side}`);
    execFileSync(command, [...prefix, mode, ...(input ? [input] : []), output], { stdio: "inherit" });
    outputs[side] = fs.readFileSync(output, "utf8").split("\n");
  }
  return outputs;
}

function compare(what, outputs, inputs) {
  let differences = 0;
  const count = Math.max(outputs.native.length, outputs.wasm.length);
  for (let i = 0; i < count; ++i) {
    if (outputs.native[i] === outputs.wasm[i]) continue;
    if (++differences <= 10)
      console.error(`${what} ${JSON.stringify(inputs?.[i] ?? i)}:\n  desktop: ${outputs.native[i]}\n  browser: ${outputs.wasm[i]}`);
  }
  const lines = outputs.native.length - 1;
  if (differences > 0) throw new Error(`${what}: ${differences} of ${lines} lines differ`);
  if (lines < 1000) throw new Error(`${what}: only ${lines} lines were written`);
  console.log(`${what}: ${lines} lines, all the same`);
}

function checkNumbers() {
  const doubleLines = doubles();
  const doubleFile = path.join(folder, "doubles.txt");
  fs.writeFileSync(doubleFile, doubleLines.join("\n") + "\n");
  const fromDoubles = runBoth("doubles", doubleFile);
  compare("double", fromDoubles, doubleLines);

  const shortest = fromDoubles.native.map((line) => line.split(" ")[1]).filter(Boolean);
  const textLines = texts(shortest).filter((text) => !text.includes("\n"));
  const textFile = path.join(folder, "texts.txt");
  fs.writeFileSync(textFile, textLines.join("\n") + "\n");
  compare("text", runBoth("texts", textFile), textLines);
}

function checkGbk() {
  const map = runBoth("gbk", null);
  compare("code point", map, null);
  const encoded = new Map();
  for (const line of map.wasm) {
    const [point, bytes] = line.split(" ");
    if (bytes && bytes !== "-") encoded.set(point, bytes);
  }
  const pairFile = path.join(folder, "pairs.native");
  execFileSync(args.native, ["gbk-pairs", pairFile], { stdio: "inherit" });
  const pairs = fs.readFileSync(pairFile, "utf8").trim().split("\n");
  const missing = pairs.filter((line) => {
    const [code, point] = line.split(" ");
    return encoded.get(point) !== code;
  });
  if (missing.length > 0) throw new Error(`GBK codes the table does not give back: ${missing.slice(0, 10).join(", ")}`);
  if (pairs.length < 20000) throw new Error(`iconv decoded only ${pairs.length} two-byte GBK codes`);
  console.log(`GBK: ${encoded.size} characters encode as iconv does; all ${pairs.length} two-byte codes come back`);
}

try {
  if (args.part === "numbers") checkNumbers();
  else if (args.part === "gbk") checkGbk();
  else throw new Error("--part numbers or --part gbk");
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
