#include "ui/shell/help_window.h"

#include "ui/framework/message_box.h"
#include "ui/shell/interface_language.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QCoreApplication::translate("CHelpWindow", "使用说明") + QStringLiteral(" - ")
        + KelmoraTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(QUrl(QStringLiteral("qrc") + GuideResource()));
    // Escape closes the guide, as it closes the dialogs.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(720, 640);
}

QString CHelpWindow::GuideResource()
{
    return CurrentInterfaceLanguage() == InterfaceLanguage::English
        ? QStringLiteral(":/guide/kelmora-guide.en.html")
        : QStringLiteral(":/guide/kelmora-guide.zh_CN.html");
}
