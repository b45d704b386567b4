#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

// A value that one thread replaces whole and other threads read. A published value is never
// changed afterwards, and each reader holds the copy it took until it takes a newer one, so no
// value is changed or freed under a reader.
//
// Readers on a hot path use a Reader: it looks at a counter on every read and takes the lock
// (held by a publisher only to swap a pointer) only when something new was published.
template <class T>
class Published {
public:
    explicit Published(T initial = T()) : m_value(std::make_shared<const T>(std::move(initial))) {}

    // Any thread.
    void publish(T value)
    {
        std::shared_ptr<const T> next = std::make_shared<const T>(std::move(value));
        {
            std::lock_guard lock(m_mutex);
            next.swap(m_value);
        }
        m_generation.fetch_add(1, std::memory_order_release);
        // The previous value is let go here, outside the lock.
    }

    // The newest value; any thread.
    std::shared_ptr<const T> load() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }

    std::uint64_t generation() const { return m_generation.load(std::memory_order_acquire); }

    // One thread's view of the value. The source must outlive it.
    class Reader {
    public:
        explicit Reader(const Published& source) : m_source(&source) {}

        const T& get()
        {
            if (const std::uint64_t generation = m_source->generation(); generation != m_generation || !m_value) {
                m_value = m_source->load();
                m_generation = generation;
            }
            return *m_value;
        }

    private:
        const Published* m_source;
        std::shared_ptr<const T> m_value;
        std::uint64_t m_generation = 0;
    };

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const T> m_value;
    std::atomic<std::uint64_t> m_generation{0};
};
