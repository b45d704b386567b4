// Needs a kernel with evdev and uinput that lets it make and read input devices (here or inside a
// virtual machine; tests/linuxinput/end-to-end chooses): it makes "physical" devices through
// uinput, runs the backend over them and reads what the backend's output devices emit. The
// backend takes only the devices the test made, and the test holds the backend's output devices
// itself, so a run on a desktop neither grabs the user's devices nor types into the session.
#include "config/preferences/PreferenceKeys.h"
#include "config/schemes/CustomGesture.h"
#include "input/EventPipelineHarness.h"
#include "input/buttons/ButtonRecording.h"
#include "input/buttons/GestureIndicator.h"
#include "input/transformers/ProgramTransformerFactory.h"
#include "keys/KeyCodes.h"
#include "linuxinput/ProcessorHog.h"
#include "linuxinput/ProgramPath.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/evdev/linux/EvdevDevices.h"
#include "platform/evdev/linux/EvdevSystemCalls.h"
#include "platform/eventtap/linux/EvdevInput.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"
#include "platform/hid/linux/LinuxHidEventSystem.h"
#include "platform/threadpriority/linux/LinuxThreadPriority.h"
#include "platform/targets/InputTargets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include <dirent.h>
#include <grp.h>
#include <fcntl.h>
#include <linux/uinput.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>

using namespace std::chrono_literals;

namespace {

class Trusted final : public Accessibility {
public:
    bool isTrusted() const override { return true; }
    void requestTrust() override {}
    Subscription watchTrust(std::function<void()>) const override { return {}; }
};

// Every device the test makes is named with this, and the backend under test takes no other.
constexpr const char* kTestDevicePrefix = "Tervalin end-to-end ";

bool isTestDevice(const char* name)
{
    return std::strncmp(name, kTestDevicePrefix, std::strlen(kTestDevicePrefix)) == 0;
}

// Whether the device node can be opened for reading, waiting a little for the device manager to
// give it its permissions.
bool canOpen(const char* devnode)
{
    for (int tries = 0; tries < 100; ++tries) {
        const int fd = devnode ? open(devnode, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        if (fd >= 0) {
            close(fd);
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// A device made through uinput, standing for a real mouse or keyboard; named kTestDevicePrefix
// followed by `name`.
class Physical {
public:
    enum Kind { mouse, keyboard, touchpad };
    // `extra`: more codes of the type given, beside the kind's own.
    // `prefix`: the name's start (the test's own: the backend under test takes the device).
    Physical(const char* name, Kind kind, std::initializer_list<std::pair<int, int>> extra = {},
             const char* prefix = kTestDevicePrefix)
    {
        const std::string fullName = std::string(prefix) + name;
        libevdev* model = libevdev_new();
        libevdev_set_name(model, fullName.c_str());
        for (const auto& [type, code] : extra)
            libevdev_enable_event_code(model, type, code, nullptr);
        if (kind == mouse) {
            for (int code : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL})
                libevdev_enable_event_code(model, EV_REL, code, nullptr);
            for (int code = BTN_LEFT; code <= BTN_TASK; ++code)
                libevdev_enable_event_code(model, EV_KEY, code, nullptr);
        } else if (kind == touchpad) {
            const input_absinfo axis{
                .value = 0, .minimum = 0, .maximum = 1000, .fuzz = 0, .flat = 0, .resolution = 10};
            for (int code : {ABS_X, ABS_Y})
                libevdev_enable_event_code(model, EV_ABS, code, &axis);
            for (int code : {BTN_LEFT, BTN_TOUCH, BTN_TOOL_FINGER})
                libevdev_enable_event_code(model, EV_KEY, code, nullptr);
            libevdev_enable_property(model, INPUT_PROP_POINTER);
        } else {
            for (int code = KEY_ESC; code <= KEY_MICMUTE; ++code)
                libevdev_enable_event_code(model, EV_KEY, code, nullptr);
            for (int code : {LED_NUML, LED_CAPSL})
                libevdev_enable_event_code(model, EV_LED, code, nullptr);
        }
        EXPECT_EQ(libevdev_uinput_create_from_device(model, LIBEVDEV_UINPUT_OPEN_MANAGED, &m_device), 0)
            << name;
        libevdev_free(model);
        EXPECT_TRUE(m_device && canOpen(devnode())) << name;
    }
    ~Physical()
    {
        if (m_device)
            libevdev_uinput_destroy(m_device);
    }

    void send(std::initializer_list<input_event> events)
    {
        for (const input_event& e : events)
            libevdev_uinput_write_event(m_device, e.type, e.code, e.value);
        libevdev_uinput_write_event(m_device, EV_SYN, SYN_REPORT, 0);
    }
    const char* devnode() const { return libevdev_uinput_get_devnode(m_device); }

private:
    libevdev_uinput* m_device = nullptr;
};

input_event key(quint16 code, qint32 value)
{
    return makeInputEvent(EV_KEY, code, value);
}

// Whether another reader holds the device's grab.
bool isGrabbedElsewhere(const char* devnode)
{
    const int fd = open(devnode, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool busy = ioctl(fd, EVIOCGRAB, 1) != 0 && errno == EBUSY;
    if (!busy)
        ioctl(fd, EVIOCGRAB, 0);
    close(fd);
    return busy;
}

// The nodes of every virtual device a backend made (a running program's among them).
std::set<std::string> virtualDeviceNodes()
{
    std::set<std::string> nodes;
    DIR* dir = opendir("/dev/input");
    while (const dirent* entry = dir ? readdir(dir) : nullptr) {
        if (std::strncmp(entry->d_name, "event", 5) != 0)
            continue;
        const std::string path = std::string("/dev/input/") + entry->d_name;
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char name[256] = {};
        if (fd >= 0 && ioctl(fd, EVIOCGNAME(sizeof name), name) >= 0 &&
            std::strcmp(name, EvdevInput::kVirtualDeviceName) == 0)
            nodes.insert(path);
        if (fd >= 0)
            close(fd);
    }
    if (dir)
        closedir(dir);
    return nodes;
}

// An event that came out of one of the backend's devices, and which.
struct Output {
    input_event event;
    std::string device;
};

// The backend's output devices, each opened for reading as it appears.
class VirtualDevice {
public:
    explicit VirtualDevice(const std::set<std::string>& before)
    {
        m_before = before;
        for (int tries = 0; tries < 200 && !isOpen(); ++tries) {
            scan();
            if (!isOpen())
                std::this_thread::sleep_for(50ms);
        }
    }
    ~VirtualDevice()
    {
        for (const auto& [path, open] : m_open)
            close(open.fd);
    }
    bool isOpen() const { return !m_open.empty(); }
    // Whether an output device of this name exists now.
    bool has(const std::string& name)
    {
        scan();
        return std::any_of(m_open.begin(), m_open.end(), [&](const auto& entry) {
            return entry.second.name == name && access(entry.first.c_str(), F_OK) == 0;
        });
    }
    // The descriptor of the output device of this name (-1: none).
    int fd(const std::string& name)
    {
        scan();
        for (const auto& [path, open] : m_open)
            if (open.name == name && access(path.c_str(), F_OK) == 0)
                return open.fd;
        return -1;
    }
    // The node of the output device of this name (empty: none).
    std::string node(const std::string& name)
    {
        scan();
        for (const auto& [path, open] : m_open)
            if (open.name == name && access(path.c_str(), F_OK) == 0)
                return path;
        return {};
    }

    // Reads key and relative events (the frames' ends left out) while the main thread runs,
    // until `done` says enough or a generous deadline passes.
    template <typename Done>
    std::vector<input_event> readUntil(Done done)
    {
        std::vector<Output> seen =
            readOutputsUntil([&](const std::vector<Output>& outputs) { return done(events(outputs)); });
        return events(seen);
    }
    template <typename Done>
    std::vector<Output> readOutputsUntil(Done done)
    {
        std::vector<Output> seen;
        QElapsedTimer deadline;
        deadline.start();
        int turn = 0;
        while (!done(seen) && deadline.elapsed() < 20000) {
            QCoreApplication::processEvents();
            if (++turn % 25 == 0)
                scan();
            for (const auto& [path, open] : m_open) {
                input_event e;
                while (read(open.fd, &e, sizeof e) == ssize_t(sizeof e))
                    if (e.type == EV_KEY || e.type == EV_REL || e.type == EV_MSC)
                        seen.push_back({e, open.name});
            }
            std::this_thread::sleep_for(2ms);
        }
        return seen;
    }
    static std::vector<input_event> events(const std::vector<Output>& outputs)
    {
        std::vector<input_event> events;
        for (const Output& output : outputs)
            events.push_back(output.event);
        return events;
    }

private:
    struct Open {
        int fd;
        std::string name;
    };
    void scan()
    {
        DIR* dir = opendir("/dev/input");
        while (dir) {
            const dirent* entry = readdir(dir);
            if (!entry)
                break;
            if (std::strncmp(entry->d_name, "event", 5) != 0)
                continue;
            const std::string path = std::string("/dev/input/") + entry->d_name;
            if (auto known = m_open.find(path); known != m_open.end()) {
                // A device that went answers no more; another may have its name now.
                int version = 0;
                if (ioctl(known->second.fd, EVIOCGVERSION, &version) == 0)
                    continue;
                close(known->second.fd);
                m_open.erase(known);
            }
            const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            char name[256] = {};
            // The posted events' device that this backend made, and the outputs of the test's
            // devices; grabbed, so that what they emit reaches the test alone.
            if (fd >= 0 && ioctl(fd, EVIOCGNAME(sizeof name), name) >= 0 && EvdevInput::isOwnDevice(name) &&
                (std::strstr(name, kTestDevicePrefix) || !m_before.count(path)) &&
                ioctl(fd, EVIOCGRAB, 1) == 0)
                m_open[path] = {fd, name};
            else if (fd >= 0)
                close(fd);
        }
        if (dir)
            closedir(dir);
    }

    std::map<std::string, Open> m_open;
    std::set<std::string> m_before;
};

bool contains(const std::vector<input_event>& events, quint16 type, quint16 code, qint32 value)
{
    return std::any_of(events.begin(), events.end(), [&](const input_event& e) {
        return e.type == type && e.code == code && e.value == value;
    });
}
auto seenKey(quint16 code, qint32 value)
{
    return [=](const std::vector<input_event>& events) { return contains(events, EV_KEY, code, value); };
}

// The grab is the kernel's: it goes with the descriptors when the process is killed.
TEST(EvdevGrab, IsReleasedWhenTheProgramIsKilled)
{
    Physical mouse("kill test mouse", Physical::mouse);
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-grab")});
    ASSERT_TRUE(holder.waitForReadyRead(60000)) << holder.readAllStandardError().toStdString();
    ASSERT_TRUE(holder.readAllStandardOutput().startsWith("grabbing"));
    EXPECT_TRUE(isGrabbedElsewhere(mouse.devnode()));
    kill(pid_t(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(60000));
    EXPECT_FALSE(isGrabbedElsewhere(mouse.devnode()));
}

class EndToEnd : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_mouse = new Physical("mouse", Physical::mouse);
        s_keyboard = new Physical("keyboard", Physical::keyboard);
        const std::set<std::string> before = virtualDeviceNodes();
        s_taps = new LinuxEventTaps(s_trust, &s_motion);
        // As the X11 target lookup does, when a case says there is a display.
        s_taps->annotate = [](InputEvent& event) {
            if (s_displayPointer.load())
                annotateWithTargets({.known = true, .pointerX = 640, .pointerY = 400}, event);
        };
        s_taps->takesDevice = isTestDevice;
        // Emulation is slow: a limit that an answering main thread always meets.
        s_taps->timeLimit = 1500ms;
        const EventMask mask =
            eventMaskBit(InputEventType::otherMouseDown) | eventMaskBit(InputEventType::otherMouseUp) |
            eventMaskBit(InputEventType::keyDown) | eventMaskBit(InputEventType::keyUp) |
            eventMaskBit(InputEventType::flagsChanged) | eventMaskBit(InputEventType::scrollWheel);
        s_tap = s_taps
                    ->createTap(
                        {EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, mask},
                        &EndToEnd::callback)
                    .release();
        s_virtual = new VirtualDevice(before);
    }
    static void TearDownTestSuite()
    {
        delete s_virtual;
        delete s_tap;
        delete s_taps;
        delete s_keyboard;
        delete s_mouse;
    }

    // A scheme in small: button 3 becomes button 4; the wheel is reversed; control-X is
    // swallowed; B blocks the main thread past the limit and then asks to drop the key.
    static EventTapAnswer callback(EventTapProxy, InputEvent& event)
    {
        if (event.type == InputEventType::tapDisabledByTimeout) {
            ++s_timeouts;
            s_tap->setEnabled(true);
            return EventTapAnswer::pass();
        }
        const qint64 code = event.integerField(EventField::keyboardKeycode);
        if (event.hidEvent)
            s_lastSender = event.hidEvent->senderID;
        if (event.type == InputEventType::scrollWheel) {
            event = makeLineScrollEvent(-event.integerField(EventField::scrollDeltaAxis1),
                                        -event.integerField(EventField::scrollDeltaAxis2));
            return EventTapAnswer::pass();
        }
        if ((event.type == InputEventType::otherMouseDown || event.type == InputEventType::otherMouseUp) &&
            event.integerField(EventField::mouseButtonNumber) == 3) {
            // With Shift (held on any device), another mapping.
            event.setIntegerField(EventField::mouseButtonNumber, event.flags & EventFlags::shift ? 5 : 4);
            return EventTapAnswer::pass();
        }
        if ((event.type == InputEventType::keyDown || event.type == InputEventType::keyUp) &&
            code == KeyCode::ansiX && (event.flags & EventFlags::control))
            return EventTapAnswer::drop();
        if (event.type == InputEventType::keyDown && code == KeyCode::ansiB) {
            std::this_thread::sleep_for(s_taps->timeLimit * 3);
            return EventTapAnswer::drop();
        }
        return EventTapAnswer::pass();
    }

    static inline Trusted s_trust;
    static inline Physical* s_mouse = nullptr;
    static inline Physical* s_keyboard = nullptr;
    static inline LinuxEventTaps* s_taps = nullptr;
    static inline EventTapHandle* s_tap = nullptr;
    static inline VirtualDevice* s_virtual = nullptr;
    static inline int s_timeouts = 0;
    static inline quint64 s_lastSender = 0;
    static inline PointerMotionSettings s_motion;
    // Whether the display's pointer is known (at 640, 400), as on X11.
    static inline std::atomic<bool> s_displayPointer{false};
};

std::string outputName(const char* source)
{
    return std::string(EvdevInput::kOutputNamePrefix) + kTestDevicePrefix + source;
}

// Waits until the backend has taken a device plugged in now.
bool waitForOutput(VirtualDevice& outputs, const char* source)
{
    for (int tries = 0; tries < 400; ++tries) {
        if (outputs.has(outputName(source)))
            return true;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

qint32 total(const std::vector<input_event>& events, quint16 code)
{
    qint32 sum = 0;
    for (const input_event& e : events)
        if (e.type == EV_REL && e.code == code)
            sum += e.value;
    return sum;
}

// Where an event first comes in a list (-1: never).
long indexOf(const std::vector<input_event>& events, quint16 type, quint16 code, qint32 value)
{
    const auto found = std::find_if(events.begin(), events.end(), [&](const input_event& e) {
        return e.type == type && e.code == code && e.value == value;
    });
    return found == events.end() ? -1 : long(found - events.begin());
}

TEST_F(EndToEnd, GrabsTheDevicesAndRemapsAButton)
{
    ASSERT_TRUE(s_virtual->isOpen());
    EXPECT_TRUE(isGrabbedElsewhere(s_mouse->devnode()));
    EXPECT_TRUE(isGrabbedElsewhere(s_keyboard->devnode()));
    s_mouse->send({key(BTN_SIDE, 1)});
    s_mouse->send({key(BTN_SIDE, 0)});
    s_mouse->send({makeInputEvent(EV_REL, REL_X, 5)});
    const std::vector<input_event> seen =
        s_virtual->readUntil([](const std::vector<input_event>& e) { return contains(e, EV_REL, REL_X, 5); });
    EXPECT_TRUE(contains(seen, EV_KEY, BTN_EXTRA, 1));
    EXPECT_TRUE(contains(seen, EV_KEY, BTN_EXTRA, 0));
    EXPECT_FALSE(contains(seen, EV_KEY, BTN_SIDE, 1));
    EXPECT_TRUE(contains(seen, EV_REL, REL_X, 5));
}

TEST_F(EndToEnd, ReversesTheWheel)
{
    s_mouse->send({makeInputEvent(EV_REL, REL_WHEEL, 1), makeInputEvent(EV_REL, REL_WHEEL_HI_RES, 120)});
    const std::vector<input_event> seen = s_virtual->readUntil(
        [](const std::vector<input_event>& e) { return contains(e, EV_REL, REL_WHEEL, -1); });
    EXPECT_TRUE(contains(seen, EV_REL, REL_WHEEL_HI_RES, -120));
    EXPECT_FALSE(contains(seen, EV_REL, REL_WHEEL, 1));
}

// The device services name the senders of the events, and their pointer speed scales the
// motion that goes out until it is restored.
TEST_F(EndToEnd, DeviceServicesCarryPointerSpeed)
{
    LinuxHidEventSystem hid(&s_motion);
    std::unique_ptr<HidEventSystemClient> client = hid.createClient();
    ASSERT_TRUE(client);
    client->setMatching({{0x01, 0x02}});
    std::shared_ptr<HidServiceClient> mouse;
    for (const auto& service : client->services().value_or(QList<std::shared_ptr<HidServiceClient>>{}))
        if (service->property(QStringLiteral("Product")).toString() ==
            QString::fromLatin1(kTestDevicePrefix) + QStringLiteral("mouse"))
            mouse = service;
    ASSERT_TRUE(mouse);

    s_mouse->send({key(BTN_SIDE, 1)});
    s_mouse->send({key(BTN_SIDE, 0)});
    s_virtual->readUntil(seenKey(BTN_EXTRA, 0));
    EXPECT_EQ(mouse->registryID(), s_lastSender);
    EXPECT_EQ(client->service(s_lastSender), mouse);

    // Restoring the acceleration writes what the desktop applies by itself: a device whose
    // scheme sets nothing moves as without the program.
    const std::optional<qint32> desktopAcceleration =
        hid.systemParameter(QStringLiteral("HIDMouseAcceleration"));
    ASSERT_TRUE(desktopAcceleration);
    const struct {
        const char* name;
        QString key;
        QVariant value;
        qint32 move;
        qint32 expected;
    } cases[] = {
        {"half the resolution doubles the motion", QStringLiteral("HIDPointerResolution"),
         qint64(200) * 65536, 5, 10},
        {"restored", QStringLiteral("HIDPointerResolution"), QVariant(), 5, 5},
        {"the desktop's own acceleration", QStringLiteral("HIDMouseAcceleration"),
         qint64(*desktopAcceleration), 10, 10},
    };
    for (const auto& c : cases) {
        mouse->setProperty(c.key, c.value);
        s_mouse->send({makeInputEvent(EV_REL, REL_X, c.move)});
        s_mouse->send({key(BTN_SIDE, 1)});
        s_mouse->send({key(BTN_SIDE, 0)});
        const std::vector<input_event> seen = s_virtual->readUntil(seenKey(BTN_EXTRA, 0));
        EXPECT_TRUE(contains(seen, EV_REL, REL_X, c.expected)) << c.name;
    }
}

// The device service of the test's device of this name, among those of the usage given.
std::shared_ptr<HidServiceClient> serviceOf(HidEventSystemClient& client, HidUsage usage, const char* name)
{
    client.setMatching({{usage.usagePage, usage.usage}});
    for (const auto& found : client.services().value_or(QList<std::shared_ptr<HidServiceClient>>{}))
        if (found->property(QStringLiteral("Product")).toString() ==
            QString::fromLatin1(kTestDevicePrefix) + QString::fromUtf8(name))
            return found;
    return nullptr;
}

// A touchpad is never taken; its clicks and the finger's moves reach its device service as input
// values, so that using it makes it the last active device.
TEST(Touchpad, ItsActivityReachesItsDeviceService)
{
    Physical pad("touchpad", Physical::touchpad);
    LinuxHidEventSystem hid;
    std::unique_ptr<HidEventSystemClient> client = hid.createClient();
    ASSERT_TRUE(client);
    const std::shared_ptr<HidServiceClient> service = serviceOf(*client, {0x0D, 0x05}, "touchpad");
    ASSERT_TRUE(service);
    std::vector<HidValue> values;
    std::unique_ptr<HidInputDevice> input =
        service->openInputDevice([&](const HidValue& v) { values.push_back(v); });
    ASSERT_TRUE(input);
    EXPECT_FALSE(isGrabbedElsewhere(pad.devnode()));

    pad.send({key(BTN_TOUCH, 1), key(BTN_TOOL_FINGER, 1), makeInputEvent(EV_ABS, ABS_X, 100)});
    pad.send({makeInputEvent(EV_ABS, ABS_X, 130)});
    pad.send({key(BTN_LEFT, 1)});
    QElapsedTimer deadline;
    deadline.start();
    while (values.size() < 2 && deadline.elapsed() < 20000) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].element, (HidUsage{0x01, 0x30}));
    EXPECT_EQ(values[0].integerValue, 30);
    EXPECT_EQ(values[1].element, (HidUsage{0x09, 0x01}));
    EXPECT_EQ(values[1].integerValue, 1);
}

// A device that another program made through uinput (as every device of this test is): with the
// bypass preference on its events pass as they came, with it off the chain remaps them; its
// device service says whose it is.
// Every event read from a descriptor (reports included) until `done` says enough or a generous
// deadline passes; the main thread runs meanwhile.
template <typename Done>
std::vector<input_event> readAll(int fd, Done done)
{
    std::vector<input_event> seen;
    QElapsedTimer deadline;
    deadline.start();
    while (!done(seen) && deadline.elapsed() < 20000) {
        QCoreApplication::processEvents();
        input_event e;
        while (read(fd, &e, sizeof e) == ssize_t(sizeof e))
            seen.push_back(e);
        std::this_thread::sleep_for(2ms);
    }
    return seen;
}

TEST(OtherProgramsDevices, PassUnchangedWithTheBypassOn)
{
    Physical mouse("macro tool's mouse", Physical::mouse);
    const std::set<std::string> before = virtualDeviceNodes();
    ProgramPath path(QStringLiteral(R"([{"buttons": {"mappings": [
                         {"button": 2, "action": "mouse.button.back"}]}}])"),
                     isTestDevice, {}, nullptr, 1500ms);
    VirtualDevice outputs(before);
    ASSERT_TRUE(waitForOutput(outputs, "macro tool's mouse"));
    for (const bool bypass : {true, false}) {
        path.harness.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, bypass);
        const quint16 expected = bypass ? BTN_MIDDLE : BTN_SIDE;
        mouse.send({key(BTN_MIDDLE, 1)});
        mouse.send({key(BTN_MIDDLE, 0)});
        const std::vector<input_event> seen = outputs.readUntil(seenKey(expected, 0));
        EXPECT_TRUE(contains(seen, EV_KEY, expected, 1)) << (bypass ? "bypass on" : "bypass off");
        EXPECT_FALSE(contains(seen, EV_KEY, bypass ? BTN_SIDE : BTN_MIDDLE, 1))
            << (bypass ? "bypass on" : "bypass off");
    }

    // Handed to the taps, as the program's input wiring does, the bypass leaves the device
    // alone: nothing grabs it, and a reader of its own gets its events. Off again, it is taken.
    EXPECT_TRUE(isGrabbedElsewhere(mouse.devnode()));
    path.taps.setOtherProgramsDevicesLeftAlone(true);
    for (int tries = 0; tries < 400 && outputs.has(outputName("macro tool's mouse")); ++tries)
        std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(outputs.has(outputName("macro tool's mouse")));
    EXPECT_FALSE(isGrabbedElsewhere(mouse.devnode()));
    const int reader = open(mouse.devnode(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    mouse.send({key(BTN_MIDDLE, 1)});
    mouse.send({key(BTN_MIDDLE, 0)});
    const std::vector<input_event> read =
        readAll(reader, [](const std::vector<input_event>& e) { return contains(e, EV_KEY, BTN_MIDDLE, 0); });
    close(reader);
    EXPECT_TRUE(contains(read, EV_KEY, BTN_MIDDLE, 1));
    path.taps.setOtherProgramsDevicesLeftAlone(false);
    ASSERT_TRUE(waitForOutput(outputs, "macro tool's mouse"));
    EXPECT_TRUE(isGrabbedElsewhere(mouse.devnode()));

    LinuxHidEventSystem hid;
    std::unique_ptr<HidEventSystemClient> client = hid.createClient();
    ASSERT_TRUE(client);
    const std::shared_ptr<HidServiceClient> service = serviceOf(*client, {0x01, 0x02}, "macro tool's mouse");
    ASSERT_TRUE(service);
    EXPECT_EQ(service->property(QStringLiteral("MadeByAnotherProgram")), QVariant(true));
}

// A multitouch touchpad made through uinput, as the kernel's touchpad drivers describe one:
// five slots, 10 units a millimetre, a clickpad. Named kTestDevicePrefix followed by `name`.
class MultitouchPad {
public:
    explicit MultitouchPad(const char* name)
    {
        const std::string fullName = std::string(kTestDevicePrefix) + name;
        libevdev* model = libevdev_new();
        libevdev_set_name(model, fullName.c_str());
        libevdev_set_id_bustype(model, BUS_I2C);
        const input_absinfo x{
            .value = 0, .minimum = 0, .maximum = 1000, .fuzz = 0, .flat = 0, .resolution = 10};
        const input_absinfo y{
            .value = 0, .minimum = 0, .maximum = 600, .fuzz = 0, .flat = 0, .resolution = 10};
        const input_absinfo slotNumbers{
            .value = 0, .minimum = 0, .maximum = 4, .fuzz = 0, .flat = 0, .resolution = 0};
        const input_absinfo ids{
            .value = 0, .minimum = 0, .maximum = 65535, .fuzz = 0, .flat = 0, .resolution = 0};
        libevdev_enable_event_code(model, EV_ABS, ABS_X, &x);
        libevdev_enable_event_code(model, EV_ABS, ABS_Y, &y);
        libevdev_enable_event_code(model, EV_ABS, ABS_MT_SLOT, &slotNumbers);
        libevdev_enable_event_code(model, EV_ABS, ABS_MT_TRACKING_ID, &ids);
        libevdev_enable_event_code(model, EV_ABS, ABS_MT_POSITION_X, &x);
        libevdev_enable_event_code(model, EV_ABS, ABS_MT_POSITION_Y, &y);
        for (int code : {BTN_LEFT, BTN_TOUCH, BTN_TOOL_FINGER, BTN_TOOL_DOUBLETAP, BTN_TOOL_TRIPLETAP,
                         BTN_TOOL_QUADTAP, BTN_TOOL_QUINTTAP})
            libevdev_enable_event_code(model, EV_KEY, code, nullptr);
        libevdev_enable_property(model, INPUT_PROP_POINTER);
        libevdev_enable_property(model, INPUT_PROP_BUTTONPAD);
        EXPECT_EQ(libevdev_uinput_create_from_device(model, LIBEVDEV_UINPUT_OPEN_MANAGED, &m_device), 0)
            << name;
        libevdev_free(model);
        EXPECT_TRUE(m_device && canOpen(devnode())) << name;
    }
    ~MultitouchPad()
    {
        if (m_device)
            libevdev_uinput_destroy(m_device);
    }
    // Writes one frame (its report added) and keeps what it wrote, as the kernel passes it on.
    void send(std::initializer_list<input_event> events)
    {
        for (const input_event& e : events) {
            libevdev_uinput_write_event(m_device, e.type, e.code, e.value);
            sent.push_back(e);
        }
        libevdev_uinput_write_event(m_device, EV_SYN, SYN_REPORT, 0);
        sent.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
    }
    const char* devnode() const { return libevdev_uinput_get_devnode(m_device); }

    // A two-finger scroll: both land, move `steps` times by `step` units down (`pause` apart),
    // and lift. Every value written changes (the slot is named only when it changes), so the
    // kernel passes each on.
    void twoFingerScroll(int steps, int step, int x = 300, int y = 100,
                         std::chrono::milliseconds pause = std::chrono::milliseconds(0))
    {
        const auto abs = [](quint16 code, qint32 value) { return makeInputEvent(EV_ABS, code, value); };
        std::vector<input_event> frame;
        const auto slot = [&](int n) {
            if (std::exchange(m_slot, n) != n)
                frame.push_back(abs(ABS_MT_SLOT, n));
        };
        const auto sendFrame = [&](std::initializer_list<input_event> rest) {
            frame.insert(frame.end(), rest.begin(), rest.end());
            for (const input_event& e : frame)
                libevdev_uinput_write_event(m_device, e.type, e.code, e.value);
            libevdev_uinput_write_event(m_device, EV_SYN, SYN_REPORT, 0);
            sent.insert(sent.end(), frame.begin(), frame.end());
            sent.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
            frame.clear();
        };
        slot(0);
        frame.insert(frame.end(),
                     {abs(ABS_MT_TRACKING_ID, ++m_id), abs(ABS_MT_POSITION_X, x), abs(ABS_MT_POSITION_Y, y)});
        slot(1);
        sendFrame({abs(ABS_MT_TRACKING_ID, ++m_id), abs(ABS_MT_POSITION_X, x + 200),
                   abs(ABS_MT_POSITION_Y, y), key(BTN_TOUCH, 1), key(BTN_TOOL_DOUBLETAP, 1), abs(ABS_X, x),
                   abs(ABS_Y, y)});
        for (int n = 1; n <= steps; ++n) {
            std::this_thread::sleep_for(pause);
            const qint32 now = y + n * step;
            slot(0);
            frame.push_back(abs(ABS_MT_POSITION_Y, now));
            slot(1);
            sendFrame({abs(ABS_MT_POSITION_Y, now), abs(ABS_Y, now)});
        }
        slot(0);
        frame.push_back(abs(ABS_MT_TRACKING_ID, -1));
        slot(1);
        sendFrame({abs(ABS_MT_TRACKING_ID, -1), key(BTN_TOUCH, 0), key(BTN_TOOL_DOUBLETAP, 0)});
    }

    std::vector<input_event> sent;

private:
    libevdev_uinput* m_device = nullptr;
    int m_id = 0;
    int m_slot = 0;
};

// "type:code=value" of each event, one a line.
std::string described(const std::vector<input_event>& events)
{
    std::string lines;
    for (const input_event& e : events)
        lines += std::to_string(e.type) + ":" + std::to_string(e.code) + "=" + std::to_string(e.value) + "\n";
    return lines;
}

// With a touchpad page assignment (Control with a two-finger scroll down), the touchpad is taken and
// passed on through an output device of its own with the same axes and properties: a scroll
// with nothing held reaches it as the same frames; one with Control held runs the assignment
// and the output device sees the fingers rest and lift. The added latency of a frame is printed.
// A touchpad taken while a finger rests on it: its output device has that finger (its slot,
// tracking id and place) before the pad's next frame, which names only what changed.
TEST(TouchpadAssignments, TakenWhileAFingerRestsItsOutputStartsWithTheFinger)
{
    MultitouchPad pad("resting pad");
    const std::set<std::string> before = virtualDeviceNodes();
    ProgramPath path(QStringLiteral("[]"), isTestDevice, {}, nullptr, 1500ms);
    pad.send({makeInputEvent(EV_ABS, ABS_MT_SLOT, 0), makeInputEvent(EV_ABS, ABS_MT_TRACKING_ID, 5),
              makeInputEvent(EV_ABS, ABS_MT_POSITION_X, 300), makeInputEvent(EV_ABS, ABS_MT_POSITION_Y, 100),
              key(BTN_TOUCH, 1), key(BTN_TOOL_FINGER, 1), makeInputEvent(EV_ABS, ABS_X, 300),
              makeInputEvent(EV_ABS, ABS_Y, 100)});
    path.taps.setTouchpadScrollModifiers(EventFlags::control);
    VirtualDevice outputs(before);
    ASSERT_TRUE(waitForOutput(outputs, "resting pad"));
    const int out = outputs.fd(outputName("resting pad"));
    ASSERT_GE(out, 0);
    pad.send({makeInputEvent(EV_ABS, ABS_MT_POSITION_Y, 110), makeInputEvent(EV_ABS, ABS_Y, 110)});
    readAll(out, [](const std::vector<input_event>& e) { return contains(e, EV_ABS, ABS_MT_POSITION_Y, 110); });
    libevdev* state = nullptr;
    ASSERT_EQ(libevdev_new_from_fd(out, &state), 0);
    EXPECT_EQ(libevdev_get_slot_value(state, 0, ABS_MT_TRACKING_ID), 5);
    EXPECT_EQ(libevdev_get_slot_value(state, 0, ABS_MT_POSITION_X), 300);
    EXPECT_EQ(libevdev_get_slot_value(state, 0, ABS_MT_POSITION_Y), 110);
    EXPECT_EQ(libevdev_get_event_value(state, EV_KEY, BTN_TOUCH), 1);
    EXPECT_EQ(libevdev_get_event_value(state, EV_KEY, BTN_TOOL_FINGER), 1);
    libevdev_free(state);
}

TEST(TouchpadAssignments, AControlScrollRunsItsAssignmentAndOtherTouchesPassAsTheyCame)
{
    MultitouchPad pad("multitouch pad");
    Physical keyboard("pad keyboard", Physical::keyboard);
    const std::set<std::string> before = virtualDeviceNodes();
    ProgramPath path(QStringLiteral(R"([{"buttons": {"mappings": [
                         {"scroll": "down", "control": true, "action": "showDesktop"}]}}])"),
                     isTestDevice, {}, nullptr, 1500ms);
    path.taps.setTouchpadScrollModifiers(EventFlags::control);
    VirtualDevice outputs(before);
    ASSERT_TRUE(waitForOutput(outputs, "multitouch pad"));
    ASSERT_TRUE(waitForOutput(outputs, "pad keyboard"));
    const int out = outputs.fd(outputName("multitouch pad"));
    ASSERT_GE(out, 0);
    EXPECT_TRUE(isGrabbedElsewhere(pad.devnode()));
    {
        // The output device declares what the pad does.
        libevdev* declared = nullptr;
        ASSERT_EQ(libevdev_new_from_fd(out, &declared), 0);
        EXPECT_EQ(classifyEvdevDevice(declared), EvdevDeviceKind::touchpad);
        EXPECT_TRUE(libevdev_has_property(declared, INPUT_PROP_BUTTONPAD));
        EXPECT_EQ(libevdev_get_num_slots(declared), 5);
        EXPECT_EQ(libevdev_get_abs_resolution(declared, ABS_MT_POSITION_X), 10);
        EXPECT_EQ(libevdev_get_abs_maximum(declared, ABS_MT_POSITION_Y), 600);
        libevdev_free(declared);
    }
    const auto reportsOf = [](std::size_t count) {
        return [count](const std::vector<input_event>& seen) {
            return std::count_if(seen.begin(), seen.end(), [](const input_event& e) {
                       return e.type == EV_SYN && e.code == SYN_REPORT;
                   }) >= long(count);
        };
    };

    // Nothing held: the same frames.
    pad.sent.clear();
    pad.twoFingerScroll(10, 20);
    std::vector<input_event> seen = readAll(out, reportsOf(12));
    EXPECT_EQ(described(seen), described(pad.sent));

    // Control held: the assignment runs; the output's fingers rest where they landed, then lift.
    keyboard.send({key(KEY_LEFTCTRL, 1)});
    outputs.readUntil(seenKey(KEY_LEFTCTRL, 1));
    pad.sent.clear();
    pad.twoFingerScroll(10, 20);
    seen = readAll(out, [](const std::vector<input_event>& e) { return contains(e, EV_KEY, BTN_TOUCH, 0); });
    QElapsedTimer waited;
    waited.start();
    while (path.runner.ran.load() == 0 && waited.elapsed() < 20000) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_GE(path.runner.ran.load(), 1);
    EXPECT_EQ(
        std::count_if(seen.begin(), seen.end(),
                      [](const input_event& e) { return e.type == EV_ABS && e.code == ABS_MT_POSITION_Y; }),
        2)
        << "only where the two fingers landed:\n"
        << described(seen);
    EXPECT_TRUE(contains(seen, EV_ABS, ABS_MT_TRACKING_ID, -1));
    EXPECT_TRUE(contains(seen, EV_KEY, BTN_TOOL_DOUBLETAP, 0));
    keyboard.send({key(KEY_LEFTCTRL, 0)});
    outputs.readUntil(seenKey(KEY_LEFTCTRL, 0));

    // After it, touches pass again as they came.
    readAll(out, [](const std::vector<input_event>&) { return true; });
    pad.sent.clear();
    pad.twoFingerScroll(3, 15, 350, 150);
    seen = readAll(out, reportsOf(5));
    EXPECT_EQ(described(seen), described(pad.sent));

    // Its device service still hears the touches (from the output device, which the test lets
    // others read now), so using the pad makes it the last active device.
    ioctl(out, EVIOCGRAB, 0);
    LinuxHidEventSystem hid;
    std::unique_ptr<HidEventSystemClient> client = hid.createClient();
    ASSERT_TRUE(client);
    const std::shared_ptr<HidServiceClient> service = serviceOf(*client, {0x0D, 0x05}, "multitouch pad");
    ASSERT_TRUE(service);
    std::vector<HidValue> values;
    std::unique_ptr<HidInputDevice> input =
        service->openInputDevice([&](const HidValue& v) { values.push_back(v); });
    ASSERT_TRUE(input);
    pad.twoFingerScroll(3, 15, 420, 120);
    readAll(out, [&](const std::vector<input_event>&) { return !values.empty(); });
    EXPECT_FALSE(values.empty());

    // The time from a frame's write on the pad to its output's: printed, not judged.
    constexpr int kFrames = 300;
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    };
    std::vector<double> sentAt;
    readAll(out, [](const std::vector<input_event>&) { return true; });
    pad.send({makeInputEvent(EV_ABS, ABS_MT_TRACKING_ID, 900), makeInputEvent(EV_ABS, ABS_MT_POSITION_X, 10),
              makeInputEvent(EV_ABS, ABS_MT_POSITION_Y, 10), key(BTN_TOUCH, 1), key(BTN_TOOL_FINGER, 1)});
    std::thread writer([&] {
        for (int n = 1; n <= kFrames; ++n) {
            std::this_thread::sleep_for(3ms);
            sentAt.push_back(now());
            pad.send({makeInputEvent(EV_ABS, ABS_MT_POSITION_X, 10 + n % 2)});
        }
        pad.send(
            {makeInputEvent(EV_ABS, ABS_MT_TRACKING_ID, -1), key(BTN_TOUCH, 0), key(BTN_TOOL_FINGER, 0)});
    });
    seen = readAll(out, [](const std::vector<input_event>& e) { return contains(e, EV_KEY, BTN_TOUCH, 0); });
    writer.join();
    std::vector<double> latency;
    bool landing = true;
    for (const input_event& e : seen) {
        if (e.type != EV_ABS || e.code != ABS_MT_POSITION_X)
            continue;
        if (std::exchange(landing, false))
            continue;
        if (latency.size() < sentAt.size())
            latency.push_back(
                (double(e.input_event_sec) + double(e.input_event_usec) / 1e6 - sentAt[latency.size()]) *
                1e3);
    }
    std::sort(latency.begin(), latency.end());
    ASSERT_FALSE(latency.empty());
    std::printf("touchpad frame latency: p50 %.3f ms, p99 %.3f ms (%zu frames)\n",
                latency[latency.size() / 2], latency[latency.size() * 99 / 100], latency.size());
}

// udev's daemon for the life of the object where none runs (as in the virtual machine): libinput
// takes a device only once udev has seen it.
class UdevDaemon {
public:
    UdevDaemon()
    {
        if (access("/run/udev/control", F_OK) == 0 || access("/lib/systemd/systemd-udevd", X_OK) != 0)
            return;
        m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // Its output goes nowhere: a pipe nobody reads would stop it once full.
        m_daemon.setStandardOutputFile(QProcess::nullDevice());
        m_daemon.setStandardErrorFile(QProcess::nullDevice());
        m_daemon.start(QStringLiteral("/lib/systemd/systemd-udevd"), {});
        m_daemon.waitForStarted(20000);
        for (int tries = 0; tries < 500 && access("/run/udev/control", F_OK) != 0; ++tries)
            std::this_thread::sleep_for(20ms);
    }
    ~UdevDaemon()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.kill();
        m_daemon.waitForFinished(10000);
        // What the reader of a later case takes for a running daemon.
        unlink("/run/udev/control");
    }
    // Waits until udev has seen the device (while a daemon runs).
    static void await(const QByteArray& node)
    {
        struct stat info {};
        if (access("/run/udev/control", F_OK) != 0 || stat(node.constData(), &info) != 0)
            return;
        const std::string data = "/run/udev/data/c" + std::to_string(major(info.st_rdev)) + ":" +
                                 std::to_string(minor(info.st_rdev));
        for (int tries = 0; tries < 500 && access(data.c_str(), F_OK) != 0; ++tries)
            std::this_thread::sleep_for(20ms);
    }

private:
    QProcess m_daemon;
};

// What libinput makes of the gestures of a pad: the kinds of event `libinput debug-events`
// reports on the device node while `gestures` runs (empty, with the reason, when it cannot).
std::set<std::string> libinputKinds(const QByteArray& node, const std::function<void()>& gestures,
                                    std::string& reason)
{
    UdevDaemon::await(node);
    QProcess libinput;
    libinput.setProcessChannelMode(QProcess::MergedChannels);
    libinput.start(QStringLiteral("libinput"),
                   {QStringLiteral("debug-events"), QStringLiteral("--enable-tap"),
                    QStringLiteral("--device"), QString::fromLocal8Bit(node)});
    if (!libinput.waitForStarted(20000)) {
        reason = "libinput (package libinput-tools) does not start";
        return {};
    }
    QByteArray output;
    QElapsedTimer deadline;
    deadline.start();
    while (!output.contains("DEVICE_ADDED") && deadline.elapsed() < 20000 &&
           libinput.state() == QProcess::Running) {
        libinput.waitForReadyRead(100);
        output += libinput.readAll();
    }
    if (!output.contains("DEVICE_ADDED")) {
        libinput.kill();
        libinput.waitForFinished(5000);
        reason = "libinput does not take " + node.toStdString() + ": " +
                 (output + libinput.readAll()).toStdString();
        return {};
    }
    gestures();
    deadline.restart();
    while (deadline.elapsed() < 3000) {  // taps are told after their time-out
        libinput.waitForReadyRead(100);
        output += libinput.readAll();
    }
    libinput.kill();
    libinput.waitForFinished(5000);
    output += libinput.readAll();
    std::set<std::string> kinds;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        for (const QByteArray& word : words)
            if (word.startsWith("POINTER_") || word.startsWith("GESTURE_"))
                kinds.insert(word.toStdString() + (line.contains("BTN_RIGHT") ? " right" : ""));
    }
    return kinds;
}

// libinput reads the pad's output device as it reads the pad: the same taps, two-finger scrolls
// and three-finger swipes come of the same touches.
TEST(TouchpadAssignments, LibinputMakesTheSameGesturesOfTheOutputDevice)
{
    UdevDaemon udev;
    MultitouchPad pad("libinput pad");
    const auto gestures = [&pad] {
        const auto abs = [](quint16 code, qint32 value) { return makeInputEvent(EV_ABS, code, value); };
        pad.twoFingerScroll(12, 25, 300, 100, 10ms);
        std::this_thread::sleep_for(300ms);
        // A two-finger tap: down and up at once.
        pad.twoFingerScroll(0, 0, 400, 300);
        std::this_thread::sleep_for(600ms);
        // A three-finger swipe to the right.
        pad.send({abs(ABS_MT_SLOT, 0), abs(ABS_MT_TRACKING_ID, 100), abs(ABS_MT_POSITION_X, 200),
                  abs(ABS_MT_POSITION_Y, 300), abs(ABS_MT_SLOT, 1), abs(ABS_MT_TRACKING_ID, 101),
                  abs(ABS_MT_POSITION_X, 300), abs(ABS_MT_POSITION_Y, 300), abs(ABS_MT_SLOT, 2),
                  abs(ABS_MT_TRACKING_ID, 102), abs(ABS_MT_POSITION_X, 400), abs(ABS_MT_POSITION_Y, 300),
                  key(BTN_TOUCH, 1), key(BTN_TOOL_TRIPLETAP, 1), abs(ABS_X, 200), abs(ABS_Y, 300)});
        for (int n = 1; n <= 15; ++n) {
            std::this_thread::sleep_for(10ms);
            pad.send({abs(ABS_MT_SLOT, 0), abs(ABS_MT_POSITION_X, 200 + 20 * n), abs(ABS_MT_SLOT, 1),
                      abs(ABS_MT_POSITION_X, 300 + 20 * n), abs(ABS_MT_SLOT, 2),
                      abs(ABS_MT_POSITION_X, 400 + 20 * n), abs(ABS_X, 200 + 20 * n)});
        }
        pad.send({abs(ABS_MT_SLOT, 0), abs(ABS_MT_TRACKING_ID, -1), abs(ABS_MT_SLOT, 1),
                  abs(ABS_MT_TRACKING_ID, -1), abs(ABS_MT_SLOT, 2), abs(ABS_MT_TRACKING_ID, -1),
                  key(BTN_TOUCH, 0), key(BTN_TOOL_TRIPLETAP, 0)});
    };
    std::string reason;
    const std::set<std::string> source = libinputKinds(pad.devnode(), gestures, reason);
    if (source.empty())
        GTEST_SKIP() << reason;

    const std::set<std::string> before = virtualDeviceNodes();
    ProgramPath path(QStringLiteral(R"([{"buttons": {"mappings": [
                         {"scroll": "down", "control": true, "action": "showDesktop"}]}}])"),
                     isTestDevice, {}, nullptr, 1500ms);
    path.taps.setTouchpadScrollModifiers(EventFlags::control);
    VirtualDevice outputs(before);
    ASSERT_TRUE(waitForOutput(outputs, "libinput pad"));
    const int out = outputs.fd(outputName("libinput pad"));
    ASSERT_GE(out, 0);
    ioctl(out, EVIOCGRAB, 0);  // libinput reads it beside the test
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", out);
    char node[256] = {};
    ASSERT_GT(readlink(link, node, sizeof node - 1), 0);
    const std::set<std::string> output = libinputKinds(node, gestures, reason);
    EXPECT_EQ(output, source) << reason;
    for (const char* kind : {"POINTER_SCROLL_FINGER", "GESTURE_SWIPE_BEGIN", "POINTER_BUTTON right"})
        EXPECT_TRUE(source.count(kind)) << kind << " is among what libinput made of the pad";
}

// The program's own chain on the real stream: a second click of the left button too soon after
// the first is swallowed, press and release.
TEST_F(EndToEnd, DebouncesAClickThroughTheProgramsChain)
{
    constexpr quint64 kChainMouse = 7;
    EventPipelineHarness harness;
    harness.connect(kChainMouse, {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}});
    harness.setSchemes(QStringLiteral(R"([{"if": [{"device": {"category": "mouse"}}],
        "buttons": {"clickDebouncing": {"timeout": 60000, "buttons": [0]}}}])"));
    const EventMask left =
        eventMaskBit(InputEventType::leftMouseDown) | eventMaskBit(InputEventType::leftMouseUp);
    std::unique_ptr<EventTapHandle> chain = s_taps->createTap(
        {EventTapLocation::hid, EventTapPlacement::tailAppend, EventTapOptions::active, left},
        [&harness](EventTapProxy proxy, InputEvent& event) {
            if (event.hidEvent)
                event.hidEvent->senderID = kChainMouse;  // the harness's device
            return harness.tap.handle(proxy, event);
        });
    ASSERT_TRUE(chain);
    for (int click = 0; click < 2; ++click) {
        s_mouse->send({key(BTN_LEFT, 1)});
        s_mouse->send({key(BTN_LEFT, 0)});
    }
    s_keyboard->send({key(KEY_Z, 1)});
    s_keyboard->send({key(KEY_Z, 0)});
    const std::vector<input_event> seen = s_virtual->readUntil(seenKey(KEY_Z, 0));
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const input_event& e) {
                                return e.type == EV_KEY && e.code == BTN_LEFT && e.value == 1;
                            }),
              1);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const input_event& e) {
                                return e.type == EV_KEY && e.code == BTN_LEFT && e.value == 0;
                            }),
              1);
}

// Smooth scrolling on the real stream: the program's chain hands a wheel notch to the glide
// engine, whose frame clock is a thread of its own, and the glide's steps come out as several
// high-resolution wheel events that add up to the notch (reversed by the scheme in small).
TEST_F(EndToEnd, GlidesAWheelNotchInHighResolutionSteps)
{
    constexpr quint64 kChainMouse = 7;
    // The engine, its frame clocks and its log outlive the chains that hold it.
    SimFixture engineFixture;
    LinuxDisplayLinks frameClocks(engineFixture.sim->screens);
    const std::shared_ptr<SmoothScrollingEngine> engine = SmoothScrollingEngine::create(
        {.displayLinks = frameClocks,
         .clock = systemScheduler(),
         .log = EventLog(engineFixture.sim->systemLog, EventPipelineHarness::kSubsystem,
                         QString::fromLatin1(SmoothScrollingEngine::kLogCategory))});
    ASSERT_TRUE(engine->hasDisplayLink());
    EventPipelineHarness harness([&](const ChainSlot& slot) {
        return programTransformerFactory({.taps = *s_taps,
                                          .bundles = harness.bundles,
                                          .shortcuts = harness.shortcuts,
                                          .actions = harness.actions,
                                          .log = harness.sim.systemLog,
                                          .subsystem = EventPipelineHarness::kSubsystem,
                                          .smoothScrolling = engine})(slot);
    });
    EventTap programTap({.taps = harness.sim.eventTaps,
                         .accessibility = harness.sim.accessibility,
                         .manager = harness.manager,
                         .log = EventLog(harness.sim.systemLog, EventPipelineHarness::kSubsystem,
                                         QString::fromLatin1(EventTap::kLogCategory)),
                         .proxyStore = engine.get()});
    harness.connect(kChainMouse, {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}});
    // One notch glides one written notch: a minimum step of one notch's points, no speed-up.
    harness.setSchemes(
        QStringLiteral(R"([{"scrolling": {"smooth": true, "smoothStep": 50, "smoothSpeed": 1}}])"));
    std::unique_ptr<EventTapHandle> chain =
        s_taps->createTap({EventTapLocation::hid, EventTapPlacement::tailAppend, EventTapOptions::active,
                           eventMaskBit(InputEventType::scrollWheel)},
                          [&programTap](EventTapProxy proxy, InputEvent& event) {
                              if (!event.hidEvent)
                                  event.hidEvent = HidEvent{};
                              event.hidEvent->senderID = kChainMouse;  // the harness's device
                              return programTap.handle(proxy, event);
                          });
    ASSERT_TRUE(chain);

    s_mouse->send({makeInputEvent(EV_REL, REL_WHEEL, 1)});
    const auto total = [](const std::vector<input_event>& events, quint16 code) {
        qint32 sum = 0;
        for (const input_event& e : events)
            if (e.type == EV_REL && e.code == code)
                sum += e.value;
        return sum;
    };
    const std::vector<input_event> seen = s_virtual->readUntil([&](const std::vector<input_event>& e) {
        return total(e, REL_WHEEL_HI_RES) == -kHighResolutionPerNotch && total(e, REL_WHEEL) == -1;
    });
    EXPECT_GT(
        std::count_if(seen.begin(), seen.end(),
                      [](const input_event& e) { return e.type == EV_REL && e.code == REL_WHEEL_HI_RES; }),
        1);
    EXPECT_EQ(total(seen, REL_WHEEL_HI_RES), -kHighResolutionPerNotch);
    EXPECT_EQ(total(seen, REL_WHEEL), -1);
}

TEST_F(EndToEnd, SwallowsAKeyShortcut)
{
    s_keyboard->send({key(KEY_LEFTCTRL, 1)});
    s_keyboard->send({key(KEY_X, 1)});
    s_keyboard->send({key(KEY_X, 0)});
    s_keyboard->send({key(KEY_LEFTCTRL, 0)});
    s_keyboard->send({key(KEY_Y, 1)});
    s_keyboard->send({key(KEY_Y, 0)});
    const std::vector<input_event> seen = s_virtual->readUntil(seenKey(KEY_Y, 0));
    EXPECT_TRUE(contains(seen, EV_KEY, KEY_LEFTCTRL, 1));
    EXPECT_TRUE(contains(seen, EV_KEY, KEY_LEFTCTRL, 0));
    EXPECT_FALSE(contains(seen, EV_KEY, KEY_X, 1));
    EXPECT_TRUE(contains(seen, EV_KEY, KEY_Y, 1));
}

TEST_F(EndToEnd, ABlockedMainThreadLetsEventsThroughUnchanged)
{
    s_keyboard->send({key(KEY_B, 1)});
    s_keyboard->send({key(KEY_B, 0)});
    // The callback asks to drop B, too late: B went out unchanged, and the tap heard why.
    const std::vector<input_event> seen = s_virtual->readUntil(
        [](const std::vector<input_event>& e) { return contains(e, EV_KEY, KEY_B, 0) && s_timeouts > 0; });
    EXPECT_TRUE(contains(seen, EV_KEY, KEY_B, 1));
    EXPECT_EQ(s_timeouts, 1);
    // Switched on again by its callback, the tap has its say once more.
    s_mouse->send({key(BTN_SIDE, 1)});
    s_mouse->send({key(BTN_SIDE, 0)});
    EXPECT_TRUE(s_virtual->readUntil(seenKey(BTN_EXTRA, 0)).size() > 0);
    EXPECT_TRUE(s_tap->isEnabled());
}

// Each source writes through its own output device, named after it, which keeps the codes the
// program has no use for.
TEST_F(EndToEnd, EachDeviceWritesThroughItsOwnOutput)
{
    Physical dial("Dial mouse", Physical::mouse, {{EV_REL, REL_DIAL}, {EV_KEY, 0x118}});
    ASSERT_TRUE(waitForOutput(*s_virtual, "Dial mouse"));
    dial.send({makeInputEvent(EV_REL, REL_DIAL, 3)});
    dial.send({key(BTN_TASK, 1)});
    dial.send({key(BTN_TASK, 0)});
    dial.send({key(0x118, 1)});
    dial.send({key(0x118, 0)});
    const std::vector<Output> seen = s_virtual->readOutputsUntil(
        [](const std::vector<Output>& o) { return contains(VirtualDevice::events(o), EV_KEY, 0x118, 0); });
    for (const auto& [type, code, value] :
         {std::tuple{EV_REL, REL_DIAL, 3}, std::tuple{EV_KEY, BTN_TASK, 1}, std::tuple{EV_KEY, 0x118, 1}}) {
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                [&, type = type, code = code, value = value](const Output& o) {
                                    return o.device == outputName("Dial mouse") && o.event.type == type &&
                                           o.event.code == code && o.event.value == value;
                                }))
            << code;
    }
}

// A keystroke the program posts (back mapped to Control-C) comes with its modifier, held for the
// whole key.
TEST_F(EndToEnd, APostedKeystrokeCarriesItsModifiers)
{
    for (bool down : {true, false}) {
        InputEvent event = makeKeyboardEvent(KeyCode::ansiC, down);
        event.flags = EventFlags::control;
        s_taps->post(EventTapLocation::session, event);
    }
    const std::vector<input_event> seen =
        s_virtual->readUntil([](const std::vector<input_event>& e) { return contains(e, EV_KEY, KEY_LEFTCTRL, 0); });
    // Control is down from before C's press to after its release, so the desktop's repeat of a
    // held C repeats Control-C.
    const long control = indexOf(seen, EV_KEY, KEY_LEFTCTRL, 1);
    const long c = indexOf(seen, EV_KEY, KEY_C, 1);
    const long cUp = indexOf(seen, EV_KEY, KEY_C, 0);
    ASSERT_GE(control, 0);
    ASSERT_GT(c, control);
    ASSERT_GT(cUp, c);
    EXPECT_GT(indexOf(seen, EV_KEY, KEY_LEFTCTRL, 0), cUp);
}

// Shift held on the keyboard reaches the mouse's button: the Shift mapping fires.
TEST_F(EndToEnd, ShiftOnTheKeyboardQualifiesTheMouse)
{
    // Each step waits for the last, as a hand does.
    s_keyboard->send({key(KEY_LEFTSHIFT, 1)});
    ASSERT_TRUE(contains(s_virtual->readUntil(seenKey(KEY_LEFTSHIFT, 1)), EV_KEY, KEY_LEFTSHIFT, 1));
    s_mouse->send({key(BTN_SIDE, 1)});
    s_mouse->send({key(BTN_SIDE, 0)});
    const std::vector<input_event> seen = s_virtual->readUntil([](const std::vector<input_event>& e) {
        return contains(e, EV_KEY, BTN_FORWARD, 0) || contains(e, EV_KEY, BTN_EXTRA, 0);
    });
    s_keyboard->send({key(KEY_LEFTSHIFT, 0)});
    s_virtual->readUntil(seenKey(KEY_LEFTSHIFT, 0));
    EXPECT_TRUE(contains(seen, EV_KEY, BTN_FORWARD, 1));
    EXPECT_FALSE(contains(seen, EV_KEY, BTN_EXTRA, 1));
}

// A move far out of range comes out saturated, and the next one as it is.
TEST_F(EndToEnd, AMaximalMoveSaturatesAndTheNextComesOutAsItIs)
{
    s_mouse->send({makeInputEvent(EV_REL, REL_X, std::numeric_limits<qint32>::max())});
    s_mouse->send({makeInputEvent(EV_REL, REL_X, 2)});
    const std::vector<input_event> seen =
        s_virtual->readUntil([](const std::vector<input_event>& e) { return contains(e, EV_REL, REL_X, 2); });
    EXPECT_TRUE(contains(seen, EV_REL, REL_X, std::numeric_limits<qint32>::max()));
    EXPECT_TRUE(contains(seen, EV_REL, REL_X, 2));
}

// Records the actions the chain ran (on the input thread).
class RecordingRunner final : public ActionRunner {
public:
    void execute(const MappingAction& action, const EventLog&) override
    {
        std::lock_guard lock(m_mutex);
        m_ran.push_back(action);
    }
    std::vector<MappingAction> ran() const
    {
        std::lock_guard lock(m_mutex);
        return m_ran;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<MappingAction> m_ran;
};

class NotRecording final : public ButtonRecording {
public:
    bool recording() const override { return false; }
};

// Counts the times a held gesture's indicator was shown: the hold delay has passed.
class CountingIndicator final : public GestureIndicator {
public:
    void show(const std::optional<MappingAction>&, QPointF) override { shown.fetch_add(1); }
    void highlightDirection(double, double) override {}
    void hide() override {}
    std::atomic<int> shown{0};
};

// The program's own chain over the real stream, for the cases that need its transformers.
class ProgramChain {
public:
    static constexpr quint64 kChainMouse = 7;
    static constexpr qint32 kBrowser = 4242;

    // `buttonActions`: the chain runs the scheme's button mappings and gestures, its timers on
    // the input thread.
    ProgramChain(LinuxEventTaps& taps, const char* schemes, EventMask mask, bool buttonActions = false)
        : m_engine(SmoothScrollingEngine::create(
              {.displayLinks = m_frameClocks,
               .clock = systemScheduler(),
               .log = EventLog(m_engineFixture.sim->systemLog, EventPipelineHarness::kSubsystem,
                               QString::fromLatin1(SmoothScrollingEngine::kLogCategory))})),
          m_harness([this, &taps, buttonActions](const ChainSlot& slot) {
              return programTransformerFactory({.taps = taps,
                                                .bundles = m_harness.bundles,
                                                .shortcuts = m_harness.shortcuts,
                                                .actions = m_harness.actions,
                                                .log = m_harness.sim.systemLog,
                                                .subsystem = EventPipelineHarness::kSubsystem,
                                                .smoothScrolling = m_engine,
                                                .buttons = buttonActions ? &m_buttons : nullptr})(slot);
          }),
          m_tap({.taps = m_harness.sim.eventTaps,
                 .accessibility = m_harness.sim.accessibility,
                 .manager = m_harness.manager,
                 .log = EventLog(m_harness.sim.systemLog, EventPipelineHarness::kSubsystem,
                                 QString::fromLatin1(EventTap::kLogCategory)),
                 .proxyStore = m_engine.get()}),
          m_buttons({.taps = taps,
                     .scheduler = *taps.callbackThread(),
                     .keyRepeat = m_harness.sim.keyRepeat,
                     .forceOutOfDateMode = m_harness.forceOutOfDateMode,
                     .customGestures = m_harness.customGestures,
                     .recording = m_recording,
                     .actions = m_harness.actions,
                     .indicator = indicator,
                     .selectors = m_selectors})
    {
        m_harness.actions.registerRunner(&runner);
        m_harness.processes.processes[kBrowser] = {QStringLiteral("firefox")};
        m_harness.connect(kChainMouse, {{"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}});
        m_harness.setSchemes(QString::fromUtf8(schemes));
        m_chain = taps.createTap(
            {EventTapLocation::hid, EventTapPlacement::tailAppend, EventTapOptions::active, mask},
            [this](EventTapProxy proxy, InputEvent& event) {
                // Switched off by the guard, the chain's tap is switched on again, as the
                // program's own tap switches itself on.
                if (event.type == InputEventType::tapDisabledByTimeout)
                    m_chain->setEnabled(true);
                if (!event.hidEvent)
                    event.hidEvent = HidEvent{};
                event.hidEvent->senderID = kChainMouse;  // the harness's device
                event.setTargetProcessId(kBrowser);
                return m_tap.handle(proxy, event);
            });
    }
    bool isInstalled() const { return m_chain != nullptr; }
    PreferenceStore& preferences() { return m_harness.preferences; }

    RecordingRunner runner;
    CountingIndicator indicator;

private:
    NotRecording m_recording;
    NoWindowSelectors m_selectors;
    SimFixture m_engineFixture;
    LinuxDisplayLinks m_frameClocks{m_engineFixture.sim->screens};
    std::shared_ptr<SmoothScrollingEngine> m_engine;
    EventPipelineHarness m_harness;
    EventTap m_tap;
    ButtonActionsServices m_buttons;
    std::unique_ptr<EventTapHandle> m_chain;
};

// The scheme in small of the fixture reverses the wheel and remaps the side button; these
// cases leave the program's chain alone with the stream.
class EndToEndChain : public EndToEnd {
protected:
    void SetUp() override { s_tap->setEnabled(false); }
    void TearDown() override { s_tap->setEnabled(true); }
};

TEST_F(EndToEndChain, UniversalBackSendsTheBackKey)
{
    ProgramChain chain(*s_taps, R"([{"buttons": {"universalBackForward": true}}])",
                       eventMaskBit(InputEventType::otherMouseDown) |
                           eventMaskBit(InputEventType::otherMouseUp));
    ASSERT_TRUE(chain.isInstalled());
    s_mouse->send({key(BTN_SIDE, 1)});
    s_mouse->send({key(BTN_SIDE, 0)});
    const std::vector<input_event> seen = s_virtual->readUntil(seenKey(KEY_BACK, 0));
    EXPECT_TRUE(contains(seen, EV_KEY, KEY_BACK, 1));
    EXPECT_FALSE(contains(seen, EV_KEY, BTN_SIDE, 1));
}

TEST_F(EndToEndChain, ThreeLinesANotchScroll360Units)
{
    ProgramChain chain(*s_taps, R"([{"scrolling": {"distance": 3, "smooth": false}}])",
                       eventMaskBit(InputEventType::scrollWheel));
    ASSERT_TRUE(chain.isInstalled());
    s_mouse->send({makeInputEvent(EV_REL, REL_WHEEL, 1)});
    const std::vector<input_event> seen =
        s_virtual->readUntil([](const std::vector<input_event>& e) { return total(e, REL_WHEEL) == 3; });
    EXPECT_EQ(total(seen, REL_WHEEL_HI_RES), 3 * kHighResolutionPerNotch);
}

TEST_F(EndToEndChain, AHighResolutionQuarterNotchGlides)
{
    Physical fine("Fine wheel mouse", Physical::mouse, {{EV_REL, REL_WHEEL_HI_RES}});
    ASSERT_TRUE(waitForOutput(*s_virtual, "Fine wheel mouse"));
    ProgramChain chain(*s_taps, R"([{"scrolling": {"smooth": true, "smoothStep": 50, "smoothSpeed": 1}}])",
                       eventMaskBit(InputEventType::scrollWheel));
    ASSERT_TRUE(chain.isInstalled());
    fine.send({makeInputEvent(EV_REL, REL_WHEEL_HI_RES, 30)});
    QElapsedTimer settle;
    const std::vector<input_event> seen = s_virtual->readUntil([&](const std::vector<input_event>& e) {
        if (!settle.isValid() && !e.empty())
            settle.start();
        return settle.isValid() && settle.elapsed() > 1500;
    });
    EXPECT_GT(
        std::count_if(seen.begin(), seen.end(),
                      [](const input_event& e) { return e.type == EV_REL && e.code == REL_WHEEL_HI_RES; }),
        1);
    EXPECT_GT(total(seen, REL_WHEEL_HI_RES), 0);
}

input_event rel(quint16 code, qint32 value)
{
    return makeInputEvent(EV_REL, code, value);
}

long count(const std::vector<input_event>& events, quint16 type, quint16 code, qint32 value)
{
    return std::count_if(events.begin(), events.end(), [&](const input_event& e) {
        return e.type == type && e.code == code && e.value == value;
    });
}

// Sends a move no chain looks at and reads until it comes out: what the frames before it made
// has come out before it.
std::vector<input_event> readThroughMarker(Physical& mouse, VirtualDevice& outputs)
{
    mouse.send({rel(REL_Y, 7)});
    return outputs.readUntil([](const std::vector<input_event>& e) { return contains(e, EV_REL, REL_Y, 7); });
}

// A middle-button gesture after earlier motion: the drags' movement decides, with the display's
// pointer on the press (X11) and without it.
TEST_F(EndToEndChain, AMiddleButtonGestureGoesByTheDragsMovement)
{
    const EventMask mask = eventMaskBit(InputEventType::otherMouseDown) |
                           eventMaskBit(InputEventType::otherMouseUp) |
                           eventMaskBit(InputEventType::otherMouseDragged);
    for (const bool display : {false, true}) {
        ProgramChain chain(*s_taps, R"([{"buttons": {"mappings": [{"button": 2, "action": "desktopDownloadGesture"}]}}])",
                           mask, true);
        ASSERT_TRUE(chain.isInstalled());
        s_displayPointer = display;
        s_mouse->send({rel(REL_X, 300), rel(REL_Y, 100)});
        s_mouse->send({key(BTN_MIDDLE, 1)});
        s_mouse->send({rel(REL_X, 3)});
        s_mouse->send({rel(REL_X, 27)});
        s_mouse->send({key(BTN_MIDDLE, 0)});
        const std::vector<input_event> seen = readThroughMarker(*s_mouse, *s_virtual);
        s_displayPointer = false;
        const char* where = display ? "on X11" : "without a display";
        EXPECT_EQ(chain.runner.ran(),
                  std::vector<MappingAction>{MappingAction(MappingAction::SimpleAction::missionControlSpaceRight)})
            << where;
        EXPECT_FALSE(contains(seen, EV_KEY, BTN_MIDDLE, 1)) << where;
        EXPECT_EQ(total(seen, REL_X), 300) << where;
    }
}

// A custom gesture that zooms while the drag goes on: one zoom step for each 40 points.
TEST_F(EndToEndChain, AContinuousZoomDragZoomsAStepFor40Points)
{
    struct Case {
        const char* name;
        std::vector<qint32> drags;  // after the one that decides the direction
        long steps;
    } cases[] = {
        {"10 points", {10}, 0},
        {"40 points in four drags", {10, 10, 10, 10}, 1},
        {"80 points in four drags", {20, 20, 20, 20}, 2},
    };
    for (const Case& c : cases) {
        ProgramChain chain(*s_taps, R"([{"buttons": {"mappings": [{"button": 2, "action": {"customGesture": "Z"}}]}}])",
                           eventMaskBit(InputEventType::otherMouseDown) | eventMaskBit(InputEventType::otherMouseUp) |
                               eventMaskBit(InputEventType::otherMouseDragged),
                           true);
        ASSERT_TRUE(chain.isInstalled());
        DirectionalGestureActions actions;
        actions.rightAction = MappingAction(MappingAction::SimpleAction::zoomIn);
        chain.preferences().set(PreferenceKeys::customGestures,
                                {CustomGestureConfig(QStringLiteral("Z"), QStringLiteral("Zoom"), {}, actions)});
        s_mouse->send({key(BTN_MIDDLE, 1)});
        // A custom gesture takes no direction before the hold delay, which shows the indicator.
        QElapsedTimer held;
        held.start();
        while (chain.indicator.shown.load() == 0 && held.elapsed() < 20000) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_GT(chain.indicator.shown.load(), 0) << c.name;
        s_mouse->send({rel(REL_X, 20)});
        for (qint32 drag : c.drags)
            s_mouse->send({rel(REL_X, drag)});
        s_mouse->send({key(BTN_MIDDLE, 0)});
        const std::vector<input_event> seen = readThroughMarker(*s_mouse, *s_virtual);
        EXPECT_EQ(count(seen, EV_KEY, KEY_KPPLUS, 1), c.steps) << c.name;
        EXPECT_EQ(count(seen, EV_KEY, KEY_LEFTCTRL, 1), c.steps) << c.name;
        EXPECT_FALSE(contains(seen, EV_KEY, BTN_MIDDLE, 1)) << c.name;
    }
}

// The first frame of a mapped button, a custom gesture's button and a mapped key is let out
// by the guard as it came (a tap ahead of the chain hangs on it): its release follows it to
// the output device it went to, and nothing stays held there.
TEST_F(EndToEndChain, APressTheGuardLetOutIsReleasedOnItsOutput)
{
    const struct {
        const char* name;
        const char* schemes;
        Physical* device;
        quint16 code;
    } cases[] = {
        {"a mapped button",
         R"([{"buttons": {"mappings": [{"button": 3, "action": {"keystroke": {"keyCode": 8,
             "modifierFlagsRawValue": 262144}}}]}}])",
         s_mouse, BTN_SIDE},
        {"a custom gesture", R"([{"buttons": {"mappings": [{"button": 2, "action": {"customGesture": "Z"}}]}}])",
         s_mouse, BTN_MIDDLE},
        {"a mapped key", R"([{"buttons": {"mappings": [{"key": 0, "action": "showDesktop"}]}}])", s_keyboard,
         KEY_A},
    };
    const EventMask mask = eventMaskBit(InputEventType::otherMouseDown) |
                           eventMaskBit(InputEventType::otherMouseUp) |
                           eventMaskBit(InputEventType::otherMouseDragged) | eventMaskBit(InputEventType::keyDown) |
                           eventMaskBit(InputEventType::keyUp);
    for (const auto& c : cases) {
        ProgramChain chain(*s_taps, c.schemes, mask, true);
        ASSERT_TRUE(chain.isInstalled()) << c.name;
        std::atomic<bool> hung{false};
        EventTapHandle* handle = nullptr;
        const std::unique_ptr<EventTapHandle> hanging = s_taps->createTap(
            {EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, mask},
            [&](EventTapProxy, InputEvent& event) {
                if (event.type == InputEventType::tapDisabledByTimeout)
                    handle->setEnabled(true);
                else if (!hung.exchange(true))
                    std::this_thread::sleep_for(s_taps->timeLimit * 3);
                return EventTapAnswer::pass();
            });
        handle = hanging.get();
        c.device->send({key(c.code, 1)});
        c.device->send({key(c.code, 0)});
        // Clicked again, under the chain's mapping.
        c.device->send({key(c.code, 1)});
        c.device->send({key(c.code, 0)});
        s_mouse->send({rel(REL_Y, 7)});
        const std::vector<Output> seen = s_virtual->readOutputsUntil(
            [](const std::vector<Output>& e) { return contains(VirtualDevice::events(e), EV_REL, REL_Y, 7); });
        std::map<std::pair<std::string, quint16>, qint32> held;
        for (const Output& output : seen)
            if (output.event.type == EV_KEY)
                held[{output.device, output.event.code}] = output.event.value;
        for (const auto& [key, value] : held)
            EXPECT_EQ(value, 0) << c.name << ": " << key.first << " holds " << key.second;
        EXPECT_TRUE(held.count({outputName(c.device == s_mouse ? "mouse" : "keyboard"), c.code}))
            << c.name << ": the guard let the press out";
    }
}

// Control or Super x 3 on the wheel: a plain scroll three times as far reaches the application.
// The modifier the chain acted on is let go of once, before the scroll's first step, and (with
// smooth scrolling) pressed again once, after the glide's last; never between steps. Released
// meanwhile (smooth scrolling off), it stays up.
TEST_F(EndToEndChain, ControlChangesTheSpeedOfAPlainScroll)
{
    struct Case {
        const char* name;
        const char* schemes;
        quint16 modifier;
        bool smooth;
    } cases[] = {
        {"control, smooth scrolling off",
         R"([{"scrolling": {"smooth": false, "modifiers": {"control": {"type": "changeSpeed", "scale": 3}}}}])",
         KEY_LEFTCTRL, false},
        {"control, smooth scrolling on",
         R"([{"scrolling": {"smooth": true, "smoothStep": 50, "smoothSpeed": 1,
              "modifiers": {"control": {"type": "changeSpeed", "scale": 3}}}}])",
         KEY_LEFTCTRL, true},
        {"super, smooth scrolling on",
         R"([{"scrolling": {"smooth": true, "smoothStep": 50, "smoothSpeed": 1,
              "modifiers": {"command": {"type": "changeSpeed", "scale": 3}}}}])",
         KEY_LEFTMETA, true},
    };
    for (const Case& c : cases) {
        ProgramChain chain(*s_taps, c.schemes, eventMaskBit(InputEventType::scrollWheel));
        ASSERT_TRUE(chain.isInstalled());
        s_keyboard->send({key(c.modifier, 1)});
        ASSERT_TRUE(contains(s_virtual->readUntil(seenKey(c.modifier, 1)), EV_KEY, c.modifier, 1)) << c.name;
        for (int notch = 0; notch < 3; ++notch)
            s_mouse->send({rel(REL_WHEEL, 1)});
        QElapsedTimer settle;
        std::vector<input_event> seen = s_virtual->readUntil([&](const std::vector<input_event>& e) {
            if (!settle.isValid() && total(e, REL_WHEEL) == 9)
                settle.start();
            return settle.isValid() && settle.elapsed() > 1000;
        });
        // The outputs are read one after another: their events in the order they were written.
        std::stable_sort(seen.begin(), seen.end(), [](const input_event& a, const input_event& b) {
            return std::pair(a.input_event_sec, a.input_event_usec) < std::pair(b.input_event_sec, b.input_event_usec);
        });
        s_keyboard->send({key(c.modifier, 0)});
        const std::vector<input_event> after = readThroughMarker(*s_mouse, *s_virtual);
        EXPECT_EQ(total(seen, REL_WHEEL_HI_RES), 9 * kHighResolutionPerNotch) << c.name;
        EXPECT_EQ(total(seen, REL_WHEEL), 9) << c.name;
        long first = -1;
        long last = -1;
        for (long i = 0; i < long(seen.size()); ++i) {
            if (seen[std::size_t(i)].type == EV_REL && seen[std::size_t(i)].code == REL_WHEEL_HI_RES) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        EXPECT_EQ(count(seen, EV_KEY, c.modifier, 0), 1) << c.name;
        EXPECT_LT(indexOf(seen, EV_KEY, c.modifier, 0), first) << c.name << ": let go of before the first step";
        EXPECT_EQ(count(seen, EV_KEY, c.modifier, 1), c.smooth ? 1 : 0) << c.name;
        if (c.smooth) {
            EXPECT_GT(indexOf(seen, EV_KEY, c.modifier, 1), last) << c.name << ": pressed again after the last";
        }
        EXPECT_EQ(count(after, EV_KEY, c.modifier, 0), c.smooth ? 1 : 0) << c.name << ": the user's release";
        EXPECT_EQ(count(after, EV_KEY, c.modifier, 1), 0) << c.name;
    }
}

TEST_F(EndToEnd, TakesADevicePluggedInWhileRunning)
{
    Physical later("mouse plugged in later", Physical::mouse);
    // Until the backend has it, its presses reach nobody; keep pressing until one comes out.
    bool remapped = false;
    for (int tries = 0; tries < 100 && !remapped; ++tries) {
        later.send({key(BTN_SIDE, 1)});
        later.send({key(BTN_SIDE, 0)});
        const std::vector<input_event> seen =
            s_virtual->readUntil([start = QElapsedTimer()](const std::vector<input_event>& e) mutable {
                if (!start.isValid())
                    start.start();
                return contains(e, EV_KEY, BTN_EXTRA, 0) || start.elapsed() > 200;
            });
        remapped = contains(seen, EV_KEY, BTN_EXTRA, 0);
    }
    EXPECT_TRUE(remapped);
    EXPECT_TRUE(isGrabbedElsewhere(later.devnode()));
}

// --- Failures of the reader's system calls ------------------------------------------------

// What the failing call is aimed at: the device of this name or number (none: every call).
struct FailureTarget {
    std::string name;
    dev_t device = 0;
    int error = EIO;
    int calls = 0;  // calls of the failing kind seen
};
FailureTarget g_target;
QStringList g_warnings;

bool aimedAt(int fd)
{
    struct stat info;
    return g_target.device == 0 || (fstat(fd, &info) == 0 && info.st_rdev == g_target.device);
}
bool aimedAt(const libevdev* dev)
{
    return g_target.name.empty() || g_target.name == libevdev_get_name(dev);
}

dev_t deviceNumber(const char* devnode)
{
    struct stat info;
    return stat(devnode, &info) == 0 ? info.st_rdev : 0;
}

// Replaces one call for the life of the object, and collects the warnings meanwhile.
class FailingCall {
public:
    explicit FailingCall(void (*install)(EvdevSystemCalls&))
    {
        g_warnings.clear();
        install(evdevSystemCalls());
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { g_warnings << text; });
    }
    ~FailingCall()
    {
        evdevSystemCalls() = EvdevSystemCalls::system();
        qInstallMessageHandler(m_previous);
        g_target = {};
    }

private:
    QtMessageHandler m_previous;
};

TEST(ReaderFailures, AreReportedAndLeaveTheDevicesToTheDesktop)
{
    Physical mouse("Failure test mouse", Physical::mouse);
    Physical keyboard("Failure test keyboard", Physical::keyboard);
    struct Case {
        const char* call;
        void (*install)(EvdevSystemCalls&);
        bool starts;          // whether the reader starts
        const char* warning;  // what the warning names beside the system's reason
        bool mouseGrabbed;
        bool keyboardGrabbed;
        bool readMouse = false;  // the failure shows when the mouse is used
    };
    const Case cases[] = {
        {"epoll_create1",
         [](EvdevSystemCalls& c) {
             c.epollCreate = [](int) {
                 errno = EMFILE;
                 return -1;
             };
         },
         false, "epoll_create1", false, false},
        {"eventfd",
         [](EvdevSystemCalls& c) {
             c.eventFd = [](unsigned, int) {
                 errno = EMFILE;
                 return -1;
             };
         },
         false, "eventfd", false, false},
        {"epoll_ctl of the wake-up",
         [](EvdevSystemCalls& c) {
             c.epollCtl = [](int, int, int, epoll_event*) {
                 errno = ENOMEM;
                 return -1;
             };
         },
         false, "epoll_ctl", false, false},
        {"epoll_ctl of a device",
         [](EvdevSystemCalls& c) {
             c.epollCtl = [](int epoll, int op, int fd, epoll_event* event) {
                 if (op == EPOLL_CTL_ADD && g_target.device && aimedAt(fd)) {
                     errno = ENOSPC;
                     return -1;
                 }
                 return ::epoll_ctl(epoll, op, fd, event);
             };
         },
         true, "Failure test mouse", false, true},
        {"fcntl",
         [](EvdevSystemCalls& c) {
             c.setNonBlocking = [](int) {
                 errno = EBADF;
                 return -1;
             };
         },
         true, "lock lights of Tervalin end-to-end Failure test keyboard", true, true},
        {"open",
         [](EvdevSystemCalls& c) {
             c.open = [](const char* path, int flags) {
                 struct stat info;
                 if (stat(path, &info) == 0 && info.st_rdev == g_target.device) {
                     errno = EACCES;
                     return -1;
                 }
                 return ::open(path, flags);
             };
         },
         true, "/dev/input/event", false, true},
        {"libevdev setup",
         [](EvdevSystemCalls& c) {
             c.newFromFd = [](int fd, libevdev** dev) {
                 return aimedAt(fd) ? -ENOMEM : libevdev_new_from_fd(fd, dev);
             };
         },
         true, "cannot read the input device", false, true},
        {"EVIOCGRAB",
         [](EvdevSystemCalls& c) {
             c.grab = [](libevdev* dev, libevdev_grab_mode mode) {
                 return aimedAt(dev) && mode == LIBEVDEV_GRAB ? -EBUSY : libevdev_grab(dev, mode);
             };
         },
         true, "Failure test mouse", false, true},
        {"read of a device",
         [](EvdevSystemCalls& c) {
             c.read = [](int fd, void* data, size_t size) -> ssize_t {
                 if (aimedAt(fd)) {
                     errno = EIO;
                     return -1;
                 }
                 return ::read(fd, data, size);
             };
         },
         true, "Failure test mouse", false, true, true},
        {"epoll_wait",
         [](EvdevSystemCalls& c) {
             c.epollWait = [](int, epoll_event*, int, int) {
                 errno = EBADF;
                 return -1;
             };
         },
         true, "epoll_wait", false, false},
        {"write",
         [](EvdevSystemCalls& c) {
             c.write = [](int, const void*, size_t) -> ssize_t {
                 errno = EIO;
                 return -1;
             };
         },
         true, "Tervalin: Tervalin end-to-end Failure test mouse", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        g_target = {};
        if (std::string(c.call) == "epoll_ctl of a device" || std::string(c.call) == "open" ||
            std::string(c.call) == "libevdev setup" || std::string(c.call) == "read of a device")
            g_target.device = deviceNumber(mouse.devnode());
        if (std::string(c.call) == "EVIOCGRAB")
            g_target.name = std::string(kTestDevicePrefix) + "Failure test mouse";
        QElapsedTimer quitting;
        {
            FailingCall failing(c.install);
            Result<std::unique_ptr<EvdevInput>> input =
                EvdevInput::start([](std::vector<InputEvent>&) {}, nullptr, isTestDevice);
            EXPECT_EQ(bool(input), c.starts) << (input ? std::string() : input.message().toStdString());
            if (!input)
                g_warnings << input.message();
            if (c.readMouse) {
                for (int i = 0; i < 3; ++i)
                    mouse.send({makeInputEvent(EV_REL, REL_X, 1)});
            }
            // The reader reports from its own thread: give it a moment.
            QElapsedTimer wait;
            wait.start();
            const QString reason = QString::fromLocal8Bit(std::strerror(
                std::string(c.call) == "epoll_create1" || std::string(c.call) == "eventfd" ? EMFILE
                : std::string(c.call) == "epoll_ctl of the wake-up"                        ? ENOMEM
                : std::string(c.call) == "epoll_ctl of a device"                           ? ENOSPC
                : std::string(c.call) == "fcntl" || std::string(c.call) == "epoll_wait"    ? EBADF
                : std::string(c.call) == "open"                                            ? EACCES
                : std::string(c.call) == "libevdev setup"                                  ? ENOMEM
                : std::string(c.call) == "EVIOCGRAB"                                       ? EBUSY
                                                                                           : EIO));
            const auto reported = [&] {
                return std::count_if(g_warnings.begin(), g_warnings.end(), [&](const QString& w) {
                    return w.contains(QString::fromLatin1(c.warning)) && w.contains(reason);
                });
            };
            while (reported() == 0 && wait.elapsed() < 3000)
                std::this_thread::sleep_for(10ms);
            EXPECT_EQ(reported(), 1) << g_warnings.join(QLatin1Char('\n')).toStdString();
            // The devices go back right after the warning.
            wait.restart();
            while ((isGrabbedElsewhere(mouse.devnode()) != c.mouseGrabbed ||
                    isGrabbedElsewhere(keyboard.devnode()) != c.keyboardGrabbed) &&
                   wait.elapsed() < 1000)
                std::this_thread::sleep_for(10ms);
            EXPECT_EQ(isGrabbedElsewhere(mouse.devnode()), c.mouseGrabbed);
            EXPECT_EQ(isGrabbedElsewhere(keyboard.devnode()), c.keyboardGrabbed);
            quitting.start();
        }
        EXPECT_LT(quitting.elapsed(), 1000);
    }
}

// The key events written to one output device, kept by the writer as each write returns: what
// the device carried, whatever its readers lose (a device's reader is given a few dozen events
// of room by the kernel, and one that falls behind loses what comes meanwhile). `count` events
// of `events` are written; each writer keeps one.
struct WriteRecord {
    static constexpr std::size_t kRoom = 1 << 16;
    std::atomic<quint64>* count = nullptr;
    const input_event* events = nullptr;

    // The key events recorded since `from` (a count read earlier).
    std::vector<input_event> since(quint64 from) const
    {
        const quint64 to = count->load(std::memory_order_acquire);
        return {events + from, events + std::max(from, to)};
    }
    // How many of them are releases.
    long releasesSince(quint64 from) const
    {
        const std::vector<input_event> keys = since(from);
        return long(
            std::count_if(keys.begin(), keys.end(), [](const input_event& e) { return e.value == 0; }));
    }
};

// The program's writes to the output device whose uinput descriptor is `g_recordedFd`, recorded
// by a write call put in place of the system's for the suites that compare (the program writes
// to one output under a lock, so the record has one writer at a time).
std::atomic<int> g_recordedFd{-1};
std::atomic<quint64> g_programWriteCount{0};
std::array<input_event, WriteRecord::kRoom> g_programWrites{};
ssize_t (*g_systemWrite)(int, const void*, size_t) = nullptr;

ssize_t recordingWrite(int fd, const void* data, size_t size)
{
    const ssize_t written = g_systemWrite(fd, data, size);
    if (written <= 0 || fd != g_recordedFd.load(std::memory_order_acquire))
        return written;
    const auto* events = static_cast<const input_event*>(data);
    quint64 count = g_programWriteCount.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < std::size_t(written) / sizeof(input_event) && count < WriteRecord::kRoom; ++i)
        if (events[i].type == EV_KEY)
            g_programWrites[count++] = events[i];
    g_programWriteCount.store(count, std::memory_order_release);
    return written;
}

// This process's uinput descriptor of the device at `eventNode` (-1: none): the one the kernel
// names as the device's input node.
int uinputDescriptorOf(const std::string& eventNode)
{
    const std::string link = "/sys/class/input/" + eventNode.substr(eventNode.rfind('/') + 1) + "/device";
    char target[PATH_MAX] = {};
    if (readlink(link.c_str(), target, sizeof target - 1) <= 0)
        return -1;
    const std::string input = std::string(target).substr(std::string(target).rfind('/') + 1);
    DIR* dir = opendir("/proc/self/fd");
    int found = -1;
    while (dir && found < 0) {
        const dirent* entry = readdir(dir);
        if (!entry)
            break;
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        char opened[PATH_MAX] = {};
        if (readlink(path.c_str(), opened, sizeof opened - 1) <= 0 || std::strcmp(opened, "/dev/uinput") != 0)
            continue;
        char name[64] = {};
        const int fd = std::atoi(entry->d_name);
        if (ioctl(fd, UI_GET_SYSNAME(sizeof name), name) >= 0 && input == name)
            found = fd;
    }
    if (dir)
        closedir(dir);
    return found;
}

// The program's chain on the input thread over real devices, with the main thread away: blocked,
// in a modal loop, or busy most of the time. Rates are the test's; no case measures time, the
// latency figures are printed.
class MainThreadAway : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_mouse = new Physical("away mouse", Physical::mouse);
        s_keyboard = new Physical("away keyboard", Physical::keyboard);
        const std::set<std::string> before = virtualDeviceNodes();
        s_fixture = new SimFixture;
        s_frameClocks = new LinuxDisplayLinks(s_fixture->sim->screens);
        // The side button goes out as the forward button; a notch glides.
        // What the program writes can be recorded (see WriteRecord).
        g_systemWrite = evdevSystemCalls().write;
        evdevSystemCalls().write = recordingWrite;
        s_path = new ProgramPath(QStringLiteral(R"([{"buttons": {"mappings": [
                                     {"button": 3, "action": "mouse.button.forward"}]},
                                     "scrolling": {"smooth": true, "smoothStep": 50, "smoothSpeed": 1}}])"),
                                 isTestDevice, {}, s_frameClocks, 1500ms);
        s_virtual = new VirtualDevice(before);
    }
    static void TearDownTestSuite()
    {
        delete s_virtual;
        delete s_path;
        g_recordedFd = -1;
        evdevSystemCalls().write = g_systemWrite;
        delete s_frameClocks;
        delete s_fixture;
        delete s_keyboard;
        delete s_mouse;
    }

    // What came out of the keyboard's output while `send` ran on a thread of its own, read on
    // another, until `keys` releases came out (or nothing more came); the main thread does
    // `meanwhile` until then.
    static std::vector<input_event> typeWhile(const std::function<void()>& send, long keys,
                                              const std::function<void(const std::atomic<bool>&)>& meanwhile)
    {
        return typeWhile(s_virtual->fd(outputName("away keyboard")), send, keys, meanwhile);
    }
    // The same, read from each of the output devices `fds` at once, until `keys` releases came
    // out of each (or nothing more came); what came out of each.
    static std::vector<std::vector<input_event>> typeWhile(
        const std::vector<int>& fds, const std::function<void()>& send, long keys,
        const std::function<void(const std::atomic<bool>&)>& meanwhile)
    {
        std::vector<std::vector<input_event>> seen(fds.size());
        for (std::vector<input_event>& each : seen)
            each.reserve(std::size_t(keys) * 4);
        std::atomic<bool> done{false};
        std::thread reader([&] {
            // The test's reader of the outputs goes first where it may (root in the virtual
            // machine), so that it does not lose events itself when every processor is busy.
            const sched_param first{.sched_priority = 50};
            if (const int refused = pthread_setschedparam(pthread_self(), SCHED_FIFO, &first))
                std::printf("the test's reader runs at normal priority: %s\n", std::strerror(refused));
            std::vector<long> released(fds.size(), 0);
            std::vector<pollfd> ready;
            for (int fd : fds)
                ready.push_back({.fd = fd, .events = POLLIN, .revents = 0});
            QElapsedTimer quiet;
            quiet.start();
            while (*std::min_element(released.begin(), released.end()) < keys && quiet.elapsed() < 20000) {
                if (::poll(ready.data(), nfds_t(ready.size()), 100) <= 0)
                    continue;
                for (std::size_t n = 0; n < fds.size(); ++n) {
                    // Many events a read: an emulated machine's reader that takes one a call
                    // falls behind and its own buffer overflows.
                    input_event events[256];
                    ssize_t got;
                    while ((got = ::read(fds[n], events, sizeof events)) > 0) {
                        for (ssize_t i = 0; i < got / ssize_t(sizeof(input_event)); ++i) {
                            const input_event& e = events[i];
                            if (e.type != EV_KEY && !(e.type == EV_SYN && e.code == SYN_DROPPED))
                                continue;
                            seen[n].push_back(e);
                            released[n] += e.type == EV_KEY && e.value == 0;
                            quiet.restart();
                        }
                    }
                }
            }
            done = true;
        });
        std::thread sender(send);
        meanwhile(done);
        sender.join();
        reader.join();
        return seen;
    }
    static std::vector<input_event> typeWhile(int fd, const std::function<void()>& send, long keys,
                                              const std::function<void(const std::atomic<bool>&)>& meanwhile)
    {
        return typeWhile(std::vector{fd}, send, keys, meanwhile)[0];
    }
    // What each writer recorded while `send` ran on a thread of its own, until `keys` releases
    // were recorded by each (or nothing more came for 10 s); the main thread does `meanwhile`
    // until then.
    static std::vector<std::vector<input_event>>
    typeRecorded(const std::vector<const WriteRecord*>& records, const std::function<void()>& send, long keys,
                 const std::function<void(const std::atomic<bool>&)>& meanwhile)
    {
        std::vector<quint64> from;
        for (const WriteRecord* record : records)
            from.push_back(record->count->load(std::memory_order_acquire));
        std::atomic<bool> done{false};
        std::thread sender([&] {
            send();
            std::vector<quint64> last = from;
            QElapsedTimer quiet;
            quiet.start();
            for (bool all = false; !all && quiet.elapsed() < 10000;) {
                std::this_thread::sleep_for(20ms);
                all = true;
                for (std::size_t n = 0; n < records.size(); ++n) {
                    const quint64 now = records[n]->count->load(std::memory_order_acquire);
                    if (now != last[n])
                        quiet.restart();
                    last[n] = now;
                    all = all && records[n]->releasesSince(from[n]) >= keys;
                }
            }
            done = true;
        });
        meanwhile(done);
        sender.join();
        std::vector<std::vector<input_event>> seen;
        for (std::size_t n = 0; n < records.size(); ++n)
            seen.push_back(records[n]->since(from[n]));
        return seen;
    }

    // How many of the typed keys did not come out (-1: the reading side itself lost events, so
    // nothing can be said of the program: on an emulated machine whose host is busy, the test's
    // own reader of the output device can fall behind the kernel's buffer). With `judge`, checks
    // that they came out each released before the next, none stuck, none twice, and in order.
    static long lostKeys(const std::vector<input_event>& seen, const std::vector<quint16>& typed, bool judge)
    {
        std::vector<quint16> pressed;
        quint16 down = 0;
        for (const input_event& e : seen) {
            if (e.type == EV_SYN) {
                if (judge)
                    std::printf("the test's reader of the output lost events: this pass is not judged\n");
                return -1;
            }
            if (e.value == 1) {
                EXPECT_TRUE(!judge || down == 0) << "a key still down when the next went down";
                down = e.code;
                pressed.push_back(e.code);
            } else if (e.value == 0) {
                EXPECT_TRUE(!judge || e.code == down) << "a release of a key that was not down";
                down = 0;
            }
        }
        if (judge) {
            EXPECT_EQ(down, 0) << "a key stuck down";
            EXPECT_EQ(pressed, typed);
        }
        return long(typed.size()) - long(pressed.size());
    }
    static void expectTyped(const std::vector<input_event>& seen, const std::vector<quint16>& typed)
    {
        EXPECT_EQ(lostKeys(seen, typed, true), 0);
    }

    static inline Physical* s_mouse = nullptr;
    static inline Physical* s_keyboard = nullptr;
    static inline SimFixture* s_fixture = nullptr;
    static inline LinuxDisplayLinks* s_frameClocks = nullptr;
    static inline ProgramPath* s_path = nullptr;
    static inline VirtualDevice* s_virtual = nullptr;
};

constexpr std::array<quint16, 8> kLetters{KEY_A, KEY_S, KEY_D, KEY_F, KEY_J, KEY_K, KEY_L, KEY_E};

// The main thread stands still for 2 s while a remapped click and a wheel notch come in: the
// mapping and its release come out, and the notch glides once.
TEST_F(MainThreadAway, ABlockedMainThreadHoldsNothingUp)
{
    ASSERT_TRUE(s_virtual->isOpen());
    s_mouse->send({key(BTN_SIDE, 1)});
    s_mouse->send({key(BTN_SIDE, 0)});
    s_mouse->send({makeInputEvent(EV_REL, REL_WHEEL, 1)});
    std::this_thread::sleep_for(2s);  // the main thread blocked
    const std::vector<input_event> seen = s_virtual->readUntil([](const std::vector<input_event>& e) {
        return contains(e, EV_KEY, BTN_EXTRA, 0) && total(e, REL_WHEEL) >= 1;
    });
    EXPECT_TRUE(contains(seen, EV_KEY, BTN_EXTRA, 1));
    EXPECT_TRUE(contains(seen, EV_KEY, BTN_EXTRA, 0));
    EXPECT_FALSE(contains(seen, EV_KEY, BTN_SIDE, 1) || contains(seen, EV_KEY, BTN_SIDE, 0));
    EXPECT_GT(
        std::count_if(seen.begin(), seen.end(),
                      [](const input_event& e) { return e.type == EV_REL && e.code == REL_WHEEL_HI_RES; }),
        1)
        << "glided in steps";
    EXPECT_EQ(total(seen, REL_WHEEL_HI_RES), kHighResolutionPerNotch) << "one notch, applied once";
    EXPECT_EQ(total(seen, REL_WHEEL), 1);
}

// A floor to compare the reader with: the trivial pass-through program (a blocking read and a
// write of what was read), over a keyboard of its own, writing to an output device of its own;
// the key events it wrote are recorded as it writes them.
class PassThrough {
public:
    PassThrough() : m_source("pass-through keyboard", Physical::keyboard, {}, "floor ")
    {
        // The record, in memory that the pass-through opens by its name under /proc: its count
        // in the first kHeader bytes, then the events.
        const std::size_t size = kHeader + WriteRecord::kRoom * sizeof(input_event);
        m_memory = memfd_create("pass-through record", MFD_CLOEXEC);
        if (m_memory < 0 || ftruncate(m_memory, off_t(size)) != 0)
            return;
        m_mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, m_memory, 0);
        if (m_mapped == MAP_FAILED)
            return;
        m_record.count = new (m_mapped) std::atomic<quint64>(0);
        m_record.events = reinterpret_cast<const input_event*>(static_cast<char*>(m_mapped) + kHeader);
        const QString file = QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(m_memory);
        m_process.start(QStringLiteral(PASS_THROUGH_PROGRAM), {QString::fromUtf8(m_source.devnode()), file});
        if (!m_process.waitForReadyRead(60000))
            return;
        const QByteArray node = m_process.readLine().trimmed();
        for (int tries = 0; tries < 200 && m_fd < 0; ++tries) {
            m_fd = open(node.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (m_fd < 0)
                std::this_thread::sleep_for(50ms);
        }
        if (m_fd >= 0)
            ioctl(m_fd, EVIOCGRAB, 1);
    }
    ~PassThrough()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_process.kill();
        m_process.waitForFinished(60000);
        if (m_mapped != MAP_FAILED)
            munmap(m_mapped, kHeader + WriteRecord::kRoom * sizeof(input_event));
        if (m_memory >= 0)
            close(m_memory);
    }
    Physical& source() { return m_source; }
    int output() const { return m_fd; }
    qint64 processId() const { return m_process.processId(); }
    const WriteRecord& written() const { return m_record; }
    // Why it did not start, as it said.
    std::string failure()
    {
        return m_process.readAllStandardError().toStdString() + m_process.errorString().toStdString();
    }

private:
    static constexpr std::size_t kHeader = 64;  // the pass-through's RECORD_HEADER
    Physical m_source;
    QProcess m_process;
    int m_fd = -1;
    int m_memory = -1;
    void* m_mapped = MAP_FAILED;
    WriteRecord m_record;
};

// The processor time a thread has taken, in ms.
double threadCpuMs(qint64 process, qint64 thread)
{
    QFile stat(QStringLiteral("/proc/%1/task/%2/stat").arg(process).arg(thread));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // After the name in parentheses: utime and stime are the 12th and 13th fields.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) * 1000 / double(sysconf(_SC_CLK_TCK));
}

// 2,000 keys at one every 3 ms, and 2,000 in bursts of 8 keys 2 ms apart, with the machine
// idle and with every processor busy, while the main thread is blocked throughout: the
// program's reader (its priority raised as the program raises it) loses no more keys than the
// trivial pass-through typed to at the same time (the kernel drops what a reader leaves too
// long in the device's buffer), and when the pass-through loses none they come out in order,
// none stuck; bursts on a busy machine are printed only. What each output carried is taken
// from its writer's record, which nothing drops. The counts, and the processor time each reader
// took, are printed.
TEST_F(MainThreadAway, KeysAtSpeedComeOutAsCompletelyAsThroughAPassThrough)
{
    g_recordedFd = uinputDescriptorOf(s_virtual->node(outputName("away keyboard")));
    ASSERT_GE(g_recordedFd.load(), 0) << "the program's keyboard output was not found";
    const WriteRecord program{&g_programWriteCount, g_programWrites.data()};
    std::atomic<qint64> readerThread{0};
    s_path->taps.callbackThread()->async([&] { readerThread = ::gettid(); });
    while (readerThread == 0)
        std::this_thread::sleep_for(1ms);
    LinuxThreadPriority priority;
    priority.raise(readerThread, [](const ThreadPriority::Answer& answer) {
        std::printf("reader thread: %s\n", qPrintable(answer.detail));
    });
    PassThrough floor;
    ASSERT_GE(floor.output(), 0) << "the pass-through did not start: " << floor.failure();
    std::vector<quint16> typed;
    for (int n = 0; n < 2000; ++n)
        typed.push_back(kLetters[std::size_t(n) % kLetters.size()]);
    for (const bool busy : {false, true}) {
        std::optional<ProcessorHog> hog;
        if (busy)
            hog.emplace();
        for (const bool bursts : {false, true}) {
            const char* load = busy ? "every processor busy" : "idle";
            const char* pattern = bursts ? "bursts of 8 keys 2 ms apart" : "one key every 3 ms";
            SCOPED_TRACE(std::string(pattern) + ", " + load);
            const double floorCpu = threadCpuMs(floor.processId(), floor.processId());
            const double readerCpu = threadCpuMs(::getpid(), readerThread);
            // Both at once, each key typed on both keyboards (in turn first on one, then on the
            // other), so that both readers meet the same machine.
            const std::vector<std::vector<input_event>> seen = typeRecorded(
                {&floor.written(), &program},
                [&] {
                    auto next = std::chrono::steady_clock::now();
                    for (std::size_t n = 0; n < typed.size(); ++n) {
                        if (!bursts || n % 8 == 0) {
                            next += bursts ? 2ms : 3ms;
                            std::this_thread::sleep_until(next);
                        }
                        Physical* sources[2] = {&floor.source(), s_keyboard};
                        if (n % 2)
                            std::swap(sources[0], sources[1]);
                        for (Physical* source : sources)
                            source->send({key(typed[n], 1)});
                        for (Physical* source : sources)
                            source->send({key(typed[n], 0)});
                    }
                },
                long(typed.size()),
                [](const std::atomic<bool>& done) {
                    while (!done)
                        std::this_thread::sleep_for(50ms);  // the main thread never turns its loop
                });
            // Bursts with every processor busy are printed, not judged: in the emulated machine
            // what either loses to them swings from run to run (none to most, either ahead) by
            // more than they differ.
            const bool judged = !bursts || !busy;
            const long lost[2] = {lostKeys(seen[0], typed, false), lostKeys(seen[1], typed, false)};
            if (judged && lost[0] == 0)
                lostKeys(seen[1], typed, true);
            std::printf("%s, %s: keys lost through the pass-through %ld, through the program %ld of %zu "
                        "(processor time: the pass-through %.0f ms, the program's reader %.0f ms)\n",
                        pattern, load, lost[0], lost[1], typed.size(),
                        threadCpuMs(floor.processId(), floor.processId()) - floorCpu,
                        threadCpuMs(::getpid(), readerThread) - readerCpu);
            if (judged) {
                EXPECT_LE(lost[1], lost[0]);
            }
        }
    }
}

// A modal dialog's loop on the main thread (a nested event loop) leaves remapping working.
TEST_F(MainThreadAway, AModalLoopLeavesRemappingWorking)
{
    QEventLoop modal;
    bool remapped = false;
    QTimer::singleShot(0, [&] {
        s_mouse->send({key(BTN_SIDE, 1)});
        s_mouse->send({key(BTN_SIDE, 0)});
        const std::vector<input_event> seen = s_virtual->readUntil(seenKey(BTN_EXTRA, 0));
        remapped = contains(seen, EV_KEY, BTN_EXTRA, 1) && !contains(seen, EV_KEY, BTN_SIDE, 1);
        modal.quit();
    });
    modal.exec();
    EXPECT_TRUE(remapped);
}

// The time from a key's write on the source device to its output's, idle main thread against
// one busy 90 % of the time: printed, not judged (an emulated machine's timing says little).
TEST_F(MainThreadAway, LatencyWithTheMainThreadIdleAndBusy)
{
    for (const bool busy : {false, true}) {
        constexpr int kKeys = 400;
        std::vector<double> sentAt(kKeys);
        const auto now = [] {
            timespec t{};
            clock_gettime(CLOCK_REALTIME, &t);
            return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
        };
        std::vector<quint16> typed(kKeys, KEY_L);
        const std::vector<input_event> seen = typeWhile(
            [&] {
                for (int n = 0; n < kKeys; ++n) {
                    std::this_thread::sleep_for(5ms);
                    sentAt[std::size_t(n)] = now();
                    s_keyboard->send({key(KEY_L, 1)});
                    s_keyboard->send({key(KEY_L, 0)});
                }
            },
            kKeys,
            [&](const std::atomic<bool>& done) {
                while (!done) {
                    if (!busy) {
                        std::this_thread::sleep_for(10ms);
                        continue;
                    }
                    const auto until = std::chrono::steady_clock::now() + 9ms;
                    while (std::chrono::steady_clock::now() < until) {}
                    std::this_thread::sleep_for(1ms);
                }
            });
        expectTyped(seen, typed);
        std::vector<double> latency;
        for (const input_event& e : seen)
            if (e.type == EV_KEY && e.value == 1 && latency.size() < sentAt.size())
                latency.push_back(
                    (double(e.input_event_sec) + double(e.input_event_usec) / 1e6 - sentAt[latency.size()]) *
                    1e3);
        std::sort(latency.begin(), latency.end());
        if (!latency.empty())
            std::printf("latency, main thread %s: p50 %.3f ms, p99 %.3f ms (%zu keys)\n",
                        busy ? "busy 90 %" : "idle", latency[latency.size() / 2],
                        latency[latency.size() * 99 / 100], latency.size());
    }
}

// The program itself, started as a user starts it: an unprivileged user with access to the
// input devices (as the input group gives), a home of its own holding a configuration that maps
// the forward button (one that the defaults given to a new mouse leave alone) to Ctrl+C, a
// session bus and an X display. Runs only in the throwaway machine of scripts/vm-run, since the
// program takes every input device it finds.
class ProgramItself : public testing::Test {
protected:
    static constexpr uid_t kUser = 65534;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TERVALIN_THROWAWAY_MACHINE"))
            GTEST_SKIP() << "the program takes every input device: run only in scripts/vm-run's machine";
        m_root = QStringLiteral("/run/tervalin-program-%1").arg(::getpid());
        const QStringList folders{m_root, m_root + "/home", m_root + "/home/.config",
                                  m_root + "/home/.config/tervalin", m_root + "/tmp", m_root + "/run"};
        for (const QString& folder : folders)
            ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
        QFile configuration(m_root + "/home/.config/tervalin/tervalin.json");
        ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
        configuration.write(R"({"schemes": [{"buttons": {"mappings": [
            {"button": 5, "action": {"keystroke": {"keyCode": 8, "modifierFlagsRawValue": 262144}}}]}}]})");
        configuration.close();
        for (const QString& folder : folders)
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kUser, kUser), 0);
        ::chmod(QFile::encodeName(m_root + "/run").constData(), 0700);
        ASSERT_EQ(::chmod("/dev/uinput", 0666), 0);
    }
    void TearDown() override
    {
        for (QProcess* process : {&m_program, &m_bus, &m_display}) {
            if (process->state() != QProcess::NotRunning) {
                // The display removes its lock file (in the shared /tmp) when asked to end.
                process->terminate();
                if (!process->waitForFinished(20000)) {
                    process->kill();
                    process->waitForFinished(60000);
                }
            }
        }
        if (!m_root.isEmpty())
            QDir(m_root).removeRecursively();
    }

    // Every input device readable, as for a member of the input group.
    static void openTheInputDevices()
    {
        DIR* dir = opendir("/dev/input");
        while (const dirent* entry = dir ? readdir(dir) : nullptr)
            if (std::strncmp(entry->d_name, "event", 5) == 0)
                ::chmod((std::string("/dev/input/") + entry->d_name).c_str(), 0666);
        if (dir)
            closedir(dir);
    }

    // Starts the X display, the session bus and then the program, the latter two as the
    // unprivileged user.
    void startProgram()
    {
        m_display.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // Its socket in the abstract namespace alone: the machine's /tmp is this machine's own,
        // shared, where a socket cannot be made.
        m_display.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-nolisten", "unix", "-screen", "0",
                                 "1280x800x24"});
        ASSERT_TRUE(m_display.waitForReadyRead(60000)) << "Xvfb did not start";
        const QString display = ":" + QString::fromUtf8(m_display.readLine().trimmed());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_root + "/home");
        environment.insert("TMPDIR", m_root + "/tmp");
        environment.insert("XDG_RUNTIME_DIR", m_root + "/run");
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        for (const char* name :
             {"WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            environment.remove(QString::fromLatin1(name));
        for (QProcess* process : {&m_bus, &m_program}) {
            process->setProcessEnvironment(environment);
            process->setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kUser) != 0 || ::setuid(kUser) != 0)
                    ::_exit(126);
                prctl(PR_SET_PDEATHSIG, SIGKILL);
            });
        }
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--address=unix:path=" + m_root + "/run/bus",
                                    "--print-address=1"});
        ASSERT_TRUE(m_bus.waitForReadyRead(60000)) << m_bus.readAllStandardError().toStdString();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(m_bus.readLine().trimmed()));
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
        ASSERT_TRUE(m_program.waitForStarted(60000));
    }

    QString m_root;
    QProcess m_display;
    QProcess m_bus;
    QProcess m_program;
};

// Clicks made from 1 s after the start on (once the program has taken the mouse), while the
// program is still starting up, run their action at once: the start's work (the configuration's
// load, the text recognition's warm-up, the windows) holds no action back. Clicks made before
// the configuration is in force pass unchanged; each click made once it is in force (the click
// before it ran its action) gives its Ctrl+C within 100 ms. The click during which it came
// into force waits for the main thread's turn that applies it, which is printed, not judged.
TEST_F(ProgramItself, ClicksSoonAfterTheStartRunTheirActionAtOnce)
{
    Physical mouse("start mouse", Physical::mouse);
    openTheInputDevices();
    const std::set<std::string> before = virtualDeviceNodes();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    QElapsedTimer sinceStart;
    sinceStart.start();
    while (!isGrabbedElsewhere(mouse.devnode()) && sinceStart.elapsed() < 120000 &&
           m_program.state() == QProcess::Running)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(isGrabbedElsewhere(mouse.devnode())) << "the program did not take the mouse";
    const qint64 tookAt = sinceStart.elapsed();
    if (tookAt < 1000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 - tookAt));
    VirtualDevice outputs(before);
    ASSERT_TRUE(outputs.isOpen());

    // A click every 250 ms until 10 s after the first that ran its action; each click's time
    // against its Ctrl+C's (the output's event time: the same clock).
    const auto realNow = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    std::vector<double> late;
    double arrival = 0;
    qint64 firstMappedAt = -1;
    int unchanged = 0;
    const qint64 firstClickAt = sinceStart.elapsed();
    // (An emulated machine whose host is busy may take a minute or more over the start.)
    while (sinceStart.elapsed() < firstClickAt + 150000 &&
           (firstMappedAt < 0 || sinceStart.elapsed() < firstMappedAt + 10000)) {
        const double clickedAt = realNow();
        const qint64 clickedSinceStart = sinceStart.elapsed();
        mouse.send({key(BTN_FORWARD, 1)});
        mouse.send({key(BTN_FORWARD, 0)});
        const std::vector<input_event> seen = outputs.readUntil([](const std::vector<input_event>& events) {
            return contains(events, EV_KEY, KEY_C, 0) || contains(events, EV_KEY, BTN_FORWARD, 0);
        });
        const auto pressed = std::find_if(seen.begin(), seen.end(), [](const input_event& e) {
            return e.type == EV_KEY && e.code == KEY_C && e.value == 1;
        });
        if (pressed == seen.end()) {
            EXPECT_LT(firstMappedAt, 0) << "a click passed unchanged after one had run its action";
            EXPECT_TRUE(contains(seen, EV_KEY, BTN_FORWARD, 1) && contains(seen, EV_KEY, BTN_FORWARD, 0))
                << "a click neither ran its action nor passed";
            ++unchanged;
        } else {
            const double after =
                double(pressed->input_event_sec) * 1e3 + double(pressed->input_event_usec) / 1e3 - clickedAt;
            if (firstMappedAt < 0) {
                firstMappedAt = clickedSinceStart;
                arrival = after;
            } else {
                late.push_back(after);
            }
            EXPECT_TRUE(contains(seen, EV_KEY, KEY_LEFTCTRL, 1) && contains(seen, EV_KEY, KEY_LEFTCTRL, 0));
            EXPECT_FALSE(contains(seen, EV_KEY, BTN_FORWARD, 1)) << "the click ran its action and passed too";
        }
        std::this_thread::sleep_for(250ms);
    }
    ASSERT_FALSE(late.empty()) << "no click ran its action, or only one";
    std::printf("the program took the mouse %lld ms after its start; the first click at %lld ms; %d passed "
                "unchanged; the first to run its action at %lld ms, its Ctrl+C %.1f ms later; then after "
                "each click (ms):",
                tookAt, firstClickAt, unchanged, firstMappedAt, arrival);
    for (double each : late)
        std::printf(" %.1f", each);
    std::printf("\n");
    EXPECT_LE(*std::max_element(late.begin(), late.end()), 100.0);
    EXPECT_EQ(m_program.state(), QProcess::Running);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--can-run-here") == 0) {
        // Whether this kernel lets the test make a device and read it: exits 0 when it does,
        // else 1 with the reason.
        libevdev* model = libevdev_new();
        libevdev_set_name(model, (std::string(kTestDevicePrefix) + "probe").c_str());
        libevdev_enable_event_code(model, EV_KEY, KEY_A, nullptr);
        libevdev_uinput* probe = nullptr;
        const int rc = libevdev_uinput_create_from_device(model, LIBEVDEV_UINPUT_OPEN_MANAGED, &probe);
        libevdev_free(model);
        if (rc != 0) {
            fprintf(stderr, "cannot make a device through /dev/uinput: %s\n", std::strerror(-rc));
            return 1;
        }
        const bool readable = canOpen(libevdev_uinput_get_devnode(probe));
        libevdev_uinput_destroy(probe);
        if (!readable) {
            fputs("cannot read the devices made through /dev/uinput\n", stderr);
            return 1;
        }
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--hold-grab") == 0) {
        // The process that the kill test kills: it grabs every device the test made and waits.
        Trusted trust;
        LinuxEventTaps taps(trust);
        taps.takesDevice = isTestDevice;
        auto tap = taps.createTap({EventTapLocation::hid, EventTapPlacement::headInsert,
                                   EventTapOptions::active, eventMaskBit(InputEventType::keyDown)},
                                  [](EventTapProxy, InputEvent&) { return EventTapAnswer::pass(); });
        if (!tap)
            return 2;
        fputs("grabbing\n", stdout);
        fflush(stdout);
        return app.exec();
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
