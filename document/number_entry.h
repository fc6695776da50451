// How the input and results dialogs show and read numbers, the same on every platform and
// in every locale: the desktop's edits and the browser's fields go through these.
#pragma once

#include "document/ui_text.h"

#include <optional>
#include <string>
#include <string_view>

//! The message for an edit that holds no number.
inline constexpr const char* kNumberNeededMessage
    = UI_TEXT_NOOP("CModalDialog", "请输入一个数字。");

//! The number as printf's %.15g writes it in the C locale: up to 15 significant digits, no
//! trailing zeros, always '.' as the decimal point (0.5, 2000, 7494.2, 1e+20), "nan" for
//! any NaN. What the dialogs show and what the command line's summary reads: 3139.2, not
//! the 3139.2000000000003 that reads back exactly.
std::string FormatEntryNumber(double value);

//! The number as printf's "%.<decimals>f" writes it in the C locale: the exact binary value
//! rounded at that decimal, ties to even (1.0625 → "1.062", 0.0005 → "0.001", whose double
//! lies just above it), '.' whatever the process locale, and "nan", "-nan", "inf", "-inf"
//! as printf writes them. The results row, the calculation sheet and the drawings' figures
//! all write their fixed-point numbers with it, so that they agree digit for digit.
std::string FormatFixedNumber(double value, int decimals);

//! The number that UTF-8 text holds, or nothing when it holds none. Surrounding white space
//! (ASCII, and the Unicode space, line and paragraph separators such as U+3000) is ignored;
//! a leading '+' or '-' is allowed. Empty text, letters, trailing characters, "nan", "inf"
//! and values beyond the double range (1e400) are not numbers. A value too small for a
//! double (1e-400) reads as zero, as the C library's conversion gives it.
std::optional<double> ParseEntryNumber(std::string_view text);
