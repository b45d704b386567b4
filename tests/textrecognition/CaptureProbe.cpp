// A detect-text capture as the running program makes it, on a real X11 display: shows a
// window with known text, starts the capture, drives the area chooser over the window and,
// once the text popover was asked for, answers "done" and keeps the clipboard until stdin
// closes. With "read" it only prints the clipboard's text, as another program would see it.
// Arguments: the program's executable (the recogniser's child), then "capture" or "read".
#include "actions/ActionShell.h"
#include "actions/ScreenTextCapture.h"
#include "actions/ShellStandIns.h"
#include "actions/imagework/ImageWork.h"
#include "base/MainQueue.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "platform/screencapture/linux/AreaSelectionOverlay.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/sim/SimPlatform.h"
#include "textrecognition/TextRecognizer.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <iostream>

namespace {

// Delivers the event straight to the widget, synchronously and without the X server. Qt separates
// the button that caused an event from the buttons held after it: a move has no causing button but
// the left one held, and a release has the left one as its cause but none held.
void mouse(QWidget& w, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    // Standard output is a pipe under the test and so fully buffered; without the flush the parent
    // would go on waiting for a word already printed.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    if (QByteArray(argv[2]) == "read") {
        // The owner answers on its own event loop; a busy machine may keep it waiting.
        QTimer retry;
        int attempts = 0;
        QObject::connect(&retry, &QTimer::timeout, [&] {
            const QString text = QGuiApplication::clipboard()->text();
            // Empty answers 1 to 49 wait for the next tick; the fiftieth, after about 50 × 200 ms
            // = 10 s, is printed as it is, so the process ends even when the clipboard stays
            // empty.
            if (text.isEmpty() && ++attempts < 50)
                return;
            // Line breaks become bars, so that a text of several lines still makes one line of
            // output.
            say(QStringLiteral("clipboard ") + QString(text).replace(u'\n', u'|'));
            QCoreApplication::quit();
        });
        retry.start(200);
        return app.exec();
    }

    // Only the scheduler, the process launcher and the screen capture are real here; the rest of
    // the platform comes from the simulation, which keeps its files under this temporary folder.
    QTemporaryDir root;
    SimPlatform sim(root.path());
    LinuxScreenCapture screenCapture;
    LinuxProcessLauncher launcher;
    Scheduler& scheduler = systemScheduler();
    const Platform& s = sim.platform;
    Platform platform{
        .system = {.scheduler = scheduler,
                   .paths = s.system.paths,
                   .appInfo = s.system.appInfo,
                   .preferences = s.system.preferences,
                   .systemLog = s.system.systemLog,
                   .systemInfo = s.system.systemInfo,
                   .processInfo = s.system.processInfo,
                   .launcher = launcher,
                   .stackSampler = s.system.stackSampler,
                   .crashReports = s.system.crashReports,
                   .network = s.system.network,
                   .secrets = s.system.secrets,
                   .translation = s.system.translation},
        .desktop = {.screens = s.desktop.screens,
                    .windowServer = s.desktop.windowServer,
                    .workspace = s.desktop.workspace,
                    .runningApplications = s.desktop.runningApplications,
                    .alerts = s.desktop.alerts,
                    .windowElements = s.desktop.windowElements,
                    .windowList = s.desktop.windowList,
                    .workspaceApplications = s.desktop.workspaceApplications,
                    .applicationActivation = s.desktop.applicationActivation,
                    .desktopActions = s.desktop.desktopActions,
                    .screenCapture = screenCapture,
                    .pasteboard = s.desktop.pasteboard,
                    .savePanels = s.desktop.savePanels,
                    .clipboardMonitor = s.desktop.clipboardMonitor,
                    .syntheticKeyboard = s.desktop.syntheticKeyboard,
                    .installedApplications = s.desktop.installedApplications,
                    .openPanels = s.desktop.openPanels,
                    .overlays = s.desktop.overlays},
        .input = s.input,
        .shell = s.shell,
    };
    DebugLog debugLog(platform);
    PreferenceStore preferences(sim.preferences, sim.paths, sim.appInfo);
    ImageWorkQueue imageWork(scheduler, debugLog, QStringLiteral("com.tervalin.Tervalin"));
    ShellStandIn shell;
    // The executable is passed in because this process is the probe and not the program that can
    // act as the recogniser's child. Work meant for the main thread goes through the main queue,
    // which the event loop below has to be running to serve.
    TextRecognizer recognizer(
        {.launcher = launcher,
         .scheduler = scheduler,
         .paths = sim.paths,
         .debugLog = debugLog,
         .toMain = [](std::function<void()> work) { MainQueue::async(std::move(work)); },
         .bundleIdentifier = QStringLiteral("com.tervalin.Tervalin"),
         .executable = QString::fromLocal8Bit(argv[1])});
    // Declared after everything it is given, so that it is destroyed before them.
    ScreenTextCapture capture(platform, preferences, debugLog, shell, recognizer, imageWork);

    // Large black text on plain white serves twice: as clear print for the recogniser and as the
    // dark pixels the timer below looks for before it starts the capture.
    QLabel window(QStringLiteral("Invoice 2024-117\nTotal due 42.00 EUR"));
    QFont font = window.font();
    font.setPixelSize(34);
    window.setFont(font);
    window.setStyleSheet(QStringLiteral("background: white; color: black; padding: 30px"));
    window.setWindowTitle(QStringLiteral("Known text"));
    window.move(200, 150);
    window.show();

    // The chooser comes up once the screens were read; drag it over the window's contents.
    QTimer poll;
    bool dragged = false;
    // Works in two phases: until the drag has been made each tick looks for a visible chooser, and
    // after that each tick looks through the shell's recorded calls for the popover.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dragged) {
            // The search does not stop at the first chooser: if several are visible in the same
            // tick, each gets the drag, in its own coordinates.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* overlay = qobject_cast<AreaSelectionOverlay*>(widget);
                if (!overlay || !overlay->isVisible())
                    continue;
                // The contents in global coordinates, without the frame the window manager adds.
                // They are mapped into the chooser before use, since its origin need not be that
                // of the screen.
                const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
                const QPoint from = overlay->mapFromGlobal(area.topLeft());
                const QPoint to = overlay->mapFromGlobal(area.bottomRight());
                mouse(*overlay, QEvent::MouseButtonPress, from);
                mouse(*overlay, QEvent::MouseMove, to);
                mouse(*overlay, QEvent::MouseButtonRelease, to);
                dragged = true;
                say(QStringLiteral("dragged"));
            }
            // Also taken on the tick that made the drag, so the popover is looked for from the
            // next tick on.
            return;
        }
        for (const QString& call : shell.calls) {
            if (call.startsWith(QStringLiteral("text detected popover"))) {
                // Stopped first, so that "done" is printed once however long the process then
                // keeps the clipboard.
                poll.stop();
                say(QStringLiteral("done ") + call);
                return;
            }
        }
    });
    // The capture starts once the window's text is on the screen: a dark pixel in its area.
    // A window mapped while the window manager is still starting can be missed: it is shown
    // again every two seconds until it is there.
    QTimer shown;
    int ticks = 0;
    QObject::connect(&shown, &QTimer::timeout, [&] {
        // At 100 ms a tick, ticks 20, 40 and so on map the window anew. Such a tick does not look
        // at the screen, as the window has only just been shown again.
        if (++ticks % 20 == 0) {
            window.hide();
            window.show();
            return;
        }
        // There is no window handle before the native window exists, and exposure alone does not
        // prove that the text has been painted, hence the look at the pixels below.
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
        // Window 0 stands for the whole screen, so this sees what the display shows, and not what
        // the widget would draw for itself.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(area);
        bool dark = false;
        // Every second row and column is read, a quarter of the pixels. White is 255 and black 0
        // in grey, so a value under 64 is ink and not background.
        for (int y = 0; y < screen.height() && !dark; y += 2)
            for (int x = 0; x < screen.width() && !dark; x += 2)
                dark = qGray(screen.pixel(x, y)) < 64;
        if (!dark)
            return;
        // Stopped before the capture starts, so that later ticks neither start a second one nor
        // hide the window during the first. The other timer begins only now, when a chooser can be
        // expected.
        shown.stop();
        say(QStringLiteral("shown"));
        capture.captureTextFromScreen(ScreenTextCapture::Purpose::detectText, EventLog());
        poll.start(50);
    });
    shown.start(100);
    QSocketNotifier input(0, QSocketNotifier::Read);
    // The notifier also fires at end of input, where getline fails. The process therefore ends on
    // "quit" and equally when the parent closes the pipe or dies; other lines are ignored.
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit")
            app.quit();
    });
    return app.exec();
}
