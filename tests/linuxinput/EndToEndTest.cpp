// Needs a kernel with evdev and uinput that lets it make and read input devices (here or inside a
// virtual machine; tests/linuxinput/end-to-end chooses): it makes "physical" devices through
// uinput, runs the backend over them and reads what the backend's virtual device emits. The
// backend takes only the devices the test made, and the test holds the backend's virtual device
// itself, so a run on a desktop neither grabs the user's devices nor types into the session.
#include "keys/KeyCodes.h"
#include "input/EventPipelineHarness.h"
#include "input/transformers/ProgramTransformerFactory.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/evdev/linux/EvdevDevices.h"
#include "platform/evdev/linux/EvdevInput.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"
#include "platform/hid/linux/LinuxHidEventSystem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

class Trusted final : public Accessibility {
public:
    bool isTrusted() const override { return true; }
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
    enum Kind { mouse, keyboard };
    Physical(const char* name, Kind kind)
    {
        const std::string fullName = std::string(kTestDevicePrefix) + name;
        libevdev* model = libevdev_new();
        libevdev_set_name(model, fullName.c_str());
        if (kind == mouse) {
            for (int code : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL})
                libevdev_enable_event_code(model, EV_REL, code, nullptr);
            for (int code = BTN_LEFT; code <= BTN_TASK; ++code)
                libevdev_enable_event_code(model, EV_KEY, code, nullptr);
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

// The virtual device that the backend under test made (none of those in `before`), opened for
// reading and grabbed, so that what it emits reaches the test alone.
class VirtualDevice {
public:
    explicit VirtualDevice(const std::set<std::string>& before)
    {
        for (int tries = 0; tries < 200 && m_fd < 0; ++tries) {
            for (const std::string& path : virtualDeviceNodes()) {
                if (before.count(path))
                    continue;
                m_fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (m_fd >= 0 && ioctl(m_fd, EVIOCGRAB, 1) != 0) {
                    close(m_fd);
                    m_fd = -1;
                }
                if (m_fd >= 0)
                    break;
            }
            if (m_fd < 0)
                std::this_thread::sleep_for(50ms);
        }
    }
    ~VirtualDevice()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    // Reads key and relative events (the frames' ends left out) while the main thread runs,
    // until `done` says enough or a generous deadline passes.
    template <typename Done>
    std::vector<input_event> readUntil(Done done)
    {
        std::vector<input_event> seen;
        QElapsedTimer deadline;
        deadline.start();
        while (!done(seen) && deadline.elapsed() < 20000) {
            QCoreApplication::processEvents();
            input_event e;
            while (read(m_fd, &e, sizeof e) == ssize_t(sizeof e))
                if (e.type == EV_KEY || e.type == EV_REL)
                    seen.push_back(e);
            std::this_thread::sleep_for(2ms);
        }
        return seen;
    }

private:
    int m_fd = -1;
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
            event.setIntegerField(EventField::mouseButtonNumber, 4);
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
};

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

    const struct {
        const char* name;
        QVariant resolution;
        qint32 expected;
    } cases[] = {
        {"half the resolution doubles the motion", qint64(200) * 65536, 10},
        {"restored", QVariant(), 5},
    };
    for (const auto& c : cases) {
        mouse->setProperty(QStringLiteral("HIDPointerResolution"), c.resolution);
        s_mouse->send({makeInputEvent(EV_REL, REL_X, 5)});
        s_mouse->send({key(BTN_SIDE, 1)});
        s_mouse->send({key(BTN_SIDE, 0)});
        const std::vector<input_event> seen = s_virtual->readUntil(seenKey(BTN_EXTRA, 0));
        EXPECT_TRUE(contains(seen, EV_REL, REL_X, c.expected)) << c.name;
    }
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
