// The program's message box: its title as caption and one OK button.
#pragma once

#include <QString>

class QWidget;

//! The application title, the caption of every message box.
inline constexpr const char* kAppTitle = "承台计算";

//! Shows text modally with an OK button, captioned "承台计算"; returns when it is closed.
void ShowKelmoraMessage(QWidget* parent, const QString& text);
