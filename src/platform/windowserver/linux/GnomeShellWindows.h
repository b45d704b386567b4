#pragma once

#include "platform/accessibility/WindowElements.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <QDBusConnection>
#include <QHash>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class GnomeShellWindowsReceiver;

// Other applications' windows under GNOME Shell on Wayland, through the program's shell
// extension (the one that reports the targets). The extension pushes the window list (front to
// back, with frames, titles, processes, applications and the minimised state), the focused
// window and each monitor's work area whenever they change; this keeps the latest as a mirror,
// so reads never wait on the shell. Writes are requests the extension carries out
// (Meta.Window's move_frame, move_resize_frame, minimize, unmaximize, raise and activation);
// they do not wait either: until the shell shows a frame asked for (or a second passed), reads
// give that frame. The extension takes requests only from the owner of the program's
// bus name, and pushes are taken only from the shell. Main thread only, except picture().
class GnomeShellWindows final : public WindowElements, public WindowList, public WorkspaceApplications {
public:
    struct Options {
        // The bus the shell is on (the session bus in the program).
        QDBusConnection bus = QDBusConnection::sessionBus();
    };
    // On the session bus.
    GnomeShellWindows();
    explicit GnomeShellWindows(Options options);
    ~GnomeShellWindows() override;
    GnomeShellWindows(const GnomeShellWindows&) = delete;
    GnomeShellWindows& operator=(const GnomeShellWindows&) = delete;

    // How many window lists the extension pushed; tests wait on it.
    quint64 updates() const;
    // A monitor as the shell lays it out: its frame and the work area its panels leave, in the
    // shell's logical pixels (Qt's points), and its device pixels per logical pixel.
    struct Monitor {
        QRectF frame;
        QRectF workArea;
        double scale = 1;
    };
    // The monitors; absent until the extension sent them.
    std::optional<QList<Monitor>> monitors() const;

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

private:
    // Asks the extension to do `action` to the window; the rectangle's parts are its arguments.
    WindowElementError request(const WindowElement& window, const QString& action, QRect arguments = {});

    // Asks for the window's frame: `position` or `size` given, the other part as last asked
    // for while the shell may not show it yet, else as the shell shows it.
    WindowElementError requestFrame(const WindowElement& window, std::optional<QPointF> position,
                                    std::optional<QSizeF> size);

    // The frame last asked for, while the shell does not show it yet and it is recent: the
    // client resizes when it gets to it, and reads taken meanwhile give what was asked for.
    std::optional<QRectF> pendingFrame(quint64 window, const QRectF& shown) const;

    struct Requested {
        QRectF frame;
        qint64 at = 0;  // ms since the epoch
    };
    mutable QHash<quint64, Requested> m_requested;
    std::unique_ptr<GnomeShellWindowsReceiver> m_receiver;
};
