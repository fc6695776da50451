#include "document/file_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

//! The buffer of a ReplacingFile: large enough that writing costs few system calls.
constexpr std::size_t kWriteBuffer = std::size_t { 1 } << 16;

//! Gives the complete file at fd its permissions, flushes it to the disk and closes it; false
//! with the first failure's errno in error.
bool FinishAndClose(int fd, std::optional<mode_t> mode, int& error)
{
    bool ok = true;
    if (mode && ::fchmod(fd, *mode) != 0) {
        error = errno;
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    // close(2) releases the descriptor even when it reports an error; EINTR loses nothing.
    if (::close(fd) != 0 && errno != EINTR && ok) {
        error = errno;
        ok = false;
    }
    return ok;
}

//! The permissions of the regular file a write replaces at target (the file a link leads
//! to when links are followed, else only a file that is there itself); nothing for none.
std::optional<mode_t> ModeToKeep(const std::string& target, bool followLinks)
{
    struct stat existing { };
    const int status
        = followLinks ? ::stat(target.c_str(), &existing) : ::lstat(target.c_str(), &existing);
    if (status != 0 || !S_ISREG(existing.st_mode))
        return std::nullopt;
    return existing.st_mode & 07777;
}

//! The longest file name the folder takes [bytes].
std::size_t NameMax(const std::string& folder)
{
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

//! The process id of a temporary's name ("….kelmora-<pid>-<n>"), or 0 for another name.
pid_t TemporaryOwner(std::string_view name)
{
    const std::size_t mark = name.rfind(".kelmora-");
    if (mark == std::string_view::npos)
        return 0;
    const std::string_view rest = name.substr(mark + 9);
    const std::size_t dash = rest.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 18
            && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash))
        || !digits(rest.substr(dash + 1)))
        return 0;
    const long long pid = std::stoll(std::string(rest.substr(0, dash)));
    return pid > 0 && pid <= 0x7FFFFFFF ? static_cast<pid_t>(pid) : 0;
}

FileStamp StampOfStatus(const struct stat& status)
{
    return { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec };
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

std::string TooLarge(std::size_t maxBytes)
{
    return "文件过大（超过 " + std::to_string(maxBytes) + " 字节）";
}

//! The folder path's entry lies in.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

//! Forces the folder's entries onto the disk, so that a rename survives a power cut; errno
//! tells a failure. Some file systems cannot sync a folder (EINVAL); the rename itself has
//! been done by then.
bool SyncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool ok = ::fsync(descriptor) == 0 || errno == EINVAL;
    const int firstError = errno;
    ::close(descriptor);
    errno = firstError;
    return ok;
}

} // namespace

std::string FollowLinks(const std::string& path)
{
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    static std::atomic<unsigned> counter { 0 };
    const std::string folder = FolderOf(target);
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::size_t longest = NameMax(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix
            = ".kelmora-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
        // A name near the folder's limit is cut short, never inside a UTF-8 character.
        std::size_t keep
            = std::min(name.size(), longest > suffix.size() ? longest - suffix.size() : 0);
        while (keep > 0 && keep < name.size()
            && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        temporary = target.substr(0, target.size() - name.size()) + name.substr(0, keep) + suffix;
        const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB); // new and ours: nobody else holds it
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    temporary.clear();
    errno = error;
    return -1;
}

void RemoveStaleTemporariesBeside(const std::string& path)
{
    DIR* entries = ::opendir(FolderOf(path).c_str());
    if (entries == nullptr)
        return;
    const int folderFd = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t owner = TemporaryOwner(entry->d_name);
        // A process that runs, or that this one may not signal, may still be writing.
        if (owner == 0 || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        const int fd
            = ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status { };
        // Held under its lock: a writer of another machine on a shared folder.
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(entries);
}

bool NameFitsFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t length = slash == std::string::npos ? path.size() : path.size() - slash - 1;
    return length <= NameMax(FolderOf(path));
}

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

bool ReplacingFile::Open(const std::string& path, std::string& error, const ReplaceOptions& options)
{
    Discard();
    // The temporary file sits beside the target, so that the rename stays on one file
    // system and replaces the target in one step.
    m_options = options;
    m_target = options.followLinks ? FollowLinks(path) : path;
    m_fd = CreateTemporaryBeside(m_target, m_temporary);
    if (m_fd < 0) {
        error = SystemReason(errno);
        return false;
    }
    m_error = 0;
    m_flushed = 0;
    m_buffer.clear();
    m_buffer.reserve(kWriteBuffer);
    return true;
}

void ReplacingFile::Write(std::string_view bytes)
{
    if (m_error != 0)
        return;
    if (m_fd < 0) {
        m_error = EBADF;
        return;
    }
    if (m_buffer.size() + bytes.size() <= kWriteBuffer) {
        m_buffer.append(bytes);
        return;
    }
    if (!Flush())
        return;
    if (bytes.size() < kWriteBuffer) {
        m_buffer.append(bytes);
    } else if (WriteAll(m_fd, bytes, m_error)) {
        m_flushed += bytes.size();
    }
}

bool ReplacingFile::Flush()
{
    if (m_error != 0)
        return false;
    if (!WriteAll(m_fd, m_buffer, m_error))
        return false;
    m_flushed += m_buffer.size();
    m_buffer.clear();
    return true;
}

bool ReplacingFile::ReadBack(std::uint64_t offset, std::size_t count, std::string& bytes)
{
    bytes.clear();
    if (m_fd < 0 || !Flush())
        return false;
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t read
            = ::pread(m_fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            bytes.clear();
            return false;
        }
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return true;
}

ReplaceResult ReplacingFile::Finish(std::string& error)
{
    if (m_fd < 0) {
        error = SystemReason(EBADF);
        return ReplaceResult::NotWritten;
    }
    bool ok = Flush();
    int failure = m_error;
    if (ok) {
        const std::optional<mode_t> mode
            = m_options.mode ? m_options.mode : ModeToKeep(m_target, m_options.followLinks);
        ok = FinishAndClose(m_fd, mode, failure);
        m_fd = -1;
    }
    // rename(2) replaces a link at target by the file; it never writes through one.
    if (ok && std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        failure = errno;
        ok = false;
    }
    if (!ok) {
        Discard();
        error = SystemReason(failure);
        return ReplaceResult::NotWritten;
    }
    m_temporary.clear();
    if (!SyncFolder(FolderOf(m_target))) {
        error = SystemReason(errno);
        return ReplaceResult::Unconfirmed;
    }
    return ReplaceResult::Done;
}

void ReplacingFile::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
    m_buffer.clear();
}

ReplaceResult ReplaceFileContent(const std::string& path, std::string_view bytes,
    const ReplaceOptions& options, std::string& error)
{
    ReplacingFile file;
    if (!file.Open(path, error, options))
        return ReplaceResult::NotWritten;
    file.Write(bytes);
    return file.Finish(error);
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error)
{
    return ReplaceFileContent(path, bytes, {}, error) == ReplaceResult::Done;
}

std::optional<FileStamp> StampOf(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return StampOfStatus(status);
}

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
    std::string& error, FileStamp* stamp)
{
    // O_NONBLOCK: a named pipe without a writer must not hang the program.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        error = SystemReason(errno);
        return false;
    }
    struct stat status { };
    bool ok = ::fstat(descriptor, &status) == 0;
    if (ok && !S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? SystemReason(EISDIR) : "不是普通文件";
        ::close(descriptor);
        return false;
    }
    if (ok && static_cast<unsigned long long>(status.st_size) > maxBytes) {
        error = TooLarge(maxBytes);
        ::close(descriptor);
        return false;
    }
    std::string content;
    char buffer[65536];
    while (ok) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(count));
        ok = content.size() <= maxBytes; // a file that grows while it is read
    }
    const int firstError = errno;
    ::close(descriptor);
    if (!ok) {
        error = content.size() > maxBytes ? TooLarge(maxBytes) : SystemReason(firstError);
        return false;
    }
    bytes = std::move(content);
    if (stamp != nullptr)
        *stamp = StampOfStatus(status);
    return true;
}
