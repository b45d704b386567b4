#pragma once

#include "base/Scheduler.h"
#include "base/Subscription.h"
#include "platform/events/InputEvent.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Where a tap sits in the event stream. Events from devices enter at the HID location and pass
// its taps, then the session location's taps, then reach the applications.
enum class EventTapLocation { hid, session };

// Where a new tap goes among the taps of its location.
enum class EventTapPlacement { headInsert, tailAppend };

// An active tap may change, replace or drop events; a listen-only tap only sees them.
enum class EventTapOptions { active, listenOnly };

// A set of event types, one bit per type number (bit n for type n). Types above 63 and the
// disabled notices cannot be asked for; the notices reach every tap regardless.
using EventMask = quint64;

constexpr EventMask eventMaskBit(InputEventType type)
{
    const quint32 number = quint32(type);
    return number < 64 ? EventMask(1) << number : 0;
}

constexpr bool eventMaskHolds(EventMask mask, InputEventType type)
{
    return (mask & eventMaskBit(type)) != 0;
}

// A tap's place in the stream, handed to its callback with each event. Posting through it
// inserts an event just after that tap. A proxy stays a plain value: once its tap is gone,
// posting through it delivers nothing.
struct EventTapProxy {
    quint64 tapId = 0;

    friend bool operator==(const EventTapProxy&, const EventTapProxy&) = default;
};

// What a tap's callback answers for an event: the event as it now stands (changed in place or
// not), another event in its place, or nothing, which drops it. A listen-only tap's answer is
// ignored.
class EventTapAnswer {
public:
    enum class Kind { pass, replace, drop };

    static EventTapAnswer pass() { return EventTapAnswer(Kind::pass); }
    static EventTapAnswer replace(const InputEvent& event)
    {
        EventTapAnswer answer(Kind::replace);
        answer.m_replacement = event;
        return answer;
    }
    static EventTapAnswer drop() { return EventTapAnswer(Kind::drop); }

    Kind kind() const { return m_kind; }
    // The event given in place of the tapped one (replace only).
    const InputEvent& replacement() const { return *m_replacement; }

private:
    explicit EventTapAnswer(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    std::optional<InputEvent> m_replacement;
};

// Called on the callback thread (see EventTaps) for each event of the tap's mask, and for the notices that
// the tap was switched off (an event whose type is tapDisabledByTimeout or tapDisabledByUserInput; the answer
// to a notice is ignored).
using EventTapCallback = std::function<EventTapAnswer(EventTapProxy proxy, InputEvent& event)>;

struct EventTapSpec {
    EventTapLocation location = EventTapLocation::hid;
    EventTapPlacement placement = EventTapPlacement::headInsert;
    EventTapOptions options = EventTapOptions::active;
    EventMask mask = 0;
};

// One installed tap. It is enabled when created and receives events until it is disabled or
// invalidated; destroying the handle invalidates the tap.
class EventTapHandle {
public:
    virtual ~EventTapHandle() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Removes the tap from the stream for good; it never calls back again.
    virtual void invalidate() = 0;
    virtual bool isValid() const = 0;
    virtual EventTapProxy proxy() const = 0;
};

// Runs `pass` over the taps an event meets in stream order: the HID location's taps (unless
// it entered at the session location), then the session location's, beginning just after the
// tap numbered `afterTap` when that is not 0. `tapsAt(location)` gives a location's taps in
// order; a list given by value is a copy, so a tap installed by a callback sees the next event only.
// `pass(tap)` answers false when the event was dropped; the walk then stops and answers false.
template <class TapsAt, class Pass>
bool passEventTaps(EventTapLocation entry, quint64 afterTap, TapsAt tapsAt, Pass pass)
{
    bool entered = afterTap == 0;
    for (EventTapLocation location : {EventTapLocation::hid, EventTapLocation::session}) {
        if (location == EventTapLocation::hid && entry == EventTapLocation::session)
            continue;
        const auto& current = tapsAt(location);
        for (const auto& tap : current) {
            if (!entered) {
                entered = tap->id == afterTap;
                continue;
            }
            if (!pass(tap))
                return false;
        }
    }
    return true;
}

// The thread that runs the taps' callbacks, where they run off the main thread: its clock and
// timers (a callback's timers fire on this thread, between events), and work queued to it,
// which runs in order with the events without the caller waiting.
class EventTapThread : public Scheduler {
public:
    // Runs `work` on the callback thread; any thread, never waits.
    virtual void async(std::function<void()> work) = 0;
    // Whether the caller runs on the callback thread.
    virtual bool isCurrent() const = 0;
};

// The event stream of the session: taps and posting.
//
// Contract:
// - createTap() answers null when the program may not tap events (see Accessibility) or the
//   system refuses; nothing else happens then.
// - An active tap's callback must answer within the system's time limit. One that overruns
//   it gets its tap switched off: the event passes on unchanged and the callback is called
//   once more with the tapDisabledByTimeout notice. Re-enabling is the program's decision.
// - Posting works from inside a callback as well as outside one. An event posted inside a
//   callback enters the stream after the event being handled has gone on.
// - post(hid): the event enters where device events enter, so the program's own HID tap sees
//   it again. post(session): it enters at the session location, after every HID tap.
//   post(proxy): it enters just after that tap; answers false (and posts nothing) when that
//   tap is no longer installed.
// - Callbacks run on the main thread, or, where callbackThread() names one, on that thread, in
//   stream order; the main thread then never stands between a device and its output.
// - createTap(), the handles and post() may be called from the main thread and from inside a
//   callback; a post from outside the callback thread is queued to it without waiting.
class EventTaps {
public:
    virtual ~EventTaps() = default;

    // A device another program holds: taking it failed as busy, so it is left to that program.
    struct BusyDevice {
        QString name;
        QByteArray devnode;
        friend bool operator==(const BusyDevice&, const BusyDevice&) = default;
    };

    virtual std::unique_ptr<EventTapHandle> createTap(const EventTapSpec& spec,
                                                      EventTapCallback callback) = 0;
    virtual void post(EventTapLocation location, const InputEvent& event) = 0;
    virtual bool post(EventTapProxy after, const InputEvent& event) = 0;
    // The thread the callbacks run on; none: the main thread.
    virtual EventTapThread* callbackThread() { return nullptr; }
    // The devices that could not be taken because another program holds them, in the order
    // found; a device leaves the list when it is unplugged. Main thread.
    virtual std::vector<BusyDevice> busyDevices() const { return {}; }
    // Touchpads with assignments: while `modifiers` (EventFlags bits) is not 0, a two-finger
    // scroll on a touchpad made while one of them is held comes to the taps as continuous
    // scroll-wheel events of the touchpad; one a tap drops does not reach the desktop, one that
    // passes is the desktop's own, as are all the touchpad's other touches. At 0 (the default)
    // touchpads are left to the desktop. Main thread.
    virtual void setTouchpadScrollModifiers(quint64 modifiers) { (void)modifiers; }
    // With `leave`, the devices that another program made are not taken at all: their events
    // reach the desktop and that program's other readers as they came. Without (the default),
    // they are taken like any other. Main thread.
    virtual void setOtherProgramsDevicesLeftAlone(bool leave) { (void)leave; }
    // Calls `changed` on the main thread whenever busyDevices() changes. Main thread.
    [[nodiscard]] virtual Subscription observeBusyDevices(std::function<void()> changed)
    {
        (void)changed;
        return {};
    }
};
