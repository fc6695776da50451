#include "document/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemReason(int error)
{
    return std::strerror(error);
}

std::string TooLarge(std::size_t maxBytes)
{
    return "文件过大（超过 " + std::to_string(maxBytes) + " 字节）";
}

//! The file a path names once symbolic links are followed; the path itself when it names
//! nothing yet (a new file) or the links lead nowhere.
std::string ResolvedTarget(const std::string& path)
{
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

//! The permissions the new file gets: those of the file it replaces, or what creating a file
//! would give (0666 less the umask), since mkstemp makes its file private to the owner.
mode_t TargetMode(const std::string& path)
{
    struct stat existing { };
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

//! Writes, sets the mode, forces onto the disk and closes; errno tells the first failure.
bool WriteAndClose(int descriptor, const std::string& bytes, mode_t mode)
{
    const bool ok = WriteAll(descriptor, bytes) && ::fchmod(descriptor, mode) == 0
        && ::fsync(descriptor) == 0;
    const int firstError = errno;
    // A close that fails reports a write the disk refused late (NFS, quotas).
    if (::close(descriptor) != 0 && ok)
        return false;
    errno = firstError;
    return ok;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

//! Forces the folder's entries onto the disk, so that a rename survives a power cut. Some
//! file systems cannot sync a folder (EINVAL); the rename itself has been done by then.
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

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error)
{
    const std::string target = ResolvedTarget(path);
    const std::string folder = FolderOf(target);
    // The temporary file sits in the target's folder, so the rename stays on one file system
    // and replaces the target in one step.
    std::string temporary = folder + "/.kelmora-XXXXXX";
    const mode_t mode = TargetMode(target);
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        error = SystemReason(errno);
        return false;
    }
    if (!WriteAndClose(descriptor, bytes, mode)
        || std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = SystemReason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(folder)) {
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
