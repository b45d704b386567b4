#pragma once

#include "platform/preferences/Preferences.h"

#include <functional>
#include <optional>

// Preferences kept in one JSON file, rewritten atomically after every change. A file that
// cannot be read is moved aside (its name with ".unreadable-<stamp>" appended, "-2" ... when
// taken) rather than replaced by the next write. An entry that is not a regular file (a FIFO,
// a device) is never read nor replaced: the values then live in memory for the run. Problems
// go to the reporter (standard error unless set). A value that no preference type holds
// exactly (an integer beyond 64 bits, null, an object that is not a date) is kept as the file
// has it and written back unchanged; readers find it of the wrong type.
class LinuxPreferences final : public Preferences {
public:
    using Reporter = std::function<void(const QString& message)>;
    // Preferences files are small; a larger file is unreadable.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    explicit LinuxPreferences(QString path, Reporter reporter = standardErrorReporter);

    const QString& path() const { return m_path; }

    static void standardErrorReporter(const QString& message);

protected:
    void persist(const QVariantMap& values) override;
    void reportProblem(const QString& message) const override;

private:
    void keepUnreadable();
    void report(const QString& message) const;

    QString m_path;
    Reporter m_reporter;
    // Why nothing is written this run, when something at the path must not be replaced.
    std::optional<QString> m_refusal;
    QString m_lastWriteError;
};
