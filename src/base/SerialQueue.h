#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A labelled serial queue: work submitted with async() or sync() runs one item at a time,
// in submission order, on the queue's own thread. sync() must not be called from the queue.
class SerialQueue {
public:
    enum class Priority { Utility, UserInitiated };

    explicit SerialQueue(QString label, Priority priority = Priority::Utility);
    ~SerialQueue();  // runs what is already queued, then stops the thread

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    const QString& label() const { return m_label; }
    Priority priority() const { return m_priority; }

    void async(std::function<void()> work);
    void sync(const std::function<void()>& work);

    // True when the caller runs on this queue's thread.
    bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void run();

    QString m_label;
    Priority m_priority;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_items;
    bool m_stopping = false;
    bool m_sleeping = false;
    std::thread m_thread;
};
