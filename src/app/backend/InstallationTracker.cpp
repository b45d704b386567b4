/*
 * Reports this installation to a server and remembers in the secret store that it did.
 * recordInstallation drives everything: it reads the machine's properties, derives an id from
 * three of them, looks for the marker, posts a JSON record and, once the server accepts it, stores
 * the marker. The marker decides the record's freshInstall value, so it is read before sending and
 * written only after a 2xx answer. Without a hardware UUID, the run stops before the marker is
 * looked up or anything is sent.
 */
#include "app/backend/InstallationTracker.h"

#include "platform/appinfo/AppInfo.h"
#include "platform/systeminfo/SystemInfo.h"
#include "json/JsonValue.h"
#include "json/JsonWriter.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QStringDecoder>

namespace {

// Gives all of the body or nothing: a single invalid UTF-8 sequence makes the text empty. The
// result is used for log lines alone, so no decision rests on it.
QString bodyText(const QByteArray& body)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Must be a QString and not auto: the decoder returns a lazy object that decodes on
    // conversion, and hasError below would otherwise be asked before any decoding.
    const QString text = decoder(body);
    return decoder.hasError() ? QString() : text;
}

InstallationTracker::LocaleInfo systemLocale()
{
    const QLocale locale = QLocale::system();
    return {locale.name(), locale.uiLanguages()};
}

}  // namespace

InstallationTracker::InstallationTracker(Services services) : m_services(std::move(services))
{
    if (!m_services.locale)
        m_services.locale = systemLocale;
}

SystemLogHandle InstallationTracker::log() const
{
    return {m_services.systemLog, AppInfoManager(m_services.appInfo).bundleIdentifier(),
            QString::fromLatin1(kLogCategory)};
}

// A missing property is logged under its own category and returned as absent, leaving the
// substitute to the caller. The log line is written per call, so a key that is read twice is
// reported twice.
std::optional<QString> InstallationTracker::platformExpertProperty(const QString& key) const
{
    std::optional<QString> value = m_services.systemInfo.platformProperty(key);
    if (!value) {
        const SystemLogHandle identifiers{m_services.systemLog,
                                          AppInfoManager(m_services.appInfo).bundleIdentifier(),
                                          QString::fromLatin1(kIdentifierLogCategory)};
        identifiers.error(QStringLiteral("⚠️ No platform property for key %1").arg(key));
    }
    return value;
}

// Hashes "uuid|serial|model" with SHA-256 and keeps the first 16 of its 32 bytes, which gives 32
// lower-case hexadecimal digits. The separators keep neighbouring fields apart: "ab" with "c"
// differs from "a" with "bc". A change to the order, separator or length would give known machines
// a new id.
QString InstallationTracker::installationIdFor(const QString& uuid, const QString& serial,
                                               const QString& model)
{
    const QByteArray text = (uuid + QLatin1Char('|') + serial + QLatin1Char('|') + model).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).left(16).toHex());
}

// Absent properties enter the digest as empty text, so an id comes out in any case. That is why
// recordInstallation tests the UUID itself and not the id.
QString InstallationTracker::makeInstallationId() const
{
    return installationIdFor(
        platformExpertProperty(QStringLiteral("IOPlatformUUID")).value_or(QString()),
        platformExpertProperty(QStringLiteral("IOPlatformSerialNumber")).value_or(QString()),
        m_services.systemInfo.sysctlString(QStringLiteral("hw.model")).value_or(QString()));
}

// What counts is whether the lookup succeeds; the stored id is not compared with the current one.
bool InstallationTracker::hasInstallationMarker() const
{
    return m_services.secrets.find(keychainService, keychainAccount).ok();
}

// Tries to update first and adds an entry only when the update reports notFound, so a repeated run
// overwrites the existing marker. Any other outcome, success or failure, is returned as it is,
// without an attempt to add.
SecretOutcome InstallationTracker::storeInstallationMarker(const QString& installationId)
{
    const QByteArray data = installationId.toUtf8();
    const SecretOutcome updated = m_services.secrets.update(keychainService, keychainAccount, data);
    if (updated.status != SecretOutcome::Status::notFound)
        return updated;
    return m_services.secrets.add(keychainService, keychainAccount, data);
}

void InstallationTracker::recordInstallation()
{
    if (!isEnabled())
        return;
    const SystemLogHandle log = this->log();
    log.info(QStringLiteral("🟢 recordInstallation() called"));
    const QString installationId = makeInstallationId();
    const QString hardwareUUID = platformExpertProperty(QStringLiteral("IOPlatformUUID")).value_or(QString());
    const QString serialNumber =
        platformExpertProperty(QStringLiteral("IOPlatformSerialNumber")).value_or(QString());
    const QString deviceModel =
        m_services.systemInfo.sysctlString(QStringLiteral("hw.model")).value_or(QString());
    const QString chipType =
        m_services.systemInfo.sysctlString(QStringLiteral("machdep.cpu.brand_string")).value_or(QString());
    const QString systemVersion = m_services.systemInfo.osVersionString();
    // Asked through a replaceable function, with the system's locale as the default. The first
    // language in the list is the one reported, and "en" stands in when the list is empty, because
    // first() needs at least one element.
    const LocaleInfo locale = m_services.locale();
    const QString systemLanguage =
        locale.languages.isEmpty() ? QStringLiteral("en") : locale.languages.first();
    const QString appVersion = AppInfoManager(m_services.appInfo).appVersion();

    log.info(QStringLiteral("🔎 Hardware fields:"));
    // The system log is readable by others: the machine's own identifiers are never written
    // there, only the installation id (a digest of them) and whether each is known.
    const auto known = [](const QString& value) {
        return value.isEmpty() ? QStringLiteral("(none)") : QStringLiteral("(present, not logged)");
    };
    log.info(QStringLiteral("    installationId = %1").arg(installationId));
    log.info(QStringLiteral("    hardwareUUID   = %1").arg(known(hardwareUUID)));
    log.info(QStringLiteral("    serialNumber   = %1").arg(known(serialNumber)));
    log.info(QStringLiteral("    deviceModel    = %1").arg(deviceModel));
    log.info(QStringLiteral("    chipType       = %1").arg(chipType));
    log.info(QStringLiteral("    macOSVersion   = %1").arg(systemVersion));
    log.info(QStringLiteral("    appVersion     = %1").arg(appVersion));

    // Comes after the field log, so a run that stops here still shows which values were known. No
    // marker is written either, and a later run starts from the same state.
    if (hardwareUUID.isEmpty()) {
        log.error(QStringLiteral("⚠️ No hardware UUID available, skipping installation record"));
        return;
    }

    // Must be read before the request goes out, because the completion may write the marker. The
    // first accepted record thus carries true, and runs that find the marker afterwards carry
    // false.
    const bool freshInstall = !hasInstallationMarker();
    const JsonObject record{
        {"installationId", installationId},
        {"hardwareUUID", hardwareUUID},
        {"serialNumber", serialNumber},
        {"deviceModel", deviceModel},
        {"chipType", chipType},
        {"macOSVersion", systemVersion},
        {"appVersion", appVersion},
        {"locale", locale.name},
        {"systemLanguage", systemLanguage},
        {"freshInstall", freshInstall},
    };
    log.info(QStringLiteral("📤 Attempting server write (freshInstall=%1)")
                 .arg(freshInstall ? QStringLiteral("true") : QStringLiteral("false")));

    NetworkRequest request;
    request.method = "POST";
    request.url = m_services.endpoint;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = JsonWriter::write(record);
    request.timeout = kTimeout;
    // The completion uses this to store the marker, so the tracker must outlive the request; the
    // log handle and the id are captured as copies.
    m_services.network.send(
        std::move(request), m_services.queue, [this, log, installationId](NetworkResult result) {
            // Means there was no HTTP answer at all, so there is no status or body to read. An
            // answer with an error status is handled separately below.
            if (!result) {
                log.error(QStringLiteral("❌ Failed to record installation: %1").arg(result.error().message));
                log.error(QStringLiteral("❌ Error localizedDescription: %1").arg(result.error().message));
                return;
            }
            const QString body = bodyText(result->body);
            // Returning here leaves the marker as it was: after a 500 on the first run, the next
            // run still reports freshInstall as true.
            if (result->status < 200 || result->status > 299) {
                log.error(QStringLiteral("❌ Server refused installation record: %1 %2")
                              .arg(result->status)
                              .arg(body));
                return;
            }
            log.info(QStringLiteral("✅ Installation recorded for %1: %2").arg(installationId, body));
            // A failure to store is logged but not retried, and the server keeps its record; if no
            // marker existed before, the next run counts as a fresh install again.
            const SecretOutcome stored = storeInstallationMarker(installationId);
            if (stored.ok())
                log.info(QStringLiteral("🔐 Keyring marker set"));
            else
                log.error(QStringLiteral("❌ Failed to set the keyring marker: %1")
                              .arg(stored.message.isEmpty() ? QStringLiteral("not found") : stored.message));
        });
}
