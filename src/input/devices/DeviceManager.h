#pragma once

#include "base/Scheduler.h"
#include "config/schemes/ConnectedDevices.h"
#include "config/state/Configuration.h"
#include "input/chain/EventDevices.h"
#include "input/devices/Device.h"
#include "input/devices/DeviceRecordSink.h"
#include "input/hid/PointerDeviceManager.h"

#include <QObject>

class EventTapThread;

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class ApplicationActivation;
class ConfigurationState;
class DesktopAcceleration;
class DebugLog;
class HidEventSystem;
class PreferenceStore;
class SystemLog;

// The program's source of connected pointing devices: the devices in order of arrival, the
// one the user worked with last, and the device of each event. It gives each device the
// pointer speed and acceleration of its effective scheme, again whenever the configuration,
// the frontmost application or the system's pointer settings change, and restores the
// devices' own values when it stops.
//
// Contract:
// - start() and stop() ignore calls in the wrong state. stop() restores every device, then
//   reports each as removed, so devices() ends empty; destruction stops.
// - A new mouse first has its own scheme ensured (see ensureSchemeForNewDevice; while no
//   configuration is in force, once one is), then every new device gets its settings. No setting is restored for a device that goes away.
// - A new device goes to the device-record sink (when there is one) after its scheme was
//   ensured and before its settings are applied.
// - The configuration is re-applied 0.2 s after it settles (once right after start too).
// - lastActiveDevice changes only when another device becomes active; removing it makes it
//   none.
// - While it lives it is the registered ConnectedDevices list.
// - Main thread only.
class DeviceManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(DevicePtr lastActiveDevice READ lastActiveDevice NOTIFY lastActiveDeviceChanged)

public:
    enum class State { stopped, running };

    static constexpr const char* kLogCategory = "DeviceManager";
    static constexpr std::chrono::milliseconds kConfigurationDebounce{200};

    struct Services {
        HidEventSystem& hid;
        ApplicationActivation& activation;
        Scheduler& scheduler;
        ConfigurationState& configuration;
        PreferenceStore& preferences;
        Configuration::ProcessLookup processes;
        SystemLog& systemLog;
        QString subsystem;
        DebugLog* debugLog = nullptr;
        const KnownDeviceCatalogue* knownDevices = nullptr;
        // Gets every new device once its scheme has been added; none: no record is kept.
        DeviceRecordSink* deviceRecords = nullptr;
        // The thread the event path runs on; none: the main thread. With one, the event path
        // reads the devices from an immutable table that the main thread publishes, and a
        // device that became active is reported back on the main queue.
        EventTapThread* inputThread = nullptr;
        // Turned flat for a device while its scheme sets speed or acceleration (the program's
        // curve then applies), given back when it sets neither; none: left alone.
        DesktopAcceleration* desktopAcceleration = nullptr;
    };

    explicit DeviceManager(Services services, QObject* parent = nullptr);
    ~DeviceManager() override;

    void start();
    void stop();
    State state() const { return m_state; }

    const std::vector<DevicePtr>& devices() const { return m_devices; }
    const DevicePtr& lastActiveDevice() const { return m_lastActiveDevice; }
    // Makes the device the last active one; nothing happens when it is already.
    void setLastActiveDevice(const DevicePtr& device);

    // The device that sent the event, which becomes the last active device; the last active
    // device when the sender cannot be identified.
    DevicePtr deviceForEvent(const InputEvent& event);
    // The same answer for the event path.
    EventDeviceSource& eventDevices() { return m_eventDevices; }

    void applySettingsToAllDevices();
    void restorePointerSettings();

signals:
    void devicesChanged();
    void lastActiveDeviceChanged(const DevicePtr& device);

private:
    class EventSource final : public EventDeviceSource {
    public:
        explicit EventSource(DeviceManager& manager) : m_manager(&manager) {}
        const EventDevice* deviceForEvent(const InputEvent& event) override;
        // Main thread.
        std::vector<std::shared_ptr<const EventDevice>> connectedDevices() const override;
        // Main thread: publishes the table that the input thread reads.
        void publish(const std::vector<std::pair<quint64, DevicePtr>>& devices, DevicePtr lastActive);

    private:
        struct Table {
            std::vector<std::pair<quint64, DevicePtr>> devices;
            DevicePtr lastActive;
        };
        DeviceManager* m_manager;
        std::mutex m_mutex;
        std::shared_ptr<const Table> m_table = std::make_shared<Table>();
        std::atomic<quint64> m_generation{0};
        // Input thread.
        std::shared_ptr<const Table> m_read;
        quint64 m_readGeneration = ~quint64(0);
        DevicePtr m_lastActive;
    };
    class ConnectedList final : public ConnectedDevices {
    public:
        explicit ConnectedList(const DeviceManager& manager) : m_manager(&manager) {}
        std::vector<std::shared_ptr<const PointerDevice>> devices() const override;

    private:
        const DeviceManager* m_manager;
    };

    void publishEventDevices();
    void applySettings(Device& device);
    void setDesktopAccelerationFlat(const Device& device, bool flat);
    void handleDeviceAdded(const std::shared_ptr<PointerDevice>& pointerDevice);
    void handleDeviceRemoved(const std::shared_ptr<PointerDevice>& pointerDevice);
    void handleHIDEvent(const std::shared_ptr<PointerDevice>& pointerDevice, const HidEvent& event);
    void handleFrontmostApplicationChange();
    DevicePtr deviceOf(const PointerDevice* pointerDevice) const;
    void becameActive(const DevicePtr& device, const char* reason);
    void debugLog(const QString& line) const;

    Services m_services;
    EventLog m_log;
    PointerDeviceManager m_manager;
    std::vector<DevicePtr> m_devices;
    DevicePtr m_lastActiveDevice;
    State m_state = State::stopped;
    Timer m_configurationDebounce;
    QMetaObject::Connection m_configurationSubscription;
    QMetaObject::Connection m_readStateSubscription;
    // Mice that came while no configuration was in force: their schemes are ensured once one is.
    std::vector<DevicePtr> m_awaitingScheme;
    Subscription m_activateApplicationObserver;
    EventSource m_eventDevices{*this};
    ConnectedList m_connected{*this};
    ObservationTokens m_tokens;
};
