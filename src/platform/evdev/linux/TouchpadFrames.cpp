/*
 * Turns a touchpad's evdev frames into two-finger scroll movement in millimetres, and can write
 * its touches out or lift them again. It keeps two copies of slots and keys: the pad's as read,
 * and the output's as written. read() and wrote() feed them through apply(), and each needs its
 * frames complete and in order, since a frame carries only what changed. takeOver() writes the
 * device's present state as one frame and feeds both copies; liftWritten() ends whatever the
 * written copy still holds, so output not reported to wrote() would stay down.
 */
#include "platform/evdev/linux/TouchpadFrames.h"

#include <libevdev/libevdev.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Units per millimetre of an axis: its resolution, else its range taken as 100 mm wide.
double unitsPerMm(const libevdev* device, unsigned int axis, unsigned int fallback)
{
    // Tries the multitouch axis first and its single-touch counterpart second. With no resolution,
    // a range of 0 to 3000 gives 30 units per millimetre.
    for (unsigned int code : {axis, fallback}) {
        const input_absinfo* info = device ? libevdev_get_abs_info(device, code) : nullptr;
        if (info && info->resolution > 0)
            return info->resolution;
        if (info && info->maximum > info->minimum)
            return (double(info->maximum) - info->minimum) / 100;
    }
    // Never zero, because read() divides by the result.
    return 1;
}

// How many fingers a tool key stands for (0: it is none of them).
int toolFingers(quint16 code)
{
    switch (code) {
    case BTN_TOOL_FINGER:
        return 1;
    case BTN_TOOL_DOUBLETAP:
        return 2;
    case BTN_TOOL_TRIPLETAP:
        return 3;
    case BTN_TOOL_QUADTAP:
        return 4;
    case BTN_TOOL_QUINTTAP:
        return 5;
    default:
        return 0;
    }
}

void append(std::vector<input_event>& out, quint16 type, quint16 code, qint32 value)
{
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    out.push_back(event);
}

}  // namespace

TouchpadFrames::TouchpadFrames(const libevdev* device)
    : m_unitsPerMmX(unitsPerMm(device, ABS_MT_POSITION_X, ABS_X)),
      m_unitsPerMmY(unitsPerMm(device, ABS_MT_POSITION_Y, ABS_Y))
{
    // The kernel names a slot only when it changes, so the slot already selected has to be asked
    // for; otherwise the first positions would be filed under the wrong finger.
    if (device && libevdev_has_event_code(device, EV_ABS, ABS_MT_SLOT)) {
        m_source.slot = libevdev_get_current_slot(device);
        m_written.slot = m_source.slot;
    }
}

void TouchpadFrames::apply(Slots& state, Keys& keys, const input_event& event)
{
    // A slot beyond the arrays is still remembered as current, so its events are dropped rather
    // than credited to the previous slot.
    const bool inSlot = state.slot >= 0 && state.slot < kSlots;
    if (event.type == EV_KEY && event.code <= KEY_MAX) {
        // One bit per key code in 64-bit words: BTN_TOUCH (330) is bit 10 of word 5. Any value but
        // 0, autorepeat's 2 included, counts as down.
        const quint64 bit = quint64(1) << (event.code % 64);
        keys[event.code / 64] = event.value ? keys[event.code / 64] | bit : keys[event.code / 64] & ~bit;
        return;
    }
    if (event.type != EV_ABS)
        return;
    switch (event.code) {
    case ABS_MT_SLOT:
        state.slot = event.value;
        break;
    case ABS_MT_TRACKING_ID:
        if (inSlot)
            state.tracking[std::size_t(state.slot)] = event.value < 0 ? -1 : event.value;
        break;
    case ABS_MT_POSITION_X:
        if (inSlot)
            state.position[std::size_t(state.slot)].setX(event.value);
        break;
    case ABS_MT_POSITION_Y:
        if (inSlot)
            state.position[std::size_t(state.slot)].setY(event.value);
        break;
    default:
        break;
    }
}

// Takes the larger of the contacts in slots and the highest tool key held: two slots in use with
// BTN_TOOL_TRIPLETAP down make three fingers.
int TouchpadFrames::fingers() const
{
    int active = 0;
    for (qint32 id : m_source.tracking)
        active += id >= 0 ? 1 : 0;
    int tools = 0;
    for (quint16 code :
         {BTN_TOOL_FINGER, BTN_TOOL_DOUBLETAP, BTN_TOOL_TRIPLETAP, BTN_TOOL_QUADTAP, BTN_TOOL_QUINTTAP})
        if (isDown(m_sourceKeys, code))
            tools = std::max(tools, toolFingers(code));
    // A pad with fewer slots than fingers counts the rest by its tool keys.
    return std::max(active, tools);
}

bool TouchpadFrames::touching() const
{
    return fingers() > 0 || isDown(m_sourceKeys, BTN_TOUCH);
}

// Answers the movement since the last answer, or nothing while there is no two-finger scroll,
// while it is under the threshold, or when the fingers rest.
std::optional<QPointF> TouchpadFrames::read(const input_event* frame, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        apply(m_source, m_sourceKeys, frame[i]);
        if (frame[i].type == EV_ABS && frame[i].code == ABS_X)
            m_singlePosition.setX(frame[i].value);
        if (frame[i].type == EV_ABS && frame[i].code == ABS_Y)
            m_singlePosition.setY(frame[i].value);
    }

    // The two fingers, and where they are together.
    std::optional<QPointF> mean;
    std::array<int, 2> pair{-1, -1};
    // The slot numbers identify the pair. When tool keys report two fingers but fewer than two
    // slots are active, the single-touch position is used instead.
    if (fingers() == 2) {
        int found = 0;
        for (int s = 0; s < kSlots && found < 2; ++s)
            if (m_source.tracking[std::size_t(s)] >= 0)
                pair[std::size_t(found++)] = s;
        if (found == 2)
            mean = (m_source.position[std::size_t(pair[0])] + m_source.position[std::size_t(pair[1])]) / 2;
        else
            mean = m_singlePosition;  // single touch: the first finger stands for both
    }
    if (!mean || pair != m_pair || !m_lastMean) {
        // Another hand on the pad: a scroll starts afresh.
        m_pair = pair;
        // Empty unless two fingers are down, so the next two-finger frame only sets the starting
        // point and a jump between hands is not taken for scrolling.
        m_lastMean = mean;
        m_unspent = {};
        m_scrolling = false;
        return std::nullopt;
    }
    const QPointF units = *mean - *m_lastMean;
    m_lastMean = mean;
    const QPointF moved(units.x() / m_unitsPerMmX, units.y() / m_unitsPerMmY);
    if (m_scrolling)
        return moved.isNull() ? std::nullopt : std::optional(moved);
    m_unspent += moved;
    // Measures the net distance from the start, so jitter back and forth cancels out. Once the
    // threshold is passed, the whole sum is answered and no movement is lost.
    if (std::hypot(m_unspent.x(), m_unspent.y()) < kScrollThresholdMm)
        return std::nullopt;
    m_scrolling = true;
    return std::exchange(m_unspent, QPointF());
}

void TouchpadFrames::wrote(const input_event* frame, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        apply(m_written, m_writtenKeys, frame[i]);
}

void TouchpadFrames::takeOver(const libevdev* device, std::vector<input_event>& out)
{
    // `out` may already hold events. An index is kept rather than a pointer, as appending can move
    // the buffer.
    const std::size_t first = out.size();
    const auto add = [&out](quint16 type, quint16 code, qint32 value) { append(out, type, code, value); };
    const int slotCount = libevdev_get_num_slots(device);
    for (int s = 0; s < slotCount; ++s) {
        const int tracking = libevdev_get_slot_value(device, unsigned(s), ABS_MT_TRACKING_ID);
        if (tracking < 0)
            continue;
        add(EV_ABS, ABS_MT_SLOT, s);
        add(EV_ABS, ABS_MT_TRACKING_ID, tracking);
        for (unsigned int code = ABS_MT_TOUCH_MAJOR; code <= ABS_MT_TOOL_Y; ++code)
            if (code != ABS_MT_SLOT && code != ABS_MT_TRACKING_ID && libevdev_has_event_code(device, EV_ABS, code))
                add(EV_ABS, quint16(code), libevdev_get_slot_value(device, unsigned(s), code));
    }
    // The loop leaves the last touched slot selected; the device's own is selected again so that
    // its next frames reach the right finger.
    if (slotCount > 0)
        add(EV_ABS, ABS_MT_SLOT, libevdev_get_current_slot(device));
    for (unsigned int code = 0; code < ABS_MT_SLOT; ++code)
        if (libevdev_has_event_code(device, EV_ABS, code))
            add(EV_ABS, quint16(code), libevdev_get_event_value(device, EV_ABS, code));
    for (unsigned int code = 0; code <= KEY_MAX; ++code)
        if (libevdev_has_event_code(device, EV_KEY, code) && libevdev_get_event_value(device, EV_KEY, code))
            add(EV_KEY, quint16(code), 1);
    add(EV_SYN, SYN_REPORT, 0);
    // Called for its effect on the state; the movement it may answer is dropped.
    read(out.data() + first, out.size() - first);
    wrote(out.data() + first, out.size() - first);
}

// Works from what was written, not from what the pad reports, and updates that record itself, so
// its events need no wrote().
void TouchpadFrames::liftWritten(std::vector<input_event>& out)
{
    const auto add = [&out](quint16 type, quint16 code, qint32 value) { append(out, type, code, value); };
    for (int s = 0; s < kSlots; ++s) {
        if (m_written.tracking[std::size_t(s)] < 0)
            continue;
        add(EV_ABS, ABS_MT_SLOT, s);
        add(EV_ABS, ABS_MT_TRACKING_ID, -1);
        m_written.tracking[std::size_t(s)] = -1;
        m_written.slot = s;
    }
    for (std::size_t word = 0; word < m_writtenKeys.size(); ++word)
        for (unsigned bit = 0; bit < 64; ++bit)
            if (m_writtenKeys[word] >> bit & 1)
                add(EV_KEY, quint16(word * 64 + bit), 0);
    // Cleared only after the loop, which reads these bits to write the releases.
    m_writtenKeys.fill(0);
    // The touchpad's next frames name their slot only when it changes.
    if (m_written.slot != m_source.slot) {
        add(EV_ABS, ABS_MT_SLOT, m_source.slot);
        m_written.slot = m_source.slot;
    }
    add(EV_SYN, SYN_REPORT, 0);
}
