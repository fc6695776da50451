#include "cli/message_text.h"

#include "cli/number_text.h"
#include "cli/program.h"
#include "document/number_entry.h"
#include "document/utf8_text.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

//! True for the characters a terminal acts on: C0 controls, DEL, and C1 controls (U+0080 to
//! U+009F, two bytes from 0xC2 0x80 to 0xC2 0x9F), of which CSI starts escape sequences.
bool IsControl(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void AppendEscaped(std::string& out, std::string_view bytes)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

} // namespace

std::string PrintableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || IsControl(character))
            AppendEscaped(out, character);
        else
            out += character;
        text.remove_prefix(character.size());
    }
    return out;
}

std::string QuotedText(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return "\"" + PrintableText(text) + "\"";
    std::size_t cut = maxBytes;
    // Back to the start of a character, so that a Chinese character is not shown as bytes;
    // at most three steps in well-formed text.
    for (int step = 0; step < 3 && cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]));
         ++step)
        --cut;
    return "\"" + PrintableText(text.substr(0, cut)) + "...\"";
}

std::string BusyReason(std::chrono::milliseconds lockWait)
{
    if (lockWait.count() == 0)
        return "busy: another Kelmora program holds it";
    return "busy: another Kelmora program held it for "
        + FormatEntryNumber(static_cast<double>(lockWait.count()) / 1000)
        + " s (--wait sets how long to wait)";
}

std::string FileMessage(std::string_view path, std::string_view reason)
{
    return std::string(kProgramName) + ": " + PrintableText(path) + ": " + std::string(reason)
        + "\n";
}
