// The page's JGJ 94-2008 edition, its calculation sheet and its English, in Debian's Chromium
// (headless, driven by puppeteer-core): a case entered in the dialog as an engineer would, its
// results shown as the native engine evaluates the same case (evaluation_reference), again at
// an h0 typed and entered, the sheet of that depth printed on A4, the inputs kept across a
// reload; a project opened, changed and saved as the desktop's file; the page's language chosen from the browser's as the desktop chooses it, and in
// English no Chinese left in the page's own texts and messages.
// node page_editions.mjs --site SITE --reference EVALUATION_REFERENCE --calc KELMORA_CALC --screenshots DIR
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { loadKelmora } from "./node_module.mjs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { serveSite } from "../../web/serve.mjs";
import { Driver, check, launch, openPage } from "./page_driver.mjs";

const { values: args } = parseArgs({
  options: { site: { type: "string" }, reference: { type: "string" }, calc: { type: "string" },
    screenshots: { type: "string" } },
});
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-editions-"));
const downloads = path.join(folder, "downloads");
const kelmora = await loadKelmora(path.join(args.site, "kelmora.js"));

// A nine-pile cap on round piles under a column with moments both ways, as typed in the dialog,
// and the same case as evaluation_reference reads it (steel row 2 is HRB400).
const kCase = { form: 9, grade: "C35", d: "0.6", DRatio: "3", cRatio: "1", b: "0.7", h: "0.5", F: "14000",
  Mx: "350", My: "-420", steel: "HRB400", as: "0.1" };
const referenceLine = (h0) => `888 9 4 0.6 3 1 0.7 0.5 2000 2008 14000 350 -420 2 0.1 ${h0}`;
// The same cap with its piles at 2.5d and a column force small enough for My to pull on
// piles 3, 6 and 9: the notes on the spacing and on the piles in tension.
const kNotesCase = { ...kCase, DRatio: "2.5", F: "3000", My: "-4200" };
const kNotesLine = "888 9 4 0.6 2.5 1 0.7 0.5 2000 2008 3000 350 -4200 2 0.1 -";

function nativeEvaluation(h0, line = referenceLine(h0)) {
  const run = spawnSync(path.resolve(args.reference), [], { input: line + "\n", encoding: "utf8" });
  check(run.status === 0, `evaluation_reference failed: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

const fixed = (value, decimals, unit = "") => {
  const number = value === "nan" ? NaN : Number(value);
  return Number.isFinite(number) ? kelmora.formatFixed(number, decimals) + unit : "—";
};

async function enterCurrentCase(driver, typed = kCase) {
  const page = driver.page;
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  await page.click(`.cap-form[data-code="${typed.form}"]`);
  await page.select("#input-edition", "2008");
  check(await page.$eval("#input-R", (edit) => edit.closest("fieldset").hidden)
    && !(await page.$eval("#input-F", (edit) => edit.closest("fieldset").hidden)), "the current code asks for F, not R");
  await page.select("#input-grade", typed.grade);
  await page.select("#input-steel", typed.steel);
  for (const field of ["d", "DRatio", "cRatio", "b", "h", "F", "Mx", "My", "as"]) await driver.type(`#input-${field}`, typed[field]);
  if (typed === kCase) await page.screenshot({ path: path.join(args.screenshots, "page-current-code-input.png") });
  await page.click("#input-ok");
  await page.waitForSelector("#input-dialog:not([open])");
}

//! The results dialog as the page shows it.
function shownEvaluation(page) {
  return page.evaluate(() => ({
    checks: [...document.querySelectorAll("#evaluation-checks tbody tr[data-kind]")].map((row) => ({
      kind: row.dataset.kind, governing: row.classList.contains("governing"), cells: [...row.cells].map((cell) => cell.textContent),
    })),
    steel: [...document.querySelectorAll("#evaluation-steel tbody tr")].map((row) => [...row.cells].map((cell) => cell.textContent)),
    text: document.querySelector("#evaluation-dialog").textContent,
    h0: document.querySelector("#evaluation-h0").value,
  }));
}

function expectShownAsNative(shown, native, what) {
  check(shown.checks.length === native.checks.length, `${what}: ${shown.checks.length} checks shown`);
  native.checks.forEach((expected, index) => {
    const row = shown.checks[index];
    const cells = [fixed(expected.demand, 1), fixed(expected.capacity, 1), fixed(expected.utilisation, 3),
      fixed(expected.h0Required, 3)];
    check(row.kind === expected.kind && row.cells[1] === expected.clause && cells.every((text, i) => row.cells[2 + i] === text)
      && row.governing === (index === native.governing), `${what}, ${expected.kind}: ${row.cells.join(" | ")} against ${cells.join(" | ")}`);
  });
  check(shown.h0 === kelmora.formatNumber(Number(native.h0Evaluated)), `${what}: h0 ${shown.h0}`);
  native.bars.forEach((group, index) => check(shown.steel[index][2] === fixed(group.required, 1)
    && shown.steel[index][4].startsWith(group.text), `${what}, bars ${group.run}: ${shown.steel[index].join(" | ")}`));
  for (const [index, reaction] of native.reactions.entries()) {
    check(shown.text.includes(`N${index + 1} = ${fixed(reaction, 1, " kN")}`), `${what}: the reaction of pile ${index + 1}`);
  }
  check(shown.text.includes(fixed(native.thickness, 3, " m")) && native.notes.every((note) => shown.text.includes(note)),
    `${what}: the thickness and the notes`);
}

// The sheet of the last calculation at its selected depth, and on paper an A4 page with the
// sheet alone.
async function printedSheet(driver, native, shots) {
  const page = driver.page;
  await driver.command("sheet");
  await page.waitForSelector("#sheet-view:not([hidden])");
  const sheet = await page.$eval("#sheet", (element) => ({
    text: element.textContent, piles: element.querySelectorAll(".sheet-plan svg circle").length,
    capacities: [...element.querySelectorAll("table.checks tbody tr:not(.terms)")].map((row) => row.cells[1].textContent),
  }));
  check(sheet.piles >= 9, `the sheet's plan draws the nine piles: ${sheet.piles} circles`);
  check(JSON.stringify(sheet.capacities) === JSON.stringify(native.checks.map((c) => fixed(c.capacity, 1, " kN"))),
    `the sheet's capacities are those at the selected depth: ${sheet.capacities}`);
  check(native.bars.every((group) => sheet.text.includes(group.text)) && sheet.text.includes("5.9.7"), "the sheet names the bars and the clauses");
  await page.screenshot({ path: path.join(shots, "page-sheet.png") });
  await page.emulateMediaType("print");
  const printed = await page.evaluate(() => ({
    others: [...document.body.children].filter((child) => child.id !== "sheet-view" && getComputedStyle(child).display !== "none").map((child) => child.tagName),
    tools: getComputedStyle(document.querySelector(".sheet-tools")).display,
  }));
  check(printed.others.length === 0 && printed.tools === "none", `on paper only the sheet: ${printed.others}`);
  const pdf = path.join(shots, "page-sheet.pdf");
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  const boxes = [...fs.readFileSync(pdf, "latin1").matchAll(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/g)];
  // A4 is 210 mm × 297 mm: 595.3 pt × 841.9 pt.
  check(boxes.length > 0 && boxes.every((box) => Math.abs(box[1] - 595.3) < 1 && Math.abs(box[2] - 841.9) < 1),
    `the sheet prints on A4: ${boxes.map((box) => `${box[1]}×${box[2]}`)}`);
  await page.emulateMediaType(null);
  await page.click("#sheet-close");
  return boxes.length;
}

async function currentCode(driver, shots) {
  const page = driver.page;
  await enterCurrentCase(driver);
  await driver.command("calculate");
  await page.waitForSelector("#evaluation-dialog[open]");
  expectShownAsNative(await shownEvaluation(page), nativeEvaluation("-"), "at the governing depth");
  await page.screenshot({ path: path.join(shots, "page-current-code.png") });
  // Enter in the depth recomputes, and the dialog stays.
  await driver.type("#evaluation-h0", "1.6");
  await page.keyboard.press("Enter");
  const deeper = nativeEvaluation("1.6");
  await page.waitForFunction((text) => document.querySelector("#evaluation-dialog").textContent.includes(text), {},
    fixed(deeper.checks[0].capacity, 1));
  check(await page.$eval("#evaluation-dialog", (dialog) => dialog.open), "Enter leaves the dialog open");
  expectShownAsNative(await shownEvaluation(page), deeper, "at h0 = 1.6 m");
  await page.click("#evaluation-leave");
  const pages = await printedSheet(driver, deeper, shots);

  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  const kept = await page.evaluate(() => ["edition", "F", "Mx", "My", "as", "steel"].map((id) => document.querySelector(`#input-${id}`).value));
  check(JSON.stringify(kept) === JSON.stringify(["2008", kCase.F, kCase.Mx, kCase.My, kCase.as, kCase.steel]), `the inputs after a reload: ${kept}`);
  await page.click("#input-cancel");
  return pages;
}

// A two-pile cap, a deep flexural member at its depth, whose pile at x < 0 pulls (200 kN less
// 600 kN·m over 1.2 m): the deep-beam checks with the bending in kN·m, the distributed bars and
// the top bars in the results dialog and on the sheet, as the native engine gives them.
const kTwoPileCase = { form: 2, grade: "C30", d: "0.4", DRatio: "3", cRatio: "1", b: "0.4", h: "0.4", F: "200",
  Mx: "0", My: "600", steel: "HRB400", as: "0.1" };
const kTwoPileLine = "888 2 3 0.4 3 1 0.4 0.4 2000 2008 200 0 600 2 0.1 -";

async function twoPileCap(driver, shots) {
  const page = driver.page;
  await enterCurrentCase(driver, kTwoPileCase);
  await driver.command("calculate");
  await page.waitForSelector("#evaluation-dialog[open]");
  const native = nativeEvaluation("-", kTwoPileLine);
  const shown = await shownEvaluation(page);
  // The checks the cap takes at its depth as the engine gives them (those not required read —).
  check(shown.checks.length === native.checks.length, `the two-pile cap: ${shown.checks.length} checks`);
  native.checks.forEach((expected, index) => {
    const row = shown.checks[index];
    const cells = expected.required ? [fixed(expected.demand, 1), fixed(expected.capacity, 1), fixed(expected.utilisation, 3),
      fixed(expected.h0Required, 3)] : ["—", "—", "—", "—"];
    check(row.kind === expected.kind && cells.every((text, i) => row.cells[2 + i].replace(/ kN·m$/, "") === text)
      && row.governing === (index === native.governing), `the two-pile cap, ${expected.kind}: ${row.cells.join(" | ")}`);
  });
  const bending = shown.checks.find((row) => row.kind === "deepBeamBending");
  check(bending && bending.cells[2].endsWith(" kN·m") && bending.cells[3].endsWith(" kN·m"),
    `the deep-beam bending in kN·m: ${bending?.cells.join(" | ")}`);
  const runs = await page.$$eval("#evaluation-steel tbody tr", (rows) => rows.map((row) => row.dataset.run));
  check(JSON.stringify(runs) === JSON.stringify(["alongX", "alongY", "topX", "horizontal", "vertical"]),
    `the bars, top bars and distributed bars: ${runs}`);
  const horizontal = native.deepBeam.horizontal;
  check(shown.steel[3][4].includes(horizontal.text), `the horizontal distributed bars: ${shown.steel[3].join(" | ")}`);
  await page.screenshot({ path: path.join(shots, "page-two-pile.png") });
  await page.click("#evaluation-leave");
  await driver.command("sheet");
  await page.waitForSelector("#sheet-view:not([hidden])");
  const sheet = await page.$eval("#sheet", (element) => element.textContent);
  check(["深受弯构件受弯", "深受弯构件受剪", "GB 50010 G.0.2", `选用双排 ${horizontal.text}`, "顶部 x 向钢筋", "Mx,top"]
    .every((text) => sheet.includes(text)), "the sheet gives the deep-beam checks, the distributed and the top bars");
  await page.screenshot({ path: path.join(shots, "page-two-pile-sheet.png") });
  await page.click("#sheet-close");
}

// A project from the computer, a cap taken from it, the case changed (which the cap taken
// keeps, as the desktop's selected cap does) and added as a cap, and the download: the file
// kelmora-calc writes for the same caps, byte for byte, kept across a reload.
async function projects(driver) {
  const page = driver.page;
  const header = "pile,form,grade,d,D_ratio,c_ratio,b,h,R\n";
  const rows = ["round,4,C30,0.5,3.5,1,0.6,0.6,2000", "square,6,C35,0.45,3,1.2,0.6,0.6,1800", "square,6,C35,0.45,3,1.2,0.6,0.6,2400"];
  const project = (name, lines) => {
    const csv = path.join(folder, `${name}.csv`);
    fs.writeFileSync(csv, header + lines.join("\n") + "\n");
    const file = path.join(folder, `${name}.kelmora`);
    const run = spawnSync(args.calc, ["project", "--from-batch", csv, "-o", file], { encoding: "utf8" });
    check(run.status === 0, `kelmora-calc project: ${run.stderr}`);
    return file;
  };
  const opened = project("caps", rows.slice(0, 2));
  const expected = fs.readFileSync(project("caps-added", [rows[0], rows[2], rows[2]]));

  await driver.command("project");
  await page.waitForSelector("#project-dialog[open]");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#project-upload")]);
  await chooser.accept([opened]);
  await page.waitForSelector("#project-caps tbody tr[data-name='CT-2']");
  await page.click("#project-caps tbody tr[data-name='CT-2'] button");
  await page.waitForSelector("#project-dialog:not([open])");
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  const taken = await page.evaluate(() => [document.querySelector("#input-title").textContent, ...["d", "DRatio", "cRatio", "R"].map((id) => document.querySelector(`#input-${id}`).value)]);
  check(JSON.stringify(taken.slice(1)) === JSON.stringify(["0.45", "3", "1.2", "1800"]) && taken[0].includes("方桩"), `the cap taken: ${taken}`);
  await driver.type("#input-R", "2400");
  await page.click("#input-ok");
  await page.waitForSelector("#input-dialog:not([open])");
  await driver.command("project");
  await page.waitForSelector("#project-dialog[open]");
  check(await driver.value("#project-cap-name") === "CT-3", "the next free cap name is offered");
  await page.click("#project-add");
  await page.waitForSelector("#project-caps tbody tr[data-name='CT-3']");
  const downloaded = await driver.download(() => page.click("#project-download"), "caps.kelmora");
  check(Buffer.compare(downloaded, expected) === 0, `the project differs from kelmora-calc's:\n${downloaded}\n---\n${expected}`);
  await page.click("#project-close");
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  await driver.command("project");
  await page.waitForSelector("#project-dialog[open]");
  const names = await page.$$eval("#project-caps tbody tr", (list) => list.map((row) => row.dataset.name));
  check(JSON.stringify(names) === JSON.stringify(["CT-1", "CT-2", "CT-3"]), `the project after a reload: ${names}`);
  await page.click("#project-close");
  return expected.length;
}

const kHan = /\p{Script=Han}/u;

// The browser's languages choose the page's as the desktop's system languages do: the first
// that is English or Chinese, Chinese without either.
async function languageChoice(browser, url) {
  const table = [
    { languages: ["en-US", "en"], expected: "en" },
    { languages: ["fr-FR", "en-GB", "zh-CN"], expected: "en" },
    { languages: ["de-DE", "zh-TW", "en"], expected: "zh-CN" },
    { languages: ["fr-FR"], expected: "zh-CN" },
  ];
  for (const { languages, expected } of table) {
    const page = await openPage(browser, url, downloads, languages);
    const lang = await page.evaluate(() => document.documentElement.lang);
    check(lang === expected, `languages ${languages}: the page is ${lang}`);
    await page.close();
  }
}

// In English: the texts and every message of a session with bad inputs, without Chinese.
async function english(browser, url, shots) {
  const page = await openPage(browser, url, downloads, ["en-US", "en"]);
  const driver = new Driver(page, downloads);
  const texts = () => page.evaluate(() => [...document.querySelectorAll("[data-text], .cap-form")].map((element) => element.textContent));
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  const dialogTexts = await texts();
  await page.select("#input-edition", "2008");
  await driver.type("#input-F", "0");
  await page.click("#input-ok");
  await driver.command("calculate");
  await driver.message();
  await driver.inputs({ form: 2, d: "abc" });
  await driver.message();
  await driver.type("#input-d", "0");
  await page.click("#input-ok");
  await driver.command("calculate");
  await driver.message();
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  await driver.type("#input-d", "0.6");
  await driver.type("#input-F", kCase.F);
  await driver.type("#input-Mx", kCase.Mx);
  await page.click("#input-ok");
  await driver.command("calculate");
  await driver.message(); // Mx on the two-pile cap
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  await driver.type("#input-Mx", "0");
  await driver.type("#input-F", "1e9");
  await page.click("#input-ok");
  await driver.command("calculate");
  // More than any depth up to 10 m carries: the two-pile cap, a deep flexural member at the
  // depths 5.9.10 would need, fails its deep-beam bending first.
  const notMet = await driver.message();
  check(notMet === "Deep-beam bending (GB 50010 G.0.2): no effective depth h0 up to 10 m holds; change the piles, the cap or the column, or check the loads.",
    `a cap no depth makes strong enough: ${notMet}`);
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  await page.select("#input-edition", "1994");
  await page.click("#input-ok");
  await driver.calculate();
  await driver.type("#result-h0", "-1");
  await page.click("#result-recompute");
  await driver.message();
  await page.click("#result-save");
  await driver.message("cancel"); // no results file open
  await page.screenshot({ path: path.join(shots, "page-english.png") });
  // The batch's rows left out in English: one that could not be read, two refused by reason.
  const csv = path.join(folder, "english.csv");
  fs.writeFileSync(csv, "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,Mx,My,steel,as\n"
    + "square,4,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,\nround,2,C30,0.5,3.5,1,0.6,0.6,,2008,4050,10,,,\n"
    + "round,3,C30,0.5,3.5,1,0.6,0.6,x,,,,,,\nsquare,2,C30,0.5,3.5,1,0.6,0.6,,2008,3000,-5,,,\n");
  await driver.command("batch");
  await page.waitForSelector("#batch-dialog[open]");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#batch-choose")]);
  await chooser.accept([csv]);
  await page.waitForSelector("#batch-download:not([disabled])");
  const batchText = await page.$eval("#batch-dialog", (dialog) => dialog.innerText);
  const twoPiles = "Both piles of the two-pile cap lie on the x axis and cannot carry a moment Mx about it; set Mx to 0.";
  check(batchText.includes("english.csv: 1 calculated, 3 left out:") && batchText.includes("Line 4: field \"R\": \"x\" is not a number")
    && batchText.includes(`${twoPiles} (lines 3, 5)`) && !kHan.test(batchText) && !batchText.includes("kelmora-calc:"),
    `the English batch: ${batchText}`);
  await page.click("#batch-close");
  const foreign = [...dialogTexts, ...(await texts()), ...driver.messages].filter((text) => kHan.test(text));
  check(driver.messages.length === 7 && foreign.length === 0, `Chinese left in English: ${foreign.join(" / ")} (messages: ${driver.messages.join(" / ")})`);
  await page.close();
  return driver.messages.length;
}

// In English the current code's results, its sheet and the plan read English too: the
// engine's notes and details in the words it gives for English, the plan's legend in English;
// and the project reader's messages.
async function englishCurrentCode(browser, url, shots) {
  const page = await openPage(browser, url, downloads, ["en-US", "en"]);
  const driver = new Driver(page, downloads);
  await enterCurrentCase(driver, kNotesCase);
  const legend = await page.$eval("#plan-view", (view) => view.textContent);
  check(legend.includes("concrete C35, pile size d=0.6m, spacing D=2.5d=1.5m") && !kHan.test(legend), `the plan's legend: ${legend}`);
  await driver.command("calculate");
  await page.waitForSelector("#evaluation-dialog[open]");
  const native = nativeEvaluation("-", kNotesLine);
  check(native.notesEnglish.length >= 4 && native.notesEnglish.some((note) => note.startsWith("Pile 9 is in tension")),
    `the case raises the notes: ${native.notesEnglish.join(" / ")}`);
  const shown = await page.evaluate(() => ({
    notes: [...document.querySelectorAll("#evaluation-notes li")].map((item) => item.textContent),
    details: [...document.querySelectorAll("#evaluation-checks tbody tr.detail")].map((row) => row.textContent),
    text: document.querySelector("#evaluation-dialog").textContent,
  }));
  check(JSON.stringify(shown.notes) === JSON.stringify(native.notesEnglish), `the notes shown: ${shown.notes.join(" / ")}`);
  check(JSON.stringify(shown.details) === JSON.stringify(native.checks.map((c) => c.detailEnglish)), `the details shown: ${shown.details.join(" / ")}`);
  check(!kHan.test(shown.text), `Chinese left in the English results: ${shown.text.match(/\S*\p{Script=Han}\S*/gu)}`);
  await page.screenshot({ path: path.join(shots, "page-english-current-code.png") });
  await page.click("#evaluation-leave");
  await driver.command("sheet");
  await page.waitForSelector("#sheet-view:not([hidden])");
  const sheet = await page.$eval("#sheet", (element) => element.textContent);
  check(native.notesEnglish.every((note) => sheet.includes(note)) && native.checks.every((c) => sheet.includes(c.detailEnglish)),
    "the English sheet holds the English notes and details");
  check(!kHan.test(sheet), `Chinese left in the English sheet: ${sheet.match(/\S*\p{Script=Han}\S*/gu)}`);
  await page.screenshot({ path: path.join(shots, "page-english-sheet.png") });
  await page.click("#sheet-close");
  // A project file with a bad field: the reader's message in English, naming cap and field.
  const bad = path.join(folder, "bad.kelmora");
  fs.writeFileSync(bad, `{"format": "kelmora-project", "version": 1, "caps": [{"name": "CT-5", "count": 0, "case": {}}]}`);
  await driver.command("project");
  await page.waitForSelector("#project-dialog[open]");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#project-upload")]);
  await chooser.accept([bad]);
  const refused = await driver.message();
  check(refused === "Cannot open the project file “bad.kelmora”: “count” of cap 1 (CT-5): should be a whole number from 1 to 100000, "
    + "not the number 0.", `the bad project's message: ${refused}`);
  // A file that is not UTF-8 (a remark in GBK): the reader's words, not the browser's.
  const gbk = path.join(folder, "gbk.kelmora");
  fs.writeFileSync(gbk, Buffer.concat([Buffer.from(`{"format": "kelmora-project", "version": 1, "caps": [{"name": "CT-5", "remark": "`),
    Buffer.from([0xd6, 0xe1]), Buffer.from(`"}]}`)]));
  const [gbkChooser] = await Promise.all([page.waitForFileChooser(), page.click("#project-upload")]);
  await gbkChooser.accept([gbk]);
  const notUtf8 = await driver.message();
  check(notUtf8 === "Cannot open the project file “gbk.kelmora”: This is not a project file of Pile Cap Design (not UTF-8 text: "
    + "the byte at line 1, column 82 is not UTF-8; a project file is saved in UTF-8).", `the GBK project's message: ${notUtf8}`);
  // A case the calculation refuses: the reader names the place, the calculation says why.
  const refusedCase = `{"format": "kelmora-project", "version": 1, "caps": [{"name": "CT-6", "case": {"pile": "round", "form": 2, `
    + `"grade": "C30", "d": 0.5, "D_ratio": 3.5, "c_ratio": 1, "b": 0.6, "h": 0.6, "edition": "JGJ 94-2008", "F": 2000, "Mx": 100, `
    + `"My": 0, "steel": "HRB400", "a_s": 0.1}}]}`;
  const refusedFile = path.join(folder, "refused.kelmora");
  fs.writeFileSync(refusedFile, refusedCase);
  const [again] = await Promise.all([page.waitForFileChooser(), page.click("#project-upload")]);
  await again.accept([refusedFile]);
  const why = await driver.message();
  check(why.startsWith("Cannot open the project file “refused.kelmora”: “case” of cap 1 (CT-6): Both piles of the two-pile cap")
    && !kHan.test(why), `the refused case's message: ${why}`);
  await page.click("#project-close");
  await page.close();
  return native.notesEnglish.length;
}

async function main() {
  const { server, url } = await serveSite(args.site);
  const browser = await launch(folder);
  try {
    const page = await openPage(browser, url, downloads, ["zh-CN", "zh"]);
    const pages = await currentCode(new Driver(page, downloads), args.screenshots);
    await twoPileCap(new Driver(page, downloads), args.screenshots);
    const projectBytes = await projects(new Driver(page, downloads));
    await languageChoice(browser, url);
    const messages = await english(browser, url, args.screenshots);
    const notes = await englishCurrentCode(browser, url, args.screenshots);
    check(page.errors.length === 0, `errors in the page: ${page.errors.join("; ")}`);
    console.log(`editions: a JGJ 94-2008 case shown as the native engine evaluates it, at the governing depth and at an h0 entered; `
      + `its sheet on ${pages} A4 page(s); the inputs kept across a reload; a project saved as kelmora-calc's ${projectBytes} bytes; `
      + `the language chosen as the desktop's; `
      + `${messages} messages and every text in English, and a JGJ 94-2008 case's ${notes} notes, its details, `
      + `sheet, plan legend and a bad project's message in English`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => fs.rmSync(folder, { recursive: true, force: true }), (error) => {
  console.error(error.message);
  console.error(`(the browser's profile and downloads are kept in ${folder})`);
  process.exit(1);
});
