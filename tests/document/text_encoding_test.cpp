#include "document/text_encoding.h"
#include "document/utf8_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Utf8ToGbk, GivesCodePage936)
{
    // 单 is B5 A5 and 桩 D7 AE in GB 2312, which GBK keeps; ASCII stays as it is.
    std::string gbk, error;
    ASSERT_TRUE(Utf8ToGbk("单桩d=0.5m", gbk, error)) << error;
    EXPECT_EQ(gbk,
        "\xB5\xA5\xD7\xAE"
        "d=0.5m");
    ASSERT_TRUE(Utf8ToGbk("", gbk, error)) << error;
    EXPECT_EQ(gbk, "");
}

TEST(Utf8ToGbk, RefusesWhatGbkCannotHoldWithTheReason)
{
    std::string gbk, error;
    // An emoji has no GBK code; a lone continuation byte and a cut-off sequence are no UTF-8.
    for (const char* text : { "\xF0\x9F\x99\x82", "a\x80z", "\xE6\xA1" }) {
        error.clear();
        EXPECT_FALSE(Utf8ToGbk(text, gbk, error)) << text;
        EXPECT_EQ(error.rfind("文本无法转换为GBK编码：", 0), 0u) << error;
    }
}

// The one decoder of the program: the character and length of a well-formed sequence, and
// nothing for each kind of malformed one, whatever follows it.
TEST(DecodeUtf8, TakesWellFormedSequencesOnly)
{
    const struct {
        const char* name;
        std::string_view text;
        std::size_t length;
        char32_t codePoint;
    } cases[] = {
        { "ASCII, the rest left", "Ab", 1, U'A' },
        { "two bytes", "\xCE\xBB", 2, U'\u03BB' },
        { "three bytes, the rest left", "\xE6\x89\xBF\xE5\x8F\xB0", 3, U'\u627F' },
        { "four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600' },
        { "the highest code point", "\xF4\x8F\xBF\xBF", 4, U'\U0010FFFF' },
        { "empty", "", 0, 0 },
        { "a lone continuation byte", "\x80", 0, 0 },
        { "an overlong NUL", "\xC0\x80", 0, 0 },
        { "an overlong three-byte form", "\xE0\x9F\xBF", 0, 0 },
        { "an overlong four-byte form", "\xF0\x8F\xBF\xBF", 0, 0 },
        { "a surrogate", "\xED\xA0\x80", 0, 0 },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0 },
        { "cut short", "\xE6\x89", 0, 0 },
        { "broken by ASCII", "\xE6\x89x", 0, 0 },
    };
    for (const auto& c : cases) {
        char32_t codePoint = 0;
        EXPECT_EQ(DecodeUtf8(c.text, codePoint), c.length) << c.name;
        EXPECT_EQ(codePoint, c.codePoint) << c.name;
    }
}

// The first byte that is not UTF-8, for the files that must be: a GBK text is found at its
// first Chinese character, and each malformed kind of sequence at its lead byte.
TEST(FindInvalidUtf8, FindsTheFirstByteOfAnythingButWellFormedUtf8)
{
    const struct {
        const char* name;
        std::string_view text;
        std::size_t at;
    } cases[] = {
        { "ASCII", "CT-1", std::string_view::npos },
        { "Chinese and a four-byte character", "承台\xF0\x9F\x98\x80", std::string_view::npos },
        { "the highest code point", "\xF4\x8F\xBF\xBF", std::string_view::npos },
        { "GBK", "CT-1 \xB1\xB8\xD7\xA2", 5 },
        { "a lone continuation byte", "a\x80", 1 },
        { "an overlong NUL", "\xC0\x80", 0 },
        { "an overlong three-byte form", "x\xE0\x9F\xBF", 1 },
        { "a surrogate", "\xED\xA0\x80", 0 },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", 0 },
        { "cut short at the end", "承\xE5\x8F", 3 },
        { "a sequence broken by ASCII", "\xE6\x89x", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindInvalidUtf8(c.text), c.at) << c.name;
}

} // namespace
