/*
 * Turns a snap request into a target frame, an animation towards it and a later read-back of the
 * frame the window really took. The window's entry in m_snapStore links separate calls: it tells a
 * repeated snap, which restores, from a change of target and from a window that was moved in
 * between. The maximize toggle ends in a full-screen snap, and the minimize toggle first undoes
 * such a snap, so both depend on the same entries. The two toggles also share m_minimizeStore,
 * which remembers one minimised window.
 */
#include "windows/WindowActions.h"

#include "platform/Platform.h"
#include "platform/screens/DesktopCoordinates.h"
#include "platform/screens/Screens.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "windows/WindowSnapAnimator.h"

using namespace WindowAccess;

// The halves are cut after the flip into desktop coordinates, where y grows downwards. A flipped
// area of (0, 30) 1000x770 gives halfH 385, so topHalf is (0, 30) 1000x385 and bottomHalf is (0,
// 415) 1000x385.
QRectF WindowActions::targetFrame(const QRectF& visible, double primaryHeight, WindowSnapTarget target)
{
    const QRectF v = DesktopCoordinates::flipped(visible, primaryHeight);
    const double halfW = v.width() * 0.5;
    const double halfH = v.height() * 0.5;
    switch (target) {
    case WindowSnapTarget::topHalf:
        return {v.x(), v.y(), v.width(), halfH};
    case WindowSnapTarget::bottomHalf:
        return {v.x(), v.y() + halfH, v.width(), halfH};
    case WindowSnapTarget::leftHalf:
        return {v.x(), v.y(), halfW, v.height()};
    case WindowSnapTarget::rightHalf:
        return {v.x() + halfW, v.y(), halfW, v.height()};
    case WindowSnapTarget::fullScreen:
        return v;
    }
    return v;
}

bool WindowActions::available(const char* action, const WindowActionLog& log) const
{
    if (m_platform.desktop.windowElements.isAvailable())
        return true;
    log.error(QStringLiteral("%1: window management needs an X11 session; nothing done")
                  .arg(QLatin1String(action)));
    return false;
}

// Each step of the animation writes a whole frame through setWindowFrame. The window is captured
// by value because the steps run after this call has returned. An empty completion is allowed; the
// restores pass one, so no read-back follows them.
void WindowActions::animate(const WindowElement& window, const QRectF& from, const QRectF& to,
                            std::function<void()> completion)
{
    WindowElements& elements = m_platform.desktop.windowElements;
    m_animator.animateWindowFrame(
        window, from, to, WindowSnapAnimator::snapDuration,
        [&elements, window](const QRectF& frame) { setWindowFrame(elements, window, frame); },
        std::move(completion));
}

void WindowActions::snapDone(const WindowElement& window, const QString& appName, const QRectF& target,
                             const WindowActionLog& log)
{
    // The window manager acts on the last frame after the animation has sent it; read back once
    // it says it has carried out the moves, never from partway through them.
    m_platform.system.scheduler.schedule(settleDelay, [this, window, appName, target, log] {
        m_platform.desktop.windowElements.whenSettled(
            window, [this, alive = std::weak_ptr<bool>(m_alive), window, appName, target, log] {
                if (alive.lock())
                    readBackSnap(window, appName, target, log);
            });
    });
}

void WindowActions::readBackSnap(const WindowElement& window, const QString& appName, const QRectF& target,
                                 const WindowActionLog& log)
{
    const std::optional<QRectF> frame = windowFrame(m_platform.desktop.windowElements, window);
    // With no frame to read, the entry keeps the snapped frame it already has, and the message
    // names the intended target.
    if (!frame) {
        log.info(QStringLiteral("Snap Window: %1 to %2").arg(appName, describe(target)));
        return;
    }
    // Later calls compare the window with this frame and not with the target. A window that
    // settles 955 wide for a target of 960 is outside the tolerance of 4, and would look moved if
    // the target stayed in the entry. There may be no entry, for instance when the window was
    // restored in the meantime.
    if (WindowSnapStateStore::Entry* entry = m_snapStore.entry(window))
        entry->lastSnappedFrame = *frame;
    if (framesMatch(*frame, target, unmovedTolerance)) {
        log.info(QStringLiteral("Snap Window: %1 to %2").arg(appName, describe(*frame)));
    } else {
        log.error(QStringLiteral("Snap Window: %1 is at %2 instead of %3")
                      .arg(appName, describe(*frame), describe(target)));
    }
}

// Picks the screen, then the window, then decides from the window's entry whether to start a new
// record, continue the chain or restore. Each missing piece ends the call with an error message
// before any window is touched.
void WindowActions::snapFocusedWindow(WindowSnapTarget target, const WindowActionLog& log)
{
    if (!available("Snap Window", log))
        return;
    const QList<ScreenInfo> screens = m_platform.desktop.screens.screens();
    const double h = DesktopCoordinates::primaryHeight(screens);

    // A pointer that cannot be read lies on no screen.
    std::optional<ScreenInfo> screen;
    if (const std::optional<QPointF> pointer = m_platform.desktop.screens.pointerLocation()) {
        screen = DesktopCoordinates::screenContaining(screens, *pointer);
    }
    // A pointer outside all screens, or one that cannot be read, falls back to the primary screen.
    if (!screen)
        screen = DesktopCoordinates::primaryScreen(screens);
    if (!screen) {
        log.error(QStringLiteral("Snap Window: no screen available"));
        return;
    }
    // targetFrame expects screen coordinates and flips them itself, so the usable frame is flipped
    // here first. Both flips must use the same h, or the target would be shifted vertically.
    const QRectF target_ = targetFrame(DesktopCoordinates::flipped(screen->usableFrame(), h), h, target);

    const std::optional<WorkspaceApplication> app =
        m_platform.desktop.workspaceApplications.frontmostApplication();
    if (!app) {
        log.error(QStringLiteral("Snap Window: no frontmost application"));
        return;
    }
    const FocusedWindowAnswer focused = m_platform.desktop.windowElements.focusedWindow(app->pid);
    if (!focused.window) {
        log.error(
            QStringLiteral("Snap Window: failed to get focused window (err=%1)").arg(int(focused.error)));
        return;
    }
    const WindowElement window = *focused.window;
    const QString appName = app->localizedName.value_or(QString());
    // A maximised or full-screen window ignores moves and resizes.
    (void)m_platform.desktop.windowElements.unmaximize(window);
    // Read only after the unmaximize request, since this frame may be stored as the original one
    // that a later restore returns to.
    const std::optional<QRectF> current = windowFrame(m_platform.desktop.windowElements, window);

    // If the current frame cannot be read, start stays equal to the target and the animator
    // applies it in a single step.
    QRectF start = target_;
    WindowSnapStateStore::Entry* entry = m_snapStore.entry(window);
    if (!entry) {
        if (current) {
            // target_ serves as the snapped frame until readBackSnap stores the real one.
            m_snapStore.record(window, target, *current, target_);
            start = *current;
        }
    } else if (!current) {
        // Snapped without a record: a window whose frame cannot be read cannot be restored.
    } else if (framesMatch(*current, entry->lastSnappedFrame, unmovedTolerance)) {
        // The same snap again on an unmoved window undoes the chain. From a frame A, left half,
        // right half and right half again ends at A, not at the left half.
        if (entry->lastTarget == target) {
            // take() has a value because the entry was found above. It also removes that entry, so
            // the entry pointer must not be used after this line, and the next snap starts a new
            // chain.
            const QRectF original = *m_snapStore.take(window);
            animate(window, *current, original, {});
            log.info(QStringLiteral("Snap Window: %1 restored to %2").arg(appName, describe(original)));
            return;
        }
        entry->lastTarget = target;  // the chain keeps its first original frame
        start = *current;
    } else {
        // The window was moved or resized by more than the tolerance since its last snap, so its
        // present frame replaces the old original.
        m_snapStore.record(window, target, *current, target_);
        start = *current;
    }
    animate(window, start, target_,
            [this, window, appName, target_, log] { snapDone(window, appName, target_, log); });
}

void WindowActions::toggleMaximizeWindow(const WindowActionLog& log)
{
    if (!available("Maximize Window", log))
        return;
    // The store is emptied before the test, so a window that has been brought back some other way
    // is forgotten and the snap below goes ahead.
    const std::optional<WindowElement> last = std::exchange(m_minimizeStore.lastMinimized, std::nullopt);
    if (last && isWindowMinimized(m_platform.desktop.windowElements, *last)) {
        (void)m_platform.desktop.windowElements.setMinimized(*last, false);
        log.info(QStringLiteral("Maximize Window: restored last minimized window instead of maximizing"));
        return;
    }
    // This is a toggle as well: a second call on an unmoved window finds fullScreen as the last
    // target and restores the original frame.
    snapFocusedWindow(WindowSnapTarget::fullScreen, log);
}

// Tries three things in order: undo a full-screen snap, bring back the last minimised window,
// minimise the focused one. With nothing minimised before, a maximised window is first restored,
// then minimised by the second call; the third brings it back, unless the window focused by then
// is itself an unmoved full-screen snap.
void WindowActions::toggleMinimizeWindow(const WindowActionLog& log)
{
    if (!available("Minimize Window", log))
        return;
    WindowElements& elements = m_platform.desktop.windowElements;
    const std::optional<WindowElement> window =
        focusedWindow(elements, m_platform.desktop.workspaceApplications);

    // Having no focused window is not an error yet, because the last minimised window can still be
    // brought back below.
    if (window) {
        const WindowSnapStateStore::Entry* entry = m_snapStore.entry(*window);
        const std::optional<QRectF> current = windowFrame(elements, *window);
        // A half snap does not count here, nor does a full-screen snap that was moved since; both
        // go on to the minimise steps.
        if (entry && entry->lastTarget == WindowSnapTarget::fullScreen && current &&
            framesMatch(*current, entry->lastSnappedFrame, unmovedTolerance)) {
            const QRectF original = *m_snapStore.take(*window);
            animate(*window, *current, original, {});
            log.info(QStringLiteral(
                "Minimize Window: focused window was maximized; restored to pre-maximize frame"));
            return;
        }
    }

    const std::optional<WindowElement> last = std::exchange(m_minimizeStore.lastMinimized, std::nullopt);
    if (last && isWindowMinimized(elements, *last)) {
        (void)elements.setMinimized(*last, false);
        log.info(QStringLiteral("Minimize Window: restored last minimized window"));
        return;
    }
    if (!window) {
        log.error(QStringLiteral("Minimize Window: no focused window"));
        return;
    }
    (void)elements.setMinimized(*window, true);
    // Stored whether or not the request was carried out; the next toggle checks isWindowMinimized
    // before it acts on this window.
    m_minimizeStore.lastMinimized = *window;
    log.info(QStringLiteral("Minimize Window: focused window minimized"));
}
