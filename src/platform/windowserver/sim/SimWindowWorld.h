#pragma once

#include "platform/accessibility/WindowElements.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <QRectF>
#include <QStringList>

#include <mutex>

// Applications and their windows described as data, seen through the window facilities.
// Windows are listed front to back in `windows`; an element's id is its window number.
class SimWindowWorld final : public WindowElements, public WindowList, public WorkspaceApplications {
public:
    struct App {
        pid_t pid = 0;
        std::optional<QString> name;
        bool regular = true;
        bool windowsReadable = true;  // false: its window list cannot be read
        QImage icon = QImage();
        QString windowInstance = QString();
    };
    struct Window {
        quint32 number = 0;
        pid_t pid = 0;
        QRectF frame;
        std::optional<QString> title;
        // The name the window list reports when it differs from the title.
        std::optional<QString> listName;
        // The bounds the window list reports when they differ from the frame.
        std::optional<QRectF> listBounds;
        WindowRole role = WindowRole::standard;
        std::optional<bool> minimized = false;  // absent: the window does not report it
        qint64 layer = 0;
        int desktop = 0;                   // -1: on every desktop
        bool desktopElement = false;       // the desktop background
        QSizeF minimumSize;                // the application widens a smaller size to this
        bool refusesWrites = false;        // moving, resizing and minimising fail
        bool maximized = false;            // moves and resizes are ignored until unmaximised
        QRectF unmaximizedFrame;           // the frame it gets back when unmaximised
        bool frameUnreadable = false;      // position and size cannot be read
        std::optional<QSize> pictureSize;  // absent: the frame's size
    };

    SimWindowWorld() = default;

    // WindowElements
    bool isAvailable() const override { return available; }
    std::optional<QList<WindowElement>> applicationWindows(pid_t pid) const override;
    FocusedWindowAnswer focusedWindow(pid_t pid) const override;
    std::optional<QPointF> position(const WindowElement& window) const override;
    std::optional<QSizeF> size(const WindowElement& window) const override;
    std::optional<bool> isMinimized(const WindowElement& window) const override;
    std::optional<QString> title(const WindowElement& window) const override;
    std::optional<WindowRole> role(const WindowElement& window) const override;
    WindowElementError setPosition(const WindowElement& window, QPointF position) override;
    WindowElementError setSize(const WindowElement& window, QSizeF size) override;
    WindowElementError setMinimized(const WindowElement& window, bool minimized) override;
    WindowElementError raise(const WindowElement& window) override;
    WindowElementError activate(const WindowElement& window) override;
    WindowElementError unmaximize(const WindowElement& window) override;

    // WindowList
    std::optional<QList<WindowListRecord>> windows(unsigned options) const override;
    WindowPicture picture(quint32 number) const override;

    // WorkspaceApplications
    QList<WorkspaceApplication> runningApplications() const override;
    std::optional<WorkspaceApplication> application(pid_t pid) const override;
    std::optional<WorkspaceApplication> frontmostApplication() const override;
    bool activate(pid_t pid) override;

    // The world, to be arranged by tests (main thread, or under lock() while pictures are made).
    std::unique_lock<std::mutex> lock() const { return std::unique_lock(m_mutex); }
    Window* window(quint32 number);
    const Window* window(quint32 number) const;
    void close(quint32 number);  // the window disappears; its handles go stale
    void quit(pid_t pid);        // the application and its windows disappear

    bool available = true;
    QList<App> apps;
    QList<Window> stack;  // front to back
    std::optional<pid_t> frontmost;
    int currentDesktop = 0;
    bool listReadable = true;
    // What was done to the world, in order: "raise 3", "activate 100" (activating a window raises it, then
    // activates its application), "unmaximize 3", "minimize 3", "restore 3", "frame 3 x,y wxh" (one line per
    // position or size write).
    QStringList calls;
    mutable int pictureRequests = 0;
    mutable int windowListReads = 0;  // reads of an application's window list

private:
    const App* findApp(pid_t pid) const;
    bool onScreen(const Window& window) const;
    void record(const QString& call);
    // Applies change to the element's window unless it is gone or refuses writes.
    template <typename Change>
    WindowElementError write(const WindowElement& element, Change&& change);

    mutable std::mutex m_mutex;
};
