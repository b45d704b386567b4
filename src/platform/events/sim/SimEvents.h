#pragma once

#include "platform/events/InputEvent.h"

#include <optional>

// Events described as data, for tests and simulated devices: fill the fields that matter with
// designated initialisers and turn the description into a record with simEvent().

struct SimMouseEvent {
    InputEventType type = InputEventType::leftMouseDown;
    qint64 button = 0;  // the mouse-button-number field
    // What converting to an application event reports; absent makes that conversion fail.
    std::optional<qint64> applicationButtonNumber{};
    QPointF location{};
    quint64 flags = 0;
    qint32 sourcePid = 0;
    qint32 targetPid = 0;
    quint64 timestamp = 0;  // nanoseconds of uptime
};

struct SimKeyEvent {
    InputEventType type = InputEventType::keyDown;
    quint16 keyCode = 0;
    quint64 flags = 0;
    qint64 userData = 0;
    qint32 sourcePid = 0;
    qint32 targetPid = 0;
};

// A scroll-wheel event. Line deltas are whole lines, fixed-point deltas lines with a
// fraction, point deltas points; "vertical" is axis 1.
struct SimScrollEvent {
    bool continuous = false;
    qint64 lineHorizontal = 0;
    qint64 lineVertical = 0;
    double fixedHorizontal = 0;
    double fixedVertical = 0;
    double pointHorizontal = 0;
    double pointVertical = 0;
    // The scroll values of the HID event behind it; absent: the event has no HID event.
    std::optional<QPointF> hid{};
    qint64 scrollPhase = 0;
    qint64 momentumPhase = 0;
    QPointF location{};
    quint64 flags = 0;
    qint32 sourcePid = 0;
    qint32 targetPid = 0;
};

InputEvent simEvent(const SimMouseEvent& description);
InputEvent simEvent(const SimKeyEvent& description);
InputEvent simEvent(const SimScrollEvent& description);
