// The project file's reader, its parts shared by the files that read a design case: the words
// of its messages and the reader of one JSON object's known fields, which names the place of
// every fault and keeps the fields this version does not know.
#pragma once

#include "document/json_tree.h"
#include "document/project.h"
#include "engine/wording.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace project_json {

//! The words of a message in the wording the reader was asked for.
inline std::string Say(Wording wording, const char* chinese, const char* english)
{
    return wording == Wording::English ? english : chinese;
}

//! The kind of a JSON value as the messages name it.
inline std::string KindName(const JsonValue& value, Wording wording)
{
    switch (value.Kind()) {
    case JsonKind::Null:
        return "null";
    case JsonKind::Boolean:
        return "true/false";
    case JsonKind::String:
        return Say(wording, "文本", "text");
    case JsonKind::Array:
        return Say(wording, "列表", "a list");
    case JsonKind::Object:
        return Say(wording, "对象", "an object");
    case JsonKind::Number:
        break;
    }
    return Say(wording, "数", "the number");
}

//! Text for a message, cut short when long, never inside a UTF-8 character.
inline std::string CutShort(std::string text)
{
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest)
        return text;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "…";
}

//! The JSON text of a value for a message, as the file wrote it, cut short when long.
inline std::string Shown(const JsonValue& value)
{
    return CutShort(CompactJson(value.Text()));
}

//! "：应为对象，而不是列表 [1]。", ": should be an object, not a list [1].": what a value
//! should have been and what it is, after the place named.
inline std::string NotWhatWasExpected(
    const std::string& expected, const JsonValue& value, Wording wording)
{
    // "not null", "not true": in English the value alone names a literal's kind.
    const bool literal = value.Kind() == JsonKind::Null || value.Kind() == JsonKind::Boolean;
    const std::string kind
        = wording == Wording::English && literal ? "" : KindName(value, wording) + " ";
    return Say(wording, "：应为", ": should be ") + expected + Say(wording, "，而不是", ", not ")
        + kind + Shown(value) + Say(wording, "。", ".");
}

//! An English message begins with a capital, whatever place it names first.
inline std::string Sentence(std::string message, Wording wording)
{
    if (wording == Wording::English && !message.empty() && message[0] >= 'a' && message[0] <= 'z')
        message[0] = static_cast<char>(message[0] - 'a' + 'A');
    return message;
}

//! Reads the known fields of one JSON object and keeps the others. Every message names the
//! object ("第 3 个承台（CT-3）的“case”", "“case” of cap 3 (CT-3)") and the field.
class FieldReader {
public:
    FieldReader(const JsonValue& object, std::string place, Wording wording)
        : m_object(object)
        , m_place(std::move(place))
        , m_wording(wording)
    {
    }

    Wording GetWording() const { return m_wording; }
    std::string Say(const char* chinese, const char* english) const
    {
        return project_json::Say(m_wording, chinese, english);
    }

    //! The field's value; nothing when it is missing, after a message when it is required.
    std::optional<JsonValue> Field(const char* key, bool required, std::string& error)
    {
        if (std::find(m_known.begin(), m_known.end(), key) == m_known.end())
            m_known.emplace_back(key);
        std::optional<JsonValue> found = m_object.Find(key);
        if (!found && required)
            error = Sentence(Place(key) + Say("：缺少该项。", ": missing."), m_wording);
        return found;
    }

    bool Refuse(
        const char* key, const std::string& expected, const JsonValue& value, std::string& error)
    {
        error = Sentence(Place(key) + NotWhatWasExpected(expected, value, m_wording), m_wording);
        return false;
    }

    //! The field's number; false after a message when it is none, or one beyond the range
    //! of a double (1e400), which no field can take.
    bool ReadNumber(const char* key, const JsonValue& value, const std::string& expected,
        double& number, std::string& error)
    {
        if (!value.IsNumber())
            return Refuse(key, expected, value, error);
        const std::optional<double> read = value.Number();
        if (!read) {
            error = Sentence(Place(key) + Say("：数 ", ": the number ") + Shown(value)
                    + Say(" 超出了可用的范围。", " is out of range."),
                m_wording);
            return false;
        }
        number = *read;
        return true;
    }

    //! A finite number greater than zero; when missing, an error if required, else out
    //! unchanged.
    bool Positive(const char* key, double& out, std::string& error, bool required = true)
    {
        const std::optional<JsonValue> value = Field(key, required, error);
        if (!value)
            return !required;
        const std::string expected = Say("正数", "a positive number");
        double number = 0;
        if (!ReadNumber(key, *value, expected, number, error))
            return false;
        if (!(number > 0))
            return Refuse(key, expected, *value, error);
        out = number;
        return true;
    }

    //! A finite number of either sign; when missing, an error if required, else out unchanged.
    bool Finite(const char* key, bool required, double& out, std::string& error)
    {
        const std::optional<JsonValue> value = Field(key, required, error);
        if (!value)
            return !required;
        return ReadNumber(key, *value, Say("数", "a number"), out, error);
    }

    //! A whole number from low to high; fallback when missing and not required.
    bool Integer(const char* key, int low, int high, int& out, std::string& error)
    {
        const std::optional<JsonValue> value = Field(key, false, error);
        if (!value)
            return true;
        const std::optional<double> number = value->IsInteger() ? value->Number() : std::nullopt;
        if (!number || *number < low || *number > high)
            return Refuse(key,
                Say("从 ", "a whole number from ") + std::to_string(low) + Say(" 到 ", " to ")
                    + std::to_string(high) + Say(" 的整数", ""),
                *value, error);
        out = static_cast<int>(*number);
        return true;
    }

    //! A string of at most maxBytes; when missing, an error if required, else out unchanged.
    //! value, when given, is set to the field's JSON value.
    bool Text(const char* key, bool required, std::size_t maxBytes, std::string& out,
        std::string& error, std::optional<JsonValue>* value = nullptr)
    {
        const std::optional<JsonValue> field = Field(key, required, error);
        if (value != nullptr)
            *value = field;
        if (!field)
            return !required;
        if (!field->IsString())
            return Refuse(key, Say("文本", "text"), *field, error);
        std::string text = field->String();
        if (text.size() > maxBytes) {
            error = Sentence(Place(key) + Say("：太长（最多 ", ": too long (at most ")
                    + std::to_string(maxBytes) + Say(" 字节）。", " bytes)."),
                m_wording);
            return false;
        }
        out = std::move(text);
        return true;
    }

    std::string Place(std::string_view key) const
    {
        if (m_wording == Wording::English)
            return "“" + std::string(key) + "” of " + m_place;
        return m_place + "的“" + std::string(key) + "”";
    }

    //! The fields no Field asked for, in the order of the file, each with the known field
    //! before it.
    UnknownFields Unknown() const
    {
        UnknownFields unknown;
        std::string after;
        for (std::optional<JsonValue> member = m_object.First(); member; member = member->Next()) {
            std::string key = member->Key();
            if (std::find(m_known.begin(), m_known.end(), key) != m_known.end()) {
                after = std::move(key);
                continue;
            }
            unknown.push_back(
                { std::string(member->KeyText()), CompactJson(member->Text()), after });
        }
        return unknown;
    }

private:
    JsonValue m_object;
    std::string m_place;
    Wording m_wording;
    std::vector<std::string> m_known;
};

//! A concrete grade by its name (C15 … C60) under key, its row in gradeIndex; a key the
//! file leaves out is left as it was where not required. False after a message naming the
//! field for a name that is no grade.
bool ReadConcreteGrade(
    FieldReader& fields, const char* key, bool required, int& gradeIndex, std::string& error);

//! The building's loads of a design case (DesignCase::loading), all of them optional: the
//! combinations, the case's own horizontal forces, the foundation, the pile capacities and
//! the column's grade. False after a message naming the field for a value of the wrong kind
//! or out of range; designCase's loading is then as it was.
bool ReadLoading(FieldReader& fields, DesignCase& designCase, std::string& error);

} // namespace project_json
