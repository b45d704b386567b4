#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <optional>

// A client of sway's IPC socket ($SWAYSOCK): one request at a time, each answered before the
// next, with a time-out. The connection is opened at the first request and again after one
// that failed. Not shared between threads: each thread that asks keeps its own.
class SwayIpc {
public:
    enum class Message : quint32 { command = 0, getWorkspaces = 1, getOutputs = 3, getTree = 4 };

    explicit SwayIpc(QString socketPath) : m_socketPath(std::move(socketPath)) {}
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    // The answer's payload; none when sway cannot be reached or does not answer in time.
    std::optional<QByteArray> request(Message type, const QByteArray& payload = {});
    // The answer read as JSON; none also when it is no JSON.
    std::optional<QJsonDocument> ask(Message type, const QByteArray& payload = {});
    // Runs commands (separated by commas or semicolons); true when sway ran every one.
    bool run(const QString& commands);

private:
    bool connectSocket();
    void disconnectSocket();

    QString m_socketPath;
    int m_fd = -1;
};
