// Writing a whole file so that readers see either the old content or the new, never a part.
#include "plan/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

//! The permissions the new file gets: those of the file it replaces, or what creating a file
//! would give (0666 less the umask), since mkstemp makes its file private to the owner.
mode_t TargetMode(const std::string& path)
{
    struct stat existing { };
    if (stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

//! Writes, flushes to the disk and closes; errno tells the first failure.
bool WriteAndClose(int descriptor, const std::string& text, mode_t mode)
{
    bool ok = WriteAll(descriptor, text) && fchmod(descriptor, mode) == 0 && fsync(descriptor) == 0;
    const int firstError = errno;
    if (close(descriptor) != 0 && ok)
        return false;
    errno = firstError;
    return ok;
}

} // namespace

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error)
{
    // The temporary file sits in the target's folder, so the rename stays on one file system
    // and replaces the target in one step.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string temporary = folder + ".kelmora-XXXXXX";
    const mode_t mode = TargetMode(path);
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!WriteAndClose(descriptor, text, mode)
        || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
