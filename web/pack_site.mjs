// Packs the built page for the two ways it is opened (run by the build, after the module and
// the page's files are in the site folder):
// - kelmora_wasm.js: the WebAssembly as base64 in a script, for a page opened from a folder
//   (file://), where the browser lets the page fetch no file but loads scripts;
// - FILE.br and FILE.gz beside each file named: the compressed copies a server sends when the
//   browser accepts them (web/serve.mjs does; see the README for other servers). Each is
//   written only when it is smaller than the file.
//   node web/pack_site.mjs SITE_DIR FILE,FILE,...
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const [site, list] = process.argv.slice(2);
if (!site || !list) {
  console.error("usage: node web/pack_site.mjs SITE_DIR FILE,FILE,...");
  process.exit(2);
}

const wasm = fs.readFileSync(path.join(site, "kelmora.wasm"));
fs.writeFileSync(path.join(site, "kelmora_wasm.js"), "// The WebAssembly of kelmora.wasm, for a page opened from a folder.\n"
  + "\"use strict\";\nwindow.KelmoraWasmBase64 = \"" + wasm.toString("base64") + "\";\n");

for (const name of list.split(",")) {
  const file = path.join(site, name);
  const bytes = fs.readFileSync(file);
  const compressed = {
    br: zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    gz: zlib.gzipSync(bytes, { level: 9 }),
  };
  for (const [suffix, data] of Object.entries(compressed)) {
    const copy = `${file}.${suffix}`;
    if (data.length < bytes.length) fs.writeFileSync(copy, data);
    else fs.rmSync(copy, { force: true });
  }
}
