// The page's projects with caps of both code editions, in Debian's Chromium (headless, driven
// by puppeteer-core): caps of JGJ 94-2008 and JGJ 94-94 entered and added, saved as the very
// file the desktop saves for them (project_reference), kept across a reload, opened again from
// that file and taken with every input intact; cases the file would refuse are refused at
// once; a desktop file whose caps have chosen depths opened, each cap's calculation opening at
// its depth (the native engine's evaluation there, evaluation_reference), the depth still
// changeable and followed as the desktop's selected cap follows it; what is done to the cap
// taken (inputs, pile kind, the depth chosen) written back into the project, the file then
// the desktop's for the changed caps, and never into a project opened since, in this window
// or another; the dialog in both languages; a cap of an earlier version that cannot be built
// opened, named, marked and refused by the calculation, and kept in the file.
// node page_projects.mjs --site SITE --reference EVALUATION_REFERENCE --project PROJECT_REFERENCE --screenshots DIR
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { loadKelmora } from "./node_module.mjs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { serveSite } from "../../web/serve.mjs";
import { Driver, allowDownloads, check, launch, openPage } from "./page_driver.mjs";

const { values: args } = parseArgs({
  options: { site: { type: "string" }, reference: { type: "string" }, project: { type: "string" },
    screenshots: { type: "string" } },
});
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-projects-"));
const downloads = path.join(folder, "downloads");
const kelmora = await loadKelmora(path.join(args.site, "kelmora.js"));
const kGrades = kelmora.gradeNames();
const kSteels = kelmora.steelGradeNames();

// Cases as the dialog takes them (numbers as typed), both editions' loads typed, so that a
// field lost or mixed up anywhere shows. grade and steel are rows (4 = C35, 3 = HRB500).
const kSquareCurrent = { pile: 900, form: 6, grade: 4, d: "0.45", DRatio: "3", cRatio: "1.2", b: "0.6", h: "0.55",
  R: "1850", edition: 2008, F: "9000", Mx: "250", My: "-180", steel: 3, as: "0.08" };
const kRoundLegacy = { pile: 888, form: 4, grade: 3, d: "0.5", DRatio: "3.5", cRatio: "1", b: "0.6", h: "0.6",
  R: "2100", edition: 1994, F: "7500", Mx: "-40", My: "60", steel: 1, as: "0.12" };
const kRoundCurrent = { pile: 888, form: 9, grade: 4, d: "0.6", DRatio: "3", cRatio: "1", b: "0.7", h: "0.5",
  R: "2000", edition: 2008, F: "14000", Mx: "350", My: "-420", steel: 2, as: "0.1" };
const kSquareLegacy = { ...kSquareCurrent, edition: 1994, R: "1800" };

// The line of a case that evaluation_reference and project_reference read.
const caseLine = (c) => [c.pile, c.form, c.grade, c.d, c.DRatio, c.cRatio, c.b, c.h, c.R, c.edition, c.F, c.Mx, c.My,
  c.steel, c.as].join(" ");

function run(program, input) {
  const result = spawnSync(path.resolve(program), [], { input, encoding: "utf8" });
  check(result.status === 0, `${program} failed: ${result.stderr}`);
  return result.stdout;
}

//! The project file the desktop saves for caps [{name, count, remark, h0, given}], written to name.
function desktopProject(name, caps) {
  const lines = caps.map((cap) => `${cap.name} ${cap.count ?? 1} ${cap.remark ?? "-"} ${cap.h0 ?? "-"} ${caseLine(cap.given)}\n`);
  const file = path.join(folder, name);
  fs.writeFileSync(file, run(args.project, lines.join("")));
  return file;
}

function nativeEvaluation(given, h0) {
  return JSON.parse(run(args.reference, `${caseLine(given)} ${h0 ?? "-"}\n`));
}

const shown = (value) => (value === "nan" ? "—" : kelmora.formatNumber(Number(value)));

//! One pass of the cap dialog in the edition given: the sizes and that edition's loads. An OK
//! the calculation refuses is said at once, with the dialog still open, as on the desktop:
//! the message is returned (null for an OK taken) after Cancel, which keeps what the OK read.
async function dialogPass(driver, given, edition) {
  const page = driver.page;
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  await page.click(`.cap-form[data-code="${given.form}"]`);
  await page.select("#input-edition", String(edition));
  await page.select("#input-grade", kGrades[given.grade]);
  const loads = edition === 2008 ? ["F", "Mx", "My", "as"] : ["R"];
  if (edition === 2008) await page.select("#input-steel", kSteels[given.steel]);
  for (const field of ["d", "DRatio", "cRatio", "b", "h", ...loads]) await driver.type(`#input-${field}`, given[field]);
  await page.click("#input-ok");
  const closed = page.waitForSelector("#input-dialog:not([open])").then(() => true, () => false);
  const refused = page.waitForSelector("#message-box[open]").then(() => false, () => false);
  if (await Promise.race([closed, refused])) return null;
  const message = await driver.message();
  await page.click("#input-cancel");
  await page.waitForSelector("#input-dialog:not([open])");
  return message;
}

//! The given case made the page's: its pile kind, then the other edition's loads and last
//! its own, so that both are the given case's. The messages of the two OKs (null: taken).
async function enterCase(driver, given) {
  await driver.command(given.pile === 900 ? "pileSquare" : "pileRound");
  return [await dialogPass(driver, given, given.edition === 2008 ? 1994 : 2008), await dialogPass(driver, given, given.edition)];
}

//! The cap dialog shows every input of the given case (then Cancel).
async function expectInputs(driver, given, what) {
  const page = driver.page;
  await driver.command("capForm");
  await page.waitForSelector("#input-dialog[open]");
  const fields = ["d", "DRatio", "cRatio", "b", "h", "R", "F", "Mx", "My", "as"];
  const inputs = await page.evaluate((ids) => ({
    title: document.querySelector("#input-title").textContent,
    form: document.querySelector(".cap-form[aria-pressed=true]")?.dataset.code,
    grade: document.querySelector("#input-grade").selectedIndex,
    steel: document.querySelector("#input-steel").selectedIndex,
    edition: document.querySelector("#input-edition").value,
    values: ids.map((id) => document.querySelector(`#input-${id}`).value),
  }), fields);
  const expected = { title: given.pile === 900 ? "方桩" : "圆桩", form: String(given.form), grade: given.grade,
    steel: given.steel, edition: String(given.edition), values: fields.map((field) => given[field]) };
  check(inputs.title.includes(expected.title) && JSON.stringify({ ...inputs, title: expected.title }) === JSON.stringify(expected),
    `${what}: the inputs ${JSON.stringify(inputs)} against ${JSON.stringify(expected)}`);
  await page.click("#input-cancel");
  await page.waitForSelector("#input-dialog:not([open])");
}

async function openProjects(driver) {
  await driver.command("project");
  await driver.page.waitForSelector("#project-dialog[open]");
}

async function closeProjects(driver) {
  await driver.page.click("#project-close");
  await driver.page.waitForSelector("#project-dialog:not([open])");
}

//! The project dialog's rows, each its cells' texts but the button's.
function listedCaps(page) {
  return page.$$eval("#project-caps tbody tr", (rows) => rows.map((row) => [...row.cells].slice(0, -1).map((cell) => cell.textContent)));
}

async function addCap(driver, name) {
  await driver.type("#project-cap-name", name);
  await driver.page.click("#project-add");
}

async function upload(driver, file) {
  const page = driver.page;
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#project-upload")]);
  await chooser.accept([file]);
  await page.waitForFunction((name) => document.querySelector("#project-title").textContent.includes(name), {}, path.basename(file));
}

//! The status bar's name of the cap being worked on, null when it shows none.
const statusCap = (page) => page.$eval("#status-cap", (element) => (element.hidden ? null : element.textContent));

//! The caps the project dialog shows selected.
const markedCaps = (page) => page.$$eval("#project-caps tbody tr[aria-current=true]", (rows) => rows.map((row) => row.dataset.name));

//! The cap dialog with the fields given (by their edits' names) typed, then OK.
async function changeInputs(driver, fields) {
  await driver.command("capForm");
  await driver.page.waitForSelector("#input-dialog[open]");
  for (const [field, text] of Object.entries(fields)) await driver.type(`#input-${field}`, text);
  await driver.page.click("#input-ok");
  await driver.page.waitForSelector("#input-dialog:not([open])");
}

async function take(driver, name) {
  await driver.page.click(`#project-caps tbody tr[data-name='${name}'] button`);
  await driver.page.waitForSelector("#project-dialog:not([open])");
}

//! The JGJ 94-2008 results dialog shows native's evaluation: the depth, each check's
//! capacity, the reactions and the bars.
async function expectEvaluation(page, native, what) {
  const dialog = await page.evaluate(() => ({
    h0: document.querySelector("#evaluation-h0").value,
    capacities: [...document.querySelectorAll("#evaluation-checks tbody tr[data-kind]")].map((row) => row.cells[3].textContent),
    text: document.querySelector("#evaluation-dialog").textContent,
  }));
  const capacities = native.checks.map((c) => kelmora.formatFixed(Number(c.capacity), 1));
  check(dialog.h0 === shown(native.h0Evaluated) && JSON.stringify(dialog.capacities) === JSON.stringify(capacities),
    `${what}: h0 ${dialog.h0}, capacities ${dialog.capacities} against ${shown(native.h0Evaluated)}, ${capacities}`);
  check(native.reactions.every((value, index) => dialog.text.includes(`N${index + 1} = ${kelmora.formatFixed(Number(value), 1)} kN`))
    && native.bars.every((group) => dialog.text.includes(group.text)), `${what}: the reactions and the bars`);
}

//! The legacy results dialog shows native's evaluation: the selected depth, the bars' areas
//! at it and the three required depths.
async function expectResult(driver, native, what) {
  const fields = await driver.resultFields();
  const depth = (kind) => native.checks.find((c) => c.kind === kind).h0Required;
  const expected = { "result-asx": shown(native.steel.Asx), "result-asy": shown(native.steel.Asy),
    "result-corner": shown(depth("corner")), "result-h0": shown(native.h0Evaluated), "result-shear": shown(depth("shear")),
    "result-column": shown(depth("column")) };
  check(Object.entries(expected).every(([id, text]) => fields[id] === text),
    `${what}: ${JSON.stringify(fields)} against ${JSON.stringify(expected)}`);
}

async function calculateCurrent(driver) {
  await driver.command("calculate");
  await driver.page.waitForSelector("#evaluation-dialog[open]");
}

async function leaveEvaluation(driver) {
  await driver.page.click("#evaluation-leave");
  await driver.page.waitForSelector("#evaluation-dialog:not([open])");
}

async function leaveResult(driver) {
  await driver.page.click("#result-leave");
  await driver.page.waitForSelector("#result-dialog:not([open])");
}

//! In the legacy results dialog, depth typed and recomputed (the bars shown are the given case's at it),
//! then 退出.
async function chooseLegacyDepth(driver, given, depth) {
  await driver.type("#result-h0", depth);
  await driver.page.click("#result-recompute");
  const native = nativeEvaluation(given, depth);
  await driver.page.waitForFunction((text) => document.querySelector("#result-asx").value === text, {}, shown(native.steel.Asx));
  await expectResult(driver, native, `${caseLine(given)} at ${depth} typed`);
  await leaveResult(driver);
}

// Caps of both editions added on the page and downloaded: the desktop's file for them, byte
// for byte; cases that file would refuse are refused when added; after a reload the project
// is there, and its file opened again gives back every input of the current-code cap.
async function pageToFileToPage(driver) {
  const page = driver.page;
  await enterCase(driver, kSquareCurrent);
  await openProjects(driver);
  await addCap(driver, "ZJ-1");
  await page.waitForSelector("#project-caps tbody tr[data-name='ZJ-1']");
  await closeProjects(driver);
  await enterCase(driver, kRoundLegacy);
  await openProjects(driver);
  check(await driver.value("#project-cap-name") === "CT-1", "the free name CT-1 is offered");
  await page.click("#project-add");
  await page.waitForSelector("#project-caps tbody tr[data-name='CT-1']");
  const listed = await listedCaps(page);
  check(JSON.stringify(listed.map((cells) => cells.slice(5))) === JSON.stringify([["JGJ 94-2008", "—"], ["JGJ 94-94", "—"]]),
    `the list's codes and chosen depths: ${JSON.stringify(listed)}`);
  const expected = fs.readFileSync(desktopProject("added.kelmora",
    [{ name: "ZJ-1", given: kSquareCurrent }, { name: "CT-1", given: kRoundLegacy }]));
  const downloaded = await driver.download(() => page.click("#project-download"), "kelmora.kelmora");
  check(Buffer.compare(downloaded, expected) === 0, `the project differs from the desktop's:\n${downloaded}\n---\n${expected}`);
  await closeProjects(driver);

  // Cases the file would refuse, each with the message that says what to change, the project
  // as it was: a moment the two-pile cap cannot carry, and a legacy case with the current
  // code's force left at zero, which the file holds too. The cap dialog refuses each at the
  // edition that reads the input, and Cancel leaves it in the case, as on the desktop.
  const twoPiles = "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。";
  const refused = [
    { given: { ...kSquareCurrent, form: 2, Mx: "100" }, atOk: [null, twoPiles], message: (text) => text === twoPiles },
    { given: { ...kRoundLegacy, F: "0" }, atOk: ["柱底竖向力设计值F必须为正数。", null],
      message: (text) => text.includes("“F”") && text.includes("正数") },
  ];
  for (const { given, atOk, message } of refused) {
    const said = await enterCase(driver, given);
    check(JSON.stringify(said) === JSON.stringify(atOk), `the cap dialog's OKs for ${caseLine(given)}: ${JSON.stringify(said)}`);
    await openProjects(driver);
    await addCap(driver, "ZJ-9");
    const text = await driver.message();
    check(message(text), `refused ${caseLine(given)} with: ${text}`);
    check(JSON.stringify(await listedCaps(page)) === JSON.stringify(listed), `the project after a refusal: ${await listedCaps(page)}`);
    await closeProjects(driver);
  }

  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  await openProjects(driver);
  check(JSON.stringify(await listedCaps(page)) === JSON.stringify(listed), `the project after a reload: ${await listedCaps(page)}`);
  const downloadedFile = path.join(folder, "downloaded.kelmora");
  fs.writeFileSync(downloadedFile, downloaded);
  await upload(driver, downloadedFile);
  await take(driver, "ZJ-1");
  await openProjects(driver);
  check(await driver.value("#project-cap-name") === "ZJ-2", "the name offered counts on from the cap taken");
  await closeProjects(driver);
  await expectInputs(driver, kSquareCurrent, "ZJ-1 from the page's file");
  await calculateCurrent(driver);
  await expectEvaluation(page, nativeEvaluation(kSquareCurrent), "ZJ-1 at its governing depth");
  await leaveEvaluation(driver);
  return expected.length;
}

// A desktop project whose caps have chosen depths: listed with their codes and depths, each
// cap's calculation opening at its depth, the depth changed in the dialog then kept for the
// next calculation and across a reload (but not given to the case added as a new cap), and a
// cap without one at its governing depth.
async function desktopFileToPage(driver, shots) {
  const page = driver.page;
  const file = desktopProject("site.kelmora", [
    { name: "CT-A", count: 4, remark: "A轴", h0: 1.35, given: kRoundCurrent },
    { name: "CT-B", count: 2, h0: 1.1, given: kSquareLegacy },
    { name: "CT-C", given: { ...kSquareLegacy, R: "2400" } },
  ]);
  await openProjects(driver);
  await upload(driver, file);
  const listed = await listedCaps(page);
  const caption = (code) => kelmora.capForms().find((form) => form.code === code).caption;
  const expected = [["CT-A", "4", "A轴", "圆桩", caption(9), "JGJ 94-2008", "1.350"],
    ["CT-B", "2", "", "方桩", caption(6), "JGJ 94-94", "1.100"], ["CT-C", "1", "", "方桩", caption(6), "JGJ 94-94", "—"]];
  check(JSON.stringify(listed) === JSON.stringify(expected), `the desktop's caps listed: ${JSON.stringify(listed)}`);
  // Opening takes the first cap, as the desktop selects it: marked in the list, named in the
  // status bar.
  check(JSON.stringify(await markedCaps(page)) === JSON.stringify(["CT-A"]) && await statusCap(page) === "承台：CT-A（site.kelmora）",
    `the cap taken on opening: ${await markedCaps(page)}, ${await statusCap(page)}`);
  await page.screenshot({ path: path.join(shots, "page-project.png") });

  await take(driver, "CT-A");
  await expectInputs(driver, kRoundCurrent, "CT-A from the desktop's file");
  await calculateCurrent(driver);
  await expectEvaluation(page, nativeEvaluation(kRoundCurrent, 1.35), "CT-A at its chosen depth");
  await driver.type("#evaluation-h0", "1.5");
  await page.keyboard.press("Enter");
  const deeper = nativeEvaluation(kRoundCurrent, 1.5);
  await page.waitForFunction((text) => document.querySelector("#evaluation-checks tbody tr[data-kind] td:nth-child(4)").textContent === text,
    {}, kelmora.formatFixed(Number(deeper.checks[0].capacity), 1));
  await expectEvaluation(page, deeper, "CT-A at the depth typed");
  await leaveEvaluation(driver);
  await calculateCurrent(driver);
  await expectEvaluation(page, deeper, "CT-A calculated again");
  await leaveEvaluation(driver);

  await openProjects(driver);
  await take(driver, "CT-B");
  await driver.calculate();
  await expectResult(driver, nativeEvaluation(kSquareLegacy, 1.1), "CT-B at its chosen depth");
  await driver.type("#result-h0", "1.3");
  await page.click("#result-recompute");
  const typed = nativeEvaluation(kSquareLegacy, 1.3);
  await page.waitForFunction((text) => document.querySelector("#result-asx").value === text, {}, shown(typed.steel.Asx));
  await expectResult(driver, typed, "CT-B at the depth typed");
  await leaveResult(driver);
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  await driver.calculate();
  await expectResult(driver, typed, "CT-B after a reload");
  await leaveResult(driver);
  // The case added as a new cap goes in without the depth, as the desktop's 添加 adds it.
  await openProjects(driver);
  await addCap(driver, "CT-D");
  await page.waitForSelector("#project-caps tbody tr[data-name='CT-D']");
  const added = (await listedCaps(page)).at(-1);
  check(JSON.stringify(added.slice(5)) === JSON.stringify(["JGJ 94-94", "—"]), `the case added: ${added}`);
  await closeProjects(driver);

  await openProjects(driver);
  await take(driver, "CT-C");
  await driver.calculate();
  const governing = nativeEvaluation({ ...kSquareLegacy, R: "2400" });
  check(shown(governing.h0Evaluated) !== shown(typed.h0Evaluated), "CT-C's governing depth is not CT-B's chosen one");
  await expectResult(driver, governing, "CT-C, without a chosen depth");
  await leaveResult(driver);
  return listed.length;
}

const kHan = /\p{Script=Han}/u;

// The same dialog in English: its own texts without Chinese, the codes and the depths chosen
// in the Chinese page's results dialogs (CT-A's 1.5 and CT-B's 1.3, written back into the
// project), the cap taken still CT-C; a change of it the file would refuse refused in
// English; an empty project opened, no cap taken; a case the file would refuse refused when
// added, in English.
async function english(browser, url, shots) {
  const page = await openPage(browser, url, downloads, ["en-US", "en"]);
  const driver = new Driver(page, downloads);
  check(await statusCap(page) === "Cap: CT-C (site.kelmora)", `the cap taken in English: ${await statusCap(page)}`);
  await page.screenshot({ path: path.join(shots, "page-taken-english.png") });
  await openProjects(driver);
  const texts = await page.$$eval("#project-dialog th, #project-dialog [data-text], #project-caps button",
    (elements) => elements.map((element) => element.textContent));
  const foreign = texts.filter((text) => kHan.test(text));
  check(foreign.length === 0 && texts.includes("Code") && texts.includes("Chosen h0 (m)"), `the project dialog in English: ${texts.join(" / ")}`);
  const codes = (await listedCaps(page)).map((cells) => cells.slice(5).join(" "));
  check(JSON.stringify(codes) === JSON.stringify(["JGJ 94-2008 1.500", "JGJ 94-94 1.300", "JGJ 94-94 —", "JGJ 94-94 —"]), `in English: ${codes}`);
  check(JSON.stringify(await markedCaps(page)) === JSON.stringify(["CT-C"]), `the cap marked in English: ${await markedCaps(page)}`);
  await page.screenshot({ path: path.join(shots, "page-project-english.png") });
  const before = await listedCaps(page);
  await closeProjects(driver);
  // A force the calculation cannot take is refused at the dialog's OK; Cancel then leaves the
  // cap taken as it was, as the desktop leaves a project's cap.
  const notTaken = await dialogPass(driver, { ...kRoundLegacy, R: "-5" }, 1994);
  check(notTaken === "Design force per pile R must be a positive number.", `a force refused at OK, in English: ${notTaken}`);
  await openProjects(driver);
  check(JSON.stringify(await listedCaps(page)) === JSON.stringify(before), `CT-C after the refusal: ${await listedCaps(page)}`);
  await upload(driver, desktopProject("empty.kelmora", []));
  check((await listedCaps(page)).length === 0 && await statusCap(page) === null, `an empty project opened: ${await statusCap(page)}`);
  await closeProjects(driver);
  await enterCase(driver, { ...kRoundLegacy, F: "0" });
  await openProjects(driver);
  await addCap(driver, "ZJ-9");
  const refused = await driver.message();
  check(!kHan.test(refused) && refused.includes("“F”") && refused.includes("positive"), `refused in English: ${refused}`);
  await closeProjects(driver);
  check(page.errors.length === 0, `errors in the English page: ${page.errors.join("; ")}`);
  await page.close();
}

// A project of an earlier version with a cap whose piles overlap: it opens whole, the page
// names the cap and the reason (the C++ rule's words, in the page's language), marks it in
// the list, and the calculation of the cap taken refuses it; the file downloaded is still the
// desktop's for it, to the byte.
async function refusedCap(driver, browser, url, shots) {
  const page = driver.page;
  await allowDownloads(page, downloads); // the English page, closed, took the setting with it
  const overlapping = { ...kRoundLegacy, DRatio: "0.8" };
  const caps = [{ name: "OK-1", given: kRoundLegacy }, { name: "BAD-2", given: overlapping }];
  const file = desktopProject("earlier.kelmora", caps);
  const reason = "桩距D/桩尺寸d为0.8，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。";
  await openProjects(driver);
  await upload(driver, file);
  const said = await driver.message();
  check(said === `下列承台超出了能建造的承台的限制，不予计算；请选用这些承台逐一修改：\n承台“BAD-2”：${reason}`,
    `a cap that cannot be built, on opening: ${said}`);
  const rows = await listedCaps(page);
  check(rows[1][6] === "不予计算" && rows[0][6] === "—", `the cap marked in the list: ${JSON.stringify(rows)}`);
  check(await page.$eval("#project-caps tbody tr[data-name='BAD-2']", (row) => row.title) === reason, "its reason on the row");
  await page.screenshot({ path: path.join(shots, "page-project-refused.png") });
  await take(driver, "BAD-2");
  await driver.command("calculate");
  const calculation = await driver.message();
  check(calculation === reason, `the calculation of the cap taken: ${calculation}`);
  await openProjects(driver);
  const download = await driver.download(() => page.click("#project-download"), "earlier.kelmora");
  check(download.equals(fs.readFileSync(file)), "the project downloaded is the desktop's file, the cap kept as it was");
  await closeProjects(driver);

  const english = await openPage(browser, url, downloads, ["en-US", "en"]);
  const englishDriver = new Driver(english, downloads);
  await openProjects(englishDriver);
  await upload(englishDriver, file);
  const inEnglish = await englishDriver.message();
  check(inEnglish === "These caps are beyond the limits of a cap that can be built and are not calculated; use each of them "
    + "and correct it:\nCap “BAD-2”: The spacing D/d is 0.8 and must be at least 1: at a spacing below the pile size, "
    + "neighbouring piles overlap.", `in English: ${inEnglish}`);
  check((await listedCaps(english))[1][6] === "not calculated", "marked in English");
  await closeProjects(englishDriver);
  check(english.errors.length === 0, `errors in the English page: ${english.errors.join("; ")}`);
  await english.close();
}

// What is done to the cap taken goes back into the project, as into the desktop's selected
// cap: another pile kind, a typed input and the depth chosen in either results dialog; the
// file downloaded is then the desktop's for the caps as changed, the governing depth typed
// back clears the choice, and a reload keeps it. A project opened since in another window,
// with a cap of the same name, receives nothing meant for the first, whose window refuses
// the change; its own cap taken takes its own. Two windows on one opening keep each other's
// changes.
async function writeBack(driver, browser, url, shots) {
  const page = driver.page;
  await allowDownloads(page, downloads); // the English pages, closed, took the setting with them
  const caps = [{ name: "W-1", h0: 1.1, given: kSquareLegacy }, { name: "W-2", count: 3, remark: "B轴", given: kRoundCurrent },
    { name: "W-3", given: kRoundLegacy }];
  await openProjects(driver);
  await upload(driver, desktopProject("writeback.kelmora", caps));
  check(JSON.stringify(await markedCaps(page)) === JSON.stringify(["W-1"]), `the first cap taken: ${await markedCaps(page)}`);
  await closeProjects(driver);
  check(await statusCap(page) === "承台：W-1（writeback.kelmora）", `the cap taken in the status bar: ${await statusCap(page)}`);
  await page.screenshot({ path: path.join(shots, "page-taken.png") });

  const w1 = { ...kSquareLegacy, pile: 888, R: "2250" };
  await driver.command("pileRound");
  await changeInputs(driver, { R: w1.R });
  await driver.calculate();
  await expectResult(driver, nativeEvaluation(w1, 1.1), "W-1 changed, at its chosen depth");
  await chooseLegacyDepth(driver, w1, "1.4");
  const w2 = { ...kRoundCurrent, Mx: "300" };
  await openProjects(driver);
  await take(driver, "W-2");
  await changeInputs(driver, { Mx: w2.Mx });
  await calculateCurrent(driver);
  await driver.type("#evaluation-h0", "1.6");
  await page.keyboard.press("Enter");
  const deeper = nativeEvaluation(w2, 1.6);
  await page.waitForFunction((text) => document.querySelector("#evaluation-checks tbody tr[data-kind] td:nth-child(4)").textContent === text,
    {}, kelmora.formatFixed(Number(deeper.checks[0].capacity), 1));
  await expectEvaluation(page, deeper, "W-2 changed, at the depth typed");
  await leaveEvaluation(driver);

  const changed = [{ ...caps[0], h0: 1.4, given: w1 }, { ...caps[1], h0: 1.6, given: w2 }, caps[2]];
  await openProjects(driver);
  const depths = (await listedCaps(page)).map((cells) => `${cells[3]} ${cells[6]}`);
  check(JSON.stringify(depths) === JSON.stringify(["圆桩 1.400", "圆桩 1.600", "圆桩 —"]), `the caps changed listed: ${depths}`);
  const downloaded = await driver.download(() => page.click("#project-download"), "writeback.kelmora");
  const expected = fs.readFileSync(desktopProject("writeback-changed.kelmora", changed));
  check(Buffer.compare(downloaded, expected) === 0, `the project changed differs from the desktop's:\n${downloaded}\n---\n${expected}`);

  await take(driver, "W-1");
  await driver.calculate();
  const governing = nativeEvaluation(w1);
  await expectResult(driver, nativeEvaluation(w1, 1.4), "W-1 taken again, at its chosen depth");
  await chooseLegacyDepth(driver, w1, shown(governing.h0Governing));
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  check(await statusCap(page) === "承台：W-1（writeback.kelmora）", `the cap taken after a reload: ${await statusCap(page)}`);
  await openProjects(driver);
  const cleared = await driver.download(() => page.click("#project-download"), "writeback.kelmora");
  const withoutDepth = fs.readFileSync(desktopProject("writeback-governing.kelmora", [{ ...changed[0], h0: null }, ...changed.slice(1)]));
  check(Buffer.compare(cleared, withoutDepth) === 0, `the governing depth typed back, after a reload:\n${cleared}\n---\n${withoutDepth}`);
  await closeProjects(driver);

  // A second window on the same opening of the project, with a cap of its own taken: what
  // either window writes into its cap is kept with what the other wrote into its own, the
  // first window's copy of the project being older than the second's change.
  const twin = new Driver(await openPage(browser, url, downloads), downloads);
  await openProjects(twin);
  await take(twin, "W-3");
  await changeInputs(twin, { R: "2150" });
  await page.bringToFront();
  await changeInputs(driver, { R: "2300" });
  await openProjects(driver);
  const both = await driver.download(() => page.click("#project-download"), "writeback.kelmora");
  const bothExpected = fs.readFileSync(desktopProject("writeback-both.kelmora", [{ ...changed[0], h0: null, given: { ...w1, R: "2300" } },
    changed[1], { ...caps[2], given: { ...kRoundLegacy, R: "2150" } }]));
  check(Buffer.compare(both, bothExpected) === 0, `two windows' changes of one project:\n${both}\n---\n${bothExpected}`);
  await closeProjects(driver);
  check(twin.page.errors.length === 0, `errors in the second window: ${twin.page.errors.join("; ")}`);
  await twin.page.close();

  const others = [{ name: "Q-1", given: { ...kSquareLegacy, R: "2400" } }, { name: "W-1", h0: 1.2, given: kRoundLegacy }];
  const otherFile = desktopProject("other.kelmora", others);
  const other = new Driver(await openPage(browser, url, downloads), downloads);
  await openProjects(other);
  await upload(other, otherFile);
  await closeProjects(other);
  check(await statusCap(other.page) === "承台：Q-1（other.kelmora）", `the other window's cap taken: ${await statusCap(other.page)}`);
  // A window in the background gets no frames to draw its dialogs in: each is brought to the
  // front to be worked.
  await page.bringToFront();
  await changeInputs(driver, { R: "2600" });
  const gone = await driver.message();
  check(gone === "承台“W-1”已不在打开的工程中（本页的另一窗口打开了另一个工程），这次的修改未存入工程。" && await statusCap(page) === null,
    `a change after another window opened another project: ${gone}, ${await statusCap(page)}`);
  await openProjects(driver);
  const untouched = await driver.download(() => page.click("#project-download"), "other.kelmora");
  check(Buffer.compare(untouched, fs.readFileSync(otherFile)) === 0, `the other window's project received a change:\n${untouched}`);
  await closeProjects(driver);
  await other.page.bringToFront();
  await changeInputs(other, { R: "2500" });
  await openProjects(other);
  const otherChanged = await other.download(() => other.page.click("#project-download"), "other.kelmora");
  const otherExpected = fs.readFileSync(desktopProject("other-changed.kelmora", [{ ...others[0], given: { ...others[0].given, R: "2500" } }, others[1]]));
  check(Buffer.compare(otherChanged, otherExpected) === 0, `the other window's cap taken:\n${otherChanged}\n---\n${otherExpected}`);
  check(other.page.errors.length === 0, `errors in the other window: ${other.page.errors.join("; ")}`);
  await other.page.close();
  return changed.length;
}

// A project file an editor saved in GBK instead of UTF-8: refused with the reader's message,
// which names the first byte that is not UTF-8 by its line and column, in the page's words;
// the project open stays.
async function notUtf8Project(driver) {
  const page = driver.page;
  const text = fs.readFileSync(desktopProject("utf8.kelmora", [{ name: "CT-G", remark: "A轴", given: kSquareLegacy }]), "utf8");
  const at = text.indexOf("轴");
  const line = text.slice(0, at).split("\n").length;
  const column = [...text.slice(text.lastIndexOf("\n", at) + 1, at)].length + 1;
  const file = path.join(folder, "gbk.kelmora");
  // 轴 is D6 E1 in GBK; the rest of the file is ASCII.
  fs.writeFileSync(file, Buffer.concat([Buffer.from(text.slice(0, at)), Buffer.from([0xd6, 0xe1]), Buffer.from(text.slice(at + 1))]));
  await openProjects(driver);
  const title = await page.$eval("#project-title", (element) => element.textContent);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#project-upload")]);
  await chooser.accept([file]);
  const refused = await driver.message();
  const expected = `无法打开工程文件“gbk.kelmora”：不是承台计算的工程文件（不是 UTF-8 文本：第 ${line} 行第 ${column} 列的字节不是 UTF-8；`
    + "工程文件以 UTF-8 编码保存）。";
  check(refused === expected, `the GBK project's message: ${refused}`);
  check(await page.$eval("#project-title", (element) => element.textContent) === title, "the project open stays open");
  await closeProjects(driver);
}

async function main() {
  const { server, url } = await serveSite(args.site);
  const browser = await launch(folder);
  try {
    const page = await openPage(browser, url, downloads, ["zh-CN", "zh"]);
    const driver = new Driver(page, downloads);
    // A step that fails leaves the page as it was then, to be looked at.
    const shot = (error) => page.screenshot({ path: path.join(args.screenshots, "page-projects-failed.png") }).then(() => {
      throw error;
    });
    const bytes = await pageToFileToPage(driver).catch(shot);
    const caps = await desktopFileToPage(driver, args.screenshots).catch(shot);
    await notUtf8Project(driver).catch(shot);
    await english(browser, url, args.screenshots);
    await refusedCap(driver, browser, url, args.screenshots).catch(shot);
    const changed = await writeBack(driver, browser, url, args.screenshots).catch(shot);
    check(page.errors.length === 0, `errors in the page: ${page.errors.join("; ")}`);
    console.log(`projects: caps of both codes saved as the desktop's ${bytes} bytes and taken back whole; `
      + `${caps} caps of a desktop file listed and each calculated at its chosen depth; the dialog in English; `
      + `${changed} caps taken, changed and saved as the desktop's file; a cap that cannot be built named, marked and `
      + "refused");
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
