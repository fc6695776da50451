// The page's calculation sheet is the desktop's: for cases of both code editions, the sheet
// the page lays out in Debian's Chromium carries the rows of the desktop's sheet of the same
// case (sheet_reference, the native document's composition), heading for heading and cell for
// cell, in Chinese and in English; and on paper a legacy sheet takes one A4 page, as the
// desktop's does.
// node sheet_rows.mjs --site SITE --reference SHEET_REFERENCE --screenshots DIR
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { serveSite } from "../../web/serve.mjs";
import { check, launch, openPage } from "./page_driver.mjs";

const { values: args } = parseArgs({
  options: { site: { type: "string" }, reference: { type: "string" }, screenshots: { type: "string" } },
});
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-sheet-rows-"));
const downloads = path.join(folder, "downloads");

// pile form grade d D/d c/d b h R edition F Mx My steel as h0|- (evaluation_reference's lines)
const kCases = [
  "888 3 2 0.5 3 1 0.6 0.6 2000 1994 0 0 0 2 0.1 -", // three round piles at the governing depth
  "900 4 2 0.5 3 1 0.6 0.6 2000 1994 0 0 0 2 0.1 0.9", // below the governing depth: a check fails
  "900 4 2 0.5 2 1 1.2 1.2 100 1994 0 0 0 2 0.1 1", // bars by detailing, with their notes
  "888 2 2 0.1 3 0.1 0.6 0.6 100000000 1994 0 0 0 2 0.1 -", // no depth found
  "888 7 3 0.6 3 1 0.8 0.8 3000 1994 0 0 0 2 0.1 -", // the six or seven piles, round
  "888 9 4 0.6 3 1 0.7 0.5 2000 2008 14000 350 -420 2 0.1 -", // moments both ways
  "900 9 2 0.4 3 1 0.5 0.5 2000 2008 4050 0 0 2 0.1 0.7", // the worked example, failing
  "900 9 2 0.4 3 1 0.5 0.5 2000 2008 4050 0 4000 2 0.1 1", // piles in tension: top bars
  "900 2 2 0.4 3 1 0.5 0.5 2000 2008 1500 0 0 2 0.1 -", // the two-pile cap as a deep member
  "888 3 2 0.5 3 1 0.6 0.6 2000 2008 3000 0 0 1 0.1 -", // three piles, HRB335
];

const kSections = [
  "inputs", "plan", "reactions", "depths", "checks", "steel", "bars", "notes", "piles",
];

function references(english) {
  const run = spawnSync(path.resolve(args.reference), english ? ["--english"] : [],
    { input: kCases.join("\n") + "\n", encoding: "utf8" });
  check(run.status === 0, `sheet_reference failed: ${run.stderr}`);
  return run.stdout.trim().split("\n").map((line) => {
    const sheet = JSON.parse(line);
    sheet.blocks = sheet.blocks.map((block) => ({ ...block, section: kSections[block.section] }));
    return sheet;
  });
}

//! The case of a reference line as the page holds it, and the depth its record was evaluated at.
function caseOf(line) {
  const [pile, form, grade, d, DRatio, cRatio, b, h, R, edition, F, Mx, My, steel, as, h0] = line.split(" ");
  return {
    designCase: { pileKind: Number(pile), capForm: Number(form), gradeIndex: Number(grade), d: Number(d),
      spacingRatio: Number(DRatio), edgeRatio: Number(cRatio), b: Number(b), h: Number(h), R: Number(R),
      edition: Number(edition), F: Number(F), Mx: Number(Mx), My: Number(My), steelIndex: Number(steel), as: Number(as) },
    h0: h0 === "-" ? NaN : Number(h0),
  };
}

//! The sheet the page shows for a case, read back from its HTML as the reference writes it.
async function shownSheet(page, { designCase, h0 }) {
  return page.evaluate(async (designCase, h0) => {
    const kelmora = await window.KelmoraModule;
    window.KelmoraSheet.show(kelmora, { designCase, evaluation: { h0Evaluated: h0 ?? NaN } });
    const texts = (nodes) => [...nodes].map((node) => node.textContent);
    const sheet = document.getElementById("sheet");
    const blocks = [...sheet.querySelectorAll(":scope > section")].map((section) => {
      const table = section.querySelector("table.checks");
      return {
        section: section.dataset.section,
        heading: section.querySelector("h2")?.textContent ?? "",
        rows: [...section.querySelectorAll("table.rows tr, p.wrapped")]
          .map((node) => (node.tagName === "P" ? [node.textContent] : texts(node.cells))),
        checkHeadings: table ? texts(table.tHead.rows[0].cells) : [],
        checks: table ? [...table.tBodies].map((body) => ({ cells: texts(body.rows[0].cells),
          exceeded: body.rows[0].classList.contains("fails"), under: texts([...body.rows].slice(1)) })) : [],
      };
    });
    return { title: sheet.querySelector("h1").textContent, program: sheet.querySelector("header p").textContent,
      blocks, basis: sheet.querySelector(".basis").textContent };
  }, designCase, Number.isNaN(h0) ? null : h0);
}

function compare(shown, expected, what) {
  check(shown.title === expected.title && shown.program === expected.program && shown.basis === expected.basis,
    `${what}: the title, the program or the basis differ: ${shown.title} / ${shown.program}`);
  check(shown.blocks.length === expected.blocks.length,
    `${what}: ${shown.blocks.length} sections, the desktop's sheet has ${expected.blocks.length}`);
  expected.blocks.forEach((block, index) => {
    const actual = JSON.stringify(shown.blocks[index]);
    check(actual === JSON.stringify(block), `${what}, section ${index + 1}:\n  page    ${actual}\n  desktop ${JSON.stringify(block)}`);
  });
}

const rowCount = (sheet) => sheet.blocks.reduce((sum, block) => sum + block.rows.length + block.checks.length, 0);

async function sheets(browser, url, languages, expected, english) {
  const page = await openPage(browser, url, downloads, languages);
  let rows = 0;
  for (const [index, line] of kCases.entries()) {
    const shown = await shownSheet(page, caseOf(line));
    compare(shown, expected[index], `${english ? "English" : "Chinese"} sheet of ${line}`);
    rows += rowCount(shown);
  }
  check(page.errors.length === 0, `errors in the page: ${page.errors.join("; ")}`);
  return { page, rows };
}

//! A legacy sheet on paper: one A4 page, as the desktop prints it.
async function printedPages(page, shots) {
  await page.evaluate(() => document.body.classList.add("showing-sheet"));
  await page.emulateMediaType("print");
  const pdf = path.join(shots, "page-legacy-sheet.pdf");
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  await page.emulateMediaType(null);
  const info = spawnSync("pdfinfo", [pdf], { encoding: "utf8" });
  check(info.status === 0, `pdfinfo failed: ${info.stderr}`);
  return Number(/^Pages:\s+(\d+)/m.exec(info.stdout)[1]);
}

async function main() {
  const chinese = references(false);
  const english = references(true);
  chinese.forEach((sheet, index) => check(rowCount(sheet) === rowCount(english[index]),
    `the English sheet of ${kCases[index]} has as many rows as the Chinese`));
  const { server, url } = await serveSite(args.site);
  const browser = await launch(folder);
  try {
    const zh = await sheets(browser, url, ["zh-CN", "zh"], chinese, false);
    await zh.page.screenshot({ path: path.join(args.screenshots, "page-sheet-current-code.png"), fullPage: true });
    await shownSheet(zh.page, caseOf(kCases[0]));
    await zh.page.screenshot({ path: path.join(args.screenshots, "page-sheet-legacy.png"), fullPage: true });
    const pages = await printedPages(zh.page, args.screenshots);
    check(pages === 1, `the legacy sheet prints on ${pages} A4 pages; the desktop's takes one`);
    const en = await sheets(browser, url, ["en-US", "en"], english, true);
    await en.page.screenshot({ path: path.join(args.screenshots, "page-sheet-english.png"), fullPage: true });
    console.log(`sheet rows: ${kCases.length} cases of both editions, ${zh.rows} rows in Chinese and ${en.rows} in English `
      + "as the desktop's sheet has them; the legacy sheet on one A4 page");
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => fs.rmSync(folder, { recursive: true, force: true }), (error) => {
  console.error(error.message);
  process.exit(1);
});
