#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

class Pasteboard;

// Typing text and the paste keystroke into another application's window.
//
// Contract:
// - route() says how text reaches other applications on this desktop: keystrokes that carry
//   each character (X11), or the clipboard followed by Ctrl+V (Wayland, where an X11 client
//   cannot type into Wayland windows).
// - focusedProcess() answers the process whose window has the keyboard focus now; absent when
//   it cannot be told (no X11 display, a window without a process id).
// - focusProcess() brings a window of the process to the front and calls `done` on the main
//   thread with whether it then has the focus.
// - typeKeys() presses keys that produce `text` in the focused window, every Unicode scalar
//   in order (joiner sequences, variation selectors and flags arrive whole); false when
//   nothing could be pressed. The keyboard is left as it was found.
// - pressPaste() presses Ctrl+V in the focused window (Ctrl+Shift+V for a terminal emulator);
//   false when it could not.
// - Main thread only.
class TextTyping {
public:
    enum class Route { keystrokes, clipboard };

    virtual ~TextTyping() = default;

    virtual Route route() const = 0;
    virtual std::optional<pid_t> focusedProcess() const = 0;
    virtual void focusProcess(pid_t pid, std::function<void(bool)> done) = 0;
    virtual bool typeKeys(const QString& text) = 0;
    virtual bool pressPaste(bool terminal) = 0;
};

// How a typing request ended.
enum class TypingOutcome {
    typed,       // pressed as keys
    pasted,      // put on the clipboard and pasted
    notFocused,  // the process's window could not be brought to the focus: nothing sent
    failed,      // no keys could be pressed
};

// The clipboard type that marks content as transient, so that clipboard history skips it.
inline QString transientPasteboardType()
{
    return QStringLiteral("org.nspasteboard.TransientType");
}

// Sends keys to `target` only while a window of `target` has the focus: when another one has
// it, `target`'s window is brought to the front first and nothing is sent if that fails. The
// check is made only where the focus can be told (X11).
void whenProcessFocused(TextTyping& typing, pid_t target, std::function<void(bool focused)> then);

// Types `text` into `target`'s window: as keys on X11 after the focus check; elsewhere through
// the clipboard (with the transient type, which leaves the text on the clipboard) and Ctrl+V,
// or Ctrl+Shift+V when `target` is a terminal emulator. `done` runs once, on the main thread.
void typeTextInto(TextTyping& typing, Pasteboard& pasteboard, pid_t target, bool terminal,
                  const QString& text, std::function<void(TypingOutcome)> done);
