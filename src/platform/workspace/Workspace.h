#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

// The desktop's file manager and the applications around the program.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Shows the item selected in a file-manager window. Main thread only.
    virtual void selectInFileManager(const QString& path) = 0;
};

// The freedesktop FileManager1 call over the session bus; without a file manager that
// answers it, the item's folder is opened instead.
class LinuxWorkspace final : public Workspace {
public:
    void selectInFileManager(const QString& path) override;
};

class SimWorkspace final : public Workspace {
public:
    void selectInFileManager(const QString& path) override {
        std::lock_guard lock(m_mutex);
        selected << path;
    }
    QStringList selected;

private:
    std::mutex m_mutex;
};
