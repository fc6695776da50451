// The document's texts as the desktop program shows them in one of its languages: that
// language's catalogue installed for as long as the object lives, so that system errors and
// the input checks read in it too.
#pragma once

#include "document/catalogue.h"

class InterfaceIn {
public:
    explicit InterfaceIn(const Catalogue& words) { SetInterfaceCatalogue(&words); }
    ~InterfaceIn() { SetInterfaceCatalogue(nullptr); }
    InterfaceIn(const InterfaceIn&) = delete;
    InterfaceIn& operator=(const InterfaceIn&) = delete;
};

class ChineseInterface : public InterfaceIn {
public:
    ChineseInterface()
        : InterfaceIn(ChineseCatalogue())
    {
    }
};
