#pragma once

#include "platform/evdev/linux/EvdevSystemCalls.h"

#include <linux/input.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

// One wheel mouse with five buttons and keys, for the device reader without a kernel device: the test
// writes its frames into a pipe that the reader takes for the device node, and what the output
// devices write goes to another pipe (or, for benchmarks, to /dev/null). Installs itself in the
// reader's system calls for its lifetime; one at a time.
class FakeEvdevDevice {
public:
    static constexpr const char* kDevnode = "/dev/input/event900";
    static constexpr const char* kName = "Fake wheel mouse";
    static constexpr quint64 kDeviceNumber = 77;

    // `throughLibevdev`: the reader's own libevdev takes the pipe for the device (the caller
    // answers the evdev ioctls on it); otherwise a model of the mouse stands for it, every key
    // up (as a resync after a SYN_DROPPED reads them).
    explicit FakeEvdevDevice(bool keepOutput = true, bool throughLibevdev = false) : m_saved(evdevSystemCalls())
    {
        int source[2];
        int output[2];
        (void)!::pipe2(source, O_CLOEXEC | O_NONBLOCK);
        m_sourceRead = source[0];
        m_sourceWrite = source[1];
        if (keepOutput) {
            (void)!::pipe2(output, O_CLOEXEC | O_NONBLOCK);
            m_outputRead = output[0];
            m_outputWrite = output[1];
            ::fcntl(m_outputRead, F_SETPIPE_SZ, 1 << 20);
        } else {
            m_outputWrite = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        }
        ::fcntl(m_sourceWrite, F_SETPIPE_SZ, 1 << 20);
        s_current = this;
        EvdevSystemCalls& calls = evdevSystemCalls();
        calls.open = [](const char* path, int) {
            if (std::strcmp(path, kDevnode) != 0) {
                errno = ENOENT;
                return -1;
            }
            return ::fcntl(s_current->m_sourceRead, F_DUPFD_CLOEXEC, 0);
        };
        calls.outputFd = [](const libevdev_uinput*) { return s_current->m_outputWrite; };
        calls.outputDevnode = [](libevdev_uinput*) -> const char* { return nullptr; };
        calls.destroyOutput = [](libevdev_uinput*) {};
        calls.deviceNumber = [](int) { return kDeviceNumber; };
        calls.listDevices = [] { return std::vector<std::string>{kDevnode}; };
        calls.createOutput = [](const libevdev*, libevdev_uinput** output) {
            *output =
                reinterpret_cast<libevdev_uinput*>(&s_current->m_outputs[s_current->m_madeOutputs++ % 8]);
            return 0;
        };
        if (throughLibevdev)
            return;
        calls.newFromFd = [](int, libevdev** device) {
            libevdev* model = libevdev_new();
            libevdev_set_name(model, kName);
            libevdev_set_id_bustype(model, BUS_USB);
            for (int code : {REL_X, REL_Y, REL_WHEEL, REL_WHEEL_HI_RES})
                libevdev_enable_event_code(model, EV_REL, code, nullptr);
            for (int code : {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA})
                libevdev_enable_event_code(model, EV_KEY, code, nullptr);
            // Keys too, as a mouse with a keypad has them: it stays a mouse.
            for (int code = KEY_ESC; code <= KEY_SPACE; ++code)
                libevdev_enable_event_code(model, EV_KEY, code, nullptr);
            *device = model;
            return 0;
        };
        calls.grab = [](libevdev*, libevdev_grab_mode) { return 0; };
    }
    ~FakeEvdevDevice()
    {
        evdevSystemCalls() = m_saved;
        s_current = nullptr;
        for (int fd : {m_sourceRead, m_sourceWrite, m_outputRead, m_outputWrite})
            if (fd >= 0)
                ::close(fd);
    }
    FakeEvdevDevice(const FakeEvdevDevice&) = delete;
    FakeEvdevDevice& operator=(const FakeEvdevDevice&) = delete;

    // Writes events as the device would (a frame ends with its SYN_REPORT).
    void send(const input_event* events, std::size_t count)
    {
        (void)!::write(m_sourceWrite, events, count * sizeof(input_event));
    }
    void send(const std::vector<input_event>& events) { send(events.data(), events.size()); }
    // Where the device's frames are written, for a writer of its own.
    int sourceWriteFd() const { return m_sourceWrite; }
    // Bytes written and not read yet.
    int pendingSourceBytes() const
    {
        int pending = 0;
        ::ioctl(m_sourceRead, FIONREAD, &pending);
        return pending;
    }

    // What came out, read until `done` answers true or nothing came for `patience`.
    template <class Done>
    std::vector<input_event> readOutputUntil(Done done,
                                             std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        std::vector<input_event> seen;
        while (!done(seen)) {
            pollfd ready{.fd = m_outputRead, .events = POLLIN, .revents = 0};
            if (::poll(&ready, 1, int(patience.count())) <= 0)
                break;
            input_event events[64];
            const ssize_t got = ::read(m_outputRead, events, sizeof events);
            for (ssize_t i = 0; got > 0 && i < got / ssize_t(sizeof(input_event)); ++i)
                seen.push_back(events[i]);
        }
        return seen;
    }

private:
    static inline FakeEvdevDevice* s_current = nullptr;
    EvdevSystemCalls m_saved;
    int m_sourceRead = -1;
    int m_sourceWrite = -1;
    int m_outputRead = -1;
    int m_outputWrite = -1;
    std::array<char, 8> m_outputs{};
    int m_madeOutputs = 0;
};
