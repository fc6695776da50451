// The program's name as the engineer reads it: the caption of every message box and of the
// main window, the settings' application name, and the name on sheets and drawing files.
#pragma once

inline constexpr const char* kAppTitle = "承台计算";
