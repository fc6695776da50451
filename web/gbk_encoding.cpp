#include "web/gbk_encoding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

//! Code points first … first + count − 1 have the codes kGbkCodes[offset …].
struct GbkRun {
    char32_t first;
    std::uint32_t count;
    std::uint32_t offset;
};

#include "gbk_table.inc"

//! The code point of the UTF-8 sequence at the start of text and its length, or length 0 for
//! bytes that are not one: a stray continuation byte, a sequence cut short, an overlong
//! form, a surrogate or a value beyond U+10FFFF (what iconv refuses as well).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1
        : lead >= 0xc2 && lead < 0xe0      ? 2
        : lead >= 0xe0 && lead < 0xf0      ? 3
        : lead >= 0xf0 && lead < 0xf5      ? 4
                                           : 0;
    if (length == 0 || length > text.size())
        return 0;
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        c = c << 6 | (byte(i) & 0x3f);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
        return 0;
    codePoint = c;
    return length;
}

} // namespace

std::string GbkBytes(char32_t codePoint)
{
    const auto after = std::upper_bound(std::begin(kGbkRuns), std::end(kGbkRuns), codePoint,
        [](char32_t c, const GbkRun& run) { return c < run.first; });
    if (after == std::begin(kGbkRuns))
        return {};
    const GbkRun& run = *std::prev(after);
    if (codePoint - run.first >= run.count)
        return {};
    const std::uint16_t code = kGbkCodes[run.offset + (codePoint - run.first)];
    if (code < 0x100)
        return std::string(1, static_cast<char>(code));
    return { static_cast<char>(code >> 8), static_cast<char>(code & 0xff) };
}

bool EncodeGbkText(std::string_view utf8, std::string& gbk)
{
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 16);
    while (!utf8.empty()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, c);
        if (length == 0)
            return false;
        utf8.remove_prefix(length);
        if (c == '\n') {
            out += "\r\n";
            continue;
        }
        const std::string bytes = GbkBytes(c);
        if (bytes.empty())
            return false;
        out += bytes;
    }
    gbk = std::move(out);
    return true;
}
