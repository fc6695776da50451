#include "ui/framework/interface_wording.h"

#include <QCoreApplication>

Wording InterfaceWording()
{
    // The translation says which language it is, as Qt's own translations give their
    // direction by translating QT_LAYOUT_DIRECTION: this text stands in every translation
    // file, translated into the file's language.
    const QString language = QCoreApplication::translate("InterfaceWording", "中文");
    return language == QLatin1String("English") ? Wording::English : Wording::Chinese;
}
