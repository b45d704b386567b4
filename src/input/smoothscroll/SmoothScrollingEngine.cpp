#include "input/smoothscroll/SmoothScrollingEngine.h"

#include "base/MainQueue.h"
#include "platform/displaylink/DisplayLinks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kResidueThreshold = 0.01;

}  // namespace

std::shared_ptr<SmoothScrollingEngine> SmoothScrollingEngine::create(Services services)
{
    std::shared_ptr<SmoothScrollingEngine> engine(new SmoothScrollingEngine(std::move(services)));
    engine->m_startRequest = std::make_shared<StartRequest>();
    engine->m_startRequest->engine = engine;
    engine->m_stepRequest = std::make_shared<StepRequest>();
    engine->m_stepRequest->engine = engine;
    engine->m_stopRequest = std::make_shared<StopRequest>();
    engine->m_stopRequest->engine = engine;
    engine->setUpDisplayLink();
    return engine;
}

void SmoothScrollingEngine::StartRequest::operator()()
{
    queued = false;
    if (const std::shared_ptr<SmoothScrollingEngine> alive = engine.lock())
        alive->startDisplayLink();
}

void SmoothScrollingEngine::StepRequest::operator()()
{
    if (const std::shared_ptr<SmoothScrollingEngine> alive = engine.lock())
        alive->handOnSteps();
}

void SmoothScrollingEngine::StopRequest::operator()()
{
    const std::shared_ptr<SmoothScrollingEngine> alive = engine.lock();
    if (!alive)
        return;
    quint64 stopping = 0;
    {
        std::lock_guard lock(alive->m_stateLock);
        stopping = generation;
        queued = false;
    }
    alive->stopDisplayLink(stopping);
}

SmoothScrollingEngine::SmoothScrollingEngine(Services services) : m_services(std::move(services))
{
    if (!m_services.mainQueue)
        m_services.mainQueue = [](std::function<void()> work) { MainQueue::async(std::move(work)); };
}

SmoothScrollingEngine::~SmoothScrollingEngine()
{
    // The frame clock calls into this object: it must be gone before anything else is.
    m_displayLink.reset();
    // A start still queued refers to the request, and the queue may outlive this engine or not:
    // the request is left to it (a few bytes, once), and finds no engine when it runs.
    if (m_startRequest && m_startRequest->queued.load())
        (void)new std::shared_ptr<StartRequest>(std::move(m_startRequest));
    bool stepQueued = false;
    bool stopQueued = false;
    {
        std::lock_guard lock(m_stateLock);
        stepQueued = m_stepRequest && m_stepRequest->queued;
        stopQueued = m_stopRequest && m_stopRequest->queued;
    }
    if (stepQueued)
        (void)new std::shared_ptr<StepRequest>(std::move(m_stepRequest));
    if (stopQueued)
        (void)new std::shared_ptr<StopRequest>(std::move(m_stopRequest));
}

bool SmoothScrollingEngine::keepStep(Pair movement, const std::weak_ptr<StepTarget>& target)
{
    if (m_stepCount < m_steps.size()) {
        m_steps[m_stepCount++] = {movement, target};
    } else {
        Step& last = m_steps.back();
        last.movement.y += movement.y;
        last.movement.x += movement.x;
        last.target = target;
    }
    if (m_stepRequest->queued)
        return false;
    m_stepRequest->queued = true;
    return true;
}

void SmoothScrollingEngine::handOnSteps()
{
    std::size_t count = 0;
    {
        std::lock_guard lock(m_stateLock);
        count = m_stepCount;
        for (std::size_t i = 0; i < count; ++i)
            m_handing[i] = std::move(m_steps[i]);
        m_stepCount = 0;
        m_stepRequest->queued = false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::shared_ptr<StepTarget> receiver = m_handing[i].target.lock())
            receiver->smoothScrollStep(m_handing[i].movement.y, m_handing[i].movement.x);
        m_handing[i].target.reset();
    }
}

void SmoothScrollingEngine::setUpDisplayLink()
{
    // The link never outlives the engine (see the destructor), so its frames may use it directly.
    m_displayLink = m_services.displayLinks.createDisplayLink([this] { displayLinkTick(); });
    if (!m_displayLink)
        m_services.log.error([] { return QStringLiteral("Failed to create DisplayLink"); });
}

void SmoothScrollingEngine::onMainQueue(std::function<void()> work) const
{
    m_services.mainQueue(std::move(work));
}

void SmoothScrollingEngine::startDisplayLink()
{
    if (!m_displayLink || m_isRunning)
        return;
    m_isRunning = true;
    m_displayLink->start();
}

void SmoothScrollingEngine::stopDisplayLink(quint64 generation)
{
    if (!m_displayLink || !m_isRunning)
        return;
    {
        std::lock_guard lock(m_stateLock);
        // Input came after the frame that asked for this stop: its glide goes on.
        if (generation != m_generation)
            return;
    }
    // Input runs on this thread too, so none can come between the check and the reset.
    m_isRunning = false;
    m_displayLink->stop();
    resetScrollState();
}

void SmoothScrollingEngine::dispatchStop(quint64 generation)
{
    {
        std::lock_guard lock(m_stateLock);
        m_stopRequest->generation = generation;
        if (m_stopRequest->queued)
            return;
        m_stopRequest->queued = true;
    }
    onMainQueue(std::ref(*m_stopRequest));
}

void SmoothScrollingEngine::resetScrollState()
{
    std::lock_guard lock(m_stateLock);
    m_scrollDirection = {};
    m_targetPosition = {};
    m_currentPosition = {};
    m_unposted = {};
    m_target.reset();
    m_hasTarget = false;
    m_inputEnded = true;
    m_lastInputTime.reset();
}

void SmoothScrollingEngine::retarget(Input input)
{
    const MonotonicTime now = m_services.clock.monotonicNow();
    {
        std::lock_guard lock(m_stateLock);
        ++m_generation;
        m_duration = input.duration;
        m_stepSize = input.stepSize;
        m_speedMultiplier = input.speedMultiplier;
        m_target = std::move(input.target);
        m_hasTarget = true;

        const auto retargetAxis = [this](double raw, double direction, double& target, double& current,
                                         double& unposted) {
            if (direction * raw > 0) {
                target += raw * m_speedMultiplier;
            } else {
                // A reversal (or an axis that takes no part) drops what was left of the old movement.
                target = raw * m_speedMultiplier;
                current = 0;
                unposted = 0;
            }
        };
        retargetAxis(input.delta.y, m_scrollDirection.y, m_targetPosition.y, m_currentPosition.y,
                     m_unposted.y);
        retargetAxis(input.delta.x, m_scrollDirection.x, m_targetPosition.x, m_currentPosition.x,
                     m_unposted.x);
        m_scrollDirection = input.delta;

        if (m_inputEnded || !m_lastInputTime || now - *m_lastInputTime >= kInputSeparationThreshold) {
            m_currentPosition = {};
            m_unposted = {};
            m_targetPosition = {input.delta.y * m_speedMultiplier, input.delta.x * m_speedMultiplier};
        }
        m_lastInputTime = now;
        m_inputEnded = false;
    }
    // Input and the start run on the same thread: while the clock runs, a stop that a frame
    // queued sees the new generation and leaves it running.
    if (m_isRunning || m_startRequest->queued.exchange(true))
        return;
    onMainQueue(std::ref(*m_startRequest));
}

void SmoothScrollingEngine::displayLinkTick()
{
    bool queueSteps = false;
    Pair step;
    Pair residue;
    bool finished = false;
    bool hasResidue = false;
    quint64 generation = 0;
    {
        std::unique_lock lock(m_stateLock);
        generation = m_generation;
        if (!m_hasTarget) {
            lock.unlock();
            dispatchStop(generation);
            return;
        }
        const double f = std::min(1.0, m_duration);
        step = {f * (m_targetPosition.y - m_currentPosition.y),
                f * (m_targetPosition.x - m_currentPosition.x)};
        m_currentPosition.y += step.y;
        m_currentPosition.x += step.x;

        const MonotonicTime now = m_services.clock.monotonicNow();
        if (!m_inputEnded && m_lastInputTime && now - *m_lastInputTime > kInputContinuationThreshold)
            m_inputEnded = true;

        const bool posted = std::fabs(step.y) > kDeadZone || std::fabs(step.x) > kDeadZone;
        if (!posted) {
            m_unposted.y += step.y;
            m_unposted.x += step.x;
        }
        const Pair remaining{m_targetPosition.y - m_currentPosition.y,
                             m_targetPosition.x - m_currentPosition.x};
        finished = m_inputEnded && kDeadZone >= std::max(std::fabs(remaining.y), std::fabs(remaining.x));
        if (finished) {
            residue = {remaining.y + m_unposted.y, remaining.x + m_unposted.x};
            hasResidue = std::fabs(residue.y) > kResidueThreshold || std::fabs(residue.x) > kResidueThreshold;
            // The glide has arrived: a frame that runs before the stop hands nothing on again.
            m_currentPosition = m_targetPosition;
            m_unposted = {};
        }
        if (!posted)
            step = {};
        if (step != Pair{})
            queueSteps = keepStep(step, m_target) || queueSteps;
        if (finished && hasResidue)
            queueSteps = keepStep(residue, m_target) || queueSteps;
    }

    if (queueSteps)
        onMainQueue(std::ref(*m_stepRequest));
    if (finished)
        dispatchStop(generation);
}

std::optional<EventTapProxy> SmoothScrollingEngine::currentProxy() const
{
    std::lock_guard lock(m_stateLock);
    return m_currentProxy;
}

void SmoothScrollingEngine::storeProxy(EventTapProxy proxy)
{
    std::lock_guard lock(m_stateLock);
    m_currentProxy = proxy;
}

void SmoothScrollingEngine::clearProxy()
{
    std::lock_guard lock(m_stateLock);
    m_currentProxy.reset();
}

SmoothScrollingEngine::State SmoothScrollingEngine::state() const
{
    std::lock_guard lock(m_stateLock);
    return {m_currentPosition, m_targetPosition, m_scrollDirection,     m_duration,    m_stepSize,
            m_speedMultiplier, m_inputEnded,     m_hasTarget,           m_currentProxy};
}
