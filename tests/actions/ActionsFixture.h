/*
 * These helpers let a test run real actions on a simulated platform and read back what the user
 * would have been shown. The recorders stand where the popovers, panels and text recognizer would
 * be and turn requests into strings, while the parts struct wires the real action objects to them
 * in dependency order. A test starts an action, finishes the pending capture or recognition by
 * hand, advances virtual time so that queued work runs, and then compares the recorded strings and
 * log lines. Shell calls and gallery refreshes share one list, so their relative order can be
 * checked as well.
 */
#pragma once

#include "actions/ActionExecutor.h"
#include "actions/ActionShell.h"
#include "actions/ScreenTextCapture.h"
#include "actions/ScreenshotActions.h"
#include "actions/imagework/ImageWork.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/QtPrinters.h"
#include "windows/WindowActions.h"
#include "windows/WindowOperationsProvider.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"
#include "windows/WindowWorldFixture.h"

#include <QStringList>

// The parts of the program above the actions, as a record of what they were asked.
struct RecordingShell final : ActionShell {
    void showScreenshotPopover(const QString& path) override { calls << QStringLiteral("popover ") + path; }
    void showTextDetectedPopover(const std::optional<QString>& text) override
    {
        calls << QStringLiteral("text popover ") + text.value_or(QStringLiteral("<none>"));
    }
    void showTranslatePopover(const std::optional<QString>& text) override
    {
        calls << QStringLiteral("translate popover ") + text.value_or(QStringLiteral("<none>"));
    }
    void showRecognizingPopover(const QString& label) override
    {
        calls << QStringLiteral("recognizing ") + label;
    }
    bool copyTextToPasteboard(const QString& text) override
    {
        calls << QStringLiteral("copy text ") + text;
        // The call is recorded before the answer is given, so a test that sets pasteboardWorks to
        // false still sees the attempt.
        return pasteboardWorks;
    }
    void openScreenshotEditor(const QImage& image, QPointF point, const QString& savePath) override
    {
        calls << QStringLiteral("editor %1x%2 at %3,%4 to %5")
                     .arg(image.width())
                     .arg(image.height())
                     .arg(point.x())
                     .arg(point.y())
                     .arg(savePath);
    }
    void showWindowAtPointer(PointerWindow window, QPointF point) override
    {
        calls << QStringLiteral("%1 at %2,%3")
                     .arg(window == PointerWindow::emojiPicker ? QStringLiteral("emoji")
                                                               : QStringLiteral("clipboard"))
                     .arg(point.x())
                     .arg(point.y());
    }

    QStringList calls;
    bool pasteboardWorks = true;
};

// Row images and dismissals leave no trace here, so a test can only check that a selector or an
// overlay was opened and with which index.
struct RecordingPanels final : WindowStackPanels {
    quint64 showStackSelector(const QList<Row>&, int index, QPointF) override
    {
        calls << QStringLiteral("stack selector %1").arg(index);
        return 1;
    }
    void updateRowImage(quint64, int, const QImage&) override {}
    void dismissStackSelector(const QRectF&) override {}
    void showBrowseOverlay(const QList<WindowEntry>& entries, int index, QPointF) override
    {
        calls << QStringLiteral("browse overlay %1 of %2").arg(index).arg(entries.size());
    }
    void dismissBrowseOverlay(std::optional<QRectF>) override {}
    QStringList calls;
};

// The answer is not given by itself: the callback waits in pending until the test calls it. There
// is one slot, so a second request made before the first is answered replaces the first callback.
struct ScriptedRecognizer final : ScreenTextRecognizer {
    void recognize(const QImage& image, const QString& label,
                   std::function<void(std::optional<QString>)> done) override
    {
        seen << QStringLiteral("%1 %2x%3").arg(label).arg(image.width()).arg(image.height());
        pending = std::move(done);
    }
    QStringList seen;
    std::function<void(std::optional<QString>)> pending;
};

// The executor with every effect real over a simulated platform; background and image work
// run at once on the calling thread and hand back to the main thread on the next turn of
// virtual time. A gallery refresh is recorded among the shell's calls as "refresh".
struct ActionsParts {
    // The work has finished before this returns, so nothing handed to it needs a wait or a second
    // thread.
    static void inline_(std::function<void()> work) { work(); }

    explicit ActionsParts(Platform& platform, SimPlatform& sim) : platform(platform), sim(sim) {}

    std::function<void(std::function<void()>)> toMain()
    {
        // A delay of zero still goes through the scheduler, so the work runs only when the test
        // advances time, if only by 0 ms. The lambda holds a pointer to the scheduler, which must
        // outlive every copy of the function.
        return [scheduler = &sim.scheduler](std::function<void()> work) {
            scheduler->schedule(std::chrono::milliseconds(0), std::move(work));
        };
    }

    // Members are built in the order they are declared, and later ones take references to earlier
    // ones. Moving executor above screenshots, for example, would hand it a reference to an object
    // not yet built.
    Platform& platform;
    SimPlatform& sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    DebugLog debugLog{platform};
    RecordingShell shell;
    RecordingPanels panels;
    ScriptedRecognizer recognizer;
    WindowSnapStateStore snapStates;
    WindowSnapAnimator animator{sim.scheduler};
    WindowMinimizeStateStore minimizeStates;
    WindowActions windowActions{platform, snapStates, animator, minimizeStates};
    WindowStackManager windowStack{platform, panels, inline_, inline_};
    WindowOperationsProvider windowOperations{windowActions, windowStack};
    NotificationCenter notifications{toMain()};
    // The token is declared after the notification center and the shell, so it is destroyed before
    // both and the callback has no chance to outlive the list it appends to.
    ObservationToken refreshes = notifications.observe(Notifications::refreshScreenshotGallery(),
                                                       [this] { shell.calls << QStringLiteral("refresh"); });
    ImageWorkQueue imageWork{sim.scheduler, debugLog, inline_, toMain()};
    ScreenshotActions screenshots{platform, preferences, shell, imageWork, notifications, debugLog};
    ScreenTextCapture screenText{platform, preferences, debugLog, shell, recognizer, imageWork};
    ActionExecutor executor{{.platform = platform,
                             .preferences = preferences,
                             .debugLog = debugLog,
                             .windows = windowOperations,
                             .screenshots = screenshots,
                             .screenText = screenText,
                             .shell = shell}};
    // The two names given here must match the ones lines() filters by, or the tests would see an
    // empty log.
    EventLog buttonActions{sim.systemLog, QStringLiteral("com.tervalin.Tervalin"),
                           QStringLiteral("ButtonActions")};
};

// The base order matters: the window world is built first, because the parts take references to
// its platform and its simulation, and it is destroyed last.
struct ActionsFixture : WindowWorldFixture, ActionsParts {
    ActionsFixture() : ActionsParts(WindowWorldFixture::platform(), *WindowWorldFixture::sim) {}
    // Both bases have a member called sim, so the bare name is ambiguous in a derived fixture;
    // this accessor picks one.
    SimPlatform& simulated() { return *WindowWorldFixture::sim; }
    // What the actions logged under ButtonActions.
    QStringList lines()
    {
        QStringList out;
        // The query narrows by subsystem alone, so entries of other categories are dropped in the
        // loop.
        for (const SystemLogEntry& e :
             simulated().systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), {})) {
            if (e.category == QLatin1StringView("ButtonActions"))
                out << e.message;
        }
        return out;
    }
};
