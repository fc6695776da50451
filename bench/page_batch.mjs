// The browser edition's engine speed and size: the WebAssembly module's bytes (kelmora.wasm,
// raw and as the server sends it compressed) and the time the module's batch takes for
// generated cases of both code editions, median of several runs in node. Run it on two builds
// of the page (before and after a change to the module's link) to see what the change costs.
//
//   node bench/page_batch.mjs [--site DIR] [--cases N] [--runs N]
//
// --site: the built page (build/emscripten/web/site by default).
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { loadKelmora } from "../tests/web/node_module.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const { values: args } = parseArgs({
  options: {
    site: { type: "string", default: path.join(root, "build/emscripten/web/site") },
    cases: { type: "string", default: "20000" },
    runs: { type: "string", default: "7" },
  },
});

// The same cases on every run and every build: a fixed sequence.
let seed = 24;
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}
const pick = (list) => list[Math.floor(random() * list.length)];
const number = (low, high, decimals) => (low + random() * (high - low)).toFixed(decimals);
const forms = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16];

//! A legacy row, or a JGJ 94-2008 one from the column's loads, one in four.
function row() {
  const pile = [pick(["round", "square"]), pick(forms), pick(["C25", "C30", "C35", "C40"]), number(0.3, 1.2, 2),
    number(3, 5, 1), number(1, 2, 1), number(0.4, 1.2, 2), number(0.4, 1.2, 2)];
  if (random() < 0.75) return [...pile, number(500, 5000, 0), "", "", "", "", "", ""].join(",");
  const Mx = pile[1] === 2 ? "" : number(-300, 300, 0);
  return [...pile, "", "2008", number(1000, 30000, 0), Mx, number(-300, 300, 0), "HRB400", ""].join(",");
}

const lines = ["pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,Mx,My,steel,as"];
for (let i = 0; i < Number(args.cases); ++i) lines.push(row());
const csv = new Uint8Array(Buffer.from(lines.join("\n") + "\n"));

const kelmora = await loadKelmora(path.join(args.site, "kelmora.js"));
const times = [];
let left = 0;
for (let run = 0; run < Number(args.runs); ++run) {
  const start = process.hrtime.bigint();
  const outcome = kelmora.runBatch(csv, "bench.csv", false);
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
  if (outcome.problems.some((problem) => problem.kind === "input")) throw new Error("the batch stopped");
  left = outcome.problems.length;
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
const size = (name) => (fs.existsSync(path.join(args.site, name)) ? fs.statSync(path.join(args.site, name)).size : NaN);
console.log(`kelmora.wasm: ${size("kelmora.wasm")} bytes (${size("kelmora.wasm.br")} brotli, ${size("kelmora.wasm.gz")} gzip)`);
console.log(`batch of ${args.cases} cases: median ${median.toFixed(1)} ms of ${args.runs} runs `
  + `(${(Number(args.cases) / median * 1000).toFixed(0)} cases/s; fastest ${times[0].toFixed(1)} ms; ${left} rows refused)`);
