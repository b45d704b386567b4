/*
 * Forwards requests to the installed client, holding the mutex through the whole call. So once
 * install(nullptr) returns, no call made through the slot is still inside the old client.
 */
#include "platform/network/NetworkSlot.h"

void NetworkSlot::install(Network* network)
{
    std::lock_guard lock(m_mutex);
    m_network = network;
}

bool NetworkSlot::isAvailable() const
{
    std::lock_guard lock(m_mutex);
    return m_network && m_network->isAvailable();
}

void NetworkSlot::send(NetworkRequest request, CompletionQueue queue, NetworkCompletion completion)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_network) {
            m_network->send(std::move(request), std::move(queue), std::move(completion));
            return;
        }
    }
    // Queued after the lock is released, so a queue that runs work at once may call the slot
    // again.
    queue([completion = std::move(completion)] {
        completion(NetworkError{NetworkErrorKind::unavailable, QStringLiteral("the network is unavailable")});
    });
}

NetworkSlot& hostNetworkSlot()
{
    // Never destroyed, like the rest of the host platform.
    static NetworkSlot* slot = new NetworkSlot;
    return *slot;
}
