#pragma once

#include "platform/overlays/OverlayPlacement.h"

// The program's overlays as layer surfaces (wlr-layer-shell, which KWin and sway offer): in the
// overlay layer above every window and panel, on the output the window asks for, never tiled
// and never framed; only the area selection takes the keyboard. Built where LayerShellQt for
// Qt 6 exists.
class LayerShellOverlayPlacement final : public OverlayPlacement {
public:
    // Whether the compositor $WAYLAND_DISPLAY names offers layer surfaces.
    static bool available();

    void prepare(QWindow& window, OverlayRole role) override;
    void place(QWindow& window, OverlayRole role, QRect frame) override;
};
