#include "cli/output_file.h"

#include "cli/message_text.h"
#include "document/file_io.h"
#include "document/file_lock.h"
#include "document/standard_streams.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary file that a signal ending the program must not leave behind. Only one output
// file is written at a time; the handler reads these and nothing else.
char g_temporary[PATH_MAX + 1];
volatile std::sig_atomic_t g_bTemporaryExists = 0;
// The signals a user or a system stops a program with; SIGKILL cannot be caught, and leaves
// the temporary file beside the untouched output.
constexpr std::array<int, 4> kStopSignals = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };
std::array<struct sigaction, kStopSignals.size()> g_previous {};

extern "C" void RemoveTemporaryAndStop(int signal)
{
    if (g_bTemporaryExists)
        ::unlink(g_temporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal); // delivered once the handler returns, with the default action
}

void ArmSignalCleanup(const std::string& temporary)
{
    if (temporary.size() >= sizeof g_temporary)
        return;
    std::memcpy(g_temporary, temporary.c_str(), temporary.size() + 1);
    g_bTemporaryExists = 1;
    struct sigaction action { };
    action.sa_handler = RemoveTemporaryAndStop;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        ::sigaction(kStopSignals[i], nullptr, &g_previous[i]);
        // A signal the caller ignores (nohup ignores SIGHUP) stays ignored.
        if (g_previous[i].sa_handler != SIG_IGN)
            ::sigaction(kStopSignals[i], &action, nullptr);
    }
}

void DisarmSignalCleanup()
{
    if (!g_bTemporaryExists)
        return;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &g_previous[i], nullptr);
    g_bTemporaryExists = 0;
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

} // namespace

DescriptorBuffer::DescriptorBuffer(std::size_t bufferSize)
    : m_buffer(bufferSize)
{
    if (!m_buffer.empty())
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch)
{
    if (!m_buffer.empty() && !WriteCollected())
        return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    const char byte = traits_type::to_char_type(ch);
    if (!m_buffer.empty()) {
        *pptr() = byte;
        pbump(1);
        return ch;
    }
    return Write(&byte, 1) ? ch : traits_type::eof();
}

std::streamsize DescriptorBuffer::xsputn(const char* text, std::streamsize count)
{
    if (!m_buffer.empty())
        return std::streambuf::xsputn(text, count); // into the buffer, overflow when full
    return Write(text, static_cast<std::size_t>(count)) ? count : 0;
}

int DescriptorBuffer::sync()
{
    return m_buffer.empty() || WriteCollected() ? 0 : -1;
}

bool DescriptorBuffer::Write(const char* text, std::size_t count)
{
    // After a failed write nothing more is written: the output is discarded.
    if (m_error != 0 || !WriteAll(m_fd, std::string_view(text, count), m_error))
        return false;
    m_written += count;
    return true;
}

bool DescriptorBuffer::WriteCollected()
{
    const std::size_t count = static_cast<std::size_t>(pptr() - pbase());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return count == 0 ? m_error == 0 : Write(m_buffer.data(), count);
}

namespace {

// Enough that a summary or a schedule goes out in few writes.
constexpr std::size_t kStandardOutputBuffer = std::size_t { 64 } << 10;

} // namespace

StandardOutput::StandardOutput()
    : m_buffer(kStandardOutputBuffer)
{
    m_buffer.SetDescriptor(STDOUT_FILENO);
}

bool StandardOutput::Finish(std::string& error)
{
    m_stream.flush();
    if (m_buffer.Error() != 0) {
        error = "writing failed: " + SystemReason(m_buffer.Error());
        return false;
    }
    if (m_buffer.BytesWritten() > 0 && WasStandardStreamClosed(STDOUT_FILENO)) {
        error = kClosedStandardOutput;
        return false;
    }
    return true;
}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::OpenStandardOutput()
{
    m_buffer.SetDescriptor(STDOUT_FILENO);
}

bool OutputFile::Open(
    const std::string& path, std::chrono::milliseconds lockWait, std::string& error)
{
    m_target = FollowLinks(path);
    struct stat status { };
    m_bTargetExisted = ::stat(m_target.c_str(), &status) == 0;
    if (!m_bTargetExisted && errno != ENOENT) {
        error = SystemReason(errno);
        return false;
    }
    if (m_bTargetExisted && S_ISDIR(status.st_mode)) {
        error = SystemReason(EISDIR);
        return false;
    }
    if (m_bTargetExisted && !S_ISREG(status.st_mode)) {
        // A device or a pipe has no content to keep and no folder to put a file beside.
        m_fd = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0) {
            error = SystemReason(errno);
            return false;
        }
        m_buffer.SetDescriptor(m_fd);
        return true;
    }
    return OpenTemporary(lockWait, status, error);
}

bool OutputFile::OpenTemporary(
    std::chrono::milliseconds lockWait, const struct stat& status, std::string& error)
{
    if (m_bTargetExisted) {
        // Hold the file to be replaced as a Kelmora program holds a file it writes; a file
        // that cannot be read is replaced unheld, as renaming allows.
        m_lockFd = ::open(m_target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (m_lockFd >= 0) {
            if (const int lockError = LockExclusive(m_lockFd, lockWait)) {
                error = lockError == EWOULDBLOCK ? BusyReason(lockWait) + "; it is left as it is"
                                                 : SystemReason(lockError);
                return false;
            }
        }
    }
    // A stop signal between the file's creation and the handler's arming would leave the
    // file behind: the signals wait until the handler knows it.
    sigset_t stops, previous;
    sigemptyset(&stops);
    for (int signal : kStopSignals)
        sigaddset(&stops, signal);
    ::pthread_sigmask(SIG_BLOCK, &stops, &previous);
    m_fd = CreateTemporaryBeside(m_target, m_temporary);
    const int createError = errno;
    if (m_fd >= 0)
        ArmSignalCleanup(m_temporary);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (m_fd < 0) {
        error = SystemReason(createError) + " (the output is written beside it first)";
        return false;
    }
    // The output gets the permissions and owner of the file it replaces; a new one has what
    // creating it gives.
    if (m_bTargetExisted) {
        ::fchmod(m_fd, status.st_mode & 07777);
        if (::fchown(m_fd, status.st_uid, status.st_gid) != 0) {
            // Only root may give a file away; the output stays the writer's.
        }
    }
    m_buffer.SetDescriptor(m_fd);
    return true;
}

bool OutputFile::Finish(std::string& error)
{
    const int writeError = m_buffer.Error();
    if (m_temporary.empty()) {
        const bool toStandardOutput = m_fd < 0;
        const bool closed = toStandardOutput || ::close(m_fd) == 0;
        const int closeError = errno;
        m_fd = -1;
        if (writeError != 0 || !closed) {
            error = SystemReason(writeError != 0 ? writeError : closeError);
            return false;
        }
        if (toStandardOutput && m_buffer.BytesWritten() > 0
            && WasStandardStreamClosed(STDOUT_FILENO)) {
            error = kClosedStandardOutput;
            return false;
        }
        return true;
    }
    if (writeError != 0 || m_buffer.BytesWritten() == 0) {
        Discard();
        if (writeError != 0)
            error = SystemReason(writeError) + LeftAsItWas();
        return writeError == 0;
    }
    // The new file reaches the disk before it takes the old one's name, so that a power cut
    // right after the rename cannot leave an empty file where the old output was.
    const bool synced = ::fsync(m_fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced) {
        error = SystemReason(syncError) + LeftAsItWas();
        Discard();
        return false;
    }
    if (!closed || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        error = SystemReason(errno) + LeftAsItWas();
        Discard();
        return false;
    }
    DisarmSignalCleanup();
    m_temporary.clear();
    Discard();
    return true;
}

std::string OutputFile::LeftAsItWas() const
{
    return m_bTargetExisted ? "; the file is left as it was" : "; the file was not created";
}

void OutputFile::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        DisarmSignalCleanup();
        m_temporary.clear();
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}
