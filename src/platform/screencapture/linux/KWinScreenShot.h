#pragma once

#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/screencapture/linux/WlrScreencopy.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// KWin's screenshot interface on the session bus (org.kde.KWin.ScreenShot2), which KWin offers
// while it composites with OpenGL. KWin answers only programs whose desktop entry lists the
// interface under X-KDE-DBUS-Restricted-Interfaces and whose Exec names the running executable.

// Asks KWin whether it offers the interface on `bus` without waiting for the answer:
// `answered` runs once, on this thread's event loop, with it (false when KWin gave none within
// `timeoutMs`), unless `context` is destroyed first.
void askKWinScreenShotAvailable(const QDBusConnection& bus, QObject* context, std::function<void(bool)> answered,
                                int timeoutMs = 2000);

// The whole workspace, every screen as it lies, read through the interface, waiting at most
// `timeoutMs` in all for KWin's answer and its pixels; none, with the reason in `error`, when
// KWin cannot be reached, refuses the program or sends an image it cannot read.
std::optional<FrozenScreens> kwinScreenShotScreens(const QDBusConnection& bus, QString* error,
                                                   int timeoutMs = 5000);

// Screen capture under KWin: its own screenshots (the area chosen over the still image) where it
// offers the interface, else the desktop's portal. KWin is asked once, when this is made,
// without waiting; a capture asked for before it answered runs once it has.
class KWinScreenCapture final : public QObject, public ScreenCapture {
public:
    // `unavailable` runs once KWin turned out not to offer its screenshots.
    KWinScreenCapture(QDBusConnection bus, OverlayPlacement* overlays, std::function<void()> unavailable = {});

    void capture(CaptureKind kind, const QString& path, CaptureDone done) override;

private:
    LinuxScreenCapture m_kwin;
    LinuxScreenCapture m_portal;
    std::optional<bool> m_available;  // none until KWin answered
    std::vector<std::function<void()>> m_waiting;  // captures asked for before that
};
