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
    const QKeySequence ctrlN(Qt::CTRL | Qt::Key_N);
    const QKeySequence ctrlS(Qt::CTRL | Qt::Key_S);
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
                // The project: many caps in one file, beside the results file.
                { kIdProjectNew, "&W新建工程", "新建一个空的工程（多个承台存于一个文件）。",
                    { ctrlN } },
                { kIdProjectOpen, "&K打开工程...", "打开已保存的工程文件（.kelmora）。",
                    { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) } },
                { kIdProjectSave, "&S保存工程", "保存工程的全部承台；上一版本留作“文件名~”。",
                    { ctrlS } },
                { kIdProjectSaveAs, "&A工程另存为...", "将工程存为另一个文件。",
                    { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) } },
                { kIdRecentProjects, "&R最近的工程", "打开最近使用过的工程。", {} },
                kSeparator,
                { kIdAppExit, "&E退出", "保存结果并退出。", {} },
            } },
        { "&G工程", 0, "",
            {
                { kIdEditUndo, "撤销", "撤销上一次对工程的修改。",
                    { QKeySequence(Qt::CTRL | Qt::Key_Z) } },
                { kIdEditRedo, "重做", "重做撤销了的修改。",
                    { QKeySequence(Qt::CTRL | Qt::Key_Y),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) } },
                kSeparator,
                { kIdCapAdd, "添加承台", "以图示承台为准，在工程中添加一个承台。", {} },
                { kIdCapDuplicate, "复制承台", "复制选中的承台，另起一个编号。", {} },
                { kIdCapRename, "重命名承台...", "修改选中承台的编号。",
                    { QKeySequence(Qt::Key_F2) } },
                { kIdCapDelete, "删除承台", "从工程中删除选中的承台。", {} },
                { kIdCapMoveUp, "上移承台", "将选中的承台在列表中上移一位。", {} },
                { kIdCapMoveDown, "下移承台", "将选中的承台在列表中下移一位。", {} },
                kSeparator,
                { kIdShowSchedule, "承台表...", "显示工程全部承台的计算结果，可按任一列排序。",
                    {} },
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
                kSeparator,
                { kIdExportScheduleCsv, "导出承台表(CSV)...",
                    "将工程的承台表存为CSV文件（UTF-8），供电子表格打开。", {} },
                { kIdExportSchedulePdf, "导出承台表(PDF)...", "将工程的承台表存为PDF文件。", {} },
                { kIdExportBook, "导出计算书册(PDF)...",
                    "将工程全部承台的计算书（封面、目录、承台表、各承台计算书）存为一个PDF文件。",
                    {} },
                { kIdPrintBook, "打印计算书册...", "预览并打印工程全部承台的计算书。", {} },
                { kIdExportProjectDxf, "导出工程平面图(DXF)...",
                    "将工程全部承台的平面图按实际尺寸排列，存为一个DXF文件。", {} },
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
