#include "ui/framework/message_box.h"

#include <QMessageBox>

void ShowKelmoraMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(
        QMessageBox::Warning, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}
