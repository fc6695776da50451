// The language of the calculator's notes and messages: the one the desktop program's
// interface speaks for the same user, read from the same environment variables without Qt.
#pragma once

#include "engine/wording.h"

#include <functional>

//! Looks up an environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

//! The user's preferred languages in order, as Qt reads them for the desktop program: the
//! list in LANGUAGE ("de:en"), or else the messages locale (LC_ALL, else LC_MESSAGES, else
//! LANG: "en_US.UTF-8"). English when English comes first of English and Chinese; Chinese,
//! the program's own language, when Chinese does or neither is named (the C locale).
Wording ChooseWording(const EnvironmentLookup& lookup);

//! ChooseWording of the process's environment.
Wording EnvironmentWording();
