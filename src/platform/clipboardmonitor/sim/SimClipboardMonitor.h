/*
 * Stands in for the system clipboard with a map from type to bytes held in memory. targets() and
 * data() first wait while the owner hangs, then answer from the map or give none. own() replaces
 * the map, raises the change count and then calls the observer, whatever notifiesChanges() says.
 * One mutex guards the map, the refuse and hang flags, the read counter and the observer.
 */
#pragma once

#include "platform/clipboardmonitor/ClipboardMonitor.h"

#include <QMap>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// A scripted clipboard: the test sets an owner's data by type; an owner can hang (reads block
// until released) or refuse (reads answer none).
class SimClipboardMonitor final : public ClipboardMonitor {
public:
    bool available() const override { return m_available; }
    qint64 changeCount() const override { return m_changeCount.load(); }

    std::optional<QStringList> targets() override
    {
        std::unique_lock lock(m_mutex);
        waitWhileHung(lock);
        // Counted after the hang ends and before a refusal: a refused read counts, one still
        // blocked does not yet. data() leaves the counter alone.
        ++m_reads;
        if (m_refuses || m_owner.isEmpty())
            return std::nullopt;
        return m_owner.keys();
    }
    std::optional<QByteArray> data(const QString& type) override
    {
        std::unique_lock lock(m_mutex);
        waitWhileHung(lock);
        if (m_refuses || !m_owner.contains(type) || m_owner.value(type).size() > kMaxBytes)
            return std::nullopt;
        return m_owner.value(type);
    }

    // A new owner with this data; the change count moves.
    void own(QMap<QString, QByteArray> data)
    {
        {
            std::lock_guard lock(m_mutex);
            m_owner = std::move(data);
        }
        ++m_changeCount;
        std::function<void()> observer;
        {
            std::lock_guard lock(m_mutex);
            // Copied under the lock but called outside it, since an observer that reads the
            // clipboard takes this same non-recursive mutex.
            observer = m_changed;
        }
        if (observer)
            observer();
    }
    bool notifiesChanges() const override { return notifies; }
    Subscription observeChanges(std::function<void()> changed) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_changed = std::move(changed);
        }
        return Subscription([this] {
            std::lock_guard lock(m_mutex);
            m_changed = nullptr;
        });
    }
    // Whether changes are told (as the X11 monitor does) or must be polled.
    bool notifies = false;
    void setAvailable(bool available) { m_available = available; }
    void setRefuses(bool refuses)
    {
        std::lock_guard lock(m_mutex);
        m_refuses = refuses;
    }
    void setHung(bool hung)
    {
        {
            std::lock_guard lock(m_mutex);
            m_hung = hung;
        }
        m_wake.notify_all();
    }
    int reads() const
    {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }

private:
    void waitWhileHung(std::unique_lock<std::mutex>& lock)
    {
        // The wait gives up the mutex while blocked, so setHung(false) and own() can get in; the
        // read then answers from the newest map.
        m_wake.wait(lock, [this] { return !m_hung; });
    }

    bool m_available = true;
    std::atomic<qint64> m_changeCount{0};
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QMap<QString, QByteArray> m_owner;
    bool m_refuses = false;
    bool m_hung = false;
    int m_reads = 0;
    std::function<void()> m_changed;
};
