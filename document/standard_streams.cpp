#include "document/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool g_closed[3] = { false, false, false };

} // namespace

bool OpenClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lower descriptors are open by now, so this one is the lowest free number and
        // open(2) gives it.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd) {
            if (opened >= 0)
                ::close(opened);
            return false;
        }
        g_closed[fd] = true;
    }
    return true;
}

bool WasStandardStreamClosed(int fd)
{
    return fd >= 0 && fd <= 2 && g_closed[fd];
}
