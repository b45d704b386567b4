#pragma once

#include "platform/hid/HidEventSystem.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <map>
#include <memory>
#include <vector>

// The HID event system as data: devices are connected and disconnected by the test, which
// also sends their HID events and changes the system's properties. One service object stands
// for a device in every client.
class SimHidEventSystem final : public HidEventSystem {
public:
    SimHidEventSystem();
    ~SimHidEventSystem() override;

    std::unique_ptr<HidEventSystemClient> createClient() override;
    std::optional<qint32> systemParameter(const QString& key) const override;

    // Connects a device (given a registry number when it has none) and tells the matching
    // clients of it.
    std::shared_ptr<SimHidServiceClient> connect(SimHidService service);
    // Tells the matching clients of the device again, as a second report of one service.
    void announce(const std::shared_ptr<SimHidServiceClient>& device);
    // The device goes away: its removal handlers run and no client lists it any more.
    void disconnect(const std::shared_ptr<SimHidServiceClient>& device);
    // A HID event of the device, with its registry number as the sender, to every client that
    // the device matches.
    void sendEvent(const std::shared_ptr<SimHidServiceClient>& device, HidEvent event);
    // The event-system property under the key changed.
    void changeProperty(const QString& key);

    // The list of matching services cannot be read (services() answers absent).
    void setServiceListingFails(bool fails);

    bool failClientCreation = false;
    std::map<QString, qint32> systemParameters;
    int clientsCreated = 0;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
