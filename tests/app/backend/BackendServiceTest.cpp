/*
 * Drives BackendService mostly through a simulated network, clock and log, and once through a real
 * HTTPS client talking to a TestBackend. The static helpers that turn a HID device into an
 * identifier, a JSON record and a document id are checked first, on their own. The later tests
 * build a service from ServiceFixture, queue the network's answers, call saveDeviceRecord or
 * fetchMinimumVersion, and then read the outcome from three places: the requests sent, the
 * identifiers stored in the preferences and the last log lines. Answers have to be queued before
 * the call that uses them, since the simulated network replies from that queue.
 */
#include "BackendFixture.h"

#include "app/backend/BackendService.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/QtPrinters.h"
#include "support/SimDevices.h"
#include "json/JsonParser.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr const char* kCategory = BackendService::kLogCategory;

// The preference store is built on the simulation owned by the base class, which C++ constructs
// before the members here. Saved identifiers therefore live as long as the fixture, not the
// service, and a test that needs an empty list makes a new fixture.
struct ServiceFixture : BackendFixture {
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    QString backendUrl = QStringLiteral("https://backend.invalid/v1");

    // The network is a parameter so that the same wiring serves both the simulated network and a
    // real client. With the default queue a completion runs inside the call that triggers it, so
    // tests can assert on the next line. The random source returns the same number each time,
    // which makes document ids predictable. Set backendUrl before calling this, because the
    // service is configured from its value here.
    std::unique_ptr<BackendService> service(Network& network, CompletionQueue queue = immediately())
    {
        return std::make_unique<BackendService>(BackendService::Services{.network = network,
                                                                         .preferences = preferences,
                                                                         .clock = sim.scheduler,
                                                                         .systemLog = sim.systemLog,
                                                                         .subsystem = kSubsystem,
                                                                         .backendUrl = backendUrl,
                                                                         .queue = std::move(queue),
                                                                         .random = [] { return 0xabcdefu; }});
    }

    QStringList saved() { return preferences.value(PreferenceKeys::savedDeviceIdentifiers); }
};

// A property left out of the map is absent from the device, which is a different case from one
// given as an empty text. The tests below rely on that difference for the serial number.
SimHidService device(QVariantMap properties, QList<HidUsage> usages = {})
{
    return SimHidService{.properties = std::move(properties), .usages = std::move(usages)};
}

// The reply of a successful create. With a delay above zero the request stays in flight until the
// test advances the simulated scheduler by that much.
SimNetworkAnswer created(std::chrono::milliseconds delay = 0ms)
{
    return {.status = 201, .headers = {}, .body = "{}", .error = {}, .delay = delay};
}

// The "vid:…-pid:…-sn:…" form appears in the rows where at least two of vendor, product and
// non-empty serial are known, and it leaves out the missing part: vendor 1452 with serial ABC
// gives "vid:1452-sn:ABC". With fewer than two the identifier falls back to name-vendor-product
// with 0 for a missing number, so vendor 1452 alone gives "Mouse-1452-0". Saved identifiers are
// compared as text, so a changed format would make known devices look new.
TEST(BackendService, DeviceIdentifier)
{
    struct Case {
        const char* name;
        SimHidService service;
        const char* identifier;
    };
    const Case cases[] = {
        {"vendor and product",
         device({{"VendorID", 1452}, {"ProductID", 781}, {"Product", QStringLiteral("Mouse")}}),
         "vid:1452-pid:781"},
        {"with serial",
         device({{"VendorID", 1452}, {"ProductID", 781}, {"SerialNumber", QStringLiteral("ABC")}}),
         "vid:1452-pid:781-sn:ABC"},
        {"empty serial adds nothing",
         device({{"VendorID", 1452}, {"ProductID", 781}, {"SerialNumber", QString()}}), "vid:1452-pid:781"},
        {"vendor and serial", device({{"VendorID", 1452}, {"SerialNumber", QStringLiteral("ABC")}}),
         "vid:1452-sn:ABC"},
        {"vendor only", device({{"VendorID", 1452}, {"Product", QStringLiteral("Mouse")}}), "Mouse-1452-0"},
        {"product only", device({{"ProductID", 781}, {"Product", QStringLiteral("Mouse")}}), "Mouse-0-781"},
        {"serial only",
         device({{"SerialNumber", QStringLiteral("ABC")}, {"Product", QStringLiteral("Mouse")}}),
         "Mouse-0-0"},
        {"nothing", device({}), "(unknown)-0-0"},
    };
    for (const Case& c : cases) {
        const auto pointer = SimDevices::connect(c.service);
        EXPECT_EQ(BackendService::deviceRecordIdentifier(*pointer), QString::fromUtf8(c.identifier))
            << c.name;
    }
}

// A touch pad usage alone does not make a trackpad: the three listed vendor and product pairs also
// report it and still count as mice. The pair has to match as a whole, since vendor 0x05AC with
// product 0x0265 is a trackpad. A device without that usage is a mouse.
TEST(BackendService, DeviceCategory)
{
    const HidUsage touchPad = SimDevices::touchPad;
    struct Case {
        const char* name;
        SimHidService service;
        const char* category;
    };
    const Case cases[] = {
        {"touch-surface mouse 0x4c/0x269", device({{"VendorID", 0x004C}, {"ProductID", 0x0269}}, {touchPad}),
         "mouse"},
        {"touch-surface mouse 0x5ac/0x30d", device({{"VendorID", 0x05AC}, {"ProductID", 0x030D}}, {touchPad}),
         "mouse"},
        {"touch-surface mouse 0x5ac/0x269", device({{"VendorID", 0x05AC}, {"ProductID", 0x0269}}, {touchPad}),
         "mouse"},
        {"touch pad", device({{"VendorID", 0x05AC}, {"ProductID", 0x0265}}, {touchPad}), "trackpad"},
        {"touch pad of another maker", device({{"VendorID", 0x04F3}}, {touchPad}), "trackpad"},
        {"other", device({{"VendorID", 0x046D}, {"ProductID", 0xC52B}}), "mouse"},
    };
    for (const Case& c : cases) {
        const auto pointer = SimDevices::connect(c.service);
        // The identifier and the moment are fillers here; only the category of the record is read.
        const JsonObject record = BackendService::deviceRecord(*pointer, QStringLiteral("id"), TimePoint{});
        EXPECT_EQ(record.value(u"category").toString(), QString::fromUtf8(c.category)) << c.name;
    }
}

// Checks the written bytes and not just the values, so the order of the keys is part of the
// expectation as well.
TEST(BackendService, RecordKeysAndTexts)
{
    // The 123456 microseconds are there to show that firstSeenAt drops the fraction: 1,700,000,000
    // seconds after the epoch is written as 2023-11-14T22:13:20Z.
    const TimePoint moment = TimePoint{} + std::chrono::seconds(1'700'000'000) + 123456us;
    const auto full = SimDevices::connect(device({{"VendorID", 1133},
                                                  {"ProductID", 49291},
                                                  {"Product", QStringLiteral("MX Master")},
                                                  {"SerialNumber", QString()},
                                                  {"HIDPointerButtonCount", 7}}));
    const JsonObject record =
        BackendService::deviceRecord(*full, QStringLiteral("vid:1133-pid:49291"), moment);
    // Numeric properties become JSON strings, such as "1133" for 1133. The serial number is empty
    // but present on the device, so its key is kept with an empty value.
    const QByteArray expected =
        R"({"deviceId":"vid:1133-pid:49291","name":"MX Master","category":"mouse",)"
        R"("vendorID":"1133","productID":"49291","productName":"MX Master","serialNumber":"",)"
        R"("buttonCount":"7","firstSeenAt":"2023-11-14T22:13:20Z"})";
    EXPECT_EQ(JsonWriter::write(record), expected);

    // A property that the device lacks loses its key altogether, while name, category and
    // firstSeenAt are still written.
    const auto bare = SimDevices::connect(device({}));
    EXPECT_EQ(BackendService::deviceRecord(*bare, QStringLiteral("(unknown)-0-0"), moment).keys(),
              (QStringList{"deviceId", "name", "category", "firstSeenAt"}));
    // The name falls back to "(unknown)" by itself; it is not taken from the identifier, which is
    // empty in this call.
    EXPECT_EQ(BackendService::deviceRecord(*bare, QString(), moment).value(u"name").toString(),
              QStringLiteral("(unknown)"));
}

// The id is 20 lower-case hex digits: 8 for the seconds, 5 for the microseconds within the second
// and 7 for the random number, each padded with zeros. Here 0x6553F100 gives 6553f100, 999999
// gives f423f and 0xabcdef gives 0abcdef. The largest microsecond value just fits in 5 digits.
TEST(BackendService, UniqueDocumentIdentifier)
{
    const TimePoint moment = TimePoint{} + std::chrono::seconds(0x6553F100) + 999999us;
    EXPECT_EQ(BackendService::uniqueDocumentId(moment, 0xabcdef), QStringLiteral("6553f100f423f0abcdef"));
    // The epoch gives 13 zeros from the two time fields, and 0xfffffff fills all 7 random digits.
    EXPECT_EQ(BackendService::uniqueDocumentId(TimePoint{}, 0xfffffff),
              QStringLiteral("0000000000000fffffff"));
}

// One device goes through two refusals, a success and a repeat on the same service. The order
// matters: each refusal must leave the device unsaved, or the next call would be skipped and its
// queued answer never used.
TEST(BackendService, SavesANewDeviceOnceAndRemembersItOnlyOnSuccess)
{
    ServiceFixture f;
    auto service = f.service(f.sim.network);
    const auto mouse = SimDevices::connect(SimDevices::receiverMouse());
    const QString id = QStringLiteral("vid:1133-pid:50475-sn:ABC123");

    // When the error body is JSON with a message, that message becomes the reason in the log.
    f.sim.network.answer(
        {.status = 500, .headers = {}, .body = R"({"message":"Server error"})", .error = {}, .delay = {}});
    service->saveDeviceRecord(mouse);
    EXPECT_TRUE(f.saved().isEmpty());
    EXPECT_TRUE(f.logLines(kCategory).contains(
        QStringLiteral("❌ Failed to save device info to server: USB Receiver (%1) - Error: Server error")
            .arg(id)));

    // This body is not JSON, so the reason falls back to the HTTP status.
    f.sim.network.answer({.status = 403, .headers = {}, .body = "denied", .error = {}, .delay = {}});
    service->saveDeviceRecord(mouse);
    EXPECT_TRUE(f.logLines(kCategory).last().endsWith(QStringLiteral("- Error: HTTP 403")));

    f.sim.network.answer(created());
    service->saveDeviceRecord(mouse);
    EXPECT_EQ(f.saved(), QStringList{id});
    EXPECT_EQ(f.logLines(kCategory).last(),
              QStringLiteral("✅ Device saved successfully to server! USB Receiver (%1)").arg(id));

    // No answer is queued for this call. The count of three requests, two refused and one
    // accepted, shows that the stored identifier stopped it before the network.
    service->saveDeviceRecord(mouse);
    EXPECT_EQ(f.sim.network.requests().size(), 3u);
    EXPECT_EQ(f.logLines(kCategory).last(),
              QStringLiteral("⏭️ Device already saved locally, skipping: %1").arg(id));
}

// Both replies are held back for 100 ms, so nothing is in the preferences when the third call
// comes. The repeat must therefore be recognised by the request still in flight, not by the saved
// list.
TEST(BackendService, TwoDevicesAtOnceAreBothRememberedAndOneInFlightIsNotSentAgain)
{
    ServiceFixture f;
    auto service = f.service(f.sim.network);
    const auto first = SimDevices::connect(SimDevices::receiverMouse(QStringLiteral("ONE")));
    const auto second = SimDevices::connect(SimDevices::receiverMouse(QStringLiteral("TWO")));
    f.sim.network.answer(created(100ms));
    f.sim.network.answer(created(100ms));
    service->saveDeviceRecord(first);
    service->saveDeviceRecord(second);
    service->saveDeviceRecord(first);  // still in flight
    EXPECT_EQ(f.sim.network.requests().size(), 2u);
    // Both replies fall due in this one step. The second completion has to add to the list as it
    // is by then; writing back a list read when its request began would lose the first identifier.
    f.sim.scheduler.advance(100ms);
    EXPECT_EQ(f.saved(), (QStringList{"vid:1133-pid:50475-sn:ONE", "vid:1133-pid:50475-sn:TWO"}));
}

// The two conditions are tried one at a time, each on newly built services, with the address
// restored before the network is turned off. The request list is shared by both halves, so one
// check at the end covers them.
TEST(BackendService, NothingIsSentWithoutABackendOrANetwork)
{
    ServiceFixture f;
    f.backendUrl.clear();
    EXPECT_FALSE(f.service(f.sim.network)->isEnabled());
    f.service(f.sim.network)->saveDeviceRecord(SimDevices::connect(SimDevices::receiverMouse()));
    f.backendUrl = QStringLiteral("https://backend.invalid/v1");
    f.sim.network.available = false;
    EXPECT_FALSE(f.service(f.sim.network)->isEnabled());
    f.service(f.sim.network)->saveDeviceRecord(SimDevices::connect(SimDevices::receiverMouse()));
    EXPECT_TRUE(f.sim.network.requests().empty());
}

// The value must be a whole number written without fraction or exponent, as a JSON number or as
// text. Thus 150.0 and 1.5e2 are refused although both equal a whole number, and so is text with a
// leading space, while "+150" and negative numbers pass. 99999999999999999999 is above the qint64
// limit of 9223372036854775807 and counts as not found rather than being clipped. A document that
// is not an object gets a failure line of its own.
TEST(BackendService, MinimumVersionFromTheDocument)
{
    struct Case {
        const char* document;
        std::optional<qint64> expected;
        const char* line;
    };
    const Case cases[] = {
        {R"({"minimumVersion": 150})", 150, "✅ Minimum version fetched: 150"},
        {R"({"minimumVersion": -5})", -5, "✅ Minimum version fetched: -5"},
        {R"({"minimumVersion": "150"})", 150, "✅ Minimum version fetched (as string): 150"},
        {R"({"minimumVersion": "+150"})", 150, "✅ Minimum version fetched (as string): 150"},
        {R"({"minimumVersion": "1.5"})", std::nullopt, "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": " 150"})", std::nullopt, "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": "99999999999999999999"})", std::nullopt,
         "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": 1.5})", std::nullopt, "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": 150.0})", std::nullopt, "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": 1.5e2})", std::nullopt, "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": 99999999999999999999})", std::nullopt,
         "⚠️ Minimum version not found in document data"},
        {R"({"$id": "singleton-constant-id"})", std::nullopt,
         "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": true})", std::nullopt, "⚠️ Minimum version not found in document data"},
        {R"({"minimumVersion": null})", std::nullopt, "⚠️ Minimum version not found in document data"},
        {R"([150])", std::nullopt, "❌ Failed to fetch minimum version: the document is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // A new fixture for each row keeps the log separate, so the last line belongs to this
        // document.
        ServiceFixture f;
        f.sim.network.answer({.status = 200, .headers = {}, .body = c.document, .error = {}, .delay = {}});
        // The outer optional tells whether the callback ran, the inner one is what it was given.
        // With a single optional, a callback that never came would look like an answer of no
        // minimum.
        std::optional<std::optional<qint64>> answer;
        f.service(f.sim.network)->fetchMinimumVersion([&](std::optional<qint64> value) { answer = value; });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.expected);
        EXPECT_EQ(f.logLines(kCategory).last(), QString::fromUtf8(c.line));
    }
}

// The same calls over a real connection, with completions on the main queue. Results arrive after
// the call returns, hence waitUntil in place of direct assertions.
TEST(BackendService, SpeaksTheDocumentedFormToTheTestBackend)
{
    ServiceFixture f;
    TestBackend backend;
    backend.setConstants(R"({"$id": "singleton-constant-id", "minimumVersion": 150})");
    f.backendUrl = backend.backendUrl();
    std::unique_ptr<HttpsClient> client = testClient();
    auto service = f.service(*client, mainQueue());

    // The wait is for the saved identifier, because it is stored only after the backend has
    // accepted the record; by then the document can be read back.
    service->saveDeviceRecord(SimDevices::connect(SimDevices::receiverMouse()));
    ASSERT_TRUE(waitUntil([&] { return !f.saved().isEmpty(); }))
        << f.logLines(kCategory).join('\n').toStdString();
    const std::vector<JsonObject> documents = backend.documents();
    ASSERT_EQ(documents.size(), 1u);
    // The id can be computed again here because nothing in this test advances the simulated clock
    // and the random source is fixed.
    EXPECT_EQ(documents[0].value(u"documentId").toString(),
              BackendService::uniqueDocumentId(f.sim.scheduler.now(), 0xabcdef));
    EXPECT_EQ(documents[0].value(u"data")[u"deviceId"].toString(),
              QStringLiteral("vid:1133-pid:50475-sn:ABC123"));

    std::optional<std::optional<qint64>> minimum;
    service->fetchMinimumVersion([&](std::optional<qint64> value) { minimum = value; });
    ASSERT_TRUE(waitUntil([&] { return minimum.has_value(); }));
    EXPECT_EQ(*minimum, 150);

    // A refusal's message is the error's description.
    backend.setCreateReply(httpReply(400, R"({"message":"Invalid document structure.","code":400})"));
    // A different device is needed: the receiver mouse is saved by now and would be skipped
    // without a request.
    service->saveDeviceRecord(SimDevices::connect(SimDevices::trackpad()));
    const QString failure = QStringLiteral("❌ Failed to save device info to server: Magic Trackpad "
                                           "(vid:1452-pid:613) - Error: Invalid document structure.");
    ASSERT_TRUE(waitUntil([&] { return f.logLines(kCategory).contains(failure); }));
}

// A transport failure still calls the callback, with no value, so a caller waiting for the answer
// is not left hanging. The request is checked too: the document path is appended to the base
// address and the project is named in a header.
TEST(BackendService, AnUnreachableBackendGivesNoMinimumVersion)
{
    ServiceFixture f;
    f.sim.network.answer(
        {.status = 0,
         .headers = {},
         .body = {},
         .error = NetworkError{NetworkErrorKind::connection, QStringLiteral("could not connect")},
         .delay = {}});
    std::optional<std::optional<qint64>> answer;
    f.service(f.sim.network)->fetchMinimumVersion([&](std::optional<qint64> value) { answer = value; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, std::nullopt);
    EXPECT_EQ(f.logLines(kCategory).last(),
              QStringLiteral("❌ Failed to fetch minimum version: could not connect"));
    const NetworkRequest request = f.sim.network.requests().at(0);
    EXPECT_EQ(request.url, QStringLiteral("https://backend.invalid/v1/databases/tervalin-db/collections/"
                                          "tervalin-constants/documents/singleton-constant-id"));
    EXPECT_EQ(headerValue(request.headers, "X-Tervalin-Project"), "tervalin-project-id");
}

}  // namespace
