#pragma once

#include <QtGlobal>

#include <array>
#include <atomic>
#include <cstring>
#include <type_traits>

// A value that one thread publishes and others read without ever waiting on the writer (a
// sequence lock over atomic words): a reader that meets a store in progress tries again a few
// times, then keeps what it had. One writer at a time.
template <typename T>
    requires std::is_trivially_copyable_v<T>
class AtomicSnapshot {
public:
    AtomicSnapshot() { store(T{}); }

    void store(const T& value)
    {
        Words words{};
        std::memcpy(words.data(), &value, sizeof(T));
        const quint64 sequence = m_sequence.load(std::memory_order_relaxed);
        m_sequence.store(sequence + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        for (std::size_t i = 0; i < kWords; ++i)
            m_words[i].store(words[i], std::memory_order_relaxed);
        m_sequence.store(sequence + 2, std::memory_order_release);
    }

    // The newest value into `out`; false (and `out` as it was) when every try met a store.
    bool load(T& out) const
    {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const quint64 before = m_sequence.load(std::memory_order_acquire);
            if (before & 1)
                continue;
            Words words;
            for (std::size_t i = 0; i < kWords; ++i)
                words[i] = m_words[i].load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
            if (m_sequence.load(std::memory_order_relaxed) == before) {
                std::memcpy(static_cast<void*>(&out), words.data(), sizeof(T));
                return true;
            }
        }
        return false;
    }

private:
    static constexpr std::size_t kWords = (sizeof(T) + 7) / 8;
    static constexpr int kTries = 64;
    using Words = std::array<quint64, kWords>;

    std::atomic<quint64> m_sequence{0};
    std::array<std::atomic<quint64>, kWords> m_words{};
};
