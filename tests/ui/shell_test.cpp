// The application shell: the menu with its captions, ids and order, the accelerators, the
// status-bar prompts, the title, the About box, settings, the command line, the translation.
#include "document/kelmora_doc.h"
#include "scripted_document_ui.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/shell/about_dlg.h"
#include "ui/shell/command_line.h"
#include "ui/shell/help_window.h"
#include "ui/shell/interface_language.h"
#include "ui/shell/kelmora_app.h"
#include "ui/shell/key_state_pane.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/qt_document_ui.h"
#include "ui/shell/settings_location.h"
#include "ui/view/kelmora_view.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <cstdlib>

namespace {

//! A menu as it reads on screen: captions with their shortcut text, and the ids.
QStringList DescribeMenuBar(QMenuBar* bar)
{
    QStringList lines;
    for (QAction* top : bar->actions()) {
        if (!top->menu()) {
            lines << QStringLiteral("%1 = %2").arg(top->text()).arg(top->data().toInt());
            continue;
        }
        lines << top->text();
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator()) {
                lines << QStringLiteral("  ----");
                continue;
            }
            QString caption = item->text();
            if (!item->shortcut().isEmpty())
                caption += QLatin1Char('\t') + item->shortcut().toString();
            lines << QStringLiteral("  %1 = %2").arg(caption).arg(item->data().toInt());
        }
    }
    return lines;
}

QAction* FindCommand(QMenuBar* bar, int id)
{
    for (QAction* top : bar->actions()) {
        if (top->data().toInt() == id)
            return top;
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (!item->isSeparator() && item->data().toInt() == id)
                    return item;
    }
    return nullptr;
}

//! Moves the pointer over the widget's point as the window system reports it.
void PointAt(QWidget* widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(widget->mapToGlobal(point)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void MenuBarHoldsTheCommandsInOrder();
    void OnlyThePileKindCarriesACheckMark();
    void ShowBarsIsOffUntilChosenAndStaysAsChosen();
    void TopMenusOpenWithAltAndTheirLetter_data();
    void TopMenusOpenWithAltAndTheirLetter();
    void F1OpensTheUserGuide();
    void SaveReportStaysUntilTheNextCommand();
    void MenuCommandsReachTheDocument();
    void AcceleratorsRunTheirCommands_data();
    void AcceleratorsRunTheirCommands();
    void HighlightedItemShowsItsPrompt_data();
    void HighlightedItemShowsItsPrompt();
    void StatusBarHasTheKeyPanesAfterTheMessage();
    void LockKeyPanesFollowTheLastKeyEvent();
    void PaneNamesTheOpenResultsFile();
    void AboutCommandShowsTheAboutBox();
    void DestroyingTheFrameClosesTheResultsFile();
    void SettingsLiveUnderTheProgramsOwnNameAndHoldNothing();
    void EarlierSettingsMoveOnce();
    void CommandLine_data();
    void CommandLine();
    void InformationOptionsNeedNoWindow();
    void ArgumentsAreReadFirstWhereThereIsNoDisplay();
    void StandardDialogsReadChinese();
    void IconFollowsTheFirstPaint();
    void NumbersUseThePointWhateverTheLocale();

private:
    ModalWatchdog m_watchdog;
    std::unique_ptr<QTemporaryDir> m_folder;
    ScriptedDocumentUi* m_ui = nullptr; // owned by the frame
    std::unique_ptr<CMainFrame> m_frame;
};

void ShellTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_frame = std::make_unique<CMainFrame>([this](QWidget*, std::function<void()>) {
        auto ui = std::make_unique<ScriptedDocumentUi>();
        // An engineer who leaves the input dialogs and always picks the one results file.
        ui->inputAnswer = kIdCancel;
        m_ui = ui.get();
        return ui;
    });
    m_ui->everyFileChoice = m_folder->filePath(QStringLiteral("results.rst")).toStdString();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void ShellTest::cleanup()
{
    m_frame.reset();
    m_folder.reset();
}

void ShellTest::MenuBarHoldsTheCommandsInOrder()
{
    const QStringList expected = {
        QStringLiteral("&F文件"),
        QStringLiteral("  &N新建结果文件...\tAlt+N = 57600"),
        QStringLiteral("  ----"),
        QStringLiteral("  &O打开结果文件...\tCtrl+O = 57601"),
        QStringLiteral("  &C关闭结果文件 = 57602"),
        QStringLiteral("  ----"),
        QStringLiteral("  &W新建工程\tCtrl+N = 32780"),
        QStringLiteral("  &K打开工程...\tCtrl+Shift+O = 32781"),
        QStringLiteral("  &S保存工程\tCtrl+S = 32782"),
        QStringLiteral("  &A工程另存为...\tCtrl+Shift+S = 32783"),
        QStringLiteral("  &R最近的工程 = 0"),
        QStringLiteral("  ----"),
        QStringLiteral("  &E退出 = 57665"),
        QStringLiteral("&G工程"),
        QStringLiteral("  撤销\tCtrl+Z = 32800"),
        QStringLiteral("  重做\tCtrl+Y = 32801"),
        QStringLiteral("  ----"),
        QStringLiteral("  添加承台 = 32802"),
        QStringLiteral("  复制承台 = 32803"),
        QStringLiteral("  重命名承台...\tF2 = 32804"),
        QStringLiteral("  删除承台 = 32805"),
        QStringLiteral("  上移承台 = 32806"),
        QStringLiteral("  下移承台 = 32807"),
        QStringLiteral("  ----"),
        QStringLiteral("  承台表... = 32808"),
        QStringLiteral("&P桩型"),
        QStringLiteral("  圆桩 = 32771"),
        QStringLiteral("  方桩 = 32772"),
        QStringLiteral("&D承台形式及尺寸 = 32773"),
        QStringLiteral("&R冲切、剪切、配筋计算 = 32774"),
        QStringLiteral("&T输出"),
        QStringLiteral("  导出计算书... = 32775"),
        QStringLiteral("  打印计算书... = 32776"),
        QStringLiteral("  导出平面图... = 32777"),
        QStringLiteral("  ----"),
        QStringLiteral("  导出承台表(CSV)... = 32810"),
        QStringLiteral("  导出承台表(PDF)... = 32811"),
        QStringLiteral("  导出计算书册(PDF)... = 32812"),
        QStringLiteral("  打印计算书册... = 32813"),
        QStringLiteral("  导出工程平面图(DXF)... = 32814"),
        QStringLiteral("&V视图"),
        QStringLiteral("  显示钢筋 = 32820"),
        QStringLiteral("  ----"),
        QStringLiteral("  放大\tCtrl++ = 32821"),
        QStringLiteral("  缩小\tCtrl+- = 32822"),
        QStringLiteral("  适合窗口\tCtrl+0 = 32823"),
        QStringLiteral("  原始比例\tCtrl+1 = 32824"),
        QStringLiteral("&H帮助"),
        QStringLiteral("  使用说明\tF1 = 32778"),
        QStringLiteral("  关于承台计算 = 57664"),
    };
    QCOMPARE(DescribeMenuBar(m_frame->menuBar()), expected);
}

void ShellTest::OnlyThePileKindCarriesACheckMark()
{
    // The commands of the results file, the pile kind, the case, the calculation, the output
    // and About: always available. The project's undo and cap commands grey while they have
    // nothing to work on.
    const QList<int> legacy = { kIdResultFileNew, kIdResultFileOpen, kIdResultFileClose, kIdAppExit,
        kIdPileRound, kIdPileSquare, kIdCapForm, kIdRunCalculation, kIdExportSheet, kIdPrintSheet,
        kIdExportPlan, kIdAppAbout };
    const QList<QAction*> actions
        = m_frame->menuBar()->findChildren<QAction*>() + m_frame->findChildren<QAction*>();
    QList<int> seen;
    for (const QAction* action : actions) {
        if (!legacy.contains(action->data().toInt()))
            continue;
        seen << action->data().toInt();
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        const int id = action->data().toInt();
        QCOMPARE(action->isCheckable(), id == kIdPileRound || id == kIdPileSquare);
    }
    for (int id : legacy)
        QVERIFY2(seen.contains(id), qPrintable(QString::number(id)));
    QAction* round = FindCommand(m_frame->menuBar(), kIdPileRound);
    QAction* square = FindCommand(m_frame->menuBar(), kIdPileSquare);
    QVERIFY(round->isChecked() && !square->isChecked());
    square->trigger();
    QVERIFY(!round->isChecked() && square->isChecked());
    // Choosing the current kind again keeps its mark.
    square->trigger();
    QVERIFY(!round->isChecked() && square->isChecked());
    QTest::keyClick(m_frame.get(), Qt::Key_P, Qt::AltModifier);
    QMenu* pileMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(pileMenu);
    QTest::keyClick(pileMenu, Qt::Key_Up); // the last entry, 方桩, then 圆桩
    QTest::keyClick(pileMenu, Qt::Key_Up);
    QTest::keyClick(pileMenu, Qt::Key_Return);
    QVERIFY(round->isChecked() && !square->isChecked());
    QCOMPARE(m_frame->GetDocument().CurrentPileKind(), PileKind::Round);
}

void ShellTest::ShowBarsIsOffUntilChosenAndStaysAsChosen()
{
    QAction* bars = FindCommand(m_frame->menuBar(), kIdViewBars);
    QVERIFY(bars && bars->isCheckable() && bars->isEnabled());
    QVERIFY(!bars->isChecked());
    QVERIFY(!m_frame->GetView()->ShowsBars());
    bars->trigger();
    QVERIFY(bars->isChecked());
    QVERIFY(m_frame->GetView()->ShowsBars());
    // Other commands leave the choice as it is.
    m_frame->OnCommand(kIdPileSquare);
    m_frame->OnCommand(kIdPileRound);
    QVERIFY(bars->isChecked() && m_frame->GetView()->ShowsBars());
    // The command, from the menu or not, turns it off again.
    m_frame->OnCommand(kIdViewBars);
    QVERIFY(!bars->isChecked());
    QVERIFY(!m_frame->GetView()->ShowsBars());
}

void ShellTest::TopMenusOpenWithAltAndTheirLetter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu"); //!< the pull-down that opens; empty for a command
    QTest::newRow("Alt+F") << int(Qt::Key_F) << QStringLiteral("&F文件");
    QTest::newRow("Alt+P") << int(Qt::Key_P) << QStringLiteral("&P桩型");
    QTest::newRow("Alt+T") << int(Qt::Key_T) << QStringLiteral("&T输出");
    QTest::newRow("Alt+V") << int(Qt::Key_V) << QStringLiteral("&V视图");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QStringLiteral("&H帮助");
    QTest::newRow("Alt+D") << int(Qt::Key_D) << QString();
    QTest::newRow("Alt+R") << int(Qt::Key_R) << QString();
}

void ShellTest::TopMenusOpenWithAltAndTheirLetter()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    QTest::keyClick(m_frame.get(), Qt::Key(key), Qt::AltModifier);
    if (menu.isEmpty()) {
        // The commands on the bar run at once: the input dialog, or the calculation.
        QTRY_COMPARE(m_ui->Count("input") + m_ui->Count("result"), 1);
        QCOMPARE(m_ui->Count("result"), key == Qt::Key_R ? 1 : 0);
        return;
    }
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup->menuAction()->text(), menu);
    popup->close();
}

void ShellTest::F1OpensTheUserGuide()
{
    QTest::keyClick(m_frame.get(), Qt::Key_F1);
    auto* guide = m_frame->findChild<CHelpWindow*>();
    QVERIFY(guide);
    QTRY_VERIFY(guide->isVisible());
    const QString text = guide->Browser()->toPlainText();
    // The guide itself, not a pointer elsewhere: the first calculation step by step.
    QVERIFY2(text.contains(QString::fromUtf8("第一次计算")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QString::fromUtf8("计算结果存盘")));
    QVERIFY(text.size() > 2000);
    guide->close();
    FindCommand(m_frame->menuBar(), kIdHelpGuide)->trigger();
    QTRY_VERIFY(guide->isVisible());
    QCOMPARE(m_frame->findChildren<CHelpWindow*>().size(), 1);
}

void ShellTest::SaveReportStaysUntilTheNextCommand()
{
    QStatusBar* status = m_frame->GetStatusBar();
    CQtDocumentUi ui(m_frame.get(), {});
    ui.ShowStatus("已存盘：第1行，文件“/tmp/kelmora.rst”");
    const QString saved = QString::fromUtf8("已存盘：第1行，文件“/tmp/kelmora.rst”");
    QCOMPARE(status->currentMessage(), saved);
    QMenuBar* bar = m_frame->menuBar();
    PointAt(bar, bar->actionGeometry(FindCommand(bar, kIdCapForm)).center());
    QTRY_COMPARE(status->currentMessage(),
        QString::fromUtf8("选择承台形式及桩、柱尺寸以及混凝土强度等级等。"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    QTRY_COMPARE(status->currentMessage(), saved);
    FindCommand(bar, kIdPileSquare)->trigger();
    QCOMPARE(status->currentMessage(), QString::fromUtf8("就绪"));
}

void ShellTest::MenuCommandsReachTheDocument()
{
    QMenuBar* bar = m_frame->menuBar();
    FindCommand(bar, kIdPileSquare)->trigger();
    QCOMPARE(m_frame->GetDocument().CurrentPileKind(), PileKind::Square);
    QCOMPARE(m_ui->Count("redraw"), 1);
    FindCommand(bar, kIdCapForm)->trigger();
    QCOMPARE(m_ui->inputKinds, std::vector<PileKind> { PileKind::Square });
    FindCommand(bar, kIdRunCalculation)->trigger();
    QCOMPARE(m_ui->Count("result"), 1);
    FindCommand(bar, kIdPileRound)->trigger();
    QCOMPARE(m_frame->GetDocument().CurrentPileKind(), PileKind::Round);
}

void ShellTest::AcceleratorsRunTheirCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("fileOpenAfter");
    QTest::addColumn<bool>("headerWritten");
    // The results file holds "old" before the key; New empties it for the header, Open
    // appends, Close leaves it closed.
    QTest::newRow("Alt+N new") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::AltModifier) << true
                               << true;
    QTest::newRow("Alt+O open") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << true
                                << false;
    QTest::newRow("Ctrl+O open") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << true << false;
    QTest::newRow("Alt+C close") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::AltModifier)
                                 << false << false;
}

void ShellTest::AcceleratorsRunTheirCommands()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, fileOpenAfter);
    QFETCH(bool, headerWritten);
    const QString path = QString::fromStdString(*m_ui->everyFileChoice);
    WriteFile(path, "old");
    m_ui->yesNoAnswers = { true }; // New asks before it empties what the file holds
    if (!fileOpenAfter)
        m_frame->GetDocument().OnResultFileOpen();

    QTest::keyClick(m_frame.get(), Qt::Key(key), modifiers);
    QCOMPARE(m_frame->GetDocument().IsFileOpen(), fileOpenAfter);
    m_frame->GetDocument().OnResultFileClose();
    const QByteArray content = ReadFile(path);
    QCOMPARE(content.startsWith("old"), !headerWritten);
    QCOMPARE(content.contains("\r\n"), headerWritten);
}

void ShellTest::HighlightedItemShowsItsPrompt_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("prompt");
    const auto row = [](int id, const char* prompt) {
        QTest::addRow("%d", id) << id << QString::fromUtf8(prompt);
    };
    row(kIdResultFileNew, "新建文本文件，将会话时的计算结果存入该文件供用户打印。");
    row(kIdResultFileOpen,
        "打开已存在的文本文件，将会话时的计算结果追加到该文件供用户打印。"
        "如果该文件不存在，新建该文件。");
    row(kIdResultFileClose, "关闭已打开的文件。");
    row(kIdAppExit, "保存结果并退出。");
    row(kIdPileRound, "设置为圆桩承台计算。");
    row(kIdPileSquare, "设置为方桩承台计算。");
    row(kIdCapForm, "选择承台形式及桩、柱尺寸以及混凝土强度等级等。");
    row(kIdRunCalculation, "根据图示承台平面进行冲切、剪切、配筋等计算。");
    row(kIdExportSheet, "将最近一次计算的计算书存为PDF文件。");
    row(kIdPrintSheet, "预览并打印最近一次计算的计算书。");
    row(kIdExportPlan, "将图示承台平面存为PNG、SVG、PDF或DXF文件。");
    row(kIdHelpGuide, "打开承台计算的使用说明。");
    row(kIdAppAbout, "显示程序信息、版本号和版权。");
}

void ShellTest::HighlightedItemShowsItsPrompt()
{
    QFETCH(int, id);
    QFETCH(QString, prompt);
    QMenuBar* bar = m_frame->menuBar();
    QStatusBar* status = m_frame->GetStatusBar();
    QCOMPARE(status->currentMessage(), QString::fromUtf8("就绪"));

    QAction* command = FindCommand(bar, id);
    QVERIFY(command);
    QMenu* menu = nullptr;
    for (QAction* top : bar->actions())
        if (top->menu() && top->menu()->actions().contains(command))
            menu = top->menu();
    if (menu) {
        // Open the pull-down as a click on its title does, then point at the item.
        QTest::mouseClick(
            bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseMove(menu, menu->actionGeometry(command).center());
    } else {
        PointAt(bar, bar->actionGeometry(command).center());
    }
    QTRY_COMPARE(status->currentMessage(), prompt);

    if (menu) {
        menu->close();
        QTRY_VERIFY(!menu->isVisible());
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar, &leave);
    }
    QTRY_COMPARE(status->currentMessage(), QString::fromUtf8("就绪"));
}

void ShellTest::StatusBarHasTheKeyPanesAfterTheMessage()
{
    QStringList names;
    QList<CKeyStatePane*> panes = m_frame->GetStatusBar()->findChildren<CKeyStatePane*>();
    std::sort(panes.begin(), panes.end(),
        [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (const CKeyStatePane* pane : panes) {
        names << pane->KeyName();
        QVERIFY(pane->width() >= pane->fontMetrics().horizontalAdvance(pane->KeyName()));
    }
    QCOMPARE(names, (QStringList { "CAP", "NUM", "SCRL" }));
    QVERIFY(panes.first()->x() > m_frame->width() / 2);
}

void ShellTest::LockKeyPanesFollowTheLastKeyEvent()
{
    QStatusBar* status = m_frame->GetStatusBar();
    const auto paneText = [status](const char* key) {
        return status->findChild<CKeyStatePane*>(QString::fromLatin1(key))->text();
    };
    QCOMPARE(paneText("CAP"), QString());
    const auto press = [this](quint32 nativeModifiers) {
        // X11 key state: Lock is bit 1, Mod2 (Num Lock) bit 4.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 'a', nativeModifiers);
        QApplication::sendEvent(m_frame->GetView()->PlanCanvas(), &key);
    };
    press(0x02);
    QCOMPARE(paneText("CAP"), QStringLiteral("CAP"));
    QCOMPARE(paneText("NUM"), QString());
    press(0x10 | 0x01); // Num Lock with Shift held
    QCOMPARE(paneText("CAP"), QString());
    QCOMPARE(paneText("NUM"), QStringLiteral("NUM"));
    QCOMPARE(paneText("SCRL"), QString());
    press(0);
    QCOMPARE(paneText("NUM"), QString());
}

void ShellTest::PaneNamesTheOpenResultsFile()
{
    const auto pane = [this] {
        return m_frame->GetStatusBar()
            ->findChild<QLabel*>(QStringLiteral("resultFilePane"))
            ->text();
    };
    QCOMPARE(pane(), QString::fromUtf8("结果文件：无"));
    QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(pane(), QString::fromUtf8("结果文件：results.rst"));
    QTest::keyClick(m_frame.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(pane(), QString::fromUtf8("结果文件：无"));
}

void ShellTest::AboutCommandShowsTheAboutBox()
{
    QString title;
    QStringList lines;
    AnswerNextModal([&](QWidget* about) {
        title = about->windowTitle();
        for (const QLabel* label : about->findChildren<QLabel*>())
            lines << label->text();
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("IDOK"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    FindCommand(m_frame->menuBar(), kIdAppAbout)->trigger();
    QCOMPARE(title, QStringLiteral("关于承台计算"));
    QVERIFY(lines.contains(QStringLiteral("承台计算")));
    QVERIFY(lines.contains(QStringLiteral("版本 ") + QStringLiteral(KELMORA_VERSION)));
    QVERIFY(lines.filter(QString::fromUtf8("帮助 → 使用说明")).size() == 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void ShellTest::DestroyingTheFrameClosesTheResultsFile()
{
    const QString path = QString::fromStdString(*m_ui->everyFileChoice);
    QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::AltModifier);
    QVERIFY(m_frame->GetDocument().IsFileOpen());
    // Exit closes the window; destroying the frame takes the document and its file along.
    QTest::keyClick(m_frame.get(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(!m_frame->isVisible());
    m_frame.reset();
    const QByteArray header = ReadFile(path);
    QCOMPARE(header.count("\r\n"), 12);
    QVERIFY(header.endsWith("Asy\r\n"));
}

void ShellTest::SettingsLiveUnderTheProgramsOwnNameAndHoldNothing()
{
    FindCommand(m_frame->menuBar(), kIdPileSquare)->trigger();
    m_frame.reset();
    const QSettings settings;
    QCOMPARE(settings.organizationName(), QStringLiteral("Kelmora"));
    QCOMPARE(settings.applicationName(), QStringLiteral("承台计算"));
    QVERIFY(settings.fileName().endsWith(QStringLiteral("/Kelmora/承台计算.conf")));
    QCOMPARE(settings.allKeys(), QStringList());
    QVERIFY(!QFile::exists(settings.fileName()));
}

namespace {

//! Writes the settings as an earlier version kept them.
void WriteEarlierSettings(const QStringList& recent)
{
    QSettings earlier(QStringLiteral("Local AppWizard-Generated Applications"),
        QCoreApplication::applicationName());
    earlier.setValue(QStringLiteral("recentProjects"), recent);
    earlier.setValue(QStringLiteral("autosaves"),
        QStringList { QStringLiteral("/data/.a.kelmora.autosave\n/data/a.kelmora") });
    earlier.sync();
    QCOMPARE(earlier.status(), QSettings::NoError);
}

} // namespace

void ShellTest::EarlierSettingsMoveOnce()
{
    m_frame.reset();
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // The settings of this test in a folder of its own, the usual one back afterwards.
    struct SettingsFolder {
        QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        ~SettingsFolder()
        {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, usual);
        }
    } restore;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QString earlierFile
        = config.filePath(QStringLiteral("Local AppWizard-Generated Applications/承台计算.conf"));
    const QStringList recent { QStringLiteral("/data/a.kelmora"),
        QStringLiteral("/data/b,c.kelmora") };
    WriteEarlierSettings(recent);
    QVERIFY(QFile::exists(earlierFile));
    // A new place that cannot be written keeps the earlier file for the next start.
    QFile blocker(config.filePath(QStringLiteral("Kelmora")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MoveEarlierSettings();
    QVERIFY(QFile::exists(earlierFile));
    QVERIFY(blocker.remove());

    MoveEarlierSettings();
    {
        const QSettings settings;
        QCOMPARE(settings.fileName(), config.filePath(QStringLiteral("Kelmora/承台计算.conf")));
        QCOMPARE(settings.value(QStringLiteral("recentProjects")).toStringList(), recent);
        QCOMPARE(settings.value(QStringLiteral("autosaves")).toStringList().size(), 1);
    }
    QVERIFY(!QFile::exists(earlierFile));
    QVERIFY(
        !QDir(config.filePath(QStringLiteral("Local AppWizard-Generated Applications"))).exists());
    // Once: an earlier version run since writes its file again, and it stays its own.
    WriteEarlierSettings({ QStringLiteral("/elsewhere/old.kelmora") });
    MoveEarlierSettings();
    QCOMPARE(QSettings().value(QStringLiteral("recentProjects")).toStringList(), recent);
    QVERIFY(QFile::exists(earlierFile));
}

void ShellTest::CommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("textHolds");
    using Action = CommandLineOutcome::Action;
    QTest::newRow("none") << QStringList { "kelmora" } << int(Action::Run) << QString();
    QTest::newRow("--help") << QStringList { "kelmora", "--help" } << int(Action::ShowHelp)
                            << QStringLiteral("--version");
    QTest::newRow("-h") << QStringList { "kelmora", "-h" } << int(Action::ShowHelp)
                        << QStringLiteral("--help");
    // The Qt options the line of --help-all promises.
    QTest::newRow("--help-all") << QStringList { "kelmora", "--help-all" } << int(Action::ShowHelp)
                                << QStringLiteral("\n\nQt's options, which the program takes as "
                                                  "well:\n  -platform NAME[:OPTIONS]");
    QTest::newRow("--version") << QStringList { "kelmora", "--version" } << int(Action::ShowVersion)
                               << QStringLiteral("承台计算 " KELMORA_VERSION "\n");
    // Qt's options are the window's; with --help or --version nothing takes them out first.
    QTest::newRow("Qt's options and --version")
        << QStringList { "kelmora", "-platform", "offscreen", "-reverse", "-v" }
        << int(Action::ShowVersion) << QStringLiteral("承台计算 " KELMORA_VERSION "\n");
    QTest::newRow("Qt's options") << QStringList { "kelmora", "-style", "Fusion" }
                                  << int(Action::Run) << QString();
    QTest::newRow("unknown option") << QStringList { "kelmora", "--frobnicate" }
                                    << int(Action::Fail) << QStringLiteral("frobnicate");
    QTest::newRow("a file name") << QStringList { "kelmora", "caps.rst" } << int(Action::Fail)
                                 << QStringLiteral("caps.rst");
}

void ShellTest::CommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, textHolds);
    const CommandLineOutcome outcome = ParseDesktopCommandLine(arguments);
    QCOMPARE(int(outcome.action), action);
    QVERIFY2(outcome.text.contains(textHolds), qPrintable(outcome.text));
    QCOMPARE(outcome.text.isEmpty(), textHolds.isEmpty());
}

void ShellTest::InformationOptionsNeedNoWindow()
{
    const auto asks = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "kelmora");
        return AsksOnlyForInformation(
            static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()));
    };
    QVERIFY(asks({ "--help" }));
    QVERIFY(asks({ "-platform", "xcb", "-v" }));
    QVERIFY(asks({ "--version" }));
    QVERIFY(!asks({}));
    QVERIFY(!asks({ "--frobnicate" }));
    QVERIFY(!asks({ "-platform", "offscreen" }));
}

void ShellTest::ArgumentsAreReadFirstWhereThereIsNoDisplay()
{
    const auto noWindowSystem = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "kelmora");
        return NoWindowSystemGiven(
            static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()));
    };
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const bool bare = noWindowSystem({ "--frobnicate" });
    const bool withPlatform = noWindowSystem({ "-platform", "offscreen" });
    const bool withDisplay = noWindowSystem({ "-display", ":0" });
    qputenv("DISPLAY", ":0");
    const bool withDisplayVariable = noWindowSystem({});
    const auto restore = [](const char* name, const QByteArray& value) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    };
    restore("QT_QPA_PLATFORM", platform);
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);
    QVERIFY(bare);
    QVERIFY(!withPlatform);
    QVERIFY(!withDisplay);
    QVERIFY(!withDisplayVariable);
}

void ShellTest::StandardDialogsReadChinese()
{
    QVERIFY(InstallInterfaceLanguage(*qApp, InterfaceLanguage::Chinese, TranslationFolder()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
}

void ShellTest::IconFollowsTheFirstPaint()
{
    const QList<QSize> sizes = { { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 },
        { 64, 64 }, { 128, 128 }, { 256, 256 } };
    QCOMPARE(KelmoraIcon().availableSizes(), sizes);

    QVERIFY(QApplication::windowIcon().availableSizes() != sizes);
    QWidget painted;
    SetIconAfterFirstPaint(painted);
    painted.show();
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(), sizes);
}

void ShellTest::NumbersUseThePointWhateverTheLocale()
{
    // main() starts the application under a comma-decimal locale when one is installed.
    char text[16];
    std::snprintf(text, sizeof text, "%g", 0.5);
    QCOMPARE(text, "0.5");
    QCOMPARE(std::strtod("1.75", nullptr), 1.75);
}

// The shell's tests run under the real application object, which carries About.
int main(int argc, char* argv[])
{
    // A comma-decimal locale where one is installed, so that the test above can fail.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    CKelmoraApp application(argc, argv);
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
