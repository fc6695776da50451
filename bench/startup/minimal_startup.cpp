// The yardstick for the start-up benchmark: the least a Qt main window with a menu, a status
// bar and one painted widget costs, measured by the same probe.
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
        painter.drawText(10, 20, QStringLiteral("d=0.5m"));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaintProbe probe(application);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setCentralWidget(new PaintedWidget);
    // The same size as the program's main window, so both paint the same area.
    window.resize(QGuiApplication::primaryScreen()->availableSize() * 3 / 4);
    window.show();
    return application.exec();
}
