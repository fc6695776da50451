#include "document/catalogue.h"

#include "document/ui_text.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

//! One message of the translation file that has a translation.
struct CatalogueEntry {
    const char* context;
    const char* source;
    const char* translation;
};

#include "catalogue_en.inc"

//! The order of the generated table: by the bytes of the context, then of the source.
bool Before(const CatalogueEntry& entry, const TextKey& key)
{
    const int context = std::strcmp(entry.context, key.context);
    return context < 0 || (context == 0 && std::strcmp(entry.source, key.source) < 0);
}

class SourceTexts final : public Catalogue {
public:
    std::string Text(TextKey key) const override { return key.source; }
};

class EnglishTexts final : public Catalogue {
public:
    std::string Text(TextKey key) const override
    {
        const auto end = std::end(kTranslations);
        const auto found = std::lower_bound(std::begin(kTranslations), end, key, Before);
        if (found != end && std::strcmp(found->context, key.context) == 0
            && std::strcmp(found->source, key.source) == 0)
            return found->translation;
        return key.source;
    }
};

const Catalogue* g_interface = nullptr;

std::string ArgumentText(const MessageArg& arg, const Catalogue& words)
{
    switch (arg.kind) {
    case MessageArg::Kind::Verbatim:
        return arg.text;
    case MessageArg::Kind::Word:
        return words.Text(arg.key);
    case MessageArg::Kind::Said:
        break;
    }
    return arg.message ? Say(*arg.message, words) : std::string();
}

} // namespace

const Catalogue& ChineseCatalogue()
{
    static const SourceTexts texts;
    return texts;
}

const Catalogue& EnglishCatalogue()
{
    static const EnglishTexts texts;
    return texts;
}

Wording WordingOf(const Catalogue& words)
{
    // Each translation names its own language by translating this text, as Qt's own
    // translations give their direction by translating QT_LAYOUT_DIRECTION.
    return words.Text(TEXT_KEY("InterfaceWording", "中文")) == "English" ? Wording::English
                                                                         : Wording::Chinese;
}

std::string Say(const Message& message, const Catalogue& words)
{
    std::vector<std::string> args;
    args.reserve(message.args.size());
    for (const MessageArg& arg : message.args)
        args.push_back(ArgumentText(arg, words));
    return WithArgs(words.Text(message.key), args);
}

void SetInterfaceCatalogue(const Catalogue* words)
{
    g_interface = words;
}

bool HasInterfaceCatalogue()
{
    return g_interface != nullptr;
}

const Catalogue& InterfaceCatalogue()
{
    return g_interface != nullptr ? *g_interface : ChineseCatalogue();
}

std::string SayInInterface(const Message& message)
{
    return Say(message, InterfaceCatalogue());
}
