#pragma once

#include "platform/workspace/Workspace.h"

// The freedesktop FileManager1 call over the session bus; without a file manager that
// answers it, the item's folder is opened instead.
class LinuxWorkspace final : public Workspace {
public:
    void selectInFileManager(const QString& path) override;
};
