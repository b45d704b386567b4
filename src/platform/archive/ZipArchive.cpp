/*
 * Packs a folder into a zip in two stages: writeArchive() fills a temporary file next to the
 * destination, then zipFolder() gives the finished file its real name with link(). Entries are
 * added one at a time through addEntry(), and the first failure stops the work and becomes the
 * returned Status. The temporary file belongs to a QTemporaryFile in zipFolder(), whose destructor
 * removes that name on success and failure alike.
 */
#include "platform/archive/ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <zip.h>

namespace {

// Call it right after the failing call, before anything else can change errno.
QString errnoText()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// Takes only the modification time and the kind from the file; permissions are fixed at 0644 for
// files and 0755 for folders, whatever the disk has.
zip_fileinfo entryInfo(const QFileInfo& file)
{
    zip_fileinfo info{};
    const QDateTime modified = file.lastModified();
    const QDate date = modified.date();
    const QTime time = modified.time();
    info.tmz_date.tm_year = uInt(date.year());
    // The zip library counts months from 0 and QDate from 1, so January goes from 1 to 0.
    info.tmz_date.tm_mon = uInt(date.month() - 1);
    info.tmz_date.tm_mday = uInt(date.day());
    info.tmz_date.tm_hour = uInt(time.hour());
    info.tmz_date.tm_min = uInt(time.minute());
    info.tmz_date.tm_sec = uInt(time.second());
    // Unix permission bits in the upper half, as unzip tools expect from a Unix host.
    info.external_fa = uLong(file.isDir() ? (040755u << 16) | 0x10 : (0100644u << 16));
    return info;
}

Status addEntry(zipFile zip, const QFileInfo& file, const QString& name)
{
    const zip_fileinfo info = entryInfo(file);
    const QByteArray entryName = name.toUtf8();
    // Version made by: Unix (3), so the permission bits are read; bit 11 flags UTF-8 names.
    if (zipOpenNewFileInZip4(zip, entryName.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                             file.isDir() ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                             DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 3 << 8, 1 << 11) != ZIP_OK) {
        return Status::failure(QStringLiteral("Cannot add %1 to the archive").arg(name));
    }
    if (!file.isDir()) {
        QFile input(file.filePath());
        if (!input.open(QIODevice::ReadOnly)) {
            // The entry is already open in the archive at this point, so each early return from
            // here on closes it first.
            zipCloseFileInZip(zip);
            return Status::failure(
                QStringLiteral("Cannot read %1: %2").arg(file.filePath(), input.errorString()));
        }
        while (!input.atEnd()) {
            const QByteArray chunk = input.read(256 * 1024);
            // read() gives an empty array both at the end and on failure; only error() tells them
            // apart.
            if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
                zipCloseFileInZip(zip);
                return Status::failure(
                    QStringLiteral("Cannot read %1: %2").arg(file.filePath(), input.errorString()));
            }
            if (zipWriteInFileInZip(zip, chunk.constData(), unsigned(chunk.size())) != ZIP_OK) {
                zipCloseFileInZip(zip);
                return Status::failure(QStringLiteral("Cannot write the archive"));
            }
        }
    }
    if (zipCloseFileInZip(zip) != ZIP_OK)
        return Status::failure(QStringLiteral("Cannot write the archive"));
    return Status::success();
}

Status writeArchive(const QString& folder, const QString& path)
{
    const QFileInfo root(folder);
    if (!root.isDir())
        return Status::failure(QStringLiteral("%1 is not a folder").arg(folder));
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return Status::failure(QStringLiteral("Cannot create the archive %1").arg(path));
    const QString top = root.fileName();
    Status status = addEntry(zip, root, top + QLatin1Char('/'));
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList entries;
    while (it.hasNext())
        entries << it.next();
    // Sorting makes the order independent of the directory listing and puts a folder ahead of its
    // contents, as "logs/a" sorts before "logs/a/b".
    entries.sort();
    const QDir base(folder);
    for (const QString& entry : entries) {
        if (!status)
            break;
        const QFileInfo info(entry);
        if (info.isSymLink())
            continue;  // an archive of diagnostics never follows links out of its folder
        QString name = top + QLatin1Char('/') + base.relativeFilePath(entry);
        if (info.isDir())
            name += QLatin1Char('/');
        status = addEntry(zip, info, name);
    }
    // Closing runs after a failure too, since it frees the handle; an earlier error is kept over
    // one from closing.
    if (zipClose(zip, nullptr) != ZIP_OK && status)
        status = Status::failure(QStringLiteral("Cannot write the archive"));
    return status;
}

}  // namespace

Status zipFolder(const QString& folder, const QString& archivePath)
{
    const QFileInfo destination(archivePath);
    // exists() follows links and is false for a dangling one, which still occupies the name.
    if (destination.exists() || destination.isSymLink()) {
        return Status::failure(
            QStringLiteral("“%1” couldn’t be created because an item with the same name already exists.")
                .arg(destination.fileName()));
    }
    // link() works only within one file system, hence a scratch file in the destination's own
    // folder.
    QTemporaryFile scratch(destination.absolutePath() + QStringLiteral("/.archive-XXXXXX.partial"));
    if (!scratch.open())
        return Status::failure(
            QStringLiteral("Cannot create a temporary archive: %1").arg(scratch.errorString()));
    // Closing keeps the file and its name; writeArchive() opens it again by that name.
    scratch.close();
    Status status = writeArchive(folder, scratch.fileName());
    if (!status)
        return status;
    // link() fails when the name is taken meanwhile, so an existing file is never replaced.
    if (::link(QFile::encodeName(scratch.fileName()).constData(),
               QFile::encodeName(archivePath).constData()) != 0) {
        if (errno == EEXIST) {
            return Status::failure(
                QStringLiteral("“%1” couldn’t be created because an item with the same name already exists.")
                    .arg(destination.fileName()));
        }
        return Status::failure(QStringLiteral("Cannot create %1: %2").arg(archivePath, errnoText()));
    }
    return Status::success();  // the temporary name goes with `scratch`
}
