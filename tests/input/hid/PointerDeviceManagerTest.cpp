/*
 * Runs PointerDeviceManager over a simulated HID system and compares the notices it sends with the
 * expected list. The fixture registers one observer for each kind of notice, and all of them
 * append to a single list, so order and count are checked together. The tests connect services,
 * start and stop the manager, and then look at devices, event senders, property observers and
 * failed starts. Observers of added devices must be registered before start, because devices
 * already connected are reported during it.
 */
#include "input/hid/PointerDeviceManager.h"
#include "platform/hid/sim/SimHidEventSystem.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <gtest/gtest.h>

namespace {

// Properties come first, then pairs of usage page and usage. The mouse has usages 2 and 1 on page
// 1, the keyboard has usage 6.
const SimHidService kMouse{{{"Product", QStringLiteral("Mouse")}}, {{0x01, 0x02}, {0x01, 0x01}}};
const SimHidService kKeyboard{{{"Product", QStringLiteral("Keyboard")}}, {{0x01, 0x06}}};

HidEvent hidEvent(quint32 type, quint64 sender)
{
    HidEvent event;
    event.type = type;
    event.senderID = sender;
    return event;
}

// The manager over a simulated event system, with every notice written down in order.
struct ManagerFixture {
    // The manager is built from the system, so the system must be declared first. Members are
    // destroyed in reverse, so the tokens go before the list their callbacks write to.
    SimHidEventSystem system;
    PointerDeviceManager manager{system};
    std::vector<QString> notices;
    std::vector<ObservationToken> tokens;

    ManagerFixture()
    {
        // The callbacks capture this, so a fixture must stay where it was constructed.
        tokens.push_back(manager.observeDeviceAdded(
            [this](PointerDeviceManager&, const std::shared_ptr<PointerDevice>& d) {
                // Dereferences the product name, so each pointer device connected in these tests
                // needs a Product property.
                notices.push_back(QStringLiteral("added ") + *d->product());
            }));
        tokens.push_back(manager.observeDeviceRemoved(
            [this](PointerDeviceManager&, const std::shared_ptr<PointerDevice>& d) {
                notices.push_back(QStringLiteral("removed ") + *d->product());
            }));
        tokens.push_back(manager.observeEventReceived(
            [this](PointerDeviceManager&, const std::shared_ptr<PointerDevice>& d, const HidEvent& e) {
                notices.push_back(QStringLiteral("event %1 from %2").arg(e.type).arg(*d->product()));
            }));
    }
};

TEST(PointerDeviceManager, ReportsEachServiceOnceAndEveryDeviceAgainAfterARestart)
{
    ManagerFixture f;
    const auto mouse = f.system.connect(kMouse);
    f.system.connect(kKeyboard);
    f.manager.start();
    // A second start and a repeated announcement must add no notice and create no second client.
    f.manager.start();
    f.system.announce(mouse);
    EXPECT_EQ(f.notices, std::vector<QString>{QStringLiteral("added Mouse")});
    EXPECT_EQ(f.system.clientsCreated, 1);
    // Holding the old device keeps its address from being reused, so the comparison after the
    // restart really shows a new object.
    const std::shared_ptr<PointerDevice> first = f.manager.devices().at(0);

    f.manager.stop();
    EXPECT_TRUE(f.manager.devices().empty());
    f.manager.start();
    EXPECT_EQ(f.notices, (std::vector<QString>{QStringLiteral("added Mouse"), QStringLiteral("removed Mouse"),
                                               QStringLiteral("added Mouse")}));
    EXPECT_NE(f.manager.devices().at(0), first);

    f.notices.clear();
    f.system.disconnect(mouse);
    EXPECT_EQ(f.notices, std::vector<QString>{QStringLiteral("removed Mouse")});
}

TEST(PointerDeviceManager, EventsAndTheirSenders)
{
    ManagerFixture f;
    const auto mouse = f.system.connect(kMouse);
    const HidEvent event = hidEvent(6, *mouse->registryID());
    EXPECT_EQ(f.manager.pointerDevice(event), nullptr) << "before start";

    f.manager.start();
    f.system.sendEvent(mouse, event);
    EXPECT_EQ(f.manager.pointerDevice(event), f.manager.devices().at(0));
    EXPECT_EQ(f.manager.pointerDevice(hidEvent(6, 99)), nullptr);

    const auto keyboard = f.system.connect(kKeyboard);
    // The event still names the mouse as its sender but arrives through the keyboard's service,
    // and no second event notice follows.
    f.system.sendEvent(keyboard, event);
    EXPECT_EQ(f.notices,
              (std::vector<QString>{QStringLiteral("added Mouse"), QStringLiteral("event 6 from Mouse")}));

    f.manager.stop();
    EXPECT_EQ(f.manager.pointerDevice(event), nullptr) << "after stop";
}

TEST(PointerDeviceManager, PropertyObserversTakeEffectAtTheNextStart)
{
    ManagerFixture f;
    std::vector<QString> calls;
    // Both tokens are declared after the list they write to and so are destroyed before it.
    ObservationToken before = f.manager.observePropertyChanged(
        QStringLiteral("HIDMouseAcceleration"), [&](PointerDeviceManager&) { calls.push_back("before"); });
    f.manager.start();
    ObservationToken after = f.manager.observePropertyChanged(
        QStringLiteral("HIDPointerResolution"), [&](PointerDeviceManager&) { calls.push_back("after"); });
    // Of these three changes one is reported: the second observer came after start, and the third
    // property has no observer.
    f.system.changeProperty(QStringLiteral("HIDMouseAcceleration"));
    f.system.changeProperty(QStringLiteral("HIDPointerResolution"));
    f.system.changeProperty(QStringLiteral("HIDTrackpadAcceleration"));
    EXPECT_EQ(calls, std::vector<QString>{"before"});

    f.manager.stop();
    f.manager.start();
    f.system.changeProperty(QStringLiteral("HIDPointerResolution"));
    EXPECT_EQ(calls, (std::vector<QString>{"before", "after"}));
}

TEST(PointerDeviceManager, FailuresLeaveItStoppedOrListLaterDevicesOnly)
{
    ManagerFixture f;
    f.system.connect(kMouse);
    f.system.failClientCreation = true;
    f.manager.start();
    EXPECT_FALSE(f.manager.isRunning());

    f.system.failClientCreation = false;
    // Start succeeds although listing fails, so the mouse connected earlier stays unknown while a
    // device connected later is still reported.
    f.system.setServiceListingFails(true);
    f.manager.start();
    EXPECT_TRUE(f.manager.isRunning());
    EXPECT_TRUE(f.manager.devices().empty());
    f.system.connect({{{"Product", QStringLiteral("Later")}}, {{0x01, 0x01}}});
    EXPECT_EQ(f.notices, std::vector<QString>{QStringLiteral("added Later")});
}

}  // namespace
