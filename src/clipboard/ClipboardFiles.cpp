/*
 * Names, writes and prunes the history's item files. writeItem() builds a name from prefix(), a
 * stamp and extension(), and fills a temporary file that it renames into place. prune() lists the
 * folder, recognises those names through itemStamp() and hands the surplus to a removal function.
 * Stamps compare as text in order of local time, which pruning relies on.
 */
#include "clipboard/ClipboardFiles.h"

#include "base/TimeFormat.h"
#include "platform/paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ClipboardFiles {

namespace {

constexpr int kStampLength = 19;

// Reads errno, so it must be called before any other call that could change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAllTo(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

}  // namespace

QString currentFolderPath(const QString& preference, const QString& fallback)
{
    // A relative path would depend on the working directory, so it counts as no preference.
    const QString folder = preference.isEmpty() || QDir::isRelativePath(preference) ? fallback : preference;
    // Noted before the folder is made, because afterwards a new folder looks the same as one the
    // user already had.
    const bool missing = !folder.isEmpty() && !QFileInfo::exists(folder);
    if (missing)
        makePrivateFolder(folder);
    // The folder the program makes, and its own default one, are the user's only.
    const QFileInfo info(folder);
    // A folder the user chose and that already existed keeps its permissions. setPermissions()
    // follows links, so a link is left alone, as is a folder of another owner.
    if ((missing || folder == fallback) && info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString prefix(Kind kind)
{
    switch (kind) {
    case Kind::text:
        return QStringLiteral("clipboard_text_");
    case Kind::image:
        return QStringLiteral("clipboard_image_");
    case Kind::file:
        return QStringLiteral("clipboard_file_");
    }
    return {};
}

QString extension(Kind kind)
{
    switch (kind) {
    case Kind::text:
        return QStringLiteral(".txt");
    case Kind::image:
        return QStringLiteral(".png");
    case Kind::file:
        return QStringLiteral(".json");
    }
    return {};
}

QString stamp(TimePoint moment)
{
    return TimeFormat::fileStamp(moment, QStringLiteral("yyyy-MM-dd_HH-mm-ss"), QTimeZone::systemTimeZone());
}

std::optional<QString> itemStamp(const QString& name)
{
    for (Kind kind : {Kind::text, Kind::image, Kind::file}) {
        const QString start = prefix(kind);
        if (!name.startsWith(start))
            continue;
        // "2025-03-07_14-05-09.1.txt" splits into the stamp, "1" and "txt", so numbered names give
        // the same stamp. Only its length is checked.
        const QStringList pieces = name.mid(start.size()).split(u'.', Qt::SkipEmptyParts);
        const QString first = pieces.isEmpty() ? QString() : pieces.front();
        if (first.size() == kStampLength)
            return first;
        return std::nullopt;
    }
    return std::nullopt;
}

Result<QString> writeItem(const QString& folder, Kind kind, const QString& stamp, const QByteArray& bytes)
{
    const QDir dir(folder);
    QString name;
    for (int counter = 0;; ++counter) {
        name = prefix(kind) + stamp + (counter ? QStringLiteral(".%1").arg(counter) : QString()) +
               extension(kind);
        // exists() follows links and says no for a dangling one, so links are tested too; the
        // rename would replace either.
        if (!QFileInfo::exists(dir.filePath(name)) && !QFileInfo(dir.filePath(name)).isSymLink())
            break;
    }
    // In the same folder, so the rename stays within one file system. The leading ".tmp-" keeps a
    // leftover from matching an item prefix in itemStamp().
    const QString temporary =
        dir.filePath(QStringLiteral(".tmp-%1-%2")
                         .arg(name)
                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    const QByteArray temporaryPath = QFile::encodeName(temporary);
    const int fd =
        ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Result<QString>::failure(systemError());
    // Synced before the rename, so that the final name does not reach the disk ahead of its
    // content.
    const bool written = writeAllTo(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close() and unlink(), which may change errno.
    const QString error = written ? QString() : systemError();
    ::close(fd);
    if (!written) {
        ::unlink(temporaryPath.constData());
        return Result<QString>::failure(error);
    }
    if (::rename(temporaryPath.constData(), QFile::encodeName(dir.filePath(name)).constData()) != 0) {
        const QString renameError = systemError();
        ::unlink(temporaryPath.constData());
        return Result<QString>::failure(renameError);
    }
    return name;
}

QByteArray fileListJson(const QStringList& paths, TimePoint moment)
{
    QJsonObject object;
    object.insert(QStringLiteral("fileURLs"), QJsonArray::fromStringList(paths));
    object.insert(QStringLiteral("timestamp"),
                  std::chrono::duration<double>(moment.time_since_epoch()).count());
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool removeEntry(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

std::optional<PruneOutcome> prune(const QString& folder, const RemoveEntry& remove)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    // The UTF-32 copies make the sort compare code points; QString compares UTF-16 units, which
    // puts characters beyond U+FFFF before U+E000 to U+FFFF.
    struct Entry {
        std::u32string stamp;
        std::u32string name;
        QString text;
    };
    std::vector<Entry> entries;
    while (const dirent* entry = ::readdir(dir)) {
        // Regular files only: a folder or a link with an item name is never counted or removed.
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const std::optional<QString> stamp = itemStamp(name);
        if (!stamp)
            continue;
        // Some file systems do not report the type, so it is asked for here, and only for item
        // names.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(info.st_mode))
                continue;
        }
        entries.push_back({stamp->toStdU32String(), name.toStdU32String(), name});
    }
    ::closedir(dir);
    PruneOutcome outcome;
    outcome.found = int(entries.size());
    if (entries.size() <= std::size_t(kKept))
        return outcome;
    // Newest first; the name settles equal stamps, so the result does not depend on the order
    // readdir() gives.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.stamp != b.stamp)
            return a.stamp > b.stamp;
        return a.name > b.name;
    });
    const QDir base(folder);
    // With 503 entries, indexes 500 to 502 go. A failed removal is counted and the rest are still
    // tried.
    for (std::size_t i = kKept; i < entries.size(); ++i) {
        if (remove(base.filePath(entries[i].text)))
            ++outcome.removed;
        else
            ++outcome.failed;
    }
    return outcome;
}

}  // namespace ClipboardFiles
