/*
 * Gives clipboard tests a folder in the temporary root and a queue that stands in for the main
 * thread. Work passed to runner() from any thread waits until the test calls runAll().
 */
#pragma once

#include "../screenshots/gallery/GalleryFixture.h"

#include <QDir>

#include <deque>
#include <functional>
#include <mutex>

// A clipboard folder in the temporary root.
inline QString makeFolder(SimFixture& sim, const QString& name = QStringLiteral("Clipboard"))
{
    const QString folder = sim.root.path() + u'/' + name;
    QDir().mkpath(folder);
    return folder;
}

// Main-thread work handed over from other threads, run when the test says.
struct LockedQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    std::function<void(std::function<void()>)> runner()
    {
        // Holds a pointer to this queue, which must therefore outlive each runner.
        return [this](std::function<void()> work) {
            std::lock_guard lock(mutex);
            items.push_back(std::move(work));
        };
    }
    int runAll()
    {
        int ran = 0;
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(mutex);
                if (items.empty())
                    return ran;
                work = std::move(items.front());
                items.pop_front();
            }
            // Runs with the mutex released, so work may queue more work, which this same call then
            // runs.
            work();
            ++ran;
        }
    }
};
