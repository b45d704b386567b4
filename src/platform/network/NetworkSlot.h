#pragma once

#include "platform/network/Network.h"

#include <mutex>

// The host platform's network facility. The HTTPS client lives above the platform layer, so
// the program installs it here at start-up and removes it before it goes away. Until one is
// installed (and after it is removed) the facility is unavailable and every request fails at
// once with an "unavailable" error.
class NetworkSlot final : public Network {
public:
    void install(Network* network);

    bool isAvailable() const override;
    void send(NetworkRequest request, CompletionQueue queue, NetworkCompletion completion) override;

private:
    mutable std::mutex m_mutex;
    Network* m_network = nullptr;
};

// The running program's slot, the host platform's network facility.
NetworkSlot& hostNetworkSlot();
