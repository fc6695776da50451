#include "plan/drawing_font.h"

#include "document/utf8_text.h"

#include <array>
#include <cstdint>

namespace {

constexpr double kUnitsPerEm = 2048;

//! Advance widths of the printable ASCII characters U+0020 … U+007E in WenQuanYi Micro Hei
//! [font units of 1/2048 em], read from the font's horizontal metrics.
constexpr std::array<std::uint16_t, 95> kAsciiAdvances = { 532, 551, 823, 1323, 1128, 1690, 1438,
    463, 616, 616, 1128, 1128, 512, 659, 549, 764, 1128, 1128, 1128, 1128, 1128, 1128, 1128, 1128,
    1128, 1128, 549, 549, 1128, 1128, 1128, 872, 1774, 1245, 1272, 1235, 1401, 1081, 1006, 1413,
    1436, 694, 555, 1186, 1006, 1782, 1493, 1520, 1180, 1518, 1208, 1063, 1063, 1430, 1163, 1810,
    1120, 1079, 1104, 621, 764, 621, 1090, 842, 1182, 1087, 1200, 948, 1200, 1096, 674, 1061, 1206,
    530, 530, 1016, 530, 1835, 1206, 1182, 1200, 1200, 817, 924, 694, 1206, 981, 1528, 1024, 1001,
    903, 725, 1128, 725, 1128 };

struct KnownAdvance {
    char32_t character;
    std::uint16_t advance; //!< [1/2048 em]
};

//! The other characters the drawings write outside the Chinese ranges.
constexpr KnownAdvance kOtherAdvances[] = { { U'×', 1128 }, { U'²', 680 }, { U'·', 549 },
    { U'°', 877 }, { U'±', 1128 }, { U'−', 1128 }, { U'≥', 1128 }, { U'Φ', 1571 } };

//! The advance of one character [1/2048 em].
double Advance(char32_t character)
{
    if (character >= 0x20 && character <= 0x7e)
        return kAsciiAdvances[character - 0x20];
    for (const KnownAdvance& known : kOtherAdvances) {
        if (known.character == character)
            return known.advance;
    }
    return kUnitsPerEm; // Chinese, full-width punctuation, dashes, and the unknown
}

//! Decodes the character at the start of text and removes it; a malformed sequence gives
//! U+FFFD for its first byte.
char32_t TakeCharacter(std::string_view& text)
{
    char32_t character = 0;
    const std::size_t length = DecodeUtf8(text, character);
    text.remove_prefix(length == 0 ? 1 : length);
    return length == 0 ? U'\uFFFD' : character;
}

} // namespace

double DrawingTextAdvance(std::string_view utf8)
{
    double units = 0;
    while (!utf8.empty())
        units += Advance(TakeCharacter(utf8));
    return units / kUnitsPerEm;
}
