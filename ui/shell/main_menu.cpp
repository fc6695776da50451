#include "ui/shell/main_menu.h"

#include "document/kelmora_doc.h"
#include "ui/shell/command_ids.h"

namespace {

const MenuEntry kSeparator { 0, "", "", {} };

std::vector<MenuBarEntry> BuildMainMenu()
{
    const QKeySequence altN(Qt::ALT | Qt::Key_N);
    const QKeySequence altO(Qt::ALT | Qt::Key_O);
    const QKeySequence ctrlO(Qt::CTRL | Qt::Key_O);
    return {
        { "&F文件", 0, "",
            {
                { kIdResultFileNew, "&N新建",
                    "新建文本文件，将会话时的计算结果存入该文件供用户打印。", { altN } },
                kSeparator,
                // The caption names Ctrl+O; Alt+O opens as well, as the older key did.
                { kIdResultFileOpen, "&O打开...",
                    "打开已存在的文本文件，将会话时的计算结果追加到该文件供用户打印。"
                    "如果该文件不存在，新建该文件。",
                    { ctrlO, altO } },
                { kIdResultFileClose, "&C关闭", "关闭已打开的文件。", {} },
                kSeparator,
                { kIdAppExit, "&E退出", "保存结果并退出。", {} },
            } },
        { "桩型", 0, "",
            {
                { kIdPileRound, "圆桩", "设置为圆桩承台计算。", {} },
                { kIdPileSquare, "方桩", "设置为方桩承台计算。", {} },
            } },
        { "承台形式及尺寸", kIdCapForm, "选择承台形式及桩、柱尺寸以及混凝土强度等级等。", {} },
        { "冲切、剪切、配筋计算", kIdRunCalculation, "根据图示承台平面进行冲切、剪切、配筋等计算。",
            {} },
        { "输出", 0, "",
            {
                { kIdExportSheet, "导出计算书...", "将最近一次计算的计算书存为PDF文件。", {} },
                { kIdPrintSheet, "打印计算书...", "预览并打印最近一次计算的计算书。", {} },
                { kIdExportPlan, "导出平面图...", "将图示承台平面存为PNG、SVG、PDF或DXF文件。",
                    {} },
            } },
        { "帮助", 0, "",
            {
                { kIdAppAbout, "关于承台计算",
                    "Display program information, version number and copyright", {} },
            } },
    };
}

} // namespace

const std::vector<MenuBarEntry>& MainMenu()
{
    static const std::vector<MenuBarEntry> menu = BuildMainMenu();
    return menu;
}

const std::vector<Accelerator>& HiddenAccelerators()
{
    static const std::vector<Accelerator> accelerators = {
        { QKeySequence(Qt::ALT | Qt::Key_C), kIdResultFileClose },
        { QKeySequence(Qt::ALT | Qt::Key_E), kIdAppExit },
    };
    return accelerators;
}
