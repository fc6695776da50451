// The browser's evaluations against the desktop engine's: random design cases of both code
// editions, at the governing depth and at an overruled one, through the WebAssembly module's
// evaluate() and through the native engine (evaluation_reference) must give the same checks,
// reactions, moments, areas, thickness, notes and bars, every number the same double; and the
// page's plans of the same cases the desktop's SVG text.
// node evaluation_crosscheck.mjs --reference EVALUATION_REFERENCE --module kelmora.js [--cases N]
import { spawnSync } from "node:child_process";
import { loadKelmora } from "./node_module.mjs";
import path from "node:path";
import { parseArgs } from "node:util";

const { values: args } = parseArgs({
  options: {
    reference: { type: "string" },
    module: { type: "string" },
    cases: { type: "string", default: "3000" },
    seed: { type: "string", default: "2008" },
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

// A number as typed (a few decimals), or now and then with all the digits of a double.
function number(low, high) {
  const value = low + random() * (high - low);
  return random() < 0.8 ? value.toFixed(1 + Math.floor(random() * 3)) : String(value);
}

//! One case as the reference reads it and as the module's DesignCase holds it.
function randomCase() {
  const form = pick(forms);
  const current = random() < 0.8;
  // Moments from none to large enough to lift piles; the two-pile cap carries no Mx.
  const moment = () => (random() < 0.3 ? "0" : number(-3000, 3000));
  const fields = {
    pileKind: pick([888, 900]), capForm: form, gradeIndex: Math.floor(random() * 10),
    d: number(0.3, 1.2), spacingRatio: number(2.5, 5), edgeRatio: number(0.8, 2),
    b: number(0.3, 1.8), h: number(0.3, 1.8), R: number(500, 8000),
    edition: current ? 2008 : 1994, F: number(500, 60000), Mx: form === 2 ? "0" : moment(),
    My: moment(), steelIndex: Math.floor(random() * 4), as: number(0.05, 0.2),
  };
  const h0 = random() < 0.3 ? number(0.3, 3) : "-";
  const line = [...Object.values(fields), h0].join(" ");
  const designCase = Object.fromEntries(Object.entries(fields).map(([name, value]) => [name, Number(value)]));
  return { line, designCase, h0: h0 === "-" ? null : Number(h0) };
}

// Both editions' numbers are arithmetic and square roots, which IEEE 754 rounds exactly alike
// in both builds, and the engine's own sine, cosine, tangent and arctangent made of these:
// every number must be the same double, and everything discrete (verdicts, counts, diameters,
// spacings, texts, governing check) the same.
let compared = 0;

function sameNumber(module, expected) {
  compared += 1;
  return Object.is(module, expected) || (module === 0 && expected === 0);
}

//! The first place where the module's value differs from the reference's, or null: a number
//! must be the double the reference's shortest decimals read back as.
function difference(module, native, where) {
  if (typeof module === "number") {
    const same = typeof native === "string" ? sameNumber(module, native === "nan" ? NaN : Number(native))
      : module === native;
    return same ? null : `${where}: ${module} against ${native}`;
  }
  if (Array.isArray(module) || (module && typeof module === "object")) {
    const keys = Object.keys(native ?? {});
    if (typeof native !== "object" || native === null || Object.keys(module).length !== keys.length
      || Array.isArray(module) !== Array.isArray(native)) {
      return `${where}: ${JSON.stringify(module)} against ${JSON.stringify(native)}`;
    }
    for (const key of keys) {
      const found = difference(module[key], native[key], `${where}.${key}`);
      if (found) return found;
    }
    return null;
  }
  return module === native ? null : `${where}: ${JSON.stringify(module)} against ${JSON.stringify(native)}`;
}

async function main() {
  const cases = Array.from({ length: Number(args.cases) }, randomCase);
  const native = spawnSync(path.resolve(args.reference), [], {
    input: cases.map((c) => c.line).join("\n") + "\n", encoding: "utf8", maxBuffer: 1 << 30,
  });
  if (native.status !== 0) throw new Error(`the reference failed: ${native.stderr}`);
  const expected = native.stdout.trim().split("\n").map((line) => JSON.parse(line));
  if (expected.length !== cases.length) throw new Error(`the reference gave ${expected.length} evaluations`);

  const kelmora = await loadKelmora(args.module);
  const counts = { 1994: 0, 2008: 0, checks: 0, bars: 0, notes: 0 };
  cases.forEach((c, index) => {
    const designCase = Object.assign(kelmora.defaultCase(c.designCase.pileKind), c.designCase);
    const evaluation = kelmora.evaluate(designCase, c.h0);
    const found = difference(evaluation, expected[index], "evaluation");
    if (found) throw new Error(`case "${c.line}": ${found}`);
    counts[evaluation.edition] += 1;
    counts.checks += evaluation.checks.length;
    counts.bars += evaluation.bars.filter((group) => group.status === "chosen").length;
    counts.notes += evaluation.notes.length;
  });
  // Evidence that the cases reach the current code's paths, not only the defaults.
  if (counts[2008] === 0 || counts.notes === 0 || counts.bars === 0) throw new Error(`cases too narrow: ${JSON.stringify(counts)}`);
  console.log(`evaluations: ${counts[2008]} JGJ 94-2008 and ${counts[1994]} legacy cases, ${counts.checks} checks, `
    + `${counts.bars} bar groups chosen and ${counts.notes} notes, every field as the native engine's `
    + `(${compared} numbers, each the same double)`);
  comparePlans(kelmora, cases);
}

// The plans the page draws, in the frame of its calculation sheet [mm].
const kSheetPlanFrame = { width: 170, height: 110 };

//! The page's plans of every case, the screen's in either language and the dimensioned drawing, must be the
//! SVG text the desktop's plan code writes for the same case.
function comparePlans(kelmora, cases) {
  const native = spawnSync(path.resolve(args.reference), ["--plans", String(kSheetPlanFrame.width), String(kSheetPlanFrame.height)], {
    input: cases.map((c) => c.line).join("\n") + "\n", encoding: "utf8", maxBuffer: 1 << 30,
  });
  if (native.status !== 0) throw new Error(`the reference failed: ${native.stderr}`);
  const expected = native.stdout.trim().split("\n").map((line) => JSON.parse(line));
  let polygons = 0;
  cases.forEach((c, index) => {
    const designCase = Object.assign(kelmora.defaultCase(c.designCase.pileKind), c.designCase);
    const screen = kelmora.planSvg(designCase, false);
    const drawing = kelmora.planDrawing(designCase, kSheetPlanFrame.width, kSheetPlanFrame.height).svg;
    if (screen !== expected[index].screen) throw new Error(`case "${c.line}": the screen's plan differs`);
    if (kelmora.planSvg(designCase, true) !== expected[index].screenEnglish) throw new Error(`case "${c.line}": the English screen's plan differs`);
    if (drawing !== expected[index].drawing) throw new Error(`case "${c.line}": the dimensioned drawing differs`);
    if (screen.includes("<polygon")) polygons += 1;
  });
  if (polygons === 0) throw new Error("no case with a polygonal outline");
  console.log(`plans: ${cases.length} screen plans (${polygons} polygonal) in both languages and dimensioned drawings, each the desktop's SVG text`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
