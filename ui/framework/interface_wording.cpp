#include "ui/framework/interface_wording.h"

#include "document/ui_text.h"

Wording InterfaceWording()
{
    // The interface catalogue the program installed with its translation says its language.
    return UiTextWording();
}
