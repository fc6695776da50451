#include "cli/message_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

//! The language of a locale name or language tag, lower case: "en" of "en_US.UTF-8", of
//! "en-GB" and of "en@quot".
std::string LanguageOf(std::string_view name)
{
    std::string language(name.substr(0, name.find_first_of("_-.@")));
    std::transform(language.begin(), language.end(), language.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

const char* Value(const EnvironmentLookup& lookup, const char* name)
{
    const char* value = lookup(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

//! The messages locale, as the C library and Qt choose it.
std::string_view MessagesLocale(const EnvironmentLookup& lookup)
{
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        if (const char* value = Value(lookup, name))
            return value;
    }
    return "C";
}

} // namespace

Wording ChooseWording(const EnvironmentLookup& lookup)
{
    const char* preferred = Value(lookup, "LANGUAGE");
    std::string_view list = preferred != nullptr ? preferred : MessagesLocale(lookup);
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string language = LanguageOf(list.substr(0, colon));
        if (language == "en" || language == "eng")
            return Wording::English;
        if (language == "zh" || language == "zho" || language == "chi")
            return Wording::Chinese;
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return Wording::Chinese;
}

Wording EnvironmentWording()
{
    return ChooseWording([](const char* name) { return std::getenv(name); });
}
