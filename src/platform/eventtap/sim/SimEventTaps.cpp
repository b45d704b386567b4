/*
 * Runs an event stream on the caller's thread. Events enter through post(), deviceEvent() or
 * disableByUserInput(), line up in enqueue(), and are taken one at a time by run(), which leads
 * them past the taps and records the survivors in `delivered`. Unless a callback is already
 * running, an event has gone all the way when the call that brought it returns. A tap is shared by
 * its handle, its location's list and its pending notices, so invalidating it only marks it;
 * prune() removes it once the queue is empty.
 */
#include "platform/eventtap/sim/SimEventTaps.h"

#include "platform/accessibility/Accessibility.h"

#include <algorithm>

struct SimEventTaps::Tap {
    quint64 id = 0;
    EventTapSpec spec;
    EventTapCallback callback;
    bool enabled = true;
    bool valid = true;
};

class SimEventTaps::Handle final : public EventTapHandle {
public:
    explicit Handle(std::shared_ptr<Tap> tap) : m_tap(std::move(tap)) {}
    ~Handle() override { invalidate(); }

    void setEnabled(bool enabled) override
    {
        // Invalidation is final: a tap that is no longer valid cannot be switched on again.
        if (m_tap->valid)
            m_tap->enabled = enabled;
    }
    bool isEnabled() const override { return m_tap->valid && m_tap->enabled; }
    void invalidate() override
    {
        m_tap->valid = false;
        m_tap->enabled = false;
    }
    bool isValid() const override { return m_tap->valid; }
    EventTapProxy proxy() const override { return EventTapProxy{m_tap->id}; }

private:
    std::shared_ptr<Tap> m_tap;
};

SimEventTaps::SimEventTaps(const Clock& clock, const Accessibility& accessibility)
    : m_clock(&clock), m_accessibility(&accessibility)
{}

SimEventTaps::~SimEventTaps() = default;

std::unique_ptr<EventTapHandle> SimEventTaps::createTap(const EventTapSpec& spec, EventTapCallback callback)
{
    if (refuseCreation || !m_accessibility->isTrusted())
        return nullptr;
    // Ids start at 1, which leaves 0 free to mean "no tap" in Pending::afterTap.
    auto tap = std::make_shared<Tap>(Tap{++m_lastId, spec, std::move(callback)});
    std::vector<std::shared_ptr<Tap>>& list = taps(spec.location);
    if (spec.placement == EventTapPlacement::headInsert)
        list.insert(list.begin(), tap);
    else
        list.push_back(tap);
    ++m_created;
    return std::make_unique<Handle>(std::move(tap));
}

void SimEventTaps::post(EventTapLocation location, const InputEvent& event)
{
    enqueue({event, location, 0, nullptr});
}

// A disabled tap still marks a place in the stream, so posting after it works; only an invalidated
// or unknown one answers false.
bool SimEventTaps::post(EventTapProxy after, const InputEvent& event)
{
    for (EventTapLocation location : {EventTapLocation::hid, EventTapLocation::session}) {
        for (const std::shared_ptr<Tap>& tap : taps(location)) {
            if (tap->id == after.tapId && tap->valid) {
                enqueue({event, location, tap->id, nullptr});
                return true;
            }
        }
    }
    return false;
}

void SimEventTaps::deviceEvent(const InputEvent& event)
{
    enqueue({event, EventTapLocation::hid, 0, nullptr});
}

void SimEventTaps::disableByUserInput(EventTapProxy proxy)
{
    for (EventTapLocation location : {EventTapLocation::hid, EventTapLocation::session}) {
        for (const std::shared_ptr<Tap>& tap : taps(location)) {
            if (tap->id != proxy.tapId || !tap->valid)
                continue;
            // The tap is off before its notice is queued, yet still gets it: run() calls a
            // notice's callback directly, checking `valid` but not `enabled`.
            tap->enabled = false;
            InputEvent notice;
            notice.type = InputEventType::tapDisabledByUserInput;
            enqueue({notice, location, 0, tap});
            return;
        }
    }
}

int SimEventTaps::installedTapCount() const
{
    // Invalidated taps can stay in the lists until the next event has run, so the list sizes would
    // count too many.
    const auto valid = [](const std::shared_ptr<Tap>& tap) { return tap->valid; };
    return int(std::count_if(m_hidTaps.begin(), m_hidTaps.end(), valid) +
               std::count_if(m_sessionTaps.begin(), m_sessionTaps.end(), valid));
}

void SimEventTaps::enqueue(Pending pending)
{
    m_queue.push_back(std::move(pending));
    // A post from inside a callback waits until the event being handled has gone on.
    if (m_running)
        return;
    m_running = true;
    // Also handles what callbacks append meanwhile, in the order it was posted.
    while (!m_queue.empty()) {
        Pending next = std::move(m_queue.front());
        m_queue.pop_front();
        run(next);
    }
    m_running = false;
    prune();
}

void SimEventTaps::run(Pending& pending)
{
    if (pending.noticeFor) {
        if (pending.noticeFor->valid)
            pending.noticeFor->callback(EventTapProxy{pending.noticeFor->id}, pending.event);
        return;
    }
    // The first lambda returns the list by value: the walk goes over a copy that keeps its taps
    // alive, so a callback may create a tap without disturbing it.
    const bool reachedTheEnd = passEventTaps(
        pending.location, pending.afterTap, [this](EventTapLocation location) { return taps(location); },
        [&](const std::shared_ptr<Tap>& tap) { return passTap(tap, pending.event); });
    if (!reachedTheEnd)
        return;
    delivered.push_back(pending.event);
}

bool SimEventTaps::passTap(const std::shared_ptr<Tap>& shared, InputEvent& event)
{
    Tap& tap = *shared;
    if (!tap.valid || !tap.enabled || !eventMaskHolds(tap.spec.mask, event.type))
        return true;
    // A listener works on a copy and its answer is ignored, so it can neither change nor drop the
    // event; its time is not measured either.
    if (tap.spec.options == EventTapOptions::listenOnly) {
        InputEvent copy = event;
        tap.callback(EventTapProxy{tap.id}, copy);
        return true;
    }
    const InputEvent original = event;
    const TimePoint start = m_clock->now();
    EventTapAnswer answer = tap.callback(EventTapProxy{tap.id}, event);
    // Only more than the limit counts: with 1000 ms, a callback that moves the clock by exactly
    // 1000 ms is in time, and one that moves it by 1001 ms loses its answer, even a drop.
    if (m_clock->now() - start > timeLimit) {
        // Too late: the stream went on without the tap's answer, and the tap is switched off.
        event = original;
        tap.enabled = false;
        InputEvent notice;
        notice.type = InputEventType::tapDisabledByTimeout;
        // Goes straight into the queue, as enqueue()'s loop is running at this point and picks it
        // up after the current event.
        m_queue.push_back({notice, tap.spec.location, 0, shared});
        return true;
    }
    switch (answer.kind()) {
    case EventTapAnswer::Kind::pass:
        return true;
    case EventTapAnswer::Kind::replace:
        event = answer.replacement();
        return true;
    case EventTapAnswer::Kind::drop:
        return false;
    }
    return true;
}

std::vector<std::shared_ptr<SimEventTaps::Tap>>& SimEventTaps::taps(EventTapLocation location)
{
    return location == EventTapLocation::hid ? m_hidTaps : m_sessionTaps;
}

void SimEventTaps::prune()
{
    for (auto* list : {&m_hidTaps, &m_sessionTaps})
        std::erase_if(*list, [](const std::shared_ptr<Tap>& tap) { return !tap->valid; });
}
