#include "platform/eventtap/linux/InputThreadLoop.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>

#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

thread_local InputThreadLoop* InputThreadLoop::t_current = nullptr;

InputThreadLoop::InputThreadLoop()
    : m_queueFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_timerFd(::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK))
{
    m_own.reserve(64);
    m_running.reserve(64);
}

InputThreadLoop::~InputThreadLoop()
{
    for (Queued* item = m_queued.exchange(nullptr); item;)
        delete std::exchange(item, item->next);
    if (m_queueFd >= 0)
        ::close(m_queueFd);
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

void InputThreadLoop::async(std::function<void()> work)
{
    if (isCurrent()) {
        // The thread runs it before it waits again: no wake-up needed.
        m_own.push_back(std::move(work));
        m_ownQueued = true;
        return;
    }
    auto* item = new Queued{std::move(work)};
    Queued* head = m_queued.load(std::memory_order_relaxed);
    do
        item->next = head;
    while (!m_queued.compare_exchange_weak(head, item, std::memory_order_release, std::memory_order_relaxed));
    // The first in an empty list wakes the thread; the later ones are taken with it.
    if (head == nullptr && m_queueFd >= 0) {
        const quint64 one = 1;
        (void)!::write(m_queueFd, &one, sizeof one);
    }
}

void InputThreadLoop::runQueued()
{
    quint64 count;
    (void)!::read(m_queueFd, &count, sizeof count);
    runBatch();
}

void InputThreadLoop::runOwnQueued()
{
    while (m_ownQueued) {
        m_ownQueued = false;
        runBatch();
    }
}

void InputThreadLoop::runBatch()
{
    m_running.swap(m_own);
    for (std::function<void()>& work : m_running)
        work();
    m_running.clear();
    // The other threads' work, oldest first.
    Queued* oldest = nullptr;
    for (Queued* item = m_queued.exchange(nullptr, std::memory_order_acquire); item;) {
        Queued* next = item->next;
        item->next = oldest;
        oldest = item;
        item = next;
    }
    while (oldest) {
        const std::unique_ptr<Queued> item(std::exchange(oldest, oldest->next));
        item->work();
    }
}

Scheduler::TimerId InputThreadLoop::schedule(std::chrono::milliseconds delay, std::function<void()> work)
{
    const TimerId id = ++m_lastId;
    const MonotonicTime deadline = monotonicNow() + delay;
    if (isCurrent())
        insert(id, deadline, std::move(work));
    else
        async([this, id, deadline, work = std::move(work)]() mutable {
            insert(id, deadline, std::move(work));
        });
    return id;
}

void InputThreadLoop::cancel(TimerId id)
{
    if (isCurrent())
        remove(id);
    else
        async([this, id] { remove(id); });
}

void InputThreadLoop::insert(TimerId id, MonotonicTime deadline, std::function<void()> work)
{
    m_timers.emplace(std::pair(deadline, id), std::move(work));
    m_deadlines.emplace(id, deadline);
    arm();
}

void InputThreadLoop::remove(TimerId id)
{
    const auto found = m_deadlines.find(id);
    if (found == m_deadlines.end())
        return;
    m_timers.erase(std::pair(found->second, id));
    m_deadlines.erase(found);
    arm();
}

void InputThreadLoop::runTimers()
{
    quint64 expirations;
    (void)!::read(m_timerFd, &expirations, sizeof expirations);
    m_armedFor = {};
    const MonotonicTime now = monotonicNow();
    // One at a time: a timer's work may arm or cancel others.
    while (!m_timers.empty() && m_timers.begin()->first.first <= now) {
        auto due = m_timers.extract(m_timers.begin());
        m_deadlines.erase(due.key().second);
        due.mapped()();
    }
    // By index: a tick's work may make more ticks.
    for (std::size_t i = 0; i < m_ticks.size(); ++i) {
        Ticks& ticks = *m_ticks[i];
        if (!ticks.m_started.load() || ticks.m_next > now)
            continue;
        // A late tick is not made up for: the next one comes an interval after this one.
        ticks.m_next += ticks.m_interval;
        if (ticks.m_next <= now)
            ticks.m_next = now + ticks.m_interval;
        // Held by another thread only while it stops or ends the ticks, which it marked stopped
        // first: this tick is not made then, and the input thread does not wait for that thread.
        const std::unique_lock lock(ticks.m_running, std::try_to_lock);
        if (lock.owns_lock() && !ticks.m_ended && ticks.m_started.load())
            ticks.m_work();
    }
    std::erase_if(m_ticks, [](const std::shared_ptr<Ticks>& ticks) {
        const std::unique_lock lock(ticks->m_running, std::try_to_lock);
        return lock.owns_lock() && ticks->m_ended;
    });
    arm();
}

std::shared_ptr<InputThreadLoop::Ticks> InputThreadLoop::makeTicks(std::function<void()> work)
{
    auto ticks = std::make_shared<Ticks>();
    ticks->m_loop = this;
    ticks->m_work = std::move(work);
    m_ticks.push_back(ticks);
    return ticks;
}

void InputThreadLoop::Ticks::start(std::chrono::steady_clock::duration interval)
{
    if (!m_loop->isCurrent()) {
        m_loop->async([self = shared_from_this(), interval] { self->start(interval); });
        return;
    }
    {
        // Held by another thread only while it stops or ends the ticks: that stop counts as the
        // later call, and the input thread does not wait for it.
        const std::unique_lock lock(m_running, std::try_to_lock);
        if (!lock.owns_lock() || m_ended || m_started.load())
            return;
    }
    m_interval = interval;
    m_next = m_loop->monotonicNow() + interval;
    m_started.store(true);
    m_loop->arm();
}

void InputThreadLoop::Ticks::stop()
{
    if (!m_started.exchange(false))
        return;
    if (m_loop->isCurrent()) {
        m_loop->arm();
        return;
    }
    // A tick under way ends before this returns; the timerfd finds nothing due when it fires.
    std::lock_guard lock(m_running);
}

void InputThreadLoop::Ticks::end()
{
    m_started.store(false);
    std::lock_guard lock(m_running);
    m_ended = true;
}

void InputThreadLoop::arm()
{
    MonotonicTime next = m_timers.empty() ? MonotonicTime{} : m_timers.begin()->first.first;
    for (const std::shared_ptr<Ticks>& ticks : m_ticks)
        if (ticks->m_started.load() && (next == MonotonicTime{} || ticks->m_next < next))
            next = ticks->m_next;
    if (next == m_armedFor || m_timerFd < 0)
        return;
    m_armedFor = next;
    itimerspec spec{};
    if (next != MonotonicTime{}) {
        const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(next.time_since_epoch());
        spec.it_value.tv_sec = std::max<time_t>(0, time_t(since.count() / 1'000'000'000));
        spec.it_value.tv_nsec = long(since.count() % 1'000'000'000);
        if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
            spec.it_value.tv_nsec = 1;  // zero would disarm it
    }
    ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &spec, nullptr);
}
