#pragma once

#include "platform/overlays/OverlayPlacement.h"

// Where the display server puts a window where it asks (X11, with the windows' own flags
// keeping them above the others and undecorated): nothing more to do.
class QtOverlayPlacement final : public OverlayPlacement {
public:
    void prepare(QWindow&, OverlayRole) override {}
    void place(QWindow&, OverlayRole, QRect) override {}
};
