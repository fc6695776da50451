// Lines of a text stream read through one fixed buffer, so that memory stays flat however
// long the input is.
#pragma once

#include <cstddef>
#include <istream>
#include <string_view>
#include <vector>

//! The longest line a reader takes by default [bytes, without the line end]; a data row is
//! under a hundred.
inline constexpr std::size_t kLongestLine = std::size_t { 1 } << 20;

class LineReader {
public:
    //! longestLine: the longest line that is read [bytes, not counting its "\r\n" or "\n"];
    //! the buffer holds that and the line end.
    explicit LineReader(std::istream& in, std::size_t longestLine = kLongestLine);

    //! The next line without its "\n" and without a "\r" before it (CR LF files), valid until
    //! the next call; false at the end of the input. The last line need not end in "\n".
    //! A longer line than longestLine is skipped: it comes back empty with Overlong() true.
    bool Next(std::string_view& line);
    //! The number of the line Next returned last, counting from 1.
    long long LineNumber() const { return m_lineNumber; }
    bool Overlong() const { return m_overlong; }
    //! True when reading failed for another reason than the end of the input.
    bool ReadFailed() const { return m_in.bad(); }
    std::size_t LongestLine() const { return m_longestLine; }

private:
    bool TakeLine(std::string_view& line);
    //! Moves the unread bytes to the front and reads more after them; false at the end.
    bool Refill();
    void SkipRestOfLine();

    std::istream& m_in;
    std::size_t m_longestLine;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0; //!< first unread byte
    std::size_t m_end = 0; //!< one past the last byte read
    bool m_atEnd = false;
    bool m_overlong = false;
    long long m_lineNumber = 0;
};
