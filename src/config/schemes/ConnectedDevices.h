#pragma once

#include <memory>
#include <vector>

class PointerDevice;

// The pointing devices connected right now, as the device manager keeps them. The device
// manager sits above the configuration model, so it registers itself here at start-up
// (setShared); until then, and in every test that does not register one, the list is empty.
//
// Contract:
// - devices() is read at the moment of the call, in the manager's order; the pointers are the
//   manager's own objects, so a caller can map an answer back to its device by identity.
// - Main thread only.
class ConnectedDevices {
public:
    virtual ~ConnectedDevices() = default;

    virtual std::vector<std::shared_ptr<const PointerDevice>> devices() const = 0;

    // The registered source, or an empty one.
    static const ConnectedDevices& shared();
    // Registers the device manager's list; null goes back to the empty one. The source must
    // stay alive while it is registered.
    static void setShared(const ConnectedDevices* devices);
};

// A fixed list, for tests and for callers that already hold the devices.
class StaticConnectedDevices final : public ConnectedDevices {
public:
    StaticConnectedDevices() = default;
    explicit StaticConnectedDevices(std::vector<std::shared_ptr<const PointerDevice>> list)
        : list(std::move(list))
    {}

    std::vector<std::shared_ptr<const PointerDevice>> devices() const override { return list; }

    std::vector<std::shared_ptr<const PointerDevice>> list;
};
