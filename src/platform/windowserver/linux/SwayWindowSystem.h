#pragma once

#include "platform/accessibility/WindowElements.h"
#include "platform/session/linux/SwayTree.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <QHash>
#include <QSet>
#include <QTimer>

#include <map>
#include <memory>
#include <mutex>

class DesktopEntryFolders;
class SwayIpc;

// Other applications' windows on sway, read from and moved through its IPC socket: each read
// asks for the layout tree, each write is a command on the window's container (`[con_id=N]`).
// An element's id is the container's id; applications are told apart by process (windows
// without one by app id, under keys below zero that are no process ids), named and drawn by
// the desktop entry their app id names.
//
// sway tiles windows: moving or resizing one floats it first. It has no minimised state:
// a minimised window goes to the scratchpad and comes back from it (tiled again when it was).
// It has no stacking order either: the list runs from front to back as sway draws each
// workspace (its floating windows top first), then the tiled windows by the focus stack, the
// most recently focused first; workspaces and outputs likewise by their focus (asked by the
// focus alone, floating and tiled windows together by it). The program's own overlays are
// listed above the windows (layer 1). It gives no pictures of windows.
class SwayWindowSystem final : public WindowElements, public WindowList, public WorkspaceApplications {
public:
    // `socketPath`: sway's IPC socket ($SWAYSOCK).
    explicit SwayWindowSystem(QString socketPath);
    ~SwayWindowSystem() override;

    // WindowElements
    bool isAvailable() const override;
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

    using View = SwayTree::View;

private:
    // The windows front to back (with `byFocus`, by the focus alone); none when sway does not answer.
    std::optional<std::vector<View>> views(bool byFocus = false) const;
    std::optional<View> view(const WindowElement& window) const;
    // Runs `commands` on the window's container, when the window still exists; floats it first
    // when `floating`.
    WindowElementError command(const WindowElement& window, const QString& commands, bool floating = false);
    static QString moveCommand(QPointF position);
    static QString resizeCommand(QSizeF size);
    // The window's frame; where it does not hold the frame last asked for, after asking again
    // and a moment's wait.
    std::optional<QRectF> frame(const WindowElement& window) const;
    // Notes a frame asked for, checked once the client has had time to follow.
    void request(const WindowElement& window, std::optional<QPointF> position, std::optional<QSizeF> size);
    // Asks again for the frames that did not hold.
    void settleFrames();
    QList<WorkspaceApplication> applications(std::optional<pid_t> only) const;
    // What the desktop entry of an app id gives: its name and icon.
    const WorkspaceApplication& described(const QString& appId) const;

    std::unique_ptr<SwayIpc> m_ipc;
    std::unique_ptr<DesktopEntryFolders> m_entries;
    mutable std::map<QString, pid_t> m_groups;  // app ids of windows without a process
    mutable QHash<QString, WorkspaceApplication> m_described;
    // The frames last asked for, checked until they hold. sway takes the size of a floating
    // window from each frame its client draws, so a frame drawn late for an earlier size
    // (while an animation asks for many) would otherwise have the last word.
    struct RequestedFrame {
        std::optional<QPointF> position;
        std::optional<QSizeF> size;
        int tries = 0;
        int held = 0;  // checks in a row that found it
    };
    QHash<qint64, RequestedFrame> m_requested;
    static bool holds(const View& view, const RequestedFrame& requested);
    void reassert(qint64 id, const RequestedFrame& requested) const;
    QTimer m_settle;
    // Windows that were tiled when they were minimised, tiled again when restored.
    QSet<qint64> m_tiledBeforeMinimizing;
    // The windows shown at the last reading of the list, for pictures asked from any thread.
    mutable std::mutex m_shownLock;
    mutable QSet<quint32> m_shown;
};
