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
    engine->m_startRequest = engine->makeRequest(&SmoothScrollingEngine::startDisplayLink);
    engine->m_stepRequest = engine->makeRequest(&SmoothScrollingEngine::handOnSteps);
    engine->m_stopRequest = engine->makeRequest(&SmoothScrollingEngine::stopAsAsked);
    engine->setUpDisplayLink();
    return engine;
}

std::shared_ptr<SmoothScrollingEngine::Request>
SmoothScrollingEngine::makeRequest(void (SmoothScrollingEngine::*run)())
{
    auto request = std::make_shared<Request>();
    request->engine = weak_from_this();
    request->run = run;
    return request;
}

void SmoothScrollingEngine::Request::operator()()
{
    // Once the engine is gone the request stays queued: the engine's destructor left it to the
    // queue, and nothing here touches it again.
    if (const std::shared_ptr<SmoothScrollingEngine> alive = engine.lock()) {
        queued = false;
        (alive.get()->*run)();
    }
}

void SmoothScrollingEngine::ask(Request& request) const
{
    if (!request.queued.exchange(true))
        onMainQueue(std::ref(request));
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
    // A request still queued is referred to by the queue, which may outlive this engine or not:
    // it is left to the queue (a few bytes, once), and finds no engine when it runs.
    for (std::shared_ptr<Request>* request : {&m_startRequest, &m_stepRequest, &m_stopRequest})
        if (*request && (*request)->queued.load())
            (void)new std::shared_ptr<Request>(std::move(*request));
}

void SmoothScrollingEngine::keepStep(Pair movement, const std::weak_ptr<StepTarget>& target, bool ends)
{
    if (m_stepCount < m_steps.size()) {
        m_steps[m_stepCount++] = {movement, target, ends};
    } else {
        Step& last = m_steps.back();
        last.movement.y += movement.y;
        last.movement.x += movement.x;
        last.target = target;
        last.ends = last.ends || ends;
    }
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
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::shared_ptr<StepTarget> receiver = m_handing[i].target.lock()) {
            if (m_handing[i].movement != Pair{})
                receiver->smoothScrollStep(m_handing[i].movement.y, m_handing[i].movement.x);
            if (m_handing[i].ends)
                receiver->smoothScrollEnded();
        }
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
        m_stopGeneration = generation;
    }
    ask(*m_stopRequest);
}

void SmoothScrollingEngine::stopAsAsked()
{
    quint64 generation = 0;
    {
        std::lock_guard lock(m_stateLock);
        generation = m_stopGeneration;
    }
    stopDisplayLink(generation);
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
    if (!m_isRunning)
        ask(*m_startRequest);
}

void SmoothScrollingEngine::displayLinkTick()
{
    bool stepsKept = false;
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
        if (step != Pair{}) {
            keepStep(step, m_target);
            stepsKept = true;
        }
        if (finished) {
            keepStep(hasResidue ? residue : Pair{}, m_target, true);
            stepsKept = true;
        }
    }

    if (stepsKept)
        ask(*m_stepRequest);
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
    return {m_currentPosition, m_targetPosition, m_scrollDirection, m_duration,    m_stepSize,
            m_speedMultiplier, m_inputEnded,     m_hasTarget,       m_currentProxy};
}
