#pragma once

#include "events/EventFacts.h"
#include "platform/events/InputEvent.h"

#include <memory>
#include <vector>

// One step of the event pipeline.
//
// Contract:
// - transform() answers the event to pass on: `event` itself (changed in place or not),
//   another event that the transformer owns (valid until its next call), or null, which
//   swallows the event.
// - `facts` describe `event`; a transformer that changes what they describe makes them again
//   (EventFacts::of), so that later steps read the event as it now stands.
// - Runs on the main thread, inside the tap's callback: no clock reads and no I/O.
class EventTransformer {
public:
    virtual ~EventTransformer() = default;

    virtual InputEvent* transform(InputEvent& event, EventFacts& facts) = 0;
    // The presses it took went out as they came (a fault let them past it), and their releases
    // will not come to it: it drops what it holds for them and starts nothing.
    virtual void forgetPresses() {}
    // The transformer's type, for log lines.
    virtual const char* name() const = 0;
};

// Transformers run in order, each given the previous one's answer; the first that swallows
// the event ends the run. The empty list passes every event unchanged.
class EventTransformerList final : public EventTransformer {
public:
    EventTransformerList() = default;
    explicit EventTransformerList(std::vector<std::shared_ptr<EventTransformer>> elements)
        : m_elements(std::move(elements))
    {}

    InputEvent* transform(InputEvent& event, EventFacts& facts) override
    {
        InputEvent* current = &event;
        for (const std::shared_ptr<EventTransformer>& element : m_elements) {
            InputEvent* next = element->transform(*current, facts);
            if (!next)
                return nullptr;
            if (next != current)
                facts = EventFacts::of(*next);
            current = next;
        }
        return current;
    }
    void forgetPresses() override
    {
        for (const std::shared_ptr<EventTransformer>& element : m_elements)
            element->forgetPresses();
    }
    const char* name() const override { return "EventTransformerList"; }

    const std::vector<std::shared_ptr<EventTransformer>>& elements() const { return m_elements; }

private:
    std::vector<std::shared_ptr<EventTransformer>> m_elements;
};
