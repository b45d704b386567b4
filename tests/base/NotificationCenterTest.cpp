/*
 * Checks that a post runs the callbacks observed under the same name, in the order they were
 * added, for as long as their tokens live. On the main thread a post calls them before it returns.
 * A post from another thread returns first, and the callback runs once the main thread processes
 * its events.
 */
#include "base/NotificationCenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(NotificationCenter, DeliversByNameToLiveTokensOnTheMainThread)
{
    NotificationCenter center;
    QStringList seen;
    ObservationToken gallery =
        center.observe(Notifications::refreshScreenshotGallery(), [&] { seen << QStringLiteral("gallery"); });
    ObservationToken pruner =
        center.observe(Notifications::refreshScreenshotGallery(), [&] { seen << QStringLiteral("pruner"); });
    ObservationToken menu =
        center.observe(Notifications::galleryMenuDidOpen(), [&] { seen << QStringLiteral("menu"); });

    center.post(Notifications::refreshScreenshotGallery());
    EXPECT_EQ(seen, (QStringList{"gallery", "pruner"}))
        << "a post on the main thread arrives before it returns";

    pruner.reset();
    center.post(Notifications::refreshScreenshotGallery());
    center.post(QStringLiteral("NobodyListens"));
    EXPECT_EQ(seen, (QStringList{"gallery", "pruner", "gallery"}));

    // From another thread: handed to the main thread.
    seen.clear();
    const QThread* mainThread = QThread::currentThread();
    const QThread* deliveredOn = nullptr;
    ObservationToken closing =
        center.observe(Notifications::galleryMenuDidClose(), [&] { deliveredOn = QThread::currentThread(); });
    // join() waits only for the post to return. The main thread has processed no events yet, so
    // deliveredOn must still be null afterwards.
    std::thread([&] { center.post(Notifications::galleryMenuDidClose()); }).join();
    EXPECT_EQ(deliveredOn, nullptr) << "not on the posting thread";
    QElapsedTimer waited;
    waited.start();
    // The five-second limit turns a lost delivery into a failed check instead of an endless loop.
    while (!deliveredOn && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(deliveredOn, mainThread);
}

}  // namespace
