#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Writes the input reader's warnings on a thread of its own: standard error can keep its writer
// waiting (a full pipe, a slow console), which the input thread never does. Posting never waits
// either: a warning that finds the queue in use or full is counted, and the count is written
// with the next one. What was posted before destruction is written before it ends.
class WarningWriter {
public:
    WarningWriter();
    ~WarningWriter();
    WarningWriter(const WarningWriter&) = delete;
    WarningWriter& operator=(const WarningWriter&) = delete;

    void post(const QString& text);

private:
    static constexpr std::size_t kCapacity = 32;
    void run();

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::vector<QString> m_queue;    // m_mutex held; room for kCapacity made up front
    std::vector<QString> m_writing;  // the writer's own
    std::atomic<int> m_leftOut{0};
    bool m_stopping = false;  // m_mutex held
    std::thread m_thread;
};
