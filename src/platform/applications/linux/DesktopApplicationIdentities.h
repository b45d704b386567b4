#pragma once

#include "platform/applications/InstalledApplications.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

// applicationIdentity() over the applications folders' desktop entries, for the threads that
// follow the targets: the entries are read again at most every kRereadAfter, under a lock of
// this object's own (never one the input thread takes).
class DesktopApplicationIdentities {
public:
    static constexpr std::chrono::seconds kRereadAfter{5};

    // The folders in search order; by default the XDG applications locations.
    explicit DesktopApplicationIdentities(std::optional<QStringList> folders = std::nullopt);

    QString identify(const QString& windowApplication, const QString& processName);

private:
    std::optional<QStringList> m_folders;
    std::mutex m_lock;
    std::vector<DesktopApplication> m_entries;
    std::optional<std::chrono::steady_clock::time_point> m_readAt;
};
