// How dialog edits show and read numbers: the same text in every locale.
#pragma once

#include <QString>
#include <optional>

//! The number as printf's %.15g writes it in the C locale: up to 15 significant digits, no
//! trailing zeros, always '.' as the decimal point (0.5, 2000, 7494.2, 1e+20).
QString FormatDialogNumber(double value);

//! text with the full-width forms a Chinese input method types (０ to ９, ．, －, ＋, ，, Ｅ,
//! the ideographic full stop 。 and space) as their ASCII characters.
QString ToHalfWidth(const QString& text);

//! The number an edit holds, or nothing when it holds none. Full-width digits and signs
//! read as their ASCII forms (ToHalfWidth). Surrounding white space is
//! ignored; a leading '+' or '-' is allowed. Empty text, letters, trailing characters,
//! "nan", "inf" and values beyond the double range (1e400) are not numbers. A value too
//! small for a double (1e-400) reads as zero, as the C library's conversion gives it.
std::optional<double> ParseDialogNumber(const QString& text);
