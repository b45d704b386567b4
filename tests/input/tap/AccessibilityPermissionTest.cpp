#include "input/permission/AccessibilityPermission.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

struct PermissionFixture {
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    EventLog log{sim.systemLog, QStringLiteral("app"),
                 QString::fromLatin1(AccessibilityPermission::kLogCategory)};

    QStringList lines() const
    {
        QStringList messages;
        for (const SystemLogEntry& entry : sim.systemLog.recentEntries(QStringLiteral("app"), {}))
            messages << entry.message;
        return messages;
    }
};

// Each second's answer against what is announced: one notice per change, none otherwise.
TEST(AccessibilityPermission, PollAnnouncesEachChangeExactlyOnce)
{
    PermissionFixture f;
    AccessibilityPermission permission(f.sim.accessibility, f.sim.eventTaps, f.sim.scheduler, f.log);
    QStringList notices;
    QObject::connect(&permission, &AccessibilityPermission::accessibilityPermissionGranted,
                     [&] { notices << "granted"; });
    QObject::connect(&permission, &AccessibilityPermission::accessibilityPermissionRevoked,
                     [&] { notices << "revoked"; });
    EXPECT_TRUE(permission.isGranted());

    struct Tick {
        bool trusted;
        bool probeRefused;
        bool granted;
        const char* notice;  // nullptr: none
    };
    const Tick ticks[] = {
        {true, false, true, nullptr},   {false, false, false, "revoked"}, {false, false, false, nullptr},
        {true, true, false, nullptr},  // trusted, but no tap can be made: still not granted
        {true, false, true, "granted"}, {true, false, true, nullptr},
    };
    for (const Tick& tick : ticks) {
        f.sim.accessibility.trusted = tick.trusted;
        f.sim.eventTaps.refuseCreation = tick.probeRefused;
        notices.clear();
        f.sim.scheduler.advance(1s);
        EXPECT_EQ(permission.isGranted(), tick.granted);
        EXPECT_EQ(notices, tick.notice ? QStringList{tick.notice} : QStringList{});
    }
    EXPECT_EQ(f.lines(),
              (QStringList{"Accessibility permission revoked", "Accessibility permission granted"}));
    EXPECT_EQ(f.sim.eventTaps.installedTapCount(), 0) << "the probe tap never outlives the test";
}

TEST(AccessibilityPermission, WaitRunsTheActionOnceWhenThePermissionArrives)
{
    PermissionFixture f;
    int runs = 0;
    AccessibilityPermission::waitForAccessibilityPermission(f.sim.accessibility, f.sim.eventTaps,
                                                            f.sim.scheduler, f.log, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "runs before returning when granted";

    f.sim.accessibility.trusted = false;
    AccessibilityPermission::waitForAccessibilityPermission(f.sim.accessibility, f.sim.eventTaps,
                                                            f.sim.scheduler, f.log, [&] { ++runs; });
    f.sim.scheduler.advance(2s);
    EXPECT_EQ(runs, 1);
    f.sim.accessibility.trusted = true;
    f.sim.scheduler.advance(1s);
    f.sim.scheduler.advance(5s);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(f.lines(), (QStringList{"Accessibility permission granted", "Polling accessibility permission",
                                      "Polling accessibility permission", "Polling accessibility permission",
                                      "Accessibility permission granted"}));
}

}  // namespace
