// A text for the user named by its key, so that the layer that works a result out need not
// know the language it is shown in: the key is the translation file's context and Chinese
// source text (which lupdate collects from TEXT_KEY), and the values for its %1 … %9 travel
// with it. The document's catalogue says a message in the language of the place showing it.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

//! A text of the translation file: its context and its Chinese source, both UTF-8 literals
//! that live as long as the program.
struct TextKey {
    const char* context = "";
    const char* source = "";

    bool Empty() const { return *source == '\0'; }
    friend bool operator==(const TextKey& a, const TextKey& b)
    {
        return std::strcmp(a.context, b.context) == 0 && std::strcmp(a.source, b.source) == 0;
    }
};

//! Marks a text for the translation file where it stands (lupdate reads it as Qt's
//! QT_TRANSLATE_NOOP), without translating it there.
#define TEXT_KEY(context, source) (TextKey { context, source })

struct Message;

//! One value for a message's marker: a text used as it is (a cap's name, a clause "5.9.7"),
//! a word of the catalogue translated in place (a check's name), or a message of its own
//! said in the same language.
struct MessageArg {
    enum class Kind { Verbatim, Word, Said };

    Kind kind = Kind::Verbatim;
    std::string text; //!< Verbatim
    TextKey key {}; //!< Word
    std::shared_ptr<const Message> message; //!< Said

    static MessageArg Verbatim(std::string text)
    {
        MessageArg arg;
        arg.text = std::move(text);
        return arg;
    }
    static MessageArg Word(TextKey key)
    {
        MessageArg arg;
        arg.kind = Kind::Word;
        arg.key = key;
        return arg;
    }
    static MessageArg Said(Message message);

    friend bool operator==(const MessageArg& a, const MessageArg& b);
};

//! A text of the catalogue with the values of its markers, %1 for the first.
struct Message {
    TextKey key {};
    std::vector<MessageArg> args {};

    bool Empty() const { return key.Empty(); }
    friend bool operator==(const Message& a, const Message& b)
    {
        return a.key == b.key && a.args == b.args;
    }
};

inline MessageArg MessageArg::Said(Message message)
{
    MessageArg arg;
    arg.kind = Kind::Said;
    arg.message = std::make_shared<const Message>(std::move(message));
    return arg;
}

inline bool operator==(const MessageArg& a, const MessageArg& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case MessageArg::Kind::Verbatim:
        return a.text == b.text;
    case MessageArg::Kind::Word:
        return a.key == b.key;
    case MessageArg::Kind::Said:
        break;
    }
    return a.message && b.message ? *a.message == *b.message : a.message == b.message;
}
