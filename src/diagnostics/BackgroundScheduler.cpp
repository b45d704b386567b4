/*
 * Runs queued work in deadline order on a thread that the constructor starts and the destructor
 * joins. schedule() adds to a map sorted by deadline, then id, and wakes run(), which sleeps until
 * the earliest entry is due. The mutex guards the map and the stop flag and is released while work
 * runs.
 */
#include "diagnostics/BackgroundScheduler.h"

#include "base/SignalStack.h"

#include <pthread.h>

BackgroundScheduler::BackgroundScheduler(QString threadName)
    : m_threadName(std::move(threadName)), m_thread([this] { run(); })
{}

BackgroundScheduler::~BackgroundScheduler()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

Scheduler::TimerId BackgroundScheduler::schedule(std::chrono::milliseconds delay, std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    const TimerId id = ++m_lastId;
    m_tasks.emplace(std::make_pair(std::chrono::steady_clock::now() + delay, id), std::move(work));
    m_wake.notify_all();
    return id;
}

// An item that run() has already taken out is not found here and still runs.
void BackgroundScheduler::cancel(TimerId id)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (it->first.second == id) {
            m_tasks.erase(it);
            return;
        }
    }
}

void BackgroundScheduler::run()
{
    if (!m_threadName.isEmpty())
        pthread_setname_np(pthread_self(), m_threadName.toUtf8().left(15).constData());
    prepareSignalStackForThisThread();
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_tasks.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const Deadline due = m_tasks.begin()->first.first;
        if (std::chrono::steady_clock::now() < due) {
            m_wake.wait_until(lock, due);
            continue;
        }
        // Taken out before unlocking, so a concurrent cancel() cannot destroy work that is
        // running; unlocked so that the work may call schedule() or cancel() itself.
        auto node = m_tasks.extract(m_tasks.begin());
        lock.unlock();
        node.mapped()();
        lock.lock();
    }
}
