// The calculation sheet of the last calculation as a page to print (A4, the print style in
// style.css): the desktop's sheet, composed by the C++ document in the page's language
// (kelmora.sheet), laid out here section by section: rows of one or two cells, texts that
// wrap, the checks table with each check's method, governing detail and values, the plan.
"use strict";

window.KelmoraSheet = (() => {
  const $ = (id) => document.getElementById(id);

  function element(tag, text, className) {
    const node = document.createElement(tag);
    if (text !== undefined) node.textContent = text;
    if (className) node.className = className;
    return node;
  }

  //! A section's lines: consecutive rows in one table (a row of one cell across both
  //! columns), a wrapped text as a paragraph.
  function lines(list) {
    const nodes = [];
    let table = null;
    for (const line of list) {
      if (line.wrapped) {
        table = null;
        for (const text of line.cells) nodes.push(element("p", text, "wrapped"));
        continue;
      }
      if (!table) nodes.push(table = element("table", undefined, "rows"));
      const row = table.insertRow();
      for (const text of line.cells) row.insertCell().textContent = text;
      if (line.cells.length === 1) row.cells[0].colSpan = 2;
    }
    return nodes;
  }

  function checksTable(block) {
    const table = element("table", undefined, "checks");
    const head = table.createTHead().insertRow();
    for (const heading of block.checkHeadings) head.append(element("th", heading));
    for (const check of block.checks) {
      // A check and what stands under it in one group, which a page break does not split.
      const body = table.createTBody();
      const row = body.insertRow();
      if (check.exceeded) row.className = "fails";
      row.insertCell().textContent = check.check;
      for (const text of [check.capacity, check.demand, check.utilisation]) {
        Object.assign(row.insertCell(), { textContent: text, className: "number" });
      }
      row.insertCell().textContent = check.verdict;
      for (const text of [check.method, check.detail, ...check.terms].filter(Boolean)) {
        const under = body.insertRow();
        under.className = "terms";
        Object.assign(under.insertCell(), { textContent: text, colSpan: block.checkHeadings.length });
      }
    }
    return table;
  }

  function section(block) {
    const node = element("section");
    node.dataset.section = block.section;
    if (block.heading) node.append(element("h2", block.number + block.heading));
    if (block.section === "plan") {
      const figure = element("figure", undefined, "sheet-plan");
      figure.innerHTML = block.svg.replace(/^<\?xml[^>]*>\s*/, "");
      node.append(figure, ...lines(block.lines));
    } else if (block.section === "checks") {
      node.append(checksTable(block));
    } else {
      node.append(...lines(block.lines));
    }
    return node;
  }

  function compose(kelmora, record) {
    const content = kelmora.sheet(record.designCase, record.evaluation.h0Evaluated,
      new Date().toLocaleDateString("sv-SE"), window.KelmoraLanguage === "en");
    const header = element("header");
    header.append(element("h1", content.title), element("p", content.program), element("p", content.date));
    $("sheet").replaceChildren(header, ...content.blocks.map(section), element("p", content.basis, "basis"));
  }

  //! Shows the sheet of record ({designCase, evaluation}) over the page, to print or close.
  function show(kelmora, record) {
    compose(kelmora, record);
    const view = $("sheet-view");
    view.hidden = false;
    document.body.classList.add("showing-sheet");
    $("sheet-print").onclick = () => window.print();
    $("sheet-close").onclick = () => {
      view.hidden = true;
      document.body.classList.remove("showing-sheet");
    };
    $("sheet-print").focus();
  }

  return { show };
})();
