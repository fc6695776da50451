#include "document/number_entry.h"

#include "engine/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace {

//! The white space an edit's text may have around its number: what Qt counts as space
//! (C0 tab to carriage return, U+0085, and the Unicode separators Zs, Zl and Zp).
bool IsSpace(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f
        || c == 0x3000;
}

//! The code point of the well-formed UTF-8 sequence of `length` bytes at text[at], or an
//! impossible value when the bytes do not form one; white space needs no more than this.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    if (length == 1)
        return byte(0);
    char32_t c = byte(0) & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0xffffffff;
        c = c << 6 | (byte(i) & 0x3f);
    }
    return c;
}

std::size_t SequenceLength(std::uint8_t lead)
{
    return lead < 0x80 ? 1 : lead >= 0xc0 && lead < 0xe0 ? 2 : lead >= 0xe0 && lead < 0xf0 ? 3 : 4;
}

std::string_view TrimLeadingSpace(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = SequenceLength(static_cast<std::uint8_t>(text[0]));
        if (length > text.size() || !IsSpace(CodePointAt(text, 0, length)))
            break;
        text.remove_prefix(length);
    }
    return text;
}

std::string_view TrimTrailingSpace(std::string_view text)
{
    // White space is one to three bytes long; step back over its continuation bytes.
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 3
            && (static_cast<std::uint8_t>(text[start]) & 0xc0) == 0x80)
            --start;
        const std::size_t length = text.size() - start;
        if (SequenceLength(static_cast<std::uint8_t>(text[start])) != length
            || !IsSpace(CodePointAt(text, start, length)))
            break;
        text.remove_suffix(length);
    }
    return text;
}

//! The C locale, for the one conversion that from_chars cannot do: a value that underflows.
locale_t CLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return cLocale;
}

//! from_chars reports underflow and overflow alike; strtod tells them apart and gives the
//! nearest value (zero or a subnormal) for an underflow, infinity for an overflow.
std::optional<double> ReadOutOfRange(const std::string& number)
{
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string FormatEntryNumber(double value)
{
    return FormatNumber(value, kEntryNumber);
}

std::string FormatFixedNumber(double value, int decimals)
{
    return FormatNumber(value, FixedStyle(decimals));
}

std::optional<double> ParseEntryNumber(std::string_view text)
{
    std::string number(TrimTrailingSpace(TrimLeadingSpace(text)));
    // from_chars takes no '+' sign, which the platform's reader accepts.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-' && number[1] != '+')
        number.erase(0, 1);
    if (number.empty())
        return std::nullopt;

    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return ReadOutOfRange(number);
    if (error != std::errc {} || !std::isfinite(value))
        return std::nullopt;
    return value;
}
