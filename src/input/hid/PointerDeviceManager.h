#pragma once

#include "base/ObservationToken.h"
#include "platform/hid/HidEventSystem.h"
#include "platform/hid/PointerDevice.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The program's connection to the HID event system: one client matching every mouse and
// pointer of the generic-desktop page, and one PointerDevice per matched service.
//
// Contract:
// - start() creates the client and reports every present device as added; when the client
//   cannot be created the manager stays stopped and a later start() tries again. Starting a
//   started manager does nothing.
// - stop() reports every known device as removed, then drops the client. Starting again
//   reports the present devices as added again, each as a new PointerDevice.
// - A service reported twice (listed at start and matched again, say) gives one device and
//   one notice.
// - Property observers take effect at the next start(): a key first observed while running is
//   not reported until then.
// - Events, removals and property changes of unknown services or keys are dropped.
// - Observers survive stop and start; a token does nothing once the manager is gone.
// - Main thread only.
class PointerDeviceManager {
public:
    using DeviceObserver = std::function<void(PointerDeviceManager&, const std::shared_ptr<PointerDevice>&)>;
    using EventObserver =
        std::function<void(PointerDeviceManager&, const std::shared_ptr<PointerDevice>&, const HidEvent&)>;
    using PropertyObserver = std::function<void(PointerDeviceManager&)>;

    explicit PointerDeviceManager(HidEventSystem& eventSystem);
    ~PointerDeviceManager();
    PointerDeviceManager(const PointerDeviceManager&) = delete;
    PointerDeviceManager& operator=(const PointerDeviceManager&) = delete;

    void start();
    void stop();
    bool isRunning() const { return m_client != nullptr; }

    [[nodiscard]] ObservationToken observeDeviceAdded(DeviceObserver observer);
    [[nodiscard]] ObservationToken observeDeviceRemoved(DeviceObserver observer);
    [[nodiscard]] ObservationToken observeEventReceived(EventObserver observer);
    [[nodiscard]] ObservationToken observePropertyChanged(const QString& property, PropertyObserver observer);

    // The device that sent the event; null when stopped or the sender is unknown. One lookup
    // in the event system and one in the device table.
    std::shared_ptr<PointerDevice> pointerDevice(const HidEvent& event) const;
    // The known devices, in the order they were reported.
    std::vector<std::shared_ptr<PointerDevice>> devices() const;
    // The known devices by the sender number of their events (devices without one left out).
    std::vector<std::pair<quint64, std::shared_ptr<PointerDevice>>> devicesBySender() const;

    // Generic desktop mouse, then generic desktop pointer.
    static QList<HidDeviceMatching> pointerMatching();

private:
    struct Entry {
        std::shared_ptr<HidServiceClient> client;
        std::shared_ptr<PointerDevice> device;
    };

    void addServiceClient(const std::shared_ptr<HidServiceClient>& client);
    void removePointerDevice(const std::shared_ptr<PointerDevice>& device);
    void handleEventReceived(const std::shared_ptr<HidServiceClient>& client, const HidEvent& event);
    void handlePropertyChange(const QString& key);
    std::vector<Entry>::const_iterator find(const HidServiceClient* client) const;

    HidEventSystem* m_eventSystem;
    std::unique_ptr<HidEventSystemClient> m_client;
    ObserverList<PointerDeviceManager&, const std::shared_ptr<PointerDevice>&> m_deviceAdded;
    ObserverList<PointerDeviceManager&, const std::shared_ptr<PointerDevice>&> m_deviceRemoved;
    ObserverList<PointerDeviceManager&, const QString&> m_propertyChanged;
    ObserverList<PointerDeviceManager&, const std::shared_ptr<PointerDevice>&, const HidEvent&>
        m_eventReceived;
    // Every key ever observed, in order; each is registered once per start.
    QList<QString> m_propertyKeys;
    std::vector<Entry> m_serviceClientToPointerDevice;
    // Lets the removal handlers, which the services may keep past this manager, tell that it
    // is gone.
    std::shared_ptr<PointerDeviceManager*> m_self;
};
