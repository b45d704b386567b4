/*
 * Opens a path first and judges the open descriptor with fstat, so the file that was checked is
 * the file that is read, even if the path is replaced in between. An OpenRegularFile owns that
 * descriptor once the checks pass; before that, each failing branch closes it by hand. The two
 * free functions open, then read from the start, and hand errors on unchanged.
 */
#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translatable texts of this file.
struct RegularFileTexts {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};

FileReadError systemError(const QString& path, int error)
{
    return {error == ENOENT ? FileReadError::Kind::missing : FileReadError::Kind::failed,
            RegularFileTexts::tr("%1: %2").arg(path, errnoText(error))};
}

}  // namespace

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Result<OpenRegularFile, FileReadError> OpenRegularFile::open(const QString& path)
{
    // Non-blocking, so that opening a FIFO with no writer returns at once; a regular file
    // ignores the flag.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // close() may overwrite errno, so the cause is saved first.
        const int error = errno;
        ::close(fd);
        return systemError(path, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileReadError{FileReadError::Kind::notRegular,
                             RegularFileTexts::tr("%1 is not a regular file").arg(path)};
    }
    return OpenRegularFile(path, fd, qint64(info.st_size), unsigned(info.st_mode & 07777));
}

OpenRegularFile::OpenRegularFile(OpenRegularFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(other.m_fd), m_size(other.m_size),
      m_permissions(other.m_permissions)
{
    // Only one object may own the descriptor, or both destructors would close the same number.
    other.m_fd = -1;
}

OpenRegularFile::~OpenRegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Result<QByteArray, FileReadError> OpenRegularFile::read(qint64 count)
{
    QByteArray bytes;
    qint64 used = 0;
    while (used < count) {
        // Growing by at most 1 MiB per read ties memory to what the file holds, not to `count`.
        // For a 10-byte file and a count of 5,000,000, the buffer grows to 1,048,576 bytes, then
        // 1,048,586, where the read returns 0, and is cut to 10.
        const qint64 chunk = std::min<qint64>(count - used, 1 << 20);
        bytes.resize(used + chunk);
        const ssize_t n = ::read(m_fd, bytes.data() + used, size_t(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemError(m_path, errno);
        if (n == 0)
            break;
        used += n;
    }
    bytes.resize(used);
    return bytes;
}

Result<QByteArray, FileReadError> readRegularFile(const QString& path, qint64 maxBytes)
{
    auto file = OpenRegularFile::open(path);
    if (!file)
        return file.error();
    const auto tooLarge = [&] {
        return FileReadError{
            FileReadError::Kind::tooLarge,
            RegularFileTexts::tr("%1 is larger than %2 MB").arg(path).arg(maxBytes / (1024 * 1024))};
    };
    if (file->size() > maxBytes)
        return tooLarge();
    // One byte more than allowed shows a file that grew since it was opened.
    auto bytes = file->read(maxBytes + 1);
    // With a limit of 100, 101 bytes are requested: 100 pass, 101 are refused. This also covers
    // files that report size 0, as many under /proc do.
    if (bytes && bytes->size() > maxBytes)
        return tooLarge();
    return bytes;
}

Result<QByteArray, FileReadError> readRegularFileHead(const QString& path, qint64 count)
{
    auto file = OpenRegularFile::open(path);
    if (!file)
        return file.error();
    return file->read(count);
}
