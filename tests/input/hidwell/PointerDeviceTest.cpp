/*
 * Checks how PointerDevice turns loosely typed service properties into identifiers, texts and
 * usage answers. Each table row puts one value under two properties of a simulated service and
 * expects the same answer from both getters. The last test changes a service behind an existing
 * device to show that values are not kept from construction.
 */
#include "input/hidwell/PointerDevice.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PointerDevice, ReadsIdentifiersOnlyFromIntegerProperties)
{
    // The value 0x100000000 needs 33 bits, so cutting it to 32 would give 0. The largest quint64
    // must give no value, since a plain cast would turn it into -1, the same as the negative row.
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
        // An invalid QVariant stands for a missing property, so nothing is inserted.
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
    // Empty text is still text: its QVariant is valid and gets inserted, and the answer is a
    // present, empty string.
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
    auto client = makeSimHidServiceClient({{{"Product", QStringLiteral("Old")}}, {{0x0D, 0x05}}});
    const PointerDevice device(client);
    EXPECT_TRUE(device.conformsTo(0x0D, 0x05));
    // Page and usage must match as a pair, so each refusal changes one half.
    EXPECT_FALSE(device.conformsTo(0x0D, 0x04));
    EXPECT_FALSE(device.conformsTo(0x01, 0x05));

    // The test shares the client with the device, so this edit reaches the service the device
    // reads.
    client->service.properties["Product"] = QStringLiteral("New");
    EXPECT_EQ(device.product(), QStringLiteral("New"));
}

} // namespace
