#include "cli/result_appender.h"

#include "cli/message_text.h"
#include "document/result_row.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool FileIsMissing(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

} // namespace

bool ResultAppender::Open(const std::string& path, bool manyRows, std::string& error)
{
    m_name = PrintableText(path);
    m_file.SetSyncEachWrite(!manyRows);
    if (m_file.Open(path, ResultFile::Mode::WriteExisting, error))
        return m_file.SeekToEnd(error);
    // Only a file that is not there is created: creating empties, and an existing file that
    // refused to open (locked, read-only) still holds rows.
    if (!FileIsMissing(path))
        return false;
    return m_file.Open(path, ResultFile::Mode::CreateAndWrite, error)
        && m_file.WriteString(ResultFileHeader(), error);
}

bool ResultAppender::Append(
    const DesignCase& designCase, const DesignResult& result, std::string& error)
{
    return m_file.WriteString(FormatResultRow(designCase, result), error);
}

bool ResultAppender::Close(std::string& error)
{
    return m_file.Close(error);
}
