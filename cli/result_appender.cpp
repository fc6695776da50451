#include "cli/result_appender.h"

#include "cli/message_text.h"
#include "document/result_row.h"
#include "engine/edition.h"

namespace {

//! The reason an open failed, in the calculator's words where the file library's are the
//! desktop program's.
std::string OpenFailure(
    ResultFile::Failure failure, const std::string& reason, std::chrono::milliseconds lockWait)
{
    switch (failure) {
    case ResultFile::Failure::Busy:
        return BusyReason(lockWait);
    case ResultFile::Failure::NotResultsFile:
        return "does not start with the header of a results file; nothing was written to it";
    case ResultFile::Failure::None:
    case ResultFile::Failure::System:
        break;
    }
    return reason;
}

} // namespace

bool ResultAppender::Open(
    const std::string& path, bool manyRows, std::chrono::milliseconds lockWait, std::string& error)
{
    m_name = PrintableText(path);
    m_file.SetSyncEachWrite(!manyRows);
    m_file.SetLockWait(lockWait);
    if (m_file.Open(path, ResultFile::Mode::CreateOrContinue, error)
        && m_file.StartRows(ResultFileHeader(), ResultFile::OtherContent::Refuse, error))
        return true;
    error = OpenFailure(m_file.LastFailure(), error, lockWait);
    std::string ignored;
    m_file.Close(ignored);
    return false;
}

bool ResultAppender::Append(
    const DesignCase& designCase, const DesignResult& result, std::string& error)
{
    // The row's columns are those of the legacy edition; a JGJ 94-2008 case has no R to
    // print and its depths come from other formulas.
    if (!EditionOf(designCase.edition).writesResultRows) {
        error = "the results file holds JGJ 94-94 rows only; a JGJ 94-2008 case was not written";
        return false;
    }
    return m_file.WriteString(FormatResultRow(designCase, result), error);
}

bool ResultAppender::Close(std::string& error)
{
    return m_file.Close(error);
}
