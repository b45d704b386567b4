/*
 * Tests how VersionCheckState turns a version text into a number, compares it with a minimum and
 * announces that an update is required. The first two tests call the comparison and the parser
 * directly. The last runs the full path, in which runVersionCheck asks BackendService for the
 * minimum and passes a fetched value on to the comparison. Everything completes within the call,
 * because the backend is given the immediate queue.
 */
#include "BackendFixture.h"

#include "app/backend/BackendService.h"
#include "app/backend/VersionCheckState.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kVersionCheckStateCategory = VersionCheckState::kLogCategory;

// The backend is built from the preference store, so it has to stay declared after it: members are
// initialised in order of declaration.
struct VersionFixture : BackendFixture {
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    BackendService backend{{.network = sim.network,
                            .preferences = preferences,
                            .clock = sim.scheduler,
                            .systemLog = sim.systemLog,
                            .subsystem = kSubsystem,
                            .backendUrl = QStringLiteral("https://backend.invalid/v1"),
                            .queue = immediately(),
                            .random = {}}};

    std::unique_ptr<VersionCheckState> state(const QString& version)
    {
        return std::make_unique<VersionCheckState>(
            backend, version,
            SystemLogHandle{sim.systemLog, kSubsystem, QString::fromLatin1(kVersionCheckStateCategory)});
    }
};

// A version counts as major × 100 + minor × 10 and ignores a third part, so 1.2.9 is 120 and falls
// below 121. The rows for 1.10 and 1.11 show that the major number decides first: 1.10 comes to
// 200 and prints as 2.00, yet it is below a minimum of 200, whose major is 2. Against 150 the
// majors are equal and the minor decides, 100 against 50. A minimum of zero or less is met by the
// versions listed with it.
TEST(VersionCheckState, ComparesTheRunningVersionWithTheMinimum)
{
    struct Case {
        const char* version;
        qint64 minimum;
        bool required;
        const char* line;
    };
    const Case cases[] = {
        {"1.2", 120, false, "✅ Version check passed: current version 1.20 meets minimum 1.20"},
        {"1.2", 121, true, "⚠️ Update required: current version 1.20 is below minimum 1.21"},
        {"1.2.9", 121, true, "⚠️ Update required: current version 1.20 is below minimum 1.21"},
        {"2", 150, false, "✅ Version check passed: current version 2.00 meets minimum 1.50"},
        {"1.10", 150, false, "✅ Version check passed: current version 2.00 meets minimum 1.50"},
        {"1.10", 200, true, "⚠️ Update required: current version 2.00 is below minimum 2.00"},
        {"1.11", 200, true, "⚠️ Update required: current version 2.10 is below minimum 2.00"},
        {"1.9", 200, true, "⚠️ Update required: current version 1.90 is below minimum 2.00"},
        {"(unknown)", 1, true, "⚠️ Update required: current version 0.00 is below minimum 0.01"},
        {"1.2", 0, false, "✅ Version check passed: current version 1.20 meets minimum 0.00"},
        {"0.0", 0, false, "✅ Version check passed: current version 0.00 meets minimum 0.00"},
        {"0.0", -150, false, "✅ Version check passed: current version 0.00 meets minimum -1.50"},
        {"0.1", -1, false, "✅ Version check passed: current version 0.10 meets minimum -0.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " vs " + std::to_string(c.minimum));
        VersionFixture f;
        auto state = f.state(QString::fromUtf8(c.version));
        state->checkMinimumVersion(c.minimum);
        EXPECT_EQ(state->requiresUpdate(), c.required);
        EXPECT_EQ(f.logLines(kVersionCheckStateCategory).last(), QString::fromUtf8(c.line));
    }
}

// Empty parts are dropped before positions are assigned, so in ".5" the 5 becomes the major and
// gives 500. A part that is not a number keeps its place and counts as 0, so "x.5" gives 50. Only
// a text with no parts at all is logged, once.
TEST(VersionCheckState, ParsesTheVersionText)
{
    struct Case {
        const char* text;
        float numeric;
        bool complaint;
    };
    const Case cases[] = {
        {"1.2.3", 120, false},   {"1..2", 120, false}, {".5", 500, false},
        {"2", 200, false},       {"x.5", 50, false},   {"1.x", 100, false},
        {"(unknown)", 0, false}, {"", 0, true},        {"...", 0, true},
    };
    for (const Case& c : cases) {
        VersionFixture f;
        // Uses the same category that logLines filters by below; otherwise the count would stay 0.
        const SystemLogHandle log{f.sim.systemLog, BackendFixture::kSubsystem,
                                  QString::fromLatin1(kVersionCheckStateCategory)};
        EXPECT_EQ(VersionCheckState::parseAppVersion(QString::fromUtf8(c.text), log).numeric(), c.numeric)
            << c.text;
        EXPECT_EQ(f.logLines(kVersionCheckStateCategory).size(), c.complaint ? 1 : 0) << c.text;
    }
}

// A failed fetch must not be taken for a minimum of 0: no comparison runs, and the state, the
// signal and this category's log stay untouched.
TEST(VersionCheckState, RunPublishesTheFetchedMinimumAndAnAbsentFetchChangesNothing)
{
    VersionFixture f;
    auto state = f.state(QStringLiteral("1.2"));
    int changes = 0;
    QObject::connect(state.get(), &VersionCheckState::requiresUpdateChanged, [&] { ++changes; });

    f.sim.network.answer({.status = 500, .headers = {}, .body = {}, .error = {}, .delay = {}});
    state->runVersionCheck();
    EXPECT_FALSE(state->requiresUpdate());
    EXPECT_EQ(state->minimumVersion(), std::nullopt);
    EXPECT_TRUE(f.logLines(kVersionCheckStateCategory).isEmpty());

    f.sim.network.answer(
        {.status = 200, .headers = {}, .body = R"({"minimumVersion": 130})", .error = {}, .delay = {}});
    state->runVersionCheck();
    EXPECT_TRUE(state->requiresUpdate());
    EXPECT_EQ(state->minimumVersion(), 130);
    // The failed run emitted nothing and the second emitted once, when 120 proved to be below 130.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.logLines(kVersionCheckStateCategory).first(),
              QStringLiteral("Checking version: current=120 (1.20), minimum=130 (1.30)"));
}

}  // namespace
