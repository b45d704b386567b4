#include "base/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <memory>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TERVALIN_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define TERVALIN_TSAN 1
#endif

#ifdef TERVALIN_TSAN
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

void MainQueue::async(std::function<void()> work)
{
#ifdef TERVALIN_TSAN
    // Qt's event queue hands the work over under a lock ThreadSanitizer cannot see (a futex
    // inside the uninstrumented library): say that what the poster wrote before posting happens
    // before the work runs, as the queue guarantees.
    auto box = std::make_shared<std::function<void()>>(std::move(work));
    __tsan_release(box.get());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [box] {
            __tsan_acquire(box.get());
            (*box)();
        },
        Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
#endif
}
