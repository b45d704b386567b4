/*
 * Keeps one list of entries for all callers and matches names against it under the lock, rereading
 * the folders when the list is at least kRereadAfter old.
 */
#include "platform/applications/linux/DesktopApplicationIdentities.h"

#include "platform/applications/ApplicationIdentity.h"
#include "platform/applications/linux/DesktopEntryFolders.h"

DesktopApplicationIdentities::DesktopApplicationIdentities(std::optional<QStringList> folders)
    : m_folders(std::move(folders))
{}

QString DesktopApplicationIdentities::identify(const QString& windowApplication, const QString& processName)
{
    const std::lock_guard lock(m_lock);
    const auto now = std::chrono::steady_clock::now();
    if (!m_readAt || now - *m_readAt >= kRereadAfter) {
        // No language is needed, since matching never looks at the entries' display names.
        m_entries = DesktopEntryFolders(m_folders).applications(QString());
        m_readAt = now;
    }
    return applicationIdentity(m_entries, windowApplication, processName);
}
