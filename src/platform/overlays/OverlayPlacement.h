#pragma once

#include <QRect>

class QWindow;

// What one of the program's own overlay windows is, for the desktop's placing of it.
enum class OverlayRole {
    areaSelection,  // the frozen screens to choose an area on: every screen, keyboard and pointer
    panel,          // a click-through panel over the whole of one screen (the window panels)
    indicator,      // a small click-through window around the pointer (the gesture indicator)
};

// Puts the program's own overlay windows above every other window where the window asks,
// never tiled and never given a frame. Each window asks for its frame itself (global desktop
// coordinates, y downward); where the display server follows it (X11) there is nothing more to
// do, while a tiling compositor is told through its own means. Main thread only.
class OverlayPlacement {
public:
    virtual ~OverlayPlacement() = default;
    // Readies `window`, made but not yet shown, to be placed as `role`; once per window.
    virtual void prepare(QWindow& window, OverlayRole role) = 0;
    // The window was just shown (again) at `frame`: puts it there where that takes more.
    virtual void place(QWindow& window, OverlayRole role, QRect frame) = 0;
};
