#include "document/text_encoding.h"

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

} // namespace
