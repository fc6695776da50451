// The yardstick for the start-up benchmark: the least a Qt main window with a menu, a status
// bar and one painted widget costs, measured by the same probe. Its menu and text are Chinese
// like the program's, so both pay for loading a CJK font and the comparison shows what the
// program adds, not what the language costs.
#include "first_paint_probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

namespace {

class PaintedWidget final : public QWidget {
public:
    PaintedWidget() { setObjectName(QStringLiteral("planCanvas")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::red);
        painter.drawEllipse(60, 163, 24, 24);
        painter.drawText(10, 20, QStringLiteral("单桩承载力设计值为2000kN"));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaintProbe probe(application);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件"))->addAction(QStringLiteral("退出"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setCentralWidget(new PaintedWidget);
    // The same size as the program's main window, so both paint the same area.
    window.resize(QGuiApplication::primaryScreen()->availableSize() * 3 / 4);
    window.show();
    return application.exec();
}
