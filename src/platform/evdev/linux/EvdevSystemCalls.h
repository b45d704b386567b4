#pragma once

#include <libevdev/libevdev.h>

#include <sys/epoll.h>
#include <sys/types.h>

// The system calls the device reader makes, each replaceable so that a test can make it fail.
// Set before the reader starts and restored after it stops; never changed while one runs.
struct EvdevSystemCalls {
    int (*epollCreate)(int flags);
    int (*eventFd)(unsigned int initial, int flags);
    int (*epollCtl)(int epoll, int op, int fd, epoll_event* event);
    int (*epollWait)(int epoll, epoll_event* events, int count, int timeout);
    int (*setNonBlocking)(int fd);  // fcntl(F_SETFL, O_NONBLOCK)
    int (*open)(const char* path, int flags);
    int (*newFromFd)(int fd, libevdev** device);
    int (*grab)(libevdev* device, libevdev_grab_mode mode);
    int (*nextEvent)(libevdev* device, unsigned int flags, input_event* event);
    ssize_t (*write)(int fd, const void* data, size_t size);

    // The real calls.
    static EvdevSystemCalls system();
};

// The calls in force.
EvdevSystemCalls& evdevSystemCalls();
