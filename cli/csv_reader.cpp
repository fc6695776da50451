#include "cli/csv_reader.h"

#include "cli/message_text.h"

#include <algorithm>
#include <cstring>

namespace {

// Spreadsheets often start a UTF-8 CSV with a byte order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutCarriageReturn(std::string_view record)
{
    if (!record.empty() && record.back() == '\r')
        record.remove_suffix(1);
    return record;
}

} // namespace

// Room for the longest record with its "\r\n": a record is known to fit only once its "\n"
// is in; and for the byte order mark, however short the records.
CsvReader::CsvReader(std::istream& in, std::size_t longestRecord)
    : m_in(in)
    , m_longestRecord(longestRecord)
    , m_buffer(std::max<std::size_t>(longestRecord + 2, kByteOrderMark.size()))
{
}

bool CsvReader::Next(std::string_view& record)
{
    m_overlong = false;
    if (!m_started)
        SkipByteOrderMark();
    for (;;) {
        if (TakeRecord(record)) {
            // The buffer also takes a record one byte longer than the limit when it has no "\r".
            if (record.size() > m_longestRecord) {
                m_overlong = true;
                record = {};
            }
            return true;
        }
        if (m_atEnd)
            return false;
        if (m_begin == 0 && m_end == m_buffer.size()) {
            SkipRestOfRecord();
            m_overlong = true;
            record = {};
            return true;
        }
        Refill();
    }
}

std::string CsvReader::OverlongMessage(Wording wording) const
{
    const std::string bytes = std::to_string(m_longestRecord);
    if (wording == Wording::Chinese) {
        if (m_firstLine == m_lineNumber)
            return "该行超过 " + bytes + " 字节";
        return "该行超过 " + bytes + " 字节（第 " + std::to_string(m_firstLine) + " 至 "
            + std::to_string(m_lineNumber) + " 行；是否有引号内的字段没有结束？）";
    }
    const std::string limit = " is longer than " + bytes + " bytes";
    if (m_firstLine == m_lineNumber)
        return "the line" + limit;
    return "the row" + limit + " (lines " + std::to_string(m_firstLine) + " to "
        + std::to_string(m_lineNumber) + "; does a quoted field not end?)";
}

bool CsvReader::TakeRecord(std::string_view& record)
{
    const char* data = m_buffer.data();
    std::size_t stop = 0;
    if (FindRecordEnd(stop)) {
        record = WithoutCarriageReturn({ data + m_begin, stop - m_begin });
        m_begin = stop + 1;
        EndRecord();
        return true;
    }
    // The last record need not end in a line end, nor its quoted field end at all.
    if (m_atEnd && m_begin < m_end) {
        record = WithoutCarriageReturn({ data + m_begin, m_end - m_begin });
        m_begin = m_end;
        EndRecordAtTheEnd();
        return true;
    }
    return false;
}

bool CsvReader::FindRecordEnd(std::size_t& stop)
{
    const char* data = m_buffer.data();
    for (;;) {
        const std::size_t from = m_begin + m_scanned;
        const void* newline = std::memchr(data + from, '\n', m_end - from);
        stop = newline != nullptr
            ? static_cast<std::size_t>(static_cast<const char*>(newline) - data)
            : m_end;
        ScanBytes(from, stop);
        m_scanned = stop - m_begin;
        if (stop > from)
            m_lastByteIsLineEnd = false;
        if (newline == nullptr)
            return false;
        ++m_scanned; // the "\n"
        m_lastByteIsLineEnd = true;
        if (m_scan != Scan::Quoted)
            return true;
        ++m_lineEndsInQuotes;
    }
}

void CsvReader::ScanBytes(std::size_t from, std::size_t stop)
{
    const char* text = m_buffer.data() + from;
    const std::size_t count = stop - from;
    // Most lines hold no quote at all: only their last byte tells where the scan stands.
    const bool inQuotes = m_scan == Scan::Quoted || m_scan == Scan::QuoteInQuoted;
    if (!inQuotes && std::memchr(text, '"', count) == nullptr) {
        if (count > 0)
            m_scan = text[count - 1] == ',' ? Scan::FieldStart : Scan::Unquoted;
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[i];
        switch (m_scan) {
        case Scan::FieldStart:
            m_scan = c == '"' ? Scan::Quoted : c == ',' ? Scan::FieldStart : Scan::Unquoted;
            break;
        case Scan::Unquoted:
            m_scan = c == ',' ? Scan::FieldStart : Scan::Unquoted;
            break;
        case Scan::Quoted:
            m_scan = c == '"' ? Scan::QuoteInQuoted : Scan::Quoted;
            break;
        case Scan::QuoteInQuoted:
            // A doubled quote goes on with the field; anything else follows its end (text
            // there is the splitter's to refuse).
            m_scan = c == '"' ? Scan::Quoted : c == ',' ? Scan::FieldStart : Scan::Unquoted;
            break;
        }
    }
}

bool CsvReader::Refill()
{
    std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
    m_end -= m_begin;
    m_begin = 0;
    m_in.read(m_buffer.data() + m_end, static_cast<std::streamsize>(m_buffer.size() - m_end));
    const std::size_t count = static_cast<std::size_t>(m_in.gcount());
    m_end += count;
    if (count == 0)
        m_atEnd = true;
    return count > 0;
}

void CsvReader::SkipByteOrderMark()
{
    m_started = true;
    while (m_end < kByteOrderMark.size() && Refill()) { }
    if (std::string_view(m_buffer.data(), m_end).starts_with(kByteOrderMark))
        m_begin = kByteOrderMark.size();
}

void CsvReader::SkipRestOfRecord()
{
    // The buffer holds the record's start without its end: drop what is read and scan on.
    std::size_t stop = 0;
    for (;;) {
        m_begin = m_end;
        m_scanned = 0;
        if (!Refill()) {
            EndRecordAtTheEnd();
            return;
        }
        if (FindRecordEnd(stop)) {
            m_begin = stop + 1;
            EndRecord();
            return;
        }
    }
}

void CsvReader::EndRecordAtTheEnd()
{
    // A line end in quotes as the input's last byte ends its line and starts no other.
    if (m_lastByteIsLineEnd)
        --m_lineEndsInQuotes;
    EndRecord();
}

void CsvReader::EndRecord()
{
    m_firstLine = m_lineNumber + 1;
    m_lineNumber += m_lineEndsInQuotes + 1;
    m_lineEndsInQuotes = 0;
    m_scanned = 0;
    m_scan = Scan::FieldStart;
    m_lastByteIsLineEnd = false;
}

bool CsvFields::Split(std::string_view record, std::string& error, Wording wording)
{
    m_fields.clear();
    m_unquoted.clear();
    // The quoted fields' text is never longer than the record: the fields that point into
    // m_unquoted stay valid while it grows.
    m_unquoted.reserve(record.size());
    std::size_t at = 0;
    for (;;) {
        if (at < record.size() && record[at] == '"') {
            const std::size_t open = ++at;
            const std::size_t unquotedStart = m_unquoted.size();
            bool doubled = false;
            for (;;) {
                const std::size_t quote = record.find('"', at);
                if (quote == std::string_view::npos) {
                    error = Worded(wording, "引号内的字段没有结束", "a quoted field does not end");
                    return false;
                }
                if (quote + 1 < record.size() && record[quote + 1] == '"') {
                    m_unquoted.append(record.substr(at, quote + 1 - at));
                    doubled = true;
                    at = quote + 2;
                    continue;
                }
                if (doubled) {
                    m_unquoted.append(record.substr(at, quote - at));
                    m_fields.emplace_back(
                        m_unquoted.data() + unquotedStart, m_unquoted.size() - unquotedStart);
                } else {
                    m_fields.push_back(record.substr(open, quote - open));
                }
                at = quote + 1;
                break;
            }
            if (at < record.size() && record[at] != ',') {
                error = Worded(wording, "引号内的字段之后还有文字", "text after a quoted field");
                return false;
            }
        } else {
            const std::size_t comma = std::min(record.find(',', at), record.size());
            m_fields.push_back(record.substr(at, comma - at));
            at = comma;
        }
        if (at >= record.size())
            return true;
        ++at; // the comma
    }
}

void AppendJoined(std::string& out, std::span<const std::string_view> fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        out.append(fields[i]);
    }
}
