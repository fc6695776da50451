// The browser edition's first visit: the time from the start of the navigation until the
// engine is ready (the WebAssembly module instantiated and its C++ set up) and the bytes that
// came over the network, beside a minimal page (one HTML file and one small script that says
// it is ready), measured the same way in one run: on this machine's loopback and at
// 10 Mbit/s (20 ms round trip), each visit in a fresh browser profile with nothing cached
// (its process started beforehand).
// Targets: the engine ready within 100 ms on loopback and 0.8 s at 10 Mbit/s.
//
//   node bench/page_load.mjs [--site DIR] [--compare DIR] [--runs N]
//
// --site: the built page (build/emscripten/web/site by default); --compare: another build of
// it (an older one, say) measured in the same runs. Runs alternate between the pages and the
// medians are compared. The pages are served by web/serve.mjs, which sends a file compressed
// where the browser accepts it and a compressed copy lies beside it; the last network sends
// every file as it is, as a server that compresses nothing.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { serveSite } from "../web/serve.mjs";
import { launch } from "../tests/web/page_driver.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const { values: args } = parseArgs({
  options: {
    site: { type: "string", default: path.join(root, "build/emscripten/web/site") },
    compare: { type: "string" },
    runs: { type: "string", default: "15" },
  },
});
// Chromium's throttling: bytes per second each way, and the added round trip [ms].
const k10Mbits = { download: 10e6 / 8, upload: 10e6 / 8, latency: 20 };
const kNetworks = {
  loopback: { conditions: null, compressed: true, target: 100 },
  "10 Mbit/s": { conditions: k10Mbits, compressed: true, target: 800 },
  // A server that sends every file as it is.
  "10 Mbit/s, files as they are": { conditions: k10Mbits, compressed: false, target: 800 },
};

//! The reference: what any page costs, one HTML file and a script that marks itself ready.
function minimalSite(folder) {
  fs.writeFileSync(path.join(folder, "index.html"),
    "<!doctype html><meta charset=utf-8><title>minimal</title><p>minimal</p><script src=ready.js></script>\n");
  fs.writeFileSync(path.join(folder, "ready.js"), "performance.mark(\"kelmora-engine-ready\");\n");
  return folder;
}

// Marks the moment the page's module factory resolves, whichever build of the page it is:
// the factory is wrapped as the module's script defines it.
function markEngineReady() {
  let factory;
  Object.defineProperty(window, "createKelmoraModule", {
    configurable: true,
    get: () => factory,
    set: (create) => {
      factory = (...options) => create(...options).then((module) => {
        performance.mark("kelmora-engine-ready");
        return module;
      });
    },
  });
}

//! One first visit: {ms, bytes} until the engine is ready, in a fresh profile.
async function visit(browser, url, network) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    // The browser's process for the site is started first, by a page of the same address
    // that is none of the page's files: what is measured is the page, not a process start.
    await page.goto(`${url}no-such-file`);
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    // The bytes that came over the network: a data: URL the module decodes is none.
    let bytes = 0;
    const fromNetwork = new Set();
    cdp.on("Network.requestWillBeSent", (event) => {
      if (event.request.url.startsWith("http")) fromNetwork.add(event.requestId);
    });
    cdp.on("Network.loadingFinished", (event) => {
      if (fromNetwork.has(event.requestId)) bytes += event.encodedDataLength;
    });
    if (network) await page.emulateNetworkConditions(network);
    await page.evaluateOnNewDocument(markEngineReady);
    await page.goto(url, { waitUntil: "domcontentloaded" });
    const ms = await page.waitForFunction(() => performance.getEntriesByName("kelmora-engine-ready")[0]?.startTime,
      { timeout: 60000, polling: 10 }).then((handle) => handle.jsonValue());
    return { ms, bytes };
  } finally {
    await context.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-page-load-"));
  const pages = { minimal: minimalSite(fs.mkdtempSync(path.join(folder, "minimal-"))), page: path.resolve(args.site) };
  if (args.compare) pages.compared = path.resolve(args.compare);
  const servers = { true: {}, false: {} };
  for (const [name, site] of Object.entries(pages)) {
    for (const compressed of [true, false]) servers[compressed][name] = await serveSite(site, 0, { compressed });
  }
  const browser = await launch(folder);
  const runs = Number(args.runs);
  try {
    console.log(`first visit until the engine is ready, median of ${runs} alternating runs; ${os.cpus().length} cores`);
    console.log(`${"network".padEnd(30)} page        time       bytes   time / minimal page`);
    let met = true;
    for (const [network, { conditions, compressed, target }] of Object.entries(kNetworks)) {
      const results = Object.fromEntries(Object.keys(pages).map((name) => [name, { ms: [], bytes: [] }]));
      for (let run = 0; run < runs; ++run) {
        for (const name of Object.keys(pages)) {
          const { ms, bytes } = await visit(browser, servers[compressed][name].url, conditions);
          results[name].ms.push(ms);
          results[name].bytes.push(bytes);
        }
      }
      const reference = median(results.minimal.ms);
      for (const [name, result] of Object.entries(results)) {
        const ms = median(result.ms);
        const verdict = name === "page" ? `   target ≤ ${target} ms: ${ms <= target ? "met" : "NOT MET"}` : "";
        if (name === "page" && ms > target) met = false;
        console.log(`${network.padEnd(30)} ${name.padEnd(9)} ${ms.toFixed(1).padStart(7)} ms ${String(median(result.bytes)).padStart(9)} B`
          + `   ${(ms / reference).toFixed(2)}${verdict}`);
      }
    }
    process.exitCode = met ? 0 : 1;
  } finally {
    await browser.close();
    for (const { server } of [...Object.values(servers.true), ...Object.values(servers.false)]) server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`page_load: ${error.message}`);
  process.exit(2);
});
