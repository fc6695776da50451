// What the page tests share: Debian's Chromium launched headless by puppeteer-core, and a
// driver that works the page as an engineer does (menus, dialogs, typed fields, message
// boxes, downloads).
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

export function check(condition, what) {
  if (!condition) throw new Error(what);
}

function chromium() {
  const found = (process.env.PATH ?? "").split(path.delimiter).map((dir) => path.join(dir, "chromium"))
    .find((file) => fs.existsSync(file));
  if (!found) throw new Error("chromium is not on PATH (Debian package chromium)");
  return found;
}

//! Chromium with its profile in folder, on a network where no host name resolves: only the
//! page's own server at 127.0.0.1 can be reached, so that a request for anything else fails
//! at once (and the test's request log shows it) instead of leaving the machine.
export async function launch(folder) {
  // No background connections, no updates, no sync; and every name but 127.0.0.1 unresolved.
  const flags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1"];
  if (process.getuid?.() === 0) flags.push("--no-sandbox"); // Chromium will not start as root with it
  // One locale whatever the test's environment: Chromium names a download in the locale's
  // character set, and under the C locale (a bare machine, a CI job without LANG) a name beyond
  // ASCII comes down as "download". C.UTF-8 is in every Debian system, and it leaves the
  // browser's own language English, as the tests expect of it.
  const env = { ...process.env, LANG: "C.UTF-8", LC_ALL: "C.UTF-8" };
  delete env.LANGUAGE;
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: flags,
    userDataDir: path.join(folder, "profile"), env });
  try {
    await checkNoNameResolves(browser);
  } catch (error) {
    await browser.close();
    throw error;
  }
  return browser;
}

//! Fails unless the browser resolves no host name: localhost, which the machine's own hosts
//! file always resolves, must come back unresolved (a closed port would answer otherwise).
async function checkNoNameResolves(browser) {
  const page = await browser.newPage();
  let failure = "";
  try {
    await page.goto("http://localhost/");
  } catch (error) {
    failure = error.message;
  }
  await page.close();
  check(failure.includes("ERR_NAME_NOT_RESOLVED"),
    `the browser resolves host names (localhost: ${failure || "loaded"}); it must reach 127.0.0.1 only`);
}

export class Driver {
  //! downloads: the folder the page's downloads land in (openPage).
  constructor(page, downloads) {
    this.page = page;
    this.downloads = downloads;
    this.messages = [];
  }

  async command(name) {
    const item = `[data-command="${name}"]`;
    const menu = await this.page.$(`details:has(${item}) > summary`);
    if (menu) await menu.click();
    await this.page.click(item);
  }

  //! Types text into a field over what it holds, key by key. A dialog that selects its field
  //! once it shows (a timer after showModal) may do so between two keys on a loaded machine,
  //! and the next key then replaces those before it: the field is typed again until it holds
  //! the text, and a field that never does (a page that swallows keys) fails the step.
  async type(selector, text) {
    let value;
    for (let attempt = 0; attempt < 3; attempt += 1) {
      await this.page.$eval(selector, (element) => {
        element.focus();
        element.select();
      });
      await this.page.keyboard.press("Backspace");
      await this.page.keyboard.type(text);
      value = await this.value(selector);
      if (value === text) return;
    }
    throw new Error(`typing “${text}” into ${selector} left “${value}”`);
  }

  async value(selector) {
    return this.page.$eval(selector, (element) => element.value);
  }

  //! The message box's text, after pressing its button ("ok", "cancel", and for the question
  //! of a results file "new" and "open").
  async message(button = "ok") {
    await this.page.waitForSelector("#message-box[open]");
    const text = await this.page.$eval("#message-text", (element) => element.textContent);
    await this.page.click(`#message-${button}`);
    await this.page.waitForSelector("#message-box:not([open])");
    this.messages.push(text);
    return text;
  }

  async newFile(name) {
    await this.command("fileNew");
    await this.page.waitForSelector("#file-dialog[open]");
    await this.type("#file-name", name);
    await this.page.click("#file-ok");
    await this.page.waitForSelector("#file-dialog:not([open])");
  }

  //! The cap form and dimensions dialog: a form button, the grade and the six numbers (as
  //! typed), then OK.
  async inputs({ form, grade, d, D, c, b, h, R }) {
    await this.command("capForm");
    await this.page.waitForSelector("#input-dialog[open]");
    if (form) await this.page.click(`.cap-form[data-code="${form}"]`);
    if (grade !== undefined) await this.page.select("#input-grade", ["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"][grade]);
    for (const [id, text] of [["d", d], ["DRatio", D], ["cRatio", c], ["b", b], ["h", h], ["R", R]]) {
      if (text !== undefined) await this.type(`#input-${id}`, String(text));
    }
    await this.page.click("#input-ok");
  }

  async calculate() {
    await this.command("calculate");
    await this.page.waitForSelector("#result-dialog[open]");
  }

  async resultFields() {
    return this.page.$$eval("#result-dialog input", (inputs) => Object.fromEntries(inputs.map((input) => [input.id, input.value])));
  }

  async download(command, name) {
    const file = path.join(this.downloads, name);
    fs.rmSync(file, { force: true });
    await command();
    for (let waited = 0; waited < kLongestWait && !fs.existsSync(file); waited += 100) await new Promise((done) => setTimeout(done, 100));
    check(fs.existsSync(file), `the download ${name} did not arrive`);
    return fs.readFileSync(file);
  }
}

//! How long a step may take (ms) before the test calls it failed. The suite runs its tests in
//! parallel, and on a loaded machine Chromium can take many seconds to show a dialog; a wait
//! ends as soon as its condition holds, so a long bound costs a passing run nothing.
const kLongestWait = 60000;

//! The browser's downloads go to downloads without asking. The setting is the browser's, made
//! through one page's session, and goes with that page when it is closed: a page still open
//! then sets it again.
export async function allowDownloads(page, downloads) {
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
}

//! A page at url with its downloads going to downloads, its requests and errors recorded,
//! in a browser whose languages (navigator.languages) are languages: a Chinese engineer's
//! unless told otherwise, whatever the machine's locale.
//! The WebAssembly the page compiled while it downloaded is recorded in the page's
//! kelmoraStreamed (the addresses given to WebAssembly.instantiateStreaming).
export async function openPage(browser, url, downloads, languages = ["zh-CN", "zh"]) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, "languages", { get: () => list });
    Object.defineProperty(navigator, "language", { get: () => list[0] });
    window.kelmoraStreamed = [];
    const streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = async (source, imports) => {
      window.kelmoraStreamed.push((await source).url);
      return streaming(source, imports);
    };
  }, languages);
  page.setDefaultTimeout(kLongestWait);
  await allowDownloads(page, downloads);
  await page.setViewport({ width: 1280, height: 900 });
  page.requests = [];
  page.errors = [];
  page.on("request", (request) => page.requests.push(request.url()));
  page.on("pageerror", (error) => page.errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector("body[data-ready=true]");
  return page;
}
