#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The one-line texts shown for actions in the mapping lists and editors, the gesture
// indicator, the built-in gesture descriptions and the log lines of the actions subsystem.
// MappingAction::description() is defined beside these, MappingAction::description(SimpleAction)
// beside the mapping actions, where the built-in gestures take their names from it.
//
// Every English text is its own translation key (context "MappingAction"), so a language
// without an entry shows the English text; formats are translated first and filled in after.
// Nothing is cached: the texts follow the current translation and, for custom gestures, the
// stored gestures at the moment of the call.

// "Keystroke: " and the held modifiers in the order Super, Shift, Alt, Ctrl (named as the
// keys they are sent as), then the key's name, joined with "+": "Keystroke: Super+Alt+X".
// Flag bits other than the four modifiers add nothing.
QString keystrokeDescription(quint16 keyCode, quint64 flags);
// The same without "Keystroke: ": the held modifiers and the key's name joined with "+"
// ("Super+Shift+K"); the key's name alone when no modifier is held.
QString keyCombinationText(quint16 keyCode, quint64 flags);

class CustomGestureConfig;
class MappingAction;

// MappingAction::description() for callers that show many actions from one read of the stored
// custom gestures: a custom gesture's name comes from the first of `storedGestures` with the
// action's id, else "Custom Gesture: <id>".
QString actionDescription(const MappingAction& action, const QList<CustomGestureConfig>& storedGestures);

// The last component of a path as file browsers name it: the file or folder name with its
// extension; a trailing slash is ignored ("/home/me/Documents/" gives "Documents"); the
// root alone gives "/".
QString lastPathComponent(QStringView path);

struct ButtonMapping;

// The texts that show a mapping's trigger, side by side: the mouse button ("Right click",
// "Button #7 click"), else "Key <code>", else the scroll direction ("Scroll down"), each
// followed by "+" and the held modifiers' names ("Super Shift Alt Ctrl", in that order) when
// any is held. With `showPartial` (while a trigger is being recorded) a mapping with only
// modifiers gives their names. Empty when there is nothing to describe; the caller then
// shows its fallback or "Not specified".
QStringList mappingTriggerTexts(const ButtonMapping& mapping, bool showPartial);
// "Left click", "Right click", "Middle click", "Side button (down)", "Side button (up)", else
// "Button #<n> click".
QString mouseButtonText(qint64 button);
