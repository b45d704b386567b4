/*
 * Checks how device matchers are read from JSON, written back, compared, hashed and applied to
 * simulated devices. Numeric identifiers go through a hexadecimal wrapper, which is tested first
 * because the matcher's vendor and product fields depend on its text form. Device tests connect a
 * simulated service, then either match it against a decoded matcher or build a matcher from it.
 * The last tests cover use as a hash key and storage as preference text.
 */
#include "config/schemes/DeviceMatcher.h"
#include "config/coding/HexRepresentation.h"
#include "platform/hid/PointerDevice.h"

#include "JsonTestSupport.h"
#include "platform/hid/sim/SimHidServiceClient.h"
#include "support/SimDevices.h"

#include <QHash>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Category = DeviceMatcher::Category;

using SimDevices::bareDevice;
using SimDevices::receiverMouse;
using SimDevices::touchPad;
using SimDevices::touchSurfaceMouse;
using SimDevices::trackpad;

// Folds two outcomes into nullopt: a decoding error and a wrapper that holds no value. The table
// below has no null input, so there nullopt means an error.
std::optional<qint64> hexValue(const char* text)
{
    DecodeResult<HexRepresentation<qint64>> value = decodeText<HexRepresentation<qint64>>(text);
    return value ? value->wrappedValue : std::nullopt;
}

TEST(HexRepresentation, ReadsHexadecimalTextOrAPlainNumber)
{
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    // Quoted text is read as base 16 with or without the prefix, while a bare JSON number keeps
    // its decimal value: 1133 stays 1133, but "1133" becomes 0x1133, which is 4403. A lower-case
    // 0x comes before the sign, so "0x-1a" gives -26 and "-0x1a" fails. The limits are exact:
    // -8000000000000000 is the smallest qint64, and one step beyond either end is an error rather
    // than a wrap.
    struct Case {
        const char* text;
        std::optional<qint64> expected;  // absent: a decoding error
    } cases[] = {
        {R"("0x46d")", 1133},
        {R"("46d")", 1133},
        {R"("46D")", 1133},
        {R"("+46d")", 1133},
        {R"(1133)", 1133},
        {R"("1133")", 0x1133},
        {R"("0x-1a")", -26},
        {R"("-1a")", -26},
        {R"("0x7fffffffffffffff")", max},
        {R"("00000000000000000000001")", 1},
        {R"("-8000000000000000")", min},
        {R"("8000000000000000")", std::nullopt},
        {R"("-8000000000000001")", std::nullopt},
        {R"("0X46d")", std::nullopt},
        {R"("-0x1a")", std::nullopt},
        {R"("0x")", std::nullopt},
        {R"("0x0x1")", std::nullopt},
        {R"("")", std::nullopt},
        {R"(" 46d")", std::nullopt},
        {R"(true)", std::nullopt},
        {R"(2.5)", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexValue(c.text), c.expected) << c.text;
}

TEST(HexRepresentation, ATextThatDoesNotParseIsReportedAsAnIntegerMismatch)
{
    // The keys argument supplies the outer path, which is why the message says device.vendorID and
    // not just vendorID.
    EXPECT_EQ(messageOf(decodeText<DeviceMatcher>(R"({"vendorID": "0X46d"})", keys({"device"}))),
              "Type mismatch: expected Int at device.vendorID");
}

TEST(HexRepresentation, WritesLowerCaseHexadecimalWithItsSign)
{
    // The sign is written after the prefix, as in 0x-1a, because that is the order the reader
    // accepts. The smallest qint64 is included since its magnitude does not fit in a positive
    // qint64.
    struct Case {
        qint64 value;
        const char* written;
    } cases[] = {
        {1133, R"("0x46d")"},
        {0, R"("0x0")"},
        {-26, R"("0x-1a")"},
        {std::numeric_limits<qint64>::min(), R"("0x-8000000000000000")"},
    };
    for (const Case& c : cases) {
        const JsonValue written = encodeJson(HexRepresentation<qint64>(c.value));
        EXPECT_EQ(compact(written), c.written);
        EXPECT_EQ(hexValue(compact(written).c_str()), c.value) << "reads back";
    }
    // An empty wrapper encodes as null, and its description is nil. The description of a held
    // value is decimal, unlike the hexadecimal JSON form.
    EXPECT_EQ(compact(encodeJson(HexRepresentation<qint64>())), "null");
    EXPECT_EQ(HexRepresentation<qint64>(1133).description(), QStringLiteral("1133"));
    EXPECT_EQ(HexRepresentation<qint64>().description(), QStringLiteral("nil"));
}

TEST(DeviceMatcher, ReadsAndWritesTheFiveFieldsInOrder)
{
    // Output order is fixed whatever the input order, and null or unknown keys are dropped.
    // Numbers are normalised to hexadecimal: 49451 becomes 0xc12b. A single category is written as
    // a plain string even if it was read from an array, while an empty array stays an array,
    // because it means something different from an absent category.
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {R"({})", R"({})"},
        {R"({"vendorID": null, "productName": null, "other": 1})", R"({})"},
        {R"({"category": "mouse", "productID": 49451, "vendorID": "0x46D"})",
         R"({"vendorID":"0x46d","productID":"0xc12b","category":"mouse"})"},
        {R"({"category": ["trackpad"]})", R"({"category":"trackpad"})"},
        {R"({"category": []})", R"({"category":[]})"},
        {R"({"category": ["trackpad", "mouse"], "serialNumber": "S", "productName": "P"})",
         R"({"productName":"P","serialNumber":"S","category":["trackpad","mouse"]})"},
    };
    for (const Case& c : cases) {
        DecodeResult<DeviceMatcher> matcher = decodeText<DeviceMatcher>(c.text);
        ASSERT_TRUE(matcher) << c.text << ": " << messageOf(matcher);
        EXPECT_EQ(compact(encodeJson(*matcher)), c.written) << c.text;
    }
}

TEST(DeviceMatcher, RejectsCategoriesOutsideTheThreeTexts)
{
    // Category texts are case-sensitive. For an array the path ends with the zero-based position
    // of the bad element, so "pen" in second place is reported at Index 1.
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {R"({"category": "Mouse"})", "\"Mouse\" is not one of mouse, trackpad, keyboard at device.category"},
        {R"({"category": ["mouse", "pen"]})",
         "\"pen\" is not one of mouse, trackpad, keyboard at device.category.Index 1"},
        {R"({"category": 1})", "Type mismatch: expected String at device.category"},
        {R"({"productName": 1})", "Type mismatch: expected String at device.productName"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf(decodeText<DeviceMatcher>(c.text, keys({"device"}))), c.expected) << c.text;
}

TEST(DeviceMatcher, CategoryOfAConnectedDevice)
{
    // Reporting a touch pad does not by itself make a device a trackpad: the touch-surface mice
    // report one and still count as mice. A device without properties falls back to mouse.
    struct Case {
        const char* name;
        SimHidService service;
        Category expected;
    } cases[] = {
        {"plain mouse", receiverMouse(), Category::mouse},
        {"touch-surface mouse that reports a touch pad", touchSurfaceMouse(), Category::mouse},
        {"touch-surface mouse, other vendor code",
         {{{"VendorID", 0x004C}, {"ProductID", 0x0269}}, {touchPad}},
         Category::mouse},
        {"trackpad", trackpad(), Category::trackpad},
        {"no properties at all", bareDevice(), Category::mouse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deviceCategory(*SimDevices::connect(c.service)), c.expected) << c.name;
}

TEST(DeviceMatcher, MatchesDevicesFieldByField)
{
    // An unset field places no condition, so an empty matcher accepts even a bare device. A set
    // field fails when the device lacks that property. Names are compared with case and trailing
    // spaces intact. A category list matches if the device's category is among its entries, so an
    // empty list matches nothing.
    struct Case {
        const char* matcher;
        SimHidService service;
        bool expected;
    } cases[] = {
        {R"({})", bareDevice(), true},
        {R"({"vendorID": "0x46d"})", receiverMouse(), true},
        {R"({"vendorID": "0x46e"})", receiverMouse(), false},
        {R"({"vendorID": "0x46d"})", bareDevice(), false},
        {R"({"vendorID": "0x46d", "productID": "0xc52b"})", receiverMouse(), true},
        {R"({"productID": "0xc52c"})", receiverMouse(), false},
        {R"({"productName": "USB Receiver"})", receiverMouse(), true},
        {R"({"productName": "usb receiver"})", receiverMouse(), false},
        {R"({"productName": "USB Receiver "})", receiverMouse(), false},
        {R"({"productName": "x"})", bareDevice(), false},
        {R"({"serialNumber": "ABC123"})", receiverMouse(), true},
        {R"({"serialNumber": "ABC124"})", receiverMouse(), false},
        {R"({"category": "mouse"})", receiverMouse(), true},
        {R"({"category": "trackpad"})", receiverMouse(), false},
        {R"({"category": ["keyboard", "trackpad"]})", trackpad(), true},
        {R"({"category": "keyboard"})", receiverMouse(), false},
        {R"({"category": []})", receiverMouse(), false},
    };
    for (const Case& c : cases) {
        DecodeResult<DeviceMatcher> matcher = decodeText<DeviceMatcher>(c.matcher);
        ASSERT_TRUE(matcher) << c.matcher;
        EXPECT_EQ(matcher->matches(*SimDevices::connect(c.service)), c.expected) << c.matcher;
    }
}

TEST(DeviceMatcher, ProductNamesMatchUnderCanonicalEquivalence)
{
    // "é" precomposed on the device, decomposed (e + combining acute) in the file.
    SimHidService service{{{"Product", QString::fromUtf8("Souris \xC3\xA9")}}, {}};
    DeviceMatcher matcher;
    // The two names differ in code units, so a plain QString comparison would call them unequal;
    // matching has to go through normalisation.
    matcher.productName = QString::fromUtf8("Souris e\xCC\x81");
    EXPECT_TRUE(matcher.matches(*SimDevices::connect(service)));
}

TEST(DeviceMatcher, ReadsTheDeviceAfreshOnEveryCall)
{
    // The test keeps its own handle on the client so that it can change the properties while the
    // device is connected.
    auto client = makeSimHidServiceClient(receiverMouse());
    PointerDevice device(client);
    DeviceMatcher matcher;
    matcher.productID = 0xC52B;
    EXPECT_TRUE(matcher.matches(device));
    client->service.properties["ProductID"] = 0xC52C;
    // A product ID remembered from the first call would still match here.
    EXPECT_FALSE(matcher.matches(device));
}

TEST(DeviceMatcher, BuiltFromADeviceLeavesTheSerialNumberOut)
{
    const DeviceMatcher fromMouse(*SimDevices::connect(receiverMouse()));
    EXPECT_EQ(compact(encodeJson(fromMouse)),
              R"({"vendorID":"0x46d","productID":"0xc52b","productName":"USB Receiver","category":"mouse"})");
    EXPECT_TRUE(fromMouse.matches(*SimDevices::connect(receiverMouse())));

    // Two units of the same model that differ in serial number must give equal matchers, so a
    // matcher built from one unit also fits the other.
    SimHidService otherUnit = receiverMouse();
    otherUnit.properties["SerialNumber"] = QStringLiteral("XYZ");
    EXPECT_EQ(DeviceMatcher(*SimDevices::connect(otherUnit)), fromMouse);

    // Missing properties stay unset instead of becoming zero or empty text. The category is still
    // filled in, from the mouse fallback.
    const DeviceMatcher fromBare(*SimDevices::connect(bareDevice()));
    EXPECT_EQ(compact(encodeJson(fromBare)), R"({"category":"mouse"})");
    EXPECT_EQ(
        compact(encodeJson(DeviceMatcher(*SimDevices::connect(trackpad())))),
        R"({"vendorID":"0x5ac","productID":"0x265","productName":"Magic Trackpad","category":"trackpad"})");
}

TEST(DeviceMatcher, EqualityAndHashingAreStructural)
{
    // Dereferences without checking, so each text in the table must decode.
    auto matcher = [](const char* text) { return *decodeText<DeviceMatcher>(text); };
    // Equality works on decoded values, not on the text: 1133 equals "0x46d", and a lone category
    // equals a one-element list. List order counts, and an empty list or a zero ID is distinct
    // from an absent field.
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {R"({"vendorID": 1133})", R"({"vendorID": "0x46d"})", true},
        {R"({"category": "mouse"})", R"({"category": ["mouse"]})", true},
        {R"({"category": ["mouse", "trackpad"]})", R"({"category": ["trackpad", "mouse"]})", false},
        {R"({"category": []})", R"({})", false},
        {R"({"productName": "Mouse"})", R"({"productName": "mouse"})", false},
        {R"({"vendorID": 0})", R"({})", false},
        {R"({"vendorID": 5})", R"({"productID": 5})", false},
    };
    for (const Case& c : cases) {
        const DeviceMatcher a = matcher(c.a);
        const DeviceMatcher b = matcher(c.b);
        EXPECT_EQ(a == b, c.equal) << c.a << " vs " << c.b;
        // Hashes are compared for equal pairs alone, because unequal values may legitimately
        // collide.
        if (c.equal) {
            EXPECT_EQ(qHash(a), qHash(b)) << c.a;
        }
    }

    // As a cache key: one entry per distinct matcher.
    QHash<DeviceMatcher, int> cache;
    for (const Case& c : cases) {
        cache.insert(matcher(c.a), 0);
        cache.insert(matcher(c.b), 0);
    }
    // The seven pairs make 14 inserts. The two equal pairs collapse to one entry each, and the
    // empty matcher occurs in two cases, so 14 - 2 - 1 leaves 11.
    EXPECT_EQ(cache.size(), 11);
}

TEST(DeviceMatcher, StoresAsItsCompactJsonText)
{
    DeviceMatcher matcher;
    matcher.vendorID = 1133;
    matcher.category = QList<Category>{Category::mouse, Category::keyboard};
    EXPECT_EQ(matcher.preferenceValue(),
              QStringLiteral(R"({"vendorID":"0x46d","category":["mouse","keyboard"]})"));
    // The stored text must read back to an equal matcher. Text that is valid JSON with an unknown
    // category and text that is not JSON at all both give nullopt, so a caller cannot tell the two
    // failures apart.
    EXPECT_EQ(DeviceMatcher::fromPreferenceValue(matcher.preferenceValue()), matcher);
    EXPECT_EQ(DeviceMatcher::fromPreferenceValue(QStringLiteral(R"({"category":"Mouse"})")), std::nullopt);
    EXPECT_EQ(DeviceMatcher::fromPreferenceValue(QStringLiteral("{")), std::nullopt);
}

}  // namespace
