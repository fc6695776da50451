// The definitions of the stand-ins that <charconv> of this folder declares.
#include <charconv>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

// The shortest digits come from {fmt}'s Dragonbox, compiled in from the headers; everything
// printf can do exactly (fixed and general with a precision, exact integers, parsing) is left
// to the C library, whose conversions are correctly rounded.
#ifdef KELMORA_SHIM_TO_CHARS
#define FMT_HEADER_ONLY
#include <fmt/format.h>
#endif

namespace {

[[maybe_unused]] std::to_chars_result CopyOut(char* first, char* last, std::string_view text)
{
    if (text.size() > static_cast<std::size_t>(last - first))
        return { last, std::errc::value_too_large };
    std::memcpy(first, text.data(), text.size());
    return { first + text.size(), std::errc() };
}

[[maybe_unused]] std::string Printf(const char* format, int precision, double value)
{
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

#ifdef KELMORA_SHIM_TO_CHARS

//! A short text in a fixed buffer, so that the batch's millions of numbers allocate nothing.
//! The longest text written here is an integer below 10^24 in full.
struct ShortText {
    char data[48];
    std::size_t size = 0;

    void Append(char c) { data[size++] = c; }
    void Append(const char* text, std::size_t length)
    {
        std::memcpy(data + size, text, length);
        size += length;
    }
    void AppendZeros(int count)
    {
        for (; count > 0; --count)
            Append('0');
    }
};

//! A finite non-zero magnitude as its shortest round-trip digits d1 d2 … dn (no trailing
//! zero) and the decimal exponent of d1: the value is d1.d2…dn × 10^exponent.
struct ShortestDigits {
    char digits[20];
    int count = 0;
    int exponent = 0;
};

ShortestDigits Shortest(double magnitude)
{
    const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
    auto significand = decimal.significand;
    int exponent = decimal.exponent;
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    ShortestDigits shortest;
    char reversed[20];
    do {
        reversed[shortest.count++] = static_cast<char>('0' + significand % 10);
        significand /= 10;
    } while (significand != 0);
    for (int i = 0; i < shortest.count; ++i)
        shortest.digits[i] = reversed[shortest.count - 1 - i];
    shortest.exponent = exponent + shortest.count - 1;
    return shortest;
}

std::size_t ScientificLength(const ShortestDigits& shortest)
{
    const int exponent = std::abs(shortest.exponent);
    return static_cast<std::size_t>(
        shortest.count + (shortest.count > 1 ? 1 : 0) + 2 + (exponent >= 100 ? 3 : 2));
}

//! d1.d2…dn e±XX, with at least two exponent digits as printf writes them.
void Scientific(const ShortestDigits& shortest, ShortText& out)
{
    out.Append(shortest.digits[0]);
    if (shortest.count > 1) {
        out.Append('.');
        out.Append(shortest.digits + 1, static_cast<std::size_t>(shortest.count - 1));
    }
    out.Append('e');
    out.Append(shortest.exponent < 0 ? '-' : '+');
    const int exponent = std::abs(shortest.exponent);
    if (exponent >= 100)
        out.Append(static_cast<char>('0' + exponent / 100));
    out.Append(static_cast<char>('0' + exponent / 10 % 10));
    out.Append(static_cast<char>('0' + exponent % 10));
}

//! The length fixed notation would take; for integers from 2^53 on only roughly.
std::size_t FixedLength(const ShortestDigits& shortest)
{
    if (shortest.exponent >= shortest.count - 1)
        return static_cast<std::size_t>(shortest.exponent + 1);
    if (shortest.exponent >= 0)
        return static_cast<std::size_t>(shortest.count + 1);
    return static_cast<std::size_t>(shortest.count + 1 - shortest.exponent);
}

void Fixed(double magnitude, const ShortestDigits& shortest, ShortText& out)
{
    const auto count = static_cast<std::size_t>(shortest.count);
    if (shortest.exponent >= shortest.count - 1) {
        // An integer is written with all its digits, as exact as the binary value is; below
        // 2^53 those are the shortest digits and zeros.
        if (magnitude < 9007199254740992.0) {
            out.Append(shortest.digits, count);
            out.AppendZeros(shortest.exponent + 1 - shortest.count);
        } else {
            const int length
                = std::snprintf(out.data + out.size, sizeof out.data - out.size, "%.0f", magnitude);
            out.size += length > 0 ? static_cast<std::size_t>(length) : 0;
        }
    } else if (shortest.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(shortest.exponent + 1);
        out.Append(shortest.digits, whole);
        out.Append('.');
        out.Append(shortest.digits + whole, count - whole);
    } else {
        out.Append("0.", 2);
        out.AppendZeros(-shortest.exponent - 1);
        out.Append(shortest.digits, count);
    }
}

std::to_chars_result Shortest(char* first, char* last, double value)
{
    if (value == 0)
        return CopyOut(first, last, std::signbit(value) ? "-0" : "0");
    if (!std::isfinite(value))
        return CopyOut(first, last, Printf("%.*g", 1, value)); // inf, -inf, nan, -nan
    const double magnitude = std::fabs(value);
    const ShortestDigits shortest = Shortest(magnitude);
    ShortText text;
    if (std::signbit(value))
        text.Append('-');
    const std::size_t sign = text.size;
    // Fixed notation when it is not longer; only then is it written out, since it can be
    // hundreds of digits long where it loses.
    const std::size_t scientificLength = ScientificLength(shortest);
    if (FixedLength(shortest) <= scientificLength + 1) {
        Fixed(magnitude, shortest, text);
        if (text.size - sign <= scientificLength)
            return CopyOut(first, last, std::string_view(text.data, text.size));
        text.size = sign;
    }
    Scientific(shortest, text);
    return CopyOut(first, last, std::string_view(text.data, text.size));
}

#endif

#ifdef KELMORA_SHIM_FROM_CHARS

bool StartsWithNoCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

//! Length of "inf", "infinity", "nan" or "nan(chars)" at the start of text; 0 if none.
std::size_t SpecialLength(std::string_view text)
{
    if (StartsWithNoCase(text, "infinity"))
        return 8;
    if (StartsWithNoCase(text, "inf"))
        return 3;
    if (!StartsWithNoCase(text, "nan"))
        return 0;
    if (text.size() > 3 && text[3] == '(') {
        std::size_t end = 4;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '_' || IsLetter(text[end])))
            ++end;
        if (end < text.size() && text[end] == ')')
            return end + 1;
    }
    return 3;
}

struct NumberSpan {
    std::size_t length = 0; //!< 0: no number
    bool nonZeroDigit = false; //!< a digit 1 … 9 in the mantissa
    // The value as mantissa × 10^exponent while the mantissa has at most 19 digits.
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    long exponent = 0;
};

//! Appends the digits at text[end] to the span's mantissa; fraction digits lower the exponent.
void TakeDigits(
    std::string_view text, std::size_t& end, NumberSpan& span, std::size_t& digits, bool fraction)
{
    for (; end < text.size() && IsDigit(text[end]); ++end, ++digits) {
        const int digit = text[end] - '0';
        span.nonZeroDigit = span.nonZeroDigit || digit != 0;
        if (span.significantDigits > 0 || digit != 0)
            ++span.significantDigits;
        // Longer mantissas are left to strtod, so their value is not needed.
        if (span.significantDigits <= 19) {
            span.mantissa = span.mantissa * 10 + static_cast<std::uint64_t>(digit);
            if (fraction)
                --span.exponent;
        }
    }
}

//! The length of the exponent part "e±digits" at text[at] (0 if there is none) and its value,
//! capped far beyond any double's range.
std::size_t ExponentPart(std::string_view text, std::size_t at, long& exponent)
{
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E'))
        return 0;
    std::size_t next = at + 1;
    const bool negative = next < text.size() && text[next] == '-';
    if (next < text.size() && (text[next] == '+' || text[next] == '-'))
        ++next;
    if (next >= text.size() || !IsDigit(text[next]))
        return 0;
    long value = 0;
    for (; next < text.size() && IsDigit(text[next]); ++next)
        value = std::min(value * 10 + (text[next] - '0'), 100000L);
    exponent = negative ? -value : value;
    return next - at;
}

//! The decimal number at the start of text (digits with an optional point, then an exponent
//! as far as the format allows it).
NumberSpan DecimalSpan(std::string_view text, std::chars_format format)
{
    NumberSpan span;
    std::size_t end = 0;
    std::size_t digits = 0;
    TakeDigits(text, end, span, digits, false);
    if (end < text.size() && text[end] == '.') {
        ++end;
        TakeDigits(text, end, span, digits, true);
    }
    if (digits == 0)
        return {};
    long exponent = 0;
    const std::size_t exponentLength = ExponentPart(text, end, exponent);
    const bool allowsExponent
        = (format & std::chars_format::scientific) == std::chars_format::scientific;
    if (format == std::chars_format::scientific && exponentLength == 0)
        return {};
    if (allowsExponent && exponentLength != 0) {
        end += exponentLength;
        span.exponent += exponent;
    }
    span.length = end;
    return span;
}

//! Clinger's fast path: a mantissa below 2^53 and a power of ten up to 10^22 are both exact
//! doubles, so one multiplication or division rounds the value correctly, as strtod would.
bool FastValue(const NumberSpan& span, double& value)
{
    constexpr double kPowersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
        1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    if (span.significantDigits > 19 || span.mantissa > (std::uint64_t { 1 } << 53)
        || span.exponent < -22 || span.exponent > 22)
        return false;
    const auto mantissa = static_cast<double>(span.mantissa);
    value = span.exponent >= 0 ? mantissa * kPowersOfTen[span.exponent]
                               : mantissa / kPowersOfTen[-span.exponent];
    return true;
}

#endif

} // namespace

namespace std {

#ifdef KELMORA_SHIM_TO_CHARS

to_chars_result to_chars(char* first, char* last, double value)
{
    return Shortest(first, last, value);
}

to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision)
{
    if (precision < 0)
        precision = 6;
    switch (format) {
    case chars_format::fixed:
        return CopyOut(first, last, Printf("%.*f", precision, value));
    case chars_format::scientific:
        return CopyOut(first, last, Printf("%.*e", precision, value));
    case chars_format::general:
        return CopyOut(first, last, Printf("%.*g", precision, value));
    default:
        return { first, errc::invalid_argument };
    }
}

#endif

#ifdef KELMORA_SHIM_FROM_CHARS

from_chars_result from_chars(
    const char* first, const char* last, double& value, chars_format format)
{
    const string_view text(first, static_cast<size_t>(last - first));
    const bool negative = !text.empty() && text[0] == '-';
    const string_view unsigned_text = text.substr(negative ? 1 : 0);
    if (format == chars_format::hex)
        return { first, errc::invalid_argument };
    if (const size_t special = SpecialLength(unsigned_text)) {
        const double magnitude
            = unsigned_text[0] == 'n' || unsigned_text[0] == 'N' ? NAN : INFINITY;
        value = negative ? -magnitude : magnitude;
        return { first + (negative ? 1 : 0) + special, errc() };
    }
    const NumberSpan span = DecimalSpan(unsigned_text, format);
    if (span.length == 0)
        return { first, errc::invalid_argument };
    const size_t length = (negative ? 1 : 0) + span.length;
    double parsed = 0;
    if (!FastValue(span, parsed)) {
        const string number(first, length);
        parsed = strtod(number.c_str(), nullptr);
    } else if (negative) {
        parsed = -parsed;
    }
    if (!isfinite(parsed) || (parsed == 0 && span.nonZeroDigit))
        return { first + length, errc::result_out_of_range };
    value = parsed;
    return { first + length, errc() };
}

#endif

} // namespace std
