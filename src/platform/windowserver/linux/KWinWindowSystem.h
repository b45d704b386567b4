#pragma once

#include "platform/accessibility/WindowElements.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <QDBusConnection>
#include <QHash>
#include <QJsonObject>
#include <QRectF>

#include <memory>
#include <optional>

class KWinWindowsReceiver;

// Other applications' windows under KWin on Wayland, where no client may read or move another
// one's window. A KWin script, loaded over D-Bus, tells the program the windows (frame,
// caption, process, resource class, desktop file, minimised, stacking, workspace), the active
// window and each monitor's work area whenever one of them changes; reads answer from that
// copy, with no call to KWin. Writes (move, resize, minimise, raise, activate, unmaximise)
// are handed to the script, which asks for them over the bus and performs them. Calls from
// anyone but the owner of KWin's bus name are refused. An element's id is the script's
// number for the window, also the window list's number. Main thread only.
class KWinWindowSystem final : public WindowElements, public WindowList, public WorkspaceApplications {
public:
    // One window as KWin last told it.
    struct Window {
        quint32 id = 0;
        pid_t pid = 0;
        QString caption;
        QString resourceClass;
        QString desktopFile;  // desktop-file id; may be empty
        QRectF frame;
        bool minimized = false;
        bool shown = true;  // on the current workspace and not hidden (minimised aside)
        WindowRole role = WindowRole::standard;
        qint64 layer = 0;
        bool regular = true;  // an ordinary window listed among the user's applications
        bool settling = false;  // KWin has yet to give it the frame last asked for
    };
    // One monitor: its frame and what panels leave of it.
    struct Output {
        QRectF frame;
        QRectF workArea;
    };
    // What the script tells at each change.
    struct State {
        QList<Window> windows;  // back to front
        quint32 active = 0;
        QList<Output> outputs;
        quint64 performed = 0;  // the number of the last command the script carried out
    };

    // Registers the receiver on `bus` and loads the script into KWin when it is there.
    explicit KWinWindowSystem(QDBusConnection bus = QDBusConnection::sessionBus());
    ~KWinWindowSystem() override;
    KWinWindowSystem(const KWinWindowSystem&) = delete;
    KWinWindowSystem& operator=(const KWinWindowSystem&) = delete;

    // The monitors with their work areas, in the points of Qt's screens; absent until KWin
    // told them.
    std::optional<QList<Output>> outputs() const;

    // The state in a report of the script (JSON); absent when it is not one.
    static std::optional<State> parseState(const QByteArray& json);
    // The script KWin runs, calling back to `service` at `path`.
    static QString scriptSource(const QString& service, const QString& path);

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
    void whenSettled(const WindowElement& window, std::function<void()> settled) override;

    // WindowList
    std::optional<QList<WindowListRecord>> windows(unsigned options) const override;
    // KWin gives its windows' pictures only to its own effects: none here (readers show the
    // application's icon and title instead); a window not shown now is reported unmapped.
    WindowPicture picture(quint32 number) const override;

    // WorkspaceApplications
    QList<WorkspaceApplication> runningApplications() const override;
    std::optional<WorkspaceApplication> application(pid_t pid) const override;
    std::optional<WorkspaceApplication> frontmostApplication() const override;
    bool activate(pid_t pid) override;

private:
    const Window* find(quint32 id) const;
    // Hands a command about a known window to the script.
    WindowElementError command(const WindowElement& window, QJsonObject command);
    QList<WorkspaceApplication> applications(std::optional<pid_t> only) const;
    QImage icon(const Window& window) const;

    std::unique_ptr<KWinWindowsReceiver> m_receiver;
    mutable QHash<QString, QImage> m_icons;  // by desktop-file id
};
