#include "platform/eventtap/linux/EvdevInput.h"

#include "platform/evdev/linux/EvdevDevices.h"
#include "platform/evdev/linux/EvdevSystemCalls.h"
#include "platform/evdev/linux/TouchpadFrames.h"
#include "platform/eventtap/linux/InputThreadLoop.h"

#include <QDebug>

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <libudev.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Whether this thread is the reader handling what it read of a device: its writes wait for
// the end of that read (EvdevInput::m_pending).
thread_local bool t_handlingRead = false;

bool isEventNode(const char* devnode)
{
    return devnode && std::strncmp(devnode, "/dev/input/event", 16) == 0;
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// While frames wait in the reader's own buffer, how many it handles before it drains the
// device's kernel buffer again: a keyboard's holds about 30 frames.
constexpr int kFramesBetweenDrains = 8;

// How far a two-finger scroll on a touchpad scrolls: points per millimetre the fingers move.
constexpr double kTouchpadPointsPerMm = 4;
// The phases of a touchpad's scroll events: the first of a scroll, and the ones after.
constexpr qint64 kScrollPhaseBegan = 1;
constexpr qint64 kScrollPhaseChanged = 2;

}  // namespace

struct EvdevInput::Device {
    QByteArray devnode;
    QString name;
    int fd = -1;
    libevdev* dev = nullptr;
    EvdevDeviceKind kind = EvdevDeviceKind::other;
    std::unique_ptr<EvdevTranslator> translator;
    quint64 registryID = 0;
    // Made through uinput by another program: its events are that program's.
    bool ofAnotherProgram = false;
    libevdev_uinput* output = nullptr;
    // A touchpad taken for its assignments: its frames, and whether they are held back from its
    // output device until the fingers lift (a scroll the taps took).
    std::unique_ptr<TouchpadFrames> touchpad;
    bool withheld = false;
    bool scrollBegan = false;
    Watch input{Watch::source, this};
    Watch outputWatch{Watch::output, this};

    ~Device()
    {
        if (output)
            evdevSystemCalls().destroyOutput(output);
        if (dev)
            libevdev_free(dev);
        if (fd >= 0)
            ::close(fd);  // releases the grab
    }
};

bool EvdevInput::isOwnDevice(const char* name)
{
    return name && (std::strcmp(name, kVirtualDeviceName) == 0 ||
                    std::strncmp(name, kOutputNamePrefix, std::strlen(kOutputNamePrefix)) == 0);
}

Result<std::unique_ptr<EvdevInput>> EvdevInput::start(HandOver handOver, const PointerMotionSettings* motion,
                                                      DeviceFilter filter, InputThreadLoop* loop,
                                                      bool leaveOtherProgramsDevices)
{
    const EvdevSystemCalls& calls = evdevSystemCalls();
    std::unique_ptr<EvdevInput> input(new EvdevInput(std::move(handOver), motion, std::move(filter)));
    input->m_leaveOtherProgramsDevices = leaveOtherProgramsDevices;
    const auto fail = [](const QString& text) { return Result<std::unique_ptr<EvdevInput>>::failure(text); };

    libevdev* model = libevdev_new();
    libevdev_set_name(model, kVirtualDeviceName);
    libevdev_set_id_bustype(model, BUS_VIRTUAL);
    for (int code : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL, REL_WHEEL_HI_RES, REL_HWHEEL_HI_RES})
        libevdev_enable_event_code(model, EV_REL, code, nullptr);
    // Every keyboard key, and the mouse buttons; no joystick, tablet or touch codes, so that
    // the desktop takes it for a mouse and a keyboard.
    for (int code = KEY_ESC; code < BTN_MISC; ++code)
        libevdev_enable_event_code(model, EV_KEY, code, nullptr);
    for (int code = BTN_LEFT; code <= BTN_TASK; ++code)
        libevdev_enable_event_code(model, EV_KEY, code, nullptr);
    for (int code = KEY_OK; code < BTN_TRIGGER_HAPPY; ++code)
        libevdev_enable_event_code(model, EV_KEY, code, nullptr);
    const int rc = calls.createOutput(model, &input->m_posted);
    libevdev_free(model);
    if (rc != 0)
        return fail(QStringLiteral("cannot create the virtual input device through /dev/uinput: %1")
                        .arg(reason(-rc)));
    if (const char* node = calls.outputDevnode(input->m_posted))
        input->m_ownDevnodes.push_back(node);
    input->m_outputFds[kPostedOutput] = {calls.outputFd(input->m_posted),
                                         QString::fromLatin1(kVirtualDeviceName), false, QByteArray()};

    input->m_epoll = calls.epollCreate(EPOLL_CLOEXEC);
    if (input->m_epoll < 0)
        return fail(QStringLiteral("cannot read the input devices: epoll_create1: %1").arg(reason(errno)));
    input->m_wake = calls.eventFd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (input->m_wake < 0)
        return fail(QStringLiteral("cannot read the input devices: eventfd: %1").arg(reason(errno)));
    epoll_event wake{.events = EPOLLIN, .data = {.ptr = &input->m_wakeWatch}};
    if (calls.epollCtl(input->m_epoll, EPOLL_CTL_ADD, input->m_wake, &wake) != 0)
        return fail(QStringLiteral("cannot read the input devices: epoll_ctl: %1").arg(reason(errno)));
    if (loop) {
        if (!loop->isUsable())
            return fail(
                QStringLiteral("cannot read the input devices: eventfd or timerfd: %1").arg(reason(errno)));
        epoll_event queue{.events = EPOLLIN, .data = {.ptr = &input->m_queueWatch}};
        epoll_event timer{.events = EPOLLIN, .data = {.ptr = &input->m_timerWatch}};
        if (calls.epollCtl(input->m_epoll, EPOLL_CTL_ADD, loop->queueFd(), &queue) != 0 ||
            calls.epollCtl(input->m_epoll, EPOLL_CTL_ADD, loop->timerFd(), &timer) != 0)
            return fail(QStringLiteral("cannot read the input devices: epoll_ctl: %1").arg(reason(errno)));
        input->m_loop = loop;
    }

    if (calls.listDevices) {
        input->addListedDevices();
    } else if ((input->m_udev = udev_new())) {
        // Without a udev daemon, the kernel's own notices are all there is.
        const bool daemon = access("/run/udev/control", F_OK) == 0;
        input->m_monitor = udev_monitor_new_from_netlink(input->m_udev, daemon ? "udev" : "kernel");
        if (input->m_monitor) {
            udev_monitor_filter_add_match_subsystem_devtype(input->m_monitor, "input", nullptr);
            udev_monitor_enable_receiving(input->m_monitor);
            epoll_event monitor{.events = EPOLLIN, .data = {.ptr = &input->m_monitorWatch}};
            if (calls.epollCtl(input->m_epoll, EPOLL_CTL_ADD, udev_monitor_get_fd(input->m_monitor),
                               &monitor) != 0)
                input->warn(QStringLiteral("input devices plugged in from now on are not followed: epoll_ctl: %1")
                         .arg(reason(errno)));
        }
        input->enumerate();
    }
    input->m_thread = std::thread([raw = input.get()] { raw->run(); });
    return input;
}

EvdevInput::EvdevInput(HandOver handOver, const PointerMotionSettings* motion, DeviceFilter filter)
    : m_handOver(std::move(handOver)), m_motion(motion), m_filter(std::move(filter))
{
    // Room for lifting every finger of a pad and its keys, so that a frame allocates nothing.
    m_touchpadLift.reserve(64);
    m_pending.reserve(4096);
    m_pendingRuns.reserve(256);
}

EvdevInput::~EvdevInput()
{
    m_stopping = true;
    if (m_wake >= 0) {
        const quint64 one = 1;
        (void)!::write(m_wake, &one, sizeof one);
    }
    if (m_thread.joinable())
        m_thread.join();
    releaseAll();
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
    if (m_posted)
        evdevSystemCalls().destroyOutput(m_posted);
    if (m_wake >= 0)
        ::close(m_wake);
    if (m_epoll >= 0)
        ::close(m_epoll);
}

void EvdevInput::addListedDevices()
{
    if (const auto list = evdevSystemCalls().listDevices) {
        for (const std::string& devnode : list())
            addDevice(devnode.c_str());
    } else if (m_udev) {
        enumerate();
    }
}

void EvdevInput::enumerate()
{
    udev_enumerate* enumerate = udev_enumerate_new(m_udev);
    udev_enumerate_add_match_subsystem(enumerate, "input");
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        addDevice(udev_device_get_devnode(device));
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
}

libevdev_uinput* EvdevInput::createOutput(Device& device)
{
    // The source's own codes and identity, under a name of its own; repeats come from the
    // source, so the output device makes none.
    libevdev* model = nullptr;
    const EvdevSystemCalls& calls = evdevSystemCalls();
    if (calls.newFromFd(device.fd, &model) != 0)
        return nullptr;
    const QByteArray name = kOutputNamePrefix + device.name.toUtf8();
    libevdev_set_name(model, name.constData());
    libevdev_disable_event_type(model, EV_REP);
    if (device.kind == EvdevDeviceKind::touchpad) {
        // Its own axes, resolution and properties, so that the desktop handles it as the pad.
    } else if (device.kind == EvdevDeviceKind::mouse) {
        for (int code : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL, REL_WHEEL_HI_RES, REL_HWHEEL_HI_RES})
            libevdev_enable_event_code(model, EV_REL, code, nullptr);
        for (int code = BTN_LEFT; code <= BTN_TASK; ++code)
            libevdev_enable_event_code(model, EV_KEY, code, nullptr);
    } else {
        for (int code = KEY_ESC; code < BTN_MISC; ++code)
            libevdev_enable_event_code(model, EV_KEY, code, nullptr);
    }
    libevdev_uinput* output = nullptr;
    const int rc = calls.createOutput(model, &output);
    libevdev_free(model);
    if (rc != 0) {
        warn(QStringLiteral("cannot create the output device for %1 (%2): %3")
                 .arg(device.name, QString::fromLocal8Bit(device.devnode), reason(-rc)));
        return nullptr;
    }
    return output;
}

void EvdevInput::addDevice(const char* devnode)
{
    if (!isEventNode(devnode))
        return;
    for (const QByteArray& own : m_ownDevnodes)
        if (own == devnode)
            return;
    for (const std::unique_ptr<Device>& known : m_devices)
        if (known->devnode == devnode)
            return;
    const EvdevSystemCalls& calls = evdevSystemCalls();
    auto device = std::make_unique<Device>();
    device->devnode = devnode;
    device->name = QString::fromLocal8Bit(devnode);
    device->fd = calls.open(devnode, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device->fd < 0) {
        warn(QStringLiteral("cannot open the input device %1: %2").arg(device->name, reason(errno)));
        return;
    }
    if (const int rc = calls.newFromFd(device->fd, &device->dev); rc != 0) {
        device->dev = nullptr;
        warn(QStringLiteral("cannot read the input device %1: %2").arg(device->name, reason(-rc)));
        return;
    }
    if (const char* name = libevdev_get_name(device->dev); isOwnDevice(name) || (m_filter && !m_filter(name)))
        return;
    device->name = QString::fromUtf8(libevdev_get_name(device->dev));
    device->kind = classifyEvdevDevice(device->dev);
    device->registryID = calls.deviceNumber(device->fd);
    if (device->kind == EvdevDeviceKind::other)
        return;
    device->ofAnotherProgram = calls.madeThroughUinput && calls.madeThroughUinput(device->registryID);
    if (device->ofAnotherProgram && m_leaveOtherProgramsDevices.load())
        return;  // closing it leaves it to that program and the desktop
    device->translator = std::make_unique<EvdevTranslator>(&m_modifiers, device->registryID);
    if (libevdev_get_fd(device->dev) >= 0)
        libevdev_set_clock_id(device->dev, CLOCK_MONOTONIC);
    const QString described = QStringLiteral("%1 (%2)").arg(device->name, QString::fromLocal8Bit(devnode));
    if (device->kind != EvdevDeviceKind::touchpad || m_touchpadModifiers.load() != 0) {
        if (const int rc = calls.grab(device->dev, LIBEVDEV_GRAB); rc != 0) {
            warn(QStringLiteral("cannot take the input device %1, it is left as it is: %2")
                     .arg(described, reason(-rc)));
            if (-rc == EBUSY) {
                // Another program holds it: the user hears which device (and, from the main
                // thread, which program).
                changeBusy([&](std::vector<EventTaps::BusyDevice>& busy) {
                    busy.push_back({device->name, device->devnode});
                    return true;
                });
            }
            return;
        }
        device->output = createOutput(*device);
        if (!device->output)
            return;  // closing the device releases the grab
        if (const char* node = calls.outputDevnode(device->output))
            m_ownDevnodes.push_back(node);
        if (device->kind == EvdevDeviceKind::touchpad)
            device->touchpad = std::make_unique<TouchpadFrames>(device->dev);
    }
    epoll_event watch{.events = EPOLLIN, .data = {.ptr = &device->input}};
    if (calls.epollCtl(m_epoll, EPOLL_CTL_ADD, device->fd, &watch) != 0) {
        warn(QStringLiteral("cannot take the input device %1, it is left as it is: epoll_ctl: %2")
                 .arg(described, reason(errno)));
        return;
    }
    if (device->output && device->kind == EvdevDeviceKind::keyboard) {
        // The output's own descriptor carries the lock lights the desktop sets.
        const int outputFd = calls.outputFd(device->output);
        epoll_event lights{.events = EPOLLIN, .data = {.ptr = &device->outputWatch}};
        if (calls.setNonBlocking(outputFd) != 0)
            warn(QStringLiteral("the lock lights of %1 are not followed: fcntl: %2")
                     .arg(described, reason(errno)));
        else if (calls.epollCtl(m_epoll, EPOLL_CTL_ADD, outputFd, &lights) != 0)
            warn(QStringLiteral("the lock lights of %1 are not followed: epoll_ctl: %2")
                     .arg(described, reason(errno)));
    }
    if (device->output) {
        std::lock_guard lock(m_writeMutex);
        m_outputFds[device->registryID] = {calls.outputFd(device->output), kOutputNamePrefix + device->name,
                                           false, QByteArray(calls.outputDevnode(device->output))};
    }
    if (device->touchpad) {
        // Taken while a finger rests on it: its output device starts from the pad's touches as
        // they are, so the next frame's changes mean there what they mean on the pad.
        m_touchpadLift.clear();
        device->touchpad->takeOver(device->dev, m_touchpadLift);
        writeRaw(*device, m_touchpadLift.data(), m_touchpadLift.size());
    }
    m_devices.push_back(std::move(device));
}

void EvdevInput::removeDevice(const char* devnode)
{
    if (!devnode)
        return;
    changeBusy([devnode](std::vector<EventTaps::BusyDevice>& busy) {
        return std::erase_if(busy,
                             [devnode](const EventTaps::BusyDevice& d) { return d.devnode == devnode; }) > 0;
    });
    const auto found =
        std::find_if(m_devices.begin(), m_devices.end(),
                     [&](const std::unique_ptr<Device>& device) { return device->devnode == devnode; });
    if (found == m_devices.end())
        return;
    std::unique_ptr<Device> gone = std::move(*found);
    m_devices.erase(found);
    epoll_ctl(m_epoll, EPOLL_CTL_DEL, gone->fd, nullptr);
    // The modifiers it held come up, wherever they went out.
    std::vector<InputEvent> released;
    for (quint16 code : m_modifiers.forget(gone->registryID)) {
        if (const std::optional<quint16> key = virtualKeyForEvdevKey(code)) {
            InputEvent event;
            event.type = InputEventType::flagsChanged;
            event.flags = m_modifiers.flags();
            event.setIntegerField(EventField::keyboardKeycode, *key);
            event.setIntegerField(EvdevField::keyValue, 0);
            released.push_back(std::move(event));
        }
    }
    std::lock_guard lock(m_writeMutex);
    flushPendingLocked();  // what is pending for its output goes out before the output goes
    if (gone->output) {
        const EvdevSystemCalls& calls = evdevSystemCalls();
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, calls.outputFd(gone->output), nullptr);
        if (const char* node = calls.outputDevnode(gone->output))
            std::erase(m_ownDevnodes, QByteArray(node));
    }
    m_outputFds.erase(gone->registryID);
    m_outputs.forget(gone->registryID);
    writeLocked(released, kPostedOutput, 1);
}

void EvdevInput::releaseAll()
{
    while (!m_devices.empty())
        removeDevice(m_devices.back()->devnode.constData());
}

void EvdevInput::run()
{
    pthread_setname_np(pthread_self(), "input reader");
    if (m_loop)
        m_loop->enter();
    struct Leave {
        InputThreadLoop* loop;
        ~Leave()
        {
            if (loop)
                loop->leave();
        }
    } leave{m_loop};
    epoll_event ready[16];
    while (!m_stopping) {
        // What this thread queued itself (a glide's steps) goes before the wait: nothing wakes it.
        if (m_loop)
            m_loop->runOwnQueued();
        const int count = evdevSystemCalls().epollWait(m_epoll, ready, 16, -1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // Nothing more will be read: the devices go back to the desktop at once.
            warn(QStringLiteral("stopped reading the input devices, every device is released: epoll_wait: %1")
                     .arg(reason(errno)));
            m_failed = true;
            releaseAll();
            return;
        }
        for (int i = 0; i < count && !m_stopping; ++i) {
            const Watch* watch = static_cast<const Watch*>(ready[i].data.ptr);
            if (watch->kind == Watch::wake) {
                if (m_stopping)
                    return;
                quint64 count;
                (void)!::read(m_wake, &count, sizeof count);
                retakeTouchpads();
                retakeOtherProgramsDevices();
                break;  // the devices' watches changed
            }
            if (watch->kind == Watch::queue) {
                m_loop->runQueued();
                continue;
            }
            if (watch->kind == Watch::timer) {
                m_loop->runTimers();
                continue;
            }
            if (watch->kind == Watch::monitor) {
                readMonitor();
                // A device that went with the notices is no longer in the list.
                break;
            }
            const auto found =
                std::find_if(m_devices.begin(), m_devices.end(),
                             [&](const std::unique_ptr<Device>& d) { return d.get() == watch->device; });
            if (found == m_devices.end())
                continue;
            if (watch->kind == Watch::output) {
                readOutput(**found);
                continue;
            }
            readDevice(**found);
            // A device that failed went with its watch; the other entries may name it.
            if (std::find_if(m_devices.begin(), m_devices.end(), [&](const std::unique_ptr<Device>& d) {
                    return d.get() == watch->device;
                }) == m_devices.end())
                break;
        }
    }
}

void EvdevInput::readMonitor()
{
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const char* action = udev_device_get_action(device);
        const char* devnode = udev_device_get_devnode(device);
        if (action && std::strcmp(action, "add") == 0)
            addDevice(devnode);
        else if (action && std::strcmp(action, "remove") == 0)
            removeDevice(devnode);
        udev_device_unref(device);
    }
}

void EvdevInput::readOutput(Device& device)
{
    // The desktop sets the lock lights on the output keyboard; they belong on the real one.
    input_event events[16];
    const int fd = evdevSystemCalls().outputFd(device.output);
    ssize_t got;
    while ((got = ::read(fd, events, sizeof events)) > 0) {
        for (size_t i = 0; i < size_t(got) / sizeof(input_event); ++i) {
            if (events[i].type == EV_LED && libevdev_has_event_code(device.dev, EV_LED, events[i].code))
                libevdev_kernel_set_led_value(device.dev, events[i].code,
                                              events[i].value ? LIBEVDEV_LED_ON : LIBEVDEV_LED_OFF);
        }
    }
}

void EvdevInput::readDevice(Device& device)
{
    if (device.kind == EvdevDeviceKind::touchpad) {
        readThroughLibevdev(device);
        return;
    }
    // The kernel's buffer is drained into the reader's own first (a device's is a few dozen
    // events, and what comes while it is full is dropped), and only then do the frames go
    // through the taps. A read that does not fill what it asked for took all there was. While
    // many frames wait, the kernel's buffer is drained again every few frames handled, so that
    // a burst that comes meanwhile waits here, not there; what those frames made is written
    // first. libevdev keeps the keys' state, for the resync after a kernel drop.
    const EvdevSystemCalls& calls = evdevSystemCalls();
    // What the frames of each read make is written once they are all handled.
    struct HandlingRead {
        EvdevInput* input;
        HandlingRead(EvdevInput* input) : input(input) { t_handlingRead = true; }
        ~HandlingRead()
        {
            t_handlingRead = false;
            input->flushPending();
        }
    };
    const HandlingRead handling(this);
    std::size_t count = 0;  // m_readBuffer[next, count) is read and not handled yet
    std::size_t next = 0;
    bool drained = false;
    int error = 0;
    const auto drain = [&] {
        if (next > 0) {
            std::copy(m_readBuffer.begin() + std::ptrdiff_t(next), m_readBuffer.begin() + std::ptrdiff_t(count),
                      m_readBuffer.begin());
            count -= next;
            next = 0;
        }
        drained = false;
        while (count < m_readBuffer.size()) {
            const std::size_t asked = (m_readBuffer.size() - count) * sizeof(input_event);
            const ssize_t got = calls.read(device.fd, m_readBuffer.data() + count, asked);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                drained = true;
                break;
            }
            if (got <= 0) {
                error = got == 0 ? ENODEV : errno;
                break;
            }
            count += std::size_t(got) / sizeof(input_event);
            if (std::size_t(got) < asked) {
                drained = true;
                break;
            }
        }
    };
    drain();
    for (int framesSinceDrain = 0;;) {
        while (next < count) {
            const input_event event = m_readBuffer[next++];
            if (event.type == EV_SYN && event.code == SYN_DROPPED) {
                resync(device, event, next, count);
                return;
            }
            if (event.type == EV_KEY)
                libevdev_set_event_value(device.dev, EV_KEY, event.code, event.value);
            m_frame.push_back(event);
            if (event.type != EV_SYN || event.code != SYN_REPORT)
                continue;
            handleFrame(device, m_frame.data(), m_frame.size());
            m_frame.clear();
            if (++framesSinceDrain < kFramesBetweenDrains || error)
                continue;
            framesSinceDrain = 0;
            flushPending();
            drain();
        }
        // What was read before a failure went out first.
        if (error) {
            dropDevice(device, error);
            return;
        }
        if (drained)
            return;
        drain();
    }
}

void EvdevInput::resync(Device& device, input_event dropped, std::size_t after, std::size_t read)
{
    // The events made up for carry the time of the drop, as the kernel stamped it.
    const auto stamped = [&dropped](quint16 type, quint16 code, qint32 value) {
        input_event event = makeInputEvent(type, code, value);
        event.input_event_sec = dropped.input_event_sec;
        event.input_event_usec = dropped.input_event_usec;
        return event;
    };
    // What came of the frame before the drop happened (a release among it must go out, or its
    // key stays held): it goes out as a frame.
    if (!m_frame.empty()) {
        m_frame.push_back(stamped(EV_SYN, SYN_REPORT, 0));
        handleFrame(device, m_frame.data(), m_frame.size());
        m_frame.clear();
    }
    // What the kernel queued after the drop is read whole. The frame the drop cut short (up to
    // the first SYN_REPORT) is discarded; the frames after it are whole and go out after the
    // made-up frame, so that keys typed meanwhile are not lost.
    std::size_t kept = 0;
    for (std::size_t i = after; i < read; ++i)
        m_readBuffer[kept++] = m_readBuffer[i];
    const EvdevSystemCalls& calls = evdevSystemCalls();
    ssize_t got = 0;
    while (kept < m_readBuffer.size()) {
        got = calls.read(device.fd, m_readBuffer.data() + kept, (m_readBuffer.size() - kept) * sizeof(input_event));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        kept += std::size_t(got) / sizeof(input_event);
    }
    // More than the buffer holds: all of it is discarded, the state read after it says what it
    // changed.
    if (kept == m_readBuffer.size()) {
        kept = 0;
        while ((got = calls.read(device.fd, m_readBuffer.data(), sizeof m_readBuffer)) > 0 ||
               (got < 0 && errno == EINTR)) {
        }
    }
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        dropDevice(device, got == 0 ? ENODEV : errno);
        return;
    }
    std::size_t first = 0;
    while (first < kept && !(m_readBuffer[first].type == EV_SYN && m_readBuffer[first].code == SYN_REPORT))
        ++first;
    first = std::min(first + 1, kept);
    // A second drop among them: from there on, the state says it all.
    for (std::size_t i = first; i < kept; ++i)
        if (m_readBuffer[i].type == EV_SYN && m_readBuffer[i].code == SYN_DROPPED)
            kept = i;
    libevdev* now = nullptr;
    if (const int rc = calls.newFromFd(device.fd, &now); rc != 0) {
        dropDevice(device, -rc);
        return;
    }
    // The state read now already holds what the kept frames did: each key's value before them
    // is the one its first kept event changed.
    std::bitset<KEY_CNT> queued;
    for (std::size_t i = first; i < kept; ++i) {
        const input_event& event = m_readBuffer[i];
        if (event.type != EV_KEY || event.code > KEY_MAX || queued.test(event.code))
            continue;
        queued.set(event.code);
        // A press was up before it, a release or a repeat held.
        libevdev_set_event_value(now, EV_KEY, event.code, event.value == 1 ? 0 : 1);
    }
    // The keys that went up or down meanwhile, as the next frame.
    int changes = 0;
    for (unsigned int code = 0; code <= KEY_MAX; ++code) {
        if (!libevdev_has_event_code(device.dev, EV_KEY, code))
            continue;
        const int value = libevdev_get_event_value(now, EV_KEY, code);
        if (value == libevdev_get_event_value(device.dev, EV_KEY, code))
            continue;
        libevdev_set_event_value(device.dev, EV_KEY, code, value);
        m_frame.push_back(stamped(EV_KEY, quint16(code), value));
        ++changes;
    }
    libevdev_free(now);
    if (!m_frame.empty()) {
        m_frame.push_back(stamped(EV_SYN, SYN_REPORT, 0));
        handleFrame(device, m_frame.data(), m_frame.size());
        m_frame.clear();
    }
    // Then the whole frames that came after the drop, as they came.
    for (std::size_t i = first; i < kept; ++i) {
        const input_event& event = m_readBuffer[i];
        if (event.type == EV_KEY) {
            // A press of a held key, a release of one that is up: the made-up frame said it. A
            // repeat goes out only while its key is held.
            const bool held = libevdev_get_event_value(device.dev, EV_KEY, event.code) != 0;
            if (event.value == 2 ? !held : (event.value != 0) == held)
                continue;
            libevdev_set_event_value(device.dev, EV_KEY, event.code, event.value == 0 ? 0 : 1);
        }
        m_frame.push_back(event);
        if (event.type == EV_SYN && event.code == SYN_REPORT) {
            handleFrame(device, m_frame.data(), m_frame.size());
            m_frame.clear();
        }
    }
    // A frame not whole yet goes on with the next read.
    reportDrop(device, changes);
}

void EvdevInput::reportDrop(const Device& device, int changes)
{
    // The kernel says only that it dropped events, not how many: what changed meanwhile is what
    // the resync made up for.
    warn(QStringLiteral("the kernel dropped events of %1 (%2), its buffer was full; the device's "
                        "state was read again: %3 changes of keys, buttons or axes made up for")
             .arg(device.name, QString::fromLocal8Bit(device.devnode))
             .arg(changes));
}

void EvdevInput::dropDevice(Device& device, int error)
{
    // Unplugged, or broken: either way it is given back to the desktop.
    if (error != ENODEV)
        warn(QStringLiteral("cannot read the input device %1 (%2), it is released: %3")
                 .arg(device.name, QString::fromLocal8Bit(device.devnode), reason(error)));
    m_frame.clear();
    removeDevice(QByteArray(device.devnode).constData());
}

void EvdevInput::readThroughLibevdev(Device& device)
{
    const EvdevSystemCalls& calls = evdevSystemCalls();
    input_event event;
    int flag = LIBEVDEV_READ_FLAG_NORMAL;
    for (;;) {
        const int rc = calls.nextEvent(device.dev, flag, &event);
        if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            if (flag == LIBEVDEV_READ_FLAG_NORMAL) {
                // The kernel's buffer was full and it dropped events. What came of the frame
                // before them happened: it goes out as a frame. Then the resync reports what
                // changed meanwhile (keys released or pressed), as the next frame.
                if (!m_frame.empty()) {
                    m_frame.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
                    handleFrame(device, m_frame.data(), m_frame.size());
                    m_frame.clear();
                }
                flag = LIBEVDEV_READ_FLAG_SYNC;
                m_resyncChanges = 0;
                continue;
            }
            if (event.type != EV_SYN)
                ++m_resyncChanges;
            m_frame.push_back(event);
            if (event.type == EV_SYN && event.code == SYN_REPORT) {
                handleFrame(device, m_frame.data(), m_frame.size());
                m_frame.clear();
            }
            continue;
        }
        if (rc == -EAGAIN && flag == LIBEVDEV_READ_FLAG_SYNC) {
            flag = LIBEVDEV_READ_FLAG_NORMAL;
            if (!m_frame.empty()) {
                handleFrame(device, m_frame.data(), m_frame.size());
                m_frame.clear();
            }
            reportDrop(device, m_resyncChanges);
            continue;
        }
        if (rc == -EAGAIN)
            return;
        if (rc != LIBEVDEV_READ_STATUS_SUCCESS) {
            dropDevice(device, -rc);
            return;
        }
        m_frame.push_back(event);
        if (event.type == EV_SYN && event.code == SYN_REPORT) {
            handleFrame(device, m_frame.data(), m_frame.size());
            m_frame.clear();
        }
    }
}

void EvdevInput::handleFrame(Device& device, const input_event* frame, size_t count)
{
    // A touchpad's events reach the desktop on their own, unless it is taken for its assignments.
    if (device.kind == EvdevDeviceKind::touchpad) {
        if (device.touchpad)
            handleTouchpadFrame(device, frame, count);
        return;
    }
    m_events.clear();
    device.translator->translate(frame, count, m_events);
    double gain = 1;
    for (InputEvent& event : m_events) {
        event.hidEvent = HidEvent{.type = 0, .senderID = device.registryID, .fields = {}};
        event.setIntegerField(EvdevField::output, qint64(device.registryID));
        // Linux does not say which program made a device: the events name an unknown one.
        if (device.ofAnotherProgram)
            event.setSourceProcessId(kUnknownSourceProcess);
        if (m_motion && event.fields().contains(EventField::mouseDeltaX))
            gain = m_motion->factor(device.registryID, event.doubleField(EventField::mouseDeltaX),
                                    event.doubleField(EventField::mouseDeltaY));
    }
    const EventMask mask = m_mask.load(std::memory_order_relaxed);
    // Presses and releases are always handed over, so that every press that goes out is known
    // where its release is decided, whichever taps were on at either.
    const bool handOver = std::any_of(m_events.begin(), m_events.end(), [mask](const InputEvent& event) {
        return eventMaskHolds(mask, event.type) || isPressEventType(event.type) ||
               isReleaseEventType(event.type);
    });
    if (handOver)
        m_handOver(m_events);
    std::lock_guard lock(m_writeMutex);
    writeLocked(m_events, device.registryID, gain);
}

void EvdevInput::handleTouchpadFrame(Device& device, const input_event* frame, size_t count)
{
    TouchpadFrames& pad = *device.touchpad;
    const std::optional<QPointF> moved = pad.read(frame, count);
    const quint64 held = m_modifiers.flags() & m_touchpadModifiers.load(std::memory_order_relaxed);
    if (!moved)
        device.scrollBegan = false;
    if (moved && held != 0 &&
        eventMaskHolds(m_mask.load(std::memory_order_relaxed), InputEventType::scrollWheel)) {
        // Fingers moving down scroll down, as the desktop scrolls by default.
        InputEvent scroll =
            makePointScrollEvent(-moved->y() * kTouchpadPointsPerMm, -moved->x() * kTouchpadPointsPerMm);
        scroll.flags = m_modifiers.flags();
        scroll.timestamp =
            quint64(frame[0].input_event_sec) * 1000000000ULL + quint64(frame[0].input_event_usec) * 1000ULL;
        scroll.hidEvent = HidEvent{.type = 0, .senderID = device.registryID, .fields = {}};
        scroll.setIntegerField(EventField::scrollPhase,
                               device.scrollBegan ? kScrollPhaseChanged : kScrollPhaseBegan);
        scroll.setIntegerField(EvdevField::output, qint64(device.registryID));
        if (device.ofAnotherProgram)
            scroll.setSourceProcessId(kUnknownSourceProcess);
        device.scrollBegan = true;
        m_events.clear();
        m_events.push_back(std::move(scroll));
        m_handOver(m_events);
        // A scroll that comes back is the desktop's to make, from the frames; one the taps took
        // holds the frames back until the fingers lift. What they made in its place goes out
        // through the posted events' device (the pad's own has no keys or wheel).
        bool passed = false;
        for (InputEvent& event : m_events) {
            if (event.type == InputEventType::scrollWheel) {
                passed = true;
                event.type = InputEventType::null;
            }
            event.setIntegerField(EvdevField::output, qint64(kPostedOutput));
        }
        std::erase_if(m_events, [](const InputEvent& event) { return event.type == InputEventType::null; });
        if (!m_events.empty()) {
            std::lock_guard lock(m_writeMutex);
            writeLocked(m_events, kPostedOutput, 1);
        }
        if (!passed)
            device.withheld = true;
    }
    if (device.withheld) {
        if (pad.touching())
            return;
        // The fingers lifted: the output device's touches end where they stopped.
        m_touchpadLift.clear();
        pad.liftWritten(m_touchpadLift);
        writeRaw(device, m_touchpadLift.data(), m_touchpadLift.size());
        device.withheld = false;
        return;
    }
    writeRaw(device, frame, count);
    pad.wrote(frame, count);
}

void EvdevInput::writeRaw(Device& device, const input_event* events, size_t count)
{
    std::lock_guard lock(m_writeMutex);
    flushPendingLocked();
    if (const auto found = m_outputFds.find(device.registryID); found != m_outputFds.end())
        writeEvents(found->second, events, count);
}

void EvdevInput::setTouchpadModifiers(quint64 modifiers)
{
    const quint64 before = m_touchpadModifiers.exchange(modifiers);
    if ((before != 0) == (modifiers != 0) || m_wake < 0)
        return;
    // Taking the touchpads, or giving them back, is the reader's.
    const quint64 one = 1;
    (void)!::write(m_wake, &one, sizeof one);
}

void EvdevInput::retakeTouchpads()
{
    const bool take = m_touchpadModifiers.load() != 0;
    std::vector<QByteArray> nodes;
    for (const std::unique_ptr<Device>& device : m_devices)
        if (device->kind == EvdevDeviceKind::touchpad && (device->output != nullptr) != take)
            nodes.push_back(device->devnode);
    for (const QByteArray& node : nodes) {
        removeDevice(node.constData());
        addDevice(node.constData());
    }
}

void EvdevInput::setOtherProgramsDevicesLeftAlone(bool leave)
{
    if (m_leaveOtherProgramsDevices.exchange(leave) == leave || m_wake < 0)
        return;
    const quint64 one = 1;
    (void)!::write(m_wake, &one, sizeof one);
}

void EvdevInput::retakeOtherProgramsDevices()
{
    if (!m_leaveOtherProgramsDevices.load()) {
        addListedDevices();  // those known already are kept as they are
        return;
    }
    std::vector<QByteArray> nodes;
    for (const std::unique_ptr<Device>& device : m_devices)
        if (device->ofAnotherProgram)
            nodes.push_back(device->devnode);
    for (const QByteArray& node : nodes)
        removeDevice(node.constData());
}

void EvdevInput::write(const std::vector<InputEvent>& events)
{
    std::lock_guard lock(m_writeMutex);
    writeLocked(events, kPostedOutput, 1);
}

void EvdevInput::writeLocked(const std::vector<InputEvent>& events, quint64 defaultOutput, double gain)
{
    m_outputs.recycle(m_frames);
    m_outputs.encode(events, defaultOutput, m_frames, gain);
    // The frames for one output in a row go out in one write.
    for (const EvdevOutputs::Frame& frame : m_frames) {
        if (m_pendingRuns.empty() || m_pendingRuns.back().output != frame.output)
            m_pendingRuns.push_back({frame.output, m_pending.size()});
        m_pending.insert(m_pending.end(), frame.events.begin(), frame.events.end());
        m_pendingRuns.back().end = m_pending.size();
    }
    if (!t_handlingRead)
        flushPendingLocked();
}

void EvdevInput::flushPendingLocked()
{
    std::size_t start = 0;
    for (const PendingRun& run : m_pendingRuns) {
        auto found = m_outputFds.find(run.output);
        if (found == m_outputFds.end())
            found = m_outputFds.find(kPostedOutput);  // its own device went meanwhile
        writeEvents(found->second, m_pending.data() + start, run.end - start);
        start = run.end;
    }
    m_pending.clear();
    m_pendingRuns.clear();
}

void EvdevInput::flushPending()
{
    std::lock_guard lock(m_writeMutex);
    flushPendingLocked();
}

void EvdevInput::writeEvents(OutputFd& output, const input_event* events, size_t count)
{
    const auto write = evdevSystemCalls().write;
    const char* data = reinterpret_cast<const char*>(events);
    size_t left = count * sizeof(input_event);
    int error = 0;
    while (left > 0) {
        const ssize_t written = write(output.fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        left -= size_t(written);
    }
    if (error && !output.failing)
        warn(QStringLiteral("cannot write to the input device %1: %2").arg(output.name, reason(error)));
    output.failing = error != 0;
}

QByteArray EvdevInput::outputNode(quint64 source)
{
    std::lock_guard lock(m_writeMutex);
    const auto found = m_outputFds.find(source);
    return source == kPostedOutput || found == m_outputFds.end() ? QByteArray() : found->second.node;
}

std::vector<EventTaps::BusyDevice> EvdevInput::busyDevices() const
{
    std::lock_guard lock(m_busyMutex);
    return m_busy;
}

void EvdevInput::setBusyDevicesChanged(std::function<void()> changed)
{
    std::lock_guard lock(m_busyMutex);
    m_busyChanged = std::move(changed);
}

void EvdevInput::changeBusy(const std::function<bool(std::vector<EventTaps::BusyDevice>&)>& change)
{
    std::function<void()> changed;
    {
        std::lock_guard lock(m_busyMutex);
        if (!change(m_busy))
            return;
        changed = m_busyChanged;
    }
    if (changed)
        changed();
}
