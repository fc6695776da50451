// The results text file: GBK text with CR LF line ends, written under an exclusive lock.
#pragma once

#include "document/ui_text.h"

#include <chrono>
#include <string>

//! Why a row cannot go into the results file that was opened: the file is no longer there.
inline constexpr const char* kResultFileGoneReason
    = UI_TEXT_NOOP("ResultFile", "该文件已被删除、移走或替换");

class ResultFile {
public:
    enum class Mode {
        CreateAndWrite, //!< create, or empty an existing file
        WriteExisting, //!< the file must exist; it is not emptied
        //! create a missing file, never empty one; opened for reading too, for the header check
        CreateOrContinue,
    };
    //! Why the last Open or StartRows failed.
    enum class Failure {
        None,
        System, //!< the system refused (error holds its reason)
        Busy, //!< another program held the lock for longer than the lock wait
        NotResultsFile, //!< the file has content that does not start with the header
    };
    //! What StartRows does with a file that has content but does not start with the header.
    enum class OtherContent {
        Continue, //!< append after its last byte all the same
        Refuse, //!< write nothing into it (needs Mode::CreateOrContinue)
    };

    ResultFile() = default;
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;
    ~ResultFile(); //!< closes an open file

    //! Opens path in mode, taking an exclusive advisory lock so that a second instance
    //! cannot write the same file; a file is emptied (CreateAndWrite) only once its lock is
    //! held. On failure returns false and sets error to the reason (the system's, or that
    //! another program holds the file); the object stays closed. A named pipe without a
    //! reader is refused at once rather than waited on.
    bool Open(const std::string& path, Mode mode, std::string& error);
    //! How long Open waits for another holder to release the file [ms]; 0, the default,
    //! refuses at once, as the desktop program does.
    void SetLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }
    //! Readies the open file for rows, under its lock, so that no reader ever finds rows
    //! without the header above them: an empty file gets the header, a file that starts
    //! with it is continued after its last byte, and any other content is continued or
    //! refused as other says. Devices and pipes, which cannot be read back, are written as
    //! they come. headerUtf8 is written as WriteString writes it.
    bool StartRows(const std::string& headerUtf8, OtherContent other, std::string& error);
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
    Failure LastFailure() const { return m_failure; }
    const std::string& Path() const { return m_path; }
    //! Each written text is forced onto the disk before WriteString returns, so a crash or a
    //! power cut loses no saved row. A long batch may switch this off and rely on Close.
    void SetSyncEachWrite(bool sync) { m_bSyncEachWrite = sync; }

private:
    //! Opens and locks the file that path names when the lock is taken; -1 on failure.
    int OpenLocked(const std::string& path, Mode mode, std::string& error);
    //! True when the open file's first bytes are the text (in its written form).
    bool StartsWith(const std::string& utf8Text, bool& starts, std::string& error);
    bool Fail(Failure failure);

    int m_fd = -1;
    std::string m_path;
    bool m_bSyncEachWrite = true;
    std::chrono::milliseconds m_lockWait { 0 };
    Failure m_failure = Failure::None;
};
