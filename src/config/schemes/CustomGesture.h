#pragma once

#include "config/coding/Coding.h"
#include "config/schemes/MappingAction.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What a mouse-button gesture runs: one action for a release without a drag and one for each
// drag direction. An absent action leaves that direction without an action of the gesture.
//
// Contract:
// - Equality compares the five fields pairwise (absent equals absent, never a present one).
// - Hashing feeds the fields in order, each as 0 when absent or 1 followed by the action.
// - JSON: an object with the optional keys "clickAction", "topAction", "bottomAction",
//   "leftAction", "rightAction", written in that order and only when present. On reading, a
//   missing key or null is no action and any other value that is no action reads as the
//   default action (`auto`); the record itself fails only when the value is not an object.
//   A custom gesture keeps these keys directly in its own object (decodeMembers and
//   encodeMembers), not nested.
struct DirectionalGestureActions {
    std::optional<MappingAction> clickAction;
    std::optional<MappingAction> topAction;
    std::optional<MappingAction> bottomAction;
    std::optional<MappingAction> leftAction;
    std::optional<MappingAction> rightAction;

    static DirectionalGestureActions decode(Decoder& decoder);
    JsonValue toJson() const;

    // The five keys read from, or written into, an object that holds other keys too.
    static DirectionalGestureActions decodeMembers(KeyedDecoder& object);
    void encodeMembers(ObjectEncoder& object) const;

    friend bool operator==(const DirectionalGestureActions&, const DirectionalGestureActions&) = default;
};

std::size_t qHash(const DirectionalGestureActions& actions, std::size_t seed = 0);

// A gesture of either kind, as the pages, the previews and the gesture indicator read it.
class DirectionalGesture {
public:
    virtual ~DirectionalGesture() = default;

    // The name shown for the gesture.
    virtual QString name() const = 0;
    // One line that explains the gesture.
    virtual QString description() const = 0;
    virtual const DirectionalGestureActions& actions() const = 0;

    const std::optional<MappingAction>& clickAction() const { return actions().clickAction; }
    const std::optional<MappingAction>& topAction() const { return actions().topAction; }
    const std::optional<MappingAction>& bottomAction() const { return actions().bottomAction; }
    const std::optional<MappingAction>& leftAction() const { return actions().leftAction; }
    const std::optional<MappingAction>& rightAction() const { return actions().rightAction; }

protected:
    DirectionalGesture() = default;
    DirectionalGesture(const DirectionalGesture&) = default;
    DirectionalGesture& operator=(const DirectionalGesture&) = default;
};

// A gesture the user defined, stored in the preference "customGestures" and referred to by
// the action `customGesture` with its id.
//
// Contract:
// - The id is any text on reading and is never changed after creation; the gesture editor
//   gives new gestures a fresh upper-case UUID text.
// - Equality: all five fields (texts exactly). Hashing feeds id, name, description, actions
//   and showIndicatorInstantly, in that order, so equal gestures hash alike.
// - JSON reading: an object; "id" and "name" required strings; "description" an optional
//   string ("" when missing or null); the five action keys as in DirectionalGestureActions;
//   "showIndicatorInstantly" an optional Boolean (true when missing or null); other keys,
//   a nested "actions" object included, are ignored. A wrong type of any of these fails.
// - JSON writing: "id", "name", "description", the present action keys (click, top, bottom,
//   left, right), then "showIndicatorInstantly".
class CustomGestureConfig final : public DirectionalGesture {
public:
    CustomGestureConfig() = default;
    CustomGestureConfig(QString id, QString name, QString description = {},
                        DirectionalGestureActions actions = {}, bool showIndicatorInstantly = true);

    const QString& id() const { return m_id; }
    QString name() const override { return m_name; }
    QString description() const override { return m_description; }
    const DirectionalGestureActions& actions() const override { return m_actions; }
    // Whether the indicator shows as soon as the gesture starts instead of after the hold delay.
    bool showIndicatorInstantly() const { return m_showIndicatorInstantly; }

    void setName(QString name) { m_name = std::move(name); }
    void setDescription(QString description) { m_description = std::move(description); }
    void setActions(DirectionalGestureActions actions) { m_actions = std::move(actions); }
    DirectionalGestureActions& actions() { return m_actions; }
    void setShowIndicatorInstantly(bool on) { m_showIndicatorInstantly = on; }

    static CustomGestureConfig decode(Decoder& decoder);
    JsonValue toJson() const;

    // The stored form of one gesture in the preferences: its compact JSON text.
    QString preferenceValue() const;
    // Absent when the text is not a gesture's JSON.
    static std::optional<CustomGestureConfig> fromPreferenceValue(const QString& text);

    friend bool operator==(const CustomGestureConfig& a, const CustomGestureConfig& b);

private:
    QString m_id;
    QString m_name;
    QString m_description;
    DirectionalGestureActions m_actions;
    bool m_showIndicatorInstantly = true;
};

std::size_t qHash(const CustomGestureConfig& gesture, std::size_t seed = 0);

// One of the eight built-in gestures, each belonging to one gesture simple action
// (`windowManagementGesture` ... `windowMaximizeMinimizeGesture`). Its name is the display text
// of that simple action; its description is the translation of its English text, looked up at
// each call like the name.
class BuiltInGestureDefinition final : public DirectionalGesture {
public:
    // `description`: the English text, marked for translation in the context
    // "BuiltInGestureDefinition"; it must outlive the definition (a literal).
    BuiltInGestureDefinition(MappingAction::SimpleAction simpleAction, const char* description,
                             DirectionalGestureActions actions);

    MappingAction::SimpleAction simpleAction() const { return m_simpleAction; }
    QString name() const override;
    QString description() const override;
    const DirectionalGestureActions& actions() const override { return m_actions; }

    friend bool operator==(const BuiltInGestureDefinition& a, const BuiltInGestureDefinition& b)
    {
        return a.m_simpleAction == b.m_simpleAction && qstrcmp(a.m_description, b.m_description) == 0 &&
               a.m_actions == b.m_actions;
    }

private:
    MappingAction::SimpleAction m_simpleAction;
    const char* m_description;
    DirectionalGestureActions m_actions;
};

// The eight built-in gestures in the order the action picker lists them; built on first use
// and kept for the life of the process.
const QList<BuiltInGestureDefinition>& builtInGestureDefinitions();

// The built-in gesture of a gesture simple action; none for every other simple action.
std::optional<BuiltInGestureDefinition> builtInGestureDefinition(MappingAction::SimpleAction simpleAction);

template <>
struct std::hash<CustomGestureConfig> {
    std::size_t operator()(const CustomGestureConfig& gesture) const noexcept { return qHash(gesture); }
};
