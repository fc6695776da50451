// The calculator's wording from the environment, as the desktop program's Qt reads the same
// variables (each row checked against Qt 6's QLocale::system().uiLanguages()).
#include "cli/message_language.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    Wording wording;
};

TEST(ChooseWording, FollowsTheFirstOfEnglishAndChineseThatTheUserPrefers)
{
    const Wording en = Wording::English, zh = Wording::Chinese;
    const EnvironmentCase cases[] = {
        { {}, zh },
        { { { "LANG", "en_US.UTF-8" } }, en },
        { { { "LANG", "zh_CN.UTF-8" } }, zh },
        { { { "LANG", "de_DE.UTF-8" } }, zh },
        { { { "LANG", "C.UTF-8" } }, zh },
        { { { "LANG", "en" } }, en },
        { { { "LANG", "en@quot" } }, en },
        { { { "LANG", "" }, { "LC_MESSAGES", "" } }, zh },
        { { { "LC_ALL", "en_GB.UTF-8" }, { "LANG", "zh_CN.UTF-8" } }, en },
        { { { "LC_MESSAGES", "en_US.UTF-8" }, { "LANG", "zh_CN.UTF-8" } }, en },
        { { { "LC_ALL", "C" }, { "LANG", "en_US.UTF-8" } }, zh },
        { { { "LC_ALL", "" }, { "LANG", "en_US.UTF-8" } }, en },
        { { { "LANGUAGE", "de:en" }, { "LANG", "zh_CN.UTF-8" } }, en },
        { { { "LANGUAGE", "zh_TW:en" }, { "LANG", "en_US.UTF-8" } }, zh },
        { { { "LANGUAGE", "fr:de" }, { "LANG", "en_US.UTF-8" } }, zh },
        { { { "LANGUAGE", "" }, { "LANG", "en_US.UTF-8" } }, en },
        { { { "LANGUAGE", "EN" }, { "LC_ALL", "C" } }, en },
    };
    for (const EnvironmentCase& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.variables)
            shown += name + "=" + value + " ";
        const Wording chosen = ChooseWording([&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(chosen, c.wording) << shown;
    }
}

} // namespace
