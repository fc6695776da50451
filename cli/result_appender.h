// Result rows appended to a results file exactly as the desktop program saves them, so that
// scripts and the program write one format.
#pragma once

#include "cli/batch.h"
#include "document/result_file.h"

#include <chrono>
#include <string>

class ResultAppender : public ResultSink {
public:
    //! Opens path for appending, waiting up to lockWait for another Kelmora program to let it
    //! go. Under the file's lock a missing or empty file gets the header, a results file is
    //! continued after its last byte, and a file with other content is refused untouched; no
    //! file is ever emptied. False with the reason in error. manyRows: the rows reach the
    //! disk at Close rather than one by one.
    bool Open(const std::string& path, bool manyRows, std::chrono::milliseconds lockWait,
        std::string& error);
    //! Writes the row of one calculation; the six results must be finite. A case of the
    //! JGJ 94-2008 edition is refused: the row is the legacy edition's.
    bool Append(
        const DesignCase& designCase, const DesignResult& result, std::string& error) override;
    //! Closes the file; false with the reason when the data could not be written.
    bool Close(std::string& error);
    //! The file name as messages show it.
    const std::string& Name() const override { return m_name; }

private:
    ResultFile m_file;
    std::string m_name;
};
