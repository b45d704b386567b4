#include "platform/eventtap/linux/LinuxEventTaps.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/evdev/linux/EvdevInput.h"

#include <QDebug>

#include <algorithm>
#include <condition_variable>
#include <mutex>

struct LinuxEventTaps::Tap {
    quint64 id = 0;
    EventTapSpec spec;
    EventTapCallback callback;
    bool enabled = true;
    bool valid = true;
    LinuxEventTaps* owner = nullptr;
};

class LinuxEventTaps::Handle final : public EventTapHandle {
public:
    explicit Handle(std::shared_ptr<Tap> tap) : m_tap(std::move(tap)) {}
    ~Handle() override { invalidate(); }

    void setEnabled(bool enabled) override
    {
        if (!m_tap->valid || m_tap->enabled == enabled)
            return;
        m_tap->enabled = enabled;
        m_tap->owner->publishMask();
    }
    bool isEnabled() const override { return m_tap->valid && m_tap->enabled; }
    void invalidate() override
    {
        if (!m_tap->valid)
            return;
        m_tap->valid = false;
        m_tap->enabled = false;
        m_tap->owner->publishMask();
    }
    bool isValid() const override { return m_tap->valid; }
    EventTapProxy proxy() const override { return EventTapProxy{m_tap->id}; }

private:
    std::shared_ptr<Tap> m_tap;
};

// A frame handed from the reader to the main thread, and the answer.
struct LinuxEventTaps::Job {
    enum class State { waiting, taken, done, abandoned };
    std::mutex mutex;
    std::condition_variable answered;
    State state = State::waiting;
    std::vector<InputEvent> events;
};

LinuxEventTaps::LinuxEventTaps(const Accessibility& accessibility, const PointerMotionSettings* motion)
    : m_accessibility(&accessibility), m_context(std::make_unique<QObject>()), m_motion(motion)
{}

LinuxEventTaps::~LinuxEventTaps()
{
    // The reader stops first (waiting at most the time limit for an answer it will not get);
    // then nothing it queued can reach this object.
    m_input.reset();
    m_context.reset();
    for (auto* list : {&m_hidTaps, &m_sessionTaps})
        for (const std::shared_ptr<Tap>& tap : *list)
            tap->valid = tap->enabled = false;
}

std::unique_ptr<EventTapHandle> LinuxEventTaps::createTap(const EventTapSpec& spec, EventTapCallback callback)
{
    if (!m_accessibility->isTrusted())
        return nullptr;
    // A tap that asks for no event grabs nothing: it only learns that taps can be made.
    if ((spec.mask & ~eventMaskBit(InputEventType::null)) != 0 && !startInput())
        return nullptr;
    auto tap = std::make_shared<Tap>(Tap{++m_lastId, spec, std::move(callback), true, true, this});
    std::vector<std::shared_ptr<Tap>>& list = taps(spec.location);
    if (spec.placement == EventTapPlacement::headInsert)
        list.insert(list.begin(), tap);
    else
        list.push_back(tap);
    publishMask();
    return std::make_unique<Handle>(std::move(tap));
}

bool LinuxEventTaps::startInput()
{
    if (m_input)
        return true;
    Result<std::unique_ptr<EvdevInput>> started = EvdevInput::start(
        [this](std::vector<InputEvent>& events) { handOver(events); }, m_motion, takesDevice);
    if (!started) {
        qWarning().noquote() << started.message();
        return false;
    }
    m_input = std::move(started).value();
    return true;
}

void LinuxEventTaps::post(EventTapLocation location, const InputEvent& event)
{
    m_queue.push_back({event, location, 0, kPostedOutput});
    flush();
}

bool LinuxEventTaps::post(EventTapProxy after, const InputEvent& event)
{
    for (EventTapLocation location : {EventTapLocation::hid, EventTapLocation::session}) {
        for (const std::shared_ptr<Tap>& tap : taps(location)) {
            if (tap->id != after.tapId || !tap->valid)
                continue;
            m_queue.push_back({event, location, tap->id, kPostedOutput});
            flush();
            return true;
        }
    }
    return false;
}

void LinuxEventTaps::flush()
{
    if (m_running)
        return;  // goes on after the event being handled
    std::vector<InputEvent> out;
    drain(out);
    if (m_input)
        m_input->write(out);
}

void LinuxEventTaps::handOver(std::vector<InputEvent>& events)
{
    // Once a verdict came too late, events go straight out until the taps are switched on again.
    if (m_suspended.load())
        return;
    auto job = std::make_shared<Job>();
    job->events = events;
    QMetaObject::invokeMethod(
        m_context.get(), [this, job] { runJob(job); }, Qt::QueuedConnection);
    std::unique_lock lock(job->mutex);
    if (job->answered.wait_for(lock, timeLimit, [&] { return job->state == Job::State::done; })) {
        events = std::move(job->events);
        return;
    }
    job->state = Job::State::abandoned;
    lock.unlock();
    m_suspended = true;
    EventMask types = 0;
    for (const InputEvent& event : events)
        types |= eventMaskBit(event.type);
    QMetaObject::invokeMethod(
        m_context.get(), [this, types] { timedOut(types); }, Qt::QueuedConnection);
}

void LinuxEventTaps::runJob(const std::shared_ptr<Job>& job)
{
    {
        std::lock_guard lock(job->mutex);
        if (job->state == Job::State::abandoned)
            return;  // already gone out unchanged
        // Called from an event loop that a callback runs: the taps are busy, so the reader's
        // time limit lets these events out unchanged.
        if (m_running)
            return;
        job->state = Job::State::taken;
    }
    std::vector<InputEvent> out;
    for (InputEvent& event : job->events) {
        const bool motion = event.type == InputEventType::mouseMoved ||
                            event.type == InputEventType::leftMouseDragged ||
                            event.type == InputEventType::rightMouseDragged ||
                            event.type == InputEventType::otherMouseDragged;
        if (annotate && !motion)
            annotate(event);
        const auto output = quint64(event.integerField(EvdevField::output));
        m_queue.push_back({std::move(event), EventTapLocation::hid, 0, output});
    }
    drain(out);
    std::lock_guard lock(job->mutex);
    if (job->state == Job::State::abandoned)
        return;  // the answer came too late
    job->events = std::move(out);
    job->state = Job::State::done;
    job->answered.notify_one();
}

void LinuxEventTaps::timedOut(EventMask types)
{
    std::vector<std::shared_ptr<Tap>> noticed;
    for (auto* list : {&m_hidTaps, &m_sessionTaps}) {
        for (const std::shared_ptr<Tap>& tap : *list) {
            if (!tap->valid || !tap->enabled || tap->spec.options != EventTapOptions::active)
                continue;
            if ((tap->spec.mask & types) == 0)
                continue;
            tap->enabled = false;
            noticed.push_back(tap);
        }
    }
    m_suspended = false;
    publishMask();
    for (const std::shared_ptr<Tap>& tap : noticed) {
        if (!tap->valid)
            continue;
        InputEvent notice;
        notice.type = InputEventType::tapDisabledByTimeout;
        tap->callback(EventTapProxy{tap->id}, notice);
    }
}

void LinuxEventTaps::drain(std::vector<InputEvent>& out)
{
    if (m_running)
        return;
    m_running = true;
    while (!m_queue.empty()) {
        Pending next = std::move(m_queue.front());
        m_queue.pop_front();
        run(next, out);
    }
    m_running = false;
    prune();
}

void LinuxEventTaps::run(Pending& pending, std::vector<InputEvent>& out)
{
    const auto pass = [&](const std::shared_ptr<Tap>& tap) {
        if (!tap->valid || !tap->enabled || !eventMaskHolds(tap->spec.mask, pending.event.type))
            return true;
        if (tap->spec.options == EventTapOptions::listenOnly) {
            InputEvent copy = pending.event;
            tap->callback(EventTapProxy{tap->id}, copy);
            return true;
        }
        const EventTapAnswer answer = tap->callback(EventTapProxy{tap->id}, pending.event);
        if (answer.kind() == EventTapAnswer::Kind::replace)
            pending.event = answer.replacement();
        return answer.kind() != EventTapAnswer::Kind::drop;
    };
    if (!passEventTaps(
            pending.location, pending.afterTap, [this](EventTapLocation location) { return taps(location); },
            pass))
        return;
    // What a tap made of a device's event goes out where that device's events do; what the
    // program posted, through the posted events' device.
    pending.event.setIntegerField(EvdevField::output, qint64(pending.output));
    out.push_back(std::move(pending.event));
}

void LinuxEventTaps::publishMask()
{
    if (!m_input)
        return;
    EventMask mask = 0;
    for (auto* list : {&m_hidTaps, &m_sessionTaps})
        for (const std::shared_ptr<Tap>& tap : *list)
            if (tap->valid && tap->enabled)
                mask |= tap->spec.mask;
    m_input->setHandOverMask(mask & ~eventMaskBit(InputEventType::null));
}

std::vector<std::shared_ptr<LinuxEventTaps::Tap>>& LinuxEventTaps::taps(EventTapLocation location)
{
    return location == EventTapLocation::hid ? m_hidTaps : m_sessionTaps;
}

void LinuxEventTaps::prune()
{
    for (auto* list : {&m_hidTaps, &m_sessionTaps})
        std::erase_if(*list, [](const std::shared_ptr<Tap>& tap) { return !tap->valid; });
}

QByteArray LinuxEventTaps::outputNode(quint64 device) const
{
    return m_input ? m_input->outputNode(device) : QByteArray();
}
