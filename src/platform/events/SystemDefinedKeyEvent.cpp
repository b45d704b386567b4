/*
 * Packs the press or release of a media or system key into an event's fields, unpacks it again,
 * and maps a key type to a Linux key code. Packing and unpacking share the layout of data1 and are
 * inverses for key types from 0 to 65535, so the two must change together.
 */
#include "platform/events/SystemDefinedKeyEvent.h"

#include <linux/input-event-codes.h>

#include <array>

InputEvent makeSystemDefinedKeyEvent(int keyType, bool keyDown)
{
    const quint64 word = keyDown ? kSystemKeyDownWord : kSystemKeyUpWord;
    InputEvent event;
    event.type = InputEventType::systemDefined;
    event.flags = word;
    // These three field numbers have no fixed slot in EventFieldValues, so they take three of its
    // six inline entries.
    event.setIntegerField(SystemDefinedField::subtype, kAuxControlButtonsSubtype);
    // A press of key type 16 gives 0x100000 | 0xa00 = 0x100a00.
    event.setIntegerField(SystemDefinedField::data1, (qint64(keyType) << 16) | qint64(word));
    event.setIntegerField(SystemDefinedField::data2, -1);
    return event;
}

std::optional<SystemDefinedKeyPress> systemDefinedKeyPress(const InputEvent& event)
{
    // An event without a subtype reads 0 here, which is not 8, so it is refused as well.
    if (event.type != InputEventType::systemDefined ||
        event.integerField(SystemDefinedField::subtype) != kAuxControlButtonsSubtype) {
        return std::nullopt;
    }
    const qint64 data1 = event.integerField(SystemDefinedField::data1);
    // Only bits 8 to 15 decide the state; the lowest byte is ignored. From 0x100a00 this leaves
    // 0xa00, a press, and the shift below yields key type 16.
    const qint64 state = data1 & 0xff00;
    if (state != qint64(kSystemKeyDownWord) && state != qint64(kSystemKeyUpWord))
        return std::nullopt;
    return SystemDefinedKeyPress{int((data1 >> 16) & 0xffff), state == qint64(kSystemKeyDownWord)};
}

std::optional<quint16> evdevKeyForSystemDefinedKey(int keyType)
{
    // By key type; 0 where Linux has no key for it.
    static constexpr std::array<quint16, 24> kKeys = {
        KEY_VOLUMEUP,         // 0 sound up
        KEY_VOLUMEDOWN,       // 1 sound down
        KEY_BRIGHTNESSUP,     // 2 display brightness up
        KEY_BRIGHTNESSDOWN,   // 3 display brightness down
        KEY_CAPSLOCK,         // 4
        KEY_HELP,             // 5
        KEY_POWER,            // 6
        KEY_MUTE,             // 7
        KEY_UP,               // 8
        KEY_DOWN,             // 9
        KEY_NUMLOCK,          // 10
        0,                    // 11 contrast up
        0,                    // 12 contrast down
        0,                    // 13 launch panel
        KEY_EJECTCD,          // 14
        KEY_SWITCHVIDEOMODE,  // 15 video mirror
        KEY_PLAYPAUSE,        // 16
        KEY_NEXTSONG,         // 17
        KEY_PREVIOUSSONG,     // 18
        KEY_FASTFORWARD,      // 19
        KEY_REWIND,           // 20
        KEY_KBDILLUMUP,       // 21
        KEY_KBDILLUMDOWN,     // 22
        KEY_KBDILLUMTOGGLE,   // 23
    };
    // The range checks must come before the indexing: -1 and 24 stop there, while 11 is in range
    // but holds 0 and gives none too.
    if (keyType < 0 || keyType >= int(kKeys.size()) || kKeys[std::size_t(keyType)] == 0)
        return std::nullopt;
    return kKeys[std::size_t(keyType)];
}
