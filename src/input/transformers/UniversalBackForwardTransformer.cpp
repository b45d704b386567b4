/*
 * Replaces side-button presses with swipe gestures when the event's target process belongs to a
 * listed application. transform first asks shouldHandle, which checks the button, then the
 * process, then the application identifier. Only an event that passes all three reaches the switch
 * on its type, where a press posts the swipe.
 */
#include "input/transformers/UniversalBackForwardTransformer.h"

#include "events/BundleIdentifierLookup.h"
#include "events/MouseButtons.h"
#include "input/gestureevents/GestureEvent.h"

#include <array>

namespace {

// Identifiers are the launch's desktop-file id, else the executable's name.
constexpr std::array<QStringView, 17> kApplications{
    // The desktops' own browsers and file managers.
    u"org.gnome.Nautilus",
    u"org.gnome.Epiphany",
    u"org.kde.dolphin",
    u"org.kde.konqueror",
    // File managers of other makers.
    u"nemo",
    u"thunar",
    u"org.xfce.thunar",
    u"caja",
    u"pcmanfm*",
    // Firefox.
    u"org.mozilla.firefox",
    u"firefox",
    u"firefox-esr",
    // Opera and the other browsers of its engine.
    u"opera",
    u"chromium",
    u"org.chromium.Chromium",
    u"google-chrome",
    u"com.google.Chrome",
};

}  // namespace

std::span<const QStringView> universalBackForwardApplications()
{
    return kApplications;
}

bool matchesApplicationPattern(QStringView identifier, QStringView pattern)
{
    // The star counts only at the end, and the rest is a case-sensitive prefix: "pcmanfm*" matches
    // "pcmanfm" itself and "pcmanfm-qt".
    if (pattern.endsWith(u'*'))
        return identifier.startsWith(pattern.chopped(1));
    return identifier == pattern;
}

// The lookup and the taps are kept as plain pointers, so both must outlive this transformer.
UniversalBackForwardTransformer::UniversalBackForwardTransformer(SchemeButtons::UniversalBackForward setting,
                                                                 BundleIdentifierLookup& bundles,
                                                                 EventTaps& taps, EventLog log)
    : m_back(universalBackEnabled(setting)), m_forward(universalForwardEnabled(setting)), m_bundles(&bundles),
      m_taps(&taps), m_log(std::move(log))
{}

bool UniversalBackForwardTransformer::shouldHandle(const InputEvent& event, const EventFacts& facts,
                                                   QString* identifier)
{
    if (!facts.buttonNumber)
        return false;
    const qint64 button = *facts.buttonNumber;
    // A side button that the setting leaves out is refused here, before any process is looked up.
    if (!((button == kBackButtonNumber && m_back) || (button == kForwardButtonNumber && m_forward)))
        return false;
    const qint32 target = event.targetProcessId();
    if (target <= 0)
        return false;
    // Without an identifier there is nothing to match, so the event passes through unhandled.
    const std::optional<QString> bundle = m_bundles->bundleIdentifierForPid(target);
    if (!bundle)
        return false;
    for (QStringView pattern : kApplications) {
        if (matchesApplicationPattern(*bundle, pattern)) {
            // Written only on a match; a caller that needs just the answer may pass null.
            if (identifier)
                *identifier = *bundle;
            return true;
        }
    }
    return false;
}

InputEvent* UniversalBackForwardTransformer::transform(InputEvent& event, EventFacts& facts)
{
    QString identifier;
    if (!shouldHandle(event, facts, &identifier))
        return &event;
    switch (facts.type) {
    case InputEventType::otherMouseDown:
        m_log.info([&] { return QStringLiteral("Convert to swipe: %1").arg(identifier); });
        // shouldHandle has already established that the button number is present and is one of the
        // two, so anything but back means forward.
        GestureEvent::swipe(*facts.buttonNumber == kBackButtonNumber ? SwipeMask::swipeLeft
                                                                     : SwipeMask::swipeRight)
            .post(*m_taps, EventTapLocation::session);
        return nullptr;
    // The press already posted the whole swipe, so the release is dropped without posting another.
    case InputEventType::otherMouseUp:
        return nullptr;
    default:
        return &event;
    }
}
