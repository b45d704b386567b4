/*
 * Runs the update state against a simulated scheduler and updater, so elapsed time is set by hand.
 * Cooldown tests count the checks that the updater recorded; the report test reads the state's
 * getters. A report takes effect on a later scheduler turn, so each needs an advance, even of 0
 * ms, before its result can be read.
 */
#include "shell/SoftwareUpdateState.h"
#include "support/TempRoot.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct UpdateFixture {
    SimFixture fixture;
    // Members initialise in declaration order: sim refers into fixture, and state takes its
    // scheduler and log from sim.
    SimPlatform& sim = *fixture.sim;
    SoftwareUpdateState state{sim.scheduler, sim.systemLog, QStringLiteral("com.tervalin.Tervalin")};
    UpdateFixture() { state.setUpdater(&sim.updater); }
    int checks() const { return int(sim.updater.calls.count(QStringLiteral("background check"))); }
};

TEST(SoftwareUpdateState, StartsABackgroundCheckOnlyMoreThanAMinuteAfterTheLast)
{
    struct Case {
        std::chrono::milliseconds after;
        int checks;
    };
    // The limit is exclusive: at exactly 60,000 ms the second call is still ignored.
    for (const Case c : {Case{59'999ms, 1}, Case{60'000ms, 1}, Case{60'001ms, 2}}) {
        UpdateFixture f;
        f.state.checkForUpdatesInBackgroundIfNeeded();  // the first call always checks
        f.sim.scheduler.advance(c.after);
        f.state.checkForUpdatesInBackgroundIfNeeded();
        EXPECT_EQ(f.checks(), c.checks) << c.after.count();
    }
}

TEST(SoftwareUpdateState, TheCooldownIgnoresTheWallClockBeingSetBack)
{
    UpdateFixture f;
    f.state.checkForUpdatesInBackgroundIfNeeded();
    f.sim.scheduler.setNow(TimePoint() + 24h);  // the wall clock jumps; monotonic time does not
    f.sim.scheduler.advance(61s);
    f.state.checkForUpdatesInBackgroundIfNeeded();
    EXPECT_EQ(f.checks(), 2);
}

TEST(SoftwareUpdateState, ReportsChangeTheStateLaterWithTheVersionFirst)
{
    UpdateFixture f;
    // Stays empty if the signal fires before the version is set, which the comparison below would
    // catch.
    std::optional<QString> versionSeen;
    QObject::connect(&f.state, &SoftwareUpdateState::updateAvailableChanged,
                     [&](bool available) { versionSeen = f.state.availableVersion(); });
    f.state.updaterDidFindValidUpdate(QStringLiteral("2.1"));
    EXPECT_FALSE(f.state.updateAvailable()) << "changed on a later turn";
    f.sim.scheduler.advance(0ms);
    EXPECT_TRUE(f.state.updateAvailable());
    EXPECT_EQ(versionSeen, QStringLiteral("2.1"));

    f.state.updaterDidNotFindUpdate();
    f.sim.scheduler.advance(0ms);
    EXPECT_FALSE(f.state.updateAvailable());
    EXPECT_EQ(f.state.availableVersion(), std::nullopt);
}

}  // namespace
