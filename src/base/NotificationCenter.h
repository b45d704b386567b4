#pragma once

#include "base/ObservationToken.h"

#include <QString>

#include <functional>
#include <map>

// Names of the notifications that parts of the program send one another.
namespace Notifications {
// A screenshot file was written or screenshot files were deleted.
inline QString refreshScreenshotGallery()
{
    return QStringLiteral("RefreshScreenshotGallery");
}
inline QString galleryMenuDidOpen()
{
    return QStringLiteral("GalleryMenuDidOpen");
}
inline QString galleryMenuDidClose()
{
    return QStringLiteral("GalleryMenuDidClose");
}
}  // namespace Notifications

// The program's named notifications, without sender or payload. An observer is called on
// the main thread for every post of its name for as long as its token lives.
//
// Contract:
// - A post on the main thread reaches the observers before post() returns; a post from any
//   other thread is handed to the main thread and delivered there.
// - Observers added or removed during a delivery take effect from the next post.
// - observe() and tokens: main thread only.
class NotificationCenter {
public:
    using Runner = std::function<void(std::function<void()>)>;

    // `toMain` hands work to the main thread; by default the main queue.
    explicit NotificationCenter(Runner toMain = {});
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    [[nodiscard]] ObservationToken observe(const QString& name, std::function<void()> observer);
    void post(const QString& name);

private:
    void deliver(const QString& name);

    Runner m_toMain;
    std::map<QString, ObserverList<>> m_observers;
    std::shared_ptr<NotificationCenter*> m_self;
};
