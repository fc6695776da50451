// The pieces the calculator's reports are made of: the aligned lines of the summary and the
// members of the JSON object, with numbers the same in every locale.
#pragma once

#include <string>
#include <string_view>

//! Appends one summary line: two spaces, the label padded to the label column, the value and,
//! when there is one, the note after the value column. Widths count characters, not bytes,
//! so that "λ" or "Φ" take one place as in a terminal.
void SummaryLine(
    std::string& out, std::string_view label, const std::string& value, std::string_view note = {});

//! The value as the dialogs show it (up to 15 significant digits) with its unit after a space;
//! "none" when it is not a number (kEntryOrNone).
std::string WithUnit(double value, std::string_view unit);

//! The value rounded to decimals with its unit after a space, as the sheet prints it; "none"
//! when it is not a finite number (FixedOrNone).
std::string FixedWithUnit(double value, int decimals, std::string_view unit);

//! Appends "indent\"name\": value" and a comma unless last, then a line end.
void JsonMember(std::string& out, std::string_view indent, std::string_view name,
    const std::string& value, bool last = false);

//! The shortest decimal that reads back as value; null when it is not finite.
std::string JsonNumber(double value);

//! text as a JSON string: in quotes, with quotes, backslashes and control characters escaped.
//! UTF-8 text stays as it is.
std::string JsonString(std::string_view text);
