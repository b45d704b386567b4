#pragma once

#include <QtGlobal>

// Values the program writes into the event-source user-data field of events it posts itself,
// so that its own tap can recognise them. Events from devices carry 0 there, so both are
// non-zero, and they differ so that each reader knows its own events.
namespace OwnEventMarker {
// Key events of the keystroke actions, posted at the HID level: the tap passes them untouched.
inline constexpr qint64 keystroke = 0x54764B73;  // "TvKs"
// The probe event with which the hot-key code learns the system's answer.
inline constexpr qint64 hotKeyProbe = 0x54764850;  // "TvHP"
}  // namespace OwnEventMarker

static_assert(OwnEventMarker::keystroke != 0 && OwnEventMarker::hotKeyProbe != 0 &&
              OwnEventMarker::keystroke != OwnEventMarker::hotKeyProbe);
