/*
 * Checks the clean-up passes that rewrite a list of schemes: folding generic mouse schemes
 * together at the front, and dropping repeated schemes for one device. Tables of JSON texts go
 * through runCases, which applies one pass alone and then the full normalise() to the same input.
 * Results are compared as text, and the returned flag must agree with whether the schemes really
 * changed. A last test runs both passes together through normalise(). The condition macros paste
 * JSON pieces into the raw strings at compile time.
 */
#include "config/state/Configuration.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Condition texts used throughout.
#define ANY_MOUSE R"({"device":{"category":"mouse"}})"
// The argument must be a string literal, because neighbouring literals are joined:
// ANY_MOUSE_IN("B") becomes {"device":{"category":"mouse"},"app":"B"}.
#define ANY_MOUSE_IN(app) R"({"device":{"category":"mouse"},"app":")" app R"("})"

struct Case {
    const char* name;
    const char* schemes;
    const char* expected;  // nullptr: left exactly as it was
};

// The pass comes in as a member pointer, so one loop serves both tables. The end pointer is one
// past the last row.
void runCases(const Case* begin, const Case* end, bool (Configuration::*pass)())
{
    for (const Case* c = begin; c != end; ++c) {
        const Configuration before = schemesFrom(c->schemes);
        Configuration after = before;
        const bool changed = (after.*pass)();
        // The loader rewrites the file (and keeps the user's text) on this word alone.
        EXPECT_EQ(changed, after.schemes != before.schemes) << c->name;
        // The expected text is read and written again before the comparison, so line breaks and
        // spaces in the tables do not matter. With nullptr the input itself is the expectation.
        const std::string expected =
            c->expected ? schemesText(schemesFrom(c->expected)) : schemesText(before);
        EXPECT_EQ(schemesText(after), expected) << c->name;

        // Starts again from the untouched input, not from the result of the single pass, so the
        // full normalisation is tried on each row as well.
        Configuration once = before;
        const bool normalisedChanged = once.normalise();
        EXPECT_EQ(normalisedChanged, once.schemes != before.schemes) << c->name;
        Configuration twice = once;
        // A second run must report no change. Otherwise a file that is already normalised would be
        // rewritten on each load.
        EXPECT_FALSE(twice.normalise()) << c->name;
        EXPECT_EQ(schemesText(twice), schemesText(once))
            << c->name << ": normalising its own result changes nothing";
    }
}

TEST(ConfigurationNormalisation, GenericMouseSchemesFoldPerApplicationAtTheFront)
{
    // Generic means exactly one condition whose device matcher names nothing but the category
    // "mouse"; such schemes are grouped by app, and parentApp does not split a group. When
    // folding, later settings join earlier ones: speed 0.2 and acceleration 3 both survive. Of two
    // mappings with the same trigger, the later one takes the earlier place, so buttons 2, 3, 2
    // become 2, 3 with the last action for 2. If the groups already stand at the top, one scheme
    // each, nothing is touched, not even duplicate mappings.
    const Case cases[] = {
        {"no generic mouse scheme",
         R"([{"pointer":{"speed":0.5}},{"if":{"device":{"vendorID":"0x1","productID":"0x2"}}}])", nullptr},
        {"a single one at the top keeps its duplicate mappings",
         R"([{"if":)" ANY_MOUSE
         R"(,"buttons":{"mappings":[{"button":2,"action":"launchpad"},{"button":2,"action":"missionControl"}]}},{"pointer":{"speed":0.5}}])",
         nullptr},
        {"a single one further down moves to the top and loses its duplicates",
         R"([{"pointer":{"speed":0.5}},{"if":{"app":"x"}},
             {"if":)" ANY_MOUSE
         R"(,"buttons":{"mappings":[{"button":2,"action":"launchpad"},{"button":3},{"button":2,"action":"missionControl"}]}}])",
         R"([{"if":)" ANY_MOUSE
         R"(,"buttons":{"mappings":[{"button":2,"action":"missionControl"},{"button":3}]}},
             {"pointer":{"speed":0.5}},{"if":{"app":"x"}}])"},
        {"two without app fold into the first one's condition; a duplicate keeps the first place with the "
         "later mapping",
         R"([{"if":)" ANY_MOUSE
         R"(,"pointer":{"speed":0.2},"buttons":{"mappings":[{"button":2,"action":"launchpad"},{"button":3,"action":"missionControl"}]}},
             {"if":{"device":{"category":"mouse"},"parentApp":"p"},"pointer":{"acceleration":3},"buttons":{"mappings":[{"button":4},{"button":2,"action":"showDesktop","repeat":true}]}}])",
         R"([{"if":)" ANY_MOUSE
         R"(,"pointer":{"acceleration":3,"speed":0.2},"buttons":{"mappings":[{"button":2,"action":"showDesktop","repeat":true},{"button":3,"action":"missionControl"},{"button":4}]}}])"},
        {"groups keep the order of their first appearance",
         R"([{"pointer":{"speed":0.5}},{"if":)" ANY_MOUSE_IN("B") R"(},{"if":)" ANY_MOUSE_IN(
             "A") R"(},{"if":)" ANY_MOUSE_IN("B") R"(,"scrolling":{"reverse":true}}])",
         R"([{"if":)" ANY_MOUSE_IN("B") R"(,"scrolling":{"reverse":true}},{"if":)" ANY_MOUSE_IN(
             "A") R"(},{"pointer":{"speed":0.5}}])"},
        {"same app, different parentApp: the first one's condition stays",
         R"([{"if":{"device":{"category":"mouse"},"app":"A","parentApp":"p1"}},{"if":{"device":{"category":"mouse"},"app":"A","parentApp":"p2"},"pointer":{"speed":1}}])",
         R"([{"if":{"device":{"category":"mouse"},"app":"A","parentApp":"p1"},"pointer":{"speed":1}}])"},
        {"absent and false modifiers, and repeat, do not tell mappings apart",
         R"([{"pointer":{}},{"if":)" ANY_MOUSE
         R"(,"buttons":{"mappings":[{"button":1,"command":false,"action":"launchpad"},{"button":1,"repeat":true,"action":"zoom.in"},{"button":1,"command":true}]}}])",
         R"([{"if":)" ANY_MOUSE
         R"(,"buttons":{"mappings":[{"button":1,"repeat":true,"action":"zoom.in"},{"button":1,"command":true}]}},{"pointer":{}}])"},
        {"a mouse matcher that names more than the category is not generic",
         R"([{"pointer":{}},{"if":{"device":{"category":"mouse","productName":"X"}}},{"if":{"device":{"category":["mouse","trackpad"]}}}])",
         nullptr},
        {"one per application, already at the top in order, is left as it is",
         R"([{"if":)" ANY_MOUSE_IN("A") R"(},{"if":)" ANY_MOUSE_IN("B") R"(,"pointer":{"speed":1}},{"pointer":{}}])",
         nullptr},
        {"two conditions are never folded", R"([{"pointer":{}},{"if":[)" ANY_MOUSE R"(,{"app":"x"}]}])",
         nullptr},
    };
    runCases(std::begin(cases), std::end(cases), &Configuration::mergeGenericMouseSchemes);
}

// The extra text goes inside the device object after productID, so it is either empty or begins
// with a comma.
#define DEVICE(extra) R"({"device":{"vendorID":"0x46d","productID":"0xc52b")" extra R"(}})"

TEST(ConfigurationNormalisation, DuplicateDeviceSchemesKeepTheFirstWithoutSerial)
{
    // Schemes match when vendor, product, product name and app agree; serial number, category and
    // parentApp do not count. The first of a group stays in its place with its own settings and
    // loses its serial, so speed 0.3 stays and the later 0.7 is dropped. A scheme without a
    // duplicate keeps its serial.
    const Case cases[] = {
        {"a lone device scheme keeps its serial number",
         R"([{"if":)" DEVICE(R"(,"serialNumber":"A")") R"(,"pointer":{"speed":0.3}}])", nullptr},
        {"different serials of one model: the first stays without serial, the later goes with its settings",
         R"([{"if":)" DEVICE(R"(,"serialNumber":"A","category":"mouse")") R"(,"pointer":{"speed":0.3}},
             {"pointer":{"speed":0.9}},
             {"if":)" DEVICE(R"(,"serialNumber":"B")") R"(,"pointer":{"speed":0.7}}])",
         R"([{"if":)" DEVICE(
             R"(,"category":"mouse")") R"(,"pointer":{"speed":0.3}},{"pointer":{"speed":0.9}}])"},
        {"different product names are different devices",
         R"([{"if":)" DEVICE(R"(,"productName":"A","serialNumber":"1")") R"(},{"if":)" DEVICE(
             R"(,"productName":"B","serialNumber":"2")") R"(}])",
         nullptr},
        {"different apps are different groups",
         R"([{"if":{"device":{"vendorID":"0x46d","productID":"0xc52b"},"app":"x"}},{"if":)" DEVICE(
             "") R"(}])",
         nullptr},
        {"parentApp is not part of the identity",
         R"([{"if":{"device":{"vendorID":"0x46d","productID":"0xc52b","serialNumber":"S"},"parentApp":"p"}},{"if":{"device":{"vendorID":"0x46d","productID":"0xc52b"},"parentApp":"q"}}])",
         R"([{"if":{"device":{"vendorID":"0x46d","productID":"0xc52b"},"parentApp":"p"}}])"},
        {"a scheme with two conditions is never removed",
         R"([{"if":)" DEVICE("") R"(},{"if":[)" DEVICE("") R"(,{"app":"x"}]}])", nullptr},
        {"vendor alone is not a device scheme",
         R"([{"if":{"device":{"vendorID":"0x46d"}}},{"if":{"device":{"vendorID":"0x46d"}}}])", nullptr},
    };
    runCases(std::begin(cases), std::end(cases), &Configuration::removeDuplicateDeviceSchemes);
}

TEST(ConfigurationNormalisation, DeviceDuplicatesAreJudgedAfterTheMouseSchemesMoved)
{
    // Both effects meet in one list. The mouse scheme moves from second place to the front, and
    // the devices with serials A and B count as one model, so the first remains with speed 0.1 and
    // no serial.
    Configuration configuration = schemesFrom(R"([
        {"if":)" DEVICE(R"(,"serialNumber":"A")") R"(,"pointer":{"speed":0.1}},
        {"if":)" ANY_MOUSE R"(},
        {"if":)" DEVICE(R"(,"serialNumber":"B")") R"(,"pointer":{"speed":0.2}}])");
    configuration.normalise();
    EXPECT_EQ(schemesText(configuration), schemesText(schemesFrom(R"([{"if":)" ANY_MOUSE R"(},{"if":)" DEVICE(
                                              "") R"(,"pointer":{"speed":0.1}}])")));
}

}  // namespace
