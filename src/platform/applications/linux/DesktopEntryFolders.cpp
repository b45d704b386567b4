/*
 * Lists and looks up desktop entries folder by folder, with both paths going through read(), which
 * answers from m_readings while a settled file's size, times and language are unchanged. On a miss
 * readEntryFile() checks and loads the file and readDesktopEntry() parses it; a regular file that
 * yields no application is remembered too. The cache changes inside const methods and has no lock,
 * so one object must not be used by two threads at once.
 */
#include "platform/applications/linux/DesktopEntryFolders.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

namespace {

std::optional<DesktopApplication> readEntryFile(const QFileInfo& info, const QString& language)
{
    // Checked before opening, so nothing but a small regular file is ever read.
    if (!info.isFile() || info.size() > DesktopEntryFolders::kMaximumEntrySize)
        return std::nullopt;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte over the limit is asked for, so a file that grew after the size check is noticed
    // and refused instead of being cut off.
    const QByteArray text = file.read(DesktopEntryFolders::kMaximumEntrySize + 1);
    if (text.size() > DesktopEntryFolders::kMaximumEntrySize)
        return std::nullopt;
    return readDesktopEntry(text, info.completeBaseName(), info.fileName(), language);
}

}  // namespace

DesktopEntryFolders::DesktopEntryFolders(std::optional<QStringList> folders) : m_folders(std::move(folders))
{}

std::optional<DesktopApplication> DesktopEntryFolders::read(const QFileInfo& info,
                                                            const QString& language) const
{
    const QString path = info.absoluteFilePath();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const QDateTime changed = info.metadataChangeTime();
    const auto known = m_readings.constFind(path);
    if (known != m_readings.cend() && known->settled && known->size == size && known->modified == modified &&
        known->changed == changed && known->language == language && info.isFile())
        return known->application;
    // Taken before the file is read, so the age never counts reading time. A file changed 1500 ms
    // before this moment is under kSettledAge and is read again next time, as is one with a time
    // in the future.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::optional<DesktopApplication> application = readEntryFile(info, language);
    const bool settled = std::max(modified, changed).msecsTo(now) >= kSettledAge;
    if (info.isFile())
        m_readings.insert(path, Reading{size, modified, changed, settled, language, application});
    else
        m_readings.remove(path);
    return application;
}

QStringList DesktopEntryFolders::folders() const
{
    return m_folders ? *m_folders : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::vector<DesktopApplication> DesktopEntryFolders::applications(const QString& language) const
{
    std::vector<DesktopApplication> found;
    QSet<QString> seen;
    for (const QString& folder : folders()) {
        const QFileInfoList entries = QDir(folder).entryInfoList(
            {QStringLiteral("*.desktop")}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& info : entries) {
            const QString identifier = info.completeBaseName();
            if (seen.contains(identifier))
                continue;
            if (std::optional<DesktopApplication> app = read(info, language)) {
                // Noted before the NoDisplay test, so an entry left out that way also keeps a
                // same-named one in a later folder out of the list.
                seen.insert(identifier);
                if (!app->noDisplay)
                    found.push_back(std::move(*app));
            }
        }
    }
    return found;
}

std::optional<DesktopApplication> DesktopEntryFolders::application(const QString& identifier,
                                                                   const QString& language) const
{
    // A slash would let the name lead out of the applications folder.
    if (identifier.isEmpty() || identifier.contains(QLatin1Char('/')))
        return std::nullopt;
    for (const QString& folder : folders()) {
        const QFileInfo info(QDir(folder).filePath(identifier + QStringLiteral(".desktop")));
        if (info.exists())
            return read(info, language);
    }
    return std::nullopt;
}
