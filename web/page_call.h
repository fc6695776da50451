// The C++ side of the page's user interface: a call of Module.documentUi[operation] with a
// request composed here, waited for while the command that made it is suspended (Asyncify),
// and its answer. Requests and answers are JSON; bytes (a results file's) go beside them.
#pragma once

#include "document/json_tree.h"

#include <optional>
#include <string>
#include <string_view>

//! A JSON object's text, member by member, for a request to the page.
class JsonObject {
public:
    JsonObject& Text(std::string_view key, std::string_view text);
    //! A number, null where JSON has none (NaN, infinities).
    JsonObject& Number(std::string_view key, double value);
    JsonObject& Boolean(std::string_view key, bool value);
    //! A value already written as JSON (an array, an object).
    JsonObject& Json(std::string_view key, std::string_view json);
    std::string Done() const { return m_text + '}'; }

private:
    JsonObject& Key(std::string_view key);
    std::string m_text = "{";
};

//! A JSON string's text; bytes that are not UTF-8 (a path's) are written as U+FFFD.
std::string JsonStringText(std::string_view text);

//! What the page answered: a JSON value, and the bytes that came with it.
class PageAnswer {
public:
    PageAnswer(std::string json, std::string bytes);
    PageAnswer(const PageAnswer&) = delete;
    PageAnswer& operator=(const PageAnswer&) = delete;

    //! The answer, or null when the page failed or answered with no JSON.
    JsonValue Value() const;
    //! Whether the answer is true (a Yes).
    bool IsTrue() const;
    //! The answer as a string, or a string member of it.
    std::optional<std::string> String() const;
    std::optional<std::string> String(std::string_view key) const;
    //! Whether the answer is an object with the member key.
    bool Has(std::string_view key) const;
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_json;
    std::string m_bytes;
    JsonTree m_tree;
    bool m_read = false;
};

//! Calls Module.documentUi[operation](request) and waits for its promise; bytes, when given,
//! go as the request's "bytes" (a Uint8Array). Nothing of the module runs meanwhile. A page
//! whose operation fails throws its error once the command is done, and answers null.
PageAnswer AskPage(
    std::string_view operation, const std::string& request, const std::string* bytes = nullptr);
//! Calls Module.documentUi[operation](request) without waiting: for what only shows.
void TellPage(std::string_view operation, const std::string& request);
