// One session through the real main window and the real dialogs: square piles, cap form 4,
// OK, calculate, a new results file, save; the file then holds the header and that one row.
#include "document/kelmora_doc.h"
#include "engine/design_case.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/framework/dialog_layout.h"
#include "ui/shell/main_frame.h"

#include <QAbstractButton>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <iconv.h>

namespace {

//! The results file's header, as the engineer reads it (UTF-8 here; GBK in the file).
const char* const kHeader = "      桩承台计算结果\n"
                            "R------单桩承载力设计值(kN)\n"
                            "c------承台边至桩心距离\n"
                            "Asx----承台水平钢筋或三桩承台底边钢筋(平方毫米)\n"
                            "Asy----承台竖向钢筋或三桩承台腰边钢筋(平方毫米)\n"
                            "3桩----等边布置3桩承台\n"
                            "6桩----两排三列6桩方承台\n"
                            "7桩----6桩或7桩沿圆周布置的六边形承台\n"
                            "8桩----第一、三排3桩(桩距为D），第二排2桩(桩距为D)矩形承台\n"
                            "9桩----三排三列9桩或8桩矩形承台\n"
                            "\n"
                            "桩型 桩数  单桩力R(kN)  桩尺寸d  桩距D  承台边距c   柱宽b   柱高h  "
                            "混凝土  角桩h0  整体h0  剪切h0  选定h0     Asx     Asy\n";

//! The published example row: square piles, cap form 4, every other input at its default:
//! n = 4, R = 2000 kN, d = 0.5 m, D = 1.75 m, c = 0.5 m, b = h = 0.6 m, C30; h0 corner
//! 0.871 m, column 1.047 m, shear 0.643 m, selected 1.047 m, Asx = Asy = 7873.6 mm2.
const char* const kSquareForm4Row = "方桩  4桩     2000       0.500   1.750   0.500     0.600"
                                    "   0.600  C30      0.871   1.047   0.643   1.047    7874"
                                    "    7874\n";

//! GBK bytes of UTF-8 text, each "\n" written as CR LF as the results file writes it.
QByteArray ToGbkFile(const QByteArray& utf8)
{
    QByteArray crlf = utf8;
    crlf.replace("\n", "\r\n");
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "<no GBK converter>";
    QByteArray gbk(crlf.size() * 2, '\0');
    char* in = crlf.data();
    size_t inLeft = static_cast<size_t>(crlf.size());
    char* out = gbk.data();
    size_t outLeft = static_cast<size_t>(gbk.size());
    const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<size_t>(-1))
        return "<not GBK text>";
    gbk.truncate(gbk.size() - static_cast<int>(outLeft));
    return gbk;
}

//! Clicks the menu-bar item with the caption; for a pull-down, then its item.
void ClickMenu(QMenuBar* bar, const QString& title, const QString& item = QString())
{
    QAction* top = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == title)
            top = action;
    QVERIFY2(top, qPrintable(title));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    if (item.isEmpty())
        return;
    QMenu* menu = top->menu();
    QTRY_VERIFY(menu->isVisible());
    for (QAction* action : menu->actions())
        if (action->text() == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    QFAIL(qPrintable(item));
}

//! The offscreen platform has no window manager to hand activation back to the main window
//! when a dialog closes; keys reach shortcuts only in the active window.
void Reactivate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void Click(QWidget* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void SquareForm4SessionSavesTheExampleRow();

private:
    ModalWatchdog m_watchdog;
};

void EndToEndTest::SquareForm4SessionSavesTheExampleRow()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("caps.rst"));
    auto frame = std::make_unique<CMainFrame>();
    frame->show();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QMenuBar* bar = frame->menuBar();

    ClickMenu(bar, QStringLiteral("&P桩型"), QStringLiteral("方桩"));
    QCOMPARE(frame->GetDocument().CurrentPileKind(), PileKind::Square);

    AnswerNextModal([](QWidget* dialog) {
        Click(FindButtonByText(dialog, QString::fromUtf8(CapFormCaption(4))));
        Click(FindControl(dialog, kIdOk));
    });
    ClickMenu(bar, QStringLiteral("&D承台形式及尺寸"));
    QCOMPARE(frame->GetDocument().SquareCase().capForm, 4);

    AnswerNextFileDialog(path);
    Reactivate(*frame);
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::AltModifier);
    QVERIFY(frame->GetDocument().IsFileOpen());

    AnswerNextModal(
        [](QWidget* results) { Click(FindButtonByText(results, QStringLiteral("计算结果存盘"))); });
    ClickMenu(bar, QStringLiteral("&R冲切、剪切、配筋计算"));

    Reactivate(*frame);
    // Exit; the frame's end takes the document and closes the file.
    QTest::keyClick(frame.get(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(!frame->isVisible());
    frame.reset();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ToGbkFile(QByteArray(kHeader) + kSquareForm4Row));
}

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
