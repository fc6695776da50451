// The program's message box: its title as caption and one OK button.
#pragma once

#include "document/app_title.h" // kAppTitle, the caption

#include <QString>

class QWidget;

//! Shows text modally with an OK button, captioned "承台计算"; returns when it is closed.
void ShowKelmoraMessage(QWidget* parent, const QString& text);
