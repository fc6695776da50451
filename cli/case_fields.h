// The words of a design case as the command line and the CSV files spell them.
#pragma once

#include "engine/design_case.h"

#include <string>
#include <string_view>

//! "round" or "square".
const char* PileKindName(PileKind kind);

//! Reads "round" or "square" (lower case, as written by PileKindName).
bool ParsePileKind(std::string_view text, PileKind& kind);

//! Reads a cap form code: one of the thirteen, in decimal digits.
bool ParseCapForm(std::string_view text, CapForm& form);

//! The thirteen codes for messages: "2, 3, 4, … 14, 16".
std::string CapFormList();

//! The grades for messages: "C15, C20, … C60".
std::string GradeList();

//! The bar grades for messages: "HPB300, HRB335, HRB400, HRB500".
std::string SteelGradeList();
