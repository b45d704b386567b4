#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Writes all of the bytes to the descriptor, going on after short and interrupted writes.
// Safe to call from a signal handler. Gives false when a write fails before the end.
inline bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}
