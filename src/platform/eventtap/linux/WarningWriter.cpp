/*
 * Passes texts from a thread that must not wait to one that may: post() appends to a bounded queue
 * if it gets the mutex at once, and run() takes the whole queue and writes it with the mutex
 * released.
 */
#include "platform/eventtap/linux/WarningWriter.h"

#include <QDebug>

WarningWriter::WarningWriter()
{
    m_queue.reserve(kCapacity);
    m_writing.reserve(kCapacity);
    m_thread = std::thread([this] { run(); });
}

WarningWriter::~WarningWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_posted.notify_one();
    m_thread.join();
}

void WarningWriter::post(const QString& text)
{
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock() || m_queue.size() >= kCapacity) {
        m_leftOut.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    m_queue.push_back(text);
    lock.unlock();
    m_posted.notify_one();
}

void WarningWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_posted.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // A stop that finds texts still queued lets one more round write them first.
        if (m_queue.empty() && m_stopping)
            return;
        // The swap gives post() an emptied vector that kept its room for kCapacity texts, so the
        // queue never has to grow under the mutex.
        m_writing.swap(m_queue);
        lock.unlock();
        for (const QString& text : m_writing)
            qWarning().noquote() << text;
        m_writing.clear();
        if (const int leftOut = m_leftOut.exchange(0, std::memory_order_relaxed))
            qWarning().noquote() << QStringLiteral("%1 more warnings of the input reader were left out").arg(leftOut);
        lock.lock();
    }
}
