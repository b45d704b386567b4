#pragma once

#include "input/chain/EventTransformer.h"
#include "input/chain/TransformerChainPlan.h"
#include "events/EventLog.h"

#include <optional>

// Drops a press of one button that comes too soon after its previous press, together with
// that press's release: a worn switch that bounces turns one click into two.
//
// Contract:
// - Only the button's own press and release are looked at; drags and other buttons pass.
// - Times are the events' timestamps. A press whose interval since the previous press is at
//   most the timeout (equal counts) is dropped; every press, passed or dropped, restarts the
//   interval, so a burst of bounces is dropped whole.
// - With resetTimerOnMouseUp, a passed release restarts the interval too.
// - A release after a dropped press is dropped; any other release passes.
// - The state lives as long as the chain that holds the transformer.
class ClickDebouncingTransformer final : public EventTransformer {
public:
    enum class State { unknown, waitForDown, waitForUp };
    static constexpr const char* kLogCategory = "ClickDebouncing";

    ClickDebouncingTransformer(const ClickDebouncingSettings& settings, EventLog log);

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "ClickDebouncingTransformer"; }

    State state() const { return m_state; }

private:
    qint64 m_button;
    double m_timeout;
    bool m_resetTimerOnMouseUp;
    InputEventType m_pressType;
    InputEventType m_releaseType;
    State m_state = State::unknown;
    // None before the first press: that one always passes, whatever its timestamp.
    std::optional<quint64> m_lastClickedAtInNanoseconds;
    EventLog m_log;
};
