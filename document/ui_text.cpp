#include "document/ui_text.h"

#include "document/catalogue.h"

std::string UiText(const char* context, const char* source)
{
    return InterfaceCatalogue().Text({ context, source });
}

Wording UiTextWording()
{
    return WordingOf(InterfaceCatalogue());
}

std::string WithArgs(const std::string& text, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(text.size() + 64);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out += values[index];
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string WithArgs(const std::string& text, std::initializer_list<std::string> args)
{
    return WithArgs(text, std::vector<std::string>(args));
}
