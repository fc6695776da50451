#include "cli/message_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    const char* shown;
};

void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << c.name;
}

class Escape : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(Escape, ShowsWhatATerminalWouldActOnAsBytes)
{
    EXPECT_EQ(PrintableText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(PrintableText, Escape,
    ::testing::Values(EscapeCase { "PlainText", "round,3,C30", "round,3,C30" },
        EscapeCase { "Chinese", "方桩 桩承台", "方桩 桩承台" },
        EscapeCase { "Nul", std::string { '2', '\0', '0', '0' }, "2\\x0000" },
        EscapeCase { "EscapeSequence", "\x1B[2J", "\\x1B[2J" },
        EscapeCase { "CarriageReturnAndTab", "a\rb\tc\n", "a\\x0Db\\x09c\\x0A" },
        EscapeCase { "Delete", "a\x7F", "a\\x7F" },
        // U+009B is CSI in a UTF-8 terminal; U+00A0 (no-break space) is printable.
        EscapeCase { "C1Control", "\xC2\x9B[2J\xC2\xA0", "\\xC2\\x9B[2J\xC2\xA0" },
        // 方 in GBK; its two bytes are no UTF-8.
        EscapeCase { "GbkBytes", "\xB7\xBD", "\\xB7\\xBD" },
        EscapeCase { "CutCharacter", "\xE6\xA1", "\\xE6\\xA1" },
        EscapeCase { "Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80" },
        EscapeCase { "OverlongSlash", "\xC0\xAF", "\\xC0\\xAF" },
        EscapeCase { "FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuotedText, CutsALongTextAtACharacterBoundary)
{
    EXPECT_EQ(QuotedText("short", 40), "\"short\"");
    EXPECT_EQ(QuotedText("0123456789", 4), "\"0123...\"");
    // 桩 is three bytes: a cut after four bytes keeps one character, not one and a third.
    EXPECT_EQ(QuotedText("桩桩桩", 4), "\"桩...\"");
    EXPECT_EQ(QuotedText("a\x1B!bcdef", 3), "\"a\\x1B!...\"");
}

} // namespace
