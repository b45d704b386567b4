#pragma once

#include "platform/screencapture/ScreenCapture.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class AreaSelectionOverlay;

// Screen capture on a Linux desktop. On X11: the screens are frozen into one image; an area
// capture shows it in a selection overlay, a whole-screen capture saves it as it is. Under
// Wayland: the desktop portal's Screenshot call (interactive for an area), whose file is
// copied to the path. Elsewhere every capture fails.
class LinuxScreenCapture final : public QObject, public ScreenCapture {
    Q_OBJECT

public:
    void capture(CaptureKind kind, const QString& path, CaptureDone done) override;

private slots:
    void portalResponse(uint response, const QVariantMap& results);

private:
    void captureX11(CaptureKind kind, const QString& path, CaptureDone done);
    void capturePortal(CaptureKind kind, const QString& path, CaptureDone done);
    static void later(CaptureDone done, CaptureOutcome outcome);

    QPointer<AreaSelectionOverlay> m_overlay;
    struct PortalWait {
        QString handle;
        QString path;
        CaptureDone done;
    };
    std::optional<PortalWait> m_portal;
};
