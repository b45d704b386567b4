#pragma once

#include "input/chain/EventTransformer.h"
#include "input/chain/TransformerChainPlan.h"
#include "input/smoothscroll/SmoothScrollingEngine.h"

#include <memory>

class EventTaps;

// Swallows the plain wheel events of the axes it smooths and feeds their distance to the glide
// engine, whose movements come back here to be posted as continuous (point) scroll events just
// after the program's tap. Trackpad scrolls (with a scroll or momentum phase) and, when the
// engine has no frame clock, every event pass unchanged.
//
// Made with std::make_shared: the engine holds it weakly, so a chain that was rebuilt posts
// nothing more. A wheel event allocates nothing: the event the glide's steps are made from is
// kept here, in place.
class SmoothScrollingTransformer final : public EventTransformer,
                                         public SmoothScrollingEngine::StepTarget,
                                         public std::enable_shared_from_this<SmoothScrollingTransformer> {
public:
    SmoothScrollingTransformer(const SmoothScrollingSettings& settings,
                               std::shared_ptr<SmoothScrollingEngine> engine, EventTaps& taps);

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "SmoothScrollingTransformer"; }

    // The engine's fraction of the remaining distance per frame for a duration setting:
    // 0 covers everything in one frame, 5.2 or more the least (0.01).
    static double engineDuration(double duration);

    // Posts a copy of `source` that moves by (dy, dx) points: just after the tap whose proxy
    // the engine holds, or at the session location without one. Every line, point and
    // fixed-point delta of the copy is rewritten, so none of the source's own movement goes
    // out again. Main queue, in a task of its own (never inside a tap's callback).
    void postSmoothScrollStep(const InputEvent& source, double dy, double dx);
    // A step of the glide, made from the last wheel event this transformer took.
    void smoothScrollStep(double dy, double dx) override { postSmoothScrollStep(m_source, dy, dx); }
    // The glide's end, posted as its steps are: a copy of the wheel event without movement
    // whose momentum phase is kScrollMomentumEnded, so that what writes the steps knows none
    // follows.
    void smoothScrollEnded() override;

private:
    void postAfterTap(const InputEvent& event);

    SmoothScrollingSettings m_settings;
    std::shared_ptr<SmoothScrollingEngine> m_engine;
    EventTaps& m_taps;
    // The wheel event the glide's steps are made from. Wheel events and steps run on the same
    // thread (the engine's main queue is the taps' callback thread).
    InputEvent m_source;
};
