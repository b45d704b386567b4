/*
 * Checks how schemes are chosen and combined for a device and a running application. The tables
 * parse schemes from JSON, build a SchemeContext through ContextHolder where a context is needed,
 * and compare a match weight, a device index or the compact JSON of the merged scheme with an
 * expected value. One test derives the context from a simulated process table instead, and another
 * collects modifier flags from scroll mappings with no context at all. Merged schemes are compared
 * as text, so key order and number spelling in the expected strings matter.
 */
#include "config/schemes/ConnectedDevices.h"
#include "config/state/Configuration.h"
#include "events/BundleIdentifierLookup.h"
#include "platform/events/InputEvent.h"
#include "platform/runningapps/RunningApplications.h"

#include "DocumentTestSupport.h"
#include "platform/runningapps/sim/SimRunningApplications.h"

#include <gtest/gtest.h>

namespace {

using namespace TestDevices;

// touchSurfaceMouse is a case of its own because it has to match the category "mouse" and not
// "trackpad".
enum class Device { none, mouse, trackpad, touchSurfaceMouse };

// A context in a form that a table row can spell out; ContextHolder turns it into a SchemeContext.
// The default arguments let a row give just its leading values, and {} in the middle leaves that
// application unset: {Device::none, {}, kShell} has a parent application and nothing else.
struct Context {
    Context(Device device = Device::none, std::optional<QString> app = {},
            std::optional<QString> parentApp = {}, std::optional<QString> groupApp = {})
        : device(device), app(std::move(app)), parentApp(std::move(parentApp)), groupApp(std::move(groupApp))
    {}

    Device device;
    std::optional<QString> app;
    std::optional<QString> parentApp;
    std::optional<QString> groupApp;
};

// Keeps the devices alive for the context that points at them.
struct ContextHolder {
    std::shared_ptr<PointerDevice> device;
    SchemeContext context;

    explicit ContextHolder(const Context& c)
    {
        switch (c.device) {
        case Device::none:
            break;
        case Device::mouse:
            device = mouse();
            break;
        case Device::trackpad:
            device = trackpad();
            break;
        case Device::touchSurfaceMouse:
            device = touchSurfaceMouse();
            break;
        }
        // Must come after the switch, since get() takes the pointer as it stands at that moment.
        // For Device::none it is null, which is how a context without a device is expressed.
        context = SchemeContext{device.get(), c.app, c.parentApp, c.groupApp};
    }
};

const QString kEditor = QStringLiteral("com.example.editor");
const QString kShell = QStringLiteral("com.example.shell");
const QString kGroup = QStringLiteral("com.example.group");

// The weights are 1 for the device, 2 for the group application, 4 for the parent application and
// 8 for the application. Parts of one condition add up, so a condition naming all four gives 8 + 4
// + 2 + 1 = 15. Conditions in a list are alternatives and do not add up: application or device
// gives 8 when both hold, not 9, and 1 when just the device holds. An empty list matches nothing,
// while an empty condition matches with weight 0.
TEST(SchemeMatching, SpecificityIsTheHeaviestConditionThatHolds)
{
    struct Case {
        const char* scheme;
        Context context;
        int expected;  // -1: the scheme does not match
    } cases[] = {
        {R"({})", {}, 0},
        {R"({"if":[]})", {Device::mouse, kEditor}, -1},
        {R"({"if":{}})", {}, 0},
        {R"({"if":{"device":{}}})", {}, -1},
        {R"({"if":{"device":{}}})", {Device::mouse}, 1},
        {R"({"if":{"app":"com.example.editor"}})", {Device::mouse}, -1},
        {R"({"if":{"app":"com.example.editor"}})", {Device::mouse, kEditor}, 8},
        {R"({"if":{"app":"COM.example.editor"}})", {Device::mouse, kEditor}, -1},
        {R"({"if":{"parentApp":"com.example.shell"}})", {Device::none, {}, kShell}, 4},
        {R"({"if":{"groupApp":"com.example.group"}})", {Device::none, {}, {}, kGroup}, 2},
        {R"({"if":[{"app":"com.example.editor"},{"device":{}}]})", {Device::mouse, kEditor}, 8},
        {R"({"if":[{"app":"com.example.editor"},{"device":{}}]})", {Device::mouse}, 1},
        {R"({"if":{"app":"com.example.editor","device":{}}})", {Device::mouse, kEditor}, 9},
        {R"({"if":{"app":"com.example.editor","parentApp":"com.example.shell","groupApp":"com.example.group","device":{"vendorID":"0x46d"}}})",
         {Device::mouse, kEditor, kShell, kGroup},
         15},
        {R"({"if":{"device":{"category":"keyboard"}}})", {Device::mouse}, -1},
        {R"({"if":{"device":{"category":[]}}})", {Device::mouse}, -1},
        {R"({"if":{"device":{"category":"mouse"}}})", {Device::touchSurfaceMouse}, 1},
        {R"({"if":{"device":{"category":"trackpad"}}})", {Device::touchSurfaceMouse}, -1},
        {R"({"if":{"device":{"category":"trackpad"}}})", {Device::trackpad}, 1},
        {R"({"if":{"device":{"serialNumber":"M-1"}}})", {Device::mouse}, 1},
    };
    for (const Case& c : cases) {
        const Scheme scheme = schemeFrom(c.scheme);
        const ContextHolder holder(c.context);
        const bool matches = scheme.matches(holder.context);
        // The weight is asked for only after matches() has said yes. A scheme without conditions
        // also weighs 0, so a mismatch needs the separate value -1.
        EXPECT_EQ(matches ? scheme.specificity(holder.context) : -1, c.expected) << c.scheme;
    }
}

TEST(SchemeMatching, ApplicationIdentifiersCompareByCanonicalEquivalence)
{
    // "café" written with a combining accent in the file, precomposed by the system.
    const Scheme scheme = schemeFrom("{\"if\":{\"app\":\"cafe\xCC\x81\"}}");
    // The two texts differ in their code units (e followed by U+0301 against the single U+00E9),
    // so a plain QString comparison would call them different. Equivalence does not extend to
    // letter case: the table above expects "COM.example.editor" not to match.
    const ContextHolder holder({Device::none, QString::fromUtf8("caf\xC3\xA9")});
    EXPECT_TRUE(scheme.matches(holder.context));
}

// Matching schemes are merged from the lightest to the heaviest, and equal weights keep their file
// order. In the second case the unconditional scheme (0) sets speed 0.5 and acceleration 2, then
// the device scheme (1) overwrites the speed with 0.8 and leaves the acceleration alone. Sections
// combine in different ways: pointer fields are overwritten one by one, button mappings are
// appended, and click debouncing is replaced as a unit, so its earlier button list and reset flag
// disappear.
TEST(SchemeMatching, EffectiveSchemeMergesInAscendingSpecificity)
{
    struct Case {
        const char* name;
        const char* schemes;
        Context context;
        const char* expected;  // the effective scheme without its "if"
    } cases[] = {
        {"no schemes: every section stays absent", "[]", {Device::mouse, kEditor}, "{}"},
        {"the device scheme overrides the unconditional one, whatever the file order",
         R"([{"if":{"device":{"vendorID":"0x46d"}},"pointer":{"speed":0.8}},{"pointer":{"speed":0.5,"acceleration":2}}])",
         {Device::mouse},
         R"({"pointer":{"acceleration":2,"speed":0.8}})"},
        {"equal specificity: the later scheme wins only what it sets",
         R"([{"pointer":{"speed":0.5,"acceleration":2}},{"pointer":{"speed":0.7}}])",
         {Device::mouse},
         R"({"pointer":{"acceleration":2,"speed":0.7}})"},
        {"a scheme that does not match contributes nothing",
         R"([{"pointer":{"speed":0.5}},{"if":{"app":"com.other"},"pointer":{"speed":0.9}}])",
         {Device::mouse, kEditor},
         R"({"pointer":{"speed":0.5}})"},
        {"mappings: the less specific first, the app's after",
         R"([{"if":{"app":"com.example.editor"},"buttons":{"mappings":[{"button":3,"action":"missionControl"}]}},
             {"buttons":{"mappings":[{"button":2,"action":"launchpad"}]}}])",
         {Device::mouse, kEditor},
         R"({"buttons":{"mappings":[{"button":2,"action":"launchpad"},{"button":3,"action":"missionControl"}]}})"},
        {"an empty later mapping list removes nothing",
         R"([{"buttons":{"mappings":[{"button":2,"action":"launchpad"}]}},{"if":{"device":{}},"buttons":{"mappings":[]}}])",
         {Device::mouse},
         R"({"buttons":{"mappings":[{"button":2,"action":"launchpad"}]}})"},
        {"click debouncing is replaced whole",
         R"([{"buttons":{"clickDebouncing":{"timeout":50,"resetTimerOnMouseUp":true,"buttons":[3]}}},
             {"if":{"device":{}},"buttons":{"clickDebouncing":{"timeout":30}}}])",
         {Device::mouse},
         R"({"buttons":{"clickDebouncing":{"timeout":30}}})"},
        {"an empty scrolling section is present but sets nothing",
         R"([{"scrolling":{"reverse":true}},{"if":{"device":{}},"scrolling":{}}])",
         {Device::mouse},
         R"({"scrolling":{"reverse":true}})"},
    };
    for (const Case& c : cases) {
        const Configuration configuration = schemesFrom(c.schemes);
        const ContextHolder holder(c.context);
        Scheme effective = configuration.matchSchemes(holder.context);
        // matchSchemes() puts a condition describing the context into its result. It is cleared
        // here so that the expected text holds just the merged sections; the next test covers the
        // condition itself.
        effective.if_ = {};
        EXPECT_EQ(compact(effective.toJson()), c.expected) << c.name;
    }
}

// Even with no schemes the result carries a condition built from the context. The parent
// application is passed as nullopt, so its key is missing from the text and not written as null.
TEST(SchemeMatching, EffectiveSchemeCarriesTheContextCondition)
{
    const Configuration configuration = schemesFrom("[]");
    const auto device = mouse("SERIAL-9");
    const Scheme effective = configuration.matchSchemes(device.get(), kEditor, std::nullopt, kGroup);
    EXPECT_EQ(
        compact(effective.toJson()),
        R"({"if":{"device":{"vendorID":"0x46d","productID":"0xc52b","productName":"USB Receiver","category":"mouse"},)"
        R"("app":"com.example.editor","groupApp":"com.example.group"}})")
        << "the serial number is left out of the context matcher";
    // The condition alone must not make a section present, or an empty configuration would look as
    // if it set something.
    EXPECT_FALSE(effective.scrolling.isPresent());
    EXPECT_FALSE(effective.pointer.isPresent());
    EXPECT_FALSE(effective.buttons.isPresent());
}

TEST(SchemeMatching, ProcessContextComesFromTheProcessItsParentAndItsGroup)
{
    SimRunningApplications processes;
    // Each entry maps a process id to its application identifier, its parent's id and its group's
    // id. Process 100 therefore has the parent application com.example.shell, through 50, and is
    // its own group application.
    processes.processes = {
        {100, {QStringLiteral("com.example.editor"), 50, 100}},  // leads its own group
        {50, {QStringLiteral("com.example.shell"), 1, 50}},
        {1, {QStringLiteral("org.init"), 0, 1}},
        {200, {std::nullopt, 1, 0}},  // no application, group id 0
        {300, {QStringLiteral("com.example.child"), 100, 0}},
    };
    const Configuration configuration = schemesFrom(R"([
        {"if":{"app":"com.example.editor"},"pointer":{"speed":0.1}},
        {"if":{"parentApp":"com.example.shell"},"scrolling":{"reverse":true}},
        {"if":{"groupApp":"com.example.editor"},"buttons":{"universalBackForward":true}},
        {"if":{"parentApp":"org.init"},"pointer":{"disableAcceleration":true}}])");

    // Process 100 meets three schemes: by its own application, by its parent 50 and by its group
    // 100. Process 200 has no application, yet its parent 1 still selects the org.init scheme.
    // Process 300 is a child of the editor and gets nothing, because a scheme for an application
    // does not pass to its children and the shell is one generation too far up. A missing or
    // unknown process id leaves the application parts of the context unset.
    struct Case {
        std::optional<pid_t> pid;
        const char* expected;
    } cases[] = {
        {std::nullopt, "{}"},
        {100,
         R"({"scrolling":{"reverse":true},"pointer":{"speed":0.1},"buttons":{"universalBackForward":true}})"},
        {200, R"({"pointer":{"disableAcceleration":true}})"},
        {300, "{}"},
        {999, "{}"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that no result can depend on process ids looked up for an
        // earlier one.
        BundleIdentifierLookup lookup(processes);
        Scheme effective = configuration.scheme(nullptr, c.pid, {lookup, processes});
        effective.if_ = {};
        EXPECT_EQ(compact(effective.toJson()), c.expected) << (c.pid ? *c.pid : -1);
    }
}

// There is no application to compare with here, so a condition that names one cannot select a
// device. In a list the remaining conditions still count: the parentApp entry is passed over and
// the trackpad entry finds index 1. An unconditional scheme takes the first device.
TEST(SchemeMatching, FirstMatchingDeviceSkipsConditionsThatNameAnApplication)
{
    const StaticConnectedDevices devices({mouse(), trackpad()});
    const StaticConnectedDevices nothing;
    struct Case {
        const char* scheme;
        int expected;  // index into devices, -1 for none
    } cases[] = {
        {R"({})", 0},
        {R"({"if":[]})", -1},
        {R"({"if":{"app":"com.example.editor"}})", -1},
        {R"({"if":[{"parentApp":"p"},{"device":{"category":"trackpad"}}]})", 1},
        {R"({"if":{"device":{"category":"trackpad"}}})", 1},
        {R"({"if":{"device":{"category":"keyboard"}}})", -1},
        {R"({"if":{}})", 0},
    };
    for (const Case& c : cases) {
        const Scheme scheme = schemeFrom(c.scheme);
        const std::shared_ptr<const PointerDevice> found = scheme.firstMatchingDevice(devices);
        // Compares pointers, so the result must be the very object in the list and not an equal
        // copy. The value 99 marks a device from elsewhere and fails against every expected index.
        const int index = !found ? -1 : found == devices.list[0] ? 0 : found == devices.list[1] ? 1 : 99;
        EXPECT_EQ(index, c.expected) << c.scheme;
        EXPECT_EQ(scheme.firstMatchingDevice(nothing), nullptr) << c.scheme;
    }
    EXPECT_EQ(Scheme().firstMatchingDevice(), nullptr) << "no device source registered";
}

// The modifiers the touchpads' assignments are made with, which decide whether the backend
// takes the touchpads: scroll mappings with an action of their own, in any scheme.
TEST(ScrollMappingModifiers, AreThoseOfEveryScrollMappingWithAnAction)
{
    // The flags of the counted mappings are joined with a bitwise OR: control from the first
    // scheme, option and shift from the second. The second scheme's application condition is not
    // weighed, as no context is passed in.
    const struct {
        const char* name;
        const char* schemes;
        quint64 modifiers;
    } cases[] = {
        {"none", "[]", 0},
        {"control and, in another scheme, Alt with Shift", R"([
            {"buttons": {"mappings": [{"scroll": "up", "control": true, "action": "showDesktop"}]}},
            {"if": [{"app": "org.gnome.Nautilus"}],
             "buttons": {"mappings": [{"scroll": "left", "option": true, "shift": true, "action": "showDesktop"}]}}])",
         EventFlags::control | EventFlags::option | EventFlags::shift},
        {"a button's modifier, and a scroll mapping left to the desktop, count for nothing", R"([
            {"buttons": {"mappings": [{"button": 2, "command": true, "action": "showDesktop"},
                                      {"scroll": "down", "command": true, "action": "auto"}]}}])",
         0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(schemesFrom(c.schemes).scrollMappingModifiers(), c.modifiers) << c.name;
}

}  // namespace
