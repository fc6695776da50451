// The texts of one language, by their key in the translation file, and the messages of the
// engine and the document said in it. Chinese, the program's own language, is the sources
// themselves; English is the translation file (ui/translations/kelmora_en.ts) compiled in at
// build time, the same file the desktop's Qt translator loads, so that one file gives every
// front end its words.
#pragma once

#include "engine/message.h"
#include "engine/wording.h"

#include <string>

//! The texts of one language.
class Catalogue {
public:
    virtual ~Catalogue() = default;

    //! The text of key in this language; its source when this language has none for it.
    virtual std::string Text(TextKey key) const = 0;
};

//! The source texts, Chinese.
const Catalogue& ChineseCatalogue();

//! The English of the translation file.
const Catalogue& EnglishCatalogue();

//! The wording of the engine's texts given in both languages (WordedText) that reads as
//! words: English for a catalogue that calls the program's own language English.
Wording WordingOf(const Catalogue& words);

//! message in the words of a catalogue: its text with the markers %1 … %9 replaced by its
//! arguments in order, a word argument translated and a message argument said in the same
//! catalogue. A marker without an argument stays as it is.
std::string Say(const Message& message, const Catalogue& words);

//! Installs the catalogue of the interface language, which UiText and SayInInterface read
//! (nullptr: none, the Chinese texts). A program does so once at start-up, before any text
//! is shown (the desktop from its interface language; the page from its own).
void SetInterfaceCatalogue(const Catalogue* words);

//! True once a program has installed the catalogue of its interface language.
bool HasInterfaceCatalogue();

//! The catalogue installed; the Chinese one while none is.
const Catalogue& InterfaceCatalogue();

//! message in the interface language.
std::string SayInInterface(const Message& message);
