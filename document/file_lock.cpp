#include "document/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace {

// flock(2) cannot wait with a limit, so the lock is tried at growing intervals: the first
// pause is short, for the usual holder that writes one row; the longest keeps a long wait
// from costing more than a few wake-ups a second per waiter [ms].
constexpr std::chrono::milliseconds kFirstPause { 1 };
constexpr std::chrono::milliseconds kLongestPause { 25 };

} // namespace

int LockExclusive(int fd, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause = kFirstPause;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return errno;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestPause);
    }
}
