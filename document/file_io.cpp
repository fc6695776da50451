#include "document/file_io.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

//! Writes, takes the replaced file's permissions, flushes to the disk and closes; false
//! with the first failure's errno in error.
bool WriteAndClose(int fd, const std::string& target, std::string_view bytes, int& error)
{
    bool ok = WriteAll(fd, bytes, error);
    struct stat existing { };
    if (ok && ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
        && ::fchmod(fd, existing.st_mode & 07777) != 0) {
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + ".kelmora-" + std::to_string(::getpid()) + "-"
            + std::to_string(counter.fetch_add(1));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    temporary.clear();
    errno = error;
    return -1;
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

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error)
{
    // The temporary file sits beside the target, so that the rename stays on one file
    // system and replaces the target in one step.
    const std::string target = FollowLinks(path);
    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int failure = 0;
    bool ok = WriteAndClose(fd, target, bytes, failure);
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = SystemReason(failure);
        return false;
    }
    if (!SyncFolder(FolderOf(target))) {
        error = SystemReason(errno);
        return false;
    }
    return true;
}

bool ReplaceWithFile(const std::string& temporary, const std::string& path, std::string& error)
{
    const std::string target = FollowLinks(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
    int failure = errno;
    bool ok = fd >= 0 && WriteAndClose(fd, target, {}, failure);
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = SystemReason(failure);
        return false;
    }
    if (!SyncFolder(FolderOf(target))) {
        error = SystemReason(errno);
        return false;
    }
    return true;
}

bool ReadWholeFile(
    const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error)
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
    return true;
}
