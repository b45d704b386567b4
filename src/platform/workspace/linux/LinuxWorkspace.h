#pragma once

#include "platform/workspace/Workspace.h"

#include <chrono>

// The freedesktop FileManager1 call over the session bus; without a file manager that
// answers it, the item's folder is opened with the desktop's application for folders ("gio
// open", which fails when there is none).
class LinuxWorkspace final : public Workspace {
public:
    // `handlerWait`: how long openWithHandler() waits for xdg-open's answer.
    explicit LinuxWorkspace(std::chrono::milliseconds handlerWait = std::chrono::seconds(10))
        : m_handlerWait(handlerWait)
    {
    }

    bool selectInFileManager(const QString& path) override;
    // Files and folders through the desktop's URL handler; desktop files through "gio launch".
    bool open(const QString& path) override;
    // Through xdg-open, whose exit status says whether a handler took the file. It runs some
    // handlers in its own place and ends when they do: one still running after `handlerWait`
    // has handed the file over.
    void openWithHandler(const QString& path, std::function<void(bool taken)> taken) override;
    bool openUrl(const QUrl& url) override;
    std::optional<QString> downloadsFolder() const override;

private:
    std::chrono::milliseconds m_handlerWait;
};
