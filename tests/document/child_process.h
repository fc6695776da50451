// Child processes for the tests of files under faults: another instance of the program, a
// kill at a chosen moment, a small disk that fills up. A child reports through a pipe, since
// assertions in a child never reach the test.
#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

//! A child process running one body; it reports what went wrong through a pipe.
class ChildProcess {
public:
    //! Runs body in a child; body returns an empty text on success or what went wrong.
    explicit ChildProcess(const std::function<std::string(int signalFd)>& body)
    {
        int report[2];
        int signal[2];
        if (::pipe(report) != 0 || ::pipe(signal) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(report[0]);
            ::close(signal[0]);
            const std::string failure = body(signal[1]);
            WriteAll(report[1], failure);
            ::_exit(failure.empty() ? 0 : 1);
        }
        ::close(report[1]);
        ::close(signal[1]);
        m_reportFd = report[0];
        m_signalFd = signal[0];
    }
    ~ChildProcess()
    {
        if (m_pid > 0 && !m_bWaited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (int fd : { m_reportFd, m_signalFd }) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    //! Kills the child at once: no close, no destructor, no exit handler runs there.
    void Kill() const { ::kill(m_pid, SIGKILL); }
    //! Waits for the child to send one byte through its signal pipe; false if it ended first.
    bool WaitForSignal()
    {
        char byte = 0;
        return ::read(m_signalFd, &byte, 1) == 1;
    }
    //! Waits for the end of the child; its wait status, and in report what it wrote.
    int Wait(std::string& report)
    {
        char buffer[512];
        ssize_t count = 0;
        while ((count = ::read(m_reportFd, buffer, sizeof buffer)) > 0)
            report.append(buffer, static_cast<std::size_t>(count));
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_bWaited = true;
        return status;
    }

    static void WriteAll(int fd, const std::string& text)
    {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
            if (count <= 0)
                return;
            done += static_cast<std::size_t>(count);
        }
    }

private:
    pid_t m_pid = -1;
    int m_reportFd = -1;
    int m_signalFd = -1;
    bool m_bWaited = false;
};

// A small disk: a tmpfs mounted in a private mount namespace of a child process. Root may
// mount there; another user may where the system lets it own a user namespace.
inline bool WriteProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

//! A private mount namespace with a tmpfs of the given size on folder; an empty text on
//! success, else the reason.
inline std::string MountSmallDisk(const std::string& folder, const char* size)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("no user namespace: ") + std::strerror(errno);
        // Inside, this user is root over its own mounts only.
        if (!WriteProcFile("/proc/self/setgroups", "deny")
            || !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "cannot map the user into its namespace";
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("no mount namespace: ") + std::strerror(errno);
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return {};
}

//! Writes a file until the disk is full; false if it never fills.
inline bool FillDisk(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const std::string block(4096, 'x');
    bool full = false;
    for (int i = 0; i < 4096 && !full; ++i)
        full = ::write(fd, block.data(), block.size()) < static_cast<ssize_t>(block.size());
    ::close(fd);
    return full;
}
