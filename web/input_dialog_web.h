// The page's input dialog, composed here and read back here: the forms with their sketches,
// the grades, the editions with the inputs each reads, the edits' texts; and the answer the
// page gives, as the document's InputAnswer. The page shows what it is given.
#pragma once

#include "document/input_view.h"

#include <functional>
#include <string>
#include <string_view>

class PageAnswer;

//! The code the page names an edition by ("1994", "2008"), and back (the legacy edition for
//! any other).
std::string PageEditionCode(CodeEdition edition);
CodeEdition EditionOfPageCode(std::string_view code);

//! The page's name of a field's edit or list ("d", "spacingRatio", "R", "steel", "grade").
const char* PageFieldName(InputField field);

//! The view of the input dialog of kind over designCase, as JSON: {kind, forms: [{code,
//! caption, sketch}], capForm, grades, gradeIndex, steelGrades, steelIndex, editions: [{code,
//! reads}], edition, texts}; sketch(code) draws a form's button picture.
std::string InputDialogView(
    PileKind kind, const DesignCase& designCase, const std::function<std::string(CapForm)>& sketch);

//! The page's answer to the input dialog: {ok, capForm, gradeIndex, edition, steelIndex,
//! texts: {d, spacingRatio, ...}}; Cancel for anything else.
InputAnswer ReadInputAnswer(const PageAnswer& answer);
