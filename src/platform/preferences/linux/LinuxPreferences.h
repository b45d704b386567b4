#pragma once

#include "platform/preferences/Preferences.h"

// Preferences kept in one JSON file, rewritten atomically after every change. A file that
// cannot be read is moved aside (its name with ".unreadable" appended) rather than replaced
// by the next write.
class LinuxPreferences final : public Preferences {
public:
    explicit LinuxPreferences(QString path);

    const QString& path() const { return m_path; }

protected:
    void persist(const QVariantMap& values) override;

private:
    QString m_path;
};
