// The results text file: GBK text with CR LF line ends, written under an exclusive lock.
#pragma once

#include <string>

class ResultFile {
public:
    enum class Mode {
        CreateAndWrite, //!< create, or empty an existing file
        WriteExisting, //!< the file must exist; it is not emptied
    };

    ResultFile() = default;
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;
    ~ResultFile(); //!< closes an open file

    //! Opens path in mode, taking an exclusive advisory lock so that a second instance
    //! cannot write the same file. On failure returns false and sets error to the reason
    //! (the system's, or that another program holds the file); the object stays closed.
    //! A named pipe without a reader is refused at once rather than waited on.
    bool Open(const std::string& path, Mode mode, std::string& error);
    //! Moves to the end of the file, so that writes append after its last byte.
    bool SeekToEnd(std::string& error);
    //! Writes UTF-8 text as GBK, each "\n" as CR LF, and flushes it to the file at once.
    //! On failure nothing of the text is left half-written where that can be helped.
    //! Refuses to write once the path no longer names the open file (removed, moved or
    //! replaced), where the text would reach no one.
    bool WriteString(const std::string& utf8Text, std::string& error);
    //! Closes the file; reports a failure of the final close.
    bool Close(std::string& error);
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    //! Each written text is forced onto the disk before WriteString returns, so a crash or a
    //! power cut loses no saved row. A long batch may switch this off and rely on Close.
    void SetSyncEachWrite(bool sync) { m_bSyncEachWrite = sync; }

private:
    int m_fd = -1;
    std::string m_path;
    bool m_bSyncEachWrite = true;
};
