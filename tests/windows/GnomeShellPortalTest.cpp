// Screenshots under a real GNOME Shell on Wayland before the program's extension is turned on:
// the session's form takes them through the desktop's screenshot portal (xdg-desktop-portal with
// GNOME's own backend, which asks the shell), and its helper says the extension is still to be
// turned on, with the command that does it. Skipped with the reason where the shell or the
// portal cannot run.
#include "platform/compositorhelper/CompositorHelper.h"
#include "platform/linux/SessionForms.h"
#include "platform/screencapture/ScreenCapture.h"
#include "platform/screencapture/linux/AreaSelectionOverlay.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"
#include "support/GnomeShellSession.h"
#include "support/OverlayDrag.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kViewer = QStringLiteral("org.example.Viewer");
const QColor kViewerColour(40, 160, 60);

// The portal's backend first (the portal finds the backends that are on the bus as it starts;
// the private bus starts no service on demand), then the portal.
const QStringList kPortal = {QStringLiteral("/usr/libexec/xdg-permission-store"),
                             QStringLiteral("/usr/libexec/xdg-desktop-portal-gnome"),
                             QStringLiteral("/usr/libexec/xdg-desktop-portal")};
const QStringList kPortalNames = {QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
                                  QStringLiteral("org.freedesktop.impl.portal.desktop.gnome"),
                                  QStringLiteral("org.freedesktop.portal.Desktop")};

void skip(const char* reason)
{
    std::fprintf(stderr, "SKIPPED: %s\n", reason);
    std::fflush(stderr);
    std::_Exit(GnomeShellSession::kSkipExitCode);
}

std::optional<CaptureOutcome> captured(ScreenCapture& capture, CaptureKind kind, const QString& path,
                                       const std::function<void()>& whileOpen = {})
{
    std::optional<CaptureOutcome> outcome;
    capture.capture(kind, path, [&](const CaptureOutcome& o) { outcome = o; });
    if (whileOpen)
        whileOpen();
    waitServing([&] { return outcome.has_value(); }, 30);
    return outcome;
}

TEST(GnomeShellWithoutTheExtension, ScreenshotsGoThroughTheDesktopsPortal)
{
    for (const QString& program : kPortal)
        if (!QFile::exists(program))
            skip("xdg-desktop-portal and xdg-desktop-portal-gnome are not installed");
    GnomeShellSession session;
    // The shell runs without the program's extension: the user has not turned it on.
    session.startOrSkip([](const QString&, int) { return true; }, {});
    for (qsizetype i = 0; i < kPortal.size(); ++i) {
        ASSERT_NE(session.startClient(kPortal[i]), nullptr) << kPortal[i].toStdString();
        ASSERT_TRUE(waitServing([&] { return session.bus().interface()->isServiceRegistered(kPortalNames[i]).value(); }))
            << kPortalNames[i].toStdString() << " never came on the bus";
    }
    // The private bus does not tell the portal who calls (its clients may be anonymous), so the
    // portal would ask the user, as it asks for a sandboxed application, unless the permission
    // store already allows it.
    QDBusMessage allow = QDBusMessage::createMethodCall(kPortalNames[0], QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
                                                        kPortalNames[0], QStringLiteral("SetPermission"));
    allow << QStringLiteral("screenshot") << true << QStringLiteral("screenshot") << QString()
          << QStringList{QStringLiteral("yes")};
    const QDBusMessage allowed = session.bus().call(allow, QDBus::Block, 10000);
    ASSERT_EQ(allowed.type(), QDBusMessage::ReplyMessage) << allowed.errorMessage().toStdString();
    ASSERT_NE(session.openWindow(kViewer, kViewerColour.name()), nullptr);
    ASSERT_TRUE(session.waitForWindow(kViewer));
    ASSERT_TRUE(session.settle(kViewer, QStringLiteral("activate"), QStringLiteral("focused")));

    // The form as the program makes it, on the session's bus; the extension it writes goes to a
    // folder the shell does not read.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.busAddress().toLocal8Bit());
    const SessionForms forms = gnomeShellSessionForms({});
    ASSERT_NE(forms.compositorHelper, nullptr);
    ASSERT_NE(forms.screenCapture, nullptr);
    const LaunchRequest command = forms.compositorHelper->setupCommand();
    EXPECT_EQ(command.program, QStringLiteral("gnome-extensions"));
    EXPECT_EQ(command.arguments, (QStringList{QStringLiteral("enable"), GnomeShellInputTargets::extensionUuid()}));

    // The whole screen, with the viewer's window on it (once the shell has drawn it).
    const QString whole = data.filePath(QStringLiteral("whole.png"));
    std::optional<CaptureOutcome> outcome;
    QRect viewer;
    for (int attempt = 0; attempt < 10 && viewer.width() < 150; ++attempt) {
        outcome = captured(*forms.screenCapture, CaptureKind::wholeScreen, whole);
        ASSERT_TRUE(outcome) << "the capture never ended";
        ASSERT_EQ(outcome->kind, CaptureOutcome::Kind::saved) << outcome->message.toStdString();
        const QImage screen(whole);
        EXPECT_EQ(screen.size(), QSize(1280, 720));
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixelColor(x, y).rgb() == kViewerColour.rgb())
                    viewer |= QRect(x, y, 1, 1);
        if (viewer.width() < 150)
            waitServing([] { return false; }, 1);
    }
    ASSERT_GE(viewer.width(), 150) << "the viewer's window is not on the screenshot";
    ASSERT_GE(viewer.height(), 150) << "the viewer's window is not on the screenshot";

    // An area: chosen over the still screen in the program's own overlay.
    const QString area = data.filePath(QStringLiteral("area.png"));
    const QPoint middle = viewer.center();
    outcome = captured(*forms.screenCapture, CaptureKind::area, area, [middle] {
        AreaSelectionOverlay* overlay = nullptr;
        waitServing([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<AreaSelectionOverlay*>(widget))
                    overlay = found;
            return overlay != nullptr;
        }, 30);
        if (overlay)
            dragOver(*overlay, middle - QPoint(50, 50), middle + QPoint(50, 50));
    });
    ASSERT_TRUE(outcome) << "the area was never offered";
    ASSERT_EQ(outcome->kind, CaptureOutcome::Kind::saved) << outcome->message.toStdString();
    const QImage chosen(area);
    EXPECT_EQ(chosen.size(), QSize(100, 100));
    EXPECT_EQ(chosen.pixelColor(50, 50).rgb(), kViewerColour.rgb());
    // The shell has answered the program's requests by now: the extension is still to be
    // turned on.
    EXPECT_TRUE(forms.compositorHelper->setupNeeded());
}

}  // namespace

int main(int argc, char** argv)
{
    GnomeShellSession::becomeSessionUserIfRoot();
    // Widgets for the area selection overlay, drawn where nobody sees it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
