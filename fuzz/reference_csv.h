// CSV read the plain way, character by character over the whole text, for the fuzz targets
// to hold the streaming reader against: a record ends at a "\n" outside quotes, a field that
// starts with '"' runs to the next '"' that is not doubled, and a quote elsewhere is an
// ordinary character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ReferenceRecord {
    std::string_view text; //!< without the "\n" that ends it and one "\r" before that
    std::vector<std::string> fields; //!< the quotes taken off; empty when not split
    bool split = true; //!< false: a quoted field does not end, or text follows its quote
    long long firstLine = 0;
    long long lastLine = 0;
};

//! The fields of one record's text.
inline void SplitReferenceRecord(ReferenceRecord& record)
{
    const std::string_view text = record.text;
    std::string field;
    bool quoted = false; // inside a quoted field
    bool fieldStart = true;
    bool closed = false; // just after a quoted field's closing quote
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false, closed = true;
        } else if (c == ',') {
            record.fields.push_back(field);
            field.clear();
            fieldStart = true;
            closed = false;
        } else if (closed) {
            record.split = false;
        } else if (fieldStart && c == '"') {
            quoted = true;
            fieldStart = false;
        } else {
            field += c;
            fieldStart = false;
        }
    }
    record.fields.push_back(field);
    if (quoted || !record.split) {
        record.split = false;
        record.fields.clear();
    }
}

//! The records of text, from the line numbered firstLine on.
inline std::vector<ReferenceRecord> ReferenceRecords(std::string_view text, bool byteOrderMark)
{
    if (byteOrderMark && text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<ReferenceRecord> records;
    long long line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        ReferenceRecord record;
        record.firstLine = line;
        bool quoted = false;
        bool fieldStart = true;
        std::size_t end = at;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (c == '\n' && !quoted)
                break;
            if (c == '\n')
                ++line;
            if (quoted)
                quoted = c != '"' || (end + 1 < text.size() && text[end + 1] == '"' && ++end);
            else
                quoted = fieldStart && c == '"';
            fieldStart = !quoted && c == ',';
        }
        std::string_view raw = text.substr(at, end - at);
        // A line end in quotes as the last byte ends its line and starts no other.
        if (end == text.size() && raw.ends_with('\n'))
            --line;
        record.lastLine = line++;
        if (raw.ends_with('\r'))
            raw.remove_suffix(1);
        record.text = raw;
        SplitReferenceRecord(record);
        records.push_back(std::move(record));
        at = end + 1;
    }
    return records;
}
