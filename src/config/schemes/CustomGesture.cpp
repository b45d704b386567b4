/*
 * Converts gesture records to JSON and back, hashes them, and holds the fixed table of built-in
 * gestures. A custom gesture and a bare set of actions both read through decodeMembers and write
 * through encodeMembers, so they share the same five keys. Built-in gestures have no JSON form
 * here: they are built once from the table and looked up by their simple action, and their texts
 * are resolved only when asked for.
 */
#include "config/schemes/CustomGesture.h"

#include "base/Hashing.h"

#include <QCoreApplication>

namespace {

using SimpleAction = MappingAction::SimpleAction;

// Stored key names, used for both reading and writing. Renaming one would make actions already
// saved under the old key read as absent.
constexpr const char* clickKey = "clickAction";
constexpr const char* topKey = "topAction";
constexpr const char* bottomKey = "bottomAction";
constexpr const char* leftKey = "leftAction";
constexpr const char* rightKey = "rightAction";

}  // namespace

// Works on an object the caller has already opened, so that the caller can read its own keys from
// the same object, as CustomGestureConfig::decode does with the id and name.
DirectionalGestureActions DirectionalGestureActions::decodeMembers(KeyedDecoder& object)
{
    // An action never fails to read, so only null and a missing key leave a direction empty.
    DirectionalGestureActions actions;
    actions.clickAction = object.decodeIfPresent<MappingAction>(clickKey);
    actions.topAction = object.decodeIfPresent<MappingAction>(topKey);
    actions.bottomAction = object.decodeIfPresent<MappingAction>(bottomKey);
    actions.leftAction = object.decodeIfPresent<MappingAction>(leftKey);
    actions.rightAction = object.decodeIfPresent<MappingAction>(rightKey);
    return actions;
}

// Adds to the caller's object instead of returning a new one, which keeps the action keys flat
// among the other keys of a custom gesture. The order of the calls is the order in which the keys
// are written.
void DirectionalGestureActions::encodeMembers(ObjectEncoder& object) const
{
    object.encodeIfPresent(clickKey, clickAction);
    object.encodeIfPresent(topKey, topAction);
    object.encodeIfPresent(bottomKey, bottomAction);
    object.encodeIfPresent(leftKey, leftAction);
    object.encodeIfPresent(rightKey, rightAction);
}

DirectionalGestureActions DirectionalGestureActions::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    return decodeMembers(object);
}

JsonValue DirectionalGestureActions::toJson() const
{
    ObjectEncoder object;
    encodeMembers(object);
    return object.take();
}

// The result for one field seeds the next, so position counts: an action set as top normally
// hashes differently from the same action set as left.
std::size_t qHash(const DirectionalGestureActions& actions, std::size_t seed)
{
    seed = hashOptional(actions.clickAction, seed);
    seed = hashOptional(actions.topAction, seed);
    seed = hashOptional(actions.bottomAction, seed);
    seed = hashOptional(actions.leftAction, seed);
    return hashOptional(actions.rightAction, seed);
}

// The id is stored as given; nothing here rejects an empty or duplicate one.
CustomGestureConfig::CustomGestureConfig(QString id, QString name, QString description,
                                         DirectionalGestureActions actions, bool showIndicatorInstantly)
    : m_id(std::move(id)), m_name(std::move(name)), m_description(std::move(description)),
      m_actions(std::move(actions)), m_showIndicatorInstantly(showIndicatorInstantly)
{}

// Fills a default gesture key by key. Only the id and name go through decode, which requires the
// key; the rest have fallbacks. For example, an object with just an id and a name gives an empty
// description, five absent actions and an indicator that shows instantly.
CustomGestureConfig CustomGestureConfig::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    CustomGestureConfig gesture;
    gesture.m_id = object.decode<QString>("id");
    gesture.m_name = object.decode<QString>("name");
    gesture.m_description = object.decodeIfPresent<QString>("description").value_or(QString());
    gesture.m_actions = DirectionalGestureActions::decodeMembers(object);
    // The fallback has to agree with the member initializer and the constructor default, so that a
    // record without this key behaves like a newly made gesture.
    gesture.m_showIndicatorInstantly = object.decodeIfPresent<bool>("showIndicatorInstantly").value_or(true);
    return gesture;
}

// The description and the indicator flag are written even when they hold their defaults, so a
// record that was read without them gains both keys when it is saved again. Absent actions still
// leave no key.
JsonValue CustomGestureConfig::toJson() const
{
    ObjectEncoder object;
    object.encode("id", m_id);
    object.encode("name", m_name);
    object.encode("description", m_description);
    m_actions.encodeMembers(object);
    object.encode("showIndicatorInstantly", m_showIndicatorInstantly);
    return object.take();
}

QString CustomGestureConfig::preferenceValue() const
{
    return compactJsonText(*this);
}

std::optional<CustomGestureConfig> CustomGestureConfig::fromPreferenceValue(const QString& text)
{
    return fromCompactJsonText<CustomGestureConfig>(text);
}

// Spelled out because a defaulted comparison would also have to compare the DirectionalGesture
// base, which has no equality operator. A new member must therefore be added here by hand, or
// gestures that differ only in it would count as equal.
bool operator==(const CustomGestureConfig& a, const CustomGestureConfig& b)
{
    return a.m_id == b.m_id && a.m_name == b.m_name && a.m_description == b.m_description &&
           a.m_actions == b.m_actions && a.m_showIndicatorInstantly == b.m_showIndicatorInstantly;
}

// May use only members that the equality above compares; otherwise two equal gestures could hash
// apart and be missed in a hash container.
std::size_t qHash(const CustomGestureConfig& gesture, std::size_t seed)
{
    seed = qHashMulti(seed, gesture.id(), gesture.name(), gesture.description());
    seed = qHash(gesture.actions(), seed);
    return qHash(gesture.showIndicatorInstantly(), seed);
}

BuiltInGestureDefinition::BuiltInGestureDefinition(MappingAction::SimpleAction simpleAction,
                                                   const char* description, DirectionalGestureActions actions)
    : m_simpleAction(simpleAction), m_description(description), m_actions(std::move(actions))
{}

// The context must be the same text as in the QT_TRANSLATE_NOOP entries of the table. With a
// different one the lookup finds nothing and Qt returns the English source text.
QString BuiltInGestureDefinition::description() const
{
    return QCoreApplication::translate("BuiltInGestureDefinition", m_description);
}

QString BuiltInGestureDefinition::name() const
{
    // Looked up at each call, so the name follows the current translation as every other
    // action title does.
    return MappingAction::description(m_simpleAction);
}

namespace {

// One row of the table: the click action, then top, bottom, left and right.
DirectionalGestureActions gestureActions(std::optional<SimpleAction> click, std::optional<SimpleAction> top,
                                         std::optional<SimpleAction> bottom, std::optional<SimpleAction> left,
                                         std::optional<SimpleAction> right)
{
    // Keeps an empty slot empty: a missing simple action becomes an absent mapping action, not a
    // default one, so that direction stays without an action of the gesture.
    const auto action = [](std::optional<SimpleAction> simple) -> std::optional<MappingAction> {
        if (!simple)
            return std::nullopt;
        return MappingAction::simpleAction(*simple);
    };
    // The braces fill the struct by position, so this order must follow the member order of
    // DirectionalGestureActions.
    return {action(click), action(top), action(bottom), action(left), action(right)};
}

// The row order is the order callers see. In each row the actions are given by position, so
// horizontalScrollGesture passes none three times, for click, top and bottom, before its left and
// right scroll actions.
QList<BuiltInGestureDefinition> buildBuiltInGestures()
{
    constexpr std::nullopt_t none = std::nullopt;
    using S = SimpleAction;
    // QT_TRANSLATE_NOOP only marks the text for extraction and yields the literal itself. The
    // stored pointer thus stays valid for the whole process, and the language is chosen later, in
    // description().
    return {
        {S::windowManagementGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition",
                           "Click for Overview. Drag to switch Workspaces or open Application Grid."),
         gestureActions(S::missionControl, S::launchpad, S::openDownloadsFolder, S::missionControlSpaceLeft,
                        S::missionControlSpaceRight)},
        {S::windowStackGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition", "Click for Overview. Drag up/down to cycle windows."),
         gestureActions(S::missionControl, S::rotateWindowStackUp, S::rotateWindowStackDown,
                        S::missionControlSpaceLeft, S::missionControlSpaceRight)},
        {S::horizontalScrollGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition", "Drag left or right to scroll horizontally."),
         gestureActions(none, none, none, S::mouseWheelScrollLeft, S::mouseWheelScrollRight)},
        {S::middleButtonGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition", "Middle click. Drag up/down to cycle windows."),
         gestureActions(S::mouseButtonMiddle, S::rotateWindowStackUp, S::rotateWindowStackDown,
                        S::missionControlSpaceLeft, S::missionControlSpaceRight)},
        {S::fourDirectionScrollGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition", "Right click. Drag any direction to scroll."),
         gestureActions(S::mouseButtonRight, S::mouseWheelScrollUp, S::mouseWheelScrollDown,
                        S::mouseWheelScrollLeft, S::mouseWheelScrollRight)},
        {S::sideTopButtonGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition",
                           "Screenshot & edit. Drag for emoji, scan, translate, or copy."),
         gestureActions(S::screenshotAreaEditor, S::emojiPicker, S::screenshotAreaCopy, S::detectText,
                        S::translate)},
        {S::snapWindowGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition", "Drag to snap the focused window to a screen half."),
         gestureActions(none, S::snapWindowTopHalf, S::snapWindowBottomHalf, S::snapWindowLeftHalf,
                        S::snapWindowRightHalf)},
        {S::windowMaximizeMinimizeGesture,
         QT_TRANSLATE_NOOP("BuiltInGestureDefinition",
                           "Click for Overview. Drag up / down to maximize / minimize, left / "
                           "right to browse windows."),
         gestureActions(S::missionControl, S::windowMaximizeToggle, S::windowMinimizeToggle,
                        S::browseWindowsLeft, S::browseWindowsRight)},
    };
}

}  // namespace

// The local static is built once, even when threads make the first call together, and the returned
// reference stays valid afterwards. A language change needs no rebuild, since the table holds no
// translated text.
const QList<BuiltInGestureDefinition>& builtInGestureDefinitions()
{
    static const QList<BuiltInGestureDefinition> table = buildBuiltInGestures();
    return table;
}

// Searches the rows in order and returns a copy. For example, windowStackGesture gives the second
// row, while mouseButtonMiddle gives nothing, because it occurs only as an action inside a row and
// not as a row's own simple action.
std::optional<BuiltInGestureDefinition> builtInGestureDefinition(MappingAction::SimpleAction simpleAction)
{
    for (const BuiltInGestureDefinition& definition : builtInGestureDefinitions()) {
        if (definition.simpleAction() == simpleAction)
            return definition;
    }
    return std::nullopt;
}
