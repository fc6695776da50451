// The user guide in a window of its own beside the main window (F1, 帮助 → 使用说明).
#pragma once

#include <QWidget>

class QTextBrowser;

class CHelpWindow final : public QWidget {
    Q_OBJECT
public:
    //! The guide of the interface language, built into the program.
    explicit CHelpWindow(QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return m_browser; }

    //! The guide's resource: ":/guide/kelmora-guide.zh_CN.html" or ".en.html".
    static QString GuideResource();

private:
    QTextBrowser* m_browser;
};
