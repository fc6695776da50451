#include "ui/framework/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

QString KelmoraTitle()
{
    return QCoreApplication::translate("Kelmora", kAppTitle);
}

void ShowKelmoraMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, KelmoraTitle(), text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool AskKelmoraYesNo(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, KelmoraTitle(), question,
        QMessageBox::Yes | QMessageBox::No, parent);
    // Emptying a file loses its rows: only an explicit Yes does it.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

NoFileAnswer AskKelmoraForResultFile(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, KelmoraTitle(), message, QMessageBox::NoButton, parent);
    box.setInformativeText(QCoreApplication::translate(
        "MessageBox", "可以现在新建或打开一个结果文件，本次计算结果随即存入。"));
    QPushButton* newFile = box.addButton(
        QCoreApplication::translate("MessageBox", "新建(&N)..."), QMessageBox::AcceptRole);
    QPushButton* openFile = box.addButton(
        QCoreApplication::translate("MessageBox", "打开(&O)..."), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(newFile);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == newFile)
        return NoFileAnswer::NewFile;
    if (box.clickedButton() == openFile)
        return NoFileAnswer::OpenFile;
    return NoFileAnswer::Cancel;
}
