#include "document/result_file.h"

#include "document/file_io.h"
#include "document/file_lock.h"
#include "document/result_file_content.h"
#include "document/system_error_text.h"
#include "document/text_encoding.h"
#include "document/ui_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr const char* kBusyReason = UI_TEXT_NOOP("ResultFile", "该文件正被另一个承台计算程序使用");
constexpr const char* kNotResultsFileReason
    = UI_TEXT_NOOP("ResultFile", "该文件不是结果文件：开头不是结果文件的表头");

// A file replaced or removed while this program waited for its lock is opened again, this
// many times in all; more replacements in a row than that mean something else is at work.
constexpr int kOpenAttempts = 3;

std::string SystemReason(int error)
{
    return SystemErrorText(error);
}

std::string Text(const char* source)
{
    return UiText("ResultFile", source);
}

//! The text with every "\n" as CR LF. GBK keeps ASCII as it is and its second bytes are
//! never 0x0A, so the line ends can be set before or after the conversion alike.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char ch : text) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

//! The bytes a text is written as: GBK, each "\n" as CR LF.
bool ToFileBytes(const std::string& utf8Text, std::string& bytes, std::string& error)
{
    return Utf8ToGbk(WithCrLf(utf8Text), bytes, error);
}

//! Forces written data onto the disk. Files that cannot be synchronised (devices, pipes)
//! have nothing to lose in a power cut, so they count as synchronised.
bool SyncData(int fd, int& error)
{
    while (::fdatasync(fd) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EINVAL || errno == EROFS)
            return true;
        error = errno;
        return false;
    }
    return true;
}

//! Puts a newly created file's name on the disk too, so that a power cut cannot lose the
//! whole file. Best effort: the rows themselves are synchronised as they are written, and a
//! folder some file systems cannot synchronise must not stop the file from opening.
void SyncFolderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string folder
        = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

//! True while path still names the open file: neither the file nor its folder has been
//! removed, and no other file has been put in its place (as editors save, by renaming a new
//! file over the old). Writing to a file that no name reaches would lose the row unseen.
bool IsStillAtPath(int fd, const std::string& path)
{
    struct stat open { };
    struct stat named { };
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::stat(path.c_str(), &named) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

//! Opening a named pipe for writing waits until something reads it, which would hang the
//! program; without a reader this fails at once (ENXIO) instead. Writes still wait as usual.
int OpenWithoutWaiting(const std::string& path, int flags)
{
    int fd = ::open(path.c_str(), flags | O_NONBLOCK, 0666);
    struct stat status { };
    if (fd >= 0 && (flags & O_ACCMODE) == O_RDWR && ::fstat(fd, &status) == 0
        && S_ISFIFO(status.st_mode)) {
        // A pipe opened for reading too is its own reader: rows would fill it and then wait
        // forever. Written only, it needs a reader like any pipe.
        ::close(fd);
        fd = ::open(path.c_str(), (flags & ~O_ACCMODE) | O_WRONLY | O_NONBLOCK, 0666);
    }
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int OpenFlags(ResultFile::Mode mode)
{
    switch (mode) {
    case ResultFile::Mode::CreateAndWrite:
        return O_WRONLY | O_CREAT | O_CLOEXEC;
    case ResultFile::Mode::WriteExisting:
        return O_WRONLY | O_CLOEXEC;
    case ResultFile::Mode::CreateOrContinue:
        return O_RDWR | O_CREAT | O_CLOEXEC;
    }
    return O_WRONLY | O_CLOEXEC;
}

//! pread(2) of count bytes from the start, fewer only at the end of the file.
bool ReadStart(int fd, std::size_t count, std::string& bytes, int& error)
{
    bytes.assign(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got
            = ::pread(fd, bytes.data() + done, count - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            return false;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

} // namespace

ResultFile::~ResultFile()
{
    std::string ignored;
    Close(ignored);
}

bool ResultFile::Fail(Failure failure)
{
    m_failure = failure;
    return false;
}

int ResultFile::OpenLocked(const std::string& path, Mode mode, std::string& error)
{
    const auto deadline = std::chrono::steady_clock::now() + m_lockWait;
    for (int attempt = 1;; ++attempt) {
        // Never O_TRUNC here: a file that another instance holds must not be emptied before
        // its lock has been refused.
        const int fd = OpenWithoutWaiting(path, OpenFlags(mode));
        if (fd < 0) {
            error = SystemReason(errno);
            Fail(Failure::System);
            return -1;
        }
        // One wait for all attempts.
        const auto left = std::max(deadline - std::chrono::steady_clock::now(),
            std::chrono::steady_clock::duration::zero());
        if (const int lockError
            = LockExclusive(fd, std::chrono::duration_cast<std::chrono::milliseconds>(left))) {
            ::close(fd);
            const bool busy = lockError == EWOULDBLOCK;
            error = busy ? Text(kBusyReason) : SystemReason(lockError);
            Fail(busy ? Failure::Busy : Failure::System);
            return -1;
        }
        // While this program waited, the holder may have removed the file or put another in
        // its place: the rows belong in the file the name gives now.
        if (IsStillAtPath(fd, path) || attempt == kOpenAttempts)
            return fd;
        ::close(fd);
    }
}

bool ResultFile::Open(const std::string& path, Mode mode, std::string& error)
{
    m_failure = Failure::None;
    if (IsOpen() && !Close(error))
        return Fail(Failure::System);
    const int fd = OpenLocked(path, mode, error);
    if (fd < 0)
        return false;
    if (mode == Mode::CreateAndWrite && ::ftruncate(fd, 0) != 0 && errno != EINVAL) {
        // EINVAL: a device or pipe, which has no length to empty.
        const int truncateError = errno;
        ::close(fd);
        error = SystemReason(truncateError);
        return Fail(Failure::System);
    }
    if (mode == Mode::CreateAndWrite)
        SyncFolderOf(path);
    m_fd = fd;
    m_path = path;
    return true;
}

bool ResultFile::StartsWith(const std::string& utf8Text, bool& starts, std::string& error)
{
    std::string expected;
    if (!ToFileBytes(utf8Text, expected, error))
        return false;
    std::string found;
    int readError = 0;
    if (!ReadStart(m_fd, expected.size(), found, readError)) {
        error = SystemReason(readError);
        return false;
    }
    starts = found == expected;
    return true;
}

bool ResultFile::StartRows(const std::string& headerUtf8, OtherContent other, std::string& error)
{
    m_failure = Failure::None;
    struct stat status { };
    if (!IsOpen() || ::fstat(m_fd, &status) != 0) {
        error = SystemReason(IsOpen() ? errno : EBADF);
        return Fail(Failure::System);
    }
    if (S_ISREG(status.st_mode)
        && NeedsHeaderBeforeRows(static_cast<std::uintmax_t>(status.st_size))) {
        // Empty: new, or left so by a program that was stopped before its header went in.
        if (!WriteString(headerUtf8, error))
            return Fail(Failure::System);
        SyncFolderOf(m_path);
        return true;
    }
    if (S_ISREG(status.st_mode) && other == OtherContent::Refuse) {
        bool starts = false;
        if (!StartsWith(headerUtf8, starts, error))
            return Fail(Failure::System);
        if (!starts) {
            error = Text(kNotResultsFileReason);
            return Fail(Failure::NotResultsFile);
        }
    }
    return SeekToEnd(error) || Fail(Failure::System);
}

bool ResultFile::SeekToEnd(std::string& error)
{
    if (!IsOpen()) {
        error = SystemReason(EBADF);
        return false;
    }
    if (::lseek(m_fd, 0, SEEK_END) < 0) {
        error = SystemReason(errno);
        return false;
    }
    return true;
}

bool ResultFile::WriteString(const std::string& utf8Text, std::string& error)
{
    if (!IsOpen()) {
        error = SystemReason(EBADF);
        return false;
    }
    if (!IsStillAtPath(m_fd, m_path)) {
        error = Text(kResultFileGoneReason);
        return false;
    }
    std::string bytes;
    if (!ToFileBytes(utf8Text, bytes, error))
        return false;
    const off_t start = ::lseek(m_fd, 0, SEEK_CUR);
    int writeError = 0;
    if (WriteAll(m_fd, bytes, writeError) && (!m_bSyncEachWrite || SyncData(m_fd, writeError)))
        return true;
    error = SystemReason(writeError);
    // Cut off a partly written text, so that the file holds whole rows only. A file
    // that cannot be cut (a device) is left as it is.
    if (start >= 0 && ::ftruncate(m_fd, start) == 0)
        ::lseek(m_fd, start, SEEK_SET);
    return false;
}

bool ResultFile::Close(std::string& error)
{
    if (!IsOpen())
        return true;
    int closeError = 0;
    bool ok = SyncData(m_fd, closeError);
    // close(2) releases the descriptor and the lock even when it reports an error, so it
    // is never retried.
    // EINTR: Linux has released the descriptor and nothing is lost.
    if (::close(m_fd) != 0 && errno != EINTR && ok) {
        closeError = errno;
        ok = false;
    }
    m_fd = -1;
    m_path.clear();
    if (!ok)
        error = SystemReason(closeError);
    return ok;
}
