/*
 * Records requests in lists instead of passing them to a desktop. Two flags decide whether file
 * requests succeed; a refused one answers false and leaves no record, while URLs are accepted
 * regardless.
 */
#pragma once

#include "platform/workspace/Workspace.h"

#include <QStringList>

#include <mutex>

class SimWorkspace final : public Workspace {
public:
    bool selectInFileManager(const QString& path) override
    {
        std::lock_guard lock(m_mutex);
        if (!hasFileManager)
            return false;
        selected << path;
        return true;
    }
    bool open(const QString& path) override
    {
        std::lock_guard lock(m_mutex);
        if (!hasDefaultHandler)
            return false;
        opened << path;
        return true;
    }
    void openWithHandler(const QString& path, std::function<void(bool taken)> taken) override
    {
        /* open() has released the mutex by the time it returns, so the callback may call this
           object again; std::mutex cannot be locked twice by one thread. The local variable hides
           the list of the same name. */
        const bool opened = open(path);
        if (taken)
            taken(opened);
    }
    bool openUrl(const QUrl& url) override
    {
        std::lock_guard lock(m_mutex);
        openedUrls << url;
        return true;
    }
    std::optional<QString> downloadsFolder() const override { return downloads; }

    QStringList selected;
    QStringList opened;
    QList<QUrl> openedUrls;
    std::optional<QString> downloads;
    bool hasFileManager = true;
    bool hasDefaultHandler = true;

private:
    std::mutex m_mutex;
};
