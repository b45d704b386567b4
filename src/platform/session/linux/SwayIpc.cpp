/*
 * Speaks sway's IPC protocol over a Unix stream socket. A call to run() goes through ask() to
 * request(), which connects if needed, writes a header and payload, then reads a header and the
 * payload it announces. Any failure in that exchange closes the socket, because a half-read answer
 * would be taken for the start of the next one. The descriptor is kept between requests, and -1
 * stands for no connection.
 */
#include "platform/session/linux/SwayIpc.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long sway may take to take a request or answer it.
constexpr int kTimeoutMs = 1000;
constexpr char kMagic[] = "i3-ipc";
constexpr std::size_t kMagicSize = 6;
// Magic, payload length and message type: 6 + 4 + 4 = 14 bytes.
constexpr std::size_t kHeaderSize = kMagicSize + 4 + 4;
// The largest answer read: a tree of many windows is well below.
constexpr quint32 kMaximumAnswer = 64u << 20;

// Waits for `fd` to be ready for `events`; false after the time-out or on an error.
bool ready(int fd, short events)
{
    pollfd one{fd, events, 0};
    int result;
    // A signal restarts the wait with the full time-out.
    do
        result = ::poll(&one, 1, kTimeoutMs);
    while (result < 0 && errno == EINTR);
    return result > 0 && (one.revents & events);
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        if (!ready(fd, POLLOUT))
            return false;
        // A stream socket may take just part of the data, hence the loop. MSG_NOSIGNAL turns a
        // closed peer into an error return instead of a SIGPIPE that would end the program.
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// Fills the whole buffer or fails. The time-out applies to each wait for more bytes, not to the
// total.
bool swayIpcReadAll(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        if (!ready(fd, POLLIN))
            return false;
        const ssize_t got = ::recv(fd, data, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means that sway closed the connection before the buffer was full.
        if (got <= 0)
            return false;
        data += got;
        size -= std::size_t(got);
    }
    return true;
}

}  // namespace

SwayIpc::~SwayIpc()
{
    disconnectSocket();
}

bool SwayIpc::connectSocket()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for its terminating zero, which the zeroed address supplies;
    // sun_path holds 108 bytes on Linux, so 107 is the longest path.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        disconnectSocket();
        return false;
    }
    return true;
}

void SwayIpc::disconnectSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::optional<QByteArray> SwayIpc::request(Message type, const QByteArray& payload)
{
    if (!connectSocket())
        return std::nullopt;
    char header[kHeaderSize];
    std::memcpy(header, kMagic, kMagicSize);
    const quint32 size = quint32(payload.size());
    const quint32 code = quint32(type);
    // Both numbers go out in the machine's own byte order, as the protocol has it. A getTree
    // request without payload carries length 0 and type 4.
    std::memcpy(header + kMagicSize, &size, 4);
    std::memcpy(header + kMagicSize + 4, &code, 4);
    QByteArray answer;
    bool answered = writeAll(m_fd, header, sizeof header) && writeAll(m_fd, payload.constData(), size);
    // Events are never subscribed to on this connection, so the next message is the answer.
    answered = answered && swayIpcReadAll(m_fd, header, sizeof header) &&
               std::memcmp(header, kMagic, kMagicSize) == 0;
    quint32 length = 0;
    if (answered) {
        std::memcpy(&length, header + kMagicSize, 4);
        // Checked before the resize, so a garbled length cannot ask for more than 64 MiB.
        answered = length <= kMaximumAnswer;
    }
    if (answered) {
        answer.resize(qsizetype(length));
        answered = swayIpcReadAll(m_fd, answer.data(), length);
    }
    if (!answered) {
        // A connection out of step or gone: the next request opens a new one.
        disconnectSocket();
        return std::nullopt;
    }
    return answer;
}

std::optional<QJsonDocument> SwayIpc::ask(Message type, const QByteArray& payload)
{
    const std::optional<QByteArray> answer = request(type, payload);
    if (!answer)
        return std::nullopt;
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(*answer, &error);
    // The answer was read in full, so the connection stays in step and open even when the JSON is
    // bad.
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

bool SwayIpc::run(const QString& commands)
{
    const std::optional<QJsonDocument> answer = ask(Message::command, commands.toUtf8());
    if (!answer || !answer->isArray() || answer->array().isEmpty())
        return false;
    // Sway returns one result per command. With results true and false this gives false, although
    // the first command took effect.
    for (const QJsonValue& result : answer->array()) {
        if (!result.toObject().value(QStringLiteral("success")).toBool())
            return false;
    }
    return true;
}
