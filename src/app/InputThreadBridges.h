#pragma once

#include "base/MainQueue.h"
#include "base/MainQueueMailbox.h"
#include "config/schemes/MappingAction.h"
#include "input/buttons/ActionRunner.h"
#include "input/buttons/GestureIndicator.h"
#include "input/buttons/WindowSelectors.h"
#include "events/EventLog.h"
#include "platform/keyrepeat/KeyRepeat.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>

// What the event chain starts that is not input, handed from the input thread to the main
// thread. Work that answers nothing goes to the main queue without waiting; the window lists
// that a held window gesture reads are asked for on the main thread and waited for (those
// gestures are about windows, which the main thread owns). What the chain reads of the main
// thread's side it reads from values the main thread published, never by asking and waiting.

// Runs each action on the main queue; its outcome is the runner's own to report. Handing an
// action over allocates nothing (a mapped click is a frame like any other on the input thread).
// Made on the main thread.
class MainQueueActionRunner final : public ActionRunner {
public:
    explicit MainQueueActionRunner(ActionRunner& runner)
        : m_mailbox([runner = &runner](const Queued& queued) { runner->execute(queued.action, queued.log); })
    {}

    void execute(const MappingAction& action, const EventLog& log) override { m_mailbox.post({action, log}); }
    bool runsLater() const override { return true; }

private:
    struct Queued {
        MappingAction action;
        EventLog log;
    };
    // Far more than a hand clicks between two turns of the main loop.
    MainQueueMailbox<Queued, 256> m_mailbox;
};

class MainQueueGestureIndicator final : public GestureIndicator {
public:
    explicit MainQueueGestureIndicator(GestureIndicator& indicator) : m_indicator(&indicator) {}

    void show(const std::optional<MappingAction>& gesture, QPointF point) override
    {
        MainQueue::async([indicator = m_indicator, gesture, point] { indicator->show(gesture, point); });
    }
    void highlightDirection(double dx, double dy) override
    {
        MainQueue::async([indicator = m_indicator, dx, dy] { indicator->highlightDirection(dx, dy); });
    }
    void hide() override
    {
        MainQueue::async([indicator = m_indicator] { indicator->hide(); });
    }

private:
    GestureIndicator* m_indicator;
};

class MainThreadWindowSelectors final : public WindowSelectors {
public:
    explicit MainThreadWindowSelectors(WindowSelectors& selectors) : m_selectors(&selectors) {}

    QList<SelectorWindow> stackWindows() override
    {
        return answer([this] { return m_selectors->stackWindows(); });
    }
    void showStackSelector(int selectedIndex, QPointF point) override
    {
        later([=](WindowSelectors& s) { s.showStackSelector(selectedIndex, point); });
    }
    void setStackSelection(int index) override
    {
        later([=](WindowSelectors& s) { s.setStackSelection(index); });
    }
    void raiseStackWindow(int index) override
    {
        later([=](WindowSelectors& s) { s.raiseStackWindow(index); });
    }
    void dismissStackSelector(QRectF towards) override
    {
        later([=](WindowSelectors& s) { s.dismissStackSelector(towards); });
    }
    void hideStackSelector() override
    {
        later([](WindowSelectors& s) { s.hideStackSelector(); });
    }
    QList<SelectorWindow> browseWindows(QPointF point) override
    {
        return answer([this, point] { return m_selectors->browseWindows(point); });
    }
    void showBrowseOverlay(int selectedIndex, QPointF point) override
    {
        // Answers about an earlier showing are not about this one's cards.
        m_browse->showing.fetch_add(1, std::memory_order_relaxed);
        MainQueue::async([selectors = m_selectors, browse = m_browse, selectedIndex, point] {
            selectors->showBrowseOverlay(selectedIndex, point);
            browse->shown.fetch_add(1);
        });
    }
    // The answer for an earlier drag: each drag asks the main thread again without waiting
    // (one question at a time, for the newest drag), and the drags after it pick the answer up.
    std::optional<int> nearestBrowseCard(double x) const override
    {
        if (onMainThread())
            return m_selectors->nearestBrowseCard(x);
        Browse& browse = *m_browse;
        browse.x.store(x, std::memory_order_relaxed);
        if (!browse.asking.exchange(true)) {
            MainQueue::async([selectors = m_selectors, browse = m_browse] {
                browse->asking.store(false);
                const std::optional<int> nearest = selectors->nearestBrowseCard(browse->x.load());
                browse->answer.store(Browse::pack(browse->shown.load(), nearest));
            });
        }
        return Browse::unpack(browse.answer.load(), browse.showing.load(std::memory_order_relaxed));
    }
    void setBrowseSelection(int index) override
    {
        later([=](WindowSelectors& s) { s.setBrowseSelection(index); });
    }
    void restoreBrowseWindow(int index) override
    {
        later([=](WindowSelectors& s) { s.restoreBrowseWindow(index); });
    }
    void dismissBrowseOverlay(std::optional<QRectF> towards) override
    {
        later([=](WindowSelectors& s) { s.dismissBrowseOverlay(towards); });
    }
    void hideBrowseOverlay() override
    {
        later([](WindowSelectors& s) { s.hideBrowseOverlay(); });
    }

private:
    template <class Work>
    void later(Work work)
    {
        MainQueue::async([selectors = m_selectors, work] { work(*selectors); });
    }
    // The latest answer about the browser's cards, and the showing it is about: showings are
    // counted where they are asked for (the input thread) and where they happen (main).
    struct Browse {
        std::atomic<double> x{0};
        std::atomic<bool> asking{false};
        std::atomic<std::uint32_t> showing{0};
        std::atomic<std::uint32_t> shown{0};
        std::atomic<std::uint64_t> answer{0};

        static std::uint64_t pack(std::uint32_t showing, std::optional<int> index)
        {
            return std::uint64_t(showing) << 32 | std::uint32_t(index ? *index + 1 : 0);
        }
        static std::optional<int> unpack(std::uint64_t packed, std::uint32_t showing)
        {
            const auto index = std::uint32_t(packed);
            if (std::uint32_t(packed >> 32) != showing || index == 0)
                return std::nullopt;
            return int(index) - 1;
        }
    };

    static bool onMainThread()
    {
        QCoreApplication* app = QCoreApplication::instance();
        return !app || QThread::currentThread() == app->thread();
    }
    template <class Ask>
    std::invoke_result_t<Ask> answer(Ask ask) const
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (onMainThread())
            return ask();
        std::invoke_result_t<Ask> result{};
        QMetaObject::invokeMethod(
            app, [&] { result = ask(); }, Qt::BlockingQueuedConnection);
        return result;
    }

    WindowSelectors* m_selectors;
    std::shared_ptr<Browse> m_browse = std::make_shared<Browse>();
};

// The desktop's key-repeat timing for the input thread: the value last read on the main thread.
// Each read asks the main thread to read it again (one question at a time) without waiting, so
// a change of the desktop's setting counts from the read after next.
class MainThreadKeyRepeatSettings final : public KeyRepeatSettings {
public:
    // Main thread: reads the setting once now.
    explicit MainThreadKeyRepeatSettings(const KeyRepeatSettings& settings)
        : m_settings(&settings), m_state(std::make_shared<State>())
    {
        m_state->timing.store(State::pack(settings.timing()));
    }

    KeyRepeatTiming timing() const override
    {
        if (!m_state->asking.exchange(true)) {
            MainQueue::async([settings = m_settings, state = m_state] {
                state->asking.store(false);
                state->timing.store(State::pack(settings->timing()));
            });
        }
        return State::unpack(m_state->timing.load());
    }

private:
    // Both times in one word, so that a read never mixes two settings.
    struct State {
        std::atomic<std::uint64_t> timing{0};
        std::atomic<bool> asking{false};

        static std::uint64_t pack(KeyRepeatTiming timing)
        {
            return std::uint64_t(std::uint32_t(timing.delay.count())) << 32 |
                   std::uint32_t(timing.interval.count());
        }
        static KeyRepeatTiming unpack(std::uint64_t packed)
        {
            return {std::chrono::milliseconds(std::uint32_t(packed >> 32)),
                    std::chrono::milliseconds(std::uint32_t(packed))};
        }
    };

    const KeyRepeatSettings* m_settings;
    std::shared_ptr<State> m_state;
};
