/*
 * Converts actions to and from their JSON forms, and compares and hashes them by the payload their
 * kind uses. Two tables, indexed by the enum values, give the texts of the simple actions and the
 * object keys of the kinds with a payload. Writing, equality and hashing branch the same way:
 * simple action first, then text kinds, then distance kinds, and a keystroke as the remainder.
 * Reading takes a bare string through the first table, or tries an object's keys in kind order
 * until one payload reads.
 */
#include "config/schemes/MappingAction.h"

#include "config/coding/UnsignedCoding.h"

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Kind = MappingAction::Kind;

// The position of a text is the value of its enumerator, so this list and SimpleAction must keep
// the same order: position 14 is "media.volumeUp" and mediaVolumeUp is 14. Swapping two entries in
// one place alone changes what existing configurations mean, and still compiles.
constexpr std::array<QLatin1StringView, MappingAction::simpleActionCount> simpleActionTexts{
    QLatin1StringView("auto"),
    QLatin1StringView("none"),
    QLatin1StringView("missionControl"),
    QLatin1StringView("missionControl.spaceLeft"),
    QLatin1StringView("missionControl.spaceRight"),
    QLatin1StringView("appExpose"),
    QLatin1StringView("launchpad"),
    QLatin1StringView("showDesktop"),
    QLatin1StringView("openDownloadsFolder"),
    QLatin1StringView("smartZoom"),
    QLatin1StringView("zoom.in"),
    QLatin1StringView("zoom.out"),
    QLatin1StringView("display.brightnessUp"),
    QLatin1StringView("display.brightnessDown"),
    QLatin1StringView("media.volumeUp"),
    QLatin1StringView("media.volumeDown"),
    QLatin1StringView("media.mute"),
    QLatin1StringView("media.playPause"),
    QLatin1StringView("media.next"),
    QLatin1StringView("media.previous"),
    QLatin1StringView("media.fastForward"),
    QLatin1StringView("media.rewind"),
    QLatin1StringView("keyboard.brightnessUp"),
    QLatin1StringView("keyboard.brightnessDown"),
    QLatin1StringView("mouse.wheel.scrollUp"),
    QLatin1StringView("mouse.wheel.scrollDown"),
    QLatin1StringView("mouse.wheel.scrollLeft"),
    QLatin1StringView("mouse.wheel.scrollRight"),
    QLatin1StringView("mouse.button.left"),
    QLatin1StringView("mouse.button.middle"),
    QLatin1StringView("mouse.button.right"),
    QLatin1StringView("mouse.button.back"),
    QLatin1StringView("mouse.button.forward"),
    QLatin1StringView("screenshot.area"),
    QLatin1StringView("screenshot.wholeScreen"),
    QLatin1StringView("screenshot.areaEditor"),
    QLatin1StringView("screenshot.areaCopy"),
    QLatin1StringView("screenshot.detectText"),
    QLatin1StringView("screenshot.translate"),
    QLatin1StringView("emoji.picker"),
    QLatin1StringView("clipboard.manager"),
    QLatin1StringView("windowManagementGesture"),
    // The configuration has always called the middle-button gesture by this name.
    QLatin1StringView("desktopDownloadGesture"),
    QLatin1StringView("horizontalScrollGesture"),
    QLatin1StringView("fourDirectionScrollGesture"),
    QLatin1StringView("windowStackGesture"),
    QLatin1StringView("sideTopButtonGesture"),
    QLatin1StringView("snapWindowGesture"),
    QLatin1StringView("windowMaximizeMinimizeGesture"),
    QLatin1StringView("window.stack.rotateUp"),
    QLatin1StringView("window.stack.rotateDown"),
    QLatin1StringView("window.snap.topHalf"),
    QLatin1StringView("window.snap.bottomHalf"),
    QLatin1StringView("window.snap.leftHalf"),
    QLatin1StringView("window.snap.rightHalf"),
    QLatin1StringView("window.maximizeToggle"),
    QLatin1StringView("window.minimizeToggle"),
    QLatin1StringView("window.browseLeft"),
    QLatin1StringView("window.browseRight"),
};
// Ties simpleActionCount to the enum: browseWindowsRight is 58, and 58 + 1 = 59. It relies on that
// enumerator staying last, and it compares sizes only, not the texts.
static_assert(simpleActionTexts.size() == std::size_t(SimpleAction::browseWindowsRight) + 1);

// Indexed by Kind; the object keys of the kinds with a payload.
constexpr std::array<QLatin1StringView, MappingAction::kindCount> kindKeys{
    QLatin1StringView(),
    QLatin1StringView("run"),
    QLatin1StringView("mouse.wheel.scrollUp"),
    QLatin1StringView("mouse.wheel.scrollDown"),
    QLatin1StringView("mouse.wheel.scrollLeft"),
    QLatin1StringView("mouse.wheel.scrollRight"),
    QLatin1StringView("customGesture"),
    QLatin1StringView("keystroke"),
    QLatin1StringView("openFileOrApp"),
    QLatin1StringView("window.stack.rotateUp"),
    QLatin1StringView("window.stack.rotateDown"),
};

// Decides for reading, writing, equality and hashing whether m_distance is the payload. A kind
// named neither here nor in carriesText is written, compared and hashed as a keystroke, so a new
// kind with a distance has to be added here.
bool carriesDistance(Kind kind)
{
    switch (kind) {
    case Kind::mouseWheelScrollUp:
    case Kind::mouseWheelScrollDown:
    case Kind::mouseWheelScrollLeft:
    case Kind::mouseWheelScrollRight:
    case Kind::rotateWindowStackUp:
    case Kind::rotateWindowStackDown:
        return true;
    default:
        return false;
    }
}

bool carriesText(Kind kind)
{
    return kind == Kind::run || kind == Kind::customGesture || kind == Kind::openFileOrApp;
}

// The payload of one object key as the action of that kind, or nothing when the payload does
// not read.
std::optional<MappingAction> actionFromKey(Kind kind, const Decoder& value)
{
    // A payload that does not read gives nullopt instead of an error, which lets decode() go on to
    // the next key.
    if (carriesText(kind)) {
        DecodeResult<QString> text = value.tryDecode<QString>();
        if (!text)
            return std::nullopt;
        if (kind == Kind::run)
            return MappingAction::run(std::move(text).value());
        if (kind == Kind::customGesture)
            return MappingAction::customGesture(std::move(text).value());
        return MappingAction::openFileOrApp(std::move(text).value());
    }
    if (carriesDistance(kind)) {
        DecodeResult<MappingAction::Distance> distance = value.tryDecode<MappingAction::Distance>();
        if (!distance)
            return std::nullopt;
        switch (kind) {
        case Kind::mouseWheelScrollUp:
            return MappingAction::mouseWheelScrollUp(std::move(distance).value());
        case Kind::mouseWheelScrollDown:
            return MappingAction::mouseWheelScrollDown(std::move(distance).value());
        case Kind::mouseWheelScrollLeft:
            return MappingAction::mouseWheelScrollLeft(std::move(distance).value());
        case Kind::mouseWheelScrollRight:
            return MappingAction::mouseWheelScrollRight(std::move(distance).value());
        case Kind::rotateWindowStackUp:
            return MappingAction::rotateWindowStackUp(std::move(distance).value());
        // Stands for rotateWindowStackDown, the one distance kind without a case above. A further
        // distance kind needs its own case, or it would be read as this one.
        default:
            return MappingAction::rotateWindowStackDown(std::move(distance).value());
        }
    }
    if (kind == Kind::keystroke) {
        const DecodeResult<MappingAction::KeystrokeData> data =
            value.tryDecode<MappingAction::KeystrokeData>();
        if (!data)
            return std::nullopt;
        return MappingAction::keystroke(data->keyCode, data->modifierFlagsRawValue);
    }
    // Reached only for simpleAction, which has no payload; decode() does not pass it, as its loop
    // starts at 1.
    return std::nullopt;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. Casting each index to an action relies on the enumerators running from 0 without gaps.
const std::array<SimpleAction, MappingAction::simpleActionCount>& MappingAction::allSimpleActions()
{
    static const std::array<SimpleAction, simpleActionCount> all = [] {
        std::array<SimpleAction, simpleActionCount> actions{};
        for (int i = 0; i < simpleActionCount; ++i)
            actions[std::size_t(i)] = SimpleAction(i);
        return actions;
    }();
    return all;
}

// The action must be a declared enumerator, because the index is not checked.
QLatin1StringView MappingAction::rawValue(SimpleAction action)
{
    return simpleActionTexts[std::size_t(action)];
}

// Scans the table from the start and turns the matching position back into the enumerator, the
// reverse of rawValue(): "none" is found at 1 and gives SimpleAction(1).
std::optional<SimpleAction> MappingAction::simpleActionFromRawValue(QStringView text)
{
    for (std::size_t i = 0; i < simpleActionTexts.size(); ++i) {
        if (text == simpleActionTexts[i])
            return SimpleAction(i);
    }
    return std::nullopt;
}

QLatin1StringView MappingAction::keyText(Kind kind)
{
    return kindKeys[std::size_t(kind)];
}

// Each step runs only while the decoder has not failed, so the first problem is the one reported:
// with both keys missing, the error names keyCode. The record is returned after a failure too,
// with its unread fields still 0, so a caller must look at the decoder's state before using it.
MappingAction::KeystrokeData MappingAction::KeystrokeData::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    KeystrokeData data;
    // Both keys are required; the unsigned ranges are checked by hand because the decoding
    // layer reads signed integers only.
    if (!object.failed() && !object.contains("keyCode"))
        decoder.fail(DecodingError::keyNotFound(QStringLiteral("keyCode"), decoder.codingPath()));
    if (!decoder.failed()) {
        Decoder keyCode = object.nested("keyCode");
        data.keyCode = decodeUInt16(keyCode);
    }
    if (!decoder.failed() && !object.contains("modifierFlagsRawValue"))
        decoder.fail(
            DecodingError::keyNotFound(QStringLiteral("modifierFlagsRawValue"), decoder.codingPath()));
    if (!decoder.failed()) {
        Decoder flags = object.nested("modifierFlagsRawValue");
        data.modifierFlagsRawValue = decodeUInt64(flags);
    }
    return data;
}

// Both keys are written even when their value is 0, because decode() refuses a record that lacks
// either.
JsonValue MappingAction::KeystrokeData::toJson() const
{
    JsonObject object;
    object.insert("keyCode", JsonValue(keyCode));
    object.insert("modifierFlagsRawValue", JsonValue(modifierFlagsRawValue));
    return object;
}

// Starts from a default action and sets only the keystroke fields, which leaves the text and
// distance accessors with their empty values.
MappingAction MappingAction::keystroke(quint16 keyCode, quint64 modifierFlags)
{
    MappingAction action;
    action.m_kind = Kind::keystroke;
    action.m_keyCode = keyCode;
    action.m_modifierFlags = modifierFlags;
    return action;
}

// The kind must be one that carriesText() accepts; this is not checked, and for another kind the
// text would be left out of writing, equality and hashing.
MappingAction MappingAction::withText(Kind kind, QString text)
{
    MappingAction action;
    action.m_kind = kind;
    action.m_text = std::move(text);
    return action;
}

// As with withText(), the kind must be one that carriesDistance() accepts, or the distance would
// be ignored later.
MappingAction MappingAction::withDistance(Kind kind, Distance distance)
{
    MappingAction action;
    action.m_kind = kind;
    action.m_distance = std::move(distance);
    return action;
}

bool MappingAction::hasDistance() const
{
    return carriesDistance(m_kind);
}

MappingAction MappingAction::decode(Decoder& decoder)
{
    // Never fails: every failure below is dropped and the action falls back to auto.
    const JsonValue& json = decoder.json();
    if (json.isString()) {
        if (const std::optional<SimpleAction> simple = simpleActionFromRawValue(*json.toString()))
            return MappingAction(*simple);
        return {};
    }
    // Null, numbers, booleans and arrays end here as auto.
    const JsonObject* object = json.object();
    if (!object)
        return {};
    // Starts at 1 because kind 0 is simpleAction, which is written as a bare string and has no
    // key. The order of Kind settles which key wins: in {"keystroke": ..., "run": "ls"} run is
    // tried first, whatever the order in the file. If run held a number instead, it would be
    // skipped and keystroke tried next.
    for (int k = 1; k < kindCount; ++k) {
        const Kind kind = Kind(k);
        const JsonValue* payload = object->find(keyText(kind));
        if (!payload)
            continue;
        const Decoder value = decoder.child(CodingKey::key(keyText(kind)), *payload);
        if (std::optional<MappingAction> action = actionFromKey(kind, value))
            return std::move(*action);
    }
    return {};
}

// The branches must pick the same payload type that actionFromKey() reads for the kind, or a
// written action would not read back as equal. The last branch is the keystroke, the only kind
// that neither predicate accepts.
JsonValue MappingAction::toJson() const
{
    if (m_kind == Kind::simpleAction)
        return QString(rawValue(m_simple));
    ObjectEncoder object;
    if (carriesText(m_kind))
        object.encode(keyText(m_kind), m_text);
    else if (carriesDistance(m_kind))
        object.encode(keyText(m_kind), m_distance);
    else
        object.encode(keyText(m_kind), KeystrokeData{m_keyCode, m_modifierFlags});
    return object.take();
}

// Compares only the fields the kind uses. The kinds are compared first, so run and openFileOrApp
// with the same text differ.
bool operator==(const MappingAction& a, const MappingAction& b)
{
    if (a.m_kind != b.m_kind)
        return false;
    if (a.m_kind == Kind::simpleAction)
        return a.m_simple == b.m_simple;
    if (carriesText(a.m_kind))
        return a.m_text == b.m_text;
    if (carriesDistance(a.m_kind))
        return a.m_distance == b.m_distance;
    return a.m_keyCode == b.m_keyCode && a.m_modifierFlags == b.m_modifierFlags;
}

// Must branch as operator== does and feed no field that it leaves out, or equal actions could hash
// differently. Mixing in the kind first gives run and customGesture with the same text different
// starting seeds.
std::size_t MappingAction::hash(std::size_t seed) const
{
    seed = qHashMulti(seed, int(m_kind));
    if (m_kind == Kind::simpleAction)
        return qHash(m_simple, seed);
    if (carriesText(m_kind))
        return qHash(m_text, seed);
    if (carriesDistance(m_kind))
        return qHash(m_distance, seed);
    return qHashMulti(seed, m_keyCode, m_modifierFlags);
}

// A negative index means that no text matched or the value was not a string. The auto_ returned
// then is only a filler beside the decoder's error, whereas MappingAction::decode() accepts such
// input as auto.
SimpleAction JsonCoding<SimpleAction>::decode(Decoder& decoder)
{
    const qsizetype index = decoder.decodeOneOf(simpleActionTexts);
    return index < 0 ? SimpleAction::auto_ : SimpleAction(index);
}
