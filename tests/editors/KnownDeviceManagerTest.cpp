/*
 * Checks how the catalogue of known mice is read from JSON, what happens when that fails, and what
 * a device takes from it. Most tests go through load(), which builds a manager from given bytes
 * and returns its devices along with the lines it logged. A document is accepted as a whole or not
 * at all: a missing or faulty one leaves just the built-in entry and logs one line. The last test
 * connects simulated devices and reads pictures and button locations through the catalogue.
 */
#include "editors/mousemap/KnownDeviceManager.h"
#include "config/preferences/PreferenceKeys.h"
#include "input/devices/Device.h"
#include "platform/sim/SimPlatform.h"
#include "support/SimDevices.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

namespace {

// Holds the devices by value, so the result stays usable after the manager in load() is gone.
struct Loaded {
    QList<KnownDevice> devices;
    QStringList lines;
};

// A null asset stands for a resource that was not found, which is a different case from bytes that
// do not decode.
Loaded load(const std::optional<QByteArray>& asset)
{
    Loaded loaded;
    KnownDeviceManager manager(asset, [&](const QString& line) { loaded.lines.append(line); });
    loaded.devices = manager.knownDevices();
    return loaded;
}

// The ids are pasted in as raw JSON text, so a test can pass 2.5 where a whole number belongs. The
// extra text goes before the closing brace and has to begin with its own comma. Vendor 1 gives the
// image name "pic 1".
QByteArray entry(const QByteArray& vendor, const QByteArray& product, const QByteArray& extra = {})
{
    return "{\"vendorID\": " + vendor + ", \"productID\": " + product +
           ", \"vendorName\": \"V\", \"productName\": \"P\", \"imageName\": \"pic " + vendor + "\"" + extra +
           "}";
}

// The tests require this beginning and, by comparing lengths, some detail after it, but leave the
// wording of the detail open.
const QString kDecodingError = QStringLiteral("Error decoding known devices JSON: ");

struct FailingCase {
    // This becomes the last part of the test's name in GoogleTest, so it must be unique and made
    // of letters and digits only.
    const char* name;
    QByteArray asset;
};

class KnownDevicesFailing : public testing::TestWithParam<FailingCase> {};

// Every fault of the document, wherever it is, leaves the built-in entry alone and one line.
TEST_P(KnownDevicesFailing, fallsBackToTheBuiltInEntryWithOneLine)
{
    // The single entry expected here also shows that good entries are not kept: where the second
    // entry lacks its image name, the valid first one is dropped too.
    const Loaded loaded = load(GetParam().asset);
    EXPECT_EQ(loaded.devices, QList<KnownDevice>{KnownDeviceManager::builtInEntry()});
    ASSERT_EQ(loaded.lines.size(), 1);
    EXPECT_TRUE(loaded.lines[0].startsWith(kDecodingError)) << loaded.lines[0].toStdString();
    EXPECT_GT(loaded.lines[0].size(), kDecodingError.size());
}

// The faults lie at different depths: the text itself, the outermost type, a required key, a
// location's shape and a number's kind. The function at the end names each test after its case
// instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Documents, KnownDevicesFailing,
    testing::Values(FailingCase{"notJson", "[{"}, FailingCase{"notAnArray", "{}"},
                    FailingCase{"missingImageNameInSecondEntry",
                                "[" + entry("1", "2") +
                                    ", {\"vendorID\": 3, \"productID\": 4, \"vendorName\": \"V\", "
                                    "\"productName\": \"P\"}]"},
                    FailingCase{"locationWithoutY",
                                "[" + entry("1", "2", ", \"leftButtonLocation\": {\"x\": 0.5}") + "]"},
                    FailingCase{"locationNotAnObject",
                                "[" + entry("1", "2", ", \"leftButtonLocation\": [0.5, 0.5]") + "]"},
                    FailingCase{"vendorAsHexText", "[" + entry("\"0x046D\"", "2") + "]"},
                    FailingCase{"productAsFraction", "[" + entry("1", "2.5") + "]"}),
    [](const testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

TEST(KnownDevices, missingAssetNamesTheResourceAndFallsBack)
{
    const Loaded loaded = load(std::nullopt);
    EXPECT_EQ(loaded.lines,
              QStringList{QStringLiteral(
                  "Data asset 'known_devices' not found (check that the resource is compiled in).")});
    ASSERT_EQ(loaded.devices.size(), 1);
    const KnownDevice& builtIn = loaded.devices[0];
    // In hexadecimal these ids are 0x046D and 0xB034; the catalogue holds them as plain numbers.
    EXPECT_EQ(builtIn.vendorID, 1133);
    EXPECT_EQ(builtIn.productID, 45108);
    EXPECT_EQ(builtIn.imageName, QStringLiteral("logitech mx master 3s"));
    EXPECT_EQ(builtIn.sideTopButtonLocation, QPointF(0.45, 0.46));
    EXPECT_EQ(builtIn.sideBottomButtonLocation, QPointF(0.45, 0.56));
}

TEST(KnownDevices, developerLinesGoToStandardOutputByDefault)
{
    testing::internal::CaptureStdout();
    // No log function is passed, so the line goes to standard output. The manager has to be built
    // between starting the capture and reading it, since decoding happens in its constructor.
    const KnownDeviceManager manager(QByteArray("[1]"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error decoding known devices JSON: Type mismatch: expected Dictionary at Index 0\n");
}

// An empty list is a valid document, so the built-in entry is not put in its place and nothing is
// logged.
TEST(KnownDevices, emptyArrayIsAnEmptyCatalogue)
{
    const Loaded loaded = load(QByteArray("[]"));
    EXPECT_TRUE(loaded.devices.isEmpty());
    EXPECT_TRUE(loaded.lines.isEmpty());
}

// A location that is null and one that is left out both end up as nullopt. Unknown keys are
// skipped in the entry and inside a location alike, and the whole number 1 is accepted as a
// coordinate.
TEST(KnownDevices, locationsNullOrLeftOutAreAbsentAndOtherKeysAreIgnored)
{
    const Loaded loaded = load(
        "[" +
        entry("1", "2",
              ", \"leftButtonLocation\": null, \"rightButtonLocation\": {\"x\": 0.25, \"y\": 1, \"z\": 3}, "
              "\"colour\": \"red\"") +
        "]");
    ASSERT_TRUE(loaded.lines.isEmpty()) << loaded.lines.join(u'\n').toStdString();
    ASSERT_EQ(loaded.devices.size(), 1);
    const KnownDevice& device = loaded.devices[0];
    EXPECT_EQ(device.imageName, QStringLiteral("pic 1"));
    EXPECT_EQ(device.leftButtonLocation, std::nullopt);
    EXPECT_EQ(device.rightButtonLocation, QPointF(0.25, 1));
    EXPECT_EQ(device.middleButtonLocation, std::nullopt);
}

TEST(KnownDevices, lookupTakesTheFirstEntryOfAPair)
{
    KnownDeviceManager manager("[" + entry("7", "8") + ", " + entry("1", "2") + ", " +
                                   entry("7", "8", ", \"middleButtonLocation\": {\"x\": 0, \"y\": 0}") + "]",
                               [](const QString&) {});
    ASSERT_NE(manager.knownDevice(7, 8), nullptr);
    // The addresses are compared, which shows that the first of the two 7/8 entries is found and
    // that the result points into the manager's own list. Such a pointer is good only as long as
    // the manager is.
    EXPECT_EQ(manager.knownDevice(7, 8), &manager.knownDevices()[0]);
    // Vendor and product are not interchangeable: 8/7 is not found though 7/8 is.
    EXPECT_EQ(manager.knownDevice(8, 7), nullptr);
}

// Because a fault in the shipped file would only show as a fallback at run time, the absence of
// log lines is the real check here. The file must also contain the built-in entry itself.
TEST(KnownDevices, shippedAssetIsCompiledInAndDecodes)
{
    const std::optional<QByteArray> asset = KnownDeviceManager::knownDevicesAssetData();
    ASSERT_TRUE(asset.has_value());
    const Loaded loaded = load(asset);
    EXPECT_TRUE(loaded.lines.isEmpty()) << loaded.lines.join(u'\n').toStdString();
    EXPECT_TRUE(loaded.devices.contains(KnownDeviceManager::builtInEntry()));
}

TEST(KnownDevices, encodingRoundTripsAndLeavesAbsentLocationsOut)
{
    KnownDevice device = KnownDeviceManager::builtInEntry();
    device.middleButtonLocation.reset();
    const JsonValue json = encodeJson(device);
    // An absent location is written by leaving its key out and not as null, and decoding must turn
    // that back into an equal device.
    EXPECT_FALSE(json.object()->contains("middleButtonLocation"));
    DecodeResult<KnownDevice> decoded = decodeJson<KnownDevice>(json);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(*decoded, device);
}

// What a connected device reads through the catalogue.
TEST(KnownDevices, deviceReadsPictureAndLocationsFromItsEntry)
{
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    // Without an asset the catalogue consists of the built-in entry alone, so its ids, 1133 and
    // 45108, are the only ones that will match.
    const KnownDeviceManager catalogue(std::nullopt, [](const QString&) {});
    // The service is connected to the simulated platform first, and the device is made from the
    // result. The catalogue is handed over as a pointer that may be null.
    const auto device = [&](SimHidService service, const KnownDeviceCatalogue* known) {
        return Device::create(nullptr, SimDevices::connect(std::move(service)),
                              {.preferences = preferences, .hid = sim.hid, .log = {}, .knownDevices = known});
    };
    const SimHidService known{{{"VendorID", 1133}, {"ProductID", 45108}}, {}};

    const DevicePtr master = device(known, &catalogue);
    EXPECT_EQ(master->imageName(), QStringLiteral("logitech mx master 3s"));
    EXPECT_EQ(master->buttonLocation(MouseButton::leftClickButton), QPointF(0.48, 0.2));
    EXPECT_EQ(master->buttonLocation(MouseButton::leftTopButton), QPointF(0.45, 0.46));
    EXPECT_EQ(master->buttonLocation(MouseButton::leftBottomButton), QPointF(0.45, 0.56));

    // Two ways to have no entry must look the same: a mouse the catalogue does not list, and a
    // listed mouse without a catalogue. Both get the general mouse picture and no button location.
    for (const DevicePtr& other : {device(SimDevices::receiverMouse(), &catalogue), device(known, nullptr)}) {
        EXPECT_EQ(other->imageName(), QStringLiteral("mouse image example"));
        EXPECT_EQ(other->buttonLocation(MouseButton::leftClickButton), std::nullopt);
    }
    // The fallback picture depends on the kind of device, so an unlisted trackpad gets its own.
    EXPECT_EQ(device(SimDevices::trackpad(), &catalogue)->imageName(), QStringLiteral("track pad example"));
}

}  // namespace
