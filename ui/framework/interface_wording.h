// The wording of the texts the engine, the document and the plan write for the interface to
// show (the check details, the notes, the plan's legend): the language of the translation
// installed, so that those texts read as the interface around them.
#pragma once

#include "engine/wording.h"

//! English while the program's English catalogue is installed (with its translation);
//! Chinese, the program's own language, otherwise.
Wording InterfaceWording();
