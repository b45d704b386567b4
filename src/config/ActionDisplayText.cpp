/*
 * Turns a configured action into the label a user reads. Simple actions take their text from a
 * table indexed by the enum, while the other kinds build theirs from a translated pattern and the
 * action's stored text, distance or key. Custom gestures are looked up in the preferences, which
 * is why the full description needs them as an argument. Two free helpers, for key chords and for
 * the last part of a path, do the formatting that does not depend on an action object.
 */
#include "config/ActionDisplayText.h"

#include "actions/chordwick/KeyCodeName.h"
#include "config/CustomGestureLookup.h"
#include "config/MappingAction.h"
#include "platform/events/InputEvent.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Kind = MappingAction::Kind;

// Indexed by SimpleAction.
constexpr std::array<const char*, MappingAction::simpleActionCount> simpleActionTexts{
    QT_TRANSLATE_NOOP("MappingAction", "Default"),
    QT_TRANSLATE_NOOP("MappingAction", "Disable"),
    QT_TRANSLATE_NOOP("MappingAction", "Mission Control"),
    QT_TRANSLATE_NOOP("MappingAction", "Move left a space"),
    QT_TRANSLATE_NOOP("MappingAction", "Move right a space"),
    QT_TRANSLATE_NOOP("MappingAction", "Application windows"),
    QT_TRANSLATE_NOOP("MappingAction", "Launchpad"),
    QT_TRANSLATE_NOOP("MappingAction", "Show desktop"),
    QT_TRANSLATE_NOOP("MappingAction", "Open downloads folder"),
    QT_TRANSLATE_NOOP("MappingAction", "Smart zoom"),
    QT_TRANSLATE_NOOP("MappingAction", "Zoom in"),
    QT_TRANSLATE_NOOP("MappingAction", "Zoom out"),
    QT_TRANSLATE_NOOP("MappingAction", "Increase display brightness"),
    QT_TRANSLATE_NOOP("MappingAction", "Decrease display brightness"),
    QT_TRANSLATE_NOOP("MappingAction", "Increase volume"),
    QT_TRANSLATE_NOOP("MappingAction", "Decrease volume"),
    QT_TRANSLATE_NOOP("MappingAction", "Mute / unmute"),
    QT_TRANSLATE_NOOP("MappingAction", "Play / pause"),
    QT_TRANSLATE_NOOP("MappingAction", "Next"),
    QT_TRANSLATE_NOOP("MappingAction", "Previous"),
    QT_TRANSLATE_NOOP("MappingAction", "Fast forward"),
    QT_TRANSLATE_NOOP("MappingAction", "Rewind"),
    QT_TRANSLATE_NOOP("MappingAction", "Increase keyboard brightness"),
    QT_TRANSLATE_NOOP("MappingAction", "Decrease keyboard brightness"),
    QT_TRANSLATE_NOOP("MappingAction", "Scroll up"),
    QT_TRANSLATE_NOOP("MappingAction", "Scroll down"),
    QT_TRANSLATE_NOOP("MappingAction", "Scroll left"),
    QT_TRANSLATE_NOOP("MappingAction", "Scroll right"),
    QT_TRANSLATE_NOOP("MappingAction", "Left click"),
    QT_TRANSLATE_NOOP("MappingAction", "Middle click"),
    QT_TRANSLATE_NOOP("MappingAction", "Right click"),
    QT_TRANSLATE_NOOP("MappingAction", "Back"),
    QT_TRANSLATE_NOOP("MappingAction", "Forward"),
    QT_TRANSLATE_NOOP("MappingAction", "Take screenshot area"),
    QT_TRANSLATE_NOOP("MappingAction", "Take screenshot whole screen"),
    QT_TRANSLATE_NOOP("MappingAction", "Take screenshot & edit"),
    QT_TRANSLATE_NOOP("MappingAction", "Take screenshot area and copy"),
    QT_TRANSLATE_NOOP("MappingAction", "Scan Text & QR"),
    QT_TRANSLATE_NOOP("MappingAction", "Translate"),
    QT_TRANSLATE_NOOP("MappingAction", "Emoji picker"),
    QT_TRANSLATE_NOOP("MappingAction", "Clipboard manager"),
    QT_TRANSLATE_NOOP("MappingAction", "Desktop Navigation & More Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Default Middle Button Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Horizontal Scroll Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Default Right Button Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Window Stack Navigation Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Default Side Top Button Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Snap Window Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Window Hub Gesture"),
    QT_TRANSLATE_NOOP("MappingAction", "Rotate window stack up"),
    QT_TRANSLATE_NOOP("MappingAction", "Rotate window stack down"),
    QT_TRANSLATE_NOOP("MappingAction", "Snap window to top half"),
    QT_TRANSLATE_NOOP("MappingAction", "Snap window to bottom half"),
    QT_TRANSLATE_NOOP("MappingAction", "Snap window to left half"),
    QT_TRANSLATE_NOOP("MappingAction", "Snap window to right half"),
    QT_TRANSLATE_NOOP("MappingAction", "Maximize window"),
    QT_TRANSLATE_NOOP("MappingAction", "Minimize window"),
    QT_TRANSLATE_NOOP("MappingAction", "Browse windows ←"),
    QT_TRANSLATE_NOOP("MappingAction", "Browse windows →"),
};

// QT_TRANSLATE_NOOP only marks the table's literals for extraction and leaves them in the source
// language, so the lookup happens here on each call and follows the translators installed at that
// time. The context has to equal the one in the table, or no translation is found.
QString translated(const char* text)
{
    return QCoreApplication::translate("MappingAction", text);
}

// The format of the kinds that carry a distance; translated first, filled in by the caller.
QString distanceFormat(Kind kind)
{
    // Each direction has a whole sentence of its own, so a translation can put %1 wherever its
    // grammar needs it. The default label stands for rotateWindowStackDown; a new kind with a
    // distance needs its own case here, or it would get that text.
    switch (kind) {
    case Kind::mouseWheelScrollUp:
        return MappingAction::tr("Scroll up %1");
    case Kind::mouseWheelScrollDown:
        return MappingAction::tr("Scroll down %1");
    case Kind::mouseWheelScrollLeft:
        return MappingAction::tr("Scroll left %1");
    case Kind::mouseWheelScrollRight:
        return MappingAction::tr("Scroll right %1");
    case Kind::rotateWindowStackUp:
        return MappingAction::tr("Rotate window stack up %1");
    default:
        return MappingAction::tr("Rotate window stack down %1");
    }
}

} // namespace

QString MappingAction::description(SimpleAction action)
{
    // The action's number is the index, so the table must keep the enum's order: a text inserted
    // out of place shifts the labels after it by one. More texts than simpleActionCount don't
    // compile, but fewer do, and leave null pointers at the end.
    return translated(simpleActionTexts[std::size_t(action)]);
}

QString MappingAction::description(const Preferences& preferences) const
{
    // m_text means something different in each kind that uses it: what to run, the key a custom
    // gesture is found by, or a path. There is no default label, so a compiler that checks enum
    // switches can point out a kind without a case.
    switch (m_kind) {
    case Kind::simpleAction:
        return description(m_simple);
    case Kind::run:
        return tr("Run: %1").arg(m_text);
    // These six kinds must match the ones distanceFormat tells apart. A distance described as "3"
    // with mouseWheelScrollUp gives "Scroll up 3" when untranslated.
    case Kind::mouseWheelScrollUp:
    case Kind::mouseWheelScrollDown:
    case Kind::mouseWheelScrollLeft:
    case Kind::mouseWheelScrollRight:
    case Kind::rotateWindowStackUp:
    case Kind::rotateWindowStackDown:
        // The distance text ("3", "2.5px", "auto") is the configuration's own and stays as it is.
        return distanceFormat(m_kind).arg(m_distance.description());
    // When the preferences hold no such gesture, for instance because it was removed while a
    // mapping still refers to it, the label falls back to the stored text instead of going blank.
    case Kind::customGesture:
        // The user named the gesture; the name is shown as typed, never translated.
        if (const std::optional<CustomGestureConfig> gesture = findCustomGesture(preferences, m_text))
            return gesture->name();
        return tr("Custom Gesture: %1").arg(m_text);
    case Kind::keystroke:
        return keystrokeDescription(m_keyCode, m_modifierFlags);
    case Kind::openFileOrApp:
        return tr("Open: %1").arg(lastPathComponent(m_text));
    }
    // Reached only when m_kind matches none of the cases; the action then reads like auto_.
    return description(SimpleAction::auto_);
}

QString keystrokeDescription(quint16 keyCode, quint64 flags)
{
    // Command, shift, option, control: not the order menus show them in, but the order these
    // texts have always had.
    QStringList parts;
    // Each modifier is tested on its own bit, so any combination works and other bits in flags are
    // ignored. Command and shift with a key named K give "Keystroke: ⌘+⇧+K".
    if (flags & EventFlags::command)
        parts.append(QStringLiteral("\u2318"));
    if (flags & EventFlags::shift)
        parts.append(QStringLiteral("\u21E7"));
    if (flags & EventFlags::option)
        parts.append(QStringLiteral("\u2325"));
    if (flags & EventFlags::control)
        parts.append(QStringLiteral("\u2303"));
    // The key is added last and unconditionally, so the list is never empty, and a key without
    // modifiers is shown with no plus sign.
    parts.append(keyCodeName(keyCode));
    return MappingAction::tr("Keystroke: %1").arg(parts.join(u'+'));
}

QString lastPathComponent(QStringView path)
{
    // Trailing slashes would leave an empty last part, so they go first: "/usr/share/" becomes
    // "/usr/share" and yields "share". The size test keeps one character, so "///" ends as "/".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    // Without this case the slice below would start after the only slash and return an empty text
    // for the root.
    if (path == u"/")
        return QStringLiteral("/");
    // With no slash the index is -1, so the slice starts at 0 and returns the whole text:
    // "notes.txt" stays as it is, and an empty path stays empty.
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.sliced(slash + 1).toString();
}
