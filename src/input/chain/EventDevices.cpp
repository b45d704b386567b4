/*
 * Resolves the device behind an input event from the HID sender id the event carries. Adding a
 * device builds one constant record with its matcher and hash already worked out; each event then
 * only searches the entries and moves the last active pointer. That pointer shares ownership, so
 * its record outlives removal from the entries.
 */
#include "input/chain/EventDevices.h"

#include "platform/events/InputEvent.h"
#include "platform/hid/PointerDevice.h"

#include <algorithm>

EventDevice EventDevice::of(std::shared_ptr<const PointerDevice> device)
{
    EventDevice record;
    record.matcher = DeviceMatcher(*device);
    record.matcher.serialNumber = device->serialNumber();
    record.category = deviceCategory(*device);
    // Taken after the serial number is set, so that it is the hash of the matcher as stored.
    record.matcherHash = qHash(record.matcher);
    record.device = std::move(device);
    return record;
}

void EventDeviceTable::add(quint64 senderID, std::shared_ptr<const PointerDevice> device)
{
    // A sender added again replaces its entry instead of gaining a second one.
    remove(senderID);
    m_entries.push_back({senderID, std::make_shared<const EventDevice>(EventDevice::of(std::move(device)))});
    published();
}

void EventDeviceTable::remove(quint64 senderID)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.senderID == senderID; });
}

std::vector<std::shared_ptr<const EventDevice>> EventDeviceTable::connectedDevices() const
{
    std::vector<std::shared_ptr<const EventDevice>> devices;
    for (const Entry& entry : m_entries)
        devices.push_back(entry.device);
    return devices;
}

const EventDevice* EventDeviceTable::deviceForEvent(const InputEvent& event)
{
    if (event.hidEvent && event.hidEvent->senderID != 0) {
        const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
            return entry.senderID == event.hidEvent->senderID;
        });
        // The same device again costs no reference-count traffic.
        if (it != m_entries.end()) {
            if (m_lastActive != it->device)
                m_lastActive = it->device;
            return m_lastActive.get();
        }
    }
    return m_lastActive.get();
}
