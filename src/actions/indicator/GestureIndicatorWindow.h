#pragma once

#include "actions/indicator/GestureIndicatorView.h"
#include "actions/indicator/GestureIndicatorViewModel.h"
#include "base/Subscription.h"
#include "input/buttons/GestureIndicator.h"

#include <QWidget>

#include <functional>
#include <memory>

class OverlayPlacement;
class Preferences;
class WindowServer;

// The indicator as a window: borderless, see-through, always on top, never focused, left out
// of task lists, and ignoring the pointer, so the drag under it goes on undisturbed. Made
// once and then only shown and hidden; it keeps its content between showings.
class GestureIndicatorWindow final : public GestureIndicator {
public:
    // The icon that stands for an action; a null image when none is known.
    using IconLookup = std::function<QImage(const MappingAction&)>;
    static constexpr double kArrowSize = 14;

    GestureIndicatorWindow(const Preferences& preferences, IconLookup icons = {});
    ~GestureIndicatorWindow() override;

    void show(const std::optional<MappingAction>& gesture, QPointF point) override;
    void highlightDirection(double dx, double dy) override;
    // Any thread: from another thread it waits for the main thread to hide the window.
    void hide() override;

    // Cuts the window to its disc while the window server has no compositing manager, which
    // would otherwise leave its corners black, and follows one arriving or leaving.
    void followCompositing(WindowServer& server);
    bool isShaped() const { return m_shaped; }
    // Has the desktop put the window above the others at each showing; without this call the
    // window only asks for its frame.
    void placeWith(OverlayPlacement& overlays);

    QWidget& window() { return *m_window; }
    const GestureIndicatorViewModel& model() const { return m_model; }
    GestureIndicatorView* view() const { return m_view; }
    // How many times the content was built: once per change of gesture or size.
    int contentBuilds() const { return m_contentBuilds; }

private:
    GestureIndicatorView::Icons iconsFor(const std::optional<MappingAction>& gesture) const;
    void hideNow();
    void applyShape();

    const Preferences& m_preferences;
    IconLookup m_icons;
    GestureIndicatorViewModel m_model;
    std::unique_ptr<QWidget> m_window;
    GestureIndicatorView* m_view = nullptr;
    double m_imageSize = 0;
    int m_contentBuilds = 0;
    std::optional<MappingAction> m_currentGesture;
    WindowServer* m_server = nullptr;
    Subscription m_compositing;
    bool m_shaped = false;
    OverlayPlacement* m_overlays = nullptr;
};
