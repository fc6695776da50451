#include "document/catalogue.h"
#include "document/ui_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr TextKey kPositive = TEXT_KEY("InputCheck", "%1必须为正数。");
constexpr TextKey kPileSize = TEXT_KEY("InputCheck", "桩尺寸d");

TEST(Catalogue, EnglishIsTheTranslationFilesAndAnUnknownTextItsSource)
{
    const Catalogue& english = EnglishCatalogue();
    EXPECT_EQ(english.Text(kPileSize), "Pile size d");
    EXPECT_EQ(english.Text(TEXT_KEY("Verdict", "满足")), "Holds");
    // The first and the last text in the catalogue's order, where a search off by one fails.
    EXPECT_EQ(english.Text(TEXT_KEY("BarBasis", "二桩承台横向钢筋，按构造配筋")),
        "Cross bars of the two-pile cap: by detailing");
    EXPECT_EQ(english.Text(TEXT_KEY("Verdict", "满足（在求解精度内）")),
        "Holds (within the solver’s tolerance)");
    // A text of another context, or one the file does not hold, reads as its source.
    EXPECT_EQ(english.Text(TEXT_KEY("Verdict", "桩尺寸d")), "桩尺寸d");
    EXPECT_EQ(english.Text(TEXT_KEY("InputCheck", "桩尺寸")), "桩尺寸");
    EXPECT_EQ(english.Text(TEXT_KEY("NoSuchContext", "满足")), "满足");
    EXPECT_EQ(ChineseCatalogue().Text(kPileSize), "桩尺寸d");
}

TEST(Catalogue, SaysAMessageWithEachKindOfArgument)
{
    const Message message { kPositive, { MessageArg::Word(kPileSize) } };
    EXPECT_EQ(Say(message, ChineseCatalogue()), "桩尺寸d必须为正数。");
    EXPECT_EQ(Say(message, EnglishCatalogue()), "Pile size d must be a positive number.");

    // A name is used as it is, even where it reads as a marker or as a text of the file.
    const Message named { TEXT_KEY("CKelmoraDoc", "%1 %2 %3"),
        { MessageArg::Verbatim("桩尺寸d"), MessageArg::Verbatim("%1"),
            MessageArg::Said(message) } };
    EXPECT_EQ(Say(named, EnglishCatalogue()), "桩尺寸d %1 Pile size d must be a positive number.");
    // A marker without its argument stays; the ninth is the last there is.
    const Message nine { TEXT_KEY("Test", "%9|%2|%10"),
        { MessageArg::Verbatim("a"), MessageArg::Verbatim("b"), MessageArg::Verbatim("c"),
            MessageArg::Verbatim("d"), MessageArg::Verbatim("e"), MessageArg::Verbatim("f"),
            MessageArg::Verbatim("g"), MessageArg::Verbatim("h"), MessageArg::Verbatim("i") } };
    EXPECT_EQ(Say(nine, ChineseCatalogue()), "i|b|a0");
    EXPECT_EQ(Say(Message { TEXT_KEY("Test", "%1 和 %2") }, ChineseCatalogue()), "%1 和 %2");
}

TEST(Catalogue, TheInterfacesIsTheOneInstalled)
{
    const Message message { kPositive, { MessageArg::Word(kPileSize) } };
    EXPECT_FALSE(HasInterfaceCatalogue());
    EXPECT_EQ(SayInInterface(message), "桩尺寸d必须为正数。");
    SetInterfaceCatalogue(&EnglishCatalogue());
    const std::string english = SayInInterface(message);
    const std::string label = UiText("InputCheck", "桩尺寸d");
    const bool installed = HasInterfaceCatalogue();
    SetInterfaceCatalogue(nullptr);
    EXPECT_EQ(english, "Pile size d must be a positive number.");
    EXPECT_EQ(label, "Pile size d");
    EXPECT_TRUE(installed);
    EXPECT_FALSE(HasInterfaceCatalogue());
}

TEST(Message, EqualWhenTheirKeysAndArgumentsAre)
{
    // Keys compare by their texts, not by where the literals happen to be stored.
    const std::string context = "InputCheck";
    const std::string source = "桩尺寸d";
    EXPECT_EQ(kPileSize, (TextKey { context.c_str(), source.c_str() }));
    const Message word { kPositive, { MessageArg::Word(kPileSize) } };
    EXPECT_EQ(word, (Message { kPositive, { MessageArg::Word(kPileSize) } }));
    EXPECT_NE(word, (Message { kPositive, { MessageArg::Verbatim("桩尺寸d") } }));
    EXPECT_NE(word, (Message { kPositive }));
    const Message saying { kPositive, { MessageArg::Said(word) } };
    EXPECT_EQ(saying, (Message { kPositive, { MessageArg::Said(word) } }));
    EXPECT_NE(saying, (Message { kPositive, { MessageArg::Said(Message { kPileSize }) } }));
    EXPECT_TRUE(Message {}.Empty());
}

} // namespace
