#include "base/AtomicFile.h"

#include "base/RegularFile.h"
#include "base/WriteAll.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translatable texts of this file.
struct AtomicFileTexts {
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)
};

Status systemFailure(const char* what, const QString& path, int error)
{
    return Status::failure(AtomicFileTexts::tr(what).arg(path, errnoText(error)));
}

// Writes the file's new content to `fd`; gives the error with its text.
using ContentWriter = std::function<Status(int fd)>;

// More links than this in one chain make it a loop, as they do for the system.
constexpr int kMaxLinksFollowed = 40;

Result<QString> loopOfLinks(const QString& path)
{
    return Result<QString>::failure(
        AtomicFileTexts::tr("%1 is a loop of symbolic links that never reaches a file; it was left as it is")
            .arg(path));
}

// The file that a rewrite of `path` replaces: `path` itself, or the end of its chain of links
// (which need not exist yet: a dangling chain gets its file).
Result<QString> finalFileOf(const QString& path)
{
    QByteArray current = QFile::encodeName(path);
    if (char* resolved = ::realpath(current.constData(), nullptr)) {
        const QString result = QFile::decodeName(resolved);
        ::free(resolved);
        return result;
    }
    if (errno == ELOOP)
        return loopOfLinks(path);
    // Nothing at the end of the chain (or a folder on the way is not there): follow the links
    // one by one to the name that gets the file.
    for (int followed = 0;; ++followed) {
        struct stat entry {};
        if (::lstat(current.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return QFile::decodeName(current);
        if (followed == kMaxLinksFollowed)
            return loopOfLinks(path);
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(current.constData(), target.data(), std::size_t(target.size()));
        if (length < 0 || length >= target.size())
            return Result<QString>::failure(
                AtomicFileTexts::tr("Cannot read the link %1: %2")
                    .arg(QFile::decodeName(current), errnoText(length < 0 ? errno : ENAMETOOLONG)));
        target.truncate(length);
        if (!target.startsWith('/')) {
            const qsizetype slash = current.lastIndexOf('/');
            target.prepend(slash < 0 ? QByteArray() : current.left(slash + 1));
        }
        current = target;
    }
}

// `permissions` are those of a new file; an existing one keeps its own.
Status replaceAtomically(const QString& path, std::optional<unsigned> permissions,
                         const ContentWriter& writeContent)
{
    // A link stays a link, and so does each link of a chain: the file at its end gets the new
    // bytes.
    const Result<QString> resolved = finalFileOf(path);
    if (!resolved)
        return Status::failure(resolved.message());
    const QString finalPath = resolved.value();
    const QFileInfo info(finalPath);
    if (info.isDir())
        return Status::failure(AtomicFileTexts::tr("%1 is a folder").arg(finalPath));
    const QByteArray target = QFile::encodeName(finalPath);
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && ::access(target.constData(), W_OK) != 0)
        return Status::failure(AtomicFileTexts::tr("Existing file %1 is not writable").arg(finalPath));

    // A fresh name beside the file, so that the rename stays on one file system.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = QFile::encodeName(
            finalPath +
            QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // Closed to others from the start when the new file will be.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    permissions ? (*permissions & 0700) : 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 16))
            return systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Cannot create a temporary file for %1: %2"),
                                 finalPath, errno);
    }
    const auto abandon = [&](Status failure) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failure;
    };
    // The replaced file's permissions carry over. A file system without permissions refuses;
    // the new file then has the default ones, as a newly created file would.
    if (exists)
        (void)::fchmod(fd, existing.st_mode & 07777);
    else if (permissions)
        (void)::fchmod(fd, *permissions);

    if (Status written = writeContent(fd); !written)
        return abandon(written);
    // On disk before it replaces anything: a crash or power loss after the rename must find
    // the new bytes, not an empty file.
    if (::fsync(fd) != 0)
        return abandon(
            systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Cannot write %1: %2"), finalPath, errno));
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Cannot write %1: %2"), finalPath, error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Cannot replace %1: %2"), finalPath, error);
    }

    // The rename itself is kept only once the folder is on disk.
    const QByteArray folder = QFile::encodeName(QFileInfo(finalPath).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return systemFailure(
            QT_TRANSLATE_NOOP("AtomicFile", "Wrote %1, but cannot open its folder to sync it: %2"), finalPath,
            errno);
    const bool synced = ::fsync(folderFd) == 0 || errno == EINVAL;  // EINVAL: cannot be synced
    const int error = errno;
    ::close(folderFd);
    if (!synced)
        return systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Wrote %1, but cannot sync its folder: %2"),
                             finalPath, error);
    return Status::success();
}

}  // namespace

Status writeFileAtomically(const QString& path, const QByteArray& bytes, NewFileAccess access)
{
    const std::optional<unsigned> permissions =
        access == NewFileAccess::ownerOnly ? std::optional<unsigned>(0600) : std::nullopt;
    return replaceAtomically(path, permissions, [&](int fd) {
        if (!writeAll(fd, bytes.constData(), std::size_t(bytes.size())))
            return systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Cannot write %1: %2"), path, errno);
        return Status::success();
    });
}

Status copyFileAtomically(const QString& source, const QString& target)
{
    auto input = OpenRegularFile::open(source);
    if (!input)
        return Status::failure(input.message());
    return replaceAtomically(target, input->permissions(), [&](int fd) {
        for (;;) {
            const auto chunk = input->read(1 << 20);
            if (!chunk)
                return Status::failure(chunk.message());
            if (chunk->isEmpty())
                return Status::success();
            if (!writeAll(fd, chunk->constData(), std::size_t(chunk->size())))
                return systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Cannot write %1: %2"), target, errno);
        }
    });
}

Status writeNewFileAtomically(const QString& path, const QByteArray& bytes, bool* nameTaken)
{
    if (nameTaken)
        *nameTaken = false;
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = QFile::encodeName(
            path + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 16))
            return systemFailure(QT_TRANSLATE_NOOP("AtomicFile", "Cannot create a temporary file for %1: %2"),
                                 path, errno);
    }
    const auto abandon = [&](int error, const char* what) {
        ::unlink(temporary.constData());
        return systemFailure(what, path, error);
    };
    if (!writeAll(fd, bytes.constData(), std::size_t(bytes.size())) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon(error, "Cannot write %1: %2");
    }
    if (::close(fd) != 0)
        return abandon(errno, "Cannot write %1: %2");
    int renamed = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        // No exclusive rename here: a hard link fails just the same on a taken name.
        renamed = ::link(temporary.constData(), target.constData());
        if (renamed == 0)
            ::unlink(temporary.constData());
    }
    if (renamed != 0) {
        const int error = errno;
        if (error == EEXIST && nameTaken)
            *nameTaken = true;
        return abandon(error, "Cannot create %1: %2");
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
    return Status::success();
}

QString unusedCopyName(const QString& path, const QString& label, const QString& stamp)
{
    const QString base = path + QLatin1Char('.') + label + QLatin1Char('-') + stamp;
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n);
    return candidate;
}

int removeStrayTemporaryFiles(const QString& folder, const QDateTime& olderThan)
{
    static const QRegularExpression ourName(QStringLiteral("^.+\\.[0-9a-f]{8}\\.tmp$"));
    const qint64 limit = olderThan.toMSecsSinceEpoch();
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!ourName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat entry {};
        if (::lstat(path.constData(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        const qint64 changed = qint64(entry.st_mtim.tv_sec) * 1000 + entry.st_mtim.tv_nsec / 1'000'000;
        if (changed < limit && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}
