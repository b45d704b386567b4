#pragma once

#include "actions/WindowOperations.h"

class WindowActions;
class WindowStackManager;

// The window operations that actions run, served by snapping and the toggles (WindowActions)
// and by the window-switching actions (WindowStackManager).
class WindowOperationsProvider final : public WindowOperations {
public:
    WindowOperationsProvider(WindowActions& actions, WindowStackManager& stack)
        : m_actions(actions), m_stack(stack)
    {}

    void snapFocusedWindow(Half half, const SystemLogHandle& log) override;
    void toggleMaximizeWindow(const SystemLogHandle& log) override;
    void toggleMinimizeWindow(const SystemLogHandle& log) override;
    void rotateStackUp(QPointF point) override;
    void rotateStackDown(QPointF point) override;
    void browseLeft(QPointF point) override;
    void browseRight(QPointF point) override;

private:
    WindowActions& m_actions;
    WindowStackManager& m_stack;
};
