// CSV as spreadsheets write it (RFC 4180): records read through one fixed buffer, so that
// memory stays flat however long the input is, and split into fields with their quotes
// taken off. Every CSV file the calculator reads goes through here: the batch, in the
// command line and on the page, and a batch made into a project.
#pragma once

#include "engine/wording.h"

#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

//! The longest record a reader takes by default [bytes, without the line end that ends it];
//! a data row is under a hundred.
inline constexpr std::size_t kLongestRecord = std::size_t { 1 } << 20;

//! The records of a CSV stream. A record ends at a "\n" (or "\r\n") outside quotes; a
//! field that starts with '"' runs to the next '"' that is not doubled, line ends included,
//! so that a quoted field may hold commas, quotes ("") and line breaks. A quote anywhere
//! else in a field is an ordinary character, as spreadsheets read it.
class CsvReader {
public:
    //! longestRecord: the longest record that is read [bytes, not counting the "\r\n" or
    //! "\n" that ends it]; the buffer holds that and the line end.
    explicit CsvReader(std::istream& in, std::size_t longestRecord = kLongestRecord);

    //! The next record as the input holds it, quotes and all, without the line end that ends
    //! it; valid until the next call. False at the end of the input. A UTF-8 byte order mark
    //! at the start of the input is skipped; the last record need not end in a line end. A
    //! record longer than longestRecord is skipped: it comes back empty with Overlong() true.
    bool Next(std::string_view& record);
    //! The line on which the record Next returned last starts, counting from 1.
    long long LineNumber() const { return m_firstLine; }
    //! The line on which it ends: later than LineNumber() when a quoted field holds a line end.
    long long LastLineNumber() const { return m_lineNumber; }
    bool Overlong() const { return m_overlong; }
    //! Why the record is left out when Overlong(): its length, and where it is more than a
    //! line, the quote that may not end; in the wording asked for.
    std::string OverlongMessage(Wording wording = Wording::English) const;
    //! True when reading failed for another reason than the end of the input.
    bool ReadFailed() const { return m_in.bad(); }
    std::size_t LongestRecord() const { return m_longestRecord; }

private:
    //! Where the scan of a record stands after a character: at the start of a field, in a
    //! field without quotes, in a quoted one, or just after a quote in a quoted one (its end,
    //! or the first of a doubled quote).
    enum class Scan { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    bool TakeRecord(std::string_view& record);
    //! Scans on from where the record's scan stands to its end: true with stop at the "\n"
    //! that ends it, false with the whole buffer scanned.
    bool FindRecordEnd(std::size_t& stop);
    //! Scans the bytes [from, stop) of the buffer.
    void ScanBytes(std::size_t from, std::size_t stop);
    //! Moves the unread bytes to the front and reads more after them; false at the end.
    bool Refill();
    void SkipByteOrderMark();
    void SkipRestOfRecord();
    void EndRecord();
    //! Ends the record that the end of the input ends.
    void EndRecordAtTheEnd();

    std::istream& m_in;
    std::size_t m_longestRecord;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0; //!< first byte of the record being read
    std::size_t m_scanned = 0; //!< bytes from m_begin on that the scan has passed
    std::size_t m_end = 0; //!< one past the last byte read
    Scan m_scan = Scan::FieldStart;
    long long m_lineEndsInQuotes = 0; //!< in the record being read
    bool m_lastByteIsLineEnd = false; //!< the last byte scanned is a line end in quotes
    bool m_started = false;
    bool m_atEnd = false;
    bool m_overlong = false;
    long long m_firstLine = 0;
    long long m_lineNumber = 0;
};

//! The fields of one record, their quotes taken off. Reused from record to record, it
//! allocates nothing once its buffer has grown.
class CsvFields {
public:
    //! Splits record (as CsvReader gives it) at the commas outside quotes. The fields point
    //! into record, or into this object where a field held doubled quotes: both must outlive
    //! them. False with the reason in error (in the wording asked for) when a quoted field
    //! does not end or text follows its closing quote.
    bool Split(std::string_view record, std::string& error, Wording wording = Wording::English);
    const std::vector<std::string_view>& Fields() const { return m_fields; }

private:
    std::vector<std::string_view> m_fields;
    std::string m_unquoted; //!< the quoted fields that held doubled quotes, one after another
};

//! The fields joined by commas, as a row of fields that need no quotes is written.
void AppendJoined(std::string& out, std::span<const std::string_view> fields);
