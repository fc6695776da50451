#include "ui/shell/interface_language.h"

#include "document/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

InterfaceLanguage g_language = InterfaceLanguage::Chinese;

bool Install(QCoreApplication& application, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

InterfaceLanguage ChooseInterfaceLanguage(const QLocale& system)
{
    for (const QString& name : system.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English)
            return InterfaceLanguage::English;
        if (language == QLocale::Chinese)
            return InterfaceLanguage::Chinese;
    }
    return InterfaceLanguage::Chinese;
}

bool InstallInterfaceLanguage(
    QCoreApplication& application, InterfaceLanguage language, const QString& folder)
{
    g_language = language;
    // The document's texts come from the catalogue compiled from the same translation file
    // as the program's .qm, and follow it: English only where the English file loaded, so
    // that the messages never speak another language than the menus around them.
    SetInterfaceCatalogue(&ChineseCatalogue());
    if (language == InterfaceLanguage::English) {
        if (!Install(application, QStringLiteral("kelmora_en"), folder))
            return false;
        SetInterfaceCatalogue(&EnglishCatalogue());
        return true;
    }
    // Qt's standard dialogs read 确定 and 取消 among the Chinese texts.
    return Install(application, QStringLiteral("qtbase_zh_CN"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

InterfaceLanguage CurrentInterfaceLanguage()
{
    return g_language;
}

QString TranslationFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("translations"));
    if (QDir(beside).exists())
        return beside;
    return programFolder.filePath(QStringLiteral("../share/kelmora/translations"));
}
