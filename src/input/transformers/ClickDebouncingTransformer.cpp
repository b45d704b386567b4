/*
 * Judges each press of one button by its distance in time from the press before, and keeps in
 * m_state whether the next release is to be swallowed with it. The time mark moves before the
 * press is judged, so a dropped press counts as the previous one for the next.
 */
#include "input/transformers/ClickDebouncingTransformer.h"

#include "events/MouseButtons.h"

#include <utility>

// The event types depend on the button, so they are worked out once here and each event costs only
// comparisons.
ClickDebouncingTransformer::ClickDebouncingTransformer(const ClickDebouncingSettings& settings, EventLog log)
    : m_button(settings.button), m_timeout(settings.timeoutSeconds),
      m_resetTimerOnMouseUp(settings.resetTimerOnMouseUp),
      m_pressType(mouseEventType(InputEventType::leftMouseDown, settings.button)),
      m_releaseType(mouseEventType(InputEventType::leftMouseUp, settings.button)), m_log(std::move(log))
{}

InputEvent* ClickDebouncingTransformer::transform(InputEvent& event, EventFacts& facts)
{
    if ((facts.type != m_pressType && facts.type != m_releaseType) || facts.buttonNumber != m_button)
        return &event;
    const quint64 now = event.timestamp;

    if (facts.type == m_pressType) {
        // A press stamped before the previous one is not a bounce of it.
        const std::optional<quint64> last = std::exchange(m_lastClickedAtInNanoseconds, now);
        // The timestamps are unsigned, so they are compared before subtracting, which would wrap
        // otherwise; -1 stands for no usable interval. A last press at 1000000000 and one now at
        // 1030000000 give 0.03, which a timeout of 0.05 drops.
        const double interval = last && now >= *last ? double(now - *last) / 1e9 : -1;
        if (interval >= 0 && interval <= m_timeout) {
            m_state = State::waitForDown;
            m_log.info([&] {
                return QStringLiteral("Mouse down ignored because interval since last click %1 <= %2")
                    .arg(interval, 0, 'f', 6)
                    .arg(m_timeout, 0, 'f', 6);
            });
            return nullptr;
        }
        m_state = State::waitForUp;
        return &event;
    }

    // A release in the unknown state passes, since its press came before this transformer saw any.
    // A passed release also sets waitForDown, so a second release without a press between is
    // swallowed.
    if (m_state == State::waitForDown) {
        m_log.info([] { return QStringLiteral("Mouse up ignored because last mouse down ignored"); });
        return nullptr;
    }
    if (m_resetTimerOnMouseUp)
        m_lastClickedAtInNanoseconds = now;
    m_state = State::waitForDown;
    return &event;
}
