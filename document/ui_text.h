// The texts the document shows the engineer, written in Chinese, the program's own language.
// The desktop program installs the translation of the interface language it was started in;
// the command line and the tests show them as written.
#pragma once

#include "engine/wording.h"

#include <initializer_list>
#include <string>

//! Marks a text for the translation files where it stands in a table, without translating
//! it there; UiText translates it where it is shown.
#define UI_TEXT_NOOP(context, source) source

//! The text of a source text of a context in the interface language.
using UiTextTranslator = std::string (*)(const char* context, const char* source);

//! Installs the translator of the interface language (nullptr: none, the Chinese texts).
//! The desktop program does so once at start-up, before any text is shown.
void SetUiTextTranslator(UiTextTranslator translator);

//! True once a program has installed the translator of its interface language.
bool HasUiTextTranslator();

//! The text in the interface language; the source text when none is installed.
std::string UiText(const char* context, const char* source);

//! The wording of the interface language, for the texts the engine words itself (a bar's
//! grade): English when the translation installed is the English one, else Chinese.
Wording UiTextWording();

//! text with its markers %1 to %9 replaced by args in order. A marker without an argument
//! stays as it is, and a marker inside an argument is not replaced again.
std::string WithArgs(const std::string& text, std::initializer_list<std::string> args);
