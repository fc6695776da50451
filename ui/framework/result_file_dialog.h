// The file dialog that picks a results file, for New or for Open.
#pragma once

#include "document/ui_operations.h"

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

//! The filters, the default extension and the initial name of the results file dialog.
inline constexpr const char* kResultFileFilters
    = QT_TRANSLATE_NOOP("ResultFileDialog", "rst文件 (*.rst);;所有文件 (*)");
inline constexpr const char* kResultFileSuffix = "rst";
inline constexpr const char* kResultFileInitialName = "kelmora";

//! Sets up dialog to pick a results file: a dialog that also takes a file that does not
//! exist yet, asks nothing about overwriting (New asks itself, and only before a file with
//! rows is emptied), and appends ".rst" to a typed name without an extension. Titled and
//! buttoned 新建 or 打开 after its purpose. Qt's own dialog, the same on every desktop, so
//! that it reads alike everywhere and tests can answer it.
void SetUpResultFileDialog(QFileDialog& dialog, ResultFileChoice purpose);

//! Shows the dialog modally; the chosen full path, or nothing on Cancel.
std::optional<QString> ChooseResultFilePath(QWidget* parent, ResultFileChoice purpose);
