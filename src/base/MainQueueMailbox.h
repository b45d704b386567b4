#pragma once

#include "base/MainQueue.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include <sys/eventfd.h>
#include <unistd.h>

// Items that one thread (the input thread) hands to the main thread without allocating: a ring
// of `Capacity` slots made up front, which the main thread empties, in order, on a later turn of
// its event loop (woken through an eventfd). Posting copies the item into its slot, so T's copy
// must not allocate either (implicitly shared Qt values only count references). When the ring is
// full, the item goes through MainQueue::async instead, which allocates and may overtake items
// still in the ring.
//
// Made and destroyed on the main thread; post() from one thread at a time.
template <class T, std::size_t Capacity>
class MainQueueMailbox {
public:
    explicit MainQueueMailbox(std::function<void(const T&)> take) : m_take(std::move(take))
    {
        m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_wake < 0)
            return;  // every item goes through MainQueue::async
        m_notifier = std::make_unique<QSocketNotifier>(m_wake, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    ~MainQueueMailbox()
    {
        m_notifier.reset();
        if (m_wake >= 0)
            ::close(m_wake);
    }
    MainQueueMailbox(const MainQueueMailbox&) = delete;
    MainQueueMailbox& operator=(const MainQueueMailbox&) = delete;

    void post(const T& item)
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (m_wake < 0 || tail - m_head.load(std::memory_order_acquire) >= Capacity) {
            MainQueue::async([take = m_take, item] { take(item); });
            return;
        }
        m_slots[tail % Capacity] = item;
        m_tail.store(tail + 1, std::memory_order_release);
        const std::uint64_t one = 1;
        (void)!::write(m_wake, &one, sizeof one);
    }

private:
    void drain()
    {
        std::uint64_t count = 0;
        (void)!::read(m_wake, &count, sizeof count);
        std::size_t head = m_head.load(std::memory_order_relaxed);
        while (head != m_tail.load(std::memory_order_acquire)) {
            // A copy: the slot is the poster's again once the head has moved past it, and the
            // work may post again.
            const T item = m_slots[head % Capacity];
            m_head.store(++head, std::memory_order_release);
            m_take(item);
        }
    }

    std::function<void(const T&)> m_take;
    std::array<T, Capacity> m_slots{};
    std::atomic<std::size_t> m_head{0};  // the next slot the main thread takes
    std::atomic<std::size_t> m_tail{0};  // the next slot the poster fills
    int m_wake = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
