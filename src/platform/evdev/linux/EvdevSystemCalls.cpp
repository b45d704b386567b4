#include "platform/evdev/linux/EvdevSystemCalls.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

EvdevSystemCalls EvdevSystemCalls::system()
{
    return {
        .epollCreate = ::epoll_create1,
        .eventFd = ::eventfd,
        .epollCtl = ::epoll_ctl,
        .epollWait = ::epoll_wait,
        .setNonBlocking =
            [](int fd) {
                const int flags = ::fcntl(fd, F_GETFL);
                return flags < 0 ? flags : ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
            },
        .open = [](const char* path, int flags) { return ::open(path, flags); },
        .newFromFd = libevdev_new_from_fd,
        .grab = libevdev_grab,
        .nextEvent = libevdev_next_event,
        .write = ::write,
    };
}

EvdevSystemCalls& evdevSystemCalls()
{
    static EvdevSystemCalls calls = EvdevSystemCalls::system();
    return calls;
}
