#pragma once

class Device;

// Where the device manager sends each newly connected device's record (the backend's device
// collection, in the running program). Registered by the composition root; main thread only.
class DeviceRecordSink {
public:
    virtual ~DeviceRecordSink() = default;
    // Called once a new device's scheme has been added. Returns at once; the sink keeps what
    // it needs of the device.
    virtual void saveDeviceRecord(const Device& device) = 0;
};
