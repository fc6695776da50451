// The page on a phone held upright (360 × 740, 390 × 844; at 360 also in English, whose words
// are longer) and on a desktop (1280 × 900), in Debian's Chromium: the menu bar keeps each menu on one line, and every dialog opens inside
// the window, not scrolled sideways, with each of its buttons within the window's width and
// those that close it in view from the start. Screenshots of each go to --screenshots.
// node page_narrow.mjs --site SITE --screenshots DIR
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { serveSite } from "../../web/serve.mjs";
import { Driver, check, launch, openPage } from "./page_driver.mjs";

const { values: args } = parseArgs({ options: { site: { type: "string" }, screenshots: { type: "string" } } });
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-narrow-"));
const kWindows = [{ width: 360, height: 740 }, { width: 390, height: 844 }, { width: 1280, height: 900 },
  { width: 360, height: 740, languages: ["en-US", "en"] }];
const windowName = (window) => `${window.width}${window.languages ? "-en" : ""}`;

//! What a window of this size shows wrong: menus taller than one line, a page wider than the
//! window.
async function layoutFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const lineHeight = (element) => parseFloat(getComputedStyle(element).lineHeight) || 1.2 * parseFloat(getComputedStyle(element).fontSize);
    for (const item of document.querySelectorAll("#menubar > .menu > summary, #menubar > .menu-command")) {
      if (item.getBoundingClientRect().height > 1.8 * lineHeight(item) + 10) faults.push(`the menu “${item.textContent}” wraps`);
    }
    if (document.documentElement.scrollWidth > innerWidth) faults.push(`the page is ${document.documentElement.scrollWidth} px wide`);
    return faults;
  });
}

//! What the open dialog shows wrong: outside the window, scrolled or wider than itself, a
//! button beyond the window's sides, and one of the named buttons not in view.
async function dialogFaults(page, id, inView) {
  return page.evaluate((dialogId, named) => {
    const dialog = document.getElementById(dialogId);
    const faults = [];
    const box = dialog.getBoundingClientRect();
    if (box.left < 0 || box.right > innerWidth) faults.push(`it spans ${box.left.toFixed(0)} to ${box.right.toFixed(0)} px`);
    if (dialog.scrollLeft !== 0) faults.push(`it opens scrolled ${dialog.scrollLeft} px sideways`);
    if (dialog.scrollWidth > dialog.clientWidth + 1) faults.push(`its content is ${dialog.scrollWidth} px in ${dialog.clientWidth} px`);
    for (const button of dialog.querySelectorAll("button")) {
      const rect = button.getBoundingClientRect();
      if (rect.width === 0) continue; // hidden
      if (rect.left < 0 || rect.right > innerWidth) faults.push(`“${button.textContent}” at ${rect.left.toFixed(0)} to ${rect.right.toFixed(0)} px`);
    }
    for (const buttonId of named) {
      const rect = document.getElementById(buttonId).getBoundingClientRect();
      if (rect.top < 0 || rect.bottom > innerHeight) faults.push(`“${document.getElementById(buttonId).textContent}” out of view`);
    }
    return faults;
  }, id, inView);
}

// Each dialog as a command opens it, the buttons that must be in view at once, and how it is
// closed.
const kDialogs = [
  { name: "input", open: (driver) => driver.command("capForm"), id: "input-dialog", inView: ["input-ok", "input-cancel"], close: "#input-cancel" },
  { name: "result", open: (driver) => driver.command("calculate"), id: "result-dialog", inView: ["result-save", "result-leave", "result-recompute"],
    close: "#result-leave" },
  { name: "file", open: (driver) => driver.command("fileNew"), id: "file-dialog", inView: ["file-ok", "file-cancel"], close: "#file-cancel" },
  { name: "project", open: (driver) => driver.command("project"), id: "project-dialog", inView: ["project-close"], close: "#project-close" },
  { name: "batch", open: (driver) => driver.command("batch"), id: "batch-dialog", inView: ["batch-choose", "batch-close"], close: "#batch-close" },
  { name: "about", open: (driver) => driver.command("about"), id: "about-dialog", inView: ["about-ok"], close: "#about-ok" },
  { name: "message", open: (driver) => driver.command("fileDownload"), id: "message-box", inView: ["message-ok"], close: "#message-ok" },
];

async function throughDialogs(driver, window, faults) {
  const page = driver.page;
  const shot = (name) => page.screenshot({ path: path.join(args.screenshots, `page-${windowName(window)}-${name}.png`) });
  for (const fault of await layoutFaults(page)) faults.push(`${windowName(window)}: ${fault}`);
  await shot("main");
  for (const dialog of kDialogs) {
    await dialog.open(driver);
    await page.waitForSelector(`#${dialog.id}[open]`);
    // The dialog's own focus is set a moment after it shows, and may scroll it.
    await new Promise((done) => setTimeout(done, 100));
    for (const fault of await dialogFaults(page, dialog.id, dialog.inView)) faults.push(`${windowName(window)}, ${dialog.name} dialog: ${fault}`);
    await shot(dialog.name);
    await page.click(dialog.close);
    await page.waitForSelector(`#${dialog.id}:not([open])`);
  }
}

// The current code's results, with their wide tables, after a case of that code.
async function throughCurrentCode(driver, window, faults) {
  const page = driver.page;
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  await page.select("#input-edition", "2008");
  await page.click("#input-ok");
  await page.waitForSelector("#input-dialog:not([open])");
  await driver.command("calculate");
  await page.waitForSelector("#evaluation-dialog[open]");
  await new Promise((done) => setTimeout(done, 100));
  for (const fault of await dialogFaults(page, "evaluation-dialog", ["evaluation-leave", "evaluation-recompute"])) {
    faults.push(`${windowName(window)}, evaluation dialog: ${fault}`);
  }
  await page.screenshot({ path: path.join(args.screenshots, `page-${windowName(window)}-evaluation.png`) });
  await page.click("#evaluation-leave");
}

async function main() {
  const { server, url } = await serveSite(args.site);
  const browser = await launch(folder);
  const faults = [];
  try {
    for (const window of kWindows) {
      // Each window in a profile of its own, which starts with the default case.
      const context = await browser.createBrowserContext();
      const page = await openPage(context, url, folder, window.languages);
      const phone = window.width < 700;
      await page.setViewport({ width: window.width, height: window.height, isMobile: phone, hasTouch: phone });
      await page.reload();
      await page.waitForSelector("body[data-ready=true]");
      const driver = new Driver(page, folder);
      await throughDialogs(driver, window, faults);
      await throughCurrentCode(driver, window, faults);
      check(page.errors.length === 0, `errors in the page: ${page.errors.join("; ")}`);
      await context.close();
    }
    check(faults.length === 0, `the page does not fit its window:\n${faults.join("\n")}`);
    console.log(`narrow: the menus and ${kDialogs.length + 1} dialogs fit windows of ${kWindows.map(windowName).join(", ")} px`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => fs.rmSync(folder, { recursive: true, force: true }), (error) => {
  console.error(error.message);
  process.exit(1);
});
