/*
 * Fills the table of calls the device reader goes through with the kernel's, libevdev's and the
 * device helpers' own functions, and hands out the one table in force by reference, so that a
 * member replaced there redirects later calls made through it.
 */
#include "platform/evdev/linux/EvdevSystemCalls.h"

#include "platform/evdev/linux/EvdevDevices.h"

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
                // The flags are read first so that setting O_NONBLOCK keeps the others; a failed
                // read is returned as it came.
                const int flags = ::fcntl(fd, F_GETFL);
                return flags < 0 ? flags : ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
            },
        .open = [](const char* path, int flags) { return ::open(path, flags); },
        .newFromFd = libevdev_new_from_fd,
        .grab = libevdev_grab,
        .nextEvent = libevdev_next_event,
        .read = ::read,
        .write = ::write,
        .createOutput =
            [](const libevdev* model, libevdev_uinput** output) {
                return libevdev_uinput_create_from_device(model, LIBEVDEV_UINPUT_OPEN_MANAGED, output);
            },
        .outputFd = libevdev_uinput_get_fd,
        .outputDevnode = libevdev_uinput_get_devnode,
        .destroyOutput = libevdev_uinput_destroy,
        .deviceNumber = evdevRegistryID,
        .madeThroughUinput = [](quint64 number) { return isUinputDevice(number); },
        .listDevices = nullptr,
    };
}

EvdevSystemCalls& evdevSystemCalls()
{
    // Built on the first call and kept until the program ends.
    static EvdevSystemCalls calls = EvdevSystemCalls::system();
    return calls;
}
