#pragma once

#include <QString>
#include <QtGlobal>

#include <cstring>

class InputEvent;

// Where input goes: the window under the pointer (pointer events) and the focused window (keys),
// each with its process and application identifier, and the pointer's place.
struct InputTarget {
    quint32 window = 0;     // 0: none (the bare root, or not known)
    qint32 processId = 0;   // 0: the window names none
    char application[96]{};  // UTF-8, cut to fit; empty: none known

    QString applicationIdentifier() const
    {
        return QString::fromUtf8(application, qsizetype(strnlen(application, sizeof application)));
    }
    void setApplicationIdentifier(const QString& identifier);
};

struct InputTargetsSnapshot {
    bool known = false;  // false until the display first answered
    bool pointerPlaceKnown = false;  // false where the display does not tell the pointer's place
    double pointerX = 0;
    double pointerY = 0;
    InputTarget pointer;
    InputTarget focus;
    // When the display gave these answers (steady clock, nanoseconds since its epoch).
    qint64 answeredAt = 0;
};

// Follows the targets on a thread of its own and publishes them; the input thread reads them
// for every event instead of asking the display itself. Absent where the session has no display
// or compositor that can say: events then name no application.
class InputTargets {
public:
    virtual ~InputTargets() = default;

    // The newest published targets; any thread, never waits.
    virtual InputTargetsSnapshot current() const = 0;
};

// Gives an event the pointer's place and, except to moves and drags, its target process (the
// focused window's for keys, the pointed one's for the rest), from a snapshot; an event before
// the first answer stays as it is.
void annotateWithTargets(const InputTargetsSnapshot& targets, InputEvent& event);
