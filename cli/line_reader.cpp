#include "cli/line_reader.h"

#include <cstring>

namespace {

std::string_view WithoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

// Room for the longest line with its "\r\n": a line is known to fit only once its "\n" is in.
LineReader::LineReader(std::istream& in, std::size_t longestLine)
    : m_in(in)
    , m_longestLine(longestLine)
    , m_buffer(longestLine + 2)
{
}

bool LineReader::Next(std::string_view& line)
{
    m_overlong = false;
    for (;;) {
        if (TakeLine(line)) {
            // The buffer also takes a line one byte longer than the limit when it has no "\r".
            if (line.size() > m_longestLine) {
                m_overlong = true;
                line = {};
            }
            return true;
        }
        if (m_atEnd)
            return false;
        if (m_begin == 0 && m_end == m_buffer.size()) {
            SkipRestOfLine();
            m_overlong = true;
            ++m_lineNumber;
            line = {};
            return true;
        }
        Refill();
    }
}

bool LineReader::TakeLine(std::string_view& line)
{
    const char* data = m_buffer.data();
    const void* newline = std::memchr(data + m_begin, '\n', m_end - m_begin);
    if (newline != nullptr) {
        const std::size_t stop = static_cast<const char*>(newline) - data;
        line = WithoutCarriageReturn({ data + m_begin, stop - m_begin });
        m_begin = stop + 1;
        ++m_lineNumber;
        return true;
    }
    if (m_atEnd && m_begin < m_end) {
        line = WithoutCarriageReturn({ data + m_begin, m_end - m_begin });
        m_begin = m_end;
        ++m_lineNumber;
        return true;
    }
    return false;
}

bool LineReader::Refill()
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

void LineReader::SkipRestOfLine()
{
    // The buffer holds the line's start without its end: drop it and read on to the "\n".
    m_begin = m_end;
    while (Refill()) {
        const void* newline = std::memchr(m_buffer.data(), '\n', m_end);
        if (newline != nullptr) {
            m_begin = static_cast<const char*>(newline) - m_buffer.data() + 1;
            return;
        }
        m_begin = m_end;
    }
}
