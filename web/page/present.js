// How the engine's evaluation reads on the page's sheet: its numbers in the
// C++ number formatting (depths to the millimetre, forces to 0.1 kN, areas to 0.1 mm²), the
// names of its checks, verdicts and bar groups, and the bars as engineers write them. Nothing
// here computes: every value comes from the evaluation as the engine gave it.
"use strict";

window.KelmoraPresent = (() => {
  const t = window.KelmoraText;
  const kNone = "—";

  //! value to decimals as the C++ sheet writes it, with its unit, or "—" when there is none.
  function fixed(kelmora, value, decimals, unit = "") {
    if (!Number.isFinite(value)) return kNone;
    return kelmora.formatFixed(value, decimals) + (unit ? ` ${unit}` : "");
  }

  const depth = (kelmora, h0) => fixed(kelmora, h0, 3, "m");
  const force = (kelmora, value) => fixed(kelmora, value, 1, "kN");
  const area = (kelmora, value) => fixed(kelmora, value, 1, "mm²");
  const ratio = (kelmora, value) => fixed(kelmora, value, 3);

  function checkName(check) {
    return t(`check.${check.kind}`);
  }


  //! One group of bars: where it runs, and the bars chosen or why there are none.
  function barGroupText(group) {
    const run = t(`bars.${group.run}`);
    if (group.status !== "chosen") return t("bars.line", { run, bars: t(`bars.${group.status}`), basis: "" });
    const basis = group.basis === "bending" ? "" : t("bars.basis", { basis: t(`basis.${group.basis}`) });
    return t("bars.line", { run, bars: barText(group), basis });
  }

  function barLines(evaluation) {
    return evaluation.bars.map(barGroupText);
  }

  //! A ratio as a percentage to three decimals ("0.202%"), or "—".
  const percent = (kelmora, value) => (Number.isFinite(value) ? `${kelmora.formatFixed(value * 100, 3)}%` : kNone);

  //! A deep flexural member's distributed bars of one direction ("horizontal", "vertical"):
  //! the bars in each face and their ratio, or why there are none.
  function distributedText(kelmora, bars) {
    if (bars.status !== "chosen") return t(`bars.${bars.status}`);
    return t("bars.distributed", { bars: barText(bars), ratio: percent(kelmora, bars.ratio) });
  }

  //! The distributed bars the evaluation has: both directions of a deep flexural member.
  function distributedBars(evaluation) {
    const deep = evaluation.deepBeam;
    if (!deep || !deep.member) return [];
    return [["horizontal", deep.horizontal], ["vertical", deep.vertical]];
  }

  //! The engine's words on a check (which pile or section governs, or why it is not
  //! required, and its verdict) and its notes, in the page's language: the engine gives both.
  const inEnglish = () => window.KelmoraLanguage === "en";
  const detail = (check) => (inEnglish() ? check.detailEnglish : check.detail);
  //! The check's verdict as the sheet words it ("满足（在求解精度内）" …, "不需验算").
  const verdict = (check) => (inEnglish() ? check.verdictTextEnglish : check.verdictText);
  const notes = (evaluation) => (inEnglish() ? evaluation.notesEnglish : evaluation.notes);
  //! A group's bar mark with its grade named ("16C25@150（HRB400）"), in the page's language.
  function barText(bars) {
    return inEnglish() ? bars.textEnglish : bars.text;
  }

  function term(kelmora, item) {
    return `${item.symbol} = ${kelmora.formatNumber(item.value)}${item.unit ? ` ${item.unit}` : ""}`;
  }

  return { kNone, fixed, depth, force, area, ratio, checkName, verdict, barGroupText,
    barLines, detail, notes, term, percent, distributedText, distributedBars, barText };
})();
