#include "base/SerialQueue.h"

#include "base/SignalStack.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

SerialQueue::SerialQueue(QString label, Priority priority)
    : m_label(std::move(label)), m_priority(priority), m_thread([this] { run(); })
{}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialQueue::async(std::function<void()> work)
{
    bool sleeping;
    {
        std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(work));
        sleeping = m_sleeping;
    }
    // Waking a sleeping thread is a system call; while the queue is busy, the caller pays only
    // for the lock and the push.
    if (sleeping)
        m_wake.notify_one();
}

void SerialQueue::sync(const std::function<void()>& work)
{
    std::mutex doneMutex;
    std::condition_variable doneWake;
    bool done = false;
    async([&] {
        work();
        std::lock_guard lock(doneMutex);
        done = true;
        doneWake.notify_one();
    });
    std::unique_lock lock(doneMutex);
    doneWake.wait(lock, [&] { return done; });
}

void SerialQueue::run()
{
    // Thread names are limited to 15 characters; keep the end of the label, which says the role.
    QByteArray name = m_label.toUtf8();
    if (name.size() > 15)
        name = name.right(15);
    pthread_setname_np(pthread_self(), name.constData());
    prepareSignalStackForThisThread();
    if (m_priority == Priority::Utility)
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5);

    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_items.empty()) {
            if (m_stopping)
                return;
            // Sleep at once: spinning after each batch would keep a core busy for a caller that
            // logs once a millisecond, and a sleeping queue's caller pays one wake-up either way.
            m_sleeping = true;
            m_wake.wait(lock, [this] { return m_stopping || !m_items.empty(); });
            m_sleeping = false;
            continue;
        }
        // Take the whole batch at once: one lock round per batch, not per item.
        std::deque<std::function<void()>> batch;
        batch.swap(m_items);
        lock.unlock();
        for (auto& work : batch)
            work();
        batch.clear();
        lock.lock();
    }
}
