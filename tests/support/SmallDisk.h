#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs mounted on a temporary folder, so that writes meet a really full disk
// (ENOSPC from the kernel). Mounting needs CAP_SYS_ADMIN; without it mounted() is false and
// reason() says why, for the test to skip.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 512 * 1024)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0,
                    options.constData()) == 0)
            m_mounted = true;
        else
            m_reason =
                QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    QString path() const { return m_folder.path(); }

    // Fills the disk until `spare` bytes (whole pages) are left free. False when it cannot.
    bool fill(qint64 spare = 0)
    {
        const QByteArray sparePath = QFile::encodeName(path() + QStringLiteral("/spare"));
        if (spare > 0 && !writeFile(sparePath, spare))
            return false;
        const QByteArray filler = QFile::encodeName(path() + QStringLiteral("/filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray page(4096, 'f');
        while (::write(fd, page.constData(), std::size_t(page.size())) > 0) {}
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full && (spare == 0 || ::unlink(sparePath.constData()) == 0);
    }

private:
    static bool writeFile(const QByteArray& path, qint64 size)
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray bytes(size, 's');
        const bool written = ::write(fd, bytes.constData(), std::size_t(size)) == size;
        ::close(fd);
        return written;
    }

    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_reason;
};
