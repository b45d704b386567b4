#pragma once

#include "config/schemes/SchemeButtons.h"
#include "input/chain/EventTransformer.h"
#include "events/EventLog.h"

#include <QString>
#include <QStringView>

#include <span>

class BundleIdentifierLookup;
class EventTaps;

// The applications whose navigation follows a two-finger swipe better than the mouse's side
// buttons, as application-identifier patterns: a pattern ending in "*" matches every
// identifier that begins with the rest of it, any other pattern only itself.
std::span<const QStringView> universalBackForwardApplications();
bool matchesApplicationPattern(QStringView identifier, QStringView pattern);

// Turns the back button (3) and the forward button (4) into a navigation swipe, left and right,
// for the applications listed above.
//
// Contract:
// - An event is handled when its button is one of the chosen ones and its target process has
//   an application identifier that the list matches. Nothing is remembered between events:
//   each is judged by its own button and target.
// - A handled press is swallowed and the swipe (began, ended) is posted at the session
//   location; a handled release is swallowed; a handled drag passes. Everything else passes.
class UniversalBackForwardTransformer final : public EventTransformer {
public:
    static constexpr const char* kLogCategory = "UniversalBackForward";

    UniversalBackForwardTransformer(SchemeButtons::UniversalBackForward setting,
                                    BundleIdentifierLookup& bundles, EventTaps& taps, EventLog log);

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "UniversalBackForwardTransformer"; }

    // The handled test; answers the target's identifier through `identifier` when it ran.
    bool shouldHandle(const InputEvent& event, const EventFacts& facts, QString* identifier = nullptr);

private:
    bool m_back;
    bool m_forward;
    BundleIdentifierLookup* m_bundles;
    EventTaps* m_taps;
    EventLog m_log;
};
