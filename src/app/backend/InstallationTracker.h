#pragma once

#include "platform/network/Network.h"
#include "platform/secrets/SecretStore.h"
#include "platform/systemlog/SystemLog.h"

#include <QStringList>

#include <functional>
#include <optional>

class AppInfo;
class SystemInfo;

// Sends the installation record: one JSON object identifying this machine by a derived
// installation identifier and its hardware identifiers, describing the system, the program's
// version and the user's locale, and telling whether this is the first record the server
// accepted from this machine (a marker in the user's secret store says it was not).
//
// Contract:
// - Nothing is sent when the endpoint is empty, or when the machine has no hardware UUID.
// - The marker (the accepted installation identifier) is stored only after a 2xx answer, and
//   "🔐 Keyring marker set" is logged only when storing it succeeded.
// - The request completes on the given queue; the marker is written there.
class InstallationTracker {
public:
    static constexpr const char* kLogCategory = "InstallationTracker";
    static constexpr const char* kIdentifierLogCategory = "HardwareIdentifier";
    static constexpr std::chrono::seconds kTimeout{60};

    struct LocaleInfo {
        QString name;           // "en_GB"
        QStringList languages;  // the user's preferred languages, first first
    };

    struct Services {
        const SystemInfo& systemInfo;
        const AppInfo& appInfo;
        SecretStore& secrets;
        Network& network;
        SystemLog& systemLog;
        QString endpoint;  // empty: no record is ever sent
        CompletionQueue queue;
        // The system's locale; QLocale::system() when not set.
        std::function<LocaleInfo()> locale;
    };

    static inline const QString keychainService = QStringLiteral("com.tervalin.installation");
    static inline const QString keychainAccount = QStringLiteral("installation-marker");

    explicit InstallationTracker(Services services);

    bool isEnabled() const { return !m_services.endpoint.isEmpty(); }

    void recordInstallation();
    bool hasInstallationMarker() const;
    SecretOutcome storeInstallationMarker(const QString& installationId);

    // The platform property ("IOPlatformUUID", "IOPlatformSerialNumber"), logging when absent.
    std::optional<QString> platformExpertProperty(const QString& key) const;
    // 32 lower-case hexadecimal digits: the first half of the SHA-256 of "uuid|serial|model".
    QString makeInstallationId() const;
    static QString installationIdFor(const QString& uuid, const QString& serial, const QString& model);

private:
    SystemLogHandle log() const;

    Services m_services;
};
