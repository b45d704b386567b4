#pragma once

#include "config/schemes/DeviceMatcher.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class InputEvent;
class PointerDevice;

// What the event path keeps of a connected device, worked out once when it connects, so that
// no event has to read the device's properties again.
struct EventDevice {
    std::shared_ptr<const PointerDevice> device;
    // The device's matcher with its serial number: devices of one model that the
    // configuration tells apart by serial number must not share a chain.
    DeviceMatcher matcher;
    DeviceMatcher::Category category = DeviceMatcher::Category::mouse;
    std::size_t matcherHash = 0;

    static EventDevice of(std::shared_ptr<const PointerDevice> device);
};

// Which device an event came from. The device layer sits above the pipeline and registers its
// answer here.
class EventDeviceSource {
public:
    virtual ~EventDeviceSource() = default;
    // The device that sent the event, which then becomes the last active device; when the
    // sender cannot be identified (no HID event behind it, or a sender with no device), the
    // last active device, left as it is; null before any device has been active.
    virtual const EventDevice* deviceForEvent(const InputEvent& event) = 0;
    // The devices connected now, for making their chains ahead; on the thread that publishes
    // the device set. None by default.
    virtual std::vector<std::shared_ptr<const EventDevice>> connectedDevices() const { return {}; }
    // Called on the publishing thread after each new device set; none: nothing is.
    void setPublished(std::function<void()> published) { m_published = std::move(published); }

protected:
    void published() const
    {
        if (m_published)
            m_published();
    }

private:
    std::function<void()> m_published;
};

// Devices by the HID sender that produces their events. Main thread only.
class EventDeviceTable final : public EventDeviceSource {
public:
    void add(quint64 senderID, std::shared_ptr<const PointerDevice> device);
    // The last active device stays known after its removal, as the device it was.
    void remove(quint64 senderID);

    const EventDevice* deviceForEvent(const InputEvent& event) override;
    std::vector<std::shared_ptr<const EventDevice>> connectedDevices() const override;
    const EventDevice* lastActiveDevice() const { return m_lastActive.get(); }

private:
    struct Entry {
        quint64 senderID;
        std::shared_ptr<const EventDevice> device;
    };
    std::vector<Entry> m_entries;
    std::shared_ptr<const EventDevice> m_lastActive;
};
