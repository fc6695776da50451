// The About box (dialog 99): the program's name, its version and where its manual is.
#pragma once

#include <QDialog>

class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    //! The text lines, top to bottom.
    static QStringList TextLines();
};
