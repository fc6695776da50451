// JSON text read whole into a tree of its values, each value keeping the exact text the file
// wrote for it, so that a field this program does not know is written back as it stood: a
// number with thirty digits, 1E2 or -0 stays what it was. Reading is one pass over the text,
// its work and memory bounded by the size of the text and by the limits given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class JsonKind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

//! The most a reader takes in: the nesting of arrays and objects, and the number of values.
struct JsonLimits {
    int depth = 64;
    std::size_t values = 4'000'000;
};

//! Why a text was refused, and where [byte offset into the text, 0-based].
struct JsonFault {
    enum class Kind { Syntax, TooDeep, TooManyValues, DuplicateKey };
    Kind kind = Kind::Syntax;
    std::size_t offset = 0;
    //! For a duplicate key: where the object that holds it lies (its member keys, decoded,
    //! and its array positions, from the outermost value in), and the key as the file wrote
    //! it, without its quotes.
    struct Step {
        std::string key; //!< empty for an array element
        std::size_t index = 0;
    };
    std::vector<Step> path;
    std::string key;
};

class JsonTree;

//! One value of a tree; valid while the tree and its text are.
class JsonValue {
public:
    JsonValue(const JsonTree& tree, std::uint32_t index)
        : m_tree(&tree)
        , m_index(index)
    {
    }

    JsonKind Kind() const;
    bool IsNumber() const { return Kind() == JsonKind::Number; }
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsObject() const { return Kind() == JsonKind::Object; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    //! A number written without a fraction or an exponent (3, -12, not 3.0 or 3e0).
    bool IsInteger() const;
    //! The number as the nearest double (a value too small for a double gives zero or a
    //! subnormal, as the C library's conversion does); nothing for a value beyond the range
    //! of a double (1e400) or for a value that is no number.
    std::optional<double> Number() const;
    //! A string's characters, its escapes decoded, in UTF-8.
    std::string String() const;
    //! The value's text exactly as the file wrote it, white space inside it included.
    std::string_view Text() const;

    //! The elements of an array or the members of an object, in the file's order.
    std::size_t Size() const;
    std::optional<JsonValue> First() const;
    std::optional<JsonValue> Next() const;
    //! For a member of an object: its key's text as the file wrote it, quotes included,
    //! and decoded.
    std::string_view KeyText() const;
    std::string Key() const;
    //! The member of an object with the given key, decoded; nothing when there is none.
    std::optional<JsonValue> Find(std::string_view key) const;

private:
    const JsonTree* m_tree;
    std::uint32_t m_index;
};

class JsonTree {
public:
    //! Reads text, which must outlive the tree and be UTF-8 (FindInvalidUtf8 finds nothing
    //! in it), as one JSON value (RFC 8259, an optional byte-order mark before it). False with the
    //! fault for anything else: a syntax error, nesting or values beyond the limits, a key twice in
    //! one object. A text whose only fault is a duplicate key is read whole all the same, so that
    //! the message can name the place from it.
    bool Read(std::string_view text, const JsonLimits& limits, JsonFault& fault);
    JsonValue Root() const { return JsonValue(*this, 0); }

    struct Node {
        JsonKind kind;
        std::uint32_t begin, end; //!< the value's text
        std::uint32_t keyBegin, keyEnd; //!< a member's key, quotes included
        std::uint32_t next; //!< the next element or member of the same container, or 0
    };
    const Node& At(std::uint32_t index) const { return m_nodes[index]; }
    std::string_view Text(std::uint32_t begin, std::uint32_t end) const
    {
        return m_text.substr(begin, end - begin);
    }

private:
    std::string_view m_text;
    std::vector<Node> m_nodes;
};

//! The characters of a JSON string's text (quotes included), its escapes decoded.
std::string DecodeJsonString(std::string_view text);

//! JSON text that has been read as valid, without any white space between its tokens
//! ({"a":[1,2]}), or indented as the project file is: each member and element on a line of
//! its own, indent spaces deeper per level, "key": value; empty containers stay {} and [].
//! depth is the level the value starts at. Tokens are copied as they are.
std::string CompactJson(std::string_view valid);
std::string IndentedJson(std::string_view valid, int indent, int depth);
