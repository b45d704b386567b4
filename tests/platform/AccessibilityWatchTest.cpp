#include "platform/accessibility/linux/LinuxAccessibility.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until `done` holds or 10 s pass.
bool accessibilityWatchWaitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// Every change in a device folder that can change the access reaches the watchers through
// inotify (the input folder also when it appears only later); nothing reaches them once their
// subscription ended.
TEST(LinuxAccessibility, WatchesTheDeviceFoldersWithoutPolling)
{
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    const QString root = dev.path();
    const auto touch = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(touch(root + QStringLiteral("/uinput")));
    LinuxAccessibility accessibility(root);
    int notices = 0;
    Subscription watch = accessibility.watchTrust([&] { ++notices; });

    const struct {
        const char* name;
        std::function<bool()> change;
    } changes[] = {
        {"the input folder appears", [&] { return QDir(root).mkdir(QStringLiteral("input")); }},
        {"a device appears", [&] { return touch(root + QStringLiteral("/input/event3")); }},
        {"a device's mode changes",
         [&] { return QFile::setPermissions(root + QStringLiteral("/input/event3"), QFile::ReadOwner); }},
        {"uinput's mode changes",
         [&] { return QFile::setPermissions(root + QStringLiteral("/uinput"), QFile::ReadOwner); }},
        {"a device goes", [&] { return QFile::remove(root + QStringLiteral("/input/event3")); }},
    };
    for (const auto& change : changes) {
        const int before = notices;
        ASSERT_TRUE(change.change()) << change.name;
        EXPECT_TRUE(accessibilityWatchWaitUntil([&] { return notices > before; })) << change.name;
    }

    // Two watchers, then none: the last one's end stops the watch.
    int second = 0;
    Subscription other = accessibility.watchTrust([&] { ++second; });
    watch.reset();
    ASSERT_TRUE(touch(root + QStringLiteral("/input/event4")));
    EXPECT_TRUE(accessibilityWatchWaitUntil([&] { return second >= 1; }));
    const int ended = notices;
    const int secondEnded = second;
    other.reset();
    ASSERT_TRUE(touch(root + QStringLiteral("/input/event5")));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(notices, ended);
    EXPECT_EQ(second, secondEnded);
}

}  // namespace
