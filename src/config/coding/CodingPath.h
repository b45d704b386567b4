#pragma once

#include <QList>
#include <QString>

#include <optional>

// One step on the way from a document's root to a value: an object key, or a position in an
// array.
struct CodingKey {
    QString stringValue;
    std::optional<qsizetype> intValue;

    static CodingKey key(QString name) { return {std::move(name), std::nullopt}; }
    // A position reads "Index 0", "Index 1", ... in path texts (zero-based, not localised).
    static CodingKey index(qsizetype position);

    friend bool operator==(const CodingKey&, const CodingKey&) = default;
};

using CodingPath = QList<CodingKey>;

// The keys' string values joined with "."; empty for the root. For example
// "schemes.Index 0.scrolling.distance.vertical".
QString codingPathText(const CodingPath& path);

// path with key appended.
CodingPath appended(CodingPath path, CodingKey key);
