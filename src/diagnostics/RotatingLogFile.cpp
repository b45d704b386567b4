#include "diagnostics/RotatingLogFile.h"

#include "base/RegularFile.h"
#include "base/WriteAll.h"

#include <QFile>
#include <QTimeZone>

#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only a regular file is written: a FIFO in its place would block the opening (or the first
// write) for ever. Opened without blocking, then switched back to blocking writes.
int openForAppend(const QString& path, int extraFlags)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | extraFlags, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    // A log file is the user's alone, whatever the umask.
    if ((extraFlags & O_CREAT) && info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0600)
        (void)::fchmod(fd, 0600);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

QString readText(const QString& path)
{
    const auto text = readRegularFileHead(path, std::numeric_limits<int>::max() / 2);
    return text ? QString::fromUtf8(text.value()) : QString();
}

}  // namespace

RotatingLogFile::RotatingLogFile(QString fileA, QString fileB, qint64 maxBytesPerFile)
    : m_fileA(std::move(fileA)), m_fileB(std::move(fileB)), m_maxBytesPerFile(maxBytesPerFile)
{
    open();
}

RotatingLogFile::~RotatingLogFile()
{
    closeHandle();
}

QDateTime RotatingLogFile::modificationDate(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    const qint64 ms = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

std::optional<qint64> RotatingLogFile::fileSize(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return qint64(info.st_size);
}

void RotatingLogFile::open()
{
    for (const QString& path : {m_fileA, m_fileB}) {
        if (!QFile::exists(path)) {
            const int fd = openForAppend(path, O_CREAT);
            if (fd >= 0)
                ::close(fd);
        }
    }
    // Compare with full precision: two files written within one millisecond still order.
    auto preciseDate = [](const QString& path) -> std::pair<qint64, qint64> {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return {0, 0};
        return {qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
    };
    // Two empty files are a fresh pair (B was merely created a moment after A): start in A.
    const bool fresh = fileSize(m_fileA).value_or(0) == 0 && fileSize(m_fileB).value_or(0) == 0;
    m_usingA = fresh || preciseDate(m_fileA) >= preciseDate(m_fileB);
    m_bytesInCurrentFile = fileSize(currentFile()).value_or(0);
    m_fd = openForAppend(currentFile(), 0);
    if (m_bytesInCurrentFile >= m_maxBytesPerFile)
        rotate();
}

void RotatingLogFile::closeHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void RotatingLogFile::append(const QString& text)
{
    append(text.toUtf8());
}

void RotatingLogFile::append(const QByteArray& utf8)
{
    if (m_fd < 0)
        return;
    if (!writeAll(m_fd, utf8.constData(), std::size_t(utf8.size())))
        return;  // lost for this pair; the count stays as it was
    m_bytesInCurrentFile += utf8.size();
    if (m_bytesInCurrentFile >= m_maxBytesPerFile)
        rotate();
}

void RotatingLogFile::rotate()
{
    closeHandle();
    m_usingA = !m_usingA;
    m_fd = openForAppend(currentFile(), O_CREAT | O_TRUNC);
    m_bytesInCurrentFile = 0;
}

QString RotatingLogFile::contents() const
{
    const QString& older = m_usingA ? m_fileB : m_fileA;
    return readText(older) + readText(currentFile());
}
