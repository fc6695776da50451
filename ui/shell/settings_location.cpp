#include "ui/shell/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

void MoveEarlierSettings()
{
    QSettings settings;
    if (QFileInfo::exists(settings.fileName()))
        return; // moved before, or written by this version: the earlier file is not ours now
    QSettings earlier(
        QString::fromUtf8(kEarlierSettingsOrganisation), QCoreApplication::applicationName());
    const QString earlierFile = earlier.fileName();
    if (!QFileInfo::exists(earlierFile))
        return;
    for (const QString& key : earlier.allKeys())
        settings.setValue(key, earlier.value(key));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return;
    QFile::remove(earlierFile);
    // The folder held the one file; another program's files keep it.
    QDir().rmdir(QFileInfo(earlierFile).absolutePath());
}
