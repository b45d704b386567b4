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
// While such a reader cannot answer (GNOME Shell's extension not turned on yet): the whole
// screen through the desktop portal's Screenshot call, frozen as the reader's would be.
// Otherwise under Wayland: the portal's Screenshot call (interactive for an area), whose file
// is copied to the path. Elsewhere every capture fails.
class LinuxScreenCapture final : public QObject, public ScreenCapture {
    Q_OBJECT

public:
    // The screens as one image; none, with the reason, when they cannot be read.
    using ScreenReader = std::function<std::optional<FrozenScreens>(QString* error)>;

    // `readerWorks` says whether the reader can answer now; none: whenever it is there.
    // `overlays` puts the area selection above the other windows; none: it places itself.
    explicit LinuxScreenCapture(ScreenReader reader = {}, std::function<bool()> readerWorks = {},
                                OverlayPlacement* overlays = nullptr)
        : m_reader(std::move(reader)), m_readerWorks(std::move(readerWorks)), m_overlays(overlays)
    {}

    void capture(CaptureKind kind, const QString& path, CaptureDone done) override;

private slots:
    void portalResponse(uint response, const QVariantMap& results);

private:
    void captureStill(CaptureKind kind, const QString& path, CaptureDone done, std::optional<FrozenScreens> screens,
                      const QString& error);
    // `still`: the whole screen, non-interactively, frozen as a reader's (an area is then
    // chosen over it); else the portal's own capture of `kind`.
    void capturePortal(CaptureKind kind, const QString& path, CaptureDone done, bool still);
    static void later(CaptureDone done, CaptureOutcome outcome);

    ScreenReader m_reader;
    std::function<bool()> m_readerWorks;
    OverlayPlacement* m_overlays;
    QPointer<AreaSelectionOverlay> m_overlay;
    struct PortalWait {
        QString handle;
        QString path;
        CaptureDone done;
        CaptureKind kind;
        bool still;
    };
    std::optional<PortalWait> m_portal;
};
