#include "cli/report_text.h"

#include "cli/number_text.h"
#include "engine/number_format.h"

#include <cmath>

namespace {

// Width of the label column of the summary [characters].
constexpr std::size_t kLabelWidth = 36;
// Width of the value column, before the note [characters].
constexpr std::size_t kValueWidth = 16;

//! Characters of UTF-8 text: the bytes that do not continue a character.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

//! The spaces that bring text of that many characters to width, at least one.
std::size_t Padding(std::size_t characters, std::size_t width)
{
    return characters < width ? width - characters : 1;
}

} // namespace

void SummaryLine(
    std::string& out, std::string_view label, const std::string& value, std::string_view note)
{
    out.append("  ").append(label);
    out.append(Padding(CharacterCount(label), kLabelWidth), ' ');
    out.append(value);
    if (!note.empty())
        out.append(Padding(CharacterCount(value), kValueWidth), ' ').append(note);
    out += '\n';
}

std::string WithUnit(double value, std::string_view unit)
{
    return FormatWithUnit(value, kEntryOrNone, unit);
}

std::string FixedWithUnit(double value, int decimals, std::string_view unit)
{
    return FormatWithUnit(value, FixedOrNone(decimals), unit);
}

void JsonMember(std::string& out, std::string_view indent, std::string_view name,
    const std::string& value, bool last)
{
    out.append(indent).append("\"").append(name).append("\": ").append(value);
    out.append(last ? "\n" : ",\n");
}

std::string JsonNumber(double value)
{
    return std::isfinite(value) ? ShortestText(value) : "null";
}

std::string JsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            quoted.append(1, '\\').append(1, ch);
        } else if (byte < 0x20) {
            quoted.append("\\u00").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
        } else {
            quoted += ch;
        }
    }
    return quoted + "\"";
}
