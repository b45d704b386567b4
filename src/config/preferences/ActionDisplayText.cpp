/*
 * Turns actions and triggers into the texts shown to the user. For an action,
 * MappingAction::description() fetches the stored gesture if one is needed and hands over to
 * actionDescription(), which picks a text by kind; keystrokes go on through keystrokeDescription()
 * to keyCombinationText(). Triggers take a separate path: mappingTriggerTexts() chooses one
 * trigger text and sets the modifier names beside it. The two paths order modifiers differently.
 */
#include "config/preferences/ActionDisplayText.h"

#include "config/preferences/CustomGestureLookup.h"
#include "config/schemes/ButtonMapping.h"
#include "config/schemes/MappingAction.h"
#include "keys/KeyCodeName.h"
#include "keys/KeyCodes.h"
#include "platform/events/InputEvent.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Kind = MappingAction::Kind;

// The format of the kinds that carry a distance; translated first, filled in by the caller.
QString distanceFormat(Kind kind)
{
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
    // Stands for rotateWindowStackDown, the one kind left among those the caller passes. A new
    // kind with a distance needs its own case here, or it would be shown as this rotation.
    default:
        return MappingAction::tr("Rotate window stack down %1");
    }
}

}  // namespace

QString MappingAction::description(const Preferences& preferences) const
{
    // Only a custom gesture's name lives in the preferences, so the other kinds are described
    // without reading them.
    if (m_kind != Kind::customGesture)
        return actionDescription(*this, {});
    const std::optional<CustomGestureConfig> gesture = findCustomGesture(preferences, m_text);
    // The list holds one gesture or none. With none, actionDescription() falls back to the id, as
    // it does for a gesture deleted after the action was set up.
    return actionDescription(*this,
                             gesture ? QList<CustomGestureConfig>{*gesture} : QList<CustomGestureConfig>{});
}

QString actionDescription(const MappingAction& action, const QList<CustomGestureConfig>& storedGestures)
{
    switch (action.kind()) {
    case Kind::simpleAction:
        return MappingAction::description(action.simpleActionValue());
    case Kind::run:
        return MappingAction::tr("Run: %1").arg(action.text());
    case Kind::mouseWheelScrollUp:
    case Kind::mouseWheelScrollDown:
    case Kind::mouseWheelScrollLeft:
    case Kind::mouseWheelScrollRight:
    case Kind::rotateWindowStackUp:
    case Kind::rotateWindowStackDown:
        // The distance text ("3", "2.5px", "auto") is the configuration's own and stays as it is.
        return distanceFormat(action.kind()).arg(action.distance().description());
    case Kind::customGesture:
        // The user named the gesture; the name is shown as typed, never translated.
        for (const CustomGestureConfig& gesture : storedGestures) {
            // The first match wins, the same rule as in findCustomGesture(), so both ways of
            // describing an action agree when ids repeat.
            if (gesture.id() == action.text())
                return gesture.name();
        }
        return MappingAction::tr("Custom Gesture: %1").arg(action.text());
    case Kind::keystroke:
        return keystrokeDescription(action.keyCode(), action.modifierFlags());
    case Kind::openFileOrApp:
        return MappingAction::tr("Open: %1").arg(lastPathComponent(action.text()));
    }
    // Reached only when the kind matches no case above; the action then reads like the simple
    // action auto_.
    return MappingAction::description(SimpleAction::auto_);
}

QString keystrokeDescription(quint16 keyCode, quint64 flags)
{
    return MappingAction::tr("Keystroke: %1").arg(keyCombinationText(keyCode, flags));
}

QString keyCombinationText(quint16 keyCode, quint64 flags)
{
    // Each modifier is named as the key it is sent as, in the order desktops write them:
    // Ctrl, Alt, Shift, Super ("Ctrl+Alt+K").
    static constexpr struct {
        quint64 flag;
        quint16 key;
    } modifiers[] = {
        {EventFlags::control, KeyCode::control},
        {EventFlags::option, KeyCode::option},
        {EventFlags::shift, KeyCode::shift},
        {EventFlags::command, KeyCode::command},
    };
    QStringList parts;
    // The order of the table is the order of the text, whatever the order of the bits: shift and
    // command together put the shift name first. Bits outside the table are ignored.
    for (const auto& modifier : modifiers) {
        if (flags & modifier.flag)
            parts.append(keyCodeName(modifier.key));
    }
    // The key comes last, and stands alone without a "+" when no modifier is held.
    parts.append(keyCodeName(keyCode));
    return parts.join(u'+');
}

QString lastPathComponent(QStringView path)
{
    // The size check keeps the root from being emptied: "//" shrinks to "/" and stops there, while
    // "/home/me//" becomes "/home/me".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    // Without this the root would give an empty text, since nothing follows its slash.
    if (path == u"/")
        return QStringLiteral("/");
    // Without a slash the index is -1, so the slice starts at 0 and keeps the whole text:
    // "notes.txt" stays "notes.txt". An empty path gives an empty text.
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.sliced(slash + 1).toString();
}

namespace {

// A switch counts only when present and true; each is named as its key is, in the language.
QString modifierNamesText(const ButtonMapping& mapping)
{
    // The order here is command, shift, option, control, the reverse of keyCombinationText(). The
    // result is empty when no modifier counts, which mappingTriggerTexts() relies on.
    QStringList names;
    if (mapping.command.value_or(false))
        names << keyCodeName(KeyCode::command);
    if (mapping.shift.value_or(false))
        names << keyCodeName(KeyCode::shift);
    if (mapping.option.value_or(false))
        names << keyCodeName(KeyCode::option);
    if (mapping.control.value_or(false))
        names << keyCodeName(KeyCode::control);
    return names.join(QLatin1Char(' '));
}

QString scrollText(ButtonMapping::ScrollDirection direction)
{
    // The context is spelled out so that these texts are looked up under the same "MappingAction"
    // keys as the action texts.
    switch (direction) {
    case ButtonMapping::ScrollDirection::up:
        return QCoreApplication::translate("MappingAction", "Scroll up");
    case ButtonMapping::ScrollDirection::down:
        return QCoreApplication::translate("MappingAction", "Scroll down");
    case ButtonMapping::ScrollDirection::left:
        return QCoreApplication::translate("MappingAction", "Scroll left");
    case ButtonMapping::ScrollDirection::right:
        return QCoreApplication::translate("MappingAction", "Scroll right");
    }
    // A value outside the enumeration gives an empty text, which mappingTriggerTexts() treats as
    // no trigger.
    return {};
}

}  // namespace

QString mouseButtonText(qint64 button)
{
    switch (button) {
    case 0:
        return QCoreApplication::translate("MappingAction", "Left click");
    case 1:
        return QCoreApplication::translate("MappingAction", "Right click");
    case 2:
        return QCoreApplication::translate("MappingAction", "Middle click");
    case 3:
        return QCoreApplication::translate("MappingAction", "Side button (down)");
    case 4:
        return QCoreApplication::translate("MappingAction", "Side button (up)");
    default:
        // The stored number is shown unchanged, still counted from 0: button 7 reads "Button #7
        // click".
        return QCoreApplication::translate("MappingAction", "Button #%1 click").arg(button);
    }
}

QStringList mappingTriggerTexts(const ButtonMapping& mapping, bool showPartial)
{
    QString trigger;
    // One trigger is shown even if several are set: the button hides the key, and the key hides
    // the scroll direction.
    if (mapping.button)
        trigger = mouseButtonText(*mapping.button);
    else if (mapping.key)
        trigger = QCoreApplication::translate("MappingAction", "Key %1").arg(*mapping.key);
    else if (mapping.scroll)
        trigger = scrollText(*mapping.scroll);
    const QString names = modifierNamesText(mapping);
    // Modifiers alone are no complete trigger, so they are shown only on request; otherwise the
    // empty list lets the caller use its fallback.
    if (trigger.isEmpty())
        return showPartial && !names.isEmpty() ? QStringList{names} : QStringList{};
    if (names.isEmpty())
        return {trigger};
    // Three separate items rather than one joined text, so the caller can lay them out side by
    // side: the trigger, "+", and all the modifier names as one item.
    return {trigger, QCoreApplication::translate("MappingAction", "+"), names};
}
