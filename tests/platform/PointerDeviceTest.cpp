/*
 * Checks how a pointing device's properties are read, converted and written, with a simulated HID
 * service in place of hardware. Tests fill the service's property map, wrap it in a client and
 * build a PointerDevice on that client; a read goes from the map through a type check into an
 * optional, where nullopt stands for an absent or wrongly typed value. Writes go the other way and
 * are recorded in order in the client's writes list, which the tests compare by key and value.
 * Client and device share one service, so a test can change properties or send input values after
 * the device exists.
 */
#include "platform/hid/PointerDevice.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PointerDevice, ReadsIdentifiersOnlyFromIntegerProperties)
{
    // QVariant would convert several of the refused values on request: the text "1133", 1133.0 and
    // true can each become an integer. Expecting nullopt ties the result to the stored type
    // instead. The largest quint64 is an integer but does not fit qint64, so it is refused rather
    // than wrapped to -1.
    struct Case {
        const char* name;
        QVariant value;
        std::optional<qint64> expected;
    } cases[] = {
        {"int", QVariant(1133), 1133},
        {"unsigned", QVariant(1133u), 1133},
        {"64-bit", QVariant(qint64(0x100000000)), 0x100000000},
        {"negative", QVariant(-1), -1},
        {"unsigned beyond the signed range", QVariant(std::numeric_limits<quint64>::max()), std::nullopt},
        {"missing", QVariant(), std::nullopt},
        {"text of digits", QVariant(QStringLiteral("1133")), std::nullopt},
        {"floating point", QVariant(1133.0), std::nullopt},
        {"Boolean", QVariant(true), std::nullopt},
    };
    for (const Case& c : cases) {
        SimHidService service;
        // An invalid QVariant leaves the key out of the map, so the "missing" row tests an absent
        // property, not a stored null.
        if (c.value.isValid()) {
            service.properties["VendorID"] = c.value;
            service.properties["ProductID"] = c.value;
        }
        const PointerDevice device(makeSimHidServiceClient(service));
        EXPECT_EQ(device.vendorID(), c.expected) << c.name;
        EXPECT_EQ(device.productID(), c.expected) << c.name;
    }
}

TEST(PointerDevice, ReadsTextsOnlyFromTextProperties)
{
    // An empty text is a present value and must stay apart from a missing one: QVariant(QString())
    // is valid, so the key is set and the result is an optional holding an empty string. QVariant
    // could also turn 42 or the bytes into a string, hence their nullopt rows.
    struct Case {
        const char* name;
        QVariant value;
        std::optional<QString> expected;
    } cases[] = {
        {"text", QVariant(QStringLiteral("MX Master 3")), QStringLiteral("MX Master 3")},
        {"empty text", QVariant(QString()), QString()},
        {"number", QVariant(42), std::nullopt},
        {"bytes", QVariant(QByteArray("MX")), std::nullopt},
        {"missing", QVariant(), std::nullopt},
    };
    for (const Case& c : cases) {
        SimHidService service;
        if (c.value.isValid()) {
            service.properties["Product"] = c.value;
            service.properties["SerialNumber"] = c.value;
        }
        const PointerDevice device(makeSimHidServiceClient(service));
        EXPECT_EQ(device.product(), c.expected) << c.name;
        EXPECT_EQ(device.serialNumber(), c.expected) << c.name;
    }
}

TEST(PointerDevice, ReadsTheServiceAfreshAndAnswersUsageConformance)
{
    // The second member lists the pairs of usage page and usage the service conforms to. Both
    // numbers must match: the right page with usage 0x04 fails, and so does the right usage on
    // page 0x01.
    auto client = makeSimHidServiceClient({{{"Product", QStringLiteral("Old")}}, {{0x0D, 0x05}}});
    const PointerDevice device(client);
    EXPECT_TRUE(device.conformsTo(0x0D, 0x05));
    EXPECT_FALSE(device.conformsTo(0x0D, 0x04));
    EXPECT_FALSE(device.conformsTo(0x01, 0x05));

    // The property changes after the device was built, so a device that cached its product name at
    // construction would still answer "Old".
    client->service.properties["Product"] = QStringLiteral("New");
    EXPECT_EQ(device.product(), QStringLiteral("New"));
}

}  // namespace

namespace {

// On a device that has this Boolean property, linear scaling is turned on and off here, and not by
// storing -1 as the acceleration.
constexpr const char* kLinear = "IOHIDUseLinearScalingMouseAcceleration";

// Builds the stored form of a number, a signed 32-bit integer counting 65536ths: 1.5 becomes
// 98304. The value must stay below 32768 in size to fit.
QVariant fixed(double value)
{
    return QVariant(qint32(value * 65536));
}

TEST(PointerDevice, ReadsFixedPointOnlyFrom32BitIntegers)
{
    // Reading divides by 65536, so 0x8000, which is 32768, gives 0.5, and the sign survives. A
    // 64-bit value too large for 32 bits is refused rather than cut, and a double is refused
    // although it already holds the wanted number.
    struct Case {
        const char* name;
        QVariant stored;
        std::optional<double> expected;
    } cases[] = {
        {"whole", QVariant(qint32(400 * 65536)), 400.0},
        {"fraction", QVariant(qint32(0x8000)), 0.5},
        {"negative one", QVariant(qint32(-65536)), -1.0},
        {"beyond 32 bits", QVariant(qint64(1) << 40), std::nullopt},
        {"double", QVariant(400.0), std::nullopt},
        {"missing", QVariant(), std::nullopt},
    };
    for (const Case& c : cases) {
        SimHidService service;
        if (c.stored.isValid())
            service.properties["HIDPointerResolution"] = c.stored;
        const PointerDevice device(makeSimHidServiceClient(service));
        EXPECT_EQ(device.pointerResolution(), c.expected) << c.name;
    }
}

TEST(PointerDevice, ClampsAndTruncatesWhatItWrites)
{
    // Resolution is held to 10 to 1995 and acceleration to 0 to 20, with NaN going to the lower
    // bound. Exactly -1 is exempt from the acceleration clamp because it means linear, while -3
    // becomes 0. The truncation row gives 77.41935483870968 * 65536 = 5073754.84, stored as
    // 5073754; rounding would give 5073755.
    struct Case {
        const char* name;
        const char* key;
        std::optional<double> written;
        QVariant stored;
    } cases[] = {
        {"resolution below the range", "HIDPointerResolution", 5, QVariant(qint32(10 * 65536))},
        {"resolution above the range", "HIDPointerResolution", 4000, QVariant(qint32(1995 * 65536))},
        {"resolution NaN", "HIDPointerResolution", std::nan(""), QVariant(qint32(10 * 65536))},
        {"resolution truncated toward zero", "HIDPointerResolution", 77.41935483870968,
         QVariant(qint32(5073754))},
        {"resolution absent writes null", "HIDPointerResolution", std::nullopt, QVariant()},
        {"acceleration above the range", "HIDMouseAcceleration", 25, QVariant(qint32(20 * 65536))},
        {"acceleration negative", "HIDMouseAcceleration", -3, QVariant(qint32(0))},
        {"acceleration NaN", "HIDMouseAcceleration", std::nan(""), QVariant(qint32(0))},
        {"acceleration linear", "HIDMouseAcceleration", -1, QVariant(qint32(-65536))},
        {"acceleration absent writes null", "HIDMouseAcceleration", std::nullopt, QVariant()},
    };
    for (const Case& c : cases) {
        // The starting values 800 and 1 differ from each row's expected result. A row that ended
        // on its starting value would write nothing, since unchanged values are skipped.
        auto client = makeSimHidServiceClient(
            {{{"HIDPointerResolution", fixed(800)}, {"HIDMouseAcceleration", fixed(1)}}, {}});
        PointerDevice device(client);
        if (QLatin1String(c.key) == QLatin1String("HIDPointerResolution"))
            device.setPointerResolution(c.written);
        else
            device.setPointerAcceleration(c.written);
        ASSERT_FALSE(client->writes.empty()) << c.name;
        // Just the first write is compared, because a resolution change may write the acceleration
        // after it.
        EXPECT_EQ(client->writes.front().first, QLatin1String(c.key)) << c.name;
        EXPECT_EQ(client->writes.front().second, c.stored) << c.name;
    }
}

TEST(PointerDevice, ResolutionChangeWritesTheAccelerationAgainAndSameValuesWriteNothing)
{
    auto client = makeSimHidServiceClient(
        {{{"HIDPointerResolution", fixed(800)}, {"HIDMouseAcceleration", fixed(2)}}, {}});
    PointerDevice device(client);
    // The acceleration is written again, unchanged at 2, and must come after the resolution.
    device.setPointerResolution(400);
    ASSERT_EQ(client->writes.size(), 2u);
    EXPECT_EQ(client->writes[0], std::pair(QStringLiteral("HIDPointerResolution"), fixed(400)));
    EXPECT_EQ(client->writes[1], std::pair(QStringLiteral("HIDMouseAcceleration"), fixed(2)));

    // Emptied so that the last check sees just the two repeated calls, which set what is already
    // in force.
    client->writes.clear();
    device.setPointerResolution(400);
    device.setPointerAcceleration(2);
    EXPECT_TRUE(client->writes.empty());
}

TEST(PointerDevice, AccelerationKeyAndLinearScaling)
{
    // The key is chosen in steps: a text in HIDPointerAccelerationType names it, else
    // HIDPointerAcceleration is used if it holds a 32-bit integer, else HIDMouseAcceleration. With
    // the linear switch on, reading gives -1 even though 3 is stored, and writing 0.5 first turns
    // the switch off, then stores the value. Writing -1 sets the switch alone and keeps the stored
    // 3.
    struct Case {
        const char* name;
        QVariantMap properties;
        QString key;
        std::optional<double> read;
        std::optional<double> written;
        std::vector<std::pair<QString, QVariant>> writes;
    } cases[] = {
        {"type names the key",
         {{"HIDPointerAccelerationType", QStringLiteral("HIDTrackpadAcceleration")},
          {"HIDTrackpadAcceleration", fixed(1.5)}},
         QStringLiteral("HIDTrackpadAcceleration"),
         1.5,
         3,
         {{QStringLiteral("HIDTrackpadAcceleration"), fixed(3)}}},
        {"type that is not text is ignored",
         {{"HIDPointerAccelerationType", 7}, {"HIDPointerAcceleration", fixed(1)}},
         QStringLiteral("HIDPointerAcceleration"),
         1.0,
         2,
         {{QStringLiteral("HIDPointerAcceleration"), fixed(2)}}},
        {"pointer acceleration only as a 32-bit integer",
         {{"HIDPointerAcceleration", QVariant(qint64(1) << 40)}},
         QStringLiteral("HIDMouseAcceleration"),
         std::nullopt,
         1,
         {{QStringLiteral("HIDMouseAcceleration"), fixed(1)}}},
        {"linear on reads -1 whatever is stored",
         {{kLinear, true}, {"HIDMouseAcceleration", fixed(3)}},
         QStringLiteral("HIDMouseAcceleration"),
         -1.0,
         0.5,
         {{QString::fromLatin1(kLinear), false}, {QStringLiteral("HIDMouseAcceleration"), fixed(0.5)}}},
        {"linear wanted on a device with the switch leaves the value",
         {{kLinear, false}, {"HIDMouseAcceleration", fixed(3)}},
         QStringLiteral("HIDMouseAcceleration"),
         3.0,
         -1,
         {{QString::fromLatin1(kLinear), true}}},
        {"absent on a device with the switch writes null only",
         {{kLinear, false}, {"HIDMouseAcceleration", fixed(3)}},
         QStringLiteral("HIDMouseAcceleration"),
         3.0,
         std::nullopt,
         {{QStringLiteral("HIDMouseAcceleration"), QVariant()}}},
    };
    for (const Case& c : cases) {
        auto client = makeSimHidServiceClient({c.properties, {}});
        PointerDevice device(client);
        EXPECT_EQ(device.pointerAccelerationType(), c.key) << c.name;
        EXPECT_EQ(device.pointerAcceleration(), c.read) << c.name;
        device.setPointerAcceleration(c.written);
        // The whole list is compared, so an extra write or a changed order fails too.
        EXPECT_EQ(client->writes, c.writes) << c.name;
    }
}

TEST(PointerDevice, DescriptionAndInputValues)
{
    struct Case {
        QVariantMap properties;
        const char* expected;
    } cases[] = {
        {{}, "(unknown) (VID=(nil), PID=(nil))"},
        {{{"Product", QStringLiteral("MX")}, {"VendorID", 0x46D}, {"ProductID", 0xC52B}},
         "MX (VID=0x046D, PID=0xC52B)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointerDevice(makeSimHidServiceClient({c.properties, {}})).description(),
                  QLatin1String(c.expected));

    // The byte 0xff must print as 255, not as a negative number, and the usage numbers as two
    // hexadecimal digits.
    const HidValue value{
        .timestamp = 12, .bytes = QByteArray("\x01\xff", 2), .integerValue = 1, .element = {0x09, 0x1A}};
    EXPECT_EQ(
        hidValueDescription(value),
        QStringLiteral(
            "timestamp: 12 length: 2 data: [1, 255] integerValue: 1 element=(usagePage: 09 usage: 1A)"));

    auto client = makeSimHidServiceClient({});
    std::vector<HidValue> seen;
    {
        PointerDevice device(client);
        // The token keeps the observer registered. After its reset the second value is not
        // delivered, yet the input device stays open until the PointerDevice itself is destroyed
        // at the end of the block.
        ObservationToken token =
            device.observeInputValue([&](PointerDevice&, const HidValue& v) { seen.push_back(v); });
        client->sendInputValue(value);
        token.reset();
        client->sendInputValue(value);
        EXPECT_EQ(client->openInputDevices(), 1);
    }
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(client->openInputDevices(), 0);
}

}  // namespace
