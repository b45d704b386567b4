#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QString>

// Why a file from outside the program could not be read.
struct FileReadError {
    enum class Kind {
        missing,     // nothing at the path
        notRegular,  // a FIFO, device, socket or folder: never read, it could block or not end
        tooLarge,    // more than the caller's limit
        failed,      // the system refused (permissions, I/O error ...)
    };
    Kind kind;
    QString message;  // for the user: names the file and what is wrong with it
};

// Reads a file that the user or another program may have put in place (configuration,
// preferences, reports). The file is opened without blocking and read only when the opened
// descriptor is a regular file of at most `maxBytes` bytes, so that a FIFO, /dev/zero or a
// huge file cannot hang or exhaust the program. Symbolic links are followed.
Result<QByteArray, FileReadError> readRegularFile(const QString& path, qint64 maxBytes);

// The first `count` bytes of a regular file (all of it when shorter), with the same checks.
Result<QByteArray, FileReadError> readRegularFileHead(const QString& path, qint64 count);

// The text of an errno value, as the system gives it.
QString errnoText(int error);

// A regular file opened for reading as readRegularFile opens it; closed when destroyed.
class OpenRegularFile {
public:
    static Result<OpenRegularFile, FileReadError> open(const QString& path);

    OpenRegularFile(OpenRegularFile&& other) noexcept;
    OpenRegularFile& operator=(OpenRegularFile&&) = delete;
    OpenRegularFile(const OpenRegularFile&) = delete;
    ~OpenRegularFile();

    int descriptor() const { return m_fd; }
    // The size when it was opened.
    qint64 size() const { return m_size; }
    // The permission bits (the low twelve bits of st_mode).
    unsigned permissions() const { return m_permissions; }
    // Reads up to `count` bytes from the current position; fewer only at the end of the file.
    Result<QByteArray, FileReadError> read(qint64 count);

private:
    OpenRegularFile(QString path, int fd, qint64 size, unsigned permissions)
        : m_path(std::move(path)), m_fd(fd), m_size(size), m_permissions(permissions)
    {}

    QString m_path;
    int m_fd;
    qint64 m_size;
    unsigned m_permissions;
};
