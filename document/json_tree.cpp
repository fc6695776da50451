#include "document/json_tree.h"

#include "document/number_entry.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {

using Node = JsonTree::Node;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

//! The four hexadecimal digits at text[at], or -1.
int HexQuad(std::string_view text, std::size_t at)
{
    if (at > text.size() || text.size() - at < 4)
        return -1;
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = HexDigit(text[at + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

//! One pass of recursive descent over the text. Nodes are appended in the order their
//! values begin, so that a container's first element follows it directly; every container
//! links its elements through next.
class Reader {
public:
    Reader(std::string_view text, const JsonLimits& limits, std::vector<Node>& nodes)
        : m_text(text)
        , m_limits(limits)
        , m_nodes(nodes)
    {
    }

    bool ReadDocument(JsonFault& fault)
    {
        if (m_text.starts_with("\xEF\xBB\xBF"))
            m_pos = 3;
        if (!Value(0, 0, 0))
            return fault = m_fault, false;
        SkipSpace();
        if (m_pos != m_text.size())
            return fault = Fault(JsonFault::Kind::Syntax, m_pos), false;
        if (m_duplicate)
            return fault = *m_duplicate, false;
        return true;
    }

private:
    //! A step into a container: a member's key, or an element's position (keyEnd 0).
    struct Step {
        std::uint32_t keyBegin, keyEnd;
        std::size_t index;
    };

    JsonFault Fault(JsonFault::Kind kind, std::size_t offset) const
    {
        JsonFault fault;
        fault.kind = kind;
        fault.offset = offset;
        return fault;
    }
    bool Fail(JsonFault::Kind kind, std::size_t offset)
    {
        m_fault = Fault(kind, offset);
        return false;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Current() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    void SkipSpace()
    {
        while (!AtEnd() && IsSpace(m_text[m_pos]))
            ++m_pos;
    }

    bool Value(int depth, std::uint32_t keyBegin, std::uint32_t keyEnd)
    {
        SkipSpace();
        if (AtEnd())
            return Fail(JsonFault::Kind::Syntax, m_pos);
        if (m_nodes.size() >= m_limits.values)
            return Fail(JsonFault::Kind::TooManyValues, m_pos);
        const auto index = static_cast<std::uint32_t>(m_nodes.size());
        const auto begin = static_cast<std::uint32_t>(m_pos);
        m_nodes.push_back({ JsonKind::Null, begin, begin, keyBegin, keyEnd, 0 });
        bool ok = false;
        JsonKind kind = JsonKind::Null;
        switch (Current()) {
        case '{':
        case '[':
            kind = Current() == '{' ? JsonKind::Object : JsonKind::Array;
            if (depth >= m_limits.depth)
                return Fail(JsonFault::Kind::TooDeep, m_pos);
            ok = kind == JsonKind::Object ? Object(index, depth + 1) : Array(depth + 1);
            break;
        case '"':
            kind = JsonKind::String;
            ok = String();
            break;
        case 't':
        case 'f':
            kind = JsonKind::Boolean;
            ok = Literal(Current() == 't' ? "true" : "false");
            break;
        case 'n':
            ok = Literal("null");
            break;
        default:
            kind = JsonKind::Number;
            ok = Number();
        }
        m_nodes[index].kind = kind;
        m_nodes[index].end = static_cast<std::uint32_t>(m_pos);
        return ok;
    }

    bool Object(std::uint32_t index, int depth)
    {
        ++m_pos;
        SkipSpace();
        if (Current() == '}')
            return ++m_pos, true;
        std::uint32_t previous = 0;
        for (;;) {
            SkipSpace();
            if (Current() != '"')
                return Fail(JsonFault::Kind::Syntax, m_pos);
            const auto keyBegin = static_cast<std::uint32_t>(m_pos);
            if (!String())
                return false;
            const auto keyEnd = static_cast<std::uint32_t>(m_pos);
            SkipSpace();
            if (Current() != ':')
                return Fail(JsonFault::Kind::Syntax, m_pos);
            ++m_pos;
            if (!Element(previous, depth, { keyBegin, keyEnd, 0 }))
                return false;
            SkipSpace();
            if (Current() == '}')
                break;
            if (Current() != ',')
                return Fail(JsonFault::Kind::Syntax, m_pos);
            ++m_pos;
        }
        ++m_pos;
        FindDuplicateKey(index);
        return true;
    }

    bool Array(int depth)
    {
        ++m_pos;
        SkipSpace();
        if (Current() == ']')
            return ++m_pos, true;
        std::uint32_t previous = 0;
        for (std::size_t i = 0;; ++i) {
            if (!Element(previous, depth, { 0, 0, i }))
                return false;
            SkipSpace();
            if (Current() == ']')
                break;
            if (Current() != ',')
                return Fail(JsonFault::Kind::Syntax, m_pos);
            ++m_pos;
        }
        ++m_pos;
        return true;
    }

    //! One member or element, linked after the one before it.
    bool Element(std::uint32_t& previous, int depth, const Step& step)
    {
        const auto child = static_cast<std::uint32_t>(m_nodes.size());
        m_path.push_back(step);
        if (!Value(depth, step.keyBegin, step.keyEnd))
            return false;
        m_path.pop_back();
        if (previous != 0)
            m_nodes[previous].next = child;
        previous = child;
        return true;
    }

    bool String()
    {
        ++m_pos;
        for (;;) {
            if (AtEnd())
                return Fail(JsonFault::Kind::Syntax, m_pos);
            const auto c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"')
                return ++m_pos, true;
            if (c < 0x20)
                return Fail(JsonFault::Kind::Syntax, m_pos);
            if (c == '\\') {
                if (!Escape())
                    return false;
                continue;
            }
            // The text is UTF-8: no byte of a character beyond ASCII is a quote, a backslash
            // or a control character.
            ++m_pos;
        }
    }

    //! An escape at m_pos: one of \" \\ \/ \b \f \n \r \t, or \uXXXX, a surrogate only as
    //! the first of a pair.
    bool Escape()
    {
        const char kind = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
        if (kind != 'u') {
            if (std::string_view("\"\\/bfnrt").find(kind) == std::string_view::npos || kind == 0)
                return Fail(JsonFault::Kind::Syntax, m_pos + 1);
            m_pos += 2;
            return true;
        }
        const int code = HexQuad(m_text, m_pos + 2);
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF))
            return Fail(JsonFault::Kind::Syntax, m_pos);
        m_pos += 6;
        if (code < 0xD800 || code > 0xDBFF)
            return true;
        const bool escaped = m_text.substr(m_pos).starts_with("\\u");
        const int low = escaped ? HexQuad(m_text, m_pos + 2) : -1;
        if (low < 0xDC00 || low > 0xDFFF)
            return Fail(JsonFault::Kind::Syntax, m_pos);
        m_pos += 6;
        return true;
    }

    bool Literal(std::string_view word)
    {
        for (const char c : word) {
            if (Current() != c)
                return Fail(JsonFault::Kind::Syntax, m_pos);
            ++m_pos;
        }
        return true;
    }

    bool Digits()
    {
        if (!IsDigit(Current()))
            return Fail(JsonFault::Kind::Syntax, m_pos);
        while (IsDigit(Current()))
            ++m_pos;
        return true;
    }

    //! -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number()
    {
        if (Current() == '-')
            ++m_pos;
        if (Current() == '0')
            ++m_pos;
        else if (!Digits())
            return false;
        if (Current() == '.') {
            ++m_pos;
            if (!Digits())
                return false;
        }
        if (Current() == 'e' || Current() == 'E') {
            ++m_pos;
            if (Current() == '+' || Current() == '-')
                ++m_pos;
            if (!Digits())
                return false;
        }
        return true;
    }

    //! Keeps the first key that an object holds twice, the earliest in the text of all such
    //! keys. The members are sorted by key, so that an object of many members costs n log n,
    //! not n².
    void FindDuplicateKey(std::uint32_t object)
    {
        m_keys.clear();
        std::deque<std::string> decoded; // for the rare key written with escapes
        for (std::uint32_t member = object + 1; member != 0; member = m_nodes[member].next) {
            const Node& node = m_nodes[member];
            std::string_view key
                = m_text.substr(node.keyBegin + 1, node.keyEnd - node.keyBegin - 2);
            if (key.find('\\') != std::string_view::npos)
                key = decoded.emplace_back(
                    DecodeJsonString(m_text.substr(node.keyBegin, node.keyEnd - node.keyBegin)));
            m_keys.emplace_back(key, member);
        }
        if (m_keys.size() < 2)
            return;
        std::sort(m_keys.begin(), m_keys.end());
        for (std::size_t i = 1; i < m_keys.size(); ++i) {
            if (m_keys[i].first != m_keys[i - 1].first)
                continue;
            const Node& second = m_nodes[m_keys[i].second];
            if (!m_duplicate || second.keyBegin < m_duplicate->offset)
                m_duplicate = DuplicateFault(second);
        }
    }

    JsonFault DuplicateFault(const Node& member) const
    {
        JsonFault fault = Fault(JsonFault::Kind::DuplicateKey, member.keyBegin);
        for (const Step& step : m_path) {
            if (step.keyEnd == 0)
                fault.path.push_back({ {}, step.index });
            else
                fault.path.push_back(
                    { DecodeJsonString(m_text.substr(step.keyBegin, step.keyEnd - step.keyBegin)),
                        0 });
        }
        fault.key = m_text.substr(member.keyBegin + 1, member.keyEnd - member.keyBegin - 2);
        return fault;
    }

    std::string_view m_text;
    const JsonLimits& m_limits;
    std::vector<Node>& m_nodes;
    std::size_t m_pos = 0;
    JsonFault m_fault;
    std::optional<JsonFault> m_duplicate;
    std::vector<Step> m_path;
    //! The members of the object just read, by key: a buffer kept between objects.
    std::vector<std::pair<std::string_view, std::uint32_t>> m_keys;
};

//! Copies valid JSON text token by token, white space between tokens dropped; indent < 0
//! writes nothing in its place, else line breaks and indent spaces per level.
std::string Reformat(std::string_view valid, int indent, int depth)
{
    std::string out;
    out.reserve(valid.size());
    int level = depth;
    const auto newLine = [&] {
        if (indent < 0)
            return;
        out += '\n';
        out.append(static_cast<std::size_t>(level * indent), ' ');
    };
    for (std::size_t i = 0; i < valid.size();) {
        const char c = valid[i];
        if (IsSpace(c)) {
            ++i;
        } else if (c == '"') {
            std::size_t end = i + 1;
            while (end < valid.size() && valid[end] != '"')
                end += valid[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, valid.size());
            out.append(valid.substr(i, end - i));
            i = end;
        } else if (c == '{' || c == '[') {
            std::size_t next = i + 1;
            while (next < valid.size() && IsSpace(valid[next]))
                ++next;
            out += c;
            i = next;
            if (next < valid.size() && valid[next] == (c == '{' ? '}' : ']')) {
                out += valid[next];
                ++i;
            } else {
                ++level;
                newLine();
            }
        } else if (c == '}' || c == ']') {
            --level;
            newLine();
            out += c;
            ++i;
        } else if (c == ',') {
            out += c;
            newLine();
            ++i;
        } else if (c == ':') {
            out += indent < 0 ? ":" : ": ";
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace

bool JsonTree::Read(std::string_view text, const JsonLimits& limits, JsonFault& fault)
{
    std::vector<Node> nodes;
    Reader reader(text, limits, nodes);
    const bool ok = reader.ReadDocument(fault);
    if (ok || fault.kind == JsonFault::Kind::DuplicateKey) {
        m_text = text;
        m_nodes = std::move(nodes);
    }
    return ok;
}

JsonKind JsonValue::Kind() const
{
    return m_tree->At(m_index).kind;
}

bool JsonValue::IsInteger() const
{
    return IsNumber() && Text().find_first_of(".eE") == std::string_view::npos;
}

std::optional<double> JsonValue::Number() const
{
    if (!IsNumber())
        return std::nullopt;
    return ParseEntryNumber(Text());
}

std::string JsonValue::String() const
{
    return IsString() ? DecodeJsonString(Text()) : std::string();
}

std::string_view JsonValue::Text() const
{
    const JsonTree::Node& node = m_tree->At(m_index);
    return m_tree->Text(node.begin, node.end);
}

std::size_t JsonValue::Size() const
{
    std::size_t count = 0;
    for (std::optional<JsonValue> item = First(); item; item = item->Next())
        ++count;
    return count;
}

std::optional<JsonValue> JsonValue::First() const
{
    if (!IsArray() && !IsObject())
        return std::nullopt;
    const JsonTree::Node& node = m_tree->At(m_index);
    // A child begins within its container; an empty container's successor after it.
    const std::string_view inner = m_tree->Text(node.begin + 1, node.end - 1);
    if (inner.find_first_not_of(" \t\n\r") == std::string_view::npos)
        return std::nullopt;
    return JsonValue(*m_tree, m_index + 1);
}

std::optional<JsonValue> JsonValue::Next() const
{
    const std::uint32_t next = m_tree->At(m_index).next;
    if (next == 0)
        return std::nullopt;
    return JsonValue(*m_tree, next);
}

std::string_view JsonValue::KeyText() const
{
    const JsonTree::Node& node = m_tree->At(m_index);
    return m_tree->Text(node.keyBegin, node.keyEnd);
}

std::string JsonValue::Key() const
{
    return DecodeJsonString(KeyText());
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const
{
    if (!IsObject())
        return std::nullopt;
    for (std::optional<JsonValue> member = First(); member; member = member->Next()) {
        const std::string_view text = member->KeyText();
        const std::string_view inner = text.substr(1, text.size() - 2);
        if (inner.find('\\') == std::string_view::npos ? inner == key : member->Key() == key)
            return member;
    }
    return std::nullopt;
}

std::string DecodeJsonString(std::string_view text)
{
    std::string out;
    if (text.size() < 2)
        return out;
    const std::string_view inner = text.substr(1, text.size() - 2);
    out.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != '\\' || i + 1 >= inner.size()) {
            out += inner[i];
            continue;
        }
        const char kind = inner[++i];
        static constexpr std::string_view kShort = "\"\\/bfnrt";
        static constexpr std::string_view kMeaning = "\"\\/\b\f\n\r\t";
        if (const std::size_t found = kShort.find(kind); found != std::string_view::npos) {
            out += kMeaning[found];
            continue;
        }
        const int high = HexQuad(inner, i + 1);
        if (kind != 'u' || high < 0)
            continue; // the reader lets no other escape through
        i += 4;
        std::uint32_t code = static_cast<std::uint32_t>(high);
        if (code >= 0xD800 && code <= 0xDBFF && inner.substr(i + 1).starts_with("\\u")) {
            const int low = HexQuad(inner, i + 3);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10)
                    + (static_cast<std::uint32_t>(low) - 0xDC00);
                i += 6;
            }
        }
        AppendUtf8(out, code);
    }
    return out;
}

std::string CompactJson(std::string_view valid)
{
    return Reformat(valid, -1, 0);
}

std::string IndentedJson(std::string_view valid, int indent, int depth)
{
    return Reformat(valid, indent, depth);
}
