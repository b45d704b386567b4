#pragma once

#include <QtGlobal>

// The desktop's own pointer acceleration of each device. Where the program moves a device's
// pointer by a curve of its own, the desktop's acceleration would multiply that curve; the
// program then asks for the desktop's to be flat, and for the device's own setting back once
// its curve no longer applies. A device is named by its registry number (as its HID service
// numbers it). Asking again for what is in force costs nothing. Main thread.
class DesktopAcceleration {
public:
    virtual ~DesktopAcceleration() = default;
    // Flat: the desktop adds no acceleration of its own to the device's motion; not flat: the
    // device moves by the desktop's setting as it was before.
    virtual void setFlat(quint64 device, bool flat) = 0;
};
