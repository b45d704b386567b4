#pragma once

#include "base/Subscription.h"
#include "config/preferences/PreferenceKeys.h"

#include <atomic>

// A boolean preference as another thread (the input thread) reads it: an atomic that a
// subscription to the store keeps current, so that the reader never reads the store or waits
// on its lock. Made and destroyed on the main thread; value() from any thread.
class PreferenceFlag {
public:
    PreferenceFlag(PreferenceStore& store, const PreferenceKey<bool>& key)
    {
        m_subscription = store.observe<bool>(
            key, [this](const bool&, const bool& now) { m_value.store(now, std::memory_order_relaxed); },
            ObserveOption::initial);
    }
    PreferenceFlag(const PreferenceFlag&) = delete;
    PreferenceFlag& operator=(const PreferenceFlag&) = delete;

    bool value() const { return m_value.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_value{false};
    Subscription m_subscription;
};
