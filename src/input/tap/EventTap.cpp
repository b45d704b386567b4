/*
 * Owns the tap's life and answers its callback. Each event is given a chain by the manager and run
 * through it, and the pointer that comes back decides the answer: null drops the event, the same
 * address passes it on, another address replaces it. Starting and stopping both test m_eventTap
 * first, so either may be repeated, and the time-out notice recovers through the same two calls.
 */
#include "input/tap/EventTap.h"

#include "input/chain/EventTransformerManager.h"
#include "events/EventFacts.h"
#include "events/OwnEventMarkers.h"
#include "input/permission/AccessibilityPermission.h"
#include "platform/accessibility/Accessibility.h"

namespace {

// Zero and negative ids mean that no process is known: 0 gives nullopt, 412 gives 412.
std::optional<qint32> processOrNone(qint32 pid)
{
    return pid > 0 ? std::optional<qint32>(pid) : std::nullopt;
}

}  // namespace

EventTap::EventTap(Services services) : m_services(std::move(services))
{
    start();
}

EventTap::~EventTap()
{
    // The tap's callback holds a bare pointer to this object, so the tap has to be taken down
    // before the members go.
    stop();
}

void EventTap::start()
{
    // The order spares work: the probe tap is tried only when nothing is installed and the program
    // is trusted.
    if (m_eventTap || !m_services.accessibility.isTrusted() ||
        !AccessibilityPermission::canCreateEventTap(m_services.taps))
        return;
    const EventTapSpec spec{EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active,
                            kEventMask};
    m_eventTap = m_services.taps.createTap(
        spec, [this](EventTapProxy proxy, InputEvent& event) { return handle(proxy, event); });
    if (!m_eventTap)
        m_services.log.error([] { return QStringLiteral("Failed to create EventTap"); });
}

void EventTap::stop()
{
    if (!m_eventTap)
        return;
    m_eventTap->setEnabled(false);
    m_eventTap->invalidate();
    m_eventTap.reset();
    m_lastProxy.reset();
    if (m_services.proxyStore)
        m_services.proxyStore->clearProxy();
}

void EventTap::setEnabled(bool enabled)
{
    if (m_eventTap)
        m_eventTap->setEnabled(enabled);
}

EventTapAnswer EventTap::handle(EventTapProxy proxy, InputEvent& event)
{
    // The program's own keystrokes are never transformed, cached or counted.
    if (event.userData() == OwnEventMarker::keystroke)
        return EventTapAnswer::pass();

    if (event.type == InputEventType::tapDisabledByTimeout) {
        m_services.log.error([] { return QStringLiteral("EventTap disabled by timeout, re-enable it"); });
        // The frame went out as it came: what the chain made of its presses went nowhere.
        m_services.manager.forgetPresses();
        // After a time-out the tap is normally still installed, so start() returns at once and
        // setEnabled(true) does the work; start() matters only when there is no tap.
        if (AccessibilityPermission::permissionTest(m_services.accessibility, m_services.taps)) {
            start();
            setEnabled(true);
        } else {
            stop();
        }
        return EventTapAnswer::pass();
    }
    if (event.type == InputEventType::tapDisabledByUserInput)
        return EventTapAnswer::pass();

    // Stored before the chain runs, so whatever posts because of this event finds its proxy and
    // not the previous one. The two notices above return earlier and leave the stored proxy alone.
    if (m_services.proxyStore)
        m_services.proxyStore->storeProxy(proxy);
    m_lastProxy = proxy;
    // The local shared_ptr keeps the chain alive until transform returns, even if the manager lets
    // go of it meanwhile.
    const std::shared_ptr<EventTransformer> chain = m_services.manager.transformerForEvent(
        event, processOrNone(event.sourceProcessId()), processOrNone(event.targetProcessId()));
    EventFacts facts = EventFacts::of(event);
    InputEvent* result = chain->transform(event, facts);
    if (!result)
        return EventTapAnswer::drop();
    // Compares addresses, not contents: an event that the chain edited in place also ends here.
    if (result == &event)
        return EventTapAnswer::pass();
    return EventTapAnswer::replace(*result);
}
