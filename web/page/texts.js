// Every text the page shows, by key, in Chinese and in English (the desktop's captions,
// menus, messages and their English translations are the model). The messages of the checks
// come from the C++ document in Chinese; KelmoraMessage gives them in the page's language.
"use strict";

window.KelmoraTexts = {
  zh: {
    "app.title": "承台计算",
    "app.loading": "正在载入计算程序……",
    "app.failed": "计算程序无法载入：",
    "app.edition": "浏览器版",
    "menu.file": "文件",
    "menu.file.new": "新建...",
    "menu.file.open": "打开...",
    "menu.file.close": "关闭",
    "menu.file.download": "下载结果文件",
    "menu.pile": "桩型",
    "menu.pile.round": "圆桩",
    "menu.pile.square": "方桩",
    "menu.capForm": "承台形式及尺寸",
    "menu.calculate": "冲切、剪切、配筋计算",
    "menu.batch": "成批计算...",
    "menu.help": "帮助",
    "menu.help.about": "关于承台计算",
    "status.ready": "就绪",
    "status.noFile": "未打开结果文件",
    "status.file": "结果文件：{name}（{rows}行）",
    "status.pile.888": "圆桩",
    "status.pile.900": "方桩",
    "status.cap": "承台：{name}（{project}）",
    "plan.zoom": "显示比例",
    "results.title": "结果文件",
    "results.none": "未打开结果文件。请选择菜单“文件”中的“新建...”或“打开...”。",
    "results.stored": "结果文件保存在本浏览器中，刷新或关闭页面不会丢失；用“下载结果文件”存到电脑上打印。",
    "input.title.888": "选择承台形式及尺寸（圆桩）",
    "input.title.900": "选择承台形式及尺寸（方桩）",
    "input.forms": "承台形式",
    "input.concrete": "混凝土",
    "input.section": "柱截面尺寸(m)",
    "input.width": "柱宽",
    "input.height": "柱高",
    "input.pileSize": "桩尺寸d(m)",
    "input.spacing": "桩距D/桩尺寸d",
    "input.force": "单桩承载力设计值(kN)",
    "input.edge": "桩心至承台边c/桩尺寸d",
    "button.ok": "确定",
    "button.cancel": "取消",
    "noFile.offer": "可以现在新建或打开一个结果文件，本次计算结果随即存入。",
    "noFile.new": "新建...",
    "noFile.open": "打开...",
    "result.title": "冲切、剪切、配筋计算结果",
    "result.required": "计算所需h0(m)",
    "result.corner": "角桩冲切",
    "result.column": "整体冲切",
    "result.shear": "剪       切",
    "result.selected": "用户选定h0(m)",
    "result.recompute": "确定",
    "result.bars": "根据用户选定的h0配筋(II级钢筋, 平方毫米)",
    "result.asx1": "水平钢筋Asx或",
    "result.asx2": "三桩底边钢筋",
    "result.asy1": "竖向钢筋Asy或",
    "result.asy2": "三桩腰边钢筋",
    "result.save": "计算结果存盘",
    "result.leave": "退出",
    "file.new": "新建结果文件",
    "file.open": "打开结果文件",
    "file.name": "文件名",
    "file.stored": "本浏览器中的结果文件",
    "file.noneStored": "（还没有）",
    "file.rows": "{rows}行",
    "file.upload": "从电脑上打开...",
    "file.download": "下载",
    "file.delete": "删除",
    "file.needName": "请输入文件名。",
    "file.nameTooLong": "文件名“{name}”太长（{bytes}字节），下载到电脑时最多{most}字节（一个汉字3字节）。请用短一些的文件名。",
    "file.confirmReplace": "本浏览器中已有结果文件“{name}”（{rows}行）。用电脑上的文件替换它？",
    "file.confirmDelete": "删除本浏览器中的结果文件“{name}”（{rows}行）？请先下载需要保留的结果。",
    "file.readFailed": "无法读取文件“{name}”：{reason}。",
    "file.storageFailed": "本浏览器不能保存结果文件（{reason}），结果无法存盘。",
    "batch.title": "成批计算",
    "batch.explain": "选择一个CSV文件，第一行为 pile,form,grade,d,D_ratio,c_ratio,b,h,R，其后可加 code,F,Mx,My,steel,as（code为2008的行按JGJ 94-2008计算，R留空、给出F），每行一个承台；结果CSV与命令行 kelmora-calc batch 的输出相同。",
    "batch.choose": "选择CSV文件...",
    "batch.summary": "{input}：{rows}行已计算。",
    "batch.summaryProblems": "{input}：{rows}行已计算，{left}行已略去：",
    "batch.summaryInput": "无法计算{input}：{message}",
    "batch.unreadable": "下列各行无法读取：",
    "batch.refused": "下列各行的输入不能计算：",
    "batch.line": "第{line}行：{message}",
    "batch.reason": "{message}（{lines}）",
    "batch.oneLine": "第{lines}行",
    "batch.lines": "第{lines}行",
    "batch.lineSeparator": "、",
    "batch.moreLines": "，另有{count}行",
    "batch.moreRows": "另有{count}行未列出",
    "batch.download": "下载结果CSV",
    "batch.close": "关闭",
    "about.title": "关于承台计算",
    "about.text": "承台计算 {version}（浏览器版）：桩承台冲切、剪切及配筋计算。计算在本浏览器中进行，数据不离开本机。",
    "menu.output": "输出",
    "menu.output.sheet": "计算书...",
    "input.edition": "规范",
    "input.edition.1994": "JGJ 94-94（单桩承载力R）",
    "input.edition.2008": "JGJ 94-2008（柱底荷载）",
    "input.loads": "柱底荷载设计值",
    "input.F": "竖向力F(kN)",
    "input.Mx": "弯矩Mx(kN·m)",
    "input.My": "弯矩My(kN·m)",
    "input.bars": "钢筋",
    "input.steel": "牌号",
    "input.as": "合力点至底as(m)",
    "result.governingMark": "控制",
    "evaluation.title": "冲切、剪切、配筋计算结果（JGJ 94-2008）",
    "evaluation.check": "验算",
    "evaluation.clause": "条文",
    "evaluation.demand": "作用(kN)",
    "evaluation.capacity": "承载力(kN)",
    "evaluation.utilisation": "作用/承载力",
    "evaluation.required": "所需h0(m)",
    "evaluation.verdict": "结论",
    "evaluation.bars": "钢筋",
    "evaluation.moment": "弯矩(kN·m)",
    "evaluation.areaRequired": "计算面积(mm²)",
    "evaluation.areaMinimum": "最小面积(mm²)",
    "evaluation.barsChosen": "配筋（实配面积）",
    "evaluation.basis": "依据",
    "evaluation.governing": "控制验算：{check}，所需h0 = {h0}",
    "evaluation.noGoverning": "有一项验算求不出所需的有效高度h0。",
    "evaluation.thickness": "承台厚度 h = h0 + as = {h0} + {as}，取 {h}（50 mm的倍数，不小于300 mm）",
    "evaluation.reactions": "桩顶净反力：{values}",
    "list.separator": "，",
    "check.corner": "角桩冲切",
    "check.column": "整体冲切",
    "check.shear": "剪切",
    "check.deepBeamBending": "深受弯构件受弯",
    "check.deepBeamShear": "深受弯构件受剪",
    "bars.alongX": "x向钢筋",
    "bars.alongY": "y向钢筋",
    "bars.baseBand": "底边钢筋带",
    "bars.leftWaistBand": "左腰钢筋带",
    "bars.rightWaistBand": "右腰钢筋带",
    "bars.nothingFits": "直径32 mm、间距100 mm的钢筋仍不足，请加大承台",
    "bars.notComputable": "无法配筋",
    "bars.line": "{run}：{bars}{basis}",
    "bars.basis": "（{basis}）",
    "bars.withArea": "{bars}（{area}）",
    "bars.topX": "顶部x向钢筋",
    "bars.topY": "顶部y向钢筋",
    "bars.horizontal": "水平分布钢筋",
    "bars.vertical": "竖向分布钢筋",
    "bars.distributed": "双排{bars}，配筋率{ratio}",
    "basis.distributed": "最小配筋率{minimum}（GB 50010 G.0.12）",
    "basis.bending": "受弯计算",
    "basis.minimumRatio": "最小配筋率",
    "basis.barLimits": "最小直径、最大间距",
    "basis.columnCoversPiles": "柱截面覆盖桩群，按构造配筋",
    "basis.twoPileCrossBars": "二桩承台横向钢筋，按构造配筋",
    "menu.project": "工程...",
    "project.title": "工程“{name}”",
    "project.titleNone": "工程（未打开）",
    "project.name": "编号",
    "project.count": "数量",
    "project.remark": "备注",
    "project.pile": "桩型",
    "project.form": "承台形式",
    "project.edition": "规范",
    "project.h0": "选定h0 (m)",
    "project.none": "工程中还没有承台。",
    "project.newName": "承台编号：",
    "project.add": "添加图示承台",
    "project.open": "从电脑上打开工程...",
    "project.download": "下载工程",
    "project.use": "选用",
    "project.refused": "不予计算",
    "project.refusedCap": "承台“{name}”：{reason}",
    "project.refusedCaps": "下列承台超出了能建造的承台的限制，不予计算；请选用这些承台逐一修改：\n{caps}",
    "project.readFailed": "无法打开工程文件“{name}”：{reason}",
    "project.takenGone": "承台“{name}”已不在打开的工程中（本页的另一窗口打开了另一个工程），这次的修改未存入工程。",
    "sheet.noCalculation": "请先进行冲切、剪切、配筋计算。",
    "sheet.print": "打印...",
    "sheet.close": "关闭",
  },
};

window.KelmoraTexts.en = window.KelmoraEnglishTexts;

//! The desktop's choice: the first of the browser's languages that is English or Chinese
//! decides; Chinese when neither is among them.
window.KelmoraLanguage = (() => {
  for (const tag of navigator.languages?.length ? navigator.languages : [navigator.language ?? ""]) {
    const language = String(tag).toLowerCase().split("-")[0];
    if (language === "en" || language === "zh") return language;
  }
  return "zh";
})();

window.KelmoraText = (key, values = {}) => {
  const text = window.KelmoraTexts[window.KelmoraLanguage][key] ?? window.KelmoraTexts.zh[key] ?? key;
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

//! The caption of cap form code in the page's language; caption, when given, is its Chinese
//! caption (a dialog's view brings it), else the module says it.
window.KelmoraCaption = (kelmora, code, caption) => (window.KelmoraLanguage === "en" ? window.KelmoraEnglishCaptions[code]
  : caption ?? kelmora.capForms().find((form) => form.code === code)?.caption) ?? String(code);
