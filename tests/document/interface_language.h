// The document's texts as the desktop program shows them in Chinese: the Chinese catalogue
// installed, so that system errors read Chinese too.
#pragma once

#include "document/catalogue.h"

class ChineseInterface {
public:
    ChineseInterface() { SetInterfaceCatalogue(&ChineseCatalogue()); }
    ~ChineseInterface() { SetInterfaceCatalogue(nullptr); }
    ChineseInterface(const ChineseInterface&) = delete;
    ChineseInterface& operator=(const ChineseInterface&) = delete;
};
