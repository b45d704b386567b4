/*
 * Keeps an observer list per name; a post from another thread sends just the name through
 * m_toMain, and its observers are looked up on arrival.
 */
#include "base/NotificationCenter.h"

#include "base/MainQueue.h"

#include <QCoreApplication>
#include <QThread>

namespace {
bool onMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object, every thread counts as the main one.
    return !app || QThread::currentThread() == app->thread();
}
}  // namespace

NotificationCenter::NotificationCenter(Runner toMain)
    : m_toMain(toMain ? std::move(toMain)
                      : Runner([](std::function<void()> work) { MainQueue::async(std::move(work)); })),
      m_self(std::make_shared<NotificationCenter*>(this))
{}

NotificationCenter::~NotificationCenter()
{
    *m_self = nullptr;
}

ObservationToken NotificationCenter::observe(const QString& name, std::function<void()> observer)
{
    return m_observers[name].add(std::move(observer));
}

void NotificationCenter::post(const QString& name)
{
    if (onMainThread()) {
        deliver(name);
        return;
    }
    // Queued work may outlive the center: the weak pointer then fails to lock, and nothing is
    // delivered.
    m_toMain([self = std::weak_ptr<NotificationCenter*>(m_self), name] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->deliver(name);
    });
}

void NotificationCenter::deliver(const QString& name)
{
    // find() adds no empty list for a name nobody observes.
    const auto it = m_observers.find(name);
    if (it != m_observers.end())
        it->second.notify();
}
