// The program's name as the engineer reads it: the caption of every message box and of the
// main window, the settings' application name, and the name on sheets and drawing files.
#pragma once

#include "document/ui_text.h"

//! Translated at display in the context "Kelmora"; the settings keep it as written.
inline constexpr const char* kAppTitle = UI_TEXT_NOOP("Kelmora", "承台计算");
