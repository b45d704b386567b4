/*
 * Names screenshot files and creates and removes the temporary files that captures are written to,
 * with creation done so that an existing file is never reused.
 */
#include "actions/CaptureFiles.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace CaptureFiles {

QString screenshotFileName(TimePoint moment)
{
    // The C locale keeps the digits ASCII whatever the user's language. Dots replace the colons of
    // a time, so 9:07:02 in the morning reads 09.07.02.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
    return QStringLiteral("Screenshot ") +
           QLocale::c().toString(local, QStringLiteral("yyyy-MM-dd HH.mm.ss")) + QStringLiteral(".png");
}

Result<QString> createTemporaryCapture(const QString& temporaryFolder, const QString& prefix,
                                       TimePoint moment)
{
    const double seconds =
        double(std::chrono::duration_cast<std::chrono::microseconds>(moment.time_since_epoch()).count()) /
        1e6;
    // Fixed notation with six decimals avoids an exponent: 1.5 seconds with prefix "translate"
    // gives translate_1.500000.
    const QString stem = prefix + u'_' + QString::number(seconds, 'f', 6);
    // The first try uses the plain stem, later ones add _1 to _99, and then it gives up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = attempt == 0 ? stem + QStringLiteral(".png")
                                          : stem + u'_' + QString::number(attempt) + QStringLiteral(".png");
        const QString path = QDir(temporaryFolder).filePath(name);
        const QByteArray native = QFile::encodeName(path);
        // O_EXCL makes the existence check and the creation one step, so no other process can slip
        // a file or link in between.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another try; an error such as a missing folder would recur
        // with each name.
        if (errno != EEXIST) {
            return Result<QString>::failure(QStringLiteral("could not create %1: %2")
                                                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    return Result<QString>::failure(QStringLiteral("no free temporary name for %1").arg(stem));
}

void removeCapture(const QString& path)
{
    // unlink() removes a link itself and never follows it.
    ::unlink(QFile::encodeName(path).constData());
}

}  // namespace CaptureFiles
