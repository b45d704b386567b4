/*
 * Turns plain descriptions of mouse, key and scroll input into InputEvent records. Each simEvent()
 * overload fills a fresh event from its description and sets the process ids last. Values are
 * copied without cross-checking, so a contradictory description gives an equally contradictory
 * event.
 */
#include "platform/events/sim/SimEvents.h"

namespace {

// Both ids are qint32, so swapped arguments would still compile: source comes first.
void setProcesses(InputEvent& event, qint32 source, qint32 target)
{
    event.setSourceProcessId(source);
    event.setTargetProcessId(target);
}

}  // namespace

InputEvent simEvent(const SimMouseEvent& description)
{
    InputEvent event;
    event.type = description.type;
    event.flags = description.flags;
    event.location = description.location;
    // Passed on as given, not derived from the button: absent stays distinct from 0.
    event.applicationButtonNumber = description.applicationButtonNumber;
    event.setIntegerField(EventField::mouseButtonNumber, description.button);
    event.timestamp = description.timestamp;
    setProcesses(event, description.sourcePid, description.targetPid);
    return event;
}

// The description has no location or timestamp, so both keep InputEvent's defaults.
InputEvent simEvent(const SimKeyEvent& description)
{
    InputEvent event;
    event.type = description.type;
    event.flags = description.flags;
    event.setIntegerField(EventField::keyboardKeycode, description.keyCode);
    event.setUserData(description.userData);
    setProcesses(event, description.sourcePid, description.targetPid);
    return event;
}

InputEvent simEvent(const SimScrollEvent& description)
{
    InputEvent event;
    event.type = InputEventType::scrollWheel;
    event.flags = description.flags;
    event.location = description.location;
    event.setIntegerField(EventField::scrollIsContinuous, description.continuous ? 1 : 0);
    // Line, fixed-point and point deltas are independent: lineVertical 3 with pointVertical left
    // at 0 gives 3 lines and 0 points.
    event.setIntegerField(EventField::scrollDeltaAxis1, description.lineVertical);
    event.setIntegerField(EventField::scrollDeltaAxis2, description.lineHorizontal);
    event.setDoubleField(EventField::scrollFixedPtDeltaAxis1, description.fixedVertical);
    event.setDoubleField(EventField::scrollFixedPtDeltaAxis2, description.fixedHorizontal);
    event.setDoubleField(EventField::scrollPointDeltaAxis1, description.pointVertical);
    event.setDoubleField(EventField::scrollPointDeltaAxis2, description.pointHorizontal);
    event.setIntegerField(EventField::scrollPhase, description.scrollPhase);
    event.setIntegerField(EventField::scrollMomentumPhase, description.momentumPhase);
    // Tests presence, not value: a point of (0, 0) still attaches a HID event with zero scroll
    // values.
    if (description.hid) {
        HidEvent hid;
        hid.type = kHidScrollEventType;
        hid.fields.setDoubleValue(HidEventField::scrollX, description.hid->x());
        hid.fields.setDoubleValue(HidEventField::scrollY, description.hid->y());
        event.hidEvent = hid;
    }
    setProcesses(event, description.sourcePid, description.targetPid);
    return event;
}
