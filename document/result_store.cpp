#include "document/result_store.h"

ResultFileContent DiskResultStore::Content(const std::string& path)
{
    return ReadResultFileContent(path);
}

bool DiskResultStore::Open(const std::string& path, ResultFile::Mode mode, std::string& error)
{
    return m_file.Open(path, mode, error);
}

bool DiskResultStore::StartRows(const std::string& headerUtf8, std::string& error)
{
    return m_file.StartRows(headerUtf8, ResultFile::OtherContent::Continue, error);
}

bool DiskResultStore::Write(const std::string& utf8Text, std::string& error)
{
    return m_file.WriteString(utf8Text, error);
}

bool DiskResultStore::Close(std::string& error)
{
    return m_file.Close(error);
}
