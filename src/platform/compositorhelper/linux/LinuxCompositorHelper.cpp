#include "platform/compositorhelper/linux/LinuxCompositorHelper.h"

#include "base/MainQueue.h"

Subscription LinuxCompositorHelper::observe(std::function<void()> changed)
{
    const int id = ++m_lastId;
    m_observers.emplace(id, std::move(changed));
    return Subscription([this, id] { m_observers.erase(id); });
}

void LinuxCompositorHelper::announceChange()
{
    // The helper lives as long as the process (the host platform is never destroyed).
    MainQueue::async([this] {
        const auto observers = m_observers;
        for (const auto& [id, changed] : observers)
            if (m_observers.contains(id))
                changed();
    });
}
