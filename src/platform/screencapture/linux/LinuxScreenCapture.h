#pragma once

#include "platform/screencapture/ScreenCapture.h"
#include "platform/screencapture/linux/WlrScreencopy.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class AreaSelectionOverlay;
class OverlayPlacement;

// Screen capture on a Linux desktop. On X11, or where the session gives a reader of the
// screens (a wlroots compositor's screen copy): the screens are frozen into one image; an
// area capture shows it in a selection overlay, a whole-screen capture saves it as it is.
// Otherwise under Wayland: the desktop portal's Screenshot call (interactive for an area),
// whose file is copied to the path. Elsewhere every capture fails.
class LinuxScreenCapture final : public QObject, public ScreenCapture {
    Q_OBJECT

public:
    // The screens as one image; none, with the reason, when they cannot be read.
    using ScreenReader = std::function<std::optional<FrozenScreens>(QString* error)>;

    // `overlays` puts the area selection above the other windows; none: it places itself.
    explicit LinuxScreenCapture(ScreenReader reader = {}, OverlayPlacement* overlays = nullptr)
        : m_reader(std::move(reader)), m_overlays(overlays)
    {}

    void capture(CaptureKind kind, const QString& path, CaptureDone done) override;

private slots:
    void portalResponse(uint response, const QVariantMap& results);

private:
    void captureStill(CaptureKind kind, const QString& path, CaptureDone done, std::optional<FrozenScreens> screens,
                      const QString& error);
    void capturePortal(CaptureKind kind, const QString& path, CaptureDone done);
    static void later(CaptureDone done, CaptureOutcome outcome);

    ScreenReader m_reader;
    OverlayPlacement* m_overlays;
    QPointer<AreaSelectionOverlay> m_overlay;
    struct PortalWait {
        QString handle;
        QString path;
        CaptureDone done;
    };
    std::optional<PortalWait> m_portal;
};
