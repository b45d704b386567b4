/*
 * Maps between the X11 and MIME names for UTF-8 text and reads a clipboard owner's answer from a
 * file descriptor.
 */
#include "platform/clipboardmonitor/linux/ClipboardPipe.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace ClipboardPipe {

namespace {

const QString kX11Text = QStringLiteral("UTF8_STRING");
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");

}  // namespace

QStringList withX11Names(const QStringList& offered)
{
    QStringList types = offered;
    // wireType() returns another name only when the UTF-8 MIME type is offered and UTF8_STRING is
    // not, so the name is never added twice.
    if (wireType(kX11Text, types) != kX11Text)
        types << kX11Text;
    return types;
}

QString wireType(const QString& type, const QStringList& offered)
{
    if (type == kX11Text && !offered.contains(kX11Text) && offered.contains(kUtf8Text))
        return kUtf8Text;
    return type;
}

// Takes over fd and closes it however the loop ends. timeoutMs limits each wait for data, not the
// whole transfer.
std::optional<QByteArray> readAll(int fd, int timeoutMs, qsizetype maxBytes)
{
    QByteArray bytes;
    std::optional<QByteArray> result;
    char buffer[65536];
    for (;;) {
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;  // the owner did not answer in time
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        // Only end of file counts as success; after a timeout, an error or too much data the
        // partial bytes are dropped.
        if (got == 0) {
            result = std::move(bytes);
            break;
        }
        if (got > maxBytes - bytes.size())
            break;
        bytes.append(buffer, qsizetype(got));
    }
    ::close(fd);
    return result;
}

}  // namespace ClipboardPipe
