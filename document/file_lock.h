// The exclusive lock that Kelmora programs take on a file they write, so that two of them
// never write one file at once.
#pragma once

#include <chrono>

//! Takes the exclusive advisory lock (flock) on fd, waiting up to wait for another holder to
//! let it go; 0 on success, else the error: EWOULDBLOCK when the holder kept it. A wait of
//! zero refuses at once.
int LockExclusive(int fd, std::chrono::milliseconds wait);
