// The document's texts as the desktop program shows them in Chinese: an installed
// translator that keeps every source text, so that system errors read Chinese too.
#pragma once

#include "document/ui_text.h"

#include <string>

class ChineseInterface {
public:
    ChineseInterface() { SetUiTextTranslator(Keep); }
    ~ChineseInterface() { SetUiTextTranslator(nullptr); }
    ChineseInterface(const ChineseInterface&) = delete;
    ChineseInterface& operator=(const ChineseInterface&) = delete;

private:
    static std::string Keep(const char*, const char* source) { return source; }
};
