/*
 * Learns from a GNOME Shell extension where input goes and publishes it for other threads. The
 * extension's JavaScript is built here and written to disk; a receiver on its own thread asks the
 * extension over D-Bus to report, checks each report, works out the application, and publishes
 * first the process and then the targets. When the shell goes or restarts or the extension stops,
 * the targets fall back to unknown until new reports come. The public class starts that thread,
 * ends the receiver on it before stopping it, and otherwise reads published values or passes
 * listeners on.
 */
#include "platform/targets/linux/GnomeShellInputTargets.h"

#include "platform/targets/TargetProcesses.h"

#include "platform/targets/linux/GnomeShellExtensionForm.h"
#include "platform/targets/linux/KWinInputTargets.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <chrono>

namespace {

const QString kGnomeShellInputTargetsShellService = QStringLiteral("org.gnome.Shell");
// Where the program takes the extension's reports.
const QString kGnomeShellObjectPath = QStringLiteral("/org/tervalin/GnomeShellTargets");
// The script gets this path and interface as %3 and %4 and calls the method target there.
// handleMessage() goes by the method name and the sender and does not look at the interface.
const QString kGnomeShellInterface = QStringLiteral("org.tervalin.GnomeShellTargets");
// Where the extension takes the program's request, on the shell's connection.
const QString kExtensionPath = QStringLiteral("/org/tervalin/ShellTargets");
// Calls go the other way here: the program calls Follow on this path, and the extension emits
// Ready and Leaving from it.
const QString kExtensionInterface = QStringLiteral("org.tervalin.ShellTargets");

// The shell's own JavaScript: the extension reports targets to whoever last called Follow and
// the windows to whoever last called Watch, both only to the owner of the program's bus name
// whose process runs `executable`.
GnomeShellExtensionScript extensionScript(const QString& executable)
{
    // The libraries and modules have to cover each name the body takes from the shell, since the
    // import lines are made from these lists alone: a name left out is undefined when the script
    // runs. className must match the class in the body, because the lines added after the body
    // create it with new.
    GnomeShellExtensionScript script{.libraries = {QStringLiteral("Gio"), QStringLiteral("GLib"), QStringLiteral("Meta"),
                                                   QStringLiteral("Shell"), QStringLiteral("St")},
                                     .shellModules = {{QStringLiteral("Main"), QStringLiteral("ui/main")}},
                                     .body = {},
                                     .className = QStringLiteral("TargetsExtension")};
    // arg() with ten values fills the markers in one pass, so a percent sign inside a value is not
    // replaced again. A percent sign directly followed by a digit elsewhere in the script would be
    // taken for a marker. The last value is a JSON array holding the path, and %10[0] takes the
    // path out: JSON escapes quotes and backslashes, so they cannot end the string early. The
    // values are fixed when the file is written, so a changed name or path reaches the shell only
    // when it loads a newly written script.
    script.body = QStringLiteral(
               R"JS(// Tells Tervalin which window has the focus and which lies under the pointer, and lets it list,
// move, size, minimise and activate windows. Answers the program only: the caller must own its
// bus name and run its executable.

const PATH = "%1", IFACE = "%2", TARGET_PATH = "%3", TARGET_IFACE = "%4";
const PROGRAM = "%5", WINDOWS_PATH = "%6", WINDOWS_IFACE = "%7", CLIPBOARD_PATH = "%8", CLIPBOARD_IFACE = "%9";
const XML = `<node><interface name="${IFACE}"><method name="Follow"/><method name="Watch"/>
<method name="Act"><arg type="t" direction="in"/><arg type="s" direction="in"/><arg type="i" direction="in"/>
<arg type="i" direction="in"/><arg type="i" direction="in"/><arg type="i" direction="in"/><arg type="b" direction="out"/></method>
<method name="Picture"><arg type="t" direction="in"/><arg type="h" direction="in"/><arg type="s" direction="out"/></method>
<method name="Screenshot"><arg type="h" direction="in"/><arg type="s" direction="out"/></method>
<method name="WatchClipboard"/><method name="ClipboardTypes"><arg type="as" direction="out"/></method>
<method name="ClipboardRead"><arg type="s" direction="in"/><arg type="h" direction="in"/><arg type="b" direction="out"/></method>
<method name="ClipboardSetText"><arg type="s" direction="in"/><arg type="b" direction="out"/></method>
<method name="Workspace"><arg type="i" direction="in"/></method><method name="ShowDesktop"/>
<signal name="Ready"/><signal name="Leaving"/></interface></node>`;
const DENIED = "org.freedesktop.DBus.Error.AccessDenied";
// The program's executable, as the kernel names it for a process running it.
const EXECUTABLE = %10[0];

// The executable a process runs, or null where it cannot be read (another user's process, or
// one that made itself unreadable). A program updated while it runs still runs its file.
function executableOf(pid) {
    try {
        const path = GLib.file_read_link(`/proc/${pid}/exe`);
        return path.endsWith(" (deleted)") ? path.slice(0, -" (deleted)".length) : path;
    } catch (e) {
        return null;
    }
}

// Asks the bus `method` with one string; `then` gets the answer, or null for an error.
function askBus(method, argument, then) {
    Gio.DBus.session.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        new GLib.Variant("(s)", [argument]), null, Gio.DBusCallFlags.NONE, -1, null, (connection, result) => {
            let answer = null;
            try {
                answer = connection.call_finish(result).deep_unpack()[0];
            } catch (e) {
                // no answer
            }
            then(answer);
        });
}

// The application a window belongs to, as a desktop-file id where the shell knows one.
function appIdOf(w) {
    let app = w.get_sandboxed_app_id() || w.get_gtk_application_id() || "";
    if (!app) {
        const tracked = Shell.WindowTracker.get_default().get_window_app(w);
        const id = tracked ? tracked.get_id() : "";
        if (id && !id.startsWith("window:"))
            app = id;
    }
    return app;
}

function kindOf(w) {
    switch (w.get_window_type()) {
    case Meta.WindowType.NORMAL: return "normal";
    case Meta.WindowType.DIALOG:
    case Meta.WindowType.MODAL_DIALOG: return "dialog";
    case Meta.WindowType.UTILITY: return "utility";
    case Meta.WindowType.TOOLBAR: return "toolbar";
    case Meta.WindowType.DESKTOP: return "desktop";
    case Meta.WindowType.DOCK: return "dock";
    default: return "other";
    }
}

function managedWindows() {
    return global.get_window_actors().map(a => a.get_meta_window()).filter(w => w && !w.is_override_redirect());
}

// One line per window and the monitors with their work areas, for the program's mirror.
function windowsState() {
    const tracker = Shell.WindowTracker.get_default();
    const active = global.workspace_manager.get_active_workspace();
    const windows = global.display.sort_windows_by_stacking(managedWindows()).reverse().map(w => {
        const r = w.get_frame_rect();
        const app = tracker.get_window_app(w);
        return {
            id: w.get_id(), title: w.get_title() || "", pid: w.get_pid(), app: appIdOf(w),
            name: (app && app.get_name()) || w.get_wm_class() || "", instance: w.get_wm_class_instance() || "",
            x: r.x, y: r.y, width: r.width, height: r.height, kind: kindOf(w), above: w.is_above(),
            minimized: w.minimized, listed: !w.is_skip_taskbar(),
            shown: !w.minimized && (w.is_on_all_workspaces() || w.get_workspace() === active),
        };
    });
    const monitors = [];
    for (let i = 0; i < global.display.get_n_monitors(); ++i) {
        const m = global.display.get_monitor_geometry(i);
        const a = active.get_work_area_for_monitor(i);
        monitors.push({ x: m.x, y: m.y, width: m.width, height: m.height, scale: global.display.get_monitor_scale(i),
            area: { x: a.x, y: a.y, width: a.width, height: a.height } });
    }
    const focus = global.display.focus_window;
    return JSON.stringify({ focus: focus ? focus.get_id() : 0, windows, monitors });
}

class TargetsExtension {
    enable() {
        this._program = null;
        this._destination = null;
        this._watcher = null;
        this._clipboardWatcher = null;
        this._sent = null;
        this._pushId = 0;
        this._settleId = 0;
        this._wanted = new Map();
        this._groups = new Map();
        this._tracked = new Map();
        this._pointerWindow = undefined;
        this._pointerX = -1;
        this._pointerY = -1;
        this._selection = global.display.get_selection();
        this._cursor = typeof global.backend.get_cursor_tracker === "function" ? global.backend.get_cursor_tracker()
            : Meta.CursorTracker.get_for_display(global.display);
        this._object = Gio.DBusExportedObject.wrapJSObject(XML, this);
        this._object.export(Gio.DBus.session, PATH);
        // A new owner of the program's name is a new program: it asks again on Ready.
        this._nameId = Gio.bus_watch_name_on_connection(Gio.DBus.session, PROGRAM, Gio.BusNameWatcherFlags.NONE,
            (connection, name, owner) => {
                if (owner !== this._program) {
                    this._forget();
                    this._object.emit_signal("Ready", null);
                }
            }, () => this._forget());
        // A program that asked before the extension ran asks again.
        this._object.emit_signal("Ready", null);
    }

    disable() {
        if (this._pushId)
            GLib.source_remove(this._pushId);
        if (this._settleId)
            GLib.source_remove(this._settleId);
        this._wanted = null;
        Gio.bus_unwatch_name(this._nameId);
        this._forget();
        // The program forgets what it was told and waits for the next Ready.
        this._object.emit_signal("Leaving", null);
        this._object.unexport();
        this._object = null;
    }

    // Connects a group of signals ([object, signal, handler] each, from `signals()`) while `on`,
    // else disconnects them: the extension follows nothing that no one listens to.
    _connectGroup(name, on, signals) {
        const held = this._groups.get(name);
        if (on && !held) {
            this._groups.set(name, signals().map(([object, signal, handler]) => [object, object.connect(signal, handler)]));
        } else if (!on && held) {
            held.forEach(([object, id]) => object.disconnect(id));
            this._groups.delete(name);
        }
    }

    // Follows what the program listens to: the targets while it follows them (the pointer as
    // the cursor moves, never on a timer), the windows while it watches them, the clipboard
    // while it watches that; nothing while no one listens.
    _listen() {
        this._connectGroup("targets", !!this._destination, () => [
            [global.display, "notify::focus-window", () => this._sendFocus()],
            [global.display, "restacked", () => this._followPointer(true)],
            [this._cursor, "position-invalidated", () => this._followPointer(false)],
        ]);
        const watching = !!this._watcher;
        this._connectGroup("windows", watching, () => [
            [global.display, "notify::focus-window", () => this._pushSoon()],
            [global.display, "restacked", () => this._pushSoon()],
            [global.display, "window-created", (display, w) => this._track(w)],
            [global.display, "workareas-changed", () => this._pushSoon()],
            [global.workspace_manager, "active-workspace-changed", () => this._pushSoon()],
            [Main.layoutManager, "monitors-changed", () => this._pushSoon()],
        ]);
        if (watching) {
            managedWindows().forEach(w => this._track(w));
        } else {
            for (const [w, ids] of this._tracked)
                ids.forEach(id => w.disconnect(id));
            this._tracked.clear();
        }
        this._connectGroup("clipboard", !!this._clipboardWatcher, () => [
            [this._selection, "owner-changed", (selection, type) => {
                if (type === Meta.SelectionType.SELECTION_CLIPBOARD)
                    this._clipboardChanged();
            }],
        ]);
    }

    _forget() {
        this._desktopShown = null;
        this._program = null;
        this._destination = null;
        this._watcher = null;
        this._clipboardWatcher = null;
        this._listen();
    }

    // Calls `then` when the caller owns the program's bus name and its process runs the
    // program's executable (as the bus daemon knows the process), else refuses the call.
    _fromProgram(invocation, then) {
        const sender = invocation.get_sender();
        if (sender && sender === this._program) {
            then();
            return;
        }
        askBus("GetNameOwner", PROGRAM, owner => {
            if (!sender || owner !== sender) {
                invocation.return_dbus_error(DENIED, `only the owner of ${PROGRAM} may ask`);
                return;
            }
            askBus("GetConnectionUnixProcessID", sender, pid => {
                if (!pid || executableOf(pid) !== EXECUTABLE) {
                    invocation.return_dbus_error(DENIED, `only ${EXECUTABLE} may ask`);
                    return;
                }
                this._program = sender;
                then();
            });
        });
    }

    FollowAsync(parameters, invocation) {
        this._fromProgram(invocation, () => {
            this._destination = invocation.get_sender();
            this._listen();
            invocation.return_value(null);
            this._sendFocus();
            this._followPointer(true);
        });
    }

    WatchAsync(parameters, invocation) {
        this._fromProgram(invocation, () => {
            this._watcher = invocation.get_sender();
            this._sent = null;
            this._listen();
            invocation.return_value(null);
            this._push();
        });
    }

    ActAsync([id, action, x, y, width, height], invocation) {
        this._fromProgram(invocation, () =>
            invocation.return_value(new GLib.Variant("(b)", [this._act(id, action, x, y, width, height)])));
    }

    // Writes a picture of the window as PNG into the file passed; answers "" or why not.
    PictureAsync([id, index], invocation) {
        this._fromProgram(invocation, () => {
            const answer = why => invocation.return_value(new GLib.Variant("(s)", [why]));
            const w = managedWindows().find(w => w.get_id() === id);
            if (!w)
                return answer("gone");
            if (w.minimized || !w.showing_on_its_workspace())
                return answer("unmapped");
            const fds = invocation.get_message().get_unix_fd_list();
            let stream = null;
            try {
                stream = new Gio.UnixOutputStream({ fd: fds.get(index), close_fd: true });
                const content = w.get_compositor_private().paint_to_content(null);
                const texture = content ? content.get_texture() : null;
                if (!texture)
                    return answer("failed: no content");
                Shell.Screenshot.composite_to_stream(texture, 0, 0, -1, -1, 1, null, 0, 0, 1, stream,
                    (source, result) => {
                        try {
                            Shell.Screenshot.composite_to_stream_finish(result);
                            stream.close(null);
                            answer("");
                        } catch (e) {
                            answer(`failed: ${e.message}`);
                        }
                    });
            } catch (e) {
                answer(`failed: ${e.message}`);
            }
        });
    }

    // Writes the whole screen as PNG into the file passed; answers "" or why not.
    ScreenshotAsync([index], invocation) {
        this._fromProgram(invocation, () => {
            const answer = why => invocation.return_value(new GLib.Variant("(s)", [why]));
            try {
                const fds = invocation.get_message().get_unix_fd_list();
                const stream = new Gio.UnixOutputStream({ fd: fds.get(index), close_fd: true });
                new Shell.Screenshot().screenshot(false, stream, (source, result) => {
                    try {
                        source.screenshot_finish(result);
                        stream.close(null);
                        answer("");
                    } catch (e) {
                        answer(`failed: ${e.message}`);
                    }
                });
            } catch (e) {
                answer(`failed: ${e.message}`);
            }
        });
    }

    // Moves to the workspace `step` away from the active one; past the first or last, nowhere.
    WorkspaceAsync([step], invocation) {
        this._fromProgram(invocation, () => {
            const manager = global.workspace_manager;
            const index = manager.get_active_workspace_index() + step;
            if (index >= 0 && index < manager.get_n_workspaces())
                manager.get_workspace_by_index(index).activate(global.get_current_time());
            invocation.return_value(null);
        });
    }

    // Minimises the active workspace's windows; the next time, brings back those it minimised.
    ShowDesktopAsync(parameters, invocation) {
        this._fromProgram(invocation, () => {
            const hidden = (this._desktopShown || []).filter(w => managedWindows().includes(w) && w.minimized);
            if (hidden.length > 0) {
                hidden.forEach(w => w.unminimize());
                this._desktopShown = null;
            } else {
                const active = global.workspace_manager.get_active_workspace();
                this._desktopShown = managedWindows().filter(w => !w.minimized && w.located_on_workspace(active) &&
                    kindOf(w) !== "desktop" && kindOf(w) !== "dock" && !w.skip_taskbar);
                this._desktopShown.forEach(w => w.minimize());
            }
            invocation.return_value(null);
        });
    }

    WatchClipboardAsync(parameters, invocation) {
        this._fromProgram(invocation, () => {
            this._clipboardWatcher = invocation.get_sender();
            this._listen();
            invocation.return_value(null);
        });
    }

    ClipboardTypesAsync(parameters, invocation) {
        this._fromProgram(invocation, () => invocation.return_value(new GLib.Variant("(as)",
            [this._selection.get_mimetypes(Meta.SelectionType.SELECTION_CLIPBOARD)])));
    }

    // Writes the clipboard's data of one type into the file passed; answers whether all of it.
    ClipboardReadAsync([type, index], invocation) {
        this._fromProgram(invocation, () => {
            let stream = null;
            try {
                const fds = invocation.get_message().get_unix_fd_list();
                stream = new Gio.UnixOutputStream({ fd: fds.get(index), close_fd: true });
            } catch (e) {
                invocation.return_value(new GLib.Variant("(b)", [false]));
                return;
            }
            this._selection.transfer_async(Meta.SelectionType.SELECTION_CLIPBOARD, type, -1, stream, null,
                (selection, result) => {
                    let whole = true;
                    try {
                        selection.transfer_finish(result);
                    } catch (e) {
                        whole = false;
                    }
                    try {
                        stream.close(null);
                    } catch (e) {
                        whole = false;
                    }
                    invocation.return_value(new GLib.Variant("(b)", [whole]));
                });
        });
    }

    // Sets the clipboard to `text` as the shell's own (the shell drops one set by a client
    // without the focus); answers whether the clipboard holds text then.
    ClipboardSetTextAsync([text], invocation) {
        this._fromProgram(invocation, () => {
            St.Clipboard.get_default().set_text(St.ClipboardType.CLIPBOARD, text);
            const types = this._selection.get_mimetypes(Meta.SelectionType.SELECTION_CLIPBOARD);
            invocation.return_value(new GLib.Variant("(b)", [types.some(t => t.startsWith("text/plain"))]));
        });
    }

    _clipboardChanged() {
        if (!this._clipboardWatcher)
            return;
        const watcher = this._clipboardWatcher;
        Gio.DBus.session.call(watcher, CLIPBOARD_PATH, CLIPBOARD_IFACE, "changed", null, null,
            Gio.DBusCallFlags.NO_AUTO_START, -1, null, (connection, result) => {
                try {
                    connection.call_finish(result);
                } catch (e) {
                    if (this._clipboardWatcher === watcher) {
                        this._clipboardWatcher = null;
                        this._listen();
                    }
                }
            });
    }

    _act(id, action, x, y, width, height) {
        const w = managedWindows().find(w => w.get_id() === id);
        if (!w)
            return false;
        if (action === "frame") {
            this._frame(w, { x, y, width, height, tries: 4 });
        } else if (action === "minimize") {
            w.minimize();
        } else if (action === "unminimize") {
            w.unminimize();
        } else if (action === "unmaximize") {
            if (w.is_fullscreen())
                w.unmake_fullscreen();
            if (w.get_maximized())
                w.unmaximize(Meta.MaximizeFlags.BOTH);
        } else if (action === "raise") {
            w.raise();
        } else if (action === "activate") {
            Main.activateWindow(w);
        } else {
            return false;
        }
        return true;
    }

    // Position and size in one request: a move alone would ask the client for its current size
    // again, undoing a resize it has not carried out yet. A client given many sizes in a row
    // can stop at one of the earlier ones: the frame is asked for again until it holds.
    _frame(w, wanted) {
        w.move_resize_frame(true, wanted.x, wanted.y, wanted.width, wanted.height);
        this._wanted.set(w, wanted);
        if (!this._settleId)
            this._settleId = GLib.timeout_add(GLib.PRIORITY_DEFAULT, 250, () => this._settle());
    }

    _settle() {
        const managed = managedWindows();
        for (const [w, f] of this._wanted) {
            if (!managed.includes(w)) {
                this._wanted.delete(w);
                continue;
            }
            const r = w.get_frame_rect();
            const holds = r.x === f.x && r.y === f.y && r.width === f.width && r.height === f.height;
            if (holds || --f.tries < 0)
                this._wanted.delete(w);
            else
                w.move_resize_frame(true, f.x, f.y, f.width, f.height);
        }
        if (this._wanted.size > 0)
            return GLib.SOURCE_CONTINUE;
        this._settleId = 0;
        return GLib.SOURCE_REMOVE;
    }

    // Follows a window's changes that the program's mirror shows.
    _track(w) {
        if (this._tracked.has(w))
            return;
        const ids = ["position-changed", "size-changed", "notify::minimized", "notify::title", "workspace-changed"]
            .map(signal => w.connect(signal, () => this._pushSoon()));
        ids.push(w.connect("unmanaged", () => {
            const own = this._tracked.get(w);
            if (own)
                own.forEach(id => w.disconnect(id));
            this._tracked.delete(w);
            this._pushSoon();
        }));
        this._tracked.set(w, ids);
        this._pushSoon();
    }

    _pushSoon() {
        if (!this._watcher || this._pushId)
            return;
        this._pushId = GLib.idle_add(GLib.PRIORITY_DEFAULT_IDLE, () => {
            this._pushId = 0;
            this._push();
            return GLib.SOURCE_REMOVE;
        });
    }

    // Sends the windows' state to the program when it changed.
    _push() {
        if (!this._watcher)
            return;
        const state = windowsState();
        if (state === this._sent)
            return;
        this._sent = state;
        const watcher = this._watcher;
        Gio.DBus.session.call(watcher, WINDOWS_PATH, WINDOWS_IFACE, "windows", new GLib.Variant("(s)", [state]),
            null, Gio.DBusCallFlags.NO_AUTO_START, -1, null, (connection, result) => {
                try {
                    connection.call_finish(result);
                } catch (e) {
                    if (this._watcher === watcher) {
                        this._watcher = null;
                        this._listen();
                    }
                }
            });
    }

    _underPointer(x, y) {
        const actors = global.get_window_actors();
        for (let i = actors.length - 1; i >= 0; --i) {
            const w = actors[i].get_meta_window();
            if (!w || w.minimized || !w.showing_on_its_workspace())
                continue;
            const r = w.get_frame_rect();
            if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)
                return w;
        }
        return null;
    }

    _followPointer(always) {
        const [x, y] = global.get_pointer();
        const w = this._underPointer(x, y);
        if (!always && w === this._pointerWindow && x === this._pointerX && y === this._pointerY)
            return;
        this._pointerWindow = w;
        this._pointerX = x;
        this._pointerY = y;
        this._send("pointer", w, x, y);
    }

    _sendFocus() {
        const [x, y] = global.get_pointer();
        this._send("focus", global.display.focus_window, x, y);
    }

    _send(kind, w, x, y) {
        if (!this._destination)
            return;
        const app = w ? appIdOf(w) : "";
        const destination = this._destination;
        const parameters = new GLib.Variant("(sissudd)", [kind, w ? w.get_pid() : 0, w ? (w.get_wm_class() || "") : "",
            app, w ? (w.get_id() % 4294967296) : 0, x, y]);
        Gio.DBus.session.call(destination, TARGET_PATH, TARGET_IFACE, "target", parameters, null,
            Gio.DBusCallFlags.NO_AUTO_START, -1, null, (connection, result) => {
                try {
                    connection.call_finish(result);
                } catch (e) {
                    // The program is gone: report to no one until it asks again.
                    if (this._destination === destination) {
                        this._destination = null;
                        this._listen();
                    }
                }
            });
    }
}
)JS")
        .arg(kExtensionPath, kExtensionInterface, kGnomeShellObjectPath, kGnomeShellInterface,
             GnomeShellInputTargets::programBusName(), GnomeShellInputTargets::windowsObjectPath(),
             GnomeShellInputTargets::windowsInterface(), GnomeShellInputTargets::clipboardObjectPath(),
             GnomeShellInputTargets::clipboardInterface(),
             QString::fromUtf8(QJsonDocument(QJsonArray{executable}).toJson(QJsonDocument::Compact)));
    // The script checks a caller through the bus once and then remembers it as the program until
    // the name gets another owner or none. A window frame that does not hold is asked for again
    // every 250 ms: tries starts at 4, so four checks ask again and the fifth, which takes tries
    // to -1, gives up. A report whose call fails ends the reports until the next Follow, which is
    // why handleMessage() has to reply.
    return script;
}

}  // namespace

// Takes the extension's reports on its own thread (D-Bus delivers them to the thread an
// object lives on), asks the extension to report, and publishes.
class GnomeShellTargetsReceiver final : public QDBusVirtualObject {
public:
    // m_processes copies its lookups out of m_options, which works because m_options is declared
    // first and members are built in that order. The object is still on the creating thread here,
    // so what has to belong to the receiving thread is left to begin().
    explicit GnomeShellTargetsReceiver(GnomeShellInputTargets::Options options)
        : m_options(std::move(options)),
          m_processes({.application = m_options.application, .parent = m_options.parent, .group = m_options.group})
    {}

    // On the receiving thread.
    void begin()
    {
        // Set up before the owner is asked for below, so that a shell that comes or goes in
        // between is not missed. The watcher is made here and not in the constructor so that it
        // belongs to the receiving thread and its signals are handled there.
        m_watcher = new QDBusServiceWatcher(kGnomeShellInputTargetsShellService, m_options.bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
        QObject::connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             // Set before anything is asked of the new shell: handleMessage()
                             // compares senders with it and would otherwise refuse the first
                             // reports. It is empty when the shell left.
                             m_shell = owner;
                             // Done for a new owner as well, since the old shell's windows and
                             // focus say nothing about the new one.
                             forget();
                             if (!owner.isEmpty()) {
                                 // the shell came back, perhaps another version of it
                                 install();
                                 follow();
                             }
                         });
        // Taken before the first follow(), as the extension sends the focus and the pointer right
        // after it answers. When the path cannot be had, m_ready and m_leaving stay null, which
        // end() allows for.
        if (!m_options.bus.registerVirtualObject(kGnomeShellObjectPath, this)) {
            qWarning().noquote() << QStringLiteral(
                                        "events name no application: cannot take the shell's reports at %1")
                                        .arg(kGnomeShellObjectPath);
            return;
        }
        // The extension says when it starts, so that a program that asked too early asks again
        // (the bus calls a slot: the timer's, which then asks).
        m_ready = new QTimer(this);
        // Several Ready signals before the event loop turns restart the same timer, so they lead
        // to one follow().
        m_ready->setSingleShot(true);
        m_ready->setInterval(0);
        QObject::connect(m_ready, &QTimer::timeout, this, [this] { follow(); });
        // The bus connects to a slot by name, and this class declares no slots of its own, so the
        // signal starts the timer and the timer runs the lambda.
        m_options.bus.connect(kGnomeShellInputTargetsShellService, kExtensionPath, kExtensionInterface,
                              QStringLiteral("Ready"), m_ready, SLOT(start()));
        // The extension says when it is disabled: what it told is stale then.
        m_leaving = new QTimer(this);
        m_leaving->setSingleShot(true);
        m_leaving->setInterval(0);
        // m_running is read before forget() clears it: the warning comes only when the extension
        // had agreed to report, not for one that leaves before it answered.
        QObject::connect(m_leaving, &QTimer::timeout, this, [this] {
            if (m_running.load())
                qWarning().noquote() << QStringLiteral("events name no application: the shell extension %1 was disabled")
                                            .arg(GnomeShellInputTargets::extensionUuid());
            forget();
        });
        m_options.bus.connect(kGnomeShellInputTargetsShellService, kExtensionPath, kExtensionInterface,
                              QStringLiteral("Leaving"), m_leaving, SLOT(start()));
        // Blocks this thread until the bus answers. The reply is an error when no one owns the
        // name, which leaves m_shell empty. Otherwise m_shell holds the unique name, of the form
        // :1.23, which is what messages carry as their sender.
        const QDBusReply<QString> owner =
            m_options.bus.interface()->serviceOwner(kGnomeShellInputTargetsShellService);
        m_shell = owner.isValid() ? owner.value() : QString();
        if (m_shell.isEmpty()) {
            qWarning() << "events name no application: GNOME Shell is not on the session bus (yet)";
            // Not the end: the watcher above calls install() and follow() when the shell appears.
            return;
        }
        // Written before asking, so that the files are there to enable when follow() warns that
        // the extension does not answer. install() can wait several seconds for the shell's
        // version, and reports wait in the queue meanwhile.
        install();
        follow();
    }

    // Any thread.
    void setAvailabilityListener(std::function<void(bool)> listener)
    {
        // The listener is called with this lock held, so once this returns the former listener is
        // neither running nor called again. The new one is told later changes but not the present
        // state, which running() gives. A listener that calls this method would lock the mutex
        // twice on one thread.
        const std::lock_guard lock(m_listenerMutex);
        m_listener = std::move(listener);
    }

    // On the receiving thread.
    void end()
    {
        if (m_ended)
            return;
        // Set first, as follow() looks at it and sends nothing more.
        m_ended = true;
        // Deleted at once and not left to the destructor, so that an owner change can no longer
        // call install() or follow().
        delete m_watcher;
        m_watcher = nullptr;
        // Null when begin() gave up at registering the object. The arguments have to be those
        // given to connect(), else the bus keeps the connection.
        if (m_ready)
            m_options.bus.disconnect(kGnomeShellInputTargetsShellService, kExtensionPath, kExtensionInterface,
                                     QStringLiteral("Ready"), m_ready, SLOT(start()));
        if (m_leaving)
            m_options.bus.disconnect(kGnomeShellInputTargetsShellService, kExtensionPath, kExtensionInterface,
                                     QStringLiteral("Leaving"), m_leaving, SLOT(start()));
        m_options.bus.unregisterObject(kGnomeShellObjectPath);
        // Tells the listener, if the extension was running, on this thread and while the
        // destructor of GnomeShellInputTargets waits for end(). A listener that waits for the
        // destroying thread would block both.
        setRunning(false);
    }

    // Takes one report: the method name is checked first, then the sender, the number of arguments
    // and the kind, and nothing is stored until all four hold. False leaves the call to the bus
    // library, which answers it with an error of its own; true means that a reply or an error was
    // sent here. It runs on the receiving thread, so m_targets needs no lock.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1StringView("target"))
            return false;
        // Only the shell may say where input goes: any other client could send it anywhere.
        if (m_shell.isEmpty() || message.service() != m_shell) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                     QStringLiteral("only GNOME Shell reports targets")));
            return true;
        }
        // In the order the script packs them: kind, process, window class, application identifier,
        // window, pointer x and pointer y.
        const QVariantList arguments = message.arguments();
        if (arguments.size() != 7) {
            // An error also ends the extension's reports, since it drops its destination when a
            // call fails.
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("seven arguments")));
            return true;
        }
        const QString kind = arguments[0].toString();
        InputTarget target;
        // 0 when the focus or the pointer is on no window; the script then sends empty texts and
        // window 0 too.
        target.processId = qint32(arguments[1].toLongLong());
        // The script sends the window's id modulo 4294967296 to fit 32 bits, so id 4294967301
        // arrives as 5.
        target.window = quint32(arguments[4].toLongLong());
        target.setApplicationIdentifier(applicationOf(target.processId, arguments[2].toString(),
                                                      arguments[3].toString()));
        // Only the reported half changes; the other keeps what its own last report said. After
        // Follow the extension sends the focus first and then the pointer, so the first snapshot
        // after a forget() is known but has an empty pointer target.
        if (kind == QLatin1StringView("focus"))
            m_targets.focus = target;
        else if (kind == QLatin1StringView("pointer"))
            m_targets.pointer = target;
        else {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("focus or pointer")));
            return true;
        }
        // Both kinds carry the pointer's place, so a change of focus refreshes it as well.
        m_targets.pointerPlaceKnown = true;
        m_targets.pointerX = arguments[5].toDouble();
        m_targets.pointerY = arguments[6].toDouble();
        m_targets.known = true;
        // The time the report is handled here, not the time the shell saw the change: a wait on
        // the bus or in the queue does not show in it.
        m_targets.answeredAt = InputTargetsSnapshot::steadyNow();
        // The process first: a reader that sees the target's process finds it among these.
        m_processes.learnTarget(target.processId, target.applicationIdentifier());
        // Calls the new-target listener, if the process is new, before the targets below are
        // published: a listener that reads current() at that moment still gets the earlier ones.
        m_processes.publish();
        m_published.store(m_targets);
        // Raised after the store, so that whoever sees the count grow can read the report that
        // raised it or a newer one. Refused reports are not counted.
        m_answers.fetch_add(1);
        // The extension waits for this reply: a call that fails or times out makes it stop
        // reporting until Follow is called again.
        connection.send(message.createReply());
        return true;
    }

    // Describes the call for tools that ask the bus what is here; handleMessage() is not driven by
    // it. The seven types, s i s s u d d, have to agree with the variant the script builds and
    // with the order in which handleMessage() reads.
    QString introspect(const QString&) const override
    {
        return QStringLiteral(R"(<interface name="%1"><method name="target">
<arg name="kind" type="s" direction="in"/><arg name="pid" type="i" direction="in"/>
<arg name="wmClass" type="s" direction="in"/><arg name="appId" type="s" direction="in"/>
<arg name="window" type="u" direction="in"/><arg name="x" type="d" direction="in"/>
<arg name="y" type="d" direction="in"/></method></interface>)")
            .arg(kGnomeShellInterface);
    }

    // Any thread.
    bool findProcess(qint32 processId, TargetProcess& out) const { return m_processes.find(processId, out); }
    void setNewTargetHeard(std::function<void(qint32)> heard) const
    {
        m_processes.setNewTargetHeard(std::move(heard));
    }

    // Written by handleMessage() and forget() on the receiving thread and read by current() from
    // any thread.
    AtomicSnapshot<InputTargetsSnapshot> m_published;
    std::atomic<quint64> m_answers{0};
    // True from the extension's answer to Follow until it leaves, the shell's owner changes or the
    // receiver ends. It can be true before the first report, so it does not mean that the targets
    // are known.
    std::atomic<bool> m_running{false};

private:
    // Asks the extension to report to this program; it answers only once the user enabled it.
    void follow()
    {
        if (m_ended)
            return;
        // Sent without waiting, since the extension may first ask the bus twice who is calling; a
        // blocking call would hold up this thread meanwhile. No answer within 10000 ms counts as
        // an error.
        auto* call = new QDBusPendingCallWatcher(
            m_options.bus.asyncCall(QDBusMessage::createMethodCall(kGnomeShellInputTargetsShellService,
                                                                   kExtensionPath, kExtensionInterface,
                                                                   QStringLiteral("Follow")),
                                    10000),
            this);
        QObject::connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            // Later and not now: the watcher is still emitting the signal that runs this.
            call->deleteLater();
            // Also the case when the extension refuses: it answers only the owner of
            // programBusName() whose executable is the one written into the script.
            if (call->isError()) {
                qWarning().noquote()
                    << QStringLiteral("events name no application: the shell extension %1 does not answer (%2); "
                                      "enable it with: gnome-extensions enable %1")
                           .arg(GnomeShellInputTargets::extensionUuid(), call->error().message());
                // Nothing is tried again on a timer; the extension's next Ready or a new shell
                // leads to another follow().
                return;
            }
            if (!m_running.load())
                qInfo() << "events name their applications through the GNOME Shell extension";
            setRunning(true);
        });
    }

    // Writes the extension in the form the shell on the bus loads.
    void install()
    {
        // An empty folder turns the writing off; an extension already there is still asked by
        // follow().
        if (m_options.extensionsFolder.isEmpty())
            return;
        const int version = gnomeShellVersion(m_options.bus);
        // 0 would pass for a shell before 45 and get the older form written, so nothing is written
        // for an unknown version.
        if (version == 0) {
            qWarning().noquote() << QStringLiteral("cannot write the GNOME Shell extension: the shell's version is unknown");
            return;
        }
        // Written again each time the shell appears, so that the file carries the path of the
        // program that runs now and suits the shell on the bus now. A shell that has loaded an
        // earlier copy goes on with that until it loads the file again.
        if (GnomeShellInputTargets::installExtension(m_options.extensionsFolder, version))
            qInfo().noquote() << QStringLiteral("the GNOME Shell extension for GNOME Shell %1 is in %2; once enabled "
                                                "(gnome-extensions enable %3, or the Extensions application) events "
                                                "name their applications")
                                     .arg(version)
                                     .arg(m_options.extensionsFolder, GnomeShellInputTargets::extensionUuid());
        else
            qWarning().noquote() << QStringLiteral("cannot write the GNOME Shell extension into %1")
                                        .arg(m_options.extensionsFolder);
    }

    // What the extension or the shell told is stale: the targets are unknown until it reports anew.
    void forget()
    {
        // Reset as a whole: keeping one half would join a target of the old shell with one of the
        // new.
        m_targets = InputTargetsSnapshot{};
        // Published before the listener is told below, so that a listener that reads current()
        // does not get the stale targets. The process table is left as it is, since it describes
        // processes and not the shell's state.
        m_published.store(m_targets);
        setRunning(false);
    }

    void setRunning(bool running)
    {
        // exchange() gives the former value, so the listener hears changes only: when Leaving is
        // followed by the shell's exit, forget() runs twice and the listener is told false once.
        if (m_running.exchange(running) == running)
            return;
        const std::lock_guard lock(m_listenerMutex);
        if (m_listener)
            m_listener(running);
    }

private:
    // Chooses the name by falling back from the shell's identifier to the process and then to the
    // window class. With an empty appId, wmClass "Foo" and process 42, where no identifier comes
    // of the appId, it gives identify("Foo", 42) when that option is set, else what
    // application(42) finds, else "Foo".
    QString applicationOf(qint32 pid, const QString& wmClass, const QString& appId) const
    {
        const QString named = KWinInputTargets::desktopFileIdentifier(appId);
        // When set, its answer is final, even an empty one: the fallbacks below are not tried.
        if (m_options.identify)
            return m_options.identify(named.isEmpty() ? wmClass : named, pid);
        if (!named.isEmpty())
            return named;
        if (pid > 0 && m_options.application)
            if (const std::optional<QString> identifier = m_options.application(pid))
                return *identifier;
        // Empty when the window names no class either. learnTarget() then asks the application
        // lookup itself, as an empty name does not count as one given by the display.
        return wmClass;
    }

    // Has to stay above m_processes, which is built from it.
    GnomeShellInputTargets::Options m_options;
    TargetProcesses m_processes;
    QDBusServiceWatcher* m_watcher = nullptr;
    QTimer* m_ready = nullptr;
    QTimer* m_leaving = nullptr;
    // Guards m_listener, which is set from any thread and called on the receiving one.
    std::mutex m_listenerMutex;
    std::function<void(bool)> m_listener;
    QString m_shell;  // the shell's unique name on the bus
    bool m_ended = false;
    // The working copy, for the receiving thread only: a report changes one half of it and the
    // whole is then published.
    InputTargetsSnapshot m_targets;
};

// The folder name and the uuid in metadata.json both come from this, as GNOME Shell loads an
// extension only when the two agree.
QString GnomeShellInputTargets::extensionUuid()
{
    return QStringLiteral("targets@tervalin.org");
}

// The connection in the options has to own this name before Follow is sent: the extension asks the
// bus for the owner and refuses other callers. The extension also watches the name and forgets its
// listeners when the owner changes.
QString GnomeShellInputTargets::programBusName()
{
    return QStringLiteral("com.tervalin.Tervalin");
}

// The object carries the extension's other methods too, such as Watch, Act and ClipboardRead,
// besides the Follow used above.
QString GnomeShellInputTargets::extensionPath()
{
    return kExtensionPath;
}

QString GnomeShellInputTargets::extensionInterface()
{
    return kExtensionInterface;
}

// The extension calls the method windows here, with the windows and monitors as one JSON text, on
// the connection that last called Watch. It sends the text only when it differs from the last one
// sent.
QString GnomeShellInputTargets::windowsObjectPath()
{
    return QStringLiteral("/org/tervalin/GnomeShellWindows");
}

QString GnomeShellInputTargets::windowsInterface()
{
    return QStringLiteral("org.tervalin.GnomeShellWindows");
}

// The extension calls changed here, without arguments, when the clipboard gets a new owner; the
// data has to be fetched with ClipboardTypes and ClipboardRead.
QString GnomeShellInputTargets::clipboardObjectPath()
{
    return QStringLiteral("/org/tervalin/GnomeShellClipboard");
}

QString GnomeShellInputTargets::clipboardInterface()
{
    return QStringLiteral("org.tervalin.GnomeShellClipboard");
}

bool GnomeShellInputTargets::installExtension(const QString& extensionsFolder, int shellVersion)
{
    // The kernel's own link to the running file, since the extension compares it with the same
    // link of the calling process. A program started through a symbolic link is thus known by the
    // file the link leads to.
    return installExtensionFor(extensionsFolder, QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), shellVersion);
}

// The script written here refuses calls from a process that runs another executable than the one
// given. False when the folder or one of the files could not be written.
bool GnomeShellInputTargets::installExtensionFor(const QString& extensionsFolder, const QString& executable,
                                                 int shellVersion)
{
    return writeGnomeShellExtension(
        extensionsFolder, extensionUuid(), QStringLiteral("Tervalin targets"),
        QStringLiteral("Tells Tervalin which application has the focus and which lies under the pointer, so that its "
                       "per-application settings apply under Wayland."),
        shellVersion, extensionScript(executable));
}

// Null only when the session bus is not connected. Otherwise the object is given back without
// waiting for the shell, so a shell without the extension shows in running() and not here.
std::unique_ptr<GnomeShellInputTargets> GnomeShellInputTargets::start(Options options)
{
    if (!options.bus.isConnected()) {
        qWarning() << "events name no application: no session bus to reach GNOME Shell";
        return nullptr;
    }
    return std::unique_ptr<GnomeShellInputTargets>(new GnomeShellInputTargets(std::move(options)));
}

GnomeShellInputTargets::GnomeShellInputTargets(Options options)
    : m_receiver(std::make_unique<GnomeShellTargetsReceiver>(std::move(options)))
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("input targets"));
    // Done before begin() makes the watcher and the timers, so that they belong to this thread too
    // and D-Bus calls are delivered there. The receiver has no parent, which moveToThread()
    // requires.
    m_receiver->moveToThread(m_thread);
    m_thread->start();
    // Queued, because the receiver lives on the other thread by now, so the constructor does not
    // wait for the bus.
    QMetaObject::invokeMethod(m_receiver.get(), [receiver = m_receiver.get()] { receiver->begin(); });
}

GnomeShellInputTargets::~GnomeShellInputTargets()
{
    // Needs the event loop, so it comes before quit(). It waits for what the receiving thread is
    // doing, which can take several seconds when install() is asking for the shell's version. Run
    // on the receiving thread itself, by a listener for instance, it would wait for itself.
    QMetaObject::invokeMethod(m_receiver.get(), [receiver = m_receiver.get()] { receiver->end(); },
                              Qt::BlockingQueuedConnection);
    m_thread->quit();
    // No code of the receiver runs on the thread after this, so the thread can be deleted here and
    // the receiver after it, with the members.
    m_thread->wait();
    delete m_thread;
}

InputTargetsSnapshot GnomeShellInputTargets::current() const
{
    // Starts with known false, which is what a caller goes by; whether load() found anything is
    // not looked at.
    InputTargetsSnapshot targets;
    m_receiver->m_published.load(targets);
    return targets;
}

// An entry outlives the target that named it, and a forget() as well: it stays until the 32nd new
// process after it takes its slot.
bool GnomeShellInputTargets::process(qint32 processId, TargetProcess& out) const
{
    return m_receiver->findProcess(processId, out);
}

// heard runs while a report is being handled, so a slow one delays the reports behind it.
void GnomeShellInputTargets::setNewTargetHeard(std::function<void(qint32)> heard) const
{
    m_receiver->setNewTargetHeard(std::move(heard));
}

// Counts focus and pointer reports alike since the start; forget() does not reset it.
quint64 GnomeShellInputTargets::answers() const
{
    return m_receiver->m_answers.load();
}

bool GnomeShellInputTargets::running() const
{
    return m_receiver->m_running.load();
}

// Set an empty listener before destroying what the old one uses: once this returns, the old one is
// no longer running.
void GnomeShellInputTargets::setAvailabilityListener(std::function<void(bool running)> listener)
{
    m_receiver->setAvailabilityListener(std::move(listener));
}
