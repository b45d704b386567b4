/*
 * Takes the whole workspace from KWin over D-Bus and chooses between that and the portal for each
 * capture. A screenshot has two parts: the D-Bus reply describes the image (size, stride, format,
 * scale), while its pixels come through a pipe whose writing end goes out with the call. The
 * description is checked before a buffer is sized from it, and one clock covers both waits. The
 * capture class asks once whether the interface is there, queues captures until the answer, then
 * hands each to one of its two inner capturers.
 */
#include "platform/screencapture/linux/KWinScreenShot.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QTimer>
#include <QVariantMap>

#include <cerrno>
#include <cmath>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

const QString kService = QStringLiteral("org.kde.KWin");
const QString kPath = QStringLiteral("/org/kde/KWin/ScreenShot2");
const QString kInterface = QStringLiteral("org.kde.KWin.ScreenShot2");
const QString kNotAuthorized = QStringLiteral("org.kde.KWin.ScreenShot2.Error.NoAuthorized");

// The largest image taken from KWin: several large screens, far short of what memory allows.
constexpr qint64 kMaxBytes = qint64(1) << 30;

// Closes a file descriptor when it goes.
struct OwnedFd {
    // Negative means nothing to close. Two copies would close the same descriptor number twice, so
    // each instance is built in place from a fresh descriptor and stays there.
    int fd = -1;
    ~OwnedFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads `size` bytes from `fd` until the writer closes it; none when it sends fewer or more, or
// not within the time left on `clock`.
std::optional<QByteArray> readAll(int fd, qint64 size, const QElapsedTimer& clock, int timeoutMs,
                                  QString* error)
{
    QByteArray data(size, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        // The clock was started by the caller before the D-Bus call, so a reply that took 1200 of
        // 5000 ms leaves 3800 ms for the pixels. An interrupted poll comes back here and waits
        // only for what is left.
        const qint64 left = timeoutMs - clock.elapsed();
        pollfd wait{.fd = fd, .events = POLLIN, .revents = 0};
        const int ready = left > 0 ? ::poll(&wait, 1, int(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            *error = QStringLiteral("KWin did not send the screenshot in time");
            return std::nullopt;
        }
        // One byte of room beyond the image tells a writer that sends too much.
        char extra = 0;
        // Once the image is full the loop reads on into `extra`, since only a read of 0 bytes
        // shows that the writer has closed its end. A byte that arrives there instead makes the
        // image too long and is refused.
        char* into = got < size ? data.data() + got : &extra;
        const ssize_t n = ::read(fd, into, got < size ? size_t(size - got) : 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0 || (n > 0 && got >= size)) {
            *error = QStringLiteral("KWin sent a screenshot the program cannot read");
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got != size) {
        *error = QStringLiteral("KWin sent a screenshot the program cannot read");
        return std::nullopt;
    }
    return data;
}

// The pixel formats KWin sends, all of four bytes a pixel.
bool readableFormat(QImage::Format format)
{
    // The caller's check that a row holds at least `width * 4` bytes rests on this list, so a
    // format of another pixel size needs a change there too.
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return true;
    default:
        return false;
    }
}

}  // namespace

void askKWinScreenShotAvailable(const QDBusConnection& bus, QObject* context, std::function<void(bool)> answered,
                                int timeoutMs)
{
    // Answered through the event loop here as well, so that a caller can rely on `answered` not
    // running before this function returns.
    if (!bus.isConnected()) {
        QTimer::singleShot(0, context, [answered = std::move(answered)] { answered(false); });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // The value of the property is not looked at: any reply other than an error, a timeout
    // included among the errors, counts as the interface being there.
    call << kInterface << QStringLiteral("Version");
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), context);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, context,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* reply) {
                         // The watcher is still emitting its signal here, so it is deleted later
                         // rather than at once.
                         reply->deleteLater();
                         answered(!reply->isError());
                     });
}

std::optional<FrozenScreens> kwinScreenShotScreens(const QDBusConnection& bus, QString* error, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    if (!bus.isConnected()) {
        *error = QStringLiteral("no session bus");
        return std::nullopt;
    }
    int ends[2];
    // Close-on-exec keeps both ends out of programs started meanwhile; one that inherited the
    // writing end would hold the pipe open and the reader would not see its end.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        *error = QStringLiteral("no pipe for the screenshot");
        return std::nullopt;
    }
    const OwnedFd readEnd{ends[0]};
    QDBusMessage reply;
    {
        // The message holds a copy of the writing end; only KWin's must stay open, so that the
        // pipe ends when KWin has written.
        const OwnedFd writeEnd{ends[1]};
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CaptureWorkspace"));
        call << QVariantMap{{QStringLiteral("include-cursor"), false},
                            {QStringLiteral("native-resolution"), true}}
             << QVariant::fromValue(QDBusUnixFileDescriptor(writeEnd.fd));
        // Blocks this thread until the reply. The pixels are read only after it, so this relies on
        // KWin replying without waiting for the whole image to be taken from the pipe.
        reply = bus.call(call, QDBus::Block, timeoutMs);
    }
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (reply.errorName() == kNotAuthorized)
            *error = QStringLiteral(
                "KWin refused the screenshot: the program's desktop entry, which allows it, is "
                "not installed where KWin looks for it");
        else
            *error = QStringLiteral("KWin took no screenshot: %1").arg(reply.errorMessage());
        return std::nullopt;
    }
    // A reply without arguments gives an empty map and a missing key gives 0, so an incomplete
    // description fails the checks on format and size below.
    const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    const auto number = [&](const char* key) { return results.value(QString::fromLatin1(key)).toLongLong(); };
    const qint64 width = number("width");
    const qint64 height = number("height");
    const qint64 stride = number("stride");
    const auto format = QImage::Format(number("format"));
    const double scale = results.value(QStringLiteral("scale"), 1.0).toDouble();
    // The order matters: stride is bounded before it is multiplied, so with height at most 65535
    // the product stays within 64 bits. A 3840 by 2160 image with a stride of 15360 needs 33177600
    // bytes and passes. `!(scale > 0)` also refuses NaN, and the last test infinity, before the
    // division by scale.
    if (results.value(QStringLiteral("type")).toString() != QLatin1StringView("raw") ||
        !readableFormat(format) || width <= 0 || height <= 0 || width > 65535 || height > 65535 ||
        stride < width * 4 || stride > kMaxBytes || stride * height > kMaxBytes || !(scale > 0) ||
        !std::isfinite(scale)) {
        *error = QStringLiteral("KWin sent a screenshot the program cannot read");
        return std::nullopt;
    }
    std::optional<QByteArray> pixels = readAll(readEnd.fd, stride * height, clock, timeoutMs, error);
    if (!pixels)
        return std::nullopt;
    // A copy: the image outlives the bytes read.
    const QImage image = QImage(reinterpret_cast<const uchar*>(pixels->constData()), int(width), int(height),
                                qsizetype(stride), format)
                             .copy()
                             .convertToFormat(QImage::Format_RGB32);
    // KWin's workspace starts at its origin; the image holds it at `scale` pixels a point.
    const QRect desktop(0, 0, int(std::lround(double(width) / scale)),
                        int(std::lround(double(height) / scale)));
    // The image keeps its pixels while the rectangle is in points: 3840 by 2160 pixels at scale
    // 1.5 lie on a desktop of 2560 by 1440.
    return FrozenScreens{image, desktop};
}

KWinScreenCapture::KWinScreenCapture(QDBusConnection bus, OverlayPlacement* overlays, std::function<void()> unavailable)
    : m_kwin([bus](QString* error) { return kwinScreenShotScreens(bus, error); }, {}, overlays)
{
    // With `this` as context the answer is dropped if the object is destroyed first, so the
    // captured pointer is not used after that.
    askKWinScreenShotAvailable(bus, this, [this, unavailable = std::move(unavailable)](bool available) {
        m_available = available;
        if (!available && unavailable)
            unavailable();
        // `m_available` has to be set by now: each waiting entry calls `capture` again, which
        // would otherwise queue it once more. The list is emptied before its entries run.
        for (const std::function<void()>& run : std::exchange(m_waiting, {}))
            run();
    });
}

void KWinScreenCapture::capture(CaptureKind kind, const QString& path, CaptureDone done)
{
    if (!m_available) {
        // `path` and `done` are copied into the entry because the caller's arguments are gone by
        // the time it runs.
        m_waiting.push_back([this, kind, path, done = std::move(done)] { capture(kind, path, done); });
        return;
    }
    (*m_available ? m_kwin : m_portal).capture(kind, path, std::move(done));
}
