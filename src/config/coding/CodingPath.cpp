/*
 * Builds the steps of a coding path and its dotted text; appended() takes its path by value, so
 * the caller's own path stays unchanged.
 */
#include "config/coding/CodingPath.h"

#include <QStringList>

CodingKey CodingKey::index(qsizetype position)
{
    return {QStringLiteral("Index %1").arg(position), position};
}

QString codingPathText(const CodingPath& path)
{
    QStringList parts;
    parts.reserve(path.size());
    for (const CodingKey& key : path)
        parts.append(key.stringValue);
    return parts.join(u'.');
}

CodingPath appended(CodingPath path, CodingKey key)
{
    path.append(std::move(key));
    return path;
}
