#include "web/page_call.h"

#include "document/utf8_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <emscripten/emscripten.h>

// The page's answer is kept on the module between the calls: the first waits for it and says
// the length of its JSON text, the others copy the text and the bytes into memory the C++
// allocated. Nothing of the module is called while the command is suspended, not even its
// allocator. (The JavaScript is left as it is written: a formatter for C++ would break it.)
// clang-format off
EM_ASYNC_JS(int, kelmora_ask_page,
    (const char* operation, const char* request, const unsigned char* bytes, int size), {
        const question = JSON.parse(UTF8ToString(request));
        if (size >= 0) question.bytes = HEAPU8.slice(bytes, bytes + size);
        let answer = null;
        try {
            answer = await Module.documentUi[UTF8ToString(operation)](question);
        } catch (error) {
            setTimeout(() => {
                throw error;
            });
        }
        if (answer === undefined) answer = null;
        Module.kelmoraAnswerBytes = null;
        if (answer !== null && answer.bytes instanceof Uint8Array) {
            Module.kelmoraAnswerBytes = answer.bytes;
            answer = Object.assign({}, answer, { bytes: undefined });
        }
        Module.kelmoraAnswer = JSON.stringify(answer);
        return lengthBytesUTF8(Module.kelmoraAnswer);
    });

EM_JS(int, kelmora_take_answer, (char* text, int size), {
    stringToUTF8(Module.kelmoraAnswer, text, size + 1);
    Module.kelmoraAnswer = undefined;
    return Module.kelmoraAnswerBytes ? Module.kelmoraAnswerBytes.length : 0;
});

EM_JS(void, kelmora_take_answer_bytes, (unsigned char* bytes), {
    HEAPU8.set(Module.kelmoraAnswerBytes, bytes);
    Module.kelmoraAnswerBytes = null;
});

EM_JS(void, kelmora_tell_page, (const char* operation, const char* request), {
    try {
        Module.documentUi[UTF8ToString(operation)](JSON.parse(UTF8ToString(request)));
    } catch (error) {
        setTimeout(() => {
            throw error;
        });
    }
});
// clang-format on

std::string JsonStringText(std::string_view text)
{
    std::string json = "\"";
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        if (length == 0) {
            json += "\\ufffd";
            text.remove_prefix(1);
            continue;
        }
        const unsigned char first = static_cast<unsigned char>(text.front());
        if (first == '"' || first == '\\') {
            json += '\\';
            json += static_cast<char>(first);
        } else if (first < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", first);
            json += escape;
        } else {
            json.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return json + '"';
}

JsonObject& JsonObject::Key(std::string_view key)
{
    if (m_text.size() > 1)
        m_text += ',';
    m_text += JsonStringText(key);
    m_text += ':';
    return *this;
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view text)
{
    Key(key).m_text += JsonStringText(text);
    return *this;
}

JsonObject& JsonObject::Number(std::string_view key, double value)
{
    Key(key);
    if (!std::isfinite(value)) {
        m_text += "null";
        return *this;
    }
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_text.append(digits, result.ptr);
    return *this;
}

JsonObject& JsonObject::Boolean(std::string_view key, bool value)
{
    Key(key).m_text += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::Json(std::string_view key, std::string_view json)
{
    Key(key).m_text += json;
    return *this;
}

PageAnswer::PageAnswer(std::string json, std::string bytes)
    : m_json(std::move(json))
    , m_bytes(std::move(bytes))
{
    // A page's string may hold a lone surrogate, which its UTF-8 keeps as no character.
    JsonFault fault;
    m_read = FindInvalidUtf8(m_json) == std::string_view::npos
        && m_tree.Read(m_json, JsonLimits {}, fault);
}

JsonValue PageAnswer::Value() const
{
    return m_tree.Root();
}

bool PageAnswer::IsTrue() const
{
    return m_read && Value().Kind() == JsonKind::Boolean && Value().Text() == "true";
}

std::optional<std::string> PageAnswer::String() const
{
    if (!m_read || !Value().IsString())
        return std::nullopt;
    return Value().String();
}

std::optional<std::string> PageAnswer::String(std::string_view key) const
{
    if (!m_read || !Value().IsObject())
        return std::nullopt;
    const std::optional<JsonValue> member = Value().Find(key);
    if (!member || !member->IsString())
        return std::nullopt;
    return member->String();
}

bool PageAnswer::Has(std::string_view key) const
{
    return m_read && Value().IsObject() && Value().Find(key).has_value();
}

PageAnswer AskPage(std::string_view operation, const std::string& request, const std::string* bytes)
{
    const std::string name(operation);
    const int size = kelmora_ask_page(name.c_str(), request.c_str(),
        bytes ? reinterpret_cast<const unsigned char*>(bytes->data()) : nullptr,
        bytes ? static_cast<int>(bytes->size()) : -1);
    std::string json(static_cast<std::size_t>(size), '\0');
    std::string answerBytes(static_cast<std::size_t>(kelmora_take_answer(json.data(), size)), '\0');
    if (!answerBytes.empty())
        kelmora_take_answer_bytes(reinterpret_cast<unsigned char*>(answerBytes.data()));
    return PageAnswer(std::move(json), std::move(answerBytes));
}

void TellPage(std::string_view operation, const std::string& request)
{
    const std::string name(operation);
    kelmora_tell_page(name.c_str(), request.c_str());
}
