// The page's texts in its language, Chinese or English as the desktop chooses: its own words
// (words.js) and the desktop's cap form captions through the catalogue compiled from the
// translation file (catalogue_en.js). The messages of the checks come from the C++ document
// in Chinese; KelmoraMessage gives them in the page's language (messages_en.js).
"use strict";

//! The desktop's choice: the first of the browser's languages that is English or Chinese
//! decides; Chinese when neither is among them.
window.KelmoraLanguage = (() => {
  for (const tag of navigator.languages?.length ? navigator.languages : [navigator.language ?? ""]) {
    const language = String(tag).toLowerCase().split("-")[0];
    if (language === "en" || language === "zh") return language;
  }
  return "zh";
})();

//! A text of the translation file in the page's language: its English from the catalogue,
//! its source when it has none or the page speaks Chinese.
window.KelmoraTranslate = (context, source) => (window.KelmoraLanguage === "en"
  ? window.KelmoraCatalogue[`${context}\u0004${source}`] ?? source : source);

//! The page's word of key (words.js) in the page's language, its {name} placeholders filled.
window.KelmoraText = (key, values = {}) => {
  const word = window.KelmoraWords[key];
  const text = word ? window.KelmoraTranslate(word.context, word.source) : key;
  return text.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
};

//! A message of the C++ document (Chinese) in the page's language.
window.KelmoraMessage = (text) => {
  if (window.KelmoraLanguage !== "en") return text;
  const english = window.KelmoraEnglishMessages;
  if (text in english.whole) return english.whole[text];
  const positive = /^(.+)必须为正数。$/.exec(text);
  if (positive && positive[1] in english.fields) return `${english.fields[positive[1]]} must be a positive number.`;
  const taken = /^已有承台“(.*)”，请换一个编号。$/.exec(text);
  if (taken) return `There is already a cap “${taken[1]}”; choose another name.`;
  const notMet = /^(.+)验算（(.+)）在(\d+) m以内的任何有效高度h0都不能满足，请调整桩、承台或柱的尺寸，或核对荷载。$/.exec(text);
  if (notMet && notMet[1] in english.checks) {
    return `${english.checks[notMet[1]]} (${notMet[2]}): no effective depth h0 up to ${notMet[3]} m holds; `
      + "change the piles, the cap or the column, or check the loads.";
  }
  for (const [pattern, english] of window.KelmoraEnglishMessages.patterns) {
    const match = pattern.exec(text);
    if (match) return english(...match.slice(1));
  }
  const named = /^([^：]+)：(.+)$/s.exec(text);
  if (named && named[1] in english.dialogFields) return `${english.dialogFields[named[1]]}: ${window.KelmoraMessage(named[2])}`;
  const gone = /^工程中已没有承台“(.*)”。$/.exec(text);
  if (gone) return `The project has no cap “${gone[1]}” any more.`;
  const unsolved = /^(.+)验算求不出所需的有效高度h0，请检查输入数据。$/.exec(text);
  if (unsolved && unsolved[1] in english.checks) return `${english.checks[unsolved[1]]}: no effective depth h0 can be found; please check the inputs.`;
  // An English message that names a place (the project reader's "“case” of cap 1 (CT-7): …")
  // and ends in one of the document's own.
  const placed = /^(.*: )(.+)$/s.exec(text);
  if (placed) {
    const tail = window.KelmoraMessage(placed[2]);
    if (tail !== placed[2]) return placed[1] + tail;
  }
  return text;
};

//! The caption of cap form code in the page's language (the desktop's, context "CapForm");
//! caption, when given, is its Chinese caption (a dialog's view brings it), else the module
//! says it.
window.KelmoraCaption = (kelmora, code, caption) => {
  const chinese = caption ?? kelmora.capForms().find((form) => form.code === code)?.caption;
  return chinese === undefined ? String(code) : window.KelmoraTranslate("CapForm", chinese);
};
