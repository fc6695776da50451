// The program's message boxes: its title as caption; a message with OK, a question with Yes
// and No, and the offer of a results file.
#pragma once

#include "document/app_title.h" // kAppTitle, the caption
#include "document/ui_operations.h"

#include <QString>

class QWidget;

//! The application title in the interface language.
QString KelmoraTitle();
//! Shows text modally with an OK button, captioned "承台计算"; returns when it is closed.
void ShowKelmoraMessage(QWidget* parent, const QString& text);

//! Asks question with Yes and No; No is the default and Escape answers No. True for Yes.
bool AskKelmoraYesNo(QWidget* parent, const QString& question);

//! Shows message (no results file is open) with the buttons 新建..., 打开... and Cancel.
NoFileAnswer AskKelmoraForResultFile(QWidget* parent, const QString& message);
