/*
 * Builds requests to the backend and interprets their outcomes. For a device, an identifier is
 * derived first and checked against the stored list and the in-flight set; then a record is
 * posted, and the completion clears the in-flight entry and, on success, extends the stored list.
 * The version fetch is a plain GET whose body goes to BackendAnswers. Both paths share the URL and
 * header helpers and the same test for success. The in-flight set has no lock, so saveDeviceRecord
 * and the completion queue have to run on the same thread.
 */
#include "app/backend/BackendService.h"

#include "app/backend/BackendAnswers.h"

#include "config/preferences/PreferenceKeys.h"
#include "config/schemes/DeviceMatcher.h"
#include "input/devices/Device.h"
#include "net/HttpsUrl.h"
#include "platform/hid/PointerDevice.h"
#include "json/JsonWriter.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>

namespace {

QString productName(const PointerDevice& device)
{
    return device.product().value_or(QStringLiteral("(unknown)"));
}

// Tests the result before reading its status, since a request that failed in transport has no
// response to look at. Redirects and other statuses outside 200 to 299 count as failures.
bool isSuccess(const NetworkResult& result)
{
    return result && result->status >= 200 && result->status <= 299;
}

// Covers both ways to fail: with a response, the text comes from the backend's answer; without
// one, from the network error. Call it only after isSuccess was false, as it would describe a good
// answer as an error too.
QString failureText(const NetworkResult& result)
{
    return result ? BackendAnswers::errorOf(*result) : result.error().message;
}

}  // namespace

BackendService::BackendService(Services services) : m_services(std::move(services))
{
    // The upper bound of bounded() is exclusive, so the default yields 0 to 0xFFFFFFF, which fills
    // the seven digits that uniqueDocumentId gives to the random part.
    if (!m_services.random)
        m_services.random = [] { return QRandomGenerator::global()->bounded(0x10000000u); };
}

bool BackendService::isEnabled() const
{
    return !m_services.backendUrl.isEmpty() && m_services.network.isAvailable();
}

SystemLogHandle BackendService::log() const
{
    return {m_services.systemLog, m_services.subsystem, QString::fromLatin1(kLogCategory)};
}

// Each identifier is encoded as a single path segment, so a slash inside one cannot add a level to
// the path. The base must not end in a slash, because the literal that follows starts with one.
QString BackendService::collectionUrl(const QString& collection) const
{
    return m_services.backendUrl + QStringLiteral("/databases/") + percentEncodePathSegment(databaseID) +
           QStringLiteral("/collections/") + percentEncodePathSegment(collection) +
           QStringLiteral("/documents");
}

NetworkRequest BackendService::backendRequest(QByteArray method, QString url) const
{
    NetworkRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.headers = {{"X-Tervalin-Project", projectID.toUtf8()}};
    return request;
}

// Joins the known parts with their numbers in decimal: vendor 1133 and product 50475 without a
// serial give "vid:1133-pid:50475". The result is stored in the preferences and compared there as
// text, so a change of format would make known devices count as new and be sent again.
QString BackendService::deviceRecordIdentifier(const PointerDevice& device)
{
    const std::optional<qint64> vendor = device.vendorID();
    const std::optional<qint64> product = device.productID();
    const std::optional<QString> serial = device.serialNumber();
    QStringList parts;
    if (vendor)
        parts << QStringLiteral("vid:%1").arg(*vendor);
    if (product)
        parts << QStringLiteral("pid:%1").arg(*product);
    if (serial && !serial->isEmpty())
        parts << QStringLiteral("sn:") + *serial;
    // One part alone says too little, so the product name joins in and absent numbers become 0: a
    // device named "Mouse" with just vendor 1133 gives "Mouse-1133-0".
    if (parts.size() >= 2)
        return parts.join(QLatin1Char('-'));
    return QStringLiteral("%1-%2-%3")
        .arg(productName(device))
        .arg(vendor.value_or(0))
        .arg(product.value_or(0));
}

// Properties the device does not report leave their key out instead of storing an empty value.
// "name" is present regardless, with "(unknown)" as its substitute, whereas "productName" appears
// only when the device has a name.
JsonObject BackendService::deviceRecord(const PointerDevice& device, const QString& identifier, TimePoint now)
{
    JsonObject record{{"deviceId", identifier},
                      {"name", productName(device)},
                      {"category", QString(categoryText(deviceCategory(device)))}};
    if (std::optional<qint64> vendor = device.vendorID())
        record.insert(u"vendorID", QString::number(*vendor));
    if (std::optional<qint64> product = device.productID())
        record.insert(u"productID", QString::number(*product));
    if (std::optional<QString> name = device.product())
        record.insert(u"productName", *name);
    if (std::optional<QString> serial = device.serialNumber())
        record.insert(u"serialNumber", *serial);
    if (std::optional<qint64> buttons = device.buttonCount())
        record.insert(u"buttonCount", QString::number(*buttons));
    // Fractions of a second are dropped, and the conversion to UTC makes the ISO text end in "Z"
    // rather than depend on the machine's time zone.
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count()).toUTC();
    record.insert(u"firstSeenAt", moment.toString(Qt::ISODate));
    return record;
}

// For 1,700,000,000,000,255 microseconds and random 1, the parts are 6553f100, 000ff and 0000001,
// giving "6553f100000ff0000001". The largest microsecond value, 999999, is f423f and so fits its
// five digits.
QString BackendService::uniqueDocumentId(TimePoint now, quint32 random)
{
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const qint64 seconds = since / 1'000'000;
    const qint64 micros = since % 1'000'000;
    // The widths passed to arg() are minimums and would let longer numbers through; the masks on
    // seconds and random keep the total at 20 digits.
    return QStringLiteral("%1%2%3")
        .arg(quint64(seconds) & 0xFFFFFFFFu, 8, 16, QLatin1Char('0'))
        .arg(micros, 5, 16, QLatin1Char('0'))
        .arg(random & 0xFFFFFFFu, 7, 16, QLatin1Char('0'));
}

void BackendService::saveDeviceRecord(const Device& device)
{
    saveDeviceRecord(device.sharedPointerDevice());
}

// The device must not be null: it is dereferenced as soon as the service is enabled.
void BackendService::saveDeviceRecord(const std::shared_ptr<const PointerDevice>& device)
{
    if (!isEnabled())
        return;
    const SystemLogHandle log = this->log();
    const QString identifier = deviceRecordIdentifier(*device);
    if (m_services.preferences.value(PreferenceKeys::savedDeviceIdentifiers).contains(identifier)) {
        log.info(QStringLiteral("⏭️ Device already saved locally, skipping: %1").arg(identifier));
        return;
    }
    // Closes the gap between sending and the reply, during which the identifier is not yet in the
    // preferences and a reconnect would otherwise post a second document.
    if (m_inFlight.contains(identifier)) {
        log.info(QStringLiteral("⏭️ Device already being saved, skipping: %1").arg(identifier));
        return;
    }
    log.info(QStringLiteral("📤 Attempting to save device to server: %1 (%2)")
                 .arg(productName(*device), identifier));
    const TimePoint now = m_services.clock.now();
    const JsonObject body{{"documentId", uniqueDocumentId(now, m_services.random())},
                          {"data", deviceRecord(*device, identifier, now)}};
    NetworkRequest request = backendRequest("POST", collectionUrl(deviceCollectionID));
    request.headers.append(HttpHeader{"Content-Type", "application/json"});
    request.body = JsonWriter::write(body);
    // Has to come before send, so that the completion's removal finds the entry however soon it
    // runs.
    m_inFlight.insert(identifier);
    // The weak pointer keeps a pending request from prolonging the device's life; the name copied
    // now serves the log lines if the device is gone by then.
    const std::weak_ptr<const PointerDevice> weakDevice = device;
    const QString nameNow = productName(*device);
    m_services.network.send(
        std::move(request), m_services.queue,
        [this, log, identifier, weakDevice, nameNow](NetworkResult result) {
            // Done before the outcome is examined, so a failed save also frees the identifier and
            // the next call for this device tries again.
            m_inFlight.remove(identifier);
            const std::shared_ptr<const PointerDevice> device = weakDevice.lock();
            const QString name = device ? productName(*device) : nameNow;
            if (!isSuccess(result)) {
                log.error(QStringLiteral("❌ Failed to save device info to server: %1 (%2) - Error: %3")
                              .arg(name, identifier, failureText(result)));
                return;
            }
            // Other saves may have completed while this one was waiting. Appending to a list read
            // before sending would write their identifiers away.
            QStringList saved = m_services.preferences.value(PreferenceKeys::savedDeviceIdentifiers);
            if (!saved.contains(identifier)) {
                saved.append(identifier);
                m_services.preferences.set(PreferenceKeys::savedDeviceIdentifiers, saved);
            }
            log.info(QStringLiteral("✅ Device saved successfully to server! %1 (%2)").arg(name, identifier));
        });
}

// The completion must be callable, as it is invoked without a check; each path calls it once.
void BackendService::fetchMinimumVersion(std::function<void(std::optional<qint64>)> completion)
{
    const SystemLogHandle log = this->log();
    log.info(QStringLiteral("🔍 Fetching minimum version from server..."));
    if (!isEnabled()) {
        log.error(
            QStringLiteral("❌ Failed to fetch minimum version: %1").arg(QStringLiteral("no backend is set")));
        // Goes through the queue instead of calling directly, so the caller gets this answer on
        // the same queue as one from the network.
        m_services.queue([completion = std::move(completion)] { completion(std::nullopt); });
        return;
    }
    const QString url =
        collectionUrl(constantsCollectionID) + QLatin1Char('/') + percentEncodePathSegment(constantRowID);
    // The handler captures the log handle and the completion but not this, unlike the one in
    // saveDeviceRecord, which changes the service's members.
    m_services.network.send(
        backendRequest("GET", url), m_services.queue,
        [log, completion = std::move(completion)](NetworkResult result) {
            if (!isSuccess(result)) {
                log.error(QStringLiteral("❌ Failed to fetch minimum version: %1").arg(failureText(result)));
                completion(std::nullopt);
                return;
            }
            completion(BackendAnswers::minimumVersionOf(result->body, log));
        });
}
