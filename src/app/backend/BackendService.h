#pragma once

#include "input/devices/DeviceRecordSink.h"
#include "platform/network/Network.h"
#include "platform/systemlog/SystemLog.h"
#include "json/JsonValue.h"

#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class PointerDevice;
class PreferenceStore;

// The one component that talks to the product's backend (docs/backend-api.md): it creates
// one document for each device identity the user connects, and reads the minimum supported
// version from the constants document.
//
// Contract:
// - Disabled (no request at all) while the backend setting is empty or the network facility
//   is unavailable.
// - A device whose identifier is in "savedDeviceIdentifiers 2", or whose record is in flight,
//   is not sent again. The identifier is added to the preference (read afresh, on the
//   completion queue) only when the backend accepted the record.
// - fetchMinimumVersion answers absent on every failure, after logging it.
// - Completions run on the given queue; the service must outlive its requests.
class BackendService final : public DeviceRecordSink {
public:
    static constexpr const char* kLogCategory = "BackendService";
    static inline const QString projectID = QStringLiteral("tervalin-project-id");
    static inline const QString databaseID = QStringLiteral("tervalin-db");
    static inline const QString deviceCollectionID = QStringLiteral("tervalin-device-collection-id");
    static inline const QString constantsCollectionID = QStringLiteral("tervalin-constants");
    static inline const QString constantRowID = QStringLiteral("singleton-constant-id");

    struct Services {
        Network& network;
        PreferenceStore& preferences;
        const Clock& clock;
        SystemLog& systemLog;
        QString subsystem;
        QString backendUrl;  // ends in "/v1"; empty: disabled
        CompletionQueue queue;
        // Seven random hexadecimal digits' worth (0 to 0xFFFFFFF) for document identifiers.
        std::function<quint32()> random;
    };

    explicit BackendService(Services services);

    bool isEnabled() const;

    void saveDeviceRecord(const Device& device) override;
    void saveDeviceRecord(const std::shared_ptr<const PointerDevice>& device);
    void fetchMinimumVersion(std::function<void(std::optional<qint64>)> completion);

    static QString deviceRecordIdentifier(const PointerDevice& device);
    // The record's data; every value a text.
    static JsonObject deviceRecord(const PointerDevice& device, const QString& identifier, TimePoint now);
    // 20 lower-case hexadecimal digits: seconds since 1970 (8), microseconds (5), random (7).
    static QString uniqueDocumentId(TimePoint now, quint32 random);

private:
    SystemLogHandle log() const;
    QString collectionUrl(const QString& collection) const;
    NetworkRequest backendRequest(QByteArray method, QString url) const;

    Services m_services;
    QSet<QString> m_inFlight;
};
