// The file dialogs of the program's own files: Qt's dialog, the same on every desktop, so
// that it reads alike everywhere and tests can answer it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

//! A save dialog titled title with the filters, starting at name; suffix (without the dot)
//! is added to a name typed without one, before the dialog asks whether to replace an
//! existing file. The chosen full path, or nothing on Cancel.
std::optional<QString> ChooseSavePath(QWidget* parent, const QString& title,
    const QStringList& filters, const QString& name, const QString& suffix);

//! An open dialog for an existing file; the chosen full path, or nothing on Cancel.
std::optional<QString> ChooseOpenPath(
    QWidget* parent, const QString& title, const QStringList& filters);

//! The answer to "save the changes first?".
enum class SaveAnswer { Save, Discard, Cancel };

//! Asks question with 保存, 不保存 and 取消, captioned with the application title; Escape
//! and the close box answer 取消.
SaveAnswer AskSaveChanges(QWidget* parent, const QString& question);

//! Asks question with 是 and 否 (the default), captioned with the application title.
bool AskYesNo(QWidget* parent, const QString& question);

//! Asks question with the buttons captioned answers, in their order, captioned with the
//! application title; the first is the default (Enter), and Escape and the close box answer
//! the one at escape. The index of the answer given.
int AskChoice(QWidget* parent, const QString& question, const QStringList& answers, int escape);
