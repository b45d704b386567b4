#pragma once

#include "platform/events/InputEvent.h"
#include "platform/hid/HidServiceClient.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// Selects the services of devices of one usage ("DeviceUsagePage", "DeviceUsage").
struct HidDeviceMatching {
    quint32 deviceUsagePage = 0;
    quint32 deviceUsage = 0;

    friend bool operator==(const HidDeviceMatching&, const HidDeviceMatching&) = default;
};

// Whether any of the matching selects the service.
inline bool matchesAny(const HidServiceClient& service, const QList<HidDeviceMatching>& matching)
{
    return std::any_of(matching.begin(), matching.end(), [&](const HidDeviceMatching& m) {
        return service.conformsTo(m.deviceUsagePage, m.deviceUsage);
    });
}

// One client of the HID event system: it sees the services its matching selects, their HID
// events, and changes of the event system's properties.
//
// Contract:
// - Every handler is called on the main thread, from the moment it is registered until the
//   client is destroyed; destroying the client ends every delivery at once.
// - registerDeviceMatching(): the handler hears of each service that starts to match from now
//   on (not of those matching already; services() lists those). A later registration replaces
//   the earlier one.
// - registerEvents(): every HID event of a matching service, with that service. The event's
//   senderID is the service's registryID().
// - registerPropertyChanged(): a call with the key whenever the event-system property with
//   that key changes. Each registration is called on its own.
// - services(): the matching services now, or absent when the list cannot be read.
// - service(): the matching service with that registry number, or null.
class HidEventSystemClient {
public:
    virtual ~HidEventSystemClient() = default;

    virtual void setMatching(const QList<HidDeviceMatching>& matching) = 0;
    virtual void
    registerDeviceMatching(std::function<void(const std::shared_ptr<HidServiceClient>&)> handler) = 0;
    virtual void registerEvents(
        std::function<void(const std::shared_ptr<HidServiceClient>&, const HidEvent&)> handler) = 0;
    virtual void registerPropertyChanged(const QString& key,
                                         std::function<void(const QString& key)> handler) = 0;
    virtual std::optional<QList<std::shared_ptr<HidServiceClient>>> services() const = 0;
    virtual std::shared_ptr<HidServiceClient> service(quint64 registryID) const = 0;
};

// The HID event system: clients of it, and the system-wide HID parameters (the pointer
// acceleration the user set for mice, "HIDMouseAcceleration", or trackpads,
// "HIDTrackpadAcceleration", say, as 16.16 fixed point). Main thread only.
class HidEventSystem {
public:
    virtual ~HidEventSystem() = default;

    // A new client, or null when the event system cannot be reached.
    virtual std::unique_ptr<HidEventSystemClient> createClient() = 0;
    // The system parameter under the key as a 32-bit integer; absent when it cannot be read
    // or is of another type.
    virtual std::optional<qint32> systemParameter(const QString& key) const = 0;
};
