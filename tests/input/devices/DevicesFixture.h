#pragma once

#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "input/devices/DeviceManager.h"
#include "events/BundleIdentifierLookup.h"
#include "platform/hid/sim/SimHidServiceClient.h"
#include "platform/runningapps/RunningApplications.h"
#include "platform/runningapps/sim/SimRunningApplications.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <memory>

inline QVariant fixedPoint(double value)
{
    return QVariant(PointerDevice::toFixedPoint(value));
}

// The simulated devices of these tests, described once.
namespace SimDevices {

inline SimHidService mouse()
{
    return {{{"VendorID", 0x046D},
             {"ProductID", 0xC52B},
             {"Product", QStringLiteral("MX")},
             {"HIDPointerResolution", fixedPoint(800)},
             {"HIDMouseAcceleration", fixedPoint(1)}},
            {{0x01, 0x02}},
            7};
}

inline SimHidService otherMouse()
{
    return {{{"VendorID", 0x1234},
             {"ProductID", 0x5678},
             {"Product", QStringLiteral("Other")},
             {"HIDPointerResolution", fixedPoint(800)}},
            {{0x01, 0x02}}};
}

// A touchpad that reports its acceleration and resolution.
inline SimHidService acceleratedTouchpad()
{
    return {{{"VendorID", 0x05AC},
             {"ProductID", 0x0265},
             {"Product", QStringLiteral("Trackpad")},
             {"HIDPointerAccelerationType", QStringLiteral("HIDTrackpadAcceleration")},
             {"HIDTrackpadAcceleration", fixedPoint(1)},
             {"HIDPointerResolution", fixedPoint(400)}},
            {{0x01, 0x01}, {0x0D, 0x05}}};
}

}  // namespace SimDevices

// Keeps what the device manager sent it: each device's product name, and how many schemes the
// configuration had at that moment.
struct RecordingDeviceSink final : DeviceRecordSink {
    explicit RecordingDeviceSink(const ConfigurationState& configuration) : configuration(&configuration) {}
    void saveDeviceRecord(const Device& device) override
    {
        saved.push_back({device.pointerDevice().product().value_or(QString()),
                         configuration->configuration().schemes.size()});
    }
    const ConfigurationState* configuration;
    std::vector<std::pair<QString, qsizetype>> saved;
};

// The device manager over the simulated platform, with a configuration of its own.
struct DevicesFixture {
    // With `readConfiguration` the configuration is in force from the start (no file: the
    // defaults); without, until a test loads one.
    explicit DevicesFixture(bool readConfiguration = true)
    {
        if (readConfiguration)
            configuration.loadConfiguration();
    }

    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    ConfigurationState configuration{sim.platform};
    SimRunningApplications processes;
    BundleIdentifierLookup bundles{processes};
    RecordingDeviceSink records{configuration};
    DeviceManager manager{{.hid = sim.hid,
                           .activation = sim.applicationActivation,
                           .scheduler = sim.scheduler,
                           .configuration = configuration,
                           .preferences = preferences,
                           .processes = {bundles, processes},
                           .systemLog = sim.systemLog,
                           .subsystem = QStringLiteral("com.tervalin.Tervalin"),
                           .deviceRecords = &records,
                           .desktopAcceleration = &sim.desktopAcceleration}};

    void setSchemes(const QString& schemesJson)
    {
        auto parsed =
            parseConfiguration(QStringLiteral("{\"schemes\": %1}").arg(schemesJson), QStringLiteral("test"));
        configuration.setConfiguration(std::move(parsed).value());
    }

    // The manager's device for a simulated one.
    DevicePtr deviceOf(const std::shared_ptr<SimHidServiceClient>& sim) const
    {
        for (const DevicePtr& device : manager.devices())
            if (&device->pointerDevice().client() == sim.get())
                return device;
        return nullptr;
    }

    static HidValue value(quint32 page, quint32 usage, qint64 integer)
    {
        return HidValue{.timestamp = 1, .bytes = {}, .integerValue = integer, .element = {page, usage}};
    }
};
