// The calculation sheet of the last calculation as a page to print (A4, the print style in
// style.css): the inputs, the dimensioned plan (the plan's SVG drawing), the required and
// selected depths, each check at the selected depth with its intermediate values, and the
// bars; for JGJ 94-2008 also the pile reactions, the thickness, how the code's rules were
// applied to the cap form, and the engine's notes.
"use strict";

window.KelmoraSheet = (() => {
  const t = window.KelmoraText;
  const present = window.KelmoraPresent;
  const $ = (id) => document.getElementById(id);
  // The drawing's frame on the A4 page within its 15 mm margins, below the texts [mm].
  const kPlanFrame = { width: 170, height: 110 };

  function element(tag, text, className) {
    const node = document.createElement(tag);
    if (text !== undefined) node.textContent = text;
    if (className) node.className = className;
    return node;
  }

  function lines(list) {
    const block = element("div", undefined, "lines");
    for (const line of list) block.append(element("p", line));
    return block;
  }

  function inputRows(kelmora, record) {
    const c = record.designCase;
    const g = (value) => kelmora.formatNumber(value);
    const args = kelmora.designArguments(c);
    const materials = kelmora.materials(c);
    const round = c.pileKind === 888;
    const grade = kelmora.gradeNames()[c.gradeIndex];
    const rows = [
      [t("sheet.pile", { kind: t(`status.pile.${c.pileKind}`) }),
        t("sheet.form", { n: c.capForm, caption: window.KelmoraCaption(kelmora, c.capForm) })],
      [t(`sheet.concrete.${c.edition}`, { grade, ft: g(materials.ft), fc: g(materials.fc) })],
      [t(round ? "sheet.diameter" : "sheet.side", { d: g(c.d) }), t(round ? "sheet.aRound" : "sheet.aSquare", { a: g(args.a) })],
      [t("sheet.spacing", { ratio: g(c.spacingRatio), D: g(args.D) }), t("sheet.edge", { ratio: g(c.edgeRatio), c: g(args.c) })],
    ];
    if (c.edition === 2008) {
      rows.push([t("sheet.column", { b: g(c.b), h: g(c.h) }), t("sheet.F", { F: g(c.F) })],
        [t("sheet.moments", { Mx: g(c.Mx), My: g(c.My) })],
        [t("sheet.steel", { steel: kelmora.steelGradeNames()[c.steelIndex], fy: g(materials.fy) }), t("sheet.as", { as: g(c.as) })]);
    } else {
      rows.push([t("sheet.column", { b: g(c.b), h: g(c.h) }), t("sheet.R", { R: g(c.R) })]);
    }
    const table = element("table", undefined, "inputs");
    for (const row of rows) {
      const tr = table.insertRow();
      for (const text of row) tr.insertCell().textContent = text;
      if (row.length === 1) tr.cells[0].colSpan = 2;
    }
    return table;
  }

  function depthLines(kelmora, record) {
    const evaluation = record.evaluation;
    const list = evaluation.checks.map((check) => t("sheet.requiredDepth", { check: present.checkName(check),
      h0: check.required ? present.depth(kelmora, check.h0Required) : present.verdict(check) }));
    const governing = evaluation.checks[evaluation.governing];
    list.push(governing ? t("sheet.governingDepth", { h0: present.depth(kelmora, evaluation.h0Governing), check: present.checkName(governing) })
      : t("sheet.noGoverningDepth"));
    list.push(t("sheet.selectedDepth", { h0: present.depth(kelmora, evaluation.h0Evaluated) }));
    if (evaluation.edition === 2008) {
      list.push(t("evaluation.thickness", { h0: present.depth(kelmora, evaluation.h0Evaluated),
        as: present.depth(kelmora, record.designCase.as), h: present.depth(kelmora, evaluation.thickness) }));
    }
    return lines(list);
  }

  function checksTable(kelmora, evaluation) {
    const table = element("table", undefined, "checks");
    const head = table.createTHead().insertRow();
    for (const key of ["sheet.check", "sheet.capacity", `sheet.demand.${evaluation.edition}`, `sheet.utilisation.${evaluation.edition}`, "sheet.verdict"]) {
      head.append(element("th", t(key)));
    }
    for (const check of evaluation.checks) {
      // A check and its values in one group, which a page break does not split.
      const body = table.createTBody();
      const row = body.insertRow();
      if (check.verdict === "fails") row.className = "fails";
      row.insertCell().textContent = check.clause ? t("sheet.checkClause", { check: present.checkName(check), clause: check.clause }) : present.checkName(check);
      const numbers = check.required ? [present.fixed(kelmora, check.capacity, 1, check.unit), present.fixed(kelmora, check.demand, 1, check.unit), present.ratio(kelmora, check.utilisation)]
        : [present.kNone, present.kNone, present.kNone];
      for (const text of numbers) Object.assign(row.insertCell(), { textContent: text, className: "number" });
      row.insertCell().textContent = Number.isFinite(check.capacity) || !check.required ? present.verdict(check) : present.kNone;
      const terms = [present.detail(check), check.terms.map((item) => present.term(kelmora, item)).join(t("list.separator"))].filter(Boolean);
      if (terms.length === 0) continue;
      const termRow = body.insertRow();
      termRow.className = "terms";
      Object.assign(termRow.insertCell(), { textContent: terms.join(t("list.sentence")), colSpan: 5 });
    }
    return table;
  }

  function steelLines(kelmora, record) {
    const evaluation = record.evaluation;
    const form3 = record.designCase.capForm === 3;
    const list = [t(form3 ? "sheet.asxBase" : "sheet.asx", { area: present.area(kelmora, evaluation.steel.Asx) }),
      t(form3 ? "sheet.asyWaist" : "sheet.asy", { area: present.area(kelmora, evaluation.steel.Asy) })];
    if (evaluation.edition === 2008) {
      list.push(t("sheet.moments.result", { Mx: present.fixed(kelmora, evaluation.Mx, 1, "kN·m"), My: present.fixed(kelmora, evaluation.My, 1, "kN·m") }),
        t("sheet.minimum", { Asx: present.area(kelmora, evaluation.steelMinimum.Asx), Asy: present.area(kelmora, evaluation.steelMinimum.Asy) }));
      if (evaluation.MxTop > 0 || evaluation.MyTop > 0) {
        list.push(t("sheet.top", { Mx: present.fixed(kelmora, evaluation.MxTop, 1, "kN·m"), My: present.fixed(kelmora, evaluation.MyTop, 1, "kN·m"),
          Asx: present.area(kelmora, evaluation.steelTop.Asx), Asy: present.area(kelmora, evaluation.steelTop.Asy) }));
      }
      const deep = evaluation.deepBeam;
      if (deep && deep.member) {
        list.push(t("sheet.deepBeam", { ratio: present.ratio(kelmora, deep.spanRatio),
          minimum: present.percent(kelmora, deep.longitudinalMinimumRatio) }));
      }
      const terms = evaluation.bendingTerms.map((item) => present.term(kelmora, item)).join(t("list.separator"));
      if (terms) list.push(terms);
    }
    list.push(...present.barLines(evaluation));
    for (const [run, bars] of present.distributedBars(evaluation)) {
      list.push(t("sheet.distributed", { run: t(`bars.${run}`), bars: present.distributedText(kelmora, bars),
        minimum: present.percent(kelmora, bars.minimumRatio) }));
    }
    return lines(list);
  }

  function currentCodeParts(kelmora, record, sheet, number) {
    const evaluation = record.evaluation;
    sheet.append(element("h2", t("sheet.heading.reactions", { number: number() })));
    sheet.append(lines([evaluation.reactions.map((value, index) => `N${index + 1} = ${present.force(kelmora, value)}`).join(t("list.separator"))]));
    const rules = kelmora.formRules(record.designCase.capForm, window.KelmoraLanguage === "en");
    sheet.append(element("h2", t("sheet.heading.rules", { number: number() })));
    const ruleLines = [rules.columnPunching, rules.cornerPiles, rules.shear, rules.bending].map((rule, index) =>
      t("sheet.rule", { check: t(["check.column", "check.corner", "check.shear", "sheet.bending"][index]), rule }));
    // The two-pile cap's checks as a deep flexural member.
    for (const kind of ["deepBeamBending", "deepBeamShear"]) {
      if (rules[kind]) ruleLines.push(t("sheet.rule", { check: t(`check.${kind}`), rule: rules[kind] }));
    }
    sheet.append(lines(ruleLines));
    if (present.notes(evaluation).length > 0) {
      sheet.append(element("h2", t("sheet.heading.notes", { number: number() })));
      sheet.append(lines(present.notes(evaluation)));
    }
  }

  function compose(kelmora, record) {
    const sheet = $("sheet");
    const evaluation = record.evaluation;
    let count = 0;
    // Chinese sheets number their parts 一、二、…, English ones 1. 2. …
    const numerals = [...t("sheet.numerals")];
    const number = () => t("sheet.number", { n: numerals[count++] ?? String(count) });
    const header = element("header");
    header.append(element("h1", t("sheet.title")),
      element("p", t("sheet.program", { version: kelmora.version() })),
      element("p", t("sheet.date", { date: new Date().toLocaleDateString("sv-SE") })));
    const plan = kelmora.planDrawing(record.designCase, kPlanFrame.width, kPlanFrame.height);
    const figure = element("figure", undefined, "sheet-plan");
    figure.innerHTML = plan.svg.replace(/^<\?xml[^>]*>\s*/, "");
    sheet.replaceChildren(header,
      element("h2", t("sheet.heading.inputs", { number: number() })), inputRows(kelmora, record),
      element("h2", window.KelmoraLanguage === "en" ? t("sheet.heading.plan", { number: number(), scale: plan.scale })
        : number() + plan.title), figure,
      element("h2", t("sheet.heading.depths", { number: number() })), depthLines(kelmora, record),
      element("h2", t("sheet.heading.checks", { number: number(), h0: present.depth(kelmora, evaluation.h0Evaluated) })),
      checksTable(kelmora, evaluation),
      element("h2", t("sheet.heading.bars", { number: number() })), steelLines(kelmora, record));
    if (evaluation.edition === 2008) currentCodeParts(kelmora, record, sheet, number);
    sheet.append(element("p", t(`sheet.basis.${evaluation.edition}`), "basis"));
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
