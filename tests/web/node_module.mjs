// The page's module in node, for the tests that compare it with the desktop's code: its
// loader (kelmora.js) with the WebAssembly read from kelmora.wasm beside it, which node's
// fetch() cannot take by a file's path.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

//! The module of the loader at file (kelmora.js), instantiated.
export function loadKelmora(file) {
  const loader = path.resolve(file);
  const create = createRequire(import.meta.url)(loader);
  return create({ wasmBinary: fs.readFileSync(path.join(path.dirname(loader), "kelmora.wasm")) });
}
