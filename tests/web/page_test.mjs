// The browser edition end to end, as an engineer uses it, in Debian's Chromium (headless,
// driven by puppeteer-core): a results file, two designs saved (one with an overruled h0), a
// reload, the download compared byte for byte with what the desktop's document writes for the
// same session; bad inputs (a cap that cannot be built among them) with the desktop's
// messages; the sheet's verdict within the solver's tolerance; a batch download against
// kelmora-calc; the first visit (the WebAssembly compiled while it downloads, sent compressed,
// nothing downloaded twice); offline use from the service worker; the page from a folder
// (file://); and no request for anything but the page's own files. Screenshots go to --screenshots.
// node page_test.mjs --site SITE --reference SESSION_REFERENCE --calc KELMORA_CALC --screenshots DIR
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { serveSite } from "../../web/serve.mjs";
import { Driver, check, launch, openPage } from "./page_driver.mjs";

const { values: args } = parseArgs({
  options: { site: { type: "string" }, reference: { type: "string" }, calc: { type: "string" },
    screenshots: { type: "string" } },
});
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kelmora-page-"));
const downloads = path.join(folder, "downloads");

// The desktop document's part: the same commands through CKelmoraDoc, its results file and
// its messages (session_reference.cpp).
function reference(name, lines, file = "kelmora.rst") {
  const work = path.join(folder, name);
  fs.mkdirSync(work);
  fs.writeFileSync(path.join(work, "session.txt"), lines.join("\n") + "\n");
  const messages = execFileSync(path.resolve(args.reference), ["session.txt"], { cwd: work, encoding: "utf8" });
  const rst = path.join(work, file);
  return { messages: messages.split("\n").filter(Boolean), rst: fs.existsSync(rst) ? fs.readFileSync(rst) : null };
}

const kSession = [
  "new kelmora.rst", "pile round", "input 4 4 0.6 3 1 0.7 0.5 2500", "calculate 1.2 save",
  "pile square", "input 6 3 0.45 3.5 1.2 0.6 0.6 1800", "calculate 1.5 save",
];

// Two designs saved, the first at an overruled h0; then a reload, and the download must be the
// desktop document's file of the same session.
async function designSession(driver, shots) {
  const page = driver.page;
  const svg = await page.$eval("#plan-view svg", (element) => ({ piles: element.querySelectorAll("ellipse").length, text: element.textContent }));
  check(svg.piles === 3 && svg.text.includes("单桩承载力设计值为2000kN, 混凝土为C30"), `the first plan: ${JSON.stringify(svg)}`);

  await driver.newFile("kelmora");
  await driver.command("pileRound");
  await driver.inputs({ form: 4, grade: 4, d: "0.6", D: "3", c: "1", b: "0.7", h: "0.5", R: "2500" });
  await page.waitForSelector("#input-dialog:not([open])");
  // The plan is drawn again once the command is done.
  await page.waitForFunction(() => document.querySelectorAll("#plan-view svg ellipse").length === 4);
  await driver.calculate();
  const first = await driver.resultFields();
  check(first["result-h0"] === first["result-column"] || first["result-h0"] === first["result-corner"] || first["result-h0"] === first["result-shear"],
    `h0 starts as the governing depth: ${JSON.stringify(first)}`);
  await driver.type("#result-h0", "1.2");
  await page.click("#result-recompute");
  const recomputed = await driver.resultFields();
  check(recomputed["result-h0"] === "1.2" && recomputed["result-asx"] !== first["result-asx"]
    && recomputed["result-corner"] === first["result-corner"] && recomputed["result-shear"] === first["result-shear"],
    `确定 recomputes the bars only: ${JSON.stringify(recomputed)}`);
  await page.screenshot({ path: path.join(shots, "page-results-dialog.png") });
  await page.click("#result-save");
  await page.waitForSelector("#result-dialog:not([open])");

  await driver.command("pileSquare");
  await driver.inputs({ form: 6, grade: 3, d: "0.45", D: "3.5", c: "1.2", b: "0.6", h: "0.6", R: "1800" });
  await driver.calculate();
  // Enter in the depth recomputes, as 确定 does, and leaves the dialog open; the row then
  // saved holds that depth and its bars.
  const before = await driver.resultFields();
  await driver.type("#result-h0", "1.5");
  await page.keyboard.press("Enter");
  await page.waitForFunction((asx) => document.querySelector("#result-asx").value !== asx, {}, before["result-asx"]);
  const entered = await driver.resultFields();
  check(await page.$eval("#result-dialog", (dialog) => dialog.open) && entered["result-h0"] === "1.5"
    && entered["result-shear"] === before["result-shear"], `Enter in h0 recomputes: ${JSON.stringify(entered)}`);
  await page.click("#result-save");
  await page.waitForSelector("#result-dialog:not([open])");

  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  const shown = await page.$eval("#results-text", (element) => element.textContent);
  check(shown.includes("圆桩  4桩") && shown.includes("方桩  6桩") && shown.includes("1.200"), `the rows after the reload:\n${shown}`);
  await page.screenshot({ path: path.join(shots, "page.png") });
  const downloaded = await driver.download(() => driver.command("fileDownload"), "kelmora.rst");
  const desktop = reference("session", kSession);
  expectSameFile(downloaded, desktop.rst);
  return downloaded.length;
}

function expectSameFile(downloaded, desktop) {
  check(desktop && Buffer.compare(downloaded, desktop) === 0,
    `the downloaded results file differs from the desktop's:\n${downloaded.toString("latin1")}\n---\n${desktop?.toString("latin1")}`);
}

// Open with a file from the computer: the rows go after its last byte, as the desktop's Open
// continues a file. The file is the one just downloaded, so the browser asks before replacing
// its own copy.
async function continueUploaded(driver) {
  const page = driver.page;
  await driver.command("fileOpen");
  await page.waitForSelector("#file-dialog[open]");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#file-upload")]);
  await chooser.accept([path.join(downloads, "kelmora.rst")]);
  check((await driver.message()).includes("kelmora.rst"), "the browser asks before replacing its copy");
  await driver.calculate();
  await page.click("#result-save");
  await page.waitForSelector("#result-dialog:not([open])");
  const downloaded = await driver.download(() => driver.command("fileDownload"), "kelmora.rst");
  expectSameFile(downloaded, reference("continued", [...kSession, "open kelmora.rst", "calculate - save"]).rst);
}

// An empty results file from the computer (a program stopped before its header leaves one)
// gets the header before its first row, as the desktop's Open writes it.
async function continueEmptyUploaded(driver) {
  const page = driver.page;
  const empty = path.join(folder, "uploads", "empty.rst");
  fs.mkdirSync(path.dirname(empty), { recursive: true });
  fs.writeFileSync(empty, "");
  await driver.command("fileOpen");
  await page.waitForSelector("#file-dialog[open]");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#file-upload")]);
  await chooser.accept([empty]);
  await page.waitForFunction(() => document.querySelector("#status-file").textContent.includes("empty.rst"));
  await driver.calculate();
  await page.click("#result-save");
  await page.waitForSelector("#result-dialog:not([open])");
  const downloaded = await driver.download(() => driver.command("fileDownload"), "empty.rst");
  const lines = [...kSession, "open kelmora.rst", "calculate - save", "empty empty.rst", "open empty.rst", "calculate - save"];
  expectSameFile(downloaded, reference("empty", lines, "empty.rst").rst);
}

// Among them a cap that cannot be built: piles 0.8 d apart overlap (the C++ rule's message).
const kBadInputs = ["pile round", "input 4 4 0 3 1 0.7 0.5 1500", "calculate - leave", "input 4 4 0.6 0.8 1 0.7 0.5 1500",
  "calculate - leave", "input 4 4 0.6 3 1 0.7 0.5 1500", "calculate -1 leave", "calculate 0.0000001 leave", "close",
  "calculate - save"];

// A result saved with no results file open is kept, as on the desktop: the question offers
// New and Open, asks again when the file dialog is cancelled, and the row goes into the file
// made for it.
async function saveWithoutFile(driver) {
  const page = driver.page;
  driver.messages = [];
  await driver.calculate();
  await page.click("#result-save");
  await page.waitForSelector("#message-box[open]");
  await page.screenshot({ path: path.join(args.screenshots, "page-no-file.png") });
  await driver.message("open");
  await page.waitForSelector("#file-dialog[open]");
  await page.click("#file-cancel");
  await driver.message("new");
  await page.waitForSelector("#file-dialog[open]");
  await driver.type("#file-name", "late");
  await page.click("#file-ok");
  await page.waitForFunction(() => document.querySelector("#status-file").textContent.includes("late.rst（1行）"));
  const downloaded = await driver.download(() => driver.command("fileDownload"), "late.rst");
  const desktop = reference("late", [...kBadInputs, "calculate - save open: new:late.rst"], "late.rst");
  expectSameFile(downloaded, desktop.rst);
  const asked = desktop.messages.slice(-2);
  check(JSON.stringify(driver.messages) === JSON.stringify(asked), `the questions: ${driver.messages} / ${asked}`);
  await driver.command("fileClose");
}

// Bad inputs: the messages, and what stays stored, as on the desktop.
async function badInputs(driver, shots) {
  const page = driver.page;
  await driver.command("pileRound");
  // R comes before d in the round dialog's exchange: it is stored when d is refused.
  await driver.inputs({ R: "1500", d: "abc" });
  await page.waitForSelector("#message-box[open]");
  await page.screenshot({ path: path.join(shots, "page-message.png") });
  // The message names the field, as the desktop's does.
  check((await driver.message()) === "桩尺寸d：请输入一个数字。", "letters in d ask for a number");
  await page.waitForFunction(() => document.querySelector("#input-dialog").open && document.activeElement.id === "input-d");
  await page.screenshot({ path: path.join(shots, "page-input-dialog.png") });
  await page.click("#input-cancel");
  await driver.command("capForm");
  check(await driver.value("#input-R") === "1500" && await driver.value("#input-d") === "0.6", "R stored, d kept");
  await page.click("#input-cancel");

  const lines = kBadInputs;
  // What the calculation cannot design for is refused at the dialog's OK, with the field in
  // view, as on the desktop; after Cancel the case holds what was typed, and the calculation
  // refuses it with the same words.
  const refusedAtOk = async (inputs, message, edit) => {
    await driver.inputs(inputs);
    check((await driver.message()) === message, `${JSON.stringify(inputs)} refused at OK: ${driver.messages.at(-1)}`);
    await page.waitForFunction((id) => document.activeElement.id === id, {}, edit);
    driver.messages.pop();
    await page.click("#input-cancel");
    await page.waitForSelector("#input-dialog:not([open])");
  };
  driver.messages = [];
  await refusedAtOk({ d: "0" }, "桩尺寸d必须为正数。", "input-d");
  await driver.command("calculate");
  await driver.message();
  const overlapping = "桩距D/桩尺寸d为0.8，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。";
  await refusedAtOk({ d: "0.6", D: "0.8" }, overlapping, "input-DRatio");
  await driver.command("calculate");
  check((await driver.message()) === overlapping, "overlapping piles are refused with the calculation's message");
  await driver.inputs({ D: "3" });
  await driver.calculate();
  await driver.type("#result-h0", "-1");
  await page.click("#result-recompute");
  await driver.message();
  await driver.type("#result-h0", "0.0000001");
  await page.click("#result-save");
  await driver.message();
  const kept = await driver.resultFields();
  await driver.type("#result-h0", "x");
  await page.click("#result-save");
  check((await driver.message()) === "用户选定h0：请输入一个数字。" && await page.$eval("#result-dialog", (dialog) => dialog.open),
    "a depth that is no number keeps the dialog open");
  check((await driver.resultFields())["result-h0"] === kept["result-h0"], "the previous depth comes back");
  driver.messages.pop();
  await page.click("#result-leave");
  await driver.command("fileClose");
  await driver.calculate();
  await page.click("#result-save");
  await driver.message("cancel");
  const desktop = reference("messages", lines);
  check(JSON.stringify(driver.messages) === JSON.stringify(desktop.messages),
    `the messages differ from the desktop's:\n${driver.messages.join("\n")}\n---\n${desktop.messages.join("\n")}`);
  return driver.messages.length;
}

// The default cap's corner-pile punching reads 1.009 at the depth the search found for it,
// within the search's 3 %: the sheet words it as the desktop's does.
async function verdictWithinTolerance(driver) {
  const page = driver.page;
  await driver.command("pileRound");
  await driver.inputs({ form: 3, grade: 3, d: "0.5", D: "3.5", c: "1", b: "0.6", h: "0.6", R: "2000" });
  await page.waitForSelector("#input-dialog:not([open])");
  await driver.calculate();
  await page.click("#result-leave");
  await page.waitForSelector("#result-dialog:not([open])");
  await driver.command("sheet");
  await page.waitForSelector("#sheet-view:not([hidden])");
  const rows = await page.$$eval("#sheet table.checks tbody tr:first-child",
    (list) => list.map((row) => [row.cells[3].textContent, row.cells[4].textContent]));
  check(JSON.stringify(rows[0]) === JSON.stringify(["1.009", "满足（在求解精度内）"]), `the sheet's verdicts: ${JSON.stringify(rows)}`);
  await page.click("#sheet-close");
}

// A results file named as typed, Enter pressing OK: the name is the one the status bar shows.
async function typedFileName(driver) {
  const page = driver.page;
  await driver.command("fileNew");
  await page.waitForSelector("#file-dialog[open]");
  await driver.type("#file-name", "楼层-2");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#file-dialog:not([open])");
  // The file is made in the browser's storage after the dialog closes.
  await page.waitForFunction(() => document.querySelector("#status-file").textContent !== "未打开结果文件");
  const status = await page.$eval("#status-file", (element) => element.textContent);
  check(status === "结果文件：楼层-2.rst（0行）", `the file typed: ${status}`);
  await driver.command("fileClose");
}

// The open results file deleted from the browser in the file dialog: the file is closed with
// it, and a result saved next offers a file rather than going nowhere.
async function deleteOpenFile(driver) {
  const page = driver.page;
  await driver.newFile("gone");
  await page.waitForFunction(() => document.querySelector("#status-file").textContent.includes("gone.rst"));
  await driver.command("fileOpen");
  await page.waitForSelector("#file-dialog[open]");
  await page.$$eval("#stored-files li", (items) => items.find((item) => item.firstChild.textContent === "gone.rst")
    .querySelector("button:last-child").click());
  check((await driver.message()).includes("gone.rst"), "the browser asks before deleting a results file");
  await page.waitForFunction(() => ![...document.querySelectorAll("#stored-files li")].some((item) => item.textContent.includes("gone.rst")));
  await page.click("#file-cancel");
  await page.waitForFunction(() => document.querySelector("#status-file").textContent === "未打开结果文件");
  await driver.calculate();
  await page.click("#result-save");
  check((await driver.message("cancel")) === "未给定文件名，请选择菜单“文件”", "a result saved after the deletion offers a file");
}

// Names too long for the computer's file system: refused when the results file is made
// (typed, or opened from the computer), with a message, not lost at the download; the longest
// name that fits downloads, and the batch cuts the name of its output to fit.
async function longFileNames(driver) {
  const page = driver.page;
  await driver.command("fileNew");
  await page.waitForSelector("#file-dialog[open]");
  await driver.type("#file-name", "轴".repeat(80) + "x"); // 241 bytes, 245 with ".rst"
  await page.click("#file-ok");
  const refused = await driver.message();
  check(refused.includes("245字节") && refused.includes("最多244字节") && await page.$eval("#file-dialog", (dialog) => dialog.open),
    `a name too long: ${refused}`);
  const longest = "轴".repeat(80) + ".rst";
  await driver.type("#file-name", longest);
  await page.click("#file-ok");
  await page.waitForFunction((name) => document.querySelector("#status-file").textContent.includes(name), {}, longest);
  const downloaded = await driver.download(() => driver.command("fileDownload"), longest);
  expectSameFile(downloaded, reference("longest", ["new kelmora.rst"]).rst);

  const uploaded = path.join(folder, "uploads", "a".repeat(246) + ".rst"); // 250 bytes: the disk holds it
  fs.writeFileSync(uploaded, "");
  await driver.command("fileOpen");
  await page.waitForSelector("#file-dialog[open]");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#file-upload")]);
  await chooser.accept([uploaded]);
  check((await driver.message()).includes("250字节"), "a file from the computer with a name too long for a download");
  check((await page.$eval("#status-file", (element) => element.textContent)).includes(longest), "the file open stays open");
  await driver.command("fileClose");

  const csv = path.join(folder, "b".repeat(240) + ".csv");
  fs.writeFileSync(csv, "pile,form,grade,d,D_ratio,c_ratio,b,h,R\nsquare,4,C30,0.5,3.5,1,0.6,0.6,2000\n");
  await driver.command("batch");
  await page.waitForSelector("#batch-dialog[open]");
  const [csvChooser] = await Promise.all([page.waitForFileChooser(), page.click("#batch-choose")]);
  await csvChooser.accept([csv]);
  await page.waitForSelector("#batch-download:not([disabled])");
  const output = await driver.download(() => page.click("#batch-download"), "b".repeat(232) + "-results.csv");
  check(output.toString().startsWith("pile,form,"), "the batch output under its cut name");
  await page.click("#batch-close");
}

// A CSV with rows of both codes through the page's batch: the download is kelmora-calc's
// output, and the rows left out are listed in the page's words, without the calculator's
// name: those that could not be read with their lines, those whose inputs the calculation
// refuses by reason.
const kBatchCsv = "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,Mx,My,steel,as\r\n"
  + "square,4,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,\r\nround,3,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,\r\n"
  + "round,16,C45,0.8,3,1,1.2,1.2,6000,,,,,,\r\nround,13,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,\r\n"
  + "round,2,C30,0.5,3.5,1,0.6,0.6,,2008,4050,10,,,\r\nsquare,9,C25,0.4,3,1,0.5,0.5,,2008,0,,,,\r\n"
  + "square,2,C30,0.5,3.5,1,0.6,0.6,,2008,3000,-5,,,\r\n";

async function batch(driver, csvText = kBatchCsv) {
  const csv = path.join(folder, "caps.csv");
  fs.writeFileSync(csv, csvText);
  const desktop = spawnSync(args.calc, ["batch", csv, "-o", path.join(folder, "caps-desktop.csv")]);
  check(desktop.status === 1, "kelmora-calc leaves the bad rows out");
  await driver.command("batch");
  await driver.page.waitForSelector("#batch-dialog[open]");
  const [chooser] = await Promise.all([driver.page.waitForFileChooser(), driver.page.click("#batch-choose")]);
  await chooser.accept([csv]);
  await driver.page.waitForSelector("#batch-download:not([disabled])");
  const shown = await driver.page.evaluate(() => ({
    summary: document.querySelector("#batch-summary").textContent,
    sections: [...document.querySelectorAll("#batch-problems h3")].map((heading) => [heading.textContent,
      [...heading.nextElementSibling.children].map((item) => item.textContent)]),
  }));
  const twoPiles = "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。";
  const expected = { summary: "caps.csv：3行已计算，4行已略去：", sections: [
    ["下列各行无法读取：", ["第5行：“form”列的 \"13\" 不是承台形式（2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16）",
      "第7行：“F”列的 \"0\" 不是正数"]],
    ["下列各行的输入不能计算：", [`${twoPiles}（第6、8行）`]]] };
  check(JSON.stringify(shown) === JSON.stringify(expected), `the rows left out: ${JSON.stringify(shown)}`);
  await driver.page.screenshot({ path: path.join(args.screenshots, "page-batch.png") });
  const downloaded = await driver.download(() => driver.page.click("#batch-download"), "caps-results.csv");
  check(Buffer.compare(downloaded, fs.readFileSync(path.join(folder, "caps-desktop.csv"))) === 0, "the batch CSV differs from kelmora-calc's");
  await driver.page.click("#batch-close");
}

async function offline(browser, page, server) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
  });
  const closed = new Promise((done) => server.close(done));
  server.closeAllConnections();
  await closed;
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  const driver = new Driver(page, downloads);
  await driver.calculate();
  check((await driver.resultFields())["result-h0"] !== "", "offline, the calculation runs");
  await page.click("#result-leave");
}

async function fromFolder(browser) {
  const page = await openPage(browser, pathToFileURL(path.join(args.site, "index.html")).href, downloads);
  const driver = new Driver(page, downloads);
  await driver.calculate();
  const fields = await driver.resultFields();
  check(fields["result-h0"] === "1.056" && fields["result-asx"] === "2509.5", `from a folder, the default case: ${JSON.stringify(fields)}`);
  check(page.errors.length === 0, `errors in the page from a folder: ${page.errors.join("; ")}`);
  await page.close();
}

// A state the page kept in an earlier version, its cases in the module's field names, still
// restores both pile kinds' inputs and the current kind; the page then keeps them as the
// project file writes a cap's case.
async function earlierState(driver) {
  const page = driver.page;
  await page.evaluate(() => localStorage.setItem("kelmora.state", JSON.stringify({ kind: 900, cases: {
    888: { pileKind: 888, capForm: 5, gradeIndex: 2, d: 0.55, spacingRatio: 3.2, edgeRatio: 1.1, b: 0.65, h: 0.6, R: 1750,
      edition: 1994, F: 6000, Mx: 0, My: 0, steelIndex: 2, as: 0.1 },
    900: { pileKind: 900, capForm: 8, gradeIndex: 4, d: 0.4, spacingRatio: 3, edgeRatio: 1, b: 0.6, h: 0.6, R: 1500,
      edition: 2008, F: 7200, Mx: 30, My: -40, steelIndex: 1, as: 0.12 } } })));
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  const shown = async () => {
    await driver.command("capForm");
    await page.waitForSelector("#input-dialog[open]");
    const inputs = await page.evaluate(() => [document.querySelector(".cap-form[aria-pressed=true]").dataset.code,
      document.querySelector("#input-edition").value, ...["d", "R", "F", "Mx"].map((id) => document.querySelector(`#input-${id}`).value)]);
    await page.click("#input-cancel");
    await page.waitForSelector("#input-dialog:not([open])");
    return inputs.join(" ");
  };
  const square = await shown();
  await driver.command("pileRound");
  const round = await shown();
  check(square === "8 2008 0.4 1500 7200 30" && round === "5 1994 0.55 1750 6000 0", `an earlier state restored: ${square} / ${round}`);
  const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("kelmora.state")).document);
  check(kept.kind === 888 && kept.round.form === 5 && kept.round.D_ratio === 3.2 && kept.square.edition === "JGJ 94-2008",
    `the state kept as the project file writes a case: ${JSON.stringify(kept)}`);
}

// The first visit: the module's WebAssembly is a file of its own, compiled while it downloads
// and sent compressed; the service worker keeps what the page loaded without downloading any
// of it again, each file once.
async function firstVisit(page, requested) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const wasm = new URL("kelmora.wasm", page.url()).href;
  const loaded = await page.evaluate(async (address) => ({
    streamed: window.kelmoraStreamed,
    timing: performance.getEntriesByName(address).map(({ encodedBodySize, decodedBodySize }) => ({ encodedBodySize, decodedBodySize })),
    kept: (await Promise.all((await caches.keys()).map(async (name) => (await caches.open(name)).keys())))
      .flat().map((request) => new URL(request.url).pathname),
  }), wasm);
  check(JSON.stringify(loaded.streamed) === JSON.stringify([wasm]), `the WebAssembly compiled while it downloads: ${loaded.streamed}`);
  const [transfer] = loaded.timing;
  check(transfer && transfer.encodedBodySize < transfer.decodedBodySize / 2,
    `kelmora.wasm sent compressed: ${JSON.stringify(loaded.timing)}`);
  const counts = {};
  for (const request of requested) counts[request] = (counts[request] ?? 0) + 1;
  // Not even asked for again: a server's "not modified" would still cost a round trip each.
  const twice = Object.entries(counts).filter(([, count]) => count > 1);
  check(twice.length === 0, `asked for more than once on the first visit: ${JSON.stringify(twice)}`);
  const kept = [...loaded.kept].sort();
  const expected = ["/", "/icon.svg", "/kelmora.js", "/kelmora.wasm", "/page.js", "/style.css"];
  check(JSON.stringify(kept) === JSON.stringify(expected), `the service worker keeps: ${kept}`);
  check(expected.every((file) => counts[file] === 1), `the files the page loaded: ${JSON.stringify(counts)}`);
}

async function main() {
  const requested = [];
  const { server, url } = await serveSite(args.site, 0, { onRequest: (request) => requested.push(request) });
  const browser = await launch(folder);
  try {
    const page = await openPage(browser, url, downloads);
    await firstVisit(page, requested);
    const driver = new Driver(page, downloads);
    const bytes = await designSession(driver, args.screenshots);
    await continueUploaded(driver);
    await continueEmptyUploaded(driver);
    const messages = await badInputs(driver, args.screenshots);
    await saveWithoutFile(driver);
    await batch(driver);
    await verdictWithinTolerance(driver);
    await typedFileName(driver);
    await deleteOpenFile(driver);
    await longFileNames(driver);
    await earlierState(driver);
    await offline(browser, page, server);
    await fromFolder(browser);
    const foreign = page.requests.filter((request) => !request.startsWith(url) && !/^(data|blob):/.test(request));
    check(foreign.length === 0, `requests beyond the page's own files: ${foreign.join(", ")}`);
    check(page.errors.length === 0, `errors in the page: ${page.errors.join("; ")}`);
    console.log(`page: two rows saved, reloaded and downloaded as the desktop's ${bytes} bytes, and a row after an opened file; ` +
      `${messages} messages as the desktop's; ` +
      `batch CSV as kelmora-calc's; offline and from a folder; ${page.requests.length} requests, all the page's own`);
  } finally {
    await browser.close();
    if (server.listening) server.close();
  }
}

main().then(() => fs.rmSync(folder, { recursive: true, force: true }), (error) => {
  console.error(error.message);
  console.error(`(the browser's profile and downloads are kept in ${folder})`);
  process.exit(1);
});
