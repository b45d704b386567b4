/*
 * Grabs the mice and keyboards, passes their events to a callback and writes the outcome to one
 * virtual device that the desktop reads instead; touchpads are only watched. start() creates the
 * virtual device, then the watched descriptors, then the device list, and last the thread that
 * serves them. There, readDevice gathers a frame, handleFrame translates it and offers it to the
 * callback, and writeLocked sends it out. write() adds events from outside, sharing the output
 * buffer and encoder under m_writeMutex.
 */
#include "platform/evdev/linux/EvdevInput.h"

#include "platform/evdev/linux/EvdevDevices.h"

#include <QFile>

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <libudev.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// The prefix is 16 characters long. A null node, or another kind such as /dev/input/mouse0, is
// turned away.
bool isEventNode(const char* devnode)
{
    return devnode && std::strncmp(devnode, "/dev/input/event", 16) == 0;
}

// The lights the virtual device declares, so that the desktop has something to set and
// readVirtualDevice something to pass on.
constexpr int kLeds[] = {LED_NUML, LED_CAPSL, LED_SCROLLL, LED_COMPOSE, LED_KANA};

}  // namespace

// Owns the descriptor and the libevdev handle. The epoll set holds this object's address, so it
// must stay in place while it is watched; the list therefore keeps pointers, not values.
struct EvdevInput::Device {
    QByteArray devnode;
    int fd = -1;
    libevdev* dev = nullptr;
    EvdevDeviceKind kind = EvdevDeviceKind::other;
    EvdevTranslator translator;
    quint64 registryID = 0;

    // libevdev_free does not close the descriptor, hence the separate close. Both tests allow for
    // a device that addDevice gave up on halfway.
    ~Device()
    {
        if (dev)
            libevdev_free(dev);
        if (fd >= 0)
            ::close(fd);  // releases the grab
    }
};

Result<std::unique_ptr<EvdevInput>> EvdevInput::start(HandOver handOver, const PointerMotionSettings* motion,
                                                      DeviceFilter filter)
{
    std::unique_ptr<EvdevInput> input(new EvdevInput(std::move(handOver), motion, std::move(filter)));

    // The model is only a template for the virtual device and is freed as soon as that exists,
    // whether or not creation worked.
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
    for (int code : kLeds)
        libevdev_enable_event_code(model, EV_LED, code, nullptr);
    // In managed mode libevdev opens the uinput descriptor and closes it on destroy, so this class
    // must not close it. A failure comes back as a negative errno, hence the sign change for
    // strerror.
    const int rc = libevdev_uinput_create_from_device(model, LIBEVDEV_UINPUT_OPEN_MANAGED, &input->m_uinput);
    libevdev_free(model);
    if (rc != 0) {
        return Result<std::unique_ptr<EvdevInput>>::failure(
            QStringLiteral("cannot create the virtual input device through /dev/uinput: %1")
                .arg(QString::fromLocal8Bit(std::strerror(-rc))));
    }
    if (const char* node = libevdev_uinput_get_devnode(input->m_uinput))
        input->m_virtualDevnode = QString::fromLocal8Bit(node);
    // The virtual device's own descriptor carries the lock lights the desktop sets.
    const int uinputFd = libevdev_uinput_get_fd(input->m_uinput);
    // readVirtualDevice reads until nothing is left; on a blocking descriptor that last read would
    // stall the whole input thread.
    fcntl(uinputFd, F_SETFL, fcntl(uinputFd, F_GETFL) | O_NONBLOCK);

    input->m_epoll = epoll_create1(EPOLL_CLOEXEC);
    input->m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The pointer stored with each descriptor tells run() who is ready: null for the wake-up, a
    // member's address for the virtual device or the monitor, a Device's address for a real one.
    epoll_event wake{.events = EPOLLIN, .data = {.ptr = nullptr}};
    epoll_ctl(input->m_epoll, EPOLL_CTL_ADD, input->m_wake, &wake);
    epoll_event led{.events = EPOLLIN, .data = {.ptr = &input->m_uinput}};
    epoll_ctl(input->m_epoll, EPOLL_CTL_ADD, uinputFd, &led);

    input->m_udev = udev_new();
    if (input->m_udev) {
        // Without a udev daemon, the kernel's own notices are all there is.
        const bool daemon = access("/run/udev/control", F_OK) == 0;
        input->m_monitor = udev_monitor_new_from_netlink(input->m_udev, daemon ? "udev" : "kernel");
        if (input->m_monitor) {
            udev_monitor_filter_add_match_subsystem_devtype(input->m_monitor, "input", nullptr);
            // Listening begins before the enumeration, so a device plugged in between the two is
            // not missed. It may then turn up twice, which addDevice sorts out by its node.
            udev_monitor_enable_receiving(input->m_monitor);
            epoll_event monitor{.events = EPOLLIN, .data = {.ptr = &input->m_monitor}};
            epoll_ctl(input->m_epoll, EPOLL_CTL_ADD, udev_monitor_get_fd(input->m_monitor), &monitor);
        }
        input->enumerate();
    }
    // The thread starts last because enumerate() fills m_devices on the caller's thread, and run()
    // uses that list without a lock. The raw pointer holds good because the destructor joins the
    // thread.
    input->m_thread = std::thread([raw = input.get()] { raw->run(); });
    return input;
}

EvdevInput::EvdevInput(HandOver handOver, const PointerMotionSettings* motion, DeviceFilter filter)
    : m_handOver(std::move(handOver)), m_motion(motion), m_filter(std::move(filter))
{}

// The thread has to end before anything is released, as it uses the devices, the monitor and both
// descriptors until it returns.
EvdevInput::~EvdevInput()
{
    m_stopping = true;
    // epoll_wait has no timeout, so the flag alone would go unnoticed until the next input.
    if (m_wake >= 0) {
        const quint64 one = 1;
        (void)!::write(m_wake, &one, sizeof one);
    }
    if (m_thread.joinable())
        m_thread.join();
    m_devices.clear();
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
    if (m_uinput)
        libevdev_uinput_destroy(m_uinput);
    if (m_wake >= 0)
        ::close(m_wake);
    if (m_epoll >= 0)
        ::close(m_epoll);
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
        // The node string belongs to the udev device, so the reference is dropped only afterwards.
        // Entries with no node give null, which addDevice ignores.
        addDevice(udev_device_get_devnode(device));
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
}

// On each early return after the Device is made, its destructor closes the descriptor, which also
// undoes a grab already taken.
void EvdevInput::addDevice(const char* devnode)
{
    if (!isEventNode(devnode) || m_virtualDevnode == QString::fromLocal8Bit(devnode))
        return;
    for (const std::unique_ptr<Device>& known : m_devices)
        if (known->devnode == devnode)
            return;
    auto device = std::make_unique<Device>();
    device->devnode = devnode;
    device->fd = ::open(devnode, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device->fd < 0 || libevdev_new_from_fd(device->fd, &device->dev) != 0)
        return;
    const char* name = libevdev_get_name(device->dev);
    // Comparing the name as well as the node keeps out a virtual device of the same name made by
    // another process, whose output would otherwise be read back as input.
    if (std::strcmp(name, kVirtualDeviceName) == 0 || (m_filter && !m_filter(name)))
        return;
    device->kind = classifyEvdevDevice(device->dev);
    device->registryID = evdevRegistryID(device->fd);
    if (device->kind == EvdevDeviceKind::other)
        return;
    libevdev_set_clock_id(device->dev, CLOCK_MONOTONIC);
    // The grab stops the desktop from getting the original events beside the copies written to the
    // virtual device. A touchpad's events are not copied, so it must stay ungrabbed.
    if (device->kind != EvdevDeviceKind::touchpad && libevdev_grab(device->dev, LIBEVDEV_GRAB) != 0)
        return;
    device->translator.location = m_location;
    // Moving the unique_ptr into the list below does not move the Device, so the address given to
    // epoll stays right.
    epoll_event watch{.events = EPOLLIN, .data = {.ptr = device.get()}};
    if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, device->fd, &watch) != 0)
        return;
    m_devices.push_back(std::move(device));
}

void EvdevInput::removeDevice(const char* devnode)
{
    if (!devnode)
        return;
    std::erase_if(m_devices, [&](const std::unique_ptr<Device>& device) {
        if (device->devnode != devnode)
            return false;
        // Taken out of the epoll set while the descriptor is still open; erasing the entry then
        // closes it.
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, device->fd, nullptr);
        return true;
    });
}

void EvdevInput::run()
{
    epoll_event ready[16];
    while (!m_stopping) {
        const int count = epoll_wait(m_epoll, ready, 16, -1);
        // An interrupted wait leaves count at -1, so the loop below is skipped and the wait starts
        // again.
        if (count < 0 && errno != EINTR)
            break;
        for (int i = 0; i < count && !m_stopping; ++i) {
            void* source = ready[i].data.ptr;
            if (source == nullptr)
                return;  // the wake-up
            if (source == &m_monitor) {
                // Leaving the rest of the batch loses no input: these descriptors are
                // level-triggered, so one with unread data is reported again by the next wait.
                readMonitor();
                // A device that went with the notices is no longer in the list.
                break;
            }
            if (source == &m_uinput) {
                readVirtualDevice();
                continue;
            }
            // The address is compared with the list before it is used, since an earlier entry of
            // the same batch may have removed that device.
            const auto found =
                std::find_if(m_devices.begin(), m_devices.end(),
                             [&](const std::unique_ptr<Device>& d) { return d.get() == source; });
            if (found != m_devices.end())
                readDevice(**found);
        }
    }
}

// Reads until no notice is left. Actions other than add and remove, such as change, are passed
// over.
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

void EvdevInput::readVirtualDevice()
{
    // The desktop sets the lock lights on the virtual keyboard; they belong on the real ones.
    input_event events[16];
    const int fd = libevdev_uinput_get_fd(m_uinput);
    ssize_t got;
    while ((got = ::read(fd, events, sizeof events)) > 0) {
        for (size_t i = 0; i < size_t(got) / sizeof(input_event); ++i) {
            if (events[i].type != EV_LED)
                continue;
            // A light goes to each listed keyboard that has it: Caps Lock set on the virtual
            // device lights up on two attached keyboards alike.
            for (const std::unique_ptr<Device>& device : m_devices) {
                if (device->kind == EvdevDeviceKind::keyboard &&
                    libevdev_has_event_code(device->dev, EV_LED, events[i].code))
                    libevdev_kernel_set_led_value(device->dev, events[i].code,
                                                  events[i].value ? LIBEVDEV_LED_ON : LIBEVDEV_LED_OFF);
            }
        }
    }
}

// Collects events in m_frame until SYN_REPORT closes the frame, then handles them together, and
// goes on until the device has nothing more to read.
void EvdevInput::readDevice(Device& device)
{
    input_event event;
    int flag = LIBEVDEV_READ_FLAG_NORMAL;
    for (;;) {
        const int rc = libevdev_next_event(device.dev, flag, &event);
        // After lost events libevdev reports this status, first as a notice and then, in sync
        // mode, with each event that makes up the difference.
        if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            if (flag == LIBEVDEV_READ_FLAG_NORMAL) {
                // Events were lost: drop the broken frame; what the resync reports (keys
                // released or pressed meanwhile) makes the next frame.
                m_frame.clear();
                flag = LIBEVDEV_READ_FLAG_SYNC;
                continue;
            }
            m_frame.push_back(event);
            if (event.type == EV_SYN && event.code == SYN_REPORT) {
                handleFrame(device, m_frame.data(), m_frame.size());
                m_frame.clear();
            }
            continue;
        }
        // In sync mode this means the difference is fully read, not that the device is empty, so
        // normal reading resumes. A remainder without a closing report is handled first.
        if (rc == -EAGAIN && flag == LIBEVDEV_READ_FLAG_SYNC) {
            flag = LIBEVDEV_READ_FLAG_NORMAL;
            if (!m_frame.empty()) {
                handleFrame(device, m_frame.data(), m_frame.size());
                m_frame.clear();
            }
            continue;
        }
        if (rc != LIBEVDEV_READ_STATUS_SUCCESS) {
            if (rc == -ENODEV)
                removeDevice(device.devnode.constData());
            return;
        }
        m_frame.push_back(event);
        if (event.type == EV_SYN && event.code == SYN_REPORT) {
            handleFrame(device, m_frame.data(), m_frame.size());
            m_frame.clear();
        }
    }
}

// The pointer location is lent to the device's translator and taken back afterwards, so that
// several mice move one pointer.
void EvdevInput::handleFrame(Device& device, const input_event* frame, size_t count)
{
    m_events.clear();
    m_untranslated.clear();
    device.translator.location = m_location;
    device.translator.translate(frame, count, m_events, m_untranslated);
    m_location = device.translator.location;
    // One gain serves the whole frame. It is worked out from the device's own deltas, before the
    // callback sees the events, and stays 1 without motion or settings.
    double gain = 1;
    for (InputEvent& event : m_events) {
        event.hidEvent = HidEvent{.type = 0, .senderID = device.registryID, .fields = {}};
        if (m_motion && event.fields().contains(EventField::mouseDeltaX))
            gain = m_motion->factor(device.registryID, event.doubleField(EventField::mouseDeltaX),
                                    event.doubleField(EventField::mouseDeltaY));
    }
    // A touchpad's events reach the desktop on their own; it is only watched.
    if (device.kind == EvdevDeviceKind::touchpad)
        return;
    // One event in the mask is enough to hand over the whole frame; a frame with none skips the
    // callback but is still written.
    const EventMask mask = m_mask.load(std::memory_order_relaxed);
    const bool handOver = std::any_of(m_events.begin(), m_events.end(), [mask](const InputEvent& event) {
        return eventMaskHolds(mask, event.type);
    });
    // Called before the write lock is taken, so a callback that itself calls write() does not wait
    // for a lock its own thread holds.
    if (handOver)
        m_handOver(m_events);
    std::lock_guard lock(m_writeMutex);
    writeLocked(m_events, m_untranslated, gain);
}

// Uses a gain of 1: the device speed settings do not apply to events given here.
void EvdevInput::write(const std::vector<InputEvent>& events)
{
    std::lock_guard lock(m_writeMutex);
    writeLocked(events, {}, 1);
}

// The caller must hold m_writeMutex, as m_out and the encoder are shared and two frames must not
// mix on the descriptor.
void EvdevInput::writeLocked(const std::vector<InputEvent>& events, const std::vector<input_event>& raw,
                             double gain)
{
    m_out.clear();
    for (const InputEvent& event : events)
        m_encoder.encode(event, m_out, gain);
    m_out.insert(m_out.end(), raw.begin(), raw.end());
    if (m_out.empty())
        return;
    // The closing report makes the receivers take the events as one frame; with nothing to send,
    // none is written.
    m_out.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
    const char* data = reinterpret_cast<const char*>(m_out.data());
    size_t left = m_out.size() * sizeof(input_event);
    const int fd = libevdev_uinput_get_fd(m_uinput);
    // A short write continues from where it stopped and an interrupted one is retried; any other
    // failure drops the rest of the frame.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        left -= size_t(written);
    }
}
