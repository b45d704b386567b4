#pragma once

#include "platform/workspace/Workspace.h"

// The freedesktop FileManager1 call over the session bus; without a file manager that
// answers it, the item's folder is opened with the desktop's application for folders ("gio
// open", which fails when there is none).
class LinuxWorkspace final : public Workspace {
public:
    bool selectInFileManager(const QString& path) override;
    // Files and folders through the desktop's URL handler; desktop files through "gio launch".
    bool open(const QString& path) override;
    bool openUrl(const QUrl& url) override;
    std::optional<QString> downloadsFolder() const override;
};
