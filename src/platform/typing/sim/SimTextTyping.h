#pragma once

#include "platform/typing/TextTyping.h"

#include <QStringList>

// Typing as data: what was typed and pasted is recorded; the focus, the route and whether
// bringing a window forward works are set by the test.
class SimTextTyping final : public TextTyping {
public:
    Route route() const override { return currentRoute; }
    std::optional<pid_t> focusedProcess() const override { return focused; }
    void focusProcess(pid_t pid, std::function<void(bool)> done) override
    {
        focusRequests.push_back(pid);
        if (focusSucceeds)
            focused = pid;
        done(focusSucceeds);
    }
    bool typeKeys(const QString& text) override
    {
        if (!keysWork)
            return false;
        typed.append(text);
        typedInto.push_back(focused);
        return true;
    }
    bool pressPaste(bool terminal) override
    {
        ++pastes;
        terminalPastes += terminal ? 1 : 0;
        return true;
    }
    int terminalPastes = 0;

    Route currentRoute = Route::keystrokes;
    std::optional<pid_t> focused;
    bool focusSucceeds = true;
    bool keysWork = true;

    QStringList typed;
    std::vector<std::optional<pid_t>> typedInto;
    std::vector<pid_t> focusRequests;
    int pastes = 0;
};
