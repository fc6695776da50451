#include "ui/shell/main_menu.h"

#include "document/kelmora_doc.h"
#include "ui/shell/command_ids.h"

#include <QtGlobal>

namespace {

const MenuEntry kSeparator { 0, "", "", {} };

// Every text in the source language; the frame translates it in the context "MainMenu".
// The titles on the bar carry mnemonic letters the accelerators (Alt+N, Alt+O, Alt+C,
// Alt+E) do not use.
std::vector<MenuBarEntry> BuildMainMenu()
{
    const QKeySequence altN(Qt::ALT | Qt::Key_N);
    const QKeySequence altO(Qt::ALT | Qt::Key_O);
    const QKeySequence ctrlO(Qt::CTRL | Qt::Key_O);
    const QKeySequence ctrlN(Qt::CTRL | Qt::Key_N);
    const QKeySequence ctrlS(Qt::CTRL | Qt::Key_S);
    const QKeySequence f1(Qt::Key_F1);
    // The results file's commands name it, so that they do not read as the project's beside
    // them (新建 next to 新建工程).
    return {
        { QT_TRANSLATE_NOOP("MainMenu", "&F文件"), 0, "",
            {
                { kIdResultFileNew, QT_TRANSLATE_NOOP("MainMenu", "&N新建结果文件..."),
                    QT_TRANSLATE_NOOP(
                        "MainMenu", "新建文本文件，将会话时的计算结果存入该文件供用户打印。"),
                    { altN } },
                kSeparator,
                // The caption names Ctrl+O; Alt+O opens as well, as the older key did.
                { kIdResultFileOpen, QT_TRANSLATE_NOOP("MainMenu", "&O打开结果文件..."),
                    QT_TRANSLATE_NOOP("MainMenu",
                        "打开已存在的文本文件，将会话时的计算结果追加到该文件供用户打印。"
                        "如果该文件不存在，新建该文件。"),
                    { ctrlO, altO } },
                { kIdResultFileClose, QT_TRANSLATE_NOOP("MainMenu", "&C关闭结果文件"),
                    QT_TRANSLATE_NOOP("MainMenu", "关闭已打开的文件。"), {} },
                kSeparator,
                // The project: many caps in one file, beside the results file.
                { kIdProjectNew, QT_TRANSLATE_NOOP("MainMenu", "&W新建工程"),
                    QT_TRANSLATE_NOOP("MainMenu", "新建一个空的工程（多个承台存于一个文件）。"),
                    { ctrlN } },
                { kIdProjectOpen, QT_TRANSLATE_NOOP("MainMenu", "&K打开工程..."),
                    QT_TRANSLATE_NOOP("MainMenu", "打开已保存的工程文件（.kelmora）。"),
                    { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) } },
                { kIdProjectSave, QT_TRANSLATE_NOOP("MainMenu", "&S保存工程"),
                    QT_TRANSLATE_NOOP("MainMenu", "保存工程的全部承台；上一版本留作“文件名~”。"),
                    { ctrlS } },
                { kIdProjectSaveAs, QT_TRANSLATE_NOOP("MainMenu", "&A工程另存为..."),
                    QT_TRANSLATE_NOOP("MainMenu", "将工程存为另一个文件。"),
                    { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) } },
                { kIdRecentProjects, QT_TRANSLATE_NOOP("MainMenu", "&R最近的工程"),
                    QT_TRANSLATE_NOOP("MainMenu", "打开最近使用过的工程。"), {} },
                kSeparator,
                { kIdAppExit, QT_TRANSLATE_NOOP("MainMenu", "&E退出"),
                    QT_TRANSLATE_NOOP("MainMenu", "保存结果并退出。"), {} },
            } },
        { QT_TRANSLATE_NOOP("MainMenu", "&G工程"), 0, "",
            {
                { kIdEditUndo, QT_TRANSLATE_NOOP("MainMenu", "撤销"),
                    QT_TRANSLATE_NOOP("MainMenu", "撤销上一次对工程的修改。"),
                    { QKeySequence(Qt::CTRL | Qt::Key_Z) } },
                { kIdEditRedo, QT_TRANSLATE_NOOP("MainMenu", "重做"),
                    QT_TRANSLATE_NOOP("MainMenu", "重做撤销了的修改。"),
                    { QKeySequence(Qt::CTRL | Qt::Key_Y),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) } },
                kSeparator,
                { kIdCapAdd, QT_TRANSLATE_NOOP("MainMenu", "添加承台"),
                    QT_TRANSLATE_NOOP("MainMenu", "以图示承台为准，在工程中添加一个承台。"), {} },
                { kIdCapDuplicate, QT_TRANSLATE_NOOP("MainMenu", "复制承台"),
                    QT_TRANSLATE_NOOP("MainMenu", "复制选中的承台，另起一个编号。"), {} },
                { kIdCapRename, QT_TRANSLATE_NOOP("MainMenu", "重命名承台..."),
                    QT_TRANSLATE_NOOP("MainMenu", "修改选中承台的编号。"),
                    { QKeySequence(Qt::Key_F2) } },
                { kIdCapDelete, QT_TRANSLATE_NOOP("MainMenu", "删除承台"),
                    QT_TRANSLATE_NOOP("MainMenu", "从工程中删除选中的承台。"), {} },
                { kIdCapMoveUp, QT_TRANSLATE_NOOP("MainMenu", "上移承台"),
                    QT_TRANSLATE_NOOP("MainMenu", "将选中的承台在列表中上移一位。"), {} },
                { kIdCapMoveDown, QT_TRANSLATE_NOOP("MainMenu", "下移承台"),
                    QT_TRANSLATE_NOOP("MainMenu", "将选中的承台在列表中下移一位。"), {} },
                kSeparator,
                { kIdShowSchedule, QT_TRANSLATE_NOOP("MainMenu", "承台表..."),
                    QT_TRANSLATE_NOOP("MainMenu", "显示工程全部承台的计算结果，可按任一列排序。"),
                    {} },
            } },
        { QT_TRANSLATE_NOOP("MainMenu", "&P桩型"), 0, "",
            {
                { kIdPileRound, QT_TRANSLATE_NOOP("MainMenu", "圆桩"),
                    QT_TRANSLATE_NOOP("MainMenu", "设置为圆桩承台计算。"), {} },
                { kIdPileSquare, QT_TRANSLATE_NOOP("MainMenu", "方桩"),
                    QT_TRANSLATE_NOOP("MainMenu", "设置为方桩承台计算。"), {} },
            } },
        { QT_TRANSLATE_NOOP("MainMenu", "&D承台形式及尺寸"), kIdCapForm,
            QT_TRANSLATE_NOOP("MainMenu", "选择承台形式及桩、柱尺寸以及混凝土强度等级等。"), {} },
        { QT_TRANSLATE_NOOP("MainMenu", "&R冲切、剪切、配筋计算"), kIdRunCalculation,
            QT_TRANSLATE_NOOP("MainMenu", "根据图示承台平面进行冲切、剪切、配筋等计算。"), {} },
        { QT_TRANSLATE_NOOP("MainMenu", "&T输出"), 0, "",
            {
                { kIdExportSheet, QT_TRANSLATE_NOOP("MainMenu", "导出计算书..."),
                    QT_TRANSLATE_NOOP("MainMenu", "将最近一次计算的计算书存为PDF文件。"), {} },
                { kIdPrintSheet, QT_TRANSLATE_NOOP("MainMenu", "打印计算书..."),
                    QT_TRANSLATE_NOOP("MainMenu", "预览并打印最近一次计算的计算书。"), {} },
                { kIdExportPlan, QT_TRANSLATE_NOOP("MainMenu", "导出平面图..."),
                    QT_TRANSLATE_NOOP("MainMenu", "将图示承台平面存为PNG、SVG、PDF或DXF文件。"),
                    {} },
                kSeparator,
                { kIdExportScheduleCsv, QT_TRANSLATE_NOOP("MainMenu", "导出承台表(CSV)..."),
                    QT_TRANSLATE_NOOP(
                        "MainMenu", "将工程的承台表存为CSV文件（UTF-8），供电子表格打开。"),
                    {} },
                { kIdExportSchedulePdf, QT_TRANSLATE_NOOP("MainMenu", "导出承台表(PDF)..."),
                    QT_TRANSLATE_NOOP("MainMenu", "将工程的承台表存为PDF文件。"), {} },
                { kIdExportBook, QT_TRANSLATE_NOOP("MainMenu", "导出计算书册(PDF)..."),
                    QT_TRANSLATE_NOOP("MainMenu",
                        "将工程全部承台的计算书（封面、目录、承台表、各承台计算书）存为一个PDF文件"
                        "。"),
                    {} },
                { kIdPrintBook, QT_TRANSLATE_NOOP("MainMenu", "打印计算书册..."),
                    QT_TRANSLATE_NOOP("MainMenu", "预览并打印工程全部承台的计算书。"), {} },
                { kIdExportProjectDxf, QT_TRANSLATE_NOOP("MainMenu", "导出工程平面图(DXF)..."),
                    QT_TRANSLATE_NOOP(
                        "MainMenu", "将工程全部承台的平面图按实际尺寸排列，存为一个DXF文件。"),
                    {} },
            } },
        { QT_TRANSLATE_NOOP("MainMenu", "&V视图"), 0, "",
            {
                { kIdViewBars, QT_TRANSLATE_NOOP("MainMenu", "显示钢筋"),
                    QT_TRANSLATE_NOOP("MainMenu",
                        "在承台平面上画出底部钢筋（按最近一次计算选定的h0，或图示承台的控制h0）。"),
                    {} },
                kSeparator,
                // The wheel zooms too, about the pointer; Ctrl+= is Ctrl++ without Shift.
                { kIdViewZoomIn, QT_TRANSLATE_NOOP("MainMenu", "放大"),
                    QT_TRANSLATE_NOOP("MainMenu", "将平面图放大1.25倍（或向前转动鼠标滚轮）。"),
                    { QKeySequence(Qt::CTRL | Qt::Key_Plus),
                        QKeySequence(Qt::CTRL | Qt::Key_Equal) } },
                { kIdViewZoomOut, QT_TRANSLATE_NOOP("MainMenu", "缩小"),
                    QT_TRANSLATE_NOOP("MainMenu", "将平面图缩小为0.8倍（或向后转动鼠标滚轮）。"),
                    { QKeySequence(Qt::CTRL | Qt::Key_Minus) } },
                { kIdViewZoomFit, QT_TRANSLATE_NOOP("MainMenu", "适合窗口"),
                    QT_TRANSLATE_NOOP("MainMenu", "将平面图连同标注放大或缩小到恰好充满窗口。"),
                    { QKeySequence(Qt::CTRL | Qt::Key_0) } },
                { kIdViewZoomActual, QT_TRANSLATE_NOOP("MainMenu", "原始比例"),
                    QT_TRANSLATE_NOOP("MainMenu", "按每米50像素显示平面图，位置同以往。"),
                    { QKeySequence(Qt::CTRL | Qt::Key_1) } },
            } },
        { QT_TRANSLATE_NOOP("MainMenu", "&H帮助"), 0, "",
            {
                { kIdHelpGuide, QT_TRANSLATE_NOOP("MainMenu", "使用说明"),
                    QT_TRANSLATE_NOOP("MainMenu", "打开承台计算的使用说明。"), { f1 } },
                { kIdAppAbout, QT_TRANSLATE_NOOP("MainMenu", "关于承台计算"),
                    QT_TRANSLATE_NOOP("MainMenu", "显示程序信息、版本号和版权。"), {} },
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
