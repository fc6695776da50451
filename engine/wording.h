// The two languages the program writes its texts in: Chinese, its own, and English for an
// interface that speaks English. The engine gives a text in the wording asked for; each
// presenter asks for the language of its interface.
#pragma once

#include <string>

//! The language of a text for the user.
enum class Wording { Chinese, English };

//! One text in both wordings (UTF-8), for a result that is worked out once and shown in
//! either language.
struct WordedText {
    std::string chinese;
    std::string english;

    const std::string& In(Wording wording) const
    {
        return wording == Wording::English ? english : chinese;
    }
    bool Empty() const { return chinese.empty() && english.empty(); }
};
