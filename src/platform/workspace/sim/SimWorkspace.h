#pragma once

#include "platform/workspace/Workspace.h"

#include <QStringList>

#include <mutex>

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
