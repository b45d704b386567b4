#pragma once

#include "base/Scheduler.h"

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// Passes on at most one value per interval, the latest of each interval, on a later turn of
// the main loop, and drops a value equal to the one passed on before it. The first value
// after a quiet interval goes on at once (on the next turn). Main thread only.
template <class T, class Equal = std::equal_to<T>>
class LatestValueThrottle {
public:
    LatestValueThrottle(Scheduler& scheduler, std::chrono::milliseconds interval,
                        std::function<void(const T&)> deliver)
        : m_timer(scheduler), m_interval(interval), m_deliver(std::move(deliver))
    {}

    void push(T value)
    {
        m_pending = std::move(value);
        if (!m_timer.isActive())
            m_timer.start(std::chrono::milliseconds(0), false, [this] { flush(); });
    }

private:
    void flush()
    {
        if (!m_pending)
            return;
        T value = *std::exchange(m_pending, std::nullopt);
        m_timer.start(m_interval, false, [this] { flush(); });
        if (m_delivered && Equal()(*m_delivered, value))
            return;
        m_delivered = value;
        m_deliver(value);
    }

    Timer m_timer;
    std::chrono::milliseconds m_interval;
    std::function<void(const T&)> m_deliver;
    std::optional<T> m_pending;
    std::optional<T> m_delivered;
};
