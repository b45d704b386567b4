#pragma once

#include "platform/pasteboard/Pasteboard.h"

#include <QMetaObject>

// The desktop clipboard through Qt. Every write replaces the clipboard's data with what was
// set since the last clearContents(); the change count follows Qt's change signal, so writes
// of other programs count too. Needs a QGuiApplication.
class QtPasteboard final : public Pasteboard {
public:
    QtPasteboard();
    ~QtPasteboard() override;

    qint64 changeCount() const override { return m_changeCount; }
    void clearContents() override;
    bool setData(const QByteArray& data, const QString& type) override;
    bool setString(const QString& text) override;
    QStringList types() const override;
    std::optional<QByteArray> data(const QString& type) const override;
    std::optional<QString> string() const override;

private:
    void connectClipboard();
    bool publish();

    QList<QPair<QString, QByteArray>> m_pending;  // what was set since clearContents()
    qint64 m_changeCount = 0;
    QMetaObject::Connection m_connection;
};
