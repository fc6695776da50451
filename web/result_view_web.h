// The page's results dialogs, composed here from the record the document's calculation left:
// the legacy dialog's six edits and its bar lines; JGJ 94-2008's checks, governing line,
// thickness, reactions, bars and notes; every number already written as the desktop writes
// it, every text of the engine in the page's language. The page lays out what it is given.
#pragma once

#include "document/ui_operations.h"

#include <string>

//! The view of record's results dialog as JSON, the engine's words in English when english
//! is true.
std::string ResultDialogView(const CapResultRecord& record, bool english);
