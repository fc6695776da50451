#include "web/gbk_encoding.h"

#include "document/utf8_text.h"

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
