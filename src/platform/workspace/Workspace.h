#pragma once

#include <QString>

// The desktop's file manager and the applications around the program.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Shows the item selected in a file-manager window. Main thread only.
    virtual void selectInFileManager(const QString& path) = 0;
};
