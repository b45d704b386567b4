/*
 * Lists windows for two panels, the stack selector and the browse overlay, shows the panel with
 * one window chosen, and raises or restores that window after a short delay. Requests are queued
 * through later(), which drops the work once the manager is gone. The stack list holds windows on
 * screen, while the browse list joins minimised windows, found through their applications, with
 * those the window list reports for one screen. Row pictures are loaded by the background runner
 * and handed to the panel through the main runner.
 */
#include "windows/WindowStackManager.h"

#include "base/MainQueue.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/process/ProcessInfo.h"
#include "platform/screens/DesktopCoordinates.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/windowserver/WindowList.h"
#include "platform/windowserver/WindowServer.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "windows/WindowAccess.h"
#include "windows/WindowStackPanels.h"

#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <map>

using namespace std::chrono_literals;

namespace {

// How long a panel shows the choice before the window is acted on.
constexpr auto panelDelay = 220ms;
// Gap between asking for a window to be unminimised and activating it.
constexpr auto raiseAfterRestoreDelay = 50ms;

}  // namespace

// Records without a layer, owner, number, bounds or height are rejected. A missing x, y or width
// counts as 0 instead, and the title stays optional.
std::optional<ListedWindow> listedWindow(const WindowListRecord& record)
{
    if (!record.layer || !record.ownerPid || !record.number || !record.bounds)
        return std::nullopt;
    const WindowListBounds& b = *record.bounds;
    if (!b.height)
        return std::nullopt;
    ListedWindow out;
    out.layer = *record.layer;
    // A record that does not say counts as off screen, which sends it through the stricter tests
    // for other desktops in browseWindows.
    out.isOnscreen = record.isOnscreen.value_or(false);
    out.entry.pid = *record.ownerPid;
    out.entry.windowID = *record.number;
    out.entry.bounds = QRectF(b.x.value_or(0), b.y.value_or(0), b.width.value_or(0), *b.height);
    out.entry.ownerName = record.ownerName.value_or(QString());
    out.entry.title = record.name;
    return out;
}

// m_self holds just the address of this object. Queued work keeps weak copies of it, which expire
// when the manager and its m_self are destroyed.
WindowStackManager::WindowStackManager(const Platform& platform, WindowStackPanels& panels, Runner background,
                                       Runner main)
    : m_platform(platform), m_panels(panels), m_background(std::move(background)), m_main(std::move(main)),
      m_self(std::make_shared<WindowStackManager*>(this))
{}

WindowStackManager::~WindowStackManager() = default;

void WindowStackManager::logError(const QString& message) const
{
    const QString subsystem =
        m_platform.system.appInfo.value(AppInfoKey::Identifier).value_or(QStringLiteral("Tervalin"));
    m_platform.system.systemLog.write(subsystem, QStringLiteral("WindowStack"), SystemLogLevel::Error,
                                      message);
}

bool WindowStackManager::available(const char* action) const
{
    if (m_platform.desktop.windowElements.isAvailable())
        return true;
    logError(QStringLiteral("%1: window management needs an X11 session; nothing done")
                 .arg(QLatin1String(action)));
    return false;
}

std::optional<ScreenInfo> WindowStackManager::screenContaining(QPointF point) const
{
    return DesktopCoordinates::screenContaining(m_platform.desktop.screens.screens(), point);
}

QList<WindowEntry> WindowStackManager::stackWindows() const
{
    QList<WindowEntry> out;
    const auto list = m_platform.desktop.windowList.windows(WindowListOption::onScreenOnly |
                                                            WindowListOption::excludeDesktopElements);
    if (!list)
        return out;
    for (const WindowListRecord& record : *list) {
        const std::optional<ListedWindow> w = listedWindow(record);
        // Windows on any other layer are not ordinary ones and stay out of both lists.
        if (!w || w->layer != 0)
            continue;
        if (w->entry.bounds.width() < minimumSide || w->entry.bounds.height() < minimumSide)
            continue;
        out << w->entry;
    }
    return out;
}

QList<WindowEntry> WindowStackManager::minimizedWindows() const
{
    QList<WindowEntry> out;
    const WindowElements& elements = m_platform.desktop.windowElements;
    for (const WorkspaceApplication& app : m_platform.desktop.workspaceApplications.runningApplications()) {
        if (!app.regular)
            continue;
        // An application that gives no window list is skipped; the others are still listed.
        const std::optional<QList<WindowElement>> windows = elements.applicationWindows(app.pid);
        if (!windows)
            continue;
        for (const WindowElement& window : *windows) {
            // The answer is optional, so comparing with true also skips a window that does not say
            // whether it is minimised.
            if (elements.isMinimized(window) != true)
                continue;
            WindowEntry entry;
            entry.pid = app.pid;
            entry.windowID = 0;
            // An unreadable frame leaves the bounds empty but does not drop the window, since
            // restoring it needs axWindow and not the bounds.
            entry.bounds = WindowAccess::windowFrame(elements, window).value_or(QRectF());
            entry.ownerName = app.localizedName.value_or(QString());
            entry.isMinimized = true;
            entry.title = elements.title(window);
            entry.axWindow = window;
            entry.group = BrowseGroup::minimized;
            out << entry;
        }
    }
    return out;
}

// Lists the windows that belong to the screen under the point, on this desktop and on others, in
// the order the window list gives them. The checks that need only the record or a cached answer
// come first; window pictures are fetched last, and only for windows off screen.
QList<WindowEntry> WindowStackManager::browseWindows(QPointF point) const
{
    QList<WindowEntry> out;
    const std::optional<ScreenInfo> screen = screenContaining(point);
    if (!screen)
        return out;
    const auto list = m_platform.desktop.windowList.windows(WindowListOption::excludeDesktopElements |
                                                            WindowListOption::byFocus);
    if (!list)
        return out;

    const qint64 ownPid = m_platform.system.processInfo.processIdentifier();
    const QRectF screenFrame = screen->frame;
    const bool captureAllowed = m_platform.desktop.windowServer.canCaptureScreen();
    const WindowElements& elements = m_platform.desktop.windowElements;

    // Both maps live for this one call and are filled on demand, so an application with several
    // windows is asked once.
    std::map<pid_t, bool> regular;
    std::map<pid_t, QList<QRectF>> standardFrames;
    const auto isRegular = [&](pid_t pid) {
        auto it = regular.find(pid);
        if (it == regular.end()) {
            const std::optional<WorkspaceApplication> app =
                m_platform.desktop.workspaceApplications.application(pid);
            it = regular.emplace(pid, app && app->regular).first;
        }
        return it->second;
    };
    // Returning a reference is fine here because std::map does not move its elements when others
    // are inserted.
    const auto framesOf = [&](pid_t pid) -> const QList<QRectF>& {
        auto it = standardFrames.find(pid);
        if (it == standardFrames.end()) {
            QList<QRectF> frames;
            if (const auto windows = elements.applicationWindows(pid)) {
                for (const WindowElement& window : *windows) {
                    // Unlike in minimizedWindows, a window that does not say whether it is
                    // minimised is kept here.
                    if (elements.role(window) != WindowRole::standard || elements.isMinimized(window) == true)
                        continue;
                    if (const auto frame = WindowAccess::windowFrame(elements, window))
                        frames << *frame;
                }
            }
            it = standardFrames.emplace(pid, frames).first;
        }
        return it->second;
    };

    for (const WindowListRecord& record : *list) {
        std::optional<ListedWindow> w = listedWindow(record);
        if (!w || w->layer != 0)
            continue;
        WindowEntry& entry = w->entry;
        if (entry.pid == ownPid || !isRegular(entry.pid))
            continue;
        if (entry.bounds.width() < minimumSide || entry.bounds.height() < minimumSide)
            continue;
        // The centre decides, so a window across two screens is listed for one of them. On a
        // screen from x 0 to 1920, a window at x 1800 with width 400 has its centre at 2000 and is
        // left out.
        if (!DesktopCoordinates::contains(screenFrame, entry.bounds.center()))
            continue;
        if (w->isOnscreen) {
            const QList<QRectF>& frames = framesOf(entry.pid);
            // An on-screen record counts only if its application reports a standard window with
            // about the same frame. If the application gives no windows, the list is empty and its
            // on-screen records are all dropped.
            const bool matched = std::any_of(frames.begin(), frames.end(), [&](const QRectF& f) {
                return WindowAccess::framesMatch(f, entry.bounds, 4.0);
            });
            if (!matched)
                continue;
            entry.group = BrowseGroup::currentDesktop;
        } else {
            // An off-screen window has no frame check to pass, so it needs a title that is more
            // than blanks.
            if (entry.title.value_or(QString()).trimmed().isEmpty())
                continue;
            // Without permission to capture, no picture can be judged and the title alone is
            // enough.
            if (captureAllowed) {
                // A window the desktop does not map (another desktop) has no picture to test.
                const WindowPicture picture = m_platform.desktop.windowList.picture(entry.windowID);
                const bool big = !picture.image.isNull() && picture.image.width() >= minimumPictureSide &&
                                 picture.image.height() >= minimumPictureSide;
                // A missing or small picture rules the window out, unless it is missing because
                // the window is unmapped.
                if (!big && picture.missing != WindowPicture::Missing::unmapped)
                    continue;
            }
            entry.group = BrowseGroup::otherDesktop;
        }
        out << entry;
    }
    return out;
}

// Puts minimised windows first, then the current desktop's, then the others.
QList<WindowEntry> WindowStackManager::buildBrowseEntries(QPointF point) const
{
    const QList<WindowEntry> minimized = minimizedWindows();
    QList<WindowEntry> others = browseWindows(point);
    // Minimised entries carry windowID 0, so the two lists cannot be matched by number. The key is
    // process and title, for example "42|Notes"; an entry of browseWindows with the key of a
    // minimised one is left out.
    const auto key = [](const WindowEntry& e) {
        return QString::number(e.pid) + QLatin1Char('|') + e.title.value_or(QString());
    };
    QSet<QString> minimizedKeys;
    for (const WindowEntry& e : minimized)
        minimizedKeys.insert(key(e));
    others.removeIf([&](const WindowEntry& e) { return minimizedKeys.contains(key(e)); });
    // The sort must be stable: within a group the windows keep the order in which the window list
    // gave them.
    std::stable_sort(others.begin(), others.end(),
                     [](const WindowEntry& a, const WindowEntry& b) { return a.group < b.group; });
    return minimized + others;
}

// The work receives the manager as an argument and must not capture this, because it may come due
// after the manager is gone; lock() then fails and nothing runs. Even a delay of 0 goes through
// the scheduler.
void WindowStackManager::later(std::chrono::milliseconds delay, std::function<void(WindowStackManager&)> work)
{
    std::weak_ptr<WindowStackManager*> weak = m_self;
    m_platform.system.scheduler.schedule(delay, [weak, work = std::move(work)] {
        if (const auto self = weak.lock())
            work(**self);
    });
}

void WindowStackManager::rotateStackUp(QPointF point)
{
    later(0ms, [point](WindowStackManager& m) { m.rotate(true, point); });
}

void WindowStackManager::rotateStackDown(QPointF point)
{
    later(0ms, [point](WindowStackManager& m) { m.rotate(false, point); });
}

void WindowStackManager::browse(int step, QPointF point)
{
    later(0ms, [step, point](WindowStackManager& m) {
        // Checked when the work runs and not when it was requested, like everything the choice is
        // based on.
        if (!m.available(step < 0 ? "Browse Windows Left" : "Browse Windows Right"))
            return;
        const QList<WindowEntry> list = m.buildBrowseEntries(point);
        const int count = int(list.size());
        if (count < 2)
            return;
        // Browsing starts at the first window that is not minimised. With 2 minimised windows in
        // front, start is 2, so a step of -1 lands on the minimised window at index 1 and a step
        // of 1 on index 3.
        const auto firstShown =
            std::find_if(list.begin(), list.end(), [](const WindowEntry& e) { return !e.isMinimized; });
        // If all windows are minimised, find_if gives the end and start equals count; the
        // remainder below brings it back into range.
        const int start = int(firstShown - list.begin());
        // In C++ the remainder of a negative number is negative: start 0, step -1 and count 5 give
        // -1, and adding count before the second remainder makes it 4.
        const int target = ((start + step) % count + count) % count;
        m.showBrowseOverlay(list, target, point);
    });
}

void WindowStackManager::rotate(bool up, QPointF point)
{
    if (!available(up ? "Rotate Window Stack Up" : "Rotate Window Stack Down"))
        return;
    const QList<WindowEntry> list = stackWindows();
    if (list.size() < 2)
        return;
    // Up picks the second window of the list and down the last: indexes 1 and 3 of 4 windows. With
    // 2 windows both pick index 1. The size check above keeps the index in range.
    showStackSelector(list, up ? 1 : int(list.size()) - 1, point);
}

// Shows the rows with icons and names at once, with empty pictures, so that the panel does not
// wait for them; loadRowImages supplies them afterwards.
void WindowStackManager::openStackSelector(const QList<WindowEntry>& list, int index, QPointF point)
{
    QList<WindowStackPanels::Row> rows;
    for (const WindowEntry& entry : list) {
        // The application may have quit since the list was made; its row then has no icon.
        const std::optional<WorkspaceApplication> app =
            m_platform.desktop.workspaceApplications.application(entry.pid);
        rows << WindowStackPanels::Row{app ? app->icon : QImage(), entry.ownerName, QImage()};
    }
    // The returned number goes along with each picture, so the panel is told which showing a late
    // picture was loaded for.
    const quint64 showing = m_panels.showStackSelector(rows, index, point);
    loadRowImages(list, showing);
}

void WindowStackManager::showStackSelector(const QList<WindowEntry>& list, int index, QPointF point)
{
    openStackSelector(list, index, point);
    // Copied, because the delayed work outlives the caller's list.
    const WindowEntry chosen = list[index];
    later(panelDelay, [chosen](WindowStackManager& m) {
        // The window is raised before the selector is dismissed, whereas the browse overlay is
        // dismissed before its choice is restored.
        m.raiseWindow(chosen);
        m.m_panels.dismissStackSelector(chosen.bounds);
    });
}

// The background job works on copies and does not touch the manager: it holds the list, the runner
// and a pointer to the platform's window list, which must outlive the job. The weak pointer is
// locked only in the part handed to the main runner.
void WindowStackManager::loadRowImages(const QList<WindowEntry>& list, quint64 showing)
{
    const WindowList* windowList = &m_platform.desktop.windowList;
    std::weak_ptr<WindowStackManager*> weak = m_self;
    Runner main = m_main;
    m_background([list, showing, windowList, weak, main] {
        for (int i = 0; i < list.size(); ++i) {
            QImage image = windowList->picture(list[i].windowID).image;
            // The width check guards the division below.
            if (!image.isNull() && list[i].bounds.width() > 0) {
                // Makes the picture draw at the window's own size: 800 pixels for a window 400
                // wide give a ratio of 2.
                image.setDevicePixelRatio(image.width() / list[i].bounds.width());
            }
            // Sent for null pictures too, so the panel hears about each row, including those
            // without a picture. Pictures arrive one at a time, as soon as each is loaded.
            main([weak, showing, i, image] {
                if (const auto self = weak.lock())
                    (*self)->m_panels.updateRowImage(showing, i, image);
            });
        }
    });
}

void WindowStackManager::showBrowseOverlay(const QList<WindowEntry>& list, int index, QPointF point)
{
    m_panels.showBrowseOverlay(list, index, point);
    const WindowEntry chosen = list[index];
    later(panelDelay, [chosen](WindowStackManager& m) {
        // A minimised window passes no bounds, since it is not at that place on the screen when
        // the overlay goes.
        m.m_panels.dismissBrowseOverlay(chosen.isMinimized ? std::nullopt : std::optional(chosen.bounds));
        m.restoreMinimizedWindow(chosen);
    });
}

// Finds the live window behind a listed entry, trying the surest match first: the window number,
// then the frame, then the application's sole window. Gives nothing when none of these fits.
std::optional<WindowElement> WindowStackManager::findAXWindow(const WindowEntry& entry) const
{
    const WindowElements& elements = m_platform.desktop.windowElements;
    const std::optional<QList<WindowElement>> windows = elements.applicationWindows(entry.pid);
    if (!windows)
        return std::nullopt;
    // The listed window itself when its application still has it: windows of one application
    // may share a frame.
    for (const WindowElement& window : *windows) {
        // Number 0 means that the entry has none, so it must not match.
        if (entry.windowID != 0 && window.id == entry.windowID)
            return window;
    }
    for (const WindowElement& window : *windows) {
        const std::optional<QRectF> f = WindowAccess::windowFrame(elements, window);
        if (!f)
            continue;
        const QRectF& b = entry.bounds;
        // The limit is exclusive: a part that is off by 1.9 still matches, one off by 2.0 does
        // not.
        if (std::abs(f->x() - b.x()) < 2.0 && std::abs(f->y() - b.y()) < 2.0 &&
            std::abs(f->width() - b.width()) < 2.0 && std::abs(f->height() - b.height()) < 2.0) {
            return window;
        }
    }
    // A window that moved since it was listed fails the frame test, but when its application has
    // just one window there is no other to confuse it with.
    if (windows->size() == 1)
        return windows->first();
    return std::nullopt;
}

void WindowStackManager::raiseAndActivate(const WindowEntry& entry, bool logFailure)
{
    // The chosen window is activated itself; asking for its application would bring forward
    // whichever of the application's windows is on top when the window manager gets to it.
    if (const std::optional<WindowElement> window = findAXWindow(entry)) {
        const WindowElementError error = m_platform.desktop.windowElements.activate(*window);
        if (error == WindowElementError::none)
            return;
        if (logFailure) {
            logError(QStringLiteral("Raise failed for pid=%1 wid=%2 err=%3")
                         .arg(entry.pid)
                         .arg(entry.windowID)
                         .arg(int(error)));
        }
    }
    // Reached both when no window was found and when activating it failed, so the application at
    // least is asked to come forward.
    m_platform.desktop.workspaceApplications.activate(entry.pid);
}

void WindowStackManager::raiseWindow(const WindowEntry& entry)
{
    raiseAndActivate(entry, true);
}

void WindowStackManager::restoreMinimizedWindow(const WindowEntry& entry)
{
    // The kept axWindow is used directly, because a minimised entry has no window number to look
    // up. An entry without it takes the ordinary raise below.
    if (entry.isMinimized && entry.axWindow) {
        const WindowElement window = *entry.axWindow;
        (void)m_platform.desktop.windowElements.setMinimized(window, false);
        const pid_t pid = entry.pid;
        // Activation waits for the unminimise request to take effect. The window and pid are
        // copied for the delayed work, and if the window refuses, its application is activated
        // instead.
        later(raiseAfterRestoreDelay, [window, pid](WindowStackManager& m) {
            if (m.m_platform.desktop.windowElements.activate(window) != WindowElementError::none)
                m.m_platform.desktop.workspaceApplications.activate(pid);
        });
        return;
    }
    raiseWindow(entry);
}
