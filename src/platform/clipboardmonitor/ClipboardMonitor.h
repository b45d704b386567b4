#pragma once

#include "base/Subscription.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The desktop's clipboard as the clipboard history reads it: a change count that grows with
// every new owner, and blocking reads of the current owner's data by type, off the main
// thread, so that an owner that answers slowly or never holds up nothing else.
//
// Contract:
// - changeCount() is cheap and may be called from any thread.
// - available() tells whether there is a clipboard to watch at all (false without a display).
// - targets() and data() block until the owner answers, the read is refused or it times out
//   (30 s); they are called from one background thread at a time, never the main thread.
//   data() answers none for data over kMaxBytes.
class ClipboardMonitor {
public:
    static constexpr qint64 kMaxBytes = 64ll * 1024 * 1024;

    virtual ~ClipboardMonitor() = default;

    virtual bool available() const = 0;
    virtual qint64 changeCount() const = 0;
    // The types the owner offers ("TARGETS"); none when there is no owner or it did not answer.
    virtual std::optional<QStringList> targets() = 0;
    virtual std::optional<QByteArray> data(const QString& type) = 0;
    // Whether observeChanges() reports every rise of the change count; without it the count
    // has to be polled.
    virtual bool notifiesChanges() const { return false; }
    // Calls `changed` on the monitor's own thread after each rise of the change count, until
    // the subscription ends (a call already under way may still finish).
    [[nodiscard]] virtual Subscription observeChanges(std::function<void()> changed)
    {
        (void)changed;
        return {};
    }
};
