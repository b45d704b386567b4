#pragma once

#include "platform/applications/InstalledApplications.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

// The applications folders' desktop entries on disk. Only a regular file named "*.desktop"
// of at most 1 MiB is read (a FIFO or a device in a folder is never opened); subfolders are
// not searched. What a file gave is kept by its path, size and modification and change
// times, so an unchanged file is not read again and a changed or replaced one is. A file
// changed less than kSettledAge before it was read is read again each time, since a second
// change within the file system's clock tick would leave its times as they were.
class DesktopEntryFolders final : public InstalledApplications {
public:
    // The folders in search order; by default the XDG applications locations.
    explicit DesktopEntryFolders(std::optional<QStringList> folders = std::nullopt);

    std::vector<DesktopApplication> applications(const QString& language) const override;
    std::optional<DesktopApplication> application(const QString& identifier,
                                                  const QString& language) const override;

    static constexpr qint64 kMaximumEntrySize = 1 << 20;
    static constexpr qint64 kSettledAge = 2000;  // milliseconds

private:
    struct Reading {
        qint64 size = 0;
        QDateTime modified;
        QDateTime changed;
        bool settled = false;
        QString language;
        std::optional<DesktopApplication> application;
    };

    QStringList folders() const;
    std::optional<DesktopApplication> read(const QFileInfo& info, const QString& language) const;

    std::optional<QStringList> m_folders;
    mutable QHash<QString, Reading> m_readings;
};
