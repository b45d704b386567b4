#pragma once

#include "platform/applications/InstalledApplications.h"

// The applications folders' desktop entries on disk. Only a regular file named "*.desktop"
// of at most 1 MiB is read (a FIFO or a device in a folder is never opened); subfolders are
// not searched.
class DesktopEntryFolders final : public InstalledApplications {
public:
    // The folders in search order; by default the XDG applications locations.
    explicit DesktopEntryFolders(std::optional<QStringList> folders = std::nullopt);

    std::vector<DesktopApplication> applications(const QString& language) const override;
    std::optional<DesktopApplication> application(const QString& identifier,
                                                  const QString& language) const override;

    static constexpr qint64 kMaximumEntrySize = 1 << 20;

private:
    QStringList folders() const;

    std::optional<QStringList> m_folders;
};
