// The open-file dialog that picks a results file.
#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

//! The filters, the default extension and the initial name of the results file dialog.
inline constexpr const char* kResultFileFilters = "rst文件 (*.rst);;所有文件 (*)";
inline constexpr const char* kResultFileSuffix = "rst";
inline constexpr const char* kResultFileInitialName = "kelmora";

//! Sets up dialog to pick a results file: an open dialog that also takes a file that does
//! not exist yet (New creates it), asks nothing about overwriting, and appends ".rst" to a
//! typed name without an extension. Qt's own dialog, the same on every desktop, so that it
//! reads alike everywhere and tests can answer it.
void SetUpResultFileDialog(QFileDialog& dialog);

//! Shows the dialog modally; the chosen full path, or nothing on Cancel.
std::optional<QString> ChooseResultFilePath(QWidget* parent);
