// The language of the interface: Chinese, the program's own, or English for an engineer
// whose system speaks English. The results file is the same in both.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

enum class InterfaceLanguage { Chinese, English };

//! English when the system's first preferred language of the two is English; Chinese for
//! every other system, as for one that names no language (the C locale).
InterfaceLanguage ChooseInterfaceLanguage(const QLocale& system);

//! Installs the program's translation of the language from folder (none for Chinese, whose
//! texts are the source), Qt's own for its standard dialogs, and the document's texts.
//! False when a translation file the language needs is missing (the texts then stay
//! Chinese).
bool InstallInterfaceLanguage(
    QCoreApplication& application, InterfaceLanguage language, const QString& folder);

//! The language last installed (Chinese before any).
InterfaceLanguage CurrentInterfaceLanguage();

//! Where the program's translation files are: beside the program in the build tree, in
//! share/kelmora/translations once installed.
QString TranslationFolder();
