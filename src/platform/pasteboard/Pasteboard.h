#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The general clipboard, by data type (MIME type).
//
// Contract:
// - clearContents() empties it and takes ownership; data set afterwards joins what was set
//   since, each type's bytes kept exactly as given.
// - changeCount() grows whenever the contents change, by this program or another; a reader
//   that polls (the clipboard history) compares it with the last value it saw.
// - Main thread only.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    static QString pngType() { return QStringLiteral("image/png"); }
    static QString plainTextType() { return QStringLiteral("text/plain"); }

    virtual qint64 changeCount() const = 0;
    virtual void clearContents() = 0;
    // False when the clipboard cannot be written.
    virtual bool setData(const QByteArray& data, const QString& type) = 0;
    virtual bool setString(const QString& text) = 0;
    virtual QStringList types() const = 0;
    virtual std::optional<QByteArray> data(const QString& type) const = 0;
    virtual std::optional<QString> string() const = 0;
};
