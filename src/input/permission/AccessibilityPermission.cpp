#include "input/permission/AccessibilityPermission.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/eventtap/EventTaps.h"

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

AccessibilityPermission::AccessibilityPermission(const Accessibility& accessibility, EventTaps& taps,
                                                 Scheduler& scheduler, EventLog log, QObject* parent)
    : QObject(parent), m_accessibility(&accessibility), m_taps(&taps), m_log(std::move(log)),
      m_pollingTimer(scheduler)
{
    m_isGranted = permissionTest(accessibility, taps);
    m_pollingTimer.start(1000ms, true, [this] { checkAccessibilityPermission(); });
}

bool AccessibilityPermission::canCreateEventTap(EventTaps& taps)
{
    const EventTapSpec probe{EventTapLocation::session, EventTapPlacement::tailAppend,
                             EventTapOptions::active, eventMaskBit(InputEventType::null)};
    std::unique_ptr<EventTapHandle> tap =
        taps.createTap(probe, [](EventTapProxy, InputEvent&) { return EventTapAnswer::pass(); });
    if (!tap)
        return false;
    tap->setEnabled(false);
    tap->invalidate();
    return true;
}

bool AccessibilityPermission::permissionTest(const Accessibility& accessibility, EventTaps& taps)
{
    return accessibility.isTrusted() && canCreateEventTap(taps);
}

void AccessibilityPermission::checkAccessibilityPermission()
{
    const bool granted = permissionTest(*m_accessibility, *m_taps);
    if (granted == m_isGranted)
        return;
    m_isGranted = granted;
    emit isGrantedChanged(granted);
    if (granted) {
        m_log.info([] { return QStringLiteral("Accessibility permission granted"); });
        emit accessibilityPermissionGranted();
    } else {
        m_log.info([] { return QStringLiteral("Accessibility permission revoked"); });
        emit accessibilityPermissionRevoked();
    }
}

void AccessibilityPermission::waitForAccessibilityPermission(const Accessibility& accessibility,
                                                             EventTaps& taps, Scheduler& scheduler,
                                                             EventLog log, std::function<void()> action)
{
    if (permissionTest(accessibility, taps)) {
        log.info([] { return QStringLiteral("Accessibility permission granted"); });
        action();
        return;
    }
    scheduler.schedule(
        1000ms, [&accessibility, &taps, &scheduler, log, action = std::move(action)]() mutable {
            log.info([] { return QStringLiteral("Polling accessibility permission"); });
            waitForAccessibilityPermission(accessibility, taps, scheduler, std::move(log), std::move(action));
        });
}
