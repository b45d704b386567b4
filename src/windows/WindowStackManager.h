#pragma once

#include "platform/screens/Screens.h"
#include "windows/WindowEntry.h"

#include <QList>
#include <QPointF>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct Platform;
struct WindowListRecord;
class WindowStackPanels;

// The windows of other applications: the on-screen stack front to back, the browse list of
// the screen under the pointer, and the actions that rotate the stack and browse the list,
// showing a panel for 0.22 s before raising the chosen window. Keeps no state between calls.
// Main thread, except that selector row images are made on a background queue.
class WindowStackManager {
public:
    using Runner = std::function<void(std::function<void()>)>;
    static constexpr int minimumSide = 80;
    static constexpr int minimumPictureSide = 50;

    // `background` runs picture work off the main thread, `main` hands results back to it.
    WindowStackManager(const Platform& platform, WindowStackPanels& panels, Runner background, Runner main);
    ~WindowStackManager();

    QList<WindowEntry> stackWindows() const;
    QList<WindowEntry> minimizedWindows() const;
    QList<WindowEntry> browseWindows(QPointF point) const;
    QList<WindowEntry> buildBrowseEntries(QPointF point) const;
    std::optional<ScreenInfo> screenContaining(QPointF point) const;

    // Entry points of the actions: each schedules its work on the main queue and returns.
    void rotateStackUp(QPointF point);
    void rotateStackDown(QPointF point);
    void browseLeft(QPointF point) { browse(-1, point); }
    void browseRight(QPointF point) { browse(+1, point); }
    void browse(int step, QPointF point);

    // Shows the stack selector with a row per window and starts taking the rows' pictures, each
    // delivered with this showing's number; nothing is raised (the caller chooses).
    void openStackSelector(const QList<WindowEntry>& list, int index, QPointF point);

    void raiseWindow(const WindowEntry& entry);
    void restoreMinimizedWindow(const WindowEntry& entry);
    std::optional<WindowElement> findAXWindow(const WindowEntry& entry) const;

private:
    void rotate(bool up, QPointF point);
    void showStackSelector(const QList<WindowEntry>& list, int index, QPointF point);
    void loadRowImages(const QList<WindowEntry>& list, quint64 showing);
    void showBrowseOverlay(const QList<WindowEntry>& list, int index, QPointF point);
    void raiseAndActivate(const WindowEntry& entry, bool logFailure);
    void later(std::chrono::milliseconds delay, std::function<void(WindowStackManager&)> work);
    bool available(const char* action) const;
    void logError(const QString& message) const;

    const Platform& m_platform;
    WindowStackPanels& m_panels;
    Runner m_background;
    Runner m_main;
    std::shared_ptr<WindowStackManager*> m_self;  // held weakly by scheduled work
};

// A window-list record read as a listed window: none when its layer, owner, number or bounds
// is missing, or its bounds lack a height; a missing x, y or width reads as 0.
struct ListedWindow {
    qint64 layer = 0;
    bool isOnscreen = false;
    WindowEntry entry;
};
std::optional<ListedWindow> listedWindow(const WindowListRecord& record);
