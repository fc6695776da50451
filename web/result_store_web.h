// The page's results files: kept in the browser's storage (IndexedDB, by the page's
// storage.js), each its first bytes and the rows saved after them, in the GBK with CR LF the
// desktop writes, so that a download is the very file the desktop would have.
#pragma once

#include "document/result_store.h"

#include <optional>
#include <string>
#include <vector>

//! A file the browser keeps, and the result rows it holds.
struct StoredResultFile {
    std::string name;
    int rows = 0;
};

class BrowserResultStore final : public ResultStore {
public:
    ResultFileContent Content(const std::string& path) override;
    bool Open(const std::string& path, ResultFile::Mode mode, std::string& error) override;
    bool StartRows(const std::string& headerUtf8, std::string& error) override;
    bool Write(const std::string& utf8Text, std::string& error) override;
    bool Close(std::string& error) override;
    std::string Path() const override { return m_path; }

    //! The files the browser keeps, by name.
    std::vector<StoredResultFile> List();
    //! Makes the file name hold exactly bytes (a file from the computer, or nothing for a
    //! file New makes, whose header is its first write): created, or its rows in the browser
    //! replaced. False with the reason.
    bool Import(const std::string& name, const std::string& bytes, std::string& error);

private:
    //! The file's bytes, or nothing when the browser keeps no file of that name.
    std::optional<std::string> Bytes(const std::string& name);

    std::string m_path; //!< the open file's name, empty when none is
};
