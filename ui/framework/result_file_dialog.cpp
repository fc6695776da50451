#include "ui/framework/result_file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

QString Text(const char* source)
{
    return QCoreApplication::translate("ResultFileDialog", source);
}

} // namespace

void SetUpResultFileDialog(QFileDialog& dialog, ResultFileChoice purpose)
{
    const bool isNew = purpose == ResultFileChoice::New;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A save dialog for New, so that it reads as making a file; both take any name.
    dialog.setAcceptMode(isNew ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(isNew ? QCoreApplication::translate("ResultFileDialog", "新建")
                                : QCoreApplication::translate("ResultFileDialog", "打开"));
    dialog.setLabelText(QFileDialog::Accept,
        isNew ? QCoreApplication::translate("ResultFileDialog", "新建(&N)")
              : QCoreApplication::translate("ResultFileDialog", "打开(&O)"));
    dialog.setNameFilters(Text(kResultFileFilters).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QString::fromLatin1(kResultFileSuffix));
    dialog.selectFile(QString::fromLatin1(kResultFileInitialName));
}

std::optional<QString> ChooseResultFilePath(QWidget* parent, ResultFileChoice purpose)
{
    QFileDialog dialog(parent);
    SetUpResultFileDialog(dialog, purpose);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}
