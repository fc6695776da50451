// The English of the C++ document's messages, which still come to the page in Chinese: whole
// messages, the field names of the one message that names a field, the dialogs' names of
// their edits, the checks' names, and the limits of a cap with the numbers they name.
// KelmoraMessage (texts.js) reads them.
"use strict";

// The C++ document's messages in English: whole messages, and the field names of the one
// message that names a field.
window.KelmoraEnglishMessages = {
  whole: {
    "请输入一个数字。": "Please enter a number.",
    "未给定文件名，请选择菜单“文件”": "No results file is open; choose one in the File menu.",
    "承台形式无效，请重新选择承台形式。": "The cap form is not valid; choose the cap form again.",
    "混凝土等级无效，请重新选择混凝土等级。": "The concrete grade is not valid; choose the grade again.",
    "在选定的有效高度h0下无法计算钢筋面积Asx、Asy，请检查输入数据。": "The bar areas Asx and Asy cannot be computed at the selected depth h0; please check the inputs.",
    "用户选定h0必须是大于0的数。": "The selected h0 must be a number above 0.",
    "用户选定h0太小，无法计算钢筋面积Asx、Asy。": "The selected h0 is too small for the bar areas Asx and Asy to be computed.",
    "弯矩Mx必须为有限的数。": "The moment Mx must be a finite number.",
    "弯矩My必须为有限的数。": "The moment My must be a finite number.",
    "钢筋牌号无效，请重新选择钢筋牌号。": "The bar grade is not valid; choose the bar grade again.",
    "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。": "Both piles of the two-pile cap lie on the x axis and cannot carry a moment Mx about it; set Mx to 0.",
    "规范版本无效，请重新选择规范版本。": "The code edition is not valid; choose the code again.",
    "承台编号不能为空": "The cap name must not be empty",
    "承台编号太长": "The cap name is too long",
    "承台编号不能含控制字符": "The cap name must not hold control characters",
    "承台编号不是 UTF-8 文本": "The cap name is not UTF-8 text",
    "该文件已被删除、移走或替换": "the file has been deleted, moved or replaced",
    "请用小数点“.”，不要用逗号“,”。": "Please use a point “.” as the decimal mark, not a comma “,”.",
  },
  // The dialogs' names of their edits, which a message about what was typed there leads with.
  dialogFields: { "桩尺寸d": "Pile size d", "桩距D/桩尺寸d": "Spacing D/d", "桩心至承台边c/桩尺寸d": "Pile centre to edge c/d",
    "柱宽": "Width", "柱高": "Height", "单桩承载力设计值": "Design force per pile", "柱底竖向力设计值F": "Vertical design force F",
    "弯矩Mx": "Moment Mx", "弯矩My": "Moment My", "钢筋合力点至承台底的距离as": "Bar centroid to cap bottom as",
    "用户选定h0": "Selected h0" },
  fields: {
    "桩尺寸d": "Pile size d", "桩距D/桩尺寸d": "Spacing D/d", "桩心至承台边c/桩尺寸d": "Pile centre to edge c/d",
    "柱宽b": "Column width b", "柱高h": "Column height h", "单桩承载力设计值R": "Design force per pile R",
    "柱底竖向力设计值F": "Column vertical force F", "钢筋合力点至承台底的距离as": "Bar centroid to cap bottom as",
  },
  checks: { "角桩冲切": "Corner-pile punching", "整体冲切": "Column punching", "剪切": "Shear",
    "深受弯构件受弯": "Deep-beam bending", "深受弯构件受剪": "Deep-beam shear" },
  // The limits of a cap that can be built, with the numbers they name.
  patterns: [
    [/^桩距D\/桩尺寸d为(.+)，不能小于(.+)：桩距小于桩尺寸时，相邻的桩相互重叠。$/,
      (ratio, least) => `The spacing D/d is ${ratio} and must be at least ${least}: at a spacing below the pile size, neighbouring piles overlap.`],
    [/^桩心至承台边c\/桩尺寸d为(.+)，不能小于(.+)：桩心至承台边的距离小于桩尺寸的一半时，桩伸出承台之外。$/,
      (ratio, least) => `Pile centre to edge c/d is ${ratio} and must be at least ${least}: nearer than half the pile size to the cap edge, a pile reaches out of the cap.`],
    [/^柱宽b为(.+) m，柱截面超出承台：柱中心至x向较近的承台边为(.+) m，b不能大于(.+) m。$/,
      (b, reach, most) => `The column width b is ${b} m and reaches beyond the cap: the nearer cap edge along x is ${reach} m from the column centre, so b can be at most ${most} m.`],
    [/^柱高h为(.+) m，柱截面超出承台：柱中心至y向较近的承台边为(.+) m，h不能大于(.+) m。$/,
      (h, reach, most) => `The column height h is ${h} m and reaches beyond the cap: the nearer cap edge along y is ${reach} m from the column centre, so h can be at most ${most} m.`],
    [/^钢筋合力点至承台底的距离as为(.+) m，应在(.+)～(.+) m之间。$/,
      (as, least, most) => `The bar centroid to cap bottom as is ${as} m; it must lie between ${least} and ${most} m.`],
    // The document's results file, its questions and what it says after a save.
    [/^已存盘：第(\d+)行，文件“(.*)”$/s, (row, name) => `Saved: row ${row} of “${name}”`],
    [/^文件“(.*)”已有(\d+)行计算结果。清空并重新开始？$/s,
      (name, rows) => `The file “${name}” already holds ${rows} rows of results. Empty it and start again?`],
    [/^文件“(.*)”已有内容，不是承台计算的结果文件。清空并重新开始？$/s,
      (name) => `The file “${name}” holds other text and is not a results file of this program. Empty it and start again?`],
    [/^无法写入结果文件“(.*)”的表头：(.*)。结果文件未打开。$/s, (name, reason) =>
      `Cannot write the header of the results file “${name}”: ${window.KelmoraMessage(reason)}. No results file is open.`],
    [/^无法续写结果文件“(.*)”：(.*)。结果文件未打开。$/s, (name, reason) =>
      `Cannot continue the results file “${name}”: ${window.KelmoraMessage(reason)}. No results file is open.`],
    [/^无法写入结果文件“(.*)”：(.*)。本次计算结果未存盘。$/s, (name, reason) =>
      `Cannot write to the results file “${name}”: ${window.KelmoraMessage(reason)}. This result was not saved.`],
    [/^承台 (.*) 仍为修改前的数据：(.*)$/s,
      (name, reason) => `Cap ${name} keeps its data from before the change: ${window.KelmoraMessage(reason)}`],
    [/^无法打开或创建结果文件“(.*)”：(.*)。$/s,
      (name, reason) => `Cannot open or create the results file “${name}”: ${window.KelmoraMessage(reason)}.`],
  ],
};
