/*
 * Exercises InstallationTracker, which reads the machine's identifiers, posts them as a JSON
 * record and, once the server accepts, stores the installation id in the keyring as a marker. The
 * marker is the state that links one launch to the next: while it is absent the record says
 * freshInstall is true, afterwards false. TrackerFixture supplies a simulated machine, keyring and
 * log, and either a simulated network or a real client against a TestBackend. Tests alter the
 * fixture first, then record, then look at the request, the marker and the log.
 */
#include "BackendFixture.h"

#include "app/backend/InstallationTracker.h"
#include "diagnostics/QtPrinters.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

constexpr const char* kInstallationTrackerCategory = InstallationTracker::kLogCategory;

// Describes a complete machine by default, so each test removes or changes just the value it is
// about.
struct TrackerFixture : BackendFixture {
    QString endpoint = QStringLiteral("https://example.invalid/api/installation");
    InstallationTracker::LocaleInfo locale{QStringLiteral("en_GB"),
                                           {QStringLiteral("en-GB"), QStringLiteral("fr-FR")}};

    TrackerFixture()
    {
        sim.systemInfo.platformProperties = {
            {QStringLiteral("IOPlatformUUID"), QStringLiteral("4C4C4544-0042-3510-8058-B1C04F4E3732")},
            {QStringLiteral("IOPlatformSerialNumber"), QStringLiteral("SN-42")}};
        sim.systemInfo.values = {
            {QStringLiteral("hw.model"), QStringLiteral("ThinkPad X1")},
            {QStringLiteral("machdep.cpu.brand_string"), QStringLiteral("Test CPU @ 3.00GHz")}};
        sim.systemInfo.version = QStringLiteral("12.8.0");
    }

    // The locale callback captures the fixture and reads its field when called, so the fixture has
    // to outlive the tracker. The endpoint is handed over here and must be set beforehand. With
    // the default queue recordInstallation has finished by the time it returns; tests with a real
    // client pass the main queue and wait.
    InstallationTracker tracker(Network& network, CompletionQueue queue = immediately())
    {
        return InstallationTracker({.systemInfo = sim.systemInfo,
                                    .appInfo = sim.appInfo,
                                    .secrets = sim.secrets,
                                    .network = network,
                                    .systemLog = sim.systemLog,
                                    .endpoint = endpoint,
                                    .queue = std::move(queue),
                                    .locale = [this] { return locale; }});
    }

    // Reads the keyring entry under the tracker's own service and account names. No value means
    // that no installation has been recorded successfully.
    std::optional<QByteArray> marker() const
    {
        return sim.secrets.data(InstallationTracker::keychainService, InstallationTracker::keychainAccount);
    }
};

JsonValue parsed(const QByteArray& json)
{
    return JsonParser::parse(QByteArrayView(json)).value();
}

// Covers the whole successful path: one POST, its headers and time limit, the body, the marker and
// the log.
TEST(InstallationTracker, SendsTheRecordAsJsonWithinSixtySeconds)
{
    TrackerFixture f;
    f.sim.network.answer({.status = 200, .headers = {}, .body = "ok", .error = {}, .delay = {}});
    f.tracker(f.sim.network).recordInstallation();
    ASSERT_EQ(f.sim.network.requests().size(), 1u);
    const NetworkRequest request = f.sim.network.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, f.endpoint);
    EXPECT_EQ(headerValue(request.headers, "Content-Type"), "application/json");
    EXPECT_EQ(request.timeout, std::chrono::seconds(60));
    const QString id =
        InstallationTracker::installationIdFor(QStringLiteral("4C4C4544-0042-3510-8058-B1C04F4E3732"),
                                               QStringLiteral("SN-42"), QStringLiteral("ThinkPad X1"));
    // The expected id is computed rather than written out; its format is pinned down by the digest
    // test further below.
    const JsonValue golden = parsed(QStringLiteral(R"({"installationId": "%1",
        "hardwareUUID": "4C4C4544-0042-3510-8058-B1C04F4E3732", "serialNumber": "SN-42",
        "deviceModel": "ThinkPad X1", "chipType": "Test CPU @ 3.00GHz", "macOSVersion": "12.8.0",
        "appVersion": "1.2.3", "locale": "en_GB", "systemLanguage": "en-GB", "freshInstall": true})")
                                        .arg(id)
                                        .toUtf8());
    // Both sides are parsed and written again with sorted keys, so the comparison ignores key
    // order and spacing but still catches a missing, extra or changed field.
    EXPECT_EQ(JsonWriter::write(parsed(request.body), JsonWriter::SortedKeys),
              JsonWriter::write(golden, JsonWriter::SortedKeys));
    // The marker holds the id itself, not a mere flag.
    EXPECT_EQ(f.marker(), id.toUtf8());
    const QStringList lines = f.logLines(kInstallationTrackerCategory);
    EXPECT_TRUE(lines.contains(QStringLiteral("🔐 Keyring marker set")));
    // Others read the system log: the machine's identifiers stay out of it, the digest may not.
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QStringLiteral("4C4C4544-0042-3510-8058-B1C04F4E3732"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("SN-42"))) << all.toStdString();
    EXPECT_TRUE(all.contains(id)) << all.toStdString();
}

// Only the hardware UUID is required. Without a serial number, model or chip name the record is
// still sent, with empty texts in their place.
TEST(InstallationTracker, MissingValuesAreEmptyAndNoLanguageIsEnglish)
{
    TrackerFixture f;
    f.sim.systemInfo.platformProperties.erase(QStringLiteral("IOPlatformSerialNumber"));
    f.sim.systemInfo.values.clear();
    // The language is normally the first of the list, "en-GB" in the fixture; an empty list gives
    // plain "en".
    f.locale.languages.clear();
    f.sim.network.answer({});
    f.tracker(f.sim.network).recordInstallation();
    ASSERT_EQ(f.sim.network.requests().size(), 1u);
    const JsonValue body = parsed(f.sim.network.requests()[0].body);
    EXPECT_EQ(body[u"serialNumber"].toString(), QString());
    EXPECT_EQ(body[u"deviceModel"].toString(), QString());
    EXPECT_EQ(body[u"chipType"].toString(), QString());
    EXPECT_EQ(body[u"systemLanguage"].toString(), QStringLiteral("en"));
}

// Both cases stop before the network, but they differ in the log: a missing UUID leaves a warning,
// while an empty endpoint is silent, as if recording were turned off.
TEST(InstallationTracker, NoHardwareUuidOrNoEndpointSendsNothing)
{
    {
        TrackerFixture f;
        f.sim.systemInfo.platformProperties.clear();
        f.tracker(f.sim.network).recordInstallation();
        EXPECT_TRUE(f.sim.network.requests().empty());
        EXPECT_TRUE(
            f.logLines(kInstallationTrackerCategory)
                .contains(QStringLiteral("⚠️ No hardware UUID available, skipping installation record")));
    }
    {
        // A second fixture brings the UUID back, so the empty endpoint is the only reason left for
        // sending nothing.
        TrackerFixture f;
        f.endpoint.clear();
        f.tracker(f.sim.network).recordInstallation();
        EXPECT_TRUE(f.sim.network.requests().empty());
        EXPECT_TRUE(f.logLines(kInstallationTrackerCategory).isEmpty());
    }
}

// The server accepts the record but the keyring refuses the marker. The log must then give the
// keyring's reason and must not claim success.
TEST(InstallationTracker, AFailedMarkerWriteWritesNoSuccessLine)
{
    TrackerFixture f;
    f.sim.secrets.addFailure = SecretOutcome::failure(QStringLiteral("the keyring is locked"));
    // A default answer counts as acceptance, which is why the marker write is reached at all.
    f.sim.network.answer({});
    f.tracker(f.sim.network).recordInstallation();
    const QStringList lines = f.logLines(kInstallationTrackerCategory);
    EXPECT_FALSE(lines.contains(QStringLiteral("🔐 Keyring marker set")));
    EXPECT_TRUE(lines.contains(QStringLiteral("❌ Failed to set the keyring marker: the keyring is locked")));
    EXPECT_FALSE(f.marker().has_value());
}

// The id is the first 32 hex digits, or 16 bytes, of the SHA-256 of UUID, serial and model joined
// with "|". An empty part keeps its separator, as in "UUID-1||MODEL", so a model without a serial
// cannot be confused with a serial without a model. Changing the format would give known machines
// new ids.
TEST(InstallationTracker, IdentifierIsTheDigestOfTheJoinedIdentifiers)
{
    struct Case {
        const char* uuid;
        const char* serial;
        const char* model;
        const char* joined;
    };
    const Case cases[] = {
        {"UUID-1", "SERIAL", "MODEL", "UUID-1|SERIAL|MODEL"},
        {"UUID-1", "", "MODEL", "UUID-1||MODEL"},
        {"UUID-1", "", "", "UUID-1||"},
    };
    for (const Case& c : cases) {
        const QString id = InstallationTracker::installationIdFor(
            QString::fromUtf8(c.uuid), QString::fromUtf8(c.serial), QString::fromUtf8(c.model));
        EXPECT_EQ(id, QString::fromLatin1(
                          QCryptographicHash::hash(c.joined, QCryptographicHash::Sha256).toHex().left(32)))
            << c.joined;
    }
    // The same machine always gets the same identifier; another model or serial another one.
    TrackerFixture f;
    InstallationTracker tracker = f.tracker(f.sim.network);
    const QString first = tracker.makeInstallationId();
    EXPECT_EQ(first.size(), 32);
    EXPECT_EQ(tracker.makeInstallationId(), first);
    // The same tracker gives another id after this change, so the system values are read on each
    // call and not kept from the first.
    f.sim.systemInfo.values[QStringLiteral("hw.model")] = QStringLiteral("ThinkPad X2");
    EXPECT_NE(tracker.makeInstallationId(), first);
}

// One tracker object stands for both launches, since the difference between them comes from the
// keyring marker alone.
TEST(InstallationTracker, FirstLaunchIsFreshAndTheNextIsNotAgainstTheTestBackend)
{
    TrackerFixture f;
    TestBackend backend;
    f.endpoint = backend.installationUrl();
    std::unique_ptr<HttpsClient> client = testClient();
    InstallationTracker tracker = f.tracker(*client, mainQueue());

    tracker.recordInstallation();
    // The second record must not start before the marker exists, or it would be reported as fresh
    // too.
    ASSERT_TRUE(waitUntil([&] { return f.marker().has_value(); }));
    tracker.recordInstallation();
    // The marker is already there from the first round, so waiting for it would end at once. The
    // second log line shows that the second record was accepted and the marker written again.
    ASSERT_TRUE(waitUntil([&] {
        return f.logLines(kInstallationTrackerCategory).count(QStringLiteral("🔐 Keyring marker set")) == 2;
    }));

    const std::vector<TestHttpRequest> requests = backend.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(parsed(requests[0].body)[u"freshInstall"].toBool(), true);
    EXPECT_EQ(parsed(requests[1].body)[u"freshInstall"].toBool(), false);
}

// An HTTP refusal is logged with its status and body, and the marker stays unset so that a later
// launch tries again as a fresh one.
TEST(InstallationTracker, ARefusedRecordLogsTheAnswerAndStoresNoMarker)
{
    TrackerFixture f;
    TestBackend backend;
    backend.setInstallationReply(httpReply(500, "database unavailable"));
    f.endpoint = backend.installationUrl();
    std::unique_ptr<HttpsClient> client = testClient();
    InstallationTracker tracker = f.tracker(*client, mainQueue());

    tracker.recordInstallation();
    const QString refused = QStringLiteral("❌ Server refused installation record: 500 database unavailable");
    ASSERT_TRUE(waitUntil([&] { return f.logLines(kInstallationTrackerCategory).contains(refused); }));
    EXPECT_FALSE(f.marker().has_value());

    // The next launch is fresh again.
    backend.setInstallationReply(std::nullopt);
    tracker.recordInstallation();
    ASSERT_TRUE(waitUntil([&] { return f.marker().has_value(); }));
    // The newest request is the one to check, as the refused one is also in the backend's list.
    EXPECT_EQ(parsed(backend.requests().back().body)[u"freshInstall"].toBool(), true);
}

// Here no HTTP answer exists, so the log line carries the network error's text in place of a
// status. The failure is given at once by the simulated network; the test does not wait 60
// seconds.
TEST(InstallationTracker, ATransportFailureLogsItsCause)
{
    TrackerFixture f;
    f.sim.network.answer(
        {.status = 0,
         .headers = {},
         .body = {},
         .error = NetworkError{NetworkErrorKind::timedOut, QStringLiteral("timed out after 60 s")},
         .delay = {}});
    f.tracker(f.sim.network).recordInstallation();
    const QStringList lines = f.logLines(kInstallationTrackerCategory);
    EXPECT_TRUE(lines.contains(QStringLiteral("❌ Failed to record installation: timed out after 60 s")));
    EXPECT_FALSE(f.marker().has_value());
}

}  // namespace
