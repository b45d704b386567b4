/*
 * Gives a test frame clocks that it advances by hand. A link and its maker share one slot: the
 * link flags it as started, stopped or dead, and tick() calls the callbacks of slots that are both
 * alive and running. A link also counts its starts and stops in the maker, so the maker must
 * outlive a link that is still started or stopped.
 */
#include "platform/displaylink/sim/SimDisplayLinks.h"

#include <algorithm>

class SimDisplayLinks::Link final : public DisplayLink {
public:
    Link(SimDisplayLinks& owner, std::shared_ptr<Slot> slot) : m_owner(owner), m_slot(std::move(slot)) {}
    // Leaves the dead slot in m_slots until the next createDisplayLink erases it, so destroying a
    // link inside a frame does not disturb the list.
    ~Link() override { m_slot->alive = false; }

    void start() override
    {
        if (m_slot->running)
            return;
        m_slot->running = true;
        ++m_owner.startCount;
    }
    void stop() override
    {
        if (!m_slot->running)
            return;
        m_slot->running = false;
        ++m_owner.stopCount;
    }
    bool isRunning() const override { return m_slot->running; }

private:
    SimDisplayLinks& m_owner;
    std::shared_ptr<Slot> m_slot;
};

std::unique_ptr<DisplayLink> SimDisplayLinks::createDisplayLink(FrameCallback onFrame)
{
    if (refuseCreation)
        return nullptr;
    std::erase_if(m_slots, [](const std::shared_ptr<Slot>& slot) { return !slot->alive; });
    auto slot = std::make_shared<Slot>(Slot{std::move(onFrame)});
    m_slots.push_back(slot);
    return std::make_unique<Link>(*this, std::move(slot));
}

int SimDisplayLinks::tick()
{
    // A frame may stop or destroy links; run those that were started when the frame began.
    std::vector<std::shared_ptr<Slot>> started;
    for (const std::shared_ptr<Slot>& slot : m_slots)
        if (slot->alive && slot->running)
            started.push_back(slot);
    for (const std::shared_ptr<Slot>& slot : started)
        slot->onFrame();
    return int(started.size());
}

int SimDisplayLinks::runningCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(),
                             [](const std::shared_ptr<Slot>& slot) { return slot->alive && slot->running; }));
}
