// The texts the document shows the engineer, written in Chinese, the program's own language,
// in the language of the interface catalogue the program installed (document/catalogue.h);
// the command line and the tests that install none show them as written.
#pragma once

#include "engine/wording.h"

#include <initializer_list>
#include <string>
#include <vector>

//! Marks a text for the translation files where it stands in a table, without translating
//! it there; UiText translates it where it is shown.
#define UI_TEXT_NOOP(context, source) source

//! The text in the interface language; the source text when no catalogue is installed.
std::string UiText(const char* context, const char* source);

//! The wording of the interface language, for the texts the engine words itself (a bar's
//! grade): English when the catalogue installed is the English one, else Chinese.
Wording UiTextWording();

//! text with its markers %1 to %9 replaced by args in order. A marker without an argument
//! stays as it is, and a marker inside an argument is not replaced again.
std::string WithArgs(const std::string& text, const std::vector<std::string>& args);
std::string WithArgs(const std::string& text, std::initializer_list<std::string> args);
