#pragma once

#include "platform/clipboardmonitor/ClipboardMonitor.h"

#include <QByteArray>

// The pieces of a large selection that its owner sends one after another (X11's INCR), put
// together: an empty piece ends the transfer, and a piece that would take it over `limit` bytes
// refuses it.
class IncrementalTransfer {
public:
    enum class Step { more, done, tooLarge };

    explicit IncrementalTransfer(qsizetype limit = ClipboardMonitor::kMaxBytes) : m_limit(limit) {}

    Step add(const QByteArray& piece)
    {
        if (piece.isEmpty())
            return Step::done;
        if (piece.size() > m_limit - m_bytes.size())
            return Step::tooLarge;
        m_bytes += piece;
        return Step::more;
    }
    // The pieces so far, in their order.
    QByteArray take() { return std::move(m_bytes); }

private:
    qsizetype m_limit;
    QByteArray m_bytes;
};
