// The Wayland clipboard monitor against sway, headless, in a private session the test starts
// (skipped, with the reason, where sway cannot start): copies made with wl-copy, read as the
// history reads them, and one that reaches the history's folder.
#include "WaylandClipboardChecks.h"
#include "platform/clipboardmonitor/linux/WlrDataControlClipboardMonitor.h"
#include "support/WaylandSession.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

SessionCommand inSway(WaylandSession& wayland)
{
    return [&wayland](const QString& command) {
        return wayland.open(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    };
}

TEST(WaylandClipboard, ReadsCopiesInTheSession)
{
    WaylandSession& wayland = WaylandSession::shared();
    const std::unique_ptr<WlrDataControlClipboardMonitor> monitor = WlrDataControlClipboardMonitor::start();
    ASSERT_TRUE(monitor) << "the compositor offers no data control";
    SimFixture sim;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(30, 140, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    struct Case {
        const char* name;
        const char* type;
        QByteArray data;
        ClipboardReading::Kind kind;
    };
    const std::vector<Case> cases = {
        {"text as a Wayland client offers it", "text/plain;charset=utf-8", "hello from Wayland",
         ClipboardReading::Kind::text},
        {"text offered under its X11 name", "UTF8_STRING", "named the X11 way", ClipboardReading::Kind::text},
        {"png", "image/png", png, ClipboardReading::Kind::image},
        {"a password manager's copy", "x-kde-passwordManagerHint", "secret", ClipboardReading::Kind::skipped},
        {"large text, in many pieces", "text/plain;charset=utf-8", QByteArray(3 << 20, 'x'),
         ClipboardReading::Kind::text},
        {"over the size limit", "text/plain;charset=utf-8", QByteArray(70 << 20, 'y'),
         ClipboardReading::Kind::nothing},
    };
    for (const Case& c : cases) {
        const QString file = sim.root.path() + QStringLiteral("/copied");
        writeAll(file, c.data);
        ASSERT_TRUE(copyInSession(inSway(wayland), *monitor, QString::fromUtf8(c.type), file)) << c.name;
        const ClipboardReading reading = readClipboard(*monitor);
        EXPECT_EQ(reading.kind, c.kind) << c.name;
        if (c.kind == ClipboardReading::Kind::text) {
            EXPECT_EQ(reading.text.toUtf8(), c.data) << c.name;
        }
        if (c.kind == ClipboardReading::Kind::image) {
            EXPECT_EQ(reading.image.size(), QSize(40, 30)) << c.name;
        }
    }
}

// A text copied in the session becomes an item file of the history, private to the user.
TEST(WaylandClipboard, CopiesReachTheHistory)
{
    WaylandSession& wayland = WaylandSession::shared();
    const std::unique_ptr<WlrDataControlClipboardMonitor> monitor = WlrDataControlClipboardMonitor::start();
    ASSERT_TRUE(monitor);
    expectCopyReachesHistory(inSway(wayland), *monitor);
}

}  // namespace
