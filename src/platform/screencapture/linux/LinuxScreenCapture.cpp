/*
 * Turns a capture request into a PNG at the given path and reports the outcome through a callback
 * run from the event loop. A request takes one of two ways: a still image of all screens, saved
 * whole or shown in an overlay to choose an area from, or a call to the desktop portal, whose
 * answer arrives later as a D-Bus signal. A portal answer can itself become the still image and go
 * on to the overlay. The open overlay or the pending portal request marks the object as busy, and
 * further captures fail until it is gone.
 */
#include "platform/screencapture/linux/LinuxScreenCapture.h"

#include "platform/overlays/OverlayPlacement.h"
#include "platform/screencapture/linux/AreaSelectionOverlay.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

// One image of every screen, placed as the screens lie on the desktop, at the largest scale.
std::optional<FrozenScreens> frozenScreens()
{
    // Two screens of 1920 by 1080 at x = -1920 and x = 0 unite to a desktop 3840 wide that starts
    // at -1920. With a largest scale of 2 the image is 7680 by 2160, and the second screen is
    // drawn from x = (0 + 1920) * 2 = 3840.
    QRect desktop;
    qreal scale = 1;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        desktop |= screen->geometry();
        scale = std::max(scale, screen->devicePixelRatio());
    }
    if (desktop.isEmpty())
        return std::nullopt;
    QImage image(desktop.size() * scale, QImage::Format_RGB32);
    // Screens of unequal size leave parts of the rectangle uncovered; these stay black instead of
    // holding uninitialised memory.
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QScreen* screen : screens) {
        const QPixmap shot = screen->grabWindow(0);
        const QRect place = screen->geometry().translated(-desktop.topLeft());
        painter.drawPixmap(QRectF(place.topLeft() * scale, place.size() * scale), shot, QRectF(shot.rect()));
    }
    return FrozenScreens{image, desktop};
}

CaptureOutcome savePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (image.isNull())
        return CaptureOutcome::failed(QStringLiteral("the screens could not be read"));
    // QSaveFile writes beside the target and puts the file in place only on commit, so a failed
    // encoding or write leaves what was at `path` before.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        return CaptureOutcome::failed(QStringLiteral("could not write %1: %2").arg(path, file.errorString()));
    }
    return CaptureOutcome::saved();
}

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

}  // namespace

void LinuxScreenCapture::later(CaptureDone done, CaptureOutcome outcome)
{
    // The detour through the event loop means `done` does not run inside `capture`, even when it
    // fails at once. The timer has no context object, so the outcome is still delivered if the
    // capturer is destroyed meanwhile.
    QTimer::singleShot(0, [done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
}

void LinuxScreenCapture::capture(CaptureKind kind, const QString& path, CaptureDone done)
{
    // `m_overlay` is a QPointer and turns null by itself when the overlay is destroyed; `m_portal`
    // is reset by hand on each way out of a portal request.
    if (m_overlay || m_portal) {
        later(std::move(done), CaptureOutcome::failed(QStringLiteral("another capture is open")));
        return;
    }
    const QString platform = QGuiApplication::platformName();
    // Asked anew for each capture, so a reader that starts to work later is used from then on
    // without making a new object.
    if (m_reader && (!m_readerWorks || m_readerWorks())) {
        QString error;
        std::optional<FrozenScreens> screens = m_reader(&error);
        captureStill(kind, path, std::move(done), std::move(screens), error);
    } else if (m_reader) {
        // The reader's helper is missing: the whole screen through the desktop's portal, and an
        // area chosen over it as over the reader's.
        capturePortal(kind, path, std::move(done), true);
    } else if (platform == QLatin1StringView("xcb")) {
        captureStill(kind, path, std::move(done), frozenScreens(), QStringLiteral("the screens could not be read"));
    } else if (platform.startsWith(QLatin1StringView("wayland"))) {
        capturePortal(kind, path, std::move(done), false);
    } else {
        later(std::move(done), CaptureOutcome::failed(
                                   QStringLiteral("no screen capture on the \"%1\" display").arg(platform)));
    }
}

void LinuxScreenCapture::captureStill(CaptureKind kind, const QString& path, CaptureDone done,
                                      std::optional<FrozenScreens> screens, const QString& error)
{
    if (!screens || screens->image.isNull()) {
        later(std::move(done), CaptureOutcome::failed(error));
        return;
    }
    if (kind == CaptureKind::wholeScreen) {
        later(std::move(done), savePng(screens->image, path));
        return;
    }
    auto* overlay = new AreaSelectionOverlay(std::move(screens->image), screens->desktop);
    m_overlay = overlay;
    // `done` is captured by copy here and in the cancel handler, as either may be the one to use
    // it. The overlay is deleted later because it is still emitting the signal.
    connect(overlay, &AreaSelectionOverlay::areaChosen, this, [overlay, path, done](const QImage& area) {
        overlay->deleteLater();
        later(done, savePng(area, path));
    });
    connect(overlay, &AreaSelectionOverlay::cancelled, this, [overlay, done] {
        overlay->deleteLater();
        later(done, CaptureOutcome::cancelled());
    });
    if (m_overlays) {
        // Asking for the window id creates the native window, without which `windowHandle()` would
        // be null before the first show. `prepare` thus gets the window while it is still hidden,
        // and `place` once it is shown.
        overlay->winId();
        m_overlays->prepare(*overlay->windowHandle(), OverlayRole::areaSelection);
    }
    overlay->show();
    if (m_overlays)
        m_overlays->place(*overlay->windowHandle(), OverlayRole::areaSelection, overlay->geometry());
    overlay->raise();
    overlay->activateWindow();
    overlay->grabKeyboard();
}

void LinuxScreenCapture::capturePortal(CaptureKind kind, const QString& path, CaptureDone done, bool still)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        later(std::move(done), CaptureOutcome::failed(QStringLiteral("no session bus")));
        return;
    }
    // The request's object path is known before the call, so that its answer cannot be missed.
    const QString token = QStringLiteral("tervalin%1").arg(QRandomGenerator::global()->generate());
    // The portal builds the path from the caller's unique name without its colon and with dots as
    // underscores: `:1.42` becomes `1_42`, and the token follows as the last element.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    bus.connect(kPortalService, handle, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), this, SLOT(portalResponse(uint, QVariantMap)));
    // Stored before the call, as `portalResponse` ignores an answer that finds no wait. It also
    // keeps a second capture out from here on.
    m_portal = PortalWait{handle, path, std::move(done), kind, still};
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("Screenshot"));
    // Only an area capture that is not to be frozen is interactive. With `still` the portal is
    // asked for the whole screen even for an area, which the overlay then lets the user choose.
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), kind == CaptureKind::area && !still},
                        {QStringLiteral("modal"), true}};
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    // A successful reply only means that the request was accepted; the picture comes with the
    // Response signal. After an error the subscription and the wait are undone here, so that the
    // next capture can start.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        bus.disconnect(kPortalService, handle, QStringLiteral("org.freedesktop.portal.Request"),
                       QStringLiteral("Response"), this, SLOT(portalResponse(uint, QVariantMap)));
        CaptureDone waiting = std::move(m_portal->done);
        m_portal.reset();
        later(std::move(waiting), CaptureOutcome::failed(reply.errorMessage()));
    }
}

void LinuxScreenCapture::portalResponse(uint response, const QVariantMap& results)
{
    if (!m_portal)
        return;
    // The wait is moved out and cleared before anything else, so the object is free for the
    // overlay or a new capture whichever branch follows.
    PortalWait wait = std::move(*m_portal);
    m_portal.reset();
    // Each request has a path of its own, so without this the subscriptions would pile up with
    // every portal capture.
    QDBusConnection::sessionBus().disconnect(
        kPortalService, wait.handle, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"), this, SLOT(portalResponse(uint, QVariantMap)));
    // The portal answers 0 for success, 1 when the user cancelled and another number when the
    // request ended otherwise.
    if (response == 1) {
        later(std::move(wait.done), CaptureOutcome::cancelled());
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (response != 0 || !uri.isLocalFile()) {
        later(std::move(wait.done),
              CaptureOutcome::failed(QStringLiteral("the screenshot portal answered %1").arg(response)));
        return;
    }
    // The portal's file is decoded and written anew, so the path only ever holds a PNG.
    QImage image(uri.toLocalFile());
    if (wait.still) {
        // The rectangle comes from the file alone, at the origin with one pixel a point: a 2560 by
        // 1440 file gives a desktop of that size. It is worked out first because the image is
        // moved away in the call below.
        const QRect desktop(QPoint(0, 0), image.size());
        captureStill(wait.kind, wait.path, std::move(wait.done),
                     image.isNull() ? std::nullopt : std::optional(FrozenScreens{std::move(image), desktop}),
                     QStringLiteral("the screenshot portal's file could not be read"));
        return;
    }
    later(std::move(wait.done), savePng(image, wait.path));
}
