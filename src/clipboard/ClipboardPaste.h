#pragma once

#include "base/Scheduler.h"
#include "screenshots/gallery/ThumbnailLoader.h"

#include <optional>
#include <sys/types.h>

struct Platform;

// Types Ctrl+V (Ctrl+Shift+V into a terminal emulator; the clipboard's text itself into a
// terminal without a key that pastes the clipboard, xterm) into the application that was in front, 0.15 s after
// the manager window hid: through the input backend's virtual keyboard (marked as the program's own) when the
// program may post input, else through the display server's synthetic keyboard, else not at
// all (logged). The focused window must belong to that application; otherwise the
// application is brought forward first, and nothing is typed when that fails.
class ClipboardPaste {
public:
    static constexpr std::chrono::milliseconds kDelay{150};

    ClipboardPaste(Platform& platform, Scheduler& scheduler, LogSink log);

    void sendPasteKeystroke(std::optional<pid_t> pid);
    // The keystroke itself, without the delay.
    bool typeInto(pid_t pid);

private:
    bool typeClipboardText();

    Platform& m_platform;
    Scheduler& m_scheduler;
    LogSink m_log;
};
