/*
 * Turns a MappingAction into what an editor draws for it: an icon name, a title and an id that
 * tells list items apart. The icon comes from actionIconName, which sends simple actions, and the
 * kinds that borrow a simple action's picture, through one table indexed by SimpleAction. The list
 * form of actionDisplayInfo takes icon and title from the general functions first and then lets
 * the action's kind fill in the id and replace either of them. The Preferences form looks up a
 * custom gesture and hands over to the list form. gestureInfoForAction brings stored and built-in
 * gestures into one GestureInfo for the previews.
 */
#include "editors/actions/ActionDisplay.h"

#include "config/preferences/CustomGestureLookup.h"
#include "ui/kit/IconCatalogue.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <array>

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Kind = MappingAction::Kind;

// Indexed by SimpleAction.
constexpr std::array<const char*, MappingAction::simpleActionCount> simpleIconNames{
    "Default action",
    "No action",
    "Overview",
    "Move left a space",
    "Move right a space",
    "Application windows",
    "Application Grid",
    "Show desktop",
    "action open download folder",
    "Smart zoom",
    "Smart zoom",
    "Smart zoom",
    "Mouse Actions 1_Increase Display Brightness",
    "Mouse Actions 1_Decrease Display Brightness",
    "Mouse Actions 1_Increase Volume",
    "Mouse Actions 1_Decrease Volume",
    "Mouse Actions 1_Mute-Unmute",
    "Mouse Actions 1_Play-Pause",
    "Mouse Actions 1_Next",
    "Mouse Actions 1_Previous",
    "Mouse Actions 1_Fast Forward",
    "Mouse Actions 1_Rewind",
    "Mouse Actions 1_Increase Keyboard Brightness",
    "Mouse Actions 1_Decrease Keyboard Brightness",
    "Mouse Actions 1_Scroll Up",
    "Mouse Actions 1_Scroll Down",
    "Mouse Actions 1_Scroll Left",
    "Mouse Actions 1_Scroll Right",
    "Mouse Actions 1_Left Click",
    "Mouse Actions 1_Middle Click",
    "Mouse Actions 1_Right Click",
    "Mouse Actions 1_Back",
    "Mouse Actions 1_Forward",
    "Take screenshot area",
    "Take screenshot whole screen",
    "Take screenshot area and open editor",
    "Take screenshot area and copy.2",
    "scan text qr",
    "translation action",
    "emoji action",
    "clipboard action",
    "gesture window",
    "gesture middle button",
    "scroll horizontal action",
    "scroll 4 direction action",
    "gesture window",
    "Take screenshot area and open editor",
    "gesture window",
    "gesture window",
    "Stask Up",
    "Stack Down",
    "gesture window",
    "gesture window",
    "gesture window",
    "gesture window",
    "gesture window",
    "gesture window",
    "Mouse Actions 1_Scroll Left",
    "Mouse Actions 1_Scroll Right",
};
// The array takes its size from simpleActionCount, so this holds that count to the number of
// browseWindowsRight plus one. Indexing with std::size_t(action) then stays inside the table for
// each enumerator up to browseWindowsRight. The entries must stand in the order of the
// enumerators, since nothing but the position links a name to its action.
static_assert(simpleIconNames.size() == std::size_t(SimpleAction::browseWindowsRight) + 1);

// The id part that tells payloads apart: the decimal hash of the payload's text.
QString hashText(const QString& text)
{
    // The seed is given as 0 rather than taken from the process-wide random one, so equal text
    // yields equal digits at each call. The result serves to compare ids and cannot be turned back
    // into the text.
    return QString::number(qHash(text, 0));
}

// The kind name that starts the id of an action with a payload.
QString kindIdPrefix(Kind kind)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point here
    // when a Kind is added. The empty string below is reached just by a value outside the listed
    // kinds, and an id built on it would start with the dot.
    switch (kind) {
    case Kind::simpleAction:
        return QStringLiteral("simpleAction");
    case Kind::run:
        return QStringLiteral("run");
    case Kind::mouseWheelScrollUp:
        return QStringLiteral("mouseWheelScrollUp");
    case Kind::mouseWheelScrollDown:
        return QStringLiteral("mouseWheelScrollDown");
    case Kind::mouseWheelScrollLeft:
        return QStringLiteral("mouseWheelScrollLeft");
    case Kind::mouseWheelScrollRight:
        return QStringLiteral("mouseWheelScrollRight");
    case Kind::customGesture:
        return QStringLiteral("customGesture");
    case Kind::keystroke:
        return QStringLiteral("keystroke");
    case Kind::openFileOrApp:
        return QStringLiteral("openFileOrApp");
    case Kind::rotateWindowStackUp:
        return QStringLiteral("rotateWindowStackUp");
    case Kind::rotateWindowStackDown:
        return QStringLiteral("rotateWindowStackDown");
    }
    return {};
}

// The translatable texts of this file.
struct ActionDisplayTexts {
    // Gives the struct a static tr() with the context "ActionDisplay", since free functions have
    // no QObject class to translate through. Renaming the context detaches the existing
    // translations of the two placeholder titles.
    Q_DECLARE_TR_FUNCTIONS(ActionDisplay)
};

}  // namespace

QString simpleActionIconName(SimpleAction action)
{
    // Uses the enumerator as an index with no range check, so the caller must pass a real
    // SimpleAction. Latin-1 decoding is enough because the names in the table are plain ASCII.
    return QString::fromLatin1(simpleIconNames[std::size_t(action)]);
}

QString actionIconName(const MappingAction& action)
{
    // Kinds that carry a distance but have a simple counterpart borrow its picture, so a change in
    // the table reaches both forms. The kinds with free content, such as run or keystroke, have
    // fixed names of their own.
    switch (action.kind()) {
    case Kind::simpleAction:
        return simpleActionIconName(action.simpleActionValue());
    case Kind::run:
        return QStringLiteral("action default icon");
    case Kind::mouseWheelScrollUp:
        return simpleActionIconName(SimpleAction::mouseWheelScrollUp);
    case Kind::mouseWheelScrollDown:
        return simpleActionIconName(SimpleAction::mouseWheelScrollDown);
    case Kind::mouseWheelScrollLeft:
        return simpleActionIconName(SimpleAction::mouseWheelScrollLeft);
    case Kind::mouseWheelScrollRight:
        return simpleActionIconName(SimpleAction::mouseWheelScrollRight);
    case Kind::customGesture:
        return QStringLiteral("Mouse Actions 1_Gesture");
    case Kind::keystroke:
        return QStringLiteral("action keystroke");
    case Kind::openFileOrApp:
        return QStringLiteral("action open app");
    case Kind::rotateWindowStackUp:
        return simpleActionIconName(SimpleAction::rotateWindowStackUp);
    case Kind::rotateWindowStackDown:
        return simpleActionIconName(SimpleAction::rotateWindowStackDown);
    }
    // Reached just by a value outside the listed kinds; the picture of auto_ keeps the name from
    // being empty.
    return simpleActionIconName(SimpleAction::auto_);
}

QImage actionIconImage(const MappingAction& action, int size)
{
    return IconCatalogue::picture(actionIconName(action), size);
}

ActionItem actionDisplayInfo(const MappingAction& action, const QList<CustomGestureConfig>& storedGestures,
                             bool isKeystrokePlaceholder, bool isFilePickerPlaceholder)
{
    // Starts with values that suit most kinds; the switch below fills in the id and overrides the
    // icon or title where a kind needs it. The designated initialisers must follow the order of
    // ActionItem's members, or the code does not compile.
    ActionItem item{.id = {},
                    .action = action,
                    .iconName = actionIconName(action),
                    .title = actionDescription(action, storedGestures),
                    .isKeystrokePlaceholder = isKeystrokePlaceholder,
                    .isFilePickerPlaceholder = isFilePickerPlaceholder};
    // The dot separates the kind from its payload, so a run and a file with the same text get the
    // same hash but different ids.
    const QString prefix = kindIdPrefix(action.kind()) + QLatin1Char('.');
    switch (action.kind()) {
    case Kind::simpleAction:
        // Simple actions use their configuration text instead of a hash, which keeps the id
        // readable and independent of the enumerator's number.
        item.id = prefix + MappingAction::rawValue(action.simpleActionValue());
        break;
    case Kind::run:
        item.id = prefix + hashText(action.text());
        break;
    case Kind::mouseWheelScrollUp:
    case Kind::mouseWheelScrollDown:
    case Kind::mouseWheelScrollLeft:
    case Kind::mouseWheelScrollRight:
        // Hashes the distance's description, so two distances described alike share an id within
        // one kind, while up and down stay apart through the prefix.
        item.id = prefix + hashText(action.distance().description());
        break;
    case Kind::rotateWindowStackUp:
    case Kind::rotateWindowStackDown:
        item.id = prefix + hashText(action.distance().description());
        // A rotation by a distance shows the scrolling picture of its direction.
        item.iconName = simpleActionIconName(action.kind() == Kind::rotateWindowStackUp
                                                 ? SimpleAction::mouseWheelScrollUp
                                                 : SimpleAction::mouseWheelScrollDown);
        break;
    case Kind::customGesture:
        // The gesture's own id is used unhashed, so the item keeps its id when the gesture is
        // renamed or its actions change.
        item.id = prefix + action.text();
        break;
    case Kind::keystroke:
        // The flag counts just for this kind; on another kind it is copied into the item but
        // alters neither id nor title. The fixed id keeps the placeholder the same item whatever
        // key its action holds.
        if (isKeystrokePlaceholder) {
            item.id = QStringLiteral("keystroke.placeholder");
            item.title = ActionDisplayTexts::tr("Key Stroke");
        } else {
            // Code and flags are written as two decimal numbers with a dot between them: code 30
            // with flags 4 gives "keystroke.30.4". Without the second dot, 30 with 4 and 3 with
            // 04-like digit runs could not be told apart.
            item.id = prefix + QString::number(action.keyCode()) + QLatin1Char('.') +
                      QString::number(action.modifierFlags());
            item.title = keyCombinationText(action.keyCode(), action.modifierFlags());
        }
        break;
    case Kind::openFileOrApp:
        if (isFilePickerPlaceholder) {
            item.id = QStringLiteral("openFileOrApp.placeholder");
            item.title = ActionDisplayTexts::tr("Open File or App");
        } else {
            // The title stays the one from actionDescription; the path itself enters the id just
            // as a hash.
            item.id = prefix + hashText(action.text());
        }
        break;
    }
    return item;
}

ActionItem actionDisplayInfo(const MappingAction& action, const Preferences& preferences,
                             bool isKeystrokePlaceholder, bool isFilePickerPlaceholder)
{
    // Holds at most one gesture: the one with the action's id, or none when it is not stored or
    // the action is of another kind. An empty list makes the title fall back to the gesture's id.
    QList<CustomGestureConfig> found;
    if (action.kind() == Kind::customGesture) {
        if (std::optional<CustomGestureConfig> gesture = findCustomGesture(preferences, action.text()))
            found.append(std::move(*gesture));
    }
    return actionDisplayInfo(action, found, isKeystrokePlaceholder, isFilePickerPlaceholder);
}

std::optional<GestureInfo> gestureInfoForAction(const MappingAction& action, const Preferences& preferences)
{
    // Takes the gesture as a DirectionalGesture, so that stored and built-in gestures are copied
    // by the same code. The result holds its own values and does not refer to the gesture, which
    // is a local of the calling branch.
    const auto info = [](const DirectionalGesture& gesture) {
        return GestureInfo{.name = gesture.name(),
                           .description = gesture.description(),
                           .clickAction = gesture.clickAction(),
                           .topAction = gesture.topAction(),
                           .bottomAction = gesture.bottomAction(),
                           .leftAction = gesture.leftAction(),
                           .rightAction = gesture.rightAction()};
    };
    if (action.kind() == Kind::customGesture) {
        if (const std::optional<CustomGestureConfig> gesture = findCustomGesture(preferences, action.text()))
            return info(*gesture);
        return std::nullopt;
    }
    // A simple action without a built-in gesture definition falls through to the empty result at
    // the end.
    if (action.isSimpleAction()) {
        if (const std::optional<BuiltInGestureDefinition> definition =
                builtInGestureDefinition(action.simpleActionValue()))
            return info(*definition);
    }
    return std::nullopt;
}
