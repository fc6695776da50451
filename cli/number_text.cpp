#include "cli/number_text.h"

#include "cli/message_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

bool ParseFiniteNumber(std::string_view text, double& value, std::string& error, Wording wording)
{
    if (text.empty()) {
        error = Worded(wording, "为空，应为数", "is empty, expected a number");
        return false;
    }
    const char* end = text.data() + text.size();
    double parsed = 0;
    // from_chars reads the "C" locale's format and neither skips spaces nor takes '+'.
    const auto [stop, status] = std::from_chars(text.data(), end, parsed);
    if (status == std::errc::result_out_of_range) {
        error = Worded(wording, "超出数的范围", "is out of the range of numbers");
        return false;
    }
    if (status != std::errc() || stop != end) {
        error = Worded(wording, "不是数", "is not a number");
        return false;
    }
    if (!std::isfinite(parsed)) {
        error = Worded(wording, "不是有限的数", "is not a finite number");
        return false;
    }
    value = parsed;
    return true;
}

bool ParsePositiveNumber(std::string_view text, double& value, std::string& error, Wording wording)
{
    double parsed = 0;
    if (!ParseFiniteNumber(text, parsed, error, wording))
        return false;
    if (!(parsed > 0)) {
        error = Worded(wording, "不是正数", "is not a positive number");
        return false;
    }
    value = parsed;
    return true;
}

bool ParseWholeNumber(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, status] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || status != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}

void AppendShortest(std::string& out, double value)
{
    if (std::isnan(value)) {
        // to_chars writes "-nan" for a NaN with its sign bit set; a missing result has no sign.
        out += "nan";
        return;
    }
    // 24 characters hold the longest shortest form of a double, "-2.2250738585072014e-308".
    char digits[32];
    const auto [end, status] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, status == std::errc() ? end : digits);
}

std::string ShortestText(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}
