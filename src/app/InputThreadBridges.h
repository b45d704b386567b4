#pragma once

#include "base/MainQueue.h"
#include "input/buttons/ActionRunner.h"
#include "input/buttons/GestureIndicator.h"
#include "input/buttons/WindowSelectors.h"
#include "events/EventLog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

// What the event chain starts that is not input, handed from the input thread to the main
// thread. Work that answers nothing goes to the main queue without waiting; the window lists
// that a held window gesture reads are asked for on the main thread and waited for (those
// gestures are about windows, which the main thread owns).

// Runs each action on the main queue; its outcome is the runner's own to report.
class MainQueueActionRunner final : public ActionRunner {
public:
    explicit MainQueueActionRunner(ActionRunner& runner) : m_runner(&runner) {}

    void execute(const MappingAction& action, const EventLog& log) override
    {
        MainQueue::async([runner = m_runner, action, log] { runner->execute(action, log); });
    }

private:
    ActionRunner* m_runner;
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
        later([=](WindowSelectors& s) { s.showBrowseOverlay(selectedIndex, point); });
    }
    std::optional<int> nearestBrowseCard(double x) const override
    {
        return answer([this, x] { return m_selectors->nearestBrowseCard(x); });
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
    template <class Ask>
    std::invoke_result_t<Ask> answer(Ask ask) const
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread())
            return ask();
        std::invoke_result_t<Ask> result{};
        QMetaObject::invokeMethod(
            app, [&] { result = ask(); }, Qt::BlockingQueuedConnection);
        return result;
    }

    WindowSelectors* m_selectors;
};
