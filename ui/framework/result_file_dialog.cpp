#include "ui/framework/result_file_dialog.h"

#include <QFileDialog>

void SetUpResultFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(QString::fromUtf8(kResultFileFilters).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QString::fromLatin1(kResultFileSuffix));
    dialog.selectFile(QString::fromLatin1(kResultFileInitialName));
}

std::optional<QString> ChooseResultFilePath(QWidget* parent)
{
    QFileDialog dialog(parent);
    SetUpResultFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}
