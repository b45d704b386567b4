#include "platform/eventtap/linux/LinuxEventTaps.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/eventtap/linux/EvdevInput.h"

#include <QDebug>

#include <algorithm>

struct LinuxEventTaps::Tap {
    quint64 id = 0;
    EventTapSpec spec;
    EventTapCallback callback;
    std::atomic<bool> enabled{true};
    std::atomic<bool> valid{true};
    LinuxEventTaps* owner = nullptr;
};

// The installed taps by location, in stream order; never changed once published.
struct LinuxEventTaps::Registry {
    std::vector<std::shared_ptr<Tap>> hid;
    std::vector<std::shared_ptr<Tap>> session;

    const std::vector<std::shared_ptr<Tap>>& at(EventTapLocation location) const
    {
        return location == EventTapLocation::hid ? hid : session;
    }
};

class LinuxEventTaps::Handle final : public EventTapHandle {
public:
    explicit Handle(std::shared_ptr<Tap> tap) : m_tap(std::move(tap)) {}
    ~Handle() override { invalidate(); }

    void setEnabled(bool enabled) override
    {
        if (!m_tap->valid || m_tap->enabled.exchange(enabled) == enabled)
            return;
        m_tap->owner->publishMask();
    }
    bool isEnabled() const override { return m_tap->valid && m_tap->enabled; }
    void invalidate() override
    {
        if (!m_tap->valid.exchange(false))
            return;
        m_tap->enabled = false;
        // Once this returns, the callback is not running and never runs again: the caller may
        // destroy what it uses. Called from the callbacks' own thread, it is not running either.
        m_tap->owner->waitForCallbacks();
        const quint64 id = m_tap->id;
        m_tap->owner->changeRegistry([id](Registry& registry) {
            for (auto* list : {&registry.hid, &registry.session})
                std::erase_if(*list, [id](const std::shared_ptr<Tap>& tap) { return tap->id == id; });
        });
        m_tap->owner->publishMask();
    }
    bool isValid() const override { return m_tap->valid; }
    EventTapProxy proxy() const override { return EventTapProxy{m_tap->id}; }

private:
    std::shared_ptr<Tap> m_tap;
};

namespace {

InputEventType releaseOf(InputEventType press)
{
    switch (press) {
    case InputEventType::leftMouseDown:
        return InputEventType::leftMouseUp;
    case InputEventType::rightMouseDown:
        return InputEventType::rightMouseUp;
    case InputEventType::otherMouseDown:
        return InputEventType::otherMouseUp;
    default:
        return InputEventType::keyUp;
    }
}

// The button number of a button event, the key code of a key event.
qint64 pressCode(const InputEvent& event)
{
    return event.type == InputEventType::keyDown || event.type == InputEventType::keyUp
               ? event.integerField(EventField::keyboardKeycode)
               : event.integerField(EventField::mouseButtonNumber);
}

bool isKeyType(InputEventType type)
{
    return type == InputEventType::keyDown || type == InputEventType::keyUp;
}

}  // namespace

LinuxEventTaps::LinuxEventTaps(const Accessibility& accessibility, const PointerMotionSettings* motion)
    : m_accessibility(&accessibility), m_motion(motion), m_context(std::make_unique<QObject>()),
      m_registry(std::make_shared<Registry>())
{
    // Room for a frame and what its callbacks post, so that no event allocates.
    m_queue.reserve(64);
    m_out.reserve(64);
    m_original.reserve(64);
    m_held.reserve(32);
}

LinuxEventTaps::~LinuxEventTaps()
{
    // The guard stops first, then the reader; then nothing they queued can reach this object.
    if (m_guard.joinable()) {
        {
            std::lock_guard lock(m_guardMutex);
            m_guardStopping = true;
        }
        m_guardWake.notify_one();
        m_guard.join();
    }
    m_writer.store(nullptr);
    m_input.reset();
    m_context.reset();
    std::lock_guard lock(m_registryMutex);
    for (auto* list : {&m_registry->hid, &m_registry->session})
        for (const std::shared_ptr<Tap>& tap : *list)
            tap->valid = tap->enabled = false;
}

std::shared_ptr<const LinuxEventTaps::Registry> LinuxEventTaps::registry() const
{
    std::lock_guard lock(m_registryMutex);
    return m_registry;
}

void LinuxEventTaps::changeRegistry(const std::function<void(Registry&)>& change)
{
    std::lock_guard lock(m_registryMutex);
    auto next = std::make_shared<Registry>(*m_registry);
    change(*next);
    m_registry = std::move(next);
    m_registryGeneration.fetch_add(1, std::memory_order_release);
}

std::unique_ptr<EventTapHandle> LinuxEventTaps::createTap(const EventTapSpec& spec, EventTapCallback callback)
{
    if (!m_accessibility->isTrusted())
        return nullptr;
    // A tap that asks for no event grabs nothing: it only learns that taps can be made.
    if ((spec.mask & ~eventMaskBit(InputEventType::null)) != 0 && !startInput())
        return nullptr;
    auto tap = std::make_shared<Tap>();
    tap->spec = spec;
    tap->callback = std::move(callback);
    tap->owner = this;
    changeRegistry([&](Registry& registry) {
        tap->id = ++m_lastId;
        std::vector<std::shared_ptr<Tap>>& list =
            spec.location == EventTapLocation::hid ? registry.hid : registry.session;
        if (spec.placement == EventTapPlacement::headInsert)
            list.insert(list.begin(), tap);
        else
            list.push_back(tap);
    });
    publishMask();
    return std::make_unique<Handle>(std::move(tap));
}

bool LinuxEventTaps::startInput()
{
    if (m_input)
        return true;
    // Only the thread that makes the first grabbing tap starts the reader (the main thread).
    Result<std::unique_ptr<EvdevInput>> started =
        EvdevInput::start([this](std::vector<InputEvent>& events) { handOver(events); }, m_motion, takesDevice,
                          &m_loop, m_leaveOtherProgramsDevices);
    if (!started) {
        qWarning().noquote() << started.message();
        return false;
    }
    m_input = std::move(started).value();
    m_writer.store(m_input.get());
    m_input->setTouchpadModifiers(m_touchpadModifiers);
    // Busy devices are rare: each change goes to the main thread's watchers.
    m_input->setBusyDevicesChanged([this] {
        QMetaObject::invokeMethod(
            m_context.get(), [this] { announceBusyDevices(); }, Qt::QueuedConnection);
    });
    if (!m_input->busyDevices().empty())
        QMetaObject::invokeMethod(
            m_context.get(), [this] { announceBusyDevices(); }, Qt::QueuedConnection);
    m_guard = std::thread([this] { guard(); });
    return true;
}

void LinuxEventTaps::enqueue(Pending pending)
{
    if (m_queueHead == m_queue.size()) {
        m_queue.clear();
        m_queueHead = 0;
    }
    m_queue.push_back(std::move(pending));
}

void LinuxEventTaps::post(EventTapLocation location, const InputEvent& event)
{
    if (m_writer.load() && !m_loop.isCurrent()) {
        m_loop.async([this, location, event] { post(location, event); });
        return;
    }
    enqueue({event, location, 0, kPostedOutput});
    flush();
}

bool LinuxEventTaps::post(EventTapProxy after, const InputEvent& event)
{
    const std::shared_ptr<const Registry> taps = registry();
    for (EventTapLocation location : {EventTapLocation::hid, EventTapLocation::session}) {
        for (const std::shared_ptr<Tap>& tap : taps->at(location)) {
            if (tap->id != after.tapId || !tap->valid)
                continue;
            if (m_writer.load() && !m_loop.isCurrent()) {
                m_loop.async([this, location, id = tap->id, event] {
                    enqueue({event, location, id, kPostedOutput});
                    flush();
                });
                return true;
            }
            enqueue({event, location, tap->id, kPostedOutput});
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
    m_out.clear();
    drain(m_out);
    if (EvdevInput* writer = m_writer.load(); writer && !m_out.empty())
        writer->write(m_out);
    m_out.clear();
}

void LinuxEventTaps::handOver(std::vector<InputEvent>& events)
{
    // The frame as it came, for the guard; then into the callbacks.
    m_original.assign(events.begin(), events.end());
    m_frameSince.store(std::chrono::steady_clock::now().time_since_epoch().count(),
                       std::memory_order_relaxed);
    m_frameCount.fetch_add(1, std::memory_order_relaxed);
    m_frameState.store(inCallbacks);
    if (m_guardSleeping.load()) {
        std::lock_guard lock(m_guardMutex);
        m_guardWoken = true;
        m_guardWake.notify_one();
    }

    for (InputEvent& event : events) {
        // The release of a press the guard let out meets no tap: the taps never saw that press
        // go out, and it goes out where its press went (followPresses).
        if (isReleaseEventType(event.type)) {
            if (const auto held = heldPressOf(event); held != m_held.cend() && held->letOutByGuard)
                continue;
        }
        if (annotate)
            annotate(event);
        const auto output = quint64(event.integerField(EvdevField::output));
        enqueue({std::move(event), EventTapLocation::hid, 0, output});
    }
    m_out.clear();
    drain(m_out);

    int state = inCallbacks;
    if (m_frameState.compare_exchange_strong(state, idle)) {
        followPresses(m_original, &m_out);
        events.swap(m_out);
        m_out.clear();
        return;
    }
    // The guard let the frame out while the callbacks ran: their late answer goes nowhere.
    while (m_frameState.load() != passedByGuard)
        std::this_thread::yield();
    m_frameState.store(idle);
    followPresses(m_original, nullptr);
    EventMask types = 0;
    for (const InputEvent& event : m_original)
        types |= eventMaskBit(event.type);
    events.clear();
    m_out.clear();
    timedOut(types);
}

std::vector<LinuxEventTaps::HeldPress>::const_iterator LinuxEventTaps::heldPressOf(const InputEvent& event) const
{
    const auto output = quint64(event.integerField(EvdevField::output));
    const qint64 code = pressCode(event);
    return std::find_if(m_held.begin(), m_held.end(), [&](const HeldPress& held) {
        return held.output == output && isKeyType(held.type) == isKeyType(event.type) && held.code == code;
    });
}

void LinuxEventTaps::followPresses(const std::vector<InputEvent>& in, std::vector<InputEvent>* out)
{
    for (const InputEvent& event : in) {
        if (isReleaseEventType(event.type)) {
            const auto held = heldPressOf(event);
            if (held == m_held.cend())
                continue;
            if (out && held->became) {
                // A press that went out is released where it went, whatever the taps made of
                // its release (a chain that took it for one of its own swallows it).
                const InputEvent& press = *held->became;
                const qint64 output = press.integerField(EvdevField::output);
                const bool released = std::any_of(out->begin(), out->end(), [&](const InputEvent& made) {
                    return made.type == releaseOf(press.type) && pressCode(made) == pressCode(press) &&
                           made.integerField(EvdevField::output) == output;
                });
                if (!released) {
                    InputEvent release = press;
                    release.type = releaseOf(press.type);
                    if (isKeyType(release.type))
                        release.setIntegerField(EventField::keyboardAutorepeat, 0);
                    out->push_back(std::move(release));
                }
            }
            m_held.erase(held);
            continue;
        }
        if (!isPressEventType(event.type))
            continue;
        const auto earlier = heldPressOf(event);
        // A key's repeats go where its first press went.
        if (earlier != m_held.cend() && isKeyType(event.type) &&
            event.integerField(EventField::keyboardAutorepeat) != 0)
            continue;
        HeldPress held{quint64(event.integerField(EvdevField::output)), event.type, pressCode(event),
                       std::nullopt, !out};
        if (!out) {
            held.became = event;
        } else {
            // What went out for the press: the press of the same kind and number, else the first
            // press that is not another press of the frame going out as it came.
            const auto same = std::find_if(out->begin(), out->end(), [&](const InputEvent& made) {
                return made.type == event.type && pressCode(made) == pressCode(event);
            });
            const auto other = std::find_if(out->begin(), out->end(), [&](const InputEvent& made) {
                return isPressEventType(made.type) && std::none_of(in.begin(), in.end(), [&](const InputEvent& came) {
                           return came.type == made.type && pressCode(came) == pressCode(made);
                       });
            });
            if (same != out->end())
                held.became = *same;
            else if (other != out->end())
                held.became = *other;
        }
        if (earlier != m_held.cend())
            m_held[std::size_t(earlier - m_held.cbegin())] = std::move(held);
        else if (m_held.size() < m_held.capacity())
            m_held.push_back(std::move(held));
    }
}

void LinuxEventTaps::releaseAsPressed(std::vector<InputEvent>& frame) const
{
    for (auto event = frame.begin(); event != frame.end();) {
        if (!isReleaseEventType(event->type)) {
            ++event;
            continue;
        }
        const auto held = heldPressOf(*event);
        if (held == m_held.end()) {
            ++event;
            continue;
        }
        if (!held->became) {
            event = frame.erase(event);  // its press never went out
            continue;
        }
        InputEvent release = *held->became;
        release.type = releaseOf(release.type);
        release.setIntegerField(EvdevField::output, held->became->integerField(EvdevField::output));
        *event = release;
        ++event;
    }
}

void LinuxEventTaps::guard()
{
    // The input thread never wakes this thread while frames flow: the guard looks again once
    // per time limit on its own, and only the first frame after a quiet time limit wakes it.
    std::unique_lock lock(m_guardMutex);
    quint64 seen = m_frameCount.load();
    while (!m_guardStopping) {
        if (m_frameState.load() != inCallbacks) {
            const quint64 count = m_frameCount.load();
            if (count != seen) {
                seen = count;
                m_guardWake.wait_for(lock, timeLimit, [this] { return m_guardStopping; });
                continue;
            }
            // No frame for a whole time limit: sleep until the next frame wakes us.
            m_guardSleeping.store(true);
            if (m_frameCount.load() == seen && m_frameState.load() != inCallbacks)
                m_guardWake.wait(lock, [this] { return m_guardStopping || m_guardWoken; });
            m_guardWoken = false;
            m_guardSleeping.store(false);
            continue;
        }
        // A frame is in the callbacks: look again when it would be late.
        const MonotonicTime since(MonotonicTime::duration(m_frameSince.load(std::memory_order_relaxed)));
        if (std::chrono::steady_clock::now() - since < timeLimit) {
            m_guardWake.wait_until(lock, since + timeLimit, [this] { return m_guardStopping; });
            continue;
        }
        int state = inCallbacks;
        if (!m_frameState.compare_exchange_strong(state, takenByGuard))
            continue;
        // The frame goes out once, as it came, but a release goes where its press went.
        std::vector<InputEvent> frame = m_original;
        releaseAsPressed(frame);
        QStringList types;
        for (const InputEvent& event : m_original)
            types << QString::number(quint32(event.type));
        qWarning().noquote() << QStringLiteral(
                                    "an event tap did not answer within %1 ms: the frame (event types %2) "
                                    "went out as it came, the taps that were to see it are switched off")
                                    .arg(timeLimit.count())
                                    .arg(types.join(QLatin1Char(',')));
        if (EvdevInput* writer = m_writer.load())
            writer->write(frame);
        m_frameState.store(passedByGuard);
    }
}

void LinuxEventTaps::timedOut(EventMask types)
{
    std::vector<std::shared_ptr<Tap>> noticed;
    const std::shared_ptr<const Registry> taps = registry();
    for (auto* list : {&taps->hid, &taps->session}) {
        for (const std::shared_ptr<Tap>& tap : *list) {
            if (!tap->valid || !tap->enabled || tap->spec.options != EventTapOptions::active)
                continue;
            if ((tap->spec.mask & types) == 0)
                continue;
            tap->enabled = false;
            noticed.push_back(tap);
        }
    }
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
    m_draining.store(true);
    while (m_queueHead < m_queue.size()) {
        // A callback may post, growing the queue: take the event out first.
        Pending next = std::move(m_queue[m_queueHead++]);
        run(next, out);
    }
    m_queue.clear();
    m_queueHead = 0;
    m_draining.store(false);
    m_running = false;
}

void LinuxEventTaps::run(Pending& pending, std::vector<InputEvent>& out)
{
    if (const quint64 generation = m_registryGeneration.load(std::memory_order_acquire);
        generation != m_walkedGeneration) {
        m_walked = registry();
        m_walkedGeneration = generation;
    }
    const Registry& taps = *m_walked;
    const auto pass = [&](const std::shared_ptr<Tap>& tap) {
        if (!tap->valid || !tap->enabled || !eventMaskHolds(tap->spec.mask, pending.event.type))
            return true;
        if (tap->spec.options == EventTapOptions::listenOnly) {
            // Listeners stay on the main thread, with a copy.
            QMetaObject::invokeMethod(
                m_context.get(),
                [tap, copy = pending.event]() mutable {
                    if (tap->valid && tap->enabled)
                        tap->callback(EventTapProxy{tap->id}, copy);
                },
                Qt::QueuedConnection);
            return true;
        }
        const EventTapAnswer answer = tap->callback(EventTapProxy{tap->id}, pending.event);
        if (answer.kind() == EventTapAnswer::Kind::replace)
            pending.event = answer.replacement();
        return answer.kind() != EventTapAnswer::Kind::drop;
    };
    if (!passEventTaps(
            pending.location, pending.afterTap,
            [&taps](EventTapLocation location) -> const std::vector<std::shared_ptr<Tap>>& {
                return taps.at(location);
            },
            pass))
        return;
    // What a tap made of a device's event goes out where that device's events do; what the
    // program posted, through the posted events' device.
    pending.event.setIntegerField(EvdevField::output, qint64(pending.output));
    out.push_back(std::move(pending.event));
}

void LinuxEventTaps::waitForCallbacks() const
{
    if (!m_writer.load() || m_loop.isCurrent())
        return;
    while (m_draining.load())
        std::this_thread::yield();
}

void LinuxEventTaps::publishMask()
{
    if (!m_input)
        return;
    EventMask mask = 0;
    const std::shared_ptr<const Registry> taps = registry();
    for (auto* list : {&taps->hid, &taps->session})
        for (const std::shared_ptr<Tap>& tap : *list)
            if (tap->valid && tap->enabled)
                mask |= tap->spec.mask;
    m_input->setHandOverMask(mask & ~eventMaskBit(InputEventType::null));
}

QByteArray LinuxEventTaps::outputNode(quint64 device) const
{
    return m_input ? m_input->outputNode(device) : QByteArray();
}

std::vector<EventTaps::BusyDevice> LinuxEventTaps::busyDevices() const
{
    return m_input ? m_input->busyDevices() : std::vector<BusyDevice>{};
}

void LinuxEventTaps::setTouchpadScrollModifiers(quint64 modifiers)
{
    m_touchpadModifiers = modifiers;
    if (m_input)
        m_input->setTouchpadModifiers(modifiers);
}

void LinuxEventTaps::setOtherProgramsDevicesLeftAlone(bool leave)
{
    m_leaveOtherProgramsDevices = leave;
    if (m_input)
        m_input->setOtherProgramsDevicesLeftAlone(leave);
}

Subscription LinuxEventTaps::observeBusyDevices(std::function<void()> changed)
{
    const int id = m_nextBusyWatcher++;
    m_busyWatchers.emplace(id, std::move(changed));
    return Subscription([this, id] { m_busyWatchers.erase(id); });
}

void LinuxEventTaps::announceBusyDevices()
{
    const auto watchers = m_busyWatchers;
    for (const auto& [id, watcher] : watchers)
        watcher();
}
