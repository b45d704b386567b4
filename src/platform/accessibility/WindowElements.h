#pragma once

#include <QHashFunctions>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

// A handle to another application's window. Handles compare equal when they name the same
// window, however they were obtained (an application's window list, its focused window).
struct WindowElement {
    quint64 id = 0;
    friend bool operator==(const WindowElement&, const WindowElement&) = default;
};

inline std::size_t qHash(const WindowElement& element, std::size_t seed = 0) noexcept
{
    return qHash(element.id, seed);
}

template <>
struct std::hash<WindowElement> {
    std::size_t operator()(const WindowElement& element) const noexcept
    {
        return std::hash<quint64>()(element.id);
    }
};

// Why a window read or write failed; written into log lines as its number.
enum class WindowElementError : int {
    none = 0,
    failure = 1,         // the window system did not answer
    invalidElement = 2,  // the window is gone
    cannotComplete = 3,  // the application refused or could not do it
    noValue = 4,         // the application has no such window
};

// What kind of window it is: only standard windows are offered for switching.
enum class WindowRole { standard, dialog, other };

// The focused window of an application, or why there is none. `error` is none with no window
// when the application answered but has no focused window.
struct FocusedWindowAnswer {
    std::optional<WindowElement> window;
    WindowElementError error = WindowElementError::none;
};

// The windows of other applications as elements with attributes: read and move, resize,
// minimise and raise them. Frames are in desktop coordinates: origin at the top left of the
// primary screen, y downward, in points; a frame includes the window manager's decorations.
// Main thread only.
class WindowElements {
public:
    virtual ~WindowElements() = default;

    // False where the desktop offers no access to other applications' windows (Wayland).
    virtual bool isAvailable() const = 0;
    // The application's windows; absent when they cannot be read.
    virtual std::optional<QList<WindowElement>> applicationWindows(pid_t pid) const = 0;
    virtual FocusedWindowAnswer focusedWindow(pid_t pid) const = 0;

    // Each read is absent when the window is gone or does not report the value.
    virtual std::optional<QPointF> position(const WindowElement& window) const = 0;
    virtual std::optional<QSizeF> size(const WindowElement& window) const = 0;
    virtual std::optional<bool> isMinimized(const WindowElement& window) const = 0;
    virtual std::optional<QString> title(const WindowElement& window) const = 0;
    virtual std::optional<WindowRole> role(const WindowElement& window) const = 0;

    // Writes are requests: the application or the window manager may adjust or refuse them.
    virtual WindowElementError setPosition(const WindowElement& window, QPointF position) = 0;
    virtual WindowElementError setSize(const WindowElement& window, QSizeF size) = 0;
    virtual WindowElementError setMinimized(const WindowElement& window, bool minimized) = 0;
    // Brings the window to the front of its application's windows without activating it.
    virtual WindowElementError raise(const WindowElement& window) = 0;
    // Brings the window itself to the front and gives it the focus, which makes its application
    // the frontmost one.
    virtual WindowElementError activate(const WindowElement& window) = 0;
    // Takes the window out of the window manager's maximised and full-screen states, in which it
    // ignores moves and resizes; nothing for a window in neither.
    virtual WindowElementError unmaximize(const WindowElement& window) = 0;
    // Calls `settled` (main thread) once the window manager has carried out the moves and
    // resizes asked of the window so far, or given up on them: a read then gives their outcome.
    // At once where a write takes effect as it is made.
    virtual void whenSettled(const WindowElement& window, std::function<void()> settled) { settled(); }
};
