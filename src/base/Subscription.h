/*
 * Holds a cancel callback and runs it at most once, on reset(), on destruction or when another
 * subscription is moved in.
 */
#pragma once

#include <functional>
#include <utility>

// Ends an observation when destroyed (or when reset). Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_cancel = std::exchange(other.m_cancel, nullptr);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset()
    {
        // Empties m_cancel before the call, so a callback that reaches this object again finds
        // nothing to run.
        if (m_cancel)
            std::exchange(m_cancel, nullptr)();
    }

private:
    std::function<void()> m_cancel;
};
