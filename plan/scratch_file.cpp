#include "plan/scratch_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

//! A file of its own in folder, already unlinked: O_TMPFILE, or where the file system lacks
//! it, a named file removed at once. The descriptor, or -1 with errno set.
int CreateUnnamed(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string pattern = folder + "/kelmora-scratch-XXXXXX";
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(pattern.c_str());
    return named;
}

} // namespace

ScratchFile::~ScratchFile()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool ScratchFile::Open(std::string& error)
{
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(failed);
    const int fd = CreateUnnamed(failed ? std::string("/tmp") : folder.string());
    if (fd >= 0)
        m_file = ::fdopen(fd, "w+b");
    if (m_file != nullptr)
        std::setvbuf(m_file, nullptr, _IOFBF, std::size_t { 1 } << 16);
    if (m_file == nullptr) {
        error = std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    return true;
}

void ScratchFile::Write(const void* data, std::size_t size)
{
    if (m_file != nullptr && m_error == 0 && size > 0 && std::fwrite(data, 1, size, m_file) != size)
        m_error = errno != 0 ? errno : EIO;
}

void ScratchFile::PutText(const std::string& text)
{
    Put(static_cast<std::uint64_t>(text.size()));
    Write(text.data(), text.size());
}

bool ScratchFile::Rewind(std::string& error)
{
    if (m_file == nullptr) {
        error = std::strerror(EBADF);
        return false;
    }
    if (m_error == 0 && std::fflush(m_file) != 0)
        m_error = errno != 0 ? errno : EIO;
    if (m_error != 0) {
        error = std::strerror(m_error);
        return false;
    }
    std::rewind(m_file);
    return true;
}

bool ScratchFile::Read(void* data, std::size_t size)
{
    return m_file != nullptr && std::fread(data, 1, size, m_file) == size;
}

bool ScratchFile::GetText(std::string& text)
{
    std::uint64_t size = 0;
    if (!Get(size))
        return false;
    text.resize(static_cast<std::size_t>(size));
    return Read(text.data(), text.size());
}
