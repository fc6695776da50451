#include "document/catalogue.h"
#include "document/system_error_text.h"
#include "document/ui_text.h"
#include "interface_language.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(SystemErrorText, TheCommonFileErrorsReadChineseInTheDesktopsLanguage)
{
    ChineseInterface chinese;
    // The reasons an engineer meets saving results, a plan or a sheet.
    EXPECT_EQ(SystemErrorText(ENOENT), "文件或文件夹不存在");
    EXPECT_EQ(SystemErrorText(EACCES), "没有访问权限");
    EXPECT_EQ(SystemErrorText(ENOSPC), "磁盘空间不足");
    EXPECT_EQ(SystemErrorText(EROFS), "文件系统为只读");
    EXPECT_EQ(SystemErrorText(EISDIR), "这是一个文件夹");
    EXPECT_EQ(SystemErrorText(ENXIO), "设备不可用，或命名管道没有读取方");
}

TEST(SystemErrorText, AnyOtherKeepsTheLibrarysWords)
{
    ChineseInterface chinese;
    // strerror's text for an unknown value lives in a buffer its next call replaces.
    const std::string domain = std::strerror(EDOM);
    EXPECT_EQ(SystemErrorText(EDOM), domain);
    const std::string unknown = std::strerror(-1);
    EXPECT_EQ(SystemErrorText(-1), unknown);
}

TEST(SystemErrorText, WithoutAnInterfaceLanguageAllKeepTheLibrarysWords)
{
    // The command line installs none: its messages stay as the C library words them.
    const std::string full = std::strerror(ENOSPC);
    EXPECT_EQ(SystemErrorText(ENOSPC), full);
    const std::string folder = std::strerror(EISDIR);
    EXPECT_EQ(SystemErrorText(EISDIR), folder);
}

class Shouting final : public Catalogue {
public:
    std::string Text(TextKey key) const override
    {
        return std::string(key.context) + ":" + key.source + "!";
    }
};

TEST(UiText, GoesThroughTheInstalledCatalogue)
{
    EXPECT_EQ(UiText("CKelmoraDoc", "未给定文件名"), "未给定文件名");
    const Shouting shouting;
    SetInterfaceCatalogue(&shouting);
    const std::string translated = UiText("SystemError", "磁盘空间不足");
    const std::string reason = SystemErrorText(ENOSPC);
    SetInterfaceCatalogue(nullptr);
    EXPECT_EQ(translated, "SystemError:磁盘空间不足!");
    EXPECT_EQ(reason, "SystemError:磁盘空间不足!");
    EXPECT_EQ(UiText("SystemError", "磁盘空间不足"), "磁盘空间不足");
}

TEST(UiText, WithArgsReplacesEachMarkerOnce)
{
    EXPECT_EQ(WithArgs("文件“%1”已有%2行", { "a%2.rst", "3" }), "文件“a%2.rst”已有3行");
    EXPECT_EQ(WithArgs("%2 before %1", { "x", "y" }), "y before x");
    EXPECT_EQ(WithArgs("100% and %3", { "x" }), "100% and %3");
    EXPECT_EQ(WithArgs("ends with %", {}), "ends with %");
}

} // namespace
