#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A bounded history of text in a pair of files: lines go to the current file until it holds
// the maximum number of bytes, then the other file is emptied and becomes current. The pair
// continues in the file written last, across processes. Never reports errors: a line that
// cannot be written is lost for this pair only.
// Not thread-safe; the debug log uses it from its own queue.
class RotatingLogFile {
public:
    RotatingLogFile(QString fileA, QString fileB, qint64 maxBytesPerFile);
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    void append(const QString& text);
    void append(const QByteArray& utf8);
    void rotate();
    // The older file's text followed by the current one's.
    QString contents() const;

    bool usingA() const { return m_usingA; }
    qint64 bytesInCurrentFile() const { return m_bytesInCurrentFile; }
    const QString& currentFile() const { return m_usingA ? m_fileA : m_fileB; }

    // The content modification time, 1970-01-01 UTC when it cannot be read.
    static QDateTime modificationDate(const QString& path);
    static std::optional<qint64> fileSize(const QString& path);

private:
    void open();
    void closeHandle();

    QString m_fileA;
    QString m_fileB;
    qint64 m_maxBytesPerFile;
    int m_fd = -1;
    bool m_usingA = true;
    qint64 m_bytesInCurrentFile = 0;
};
