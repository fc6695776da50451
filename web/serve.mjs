// Serves the built page (build/emscripten/web/site) on this machine only, for ./run.sh --web
// and the page's tests. Any static file server does as well; this one needs only node.
//   node web/serve.mjs SITE_DIR [--port N]     (N = 0: any free port)
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".json": "application/json",
  ".wasm": "application/wasm",
};

//! The file under root that the URL path names, or null for one outside it.
function fileOf(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  const file = path.resolve(root, "." + (name.endsWith("/") ? name + "index.html" : name));
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// The compressed copies the build lays beside the files (web/pack_site.mjs), best first.
const kEncodings = [["br", ".br"], ["gzip", ".gz"]];

//! The copy of file to send for the request's Accept-Encoding: {file, encoding} with the
//! compressed copy when the browser takes its encoding and the copy is there, else the file.
function variantOf(file, request) {
  const accepted = (request.headers["accept-encoding"] ?? "").split(",").map((part) => part.trim().split(";")[0]);
  for (const [encoding, suffix] of kEncodings) {
    if (accepted.includes(encoding) && fs.existsSync(file + suffix)) return { file: file + suffix, encoding };
  }
  return { file, encoding: null };
}

function answer(root, request, response, compressed) {
  const file = request.method === "GET" || request.method === "HEAD" ? fileOf(root, request.url) : null;
  fs.stat(file ?? "", (error, stat) => {
    if (!file || error || !stat.isFile()) {
      response.writeHead(file ? 404 : 400, { "Content-Type": "text/plain; charset=utf-8" });
      response.end(file ? "not found\n" : "bad request\n");
      return;
    }
    const sent = compressed ? variantOf(file, request) : { file, encoding: null };
    const size = sent.encoding ? fs.statSync(sent.file).size : stat.size;
    // The browser asks again before each use of a file it keeps (no-cache), and a file that
    // has not changed since (the same tag) is not sent again: the service worker keeps the
    // files for offline use, and a new build is seen at the next load.
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}${sent.encoding ? `-${sent.encoding}` : ""}"`;
    const headers = {
      "ETag": tag,
      "Vary": "Accept-Encoding",
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
    };
    if (request.headers["if-none-match"]?.split(",").map((each) => each.trim()).includes(tag)) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    response.writeHead(200, {
      ...headers,
      "Content-Type": kTypes[path.extname(file)] ?? "application/octet-stream",
      "Content-Length": size,
      ...(sent.encoding ? { "Content-Encoding": sent.encoding } : {}),
    });
    if (request.method === "HEAD") response.end();
    else fs.createReadStream(sent.file).pipe(response);
  });
}

//! Starts serving root on 127.0.0.1; resolves with the server and its address. Options:
//! onRequest, told the path and status of every request once it is answered (a test counts
//! what the browser downloaded);
//! compressed: false to send every file as it is, as a server that compresses nothing.
export function serveSite(root, port = 0, { onRequest = null, compressed = true } = {}) {
  const site = path.resolve(root);
  const server = http.createServer((request, response) => {
    if (onRequest) response.on("finish", () => onRequest(request.url, response.statusCode));
    answer(site, request, response, compressed);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, ...options] = process.argv.slice(2);
  const portAt = options.indexOf("--port");
  const port = portAt >= 0 ? Number(options[portAt + 1]) : 0;
  if (!root || !fs.existsSync(path.join(root, "index.html")) || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("usage: node web/serve.mjs SITE_DIR [--port N]   (SITE_DIR holds index.html)");
    process.exit(2);
  }
  serveSite(root, port).then(
    ({ url }) => console.log(`承台计算 (browser edition) at ${url}  — Ctrl+C stops the server`),
    (error) => {
      console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    });
}
