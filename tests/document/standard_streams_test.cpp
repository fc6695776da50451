#include "document/standard_streams.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

//! True when fd is open on /dev/null.
bool IsDevNull(int fd)
{
    struct stat open { };
    struct stat null { };
    return ::fstat(fd, &open) == 0 && ::stat("/dev/null", &null) == 0 && S_ISCHR(open.st_mode)
        && open.st_rdev == null.st_rdev;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_rdev == b.st_rdev;
}

//! In a child with the descriptors of closed closed: whether afterwards the closed ones are
//! on /dev/null and known as closed, the others still on their own files, and a file opened
//! next gets a number above 2.
int RunWithClosed(std::initializer_list<int> closed)
{
    const pid_t child = ::fork();
    if (child == 0) {
        struct stat before[3] {};
        for (int fd = 0; fd <= 2; ++fd)
            ::fstat(fd, &before[fd]);
        for (int fd : closed)
            ::close(fd);
        bool ok = OpenClosedStandardStreams();
        for (int fd = 0; fd <= 2; ++fd) {
            struct stat now { };
            const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
            ok = ok
                && (wasClosed ? IsDevNull(fd)
                              : ::fstat(fd, &now) == 0 && SameFile(now, before[fd]));
            ok = ok && WasStandardStreamClosed(fd) == wasClosed;
        }
        const int next = ::open("/dev/null", O_RDONLY);
        ::_exit(ok && next > 2 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OpenClosedStandardStreams, PutsDevNullOnEachClosedOneAndLeavesTheOpenOnes)
{
    for (const auto& closed :
        { std::initializer_list<int> {}, { 0 }, { 1 }, { 2 }, { 0, 2 }, { 1, 2 }, { 0, 1, 2 } }) {
        std::string name;
        for (int fd : closed)
            name += std::to_string(fd) + " ";
        EXPECT_EQ(RunWithClosed(closed), 0) << "closed: " << name;
    }
}

} // namespace
