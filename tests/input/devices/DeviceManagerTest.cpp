/*
 * Drives the device manager over a simulated HID system and checks what it writes to pointer
 * devices, which device counts as last active, and what it adds to the configuration for new
 * devices. Simulated services record property writes in order, so expected lists compare sequence
 * as well as values. Nothing runs by itself: time moves only through the scheduler's advance, and
 * application switches and property changes are sent by hand. Most tests set up system parameters
 * and schemes first, then start the manager and connect a device.
 */
#include "DevicesFixture.h"

#include "config/schemes/DefaultMappings.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

using Writes = std::vector<std::pair<QString, QVariant>>;

const QString kResolution = QStringLiteral("HIDPointerResolution");
const QString kMouseAcceleration = QStringLiteral("HIDMouseAcceleration");

HidEvent scroll(double x, double y)
{
    HidEvent event;
    event.type = kHidScrollEventType;
    event.fields.setDoubleValue(HidEventField::scrollX, x);
    event.fields.setDoubleValue(HidEventField::scrollY, y);
    return event;
}

// An event that carries nothing but the registry ID of its sender, which is what deviceForEvent
// goes by.
InputEvent fromSender(quint64 sender)
{
    InputEvent event;
    event.hidEvent = HidEvent{};
    event.hidEvent->senderID = sender;
    return event;
}

// The reciprocal of the resolution, not the resolution itself, runs evenly from 1/1200 at speed 0
// to 1/40 at speed 1. Speed 0.5 gives (1 + 0.5 * 29) / 1200 = 15.5 / 1200, hence a resolution of
// about 77.4, where the plain middle would be 620. The way back must return the same speed.
TEST(Device, SpeedToResolution)
{
    struct Case {
        double speed;
        double resolution;
    } cases[] = {
        {0, 1200}, {1, 40}, {0.5, 1200 / 15.5}, {0.25, 1 / (0.25 * (1.0 / 40 - 1.0 / 1200) + 1.0 / 1200)}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Device::resolutionForSpeed(c.speed), c.resolution, 1e-9) << c.speed;
        EXPECT_NEAR(Device::speedForResolution(Device::resolutionForSpeed(c.speed)), c.speed, 1e-12)
            << c.speed;
    }
}

// Restoring the speed writes the resolution read at connection and then the acceleration in force,
// 2, once more; restoring the acceleration afterwards writes the system's value. When neither can
// be read, 400 and 0.6875 take their place.
TEST(Device, RestoresItsOwnResolutionAndTheSystemAcceleration)
{
    struct Case {
        const char* name;
        QVariant resolutionAtConnection;
        std::optional<qint32> systemAcceleration;
        Writes expected;
    } cases[] = {
        {"readable",
         fixedPoint(800),
         PointerDevice::toFixedPoint(0.5),
         {{kResolution, fixedPoint(800)},
          {kMouseAcceleration, fixedPoint(2)},
          {kMouseAcceleration, fixedPoint(0.5)}}},
        {"unreadable",
         QVariant(),
         std::nullopt,
         {{kResolution, fixedPoint(400)},
          {kMouseAcceleration, fixedPoint(2)},
          {kMouseAcceleration, fixedPoint(0.6875)}}},
    };
    for (const Case& c : cases) {
        DevicesFixture f;
        // Without a value the parameter stays absent, which is how the unreadable case differs
        // from one set to 0.
        if (c.systemAcceleration)
            f.sim.hid.systemParameters[kMouseAcceleration] = *c.systemAcceleration;
        SimHidService service = SimDevices::otherMouse();
        // Replaces the 800 that otherMouse() brings; an invalid QVariant makes the resolution
        // unreadable.
        service.properties[kResolution] = c.resolutionAtConnection;
        const auto sim = f.sim.hid.connect(service);
        f.manager.start();
        const DevicePtr device = f.deviceOf(sim);
        device->setPointerSpeed(1);
        device->setPointerAcceleration(2);
        // Drops the writes of the connection and of the two setters, so that only those of the
        // restore calls are compared.
        sim->writes.clear();
        device->restorePointerSpeed();
        device->restorePointerAcceleration();
        EXPECT_EQ(sim->writes, c.expected) << c.name;
    }
}

// A button counts even at value 0, its release, but a movement of 0 does not. Wheel values don't
// count here; scrolling makes a device active through scroll events instead, as a later test
// shows. The rows expecting false also prove that connecting a device doesn't activate it.
TEST(Device, InputThatMakesADeviceTheLastActiveOne)
{
    struct Case {
        const char* name;
        HidValue value;
        bool activates;
        // Has a default so that the rows for a mouse can leave it out.
        bool touchpad = false;
    } cases[] = {
        {"button release", DevicesFixture::value(0x09, 0x01, 0), true},
        {"movement", DevicesFixture::value(0x01, 0x30, -3), true},
        {"movement of 0", DevicesFixture::value(0x01, 0x31, 0), false},
        {"wheel", DevicesFixture::value(0x01, 0x38, 1), false},
        {"other page", DevicesFixture::value(0x0C, 0x30, 1), false},
        {"a touchpad's movement", DevicesFixture::value(0x01, 0x31, 12), true, true},
        {"a touchpad's click", DevicesFixture::value(0x09, 0x01, 1), true, true},
    };
    for (const Case& c : cases) {
        DevicesFixture f;
        const auto sim =
            f.sim.hid.connect(c.touchpad ? SimDevices::acceleratedTouchpad() : SimDevices::mouse());
        f.manager.start();
        sim->sendInputValue(c.value);
        EXPECT_EQ(f.manager.lastActiveDevice() != nullptr, c.activates) << c.name;
    }
}

TEST(DeviceManager, AppliesEachPointerSection)
{
    // `flat`: the desktop's own acceleration is turned off, as the program's curve applies.
    struct Case {
        const char* name;
        const char* pointer;  // null: no pointer section
        // In the order of writing. The mouse connects with resolution 800 and acceleration 1 while
        // the system's acceleration is 0.5. With no pointer section only 0.5 is written, as the
        // resolution is still its own. A new speed writes the resolution, then the present
        // acceleration 1 again, and last the acceleration that is wanted. With disableAcceleration
        // the speed of 0.3 isn't written at all.
        Writes expected;
        bool flat;
    } cases[] = {
        {"absent restores both", nullptr, {{kMouseAcceleration, fixedPoint(0.5)}}, false},
        {"disableAcceleration sets linear only",
         R"({"disableAcceleration": true, "speed": 0.3})",
         {{kMouseAcceleration, fixedPoint(-1)}},
         true},
        {"speed only sets the speed and restores the acceleration",
         R"({"speed": 0.5})",
         {{kResolution, fixedPoint(1200 / 15.5)},
          {kMouseAcceleration, fixedPoint(1)},
          {kMouseAcceleration, fixedPoint(0.5)}},
         true},
        {"speed and acceleration",
         R"({"speed": 0, "acceleration": 2})",
         {{kResolution, fixedPoint(1200)},
          {kMouseAcceleration, fixedPoint(1)},
          {kMouseAcceleration, fixedPoint(2)}},
         true},
    };
    for (const Case& c : cases) {
        DevicesFixture f;
        // Set before the start, as this is the value the restoring cases expect to see written.
        f.sim.hid.systemParameters[kMouseAcceleration] = PointerDevice::toFixedPoint(0.5);
        f.setSchemes(c.pointer ? QStringLiteral(R"([{"pointer": %1}])").arg(QLatin1String(c.pointer))
                               : QStringLiteral("[]"));
        f.manager.start();
        const auto sim = f.sim.hid.connect(SimDevices::mouse());
        EXPECT_EQ(sim->writes, c.expected) << c.name;
        // 7 is the number that mouse() gives its service; the desktop's acceleration is looked up
        // by it.
        EXPECT_EQ(f.sim.desktopAcceleration.isFlat(7), c.flat) << c.name;

        // Applying the same settings again, as after the configuration settles or at every
        // application switch, writes nothing.
        sim->writes.clear();
        f.sim.scheduler.advance(DeviceManager::kConfigurationDebounce);
        f.sim.applicationActivation.activate(42);
        EXPECT_EQ(sim->writes, Writes{}) << c.name;

        f.manager.stop();
        // Without a pointer section the device already has the restored values, so stopping writes
        // nothing; the other cases must write.
        EXPECT_EQ(sim->writes.empty(), c.pointer == nullptr) << c.name << ": stop restores";
        EXPECT_FALSE(f.sim.desktopAcceleration.isFlat(7)) << c.name << ": stop gives the desktop's back";
    }
}

TEST(DeviceManager, ReappliesForTheFrontmostApplicationAndSystemSettings)
{
    DevicesFixture f;
    f.processes.processes[42] = {.identifier = QStringLiteral("org.editor"), .parent = 1, .group = 0};
    f.setSchemes(R"([{"if": {"app": "org.editor"}, "pointer": {"speed": 1}}])");
    f.manager.start();
    const auto sim = f.sim.hid.connect(SimDevices::mouse());
    // Exactly the device's own 800: no application is in front yet, so the scheme for org.editor
    // doesn't apply.
    EXPECT_EQ(f.deviceOf(sim)->pointerDevice().pointerResolution(), 800.0);
    EXPECT_FALSE(f.sim.desktopAcceleration.isFlat(7));

    // Process 42 was entered above as org.editor, so switching to it applies speed 1, a resolution
    // of 40.
    f.sim.applicationActivation.activate(42);
    EXPECT_NEAR(*f.deviceOf(sim)->pointerDevice().pointerResolution(), 40, 1e-4);
    EXPECT_TRUE(f.sim.desktopAcceleration.isFlat(7));

    // Overwrites the resolution behind the manager's back and announces the change. If the
    // settings weren't applied again, 600 would be read below.
    sim->service.properties[kResolution] = fixedPoint(600);
    f.sim.hid.changeProperty(kResolution);
    EXPECT_NEAR(*f.deviceOf(sim)->pointerDevice().pointerResolution(), 40, 1e-4);
}

TEST(DeviceManager, DevicesInOrderAndTheLastActiveOne)
{
    DevicesFixture f;
    // Stopping without a start must do no harm, and a second start must not create another client.
    f.manager.stop();  // before any start: nothing
    f.manager.start();
    f.manager.start();
    EXPECT_EQ(f.sim.hid.clientsCreated, 1);

    const auto mouse = f.sim.hid.connect(SimDevices::mouse());
    const auto touchpad = f.sim.hid.connect(SimDevices::acceleratedTouchpad());
    ASSERT_EQ(f.manager.devices().size(), 2u);
    EXPECT_EQ(f.manager.devices()[0], f.deviceOf(mouse));
    EXPECT_EQ(f.manager.devices()[1]->category(), Device::Category::trackpad);
    EXPECT_EQ(ConnectedDevices::shared().devices().size(), 2u);

    f.sim.hid.sendEvent(touchpad, scroll(0, 0));
    EXPECT_EQ(f.manager.lastActiveDevice(), nullptr) << "a scroll of nothing";
    // NaN compares unequal to 0, so it counts as a scroll, unlike the 0 before it.
    f.sim.hid.sendEvent(touchpad, scroll(0, std::nan("")));
    EXPECT_EQ(f.manager.lastActiveDevice(), f.deviceOf(touchpad));

    // Looking up the device of an event also makes it the last active one: the mouse takes over
    // from the touchpad without any input of its own.
    EXPECT_EQ(f.manager.deviceForEvent(fromSender(*mouse->registryID())), f.deviceOf(mouse));
    EXPECT_EQ(f.manager.lastActiveDevice(), f.deviceOf(mouse));
    EXPECT_EQ(f.manager.deviceForEvent(fromSender(999)), f.deviceOf(mouse))
        << "unknown sender: the last active";
    EXPECT_EQ(f.manager.eventDevices().deviceForEvent(fromSender(*touchpad->registryID()))->category,
              Device::Category::trackpad);

    f.sim.hid.disconnect(touchpad);
    // Makes the mouse the last active device just before it goes, so that the null below shows
    // that disconnecting clears it.
    f.sim.hid.sendEvent(mouse, scroll(1, 0));
    f.sim.hid.disconnect(mouse);
    EXPECT_EQ(f.manager.lastActiveDevice(), nullptr);
    EXPECT_TRUE(f.manager.devices().empty());
    EXPECT_EQ(f.manager.deviceForEvent(fromSender(999)), nullptr);
}

TEST(DeviceManager, ANewMouseGetsItsSchemeAndANewTrackpadNone)
{
    DevicesFixture f;
    f.manager.start();
    f.sim.hid.connect(SimDevices::acceleratedTouchpad());
    EXPECT_TRUE(f.configuration.configuration().schemes.isEmpty());
    f.sim.hid.connect(SimDevices::mouse());
    ASSERT_EQ(f.configuration.configuration().schemes.size(), 1);
    EXPECT_EQ(f.configuration.configuration().schemes[0].buttons->mappings,
              DefaultMouseMappings::defaultMouseMappings());
}

// The scheme count is taken at the moment of saving. MX with 1 shows that its scheme was already
// in the configuration; saved earlier, it would read 0.
TEST(DeviceManager, EachNewDeviceGoesToTheRecordSinkAfterItsScheme)
{
    DevicesFixture f;
    f.manager.start();
    f.sim.hid.connect(SimDevices::acceleratedTouchpad());
    f.sim.hid.connect(SimDevices::mouse());
    const std::vector<std::pair<QString, qsizetype>> expected = {{QStringLiteral("Trackpad"), 0},
                                                                 {QStringLiteral("MX"), 1}};
    EXPECT_EQ(f.records.saved, expected);
}

// A mouse that comes while the user's file cannot be read gets no scheme of the defaults; once
// a file is read it gets its scheme there.
TEST(DeviceManager, ANewMouseGetsNoSchemeUntilAConfigurationIsInForce)
{
    DevicesFixture f(false);
    const QString file = f.configuration.configurationPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(writeAll(file, R"({"schemes":[{"pointer":{"speed":0.4}},]})"));
    f.configuration.loadConfiguration();
    f.manager.start();
    f.sim.hid.connect(SimDevices::mouse());
    // Gives any delayed save the time to run, so that the unchanged file below means that none was
    // made.
    f.sim.scheduler.advance(std::chrono::seconds(1));
    EXPECT_TRUE(f.configuration.configuration().schemes.isEmpty());
    EXPECT_EQ(readAll(file), R"({"schemes":[{"pointer":{"speed":0.4}},]})");

    ASSERT_TRUE(writeAll(file, R"({"schemes":[{"pointer":{"speed":0.4}}]})"));
    f.configuration.loadConfiguration();
    // The mouse is still connected from before and isn't plugged in again: loading a good file is
    // enough to add its scheme, after the user's own at index 0.
    ASSERT_EQ(f.configuration.configuration().schemes.size(), 2);
    EXPECT_EQ(f.configuration.configuration().schemes[1].buttons->mappings,
              DefaultMouseMappings::defaultMouseMappings());
}

// The scheme added for a new mouse is the program's own rewrite of a hand-written file: the
// user's text (comments and all) is kept beside it first.
TEST(DeviceManager, ANewMousesSchemeKeepsTheHandWrittenFileBesideIt)
{
    DevicesFixture f(false);
    const QString file = f.configuration.configurationPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    const QByteArray handWritten = "// mine\n{\"schemes\": [{\"pointer\": {\"speed\": 0.4}}]}\n";
    ASSERT_TRUE(writeAll(file, handWritten));
    f.configuration.loadConfiguration();
    f.manager.start();
    f.sim.hid.connect(SimDevices::mouse());
    // Moves the time on before the files are read, as a delayed save runs only when the scheduler
    // advances.
    f.sim.scheduler.advance(std::chrono::seconds(1));

    EXPECT_NE(readAll(file), handWritten);
    const QDir folder = QFileInfo(file).absoluteDir();
    // The end of the name varies, hence the wildcard. Exactly one copy is expected, and it must
    // hold the old text byte for byte, including the comment line.
    const QStringList kept = folder.entryList({QStringLiteral("tervalin.json.before-normalising-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readAll(folder.filePath(kept[0])), handWritten);
}

}  // namespace
