/*
 * Checks how SchemeState finds, creates, places and writes back the schemes of the selected
 * device, and which mappings a mouse is given when it connects. Most tests set the scheme list
 * from JSON, select a device through DeviceState, ask for a scheme and compare a short outline of
 * the whole list. Asking for a scheme can itself insert one, so the order of the calls shapes the
 * result.
 */
#include "input/devices/DevicesFixture.h"

#include "config/schemes/DefaultMappings.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <gtest/gtest.h>

namespace {

// The IDs have to be those of the simulated mouse, or its schemes would not be found as its own.
// The %1 takes a further member of the condition, with its leading comma, or nothing.
const char* kMouseCondition = R"({"device": {"vendorID": "0x046d", "productID": "0xc52b"}%1})";

// A scheme of the test mouse: `app` and `buttons` are JSON fragments or empty.
QString mouseScheme(const QString& app = {}, const QString& buttons = {})
{
    QString condition = QString::fromLatin1(kMouseCondition)
                            .arg(app.isEmpty() ? QString() : QStringLiteral(", \"app\": \"%1\"").arg(app));
    // Both values go into a single arg call, so a percent sign inside the condition cannot be
    // taken for the second placeholder. For the app x alone the result has an "if" with device and
    // app, and no "buttons".
    return QStringLiteral(R"({"if": %1%2})")
        .arg(condition, buttons.isEmpty() ? QString() : QStringLiteral(", \"buttons\": %1").arg(buttons));
}

// What a scheme list looks like in short: per scheme, its app (or "-") and whether it holds the
// default mouse mappings ("+"), other mappings ("m") or none ("").
QStringList outline(const QList<Scheme>& schemes)
{
    QStringList lines;
    for (const Scheme& scheme : schemes) {
        const auto& conditions = scheme.conditions();
        // Only a scheme with exactly one condition shows its app. One with two conditions gives
        // "-", like one with none.
        QString line = conditions && conditions->size() == 1 && conditions->front().app
                           ? *conditions->front().app
                           : QStringLiteral("-");
        // A device condition without a vendor ID marks a scheme of the default mouse, for example
        // "x any mouse".
        if (conditions && conditions->size() == 1 && conditions->front().device &&
            !conditions->front().device->vendorID)
            line += QStringLiteral(" any mouse");
        const auto& mappings = scheme.buttons->mappings;
        // Absent mappings add nothing, while a list that is present but empty adds " []". The two
        // are kept apart because the tests expect a found scheme with an empty list to stay as it
        // is.
        if (mappings)
            line += *mappings == DefaultMouseMappings::defaultMouseMappings()
                        ? " +"
                        : (mappings->isEmpty() ? " []" : " m");
        lines << line;
    }
    return lines;
}

// deviceState is declared before schemeState because members are built in that order and
// schemeState is given a reference to it.
struct SchemeFixture : DevicesFixture {
    DeviceState deviceState{preferences, manager, sim.scheduler};
    SchemeState schemeState{configuration, deviceState};
    std::shared_ptr<SimHidServiceClient> simMouse;

    SchemeFixture()
    {
        // With the manager running, connecting the mouse already adds a scheme with default
        // mappings when the list has none for it. Tests that need a certain list therefore set it
        // after the fixture is built.
        manager.start();
        simMouse = sim.hid.connect(SimDevices::mouse());
    }
    DevicePtr mouse() const { return deviceOf(simMouse); }
};

TEST(SchemeState, ANewMouseGetsDefaultMappings)
{
    struct Case {
        const char* name;
        QString schemes;
        QStringList expected;
    } cases[] = {
        {"no scheme", "[]", {"- +"}},
        {"app schemes only", QStringLiteral("[%1]").arg(mouseScheme("x")), {"- +", "x"}},
        {"empty mappings",
         QStringLiteral("[%1]").arg(mouseScheme({}, R"({"mappings": [], "universalBackForward": true})")),
         {"- +"}},
        {"own mappings kept",
         QStringLiteral("[%1]").arg(
             mouseScheme({}, R"({"mappings": [{"button": 2, "action": "missionControl"}]})")),
         {"- m"}},
    };
    for (const Case& c : cases) {
        DevicesFixture f;
        // The list has to be in place before the mouse connects, since that is when the defaults
        // are filled in. App schemes alone do not count: the new scheme goes ahead of "x". An
        // empty list of mappings is filled within its own scheme, and a mapping of the user's
        // keeps the defaults out.
        f.setSchemes(c.schemes);
        f.manager.start();
        f.sim.hid.connect(SimDevices::mouse());
        EXPECT_EQ(outline(f.configuration.configuration().schemes), c.expected) << c.name;
        // Filling in the mappings must leave the scheme's other button settings alone; the JSON
        // value true reads back as both.
        if (QLatin1String(c.name) == QLatin1String("empty mappings")) {
            EXPECT_EQ(f.configuration.configuration().schemes[0].buttons->universalBackForward,
                      SchemeButtons::UniversalBackForward::both);
        }
    }
}

TEST(SchemeState, SchemeForEditingOfADeviceWithAndWithoutAnApplication)
{
    // No app means the device's scheme for all applications. editedIndex is the place in the
    // resulting list of the scheme that is handed out. Asking for "y" in a list of global, "x" and
    // an unconditional scheme inserts it at 2, after the device's last one and before the
    // unconditional one. A new global scheme goes to 0, ahead of "x" and "z". Of two schemes for
    // "x", the first is used.
    struct Case {
        const char* name;
        QString schemes;
        std::optional<QString> app;
        QStringList expected;
        qsizetype editedIndex;
    } cases[] = {
        {"none yet, global", "[]", std::nullopt, {"- +"}, 0},
        {"none yet, app", "[]", QStringLiteral("y"), {"y"}, 0},
        {"after the last of the device",
         QStringLiteral(R"([%1, %2, {"pointer": {}}])")
             .arg(mouseScheme({}, R"({"mappings": []})"), mouseScheme("x")),
         QStringLiteral("y"),
         {"- []", "x", "y", "-"},
         2},
        {"global before the app ones",
         QStringLiteral("[%1, %2]").arg(mouseScheme("x"), mouseScheme("z")),
         std::nullopt,
         {"- +", "x", "z"},
         0},
        {"found is not created",
         QStringLiteral("[%1, %2]").arg(mouseScheme("x", R"({"mappings": []})"), mouseScheme("x")),
         QStringLiteral("x"),
         {"x []", "x"},
         0},
        {"two conditions are never the device's",
         QStringLiteral(
             R"([{"if": [{"device": {"vendorID": "0x046d", "productID": "0xc52b"}}, {"app": "q"}]}])"),
         std::nullopt,
         {"-", "- +"},
         1},
    };
    for (const Case& c : cases) {
        SchemeFixture f;
        f.setSchemes(c.schemes);
        f.deviceState.setCurrentDevice(f.mouse());
        const Scheme edited = f.schemeState.schemeForEditing(c.app);
        const QList<Scheme>& schemes = f.configuration.configuration().schemes;
        EXPECT_EQ(outline(schemes), c.expected) << c.name;
        // Ends the test before the index is used on a list that came out too short.
        ASSERT_LT(c.editedIndex, schemes.size()) << c.name;
        EXPECT_EQ(edited, schemes[c.editedIndex]) << c.name;
        // The second request has to find the scheme that the first one made; a duplicate would
        // lengthen the outline.
        f.schemeState.schemeForEditing(c.app);
        EXPECT_EQ(outline(f.configuration.configuration().schemes), c.expected) << c.name << ": asked again";
    }
}

TEST(SchemeState, DefaultMouseSchemesGoFirst)
{
    SchemeFixture f;
    f.setSchemes(QStringLiteral("[%1]").arg(mouseScheme()));
    f.deviceState.setDefaultMouseSelected(true);
    // Each new scheme goes to the front: first the global one with the default mappings, then "x"
    // before it. The third request finds the global one and adds nothing. The mouse's own scheme
    // stays last and keeps its missing mappings.
    f.schemeState.schemeForEditing(std::nullopt);
    f.schemeState.schemeForEditing(QStringLiteral("x"));
    f.schemeState.schemeForEditing(std::nullopt);
    EXPECT_EQ(outline(f.configuration.configuration().schemes),
              (QStringList{"x any mouse", "- any mouse +", "-"}));
}

TEST(SchemeState, NothingSelectedChangesNothing)
{
    SchemeFixture f;
    f.deviceState.setCurrentDevice(nullptr);
    // A copy of the whole configuration, so that a change anywhere in it would show at the end,
    // not just one in the schemes.
    const Configuration before = f.configuration.configuration();
    EXPECT_FALSE(f.schemeState.hasDeviceSelection());
    // Without a selection the answer is an empty scheme, and writing one back is ignored.
    EXPECT_EQ(f.schemeState.schemeForEditing(std::nullopt), Scheme{});
    f.schemeState.updateScheme(Scheme{}, std::nullopt);
    EXPECT_EQ(f.configuration.configuration(), before);
}

TEST(SchemeState, WriteBackReplacesTheEditedScheme)
{
    SchemeFixture f;
    f.deviceState.setCurrentDevice(f.mouse());
    f.schemeState.setCurrentApp(QStringLiteral("x"));
    // This adds a scheme for "x" beside the one the mouse received on connecting, which makes the
    // two counted below. Writing back replaces the added one and does not append a third.
    Scheme scheme = f.schemeState.currentSchemeForEditing();
    scheme.pointer = SchemePointer(std::nullopt, Decimal(1), std::nullopt);
    f.schemeState.updateCurrentScheme(scheme);
    EXPECT_EQ(f.configuration.configuration().schemes.size(), 2);
    EXPECT_EQ(f.schemeState.currentSchemeForEditing(), scheme);
    EXPECT_EQ(f.schemeState.mergedScheme(QStringLiteral("x")).pointer->speed.value(), Decimal(1));
    // The speed was written for "x" only, so the merge without an app must not contain it.
    EXPECT_FALSE(f.schemeState.mergedScheme(std::nullopt).pointer->speed.hasValue());
}

}  // namespace
