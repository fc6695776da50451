// Where the document's results file lives: a file on disk for the desktop (DiskResultStore,
// the ResultFile) or the browser's storage for the page. The document's commands on it (New,
// Open, Close, a row saved) and their messages are the same over either.
#pragma once

#include "document/result_file.h"
#include "document/result_file_content.h"

#include <string>

class ResultStore {
public:
    virtual ~ResultStore() = default;

    //! What the file at path holds now, read before New empties it and when Open continues
    //! it.
    virtual ResultFileContent Content(const std::string& path) = 0;
    //! Opens the file at path for writing: CreateAndWrite creates it or empties it,
    //! WriteExisting needs it to be there and leaves it as it is. False with the reason in
    //! error, nothing open.
    virtual bool Open(const std::string& path, ResultFile::Mode mode, std::string& error) = 0;
    //! Readies the open file for rows: an empty one gets the header, any other is continued
    //! after its last byte. False with the reason, the file still open.
    virtual bool StartRows(const std::string& headerUtf8, std::string& error) = 0;
    //! Writes UTF-8 text (a row or the header) as the file's GBK with CR LF, whole and on
    //! the storage when it returns; false with the reason, nothing of it written.
    virtual bool Write(const std::string& utf8Text, std::string& error) = 0;
    //! Closes the open file; closed afterwards even when it reports a failure.
    virtual bool Close(std::string& error) = 0;
    //! The path of the open file; empty when none is open.
    virtual std::string Path() const = 0;
};

//! The results file on disk, under its lock, each write forced onto the disk.
class DiskResultStore final : public ResultStore {
public:
    ResultFileContent Content(const std::string& path) override;
    bool Open(const std::string& path, ResultFile::Mode mode, std::string& error) override;
    bool StartRows(const std::string& headerUtf8, std::string& error) override;
    bool Write(const std::string& utf8Text, std::string& error) override;
    bool Close(std::string& error) override;
    std::string Path() const override { return m_file.Path(); }

private:
    ResultFile m_file;
};
