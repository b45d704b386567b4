/*
 * Checks that input access is followed through platform notices rather than a timer. Access counts
 * as granted when the process is trusted and a probe tap can be created, so the tests steer both
 * and compare signals, log lines and watcher counts. The first test follows a lasting
 * AccessibilityPermission through a series of changes; the second covers the one-time wait, which
 * runs its action at once or on a later notice.
 */
#include "input/permission/AccessibilityPermission.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The reference and the log both depend on fixture, so the order of these members matters.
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

// Each change notice of the platform against what is announced: one notice per change, none
// otherwise, and nothing at all on a timer.
TEST(AccessibilityPermission, EachChangeIsAnnouncedExactlyOnceAndNothingPolls)
{
    PermissionFixture f;
    AccessibilityPermission permission(f.sim.accessibility, f.sim.eventTaps, f.log);
    QStringList notices;
    QObject::connect(&permission, &AccessibilityPermission::accessibilityPermissionGranted,
                     [&] { notices << "granted"; });
    QObject::connect(&permission, &AccessibilityPermission::accessibilityPermissionRevoked,
                     [&] { notices << "revoked"; });
    // Access is there from the start, which is neither signalled nor logged, as the checks on
    // notices and lines show.
    EXPECT_TRUE(permission.isGranted());
    EXPECT_EQ(f.sim.accessibility.watcherCount(), 1u);

    // Each row continues from the state the one before it left. Row four changes trust alone, and
    // with the probe refused access stays away, so no signal is due.
    struct Change {
        bool trusted;
        bool probeRefused;
        bool granted;
        const char* notice;  // nullptr: none
    };
    const Change changes[] = {
        {true, false, true, nullptr},   {false, false, false, "revoked"}, {false, false, false, nullptr},
        {true, true, false, nullptr},  // trusted, but no tap can be made: still not granted
        {true, false, true, "granted"}, {true, false, true, nullptr},
    };
    for (const Change& change : changes) {
        // Must be set before setTrusted, whose notice makes the permission probe again.
        f.sim.eventTaps.refuseCreation = change.probeRefused;
        notices.clear();
        f.sim.accessibility.setTrusted(change.trusted);
        EXPECT_EQ(permission.isGranted(), change.granted);
        EXPECT_EQ(notices, change.notice ? QStringList{change.notice} : QStringList{});
    }
    // Without a notice nothing is asked, however long.
    f.sim.accessibility.trusted = false;
    f.sim.scheduler.advance(60s);
    // Writing the field directly sends no notice, so the last known answer still stands although
    // trust is gone.
    EXPECT_TRUE(permission.isGranted());
    EXPECT_EQ(f.sim.scheduler.pendingCount(), 0u);
    // Six notices, but two log lines: just the real changes are written.
    EXPECT_EQ(f.lines(),
              (QStringList{"Input access revoked", "Input access granted"}));
    EXPECT_EQ(f.sim.eventTaps.installedTapCount(), 0) << "the probe tap never outlives the test";
}

TEST(AccessibilityPermission, WaitRunsTheActionOnceWhenThePermissionArrives)
{
    PermissionFixture f;
    int runs = 0;
    // The returned subscription is what keeps a wait going, so the caller has to hold it.
    Subscription granted = AccessibilityPermission::waitForAccessibilityPermission(
        f.sim.accessibility, f.sim.eventTaps, f.log, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "runs before returning when granted";
    // An action that ran at once leaves no watcher behind.
    EXPECT_EQ(f.sim.accessibility.watcherCount(), 0u);

    f.sim.accessibility.trusted = false;
    Subscription wait = AccessibilityPermission::waitForAccessibilityPermission(
        f.sim.accessibility, f.sim.eventTaps, f.log, [&] { ++runs; });
    // Ten seconds pass without a notice, and the wait must not look by itself.
    f.sim.scheduler.advance(10s);
    f.sim.accessibility.announce();  // another device changed: still no access
    EXPECT_EQ(runs, 1);
    f.sim.accessibility.setTrusted(true);
    // A further notice after the grant must not run the action again.
    f.sim.accessibility.announce();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(f.lines(),
              (QStringList{"Input access granted", "Waiting for input access",
                           "Input access granted"}));
    // A wait that ends first never runs its action.
    f.sim.accessibility.trusted = false;
    Subscription abandoned = AccessibilityPermission::waitForAccessibilityPermission(
        f.sim.accessibility, f.sim.eventTaps, f.log, [&] { ++runs; });
    // Dropping the subscription before access arrives ends the wait, so the grant that follows
    // leaves the count at 2.
    abandoned.reset();
    f.sim.accessibility.setTrusted(true);
    EXPECT_EQ(runs, 2);
}

}  // namespace
