#pragma once

#include <QtGlobal>

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include <string>
#include <vector>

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
    // A device's events, read in bulk (mice and keyboards; touchpads go through nextEvent).
    ssize_t (*read)(int fd, void* data, size_t size);
    ssize_t (*write)(int fd, const void* data, size_t size);
    // The output devices.
    int (*createOutput)(const libevdev* model, libevdev_uinput** output);
    int (*outputFd)(const libevdev_uinput* output);
    const char* (*outputDevnode)(libevdev_uinput* output);
    void (*destroyOutput)(libevdev_uinput* output);
    // The number a device is known by (its device number).
    quint64 (*deviceNumber)(int fd);
    // Whether a device (by its device number) was made through uinput.
    bool (*madeThroughUinput)(quint64 deviceNumber);
    // The device nodes to take at start; none: udev's list, then its notices.
    std::vector<std::string> (*listDevices)();

    // The real calls.
    static EvdevSystemCalls system();
};

// The calls in force.
EvdevSystemCalls& evdevSystemCalls();
