#include "ui/framework/file_dialogs.h"

#include "ui/framework/message_box.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::optional<QString> ChosenPath(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> ChooseSavePath(QWidget* parent, const QString& title,
    const QStringList& filters, const QString& name, const QString& suffix)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(name);
    return ChosenPath(dialog);
}

std::optional<QString> ChooseOpenPath(
    QWidget* parent, const QString& title, const QStringList& filters)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    return ChosenPath(dialog);
}

SaveAnswer AskSaveChanges(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, KelmoraTitle(), question, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QObject::tr("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QObject::tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

bool AskYesNo(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, KelmoraTitle(), question,
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int AskChoice(QWidget* parent, const QString& question, const QStringList& answers, int escape)
{
    QMessageBox box(QMessageBox::Question, KelmoraTitle(), question, QMessageBox::NoButton, parent);
    QList<QPushButton*> buttons;
    for (int i = 0; i < answers.size(); ++i)
        buttons.append(box.addButton(
            answers[i], i == escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    box.setDefaultButton(buttons.value(0));
    box.setEscapeButton(buttons.value(escape));
    box.exec();
    const int answer
        = static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return answer < 0 ? escape : answer;
}
