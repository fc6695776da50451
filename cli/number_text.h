// Numbers read and written independently of the process locale, for CSV, JSON and the summary.
#pragma once

#include "engine/wording.h"

#include <string>
#include <string_view>

//! Reads the whole of text as a finite decimal number ("0.5", "2e3", "-1"). Rejects an
//! empty text, surrounding spaces, a leading '+', "nan", "inf" and numbers beyond the range
//! of a double (such as "1e400"). The reason goes to error, in the wording asked for: what
//! the text is, to follow the text itself ("is not a number", "不是数").
bool ParseFiniteNumber(
    std::string_view text, double& value, std::string& error, Wording wording = Wording::English);

//! ParseFiniteNumber for a size, ratio or force of a design case: zero and negative values
//! are refused too ("is not a positive number"), since no cap can be designed for them; the
//! desktop program refuses them before it calculates as well.
bool ParsePositiveNumber(
    std::string_view text, double& value, std::string& error, Wording wording = Wording::English);

//! Reads the whole of text as a whole number in decimal digits, with an optional '-'.
bool ParseWholeNumber(std::string_view text, int& value);

//! Appends the shortest decimal that reads back as exactly value ("1.056", "7873.6",
//! "2000", "1e-05"); "nan" for any NaN, "inf" or "-inf" for infinities.
void AppendShortest(std::string& out, double value);

//! The shortest round-trip decimal of value as a string.
std::string ShortestText(double value);
