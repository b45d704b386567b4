#pragma once

#include "input/chain/EventTransformer.h"
#include "input/chain/TransformerChainPlan.h"

#include <memory>

class EventTaps;
class SmoothScrollingEngine;

// Swallows the plain wheel events of the axes it smooths and feeds their distance to the glide
// engine, whose movements come back here to be posted as continuous (point) scroll events just
// after the program's tap. Trackpad scrolls (with a scroll or momentum phase) and, when the
// engine has no frame clock, every event pass unchanged.
//
// Made with std::make_shared: the movements the engine hands back hold it weakly, so a chain
// that was rebuilt posts nothing more.
class SmoothScrollingTransformer final : public EventTransformer,
                                         public std::enable_shared_from_this<SmoothScrollingTransformer> {
public:
    SmoothScrollingTransformer(const SmoothScrollingSettings& settings,
                               std::shared_ptr<SmoothScrollingEngine> engine, EventTaps& taps);

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "SmoothScrollingTransformer"; }

    // The engine's fraction of the remaining distance per frame for a duration setting:
    // 0 covers everything in one frame, 5.2 or more the least (0.01).
    static double engineDuration(double duration);

    // Posts a copy of `source` that moves by (dy, dx) points, as a task of its own on the main
    // queue: just after the tap whose proxy the engine holds, or at the session location
    // without one. Every line, point and fixed-point delta of the copy is rewritten, so none
    // of the source's own movement goes out again. Main queue.
    void postSmoothScrollStep(const InputEvent& source, double dy, double dx);

private:
    SmoothScrollingSettings m_settings;
    std::shared_ptr<SmoothScrollingEngine> m_engine;
    EventTaps& m_taps;
};
