#pragma once

#include "base/AtomicSnapshot.h"
#include "platform/targets/InputTargets.h"
#include "platform/targets/TargetProcesses.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <sys/types.h>

class SwayIpc;
class WaylandConnection;
struct wl_callback;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

// The targets on a wlroots compositor (sway, Hyprland, labwc, river), followed by a thread
// with a Wayland connection of its own: the compositor's toplevel list names each window's app
// id and says which one is activated. That window is the target of keys and, since these
// compositors do not say which window is under the pointer, of pointer events too. Its app id
// is published as the desktop-file id the application picker lists. Where the compositor's
// IPC socket is given (sway), the activated window's process is asked of it; otherwise events
// name no process.
class WlrootsInputTargets final : public InputTargets {
public:
    struct Options {
        // The desktop-file id of an app id, called on the tracker's thread; by default
        // desktopFileIdOfAppId over the XDG applications folders.
        std::function<QString(const QString&)> application;
        // sway's IPC socket ($SWAYSOCK); empty: no process is asked for.
        QString swaySocket;
        // What the scheme matching asks about the focused window's process, looked up on the
        // tracker's thread.
        TargetProcesses::Lookups processes;
    };

    // Starts following the compositor that $WAYLAND_DISPLAY names; none when there is none, or
    // it offers no toplevel list.
    static std::unique_ptr<WlrootsInputTargets> start(Options options);
    ~WlrootsInputTargets() override;
    WlrootsInputTargets(const WlrootsInputTargets&) = delete;
    WlrootsInputTargets& operator=(const WlrootsInputTargets&) = delete;

    InputTargetsSnapshot current() const override;
    bool process(qint32 processId, TargetProcess& out) const override;
    void setNewTargetHeard(std::function<void(qint32)> heard) const override;
    // How many times targets were published; tests wait on it.
    quint64 answers() const { return m_answers.load(); }

    // The desktop entry an app id names in `folders` (searched in order): "<app id>.desktop",
    // else the same in lower case (many toolkits' app ids are a capitalised program name);
    // the app id itself when neither is there.
    static QString desktopFileIdOfAppId(const QString& appId, const QStringList& folders);

    struct Toplevel;

private:
    friend struct WlrootsToplevelEvents;
    explicit WlrootsInputTargets(Options options);
    void run();
    void toplevelDone(Toplevel& toplevel);
    void toplevelClosed(Toplevel& toplevel);
    // The focus left its window: published once the compositor has told all it had to tell.
    void focusLeft();
    static void focusSettled(void* data, wl_callback* callback, uint32_t);
    void publish();
    // The process of the focused window with this app id, asked of sway.
    qint32 swayProcessOf(const QString& appId);

    static void managerToplevel(void* data, zwlr_foreign_toplevel_manager_v1* manager,
                                zwlr_foreign_toplevel_handle_v1* handle);
    static void managerFinished(void* data, zwlr_foreign_toplevel_manager_v1* manager);

    Options m_options;
    TargetProcesses m_processes;
    std::unique_ptr<WaylandConnection> m_connection;
    zwlr_foreign_toplevel_manager_v1* m_manager = nullptr;
    AtomicSnapshot<InputTargetsSnapshot> m_published;
    std::atomic<quint64> m_answers{0};
    std::thread m_thread;

    // Tracker thread only.
    std::vector<std::unique_ptr<Toplevel>> m_toplevels;
    Toplevel* m_focused = nullptr;
    wl_callback* m_focusLeft = nullptr;  // a round trip after the focus left its window
    std::unique_ptr<SwayIpc> m_sway;  // made at the first question
    InputTargetsSnapshot m_targets;
};
