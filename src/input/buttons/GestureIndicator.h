#pragma once

#include "config/schemes/MappingAction.h"

#include <QPointF>

#include <optional>

// The floating picture of a held gesture's four directions around the pointer. Declared here
// for the button actions; the view side registers the real window. Main thread.
class GestureIndicator {
public:
    virtual ~GestureIndicator() = default;
    // Builds the content for the gesture (its direction icons), resets the arrows and shows
    // the window centred on `point` (global, top-left origin).
    virtual void show(const std::optional<MappingAction>& gesture, QPointF point) = 0;
    // Lights the arrows toward a drag vector (y grows downward); (0, 0) dims them all.
    virtual void highlightDirection(double dx, double dy) = 0;
    virtual void hide() = 0;
};

// An indicator that shows nothing: until the view side registers one, and in benchmarks.
class NoGestureIndicator final : public GestureIndicator {
public:
    void show(const std::optional<MappingAction>&, QPointF) override {}
    void highlightDirection(double, double) override {}
    void hide() override {}
};
