#pragma once

#include "platform/pasteboard/Pasteboard.h"

#include <QList>
#include <QPair>

// An in-memory clipboard. changeCount() grows with every clearContents(), as it does when
// another program takes the clipboard (see takeFromOtherProgram()).
class SimPasteboard final : public Pasteboard {
public:
    qint64 changeCount() const override { return m_changeCount; }
    void clearContents() override;
    bool setData(const QByteArray& data, const QString& type) override;
    bool setString(const QString& text) override;
    QStringList types() const override;
    std::optional<QByteArray> data(const QString& type) const override;
    std::optional<QString> string() const override;

    // Another program puts text on the clipboard.
    void takeFromOtherProgram(const QString& text);
    // Makes every write fail (a clipboard that cannot be reached).
    void setWritable(bool writable) { m_writable = writable; }

private:
    QList<QPair<QString, QByteArray>> m_items;
    qint64 m_changeCount = 0;
    bool m_writable = true;
};
