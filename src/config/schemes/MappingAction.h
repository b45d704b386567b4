#pragma once

#include "config/coding/Coding.h"
#include "config/schemes/SchemeScrolling.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class Preferences;

// What happens when a button mapping, a keyboard shortcut, or one direction or the click of
// a custom gesture fires: one of the parameterless simple actions, or one of ten actions
// with a payload (a command, a scroll distance, a custom gesture, a keystroke, a path).
//
// Contract:
// - Reading never fails: any value that is none of the forms below reads as
//   simpleAction(auto), so a bad action never makes a configuration unreadable.
// - JSON forms: a simple action is its configuration text as a bare string
//   ("media.volumeUp"); every other kind is an object with exactly one key (keyText() of its
//   kind) holding the payload: a string for run, customGesture and openFileOrApp; a distance
//   (a line count, "<decimal>px" or "auto") for the wheel and window-stack kinds; for
//   keystroke {"keyCode": <0..65535>, "modifierFlagsRawValue": <unsigned 64-bit>}.
//   Reading an object tries the keys in kind order and takes the first whose payload reads;
//   a key whose payload does not read is skipped; other keys are ignored.
//   The bare string "mouse.wheel.scrollUp" is the simple action, not the wheel kind.
// - Everything written reads back as an equal action.
// - Equality: same kind and equal payloads (texts exactly, distances by their own equality,
//   keystrokes by key code and flags). qHash feeds the kind index, then the payload (a
//   simple action by its configuration text); equal actions hash equally.
class MappingAction {
    Q_DECLARE_TR_FUNCTIONS(MappingAction)

public:
    using Distance = SchemeScrolling::Distance;

    // The parameterless actions, in index order. `auto` is a C++ keyword, hence `auto_`.
    // rawValue() gives the configuration text; note that middleButtonGesture is written
    // "desktopDownloadGesture".
    enum class SimpleAction : quint8 {
        auto_,
        none,
        missionControl,
        missionControlSpaceLeft,
        missionControlSpaceRight,
        appExpose,
        launchpad,
        showDesktop,
        openDownloadsFolder,
        smartZoom,
        zoomIn,
        zoomOut,
        displayBrightnessUp,
        displayBrightnessDown,
        mediaVolumeUp,
        mediaVolumeDown,
        mediaMute,
        mediaPlayPause,
        mediaNext,
        mediaPrevious,
        mediaFastForward,
        mediaRewind,
        keyboardBrightnessUp,
        keyboardBrightnessDown,
        mouseWheelScrollUp,
        mouseWheelScrollDown,
        mouseWheelScrollLeft,
        mouseWheelScrollRight,
        mouseButtonLeft,
        mouseButtonMiddle,
        mouseButtonRight,
        mouseButtonBack,
        mouseButtonForward,
        screenshotArea,
        screenshotWholeScreen,
        screenshotAreaEditor,
        screenshotAreaCopy,
        detectText,
        translate,
        emojiPicker,
        clipboardManager,
        windowManagementGesture,
        middleButtonGesture,
        horizontalScrollGesture,
        fourDirectionScrollGesture,
        windowStackGesture,
        sideTopButtonGesture,
        snapWindowGesture,
        windowMaximizeMinimizeGesture,
        rotateWindowStackUp,
        rotateWindowStackDown,
        snapWindowTopHalf,
        snapWindowBottomHalf,
        snapWindowLeftHalf,
        snapWindowRightHalf,
        windowMaximizeToggle,
        windowMinimizeToggle,
        browseWindowsLeft,
        browseWindowsRight,
    };
    static constexpr int simpleActionCount = 59;

    // Every simple action in index order.
    static const std::array<SimpleAction, simpleActionCount>& allSimpleActions();
    // The configuration text, e.g. "media.volumeUp".
    static QLatin1StringView rawValue(SimpleAction action);
    // The simple action whose configuration text equals text exactly (case-sensitive).
    static std::optional<SimpleAction> simpleActionFromRawValue(QStringView text);
    // The localised display text ("Default", "Disable", ...); defined with the other display
    // texts in ActionDisplayText.cpp.
    static QString description(SimpleAction action);

    // The kinds, in the order that hashing and the reading of objects use.
    enum class Kind : quint8 {
        simpleAction,
        run,
        mouseWheelScrollUp,
        mouseWheelScrollDown,
        mouseWheelScrollLeft,
        mouseWheelScrollRight,
        customGesture,
        keystroke,
        openFileOrApp,
        rotateWindowStackUp,
        rotateWindowStackDown,
    };
    static constexpr int kindCount = 11;

    // The object key of a kind with a payload ("run", "mouse.wheel.scrollUp", ...); empty for
    // simpleAction.
    static QLatin1StringView keyText(Kind kind);

    // The JSON record of a keystroke payload; both keys are required. Read on its own it fails
    // with the decoder's errors (a missing key, a non-integer, a number out of range).
    struct KeystrokeData {
        quint16 keyCode = 0;
        quint64 modifierFlagsRawValue = 0;

        static KeystrokeData decode(Decoder& decoder);
        JsonValue toJson() const;
        friend bool operator==(const KeystrokeData&, const KeystrokeData&) = default;
    };

    // simpleAction(auto).
    MappingAction() = default;
    MappingAction(SimpleAction action) : m_simple(action) {}  // NOLINT: a simple action is an action

    static MappingAction simpleAction(SimpleAction action) { return MappingAction(action); }
    static MappingAction run(QString command) { return withText(Kind::run, std::move(command)); }
    static MappingAction mouseWheelScrollUp(Distance distance)
    {
        return withDistance(Kind::mouseWheelScrollUp, std::move(distance));
    }
    static MappingAction mouseWheelScrollDown(Distance distance)
    {
        return withDistance(Kind::mouseWheelScrollDown, std::move(distance));
    }
    static MappingAction mouseWheelScrollLeft(Distance distance)
    {
        return withDistance(Kind::mouseWheelScrollLeft, std::move(distance));
    }
    static MappingAction mouseWheelScrollRight(Distance distance)
    {
        return withDistance(Kind::mouseWheelScrollRight, std::move(distance));
    }
    static MappingAction customGesture(QString identifier)
    {
        return withText(Kind::customGesture, std::move(identifier));
    }
    static MappingAction keystroke(quint16 keyCode, quint64 modifierFlags);
    static MappingAction openFileOrApp(QString path)
    {
        return withText(Kind::openFileOrApp, std::move(path));
    }
    static MappingAction rotateWindowStackUp(Distance distance)
    {
        return withDistance(Kind::rotateWindowStackUp, std::move(distance));
    }
    static MappingAction rotateWindowStackDown(Distance distance)
    {
        return withDistance(Kind::rotateWindowStackDown, std::move(distance));
    }

    Kind kind() const { return m_kind; }
    bool isSimpleAction() const { return m_kind == Kind::simpleAction; }
    bool isSimpleAction(SimpleAction action) const { return isSimpleAction() && m_simple == action; }

    // Payload accessors; each gives its empty value for the other kinds.
    // The simple action (auto for the kinds with a payload).
    SimpleAction simpleActionValue() const
    {
        return m_kind == Kind::simpleAction ? m_simple : SimpleAction::auto_;
    }
    // The command of run, the identifier of customGesture, the path of openFileOrApp.
    const QString& text() const { return m_text; }
    // The distance of the wheel and window-stack kinds.
    const Distance& distance() const { return m_distance; }
    // Whether the kind carries a distance.
    bool hasDistance() const;
    quint16 keyCode() const { return m_keyCode; }
    // The event flags posted with a keystroke (raw bits, unchanged from the file).
    quint64 modifierFlags() const { return m_modifierFlags; }

    static MappingAction decode(Decoder& decoder);
    JsonValue toJson() const;

    // The localised one-line display text (defined in ActionDisplayText.cpp). A custom
    // gesture shows the name of the stored gesture with its identifier, looked up in
    // preferences at the moment of the call.
    QString description(const Preferences& preferences) const;

    friend bool operator==(const MappingAction& a, const MappingAction& b);
    std::size_t hash(std::size_t seed = 0) const;
    friend std::size_t qHash(const MappingAction& action, std::size_t seed = 0) { return action.hash(seed); }

private:
    static MappingAction withText(Kind kind, QString text);
    static MappingAction withDistance(Kind kind, Distance distance);

    Kind m_kind = Kind::simpleAction;
    SimpleAction m_simple = SimpleAction::auto_;
    QString m_text;
    Distance m_distance;
    quint16 m_keyCode = 0;
    quint64 m_modifierFlags = 0;
};

// A simple action hashes by its configuration text.
inline std::size_t qHash(MappingAction::SimpleAction action, std::size_t seed = 0)
{
    return qHash(MappingAction::rawValue(action), seed);
}

// A simple action on its own: its configuration text; a text that names no action fails with
// a data-corrupted error, another JSON type with a type mismatch.
template <>
struct JsonCoding<MappingAction::SimpleAction> {
    static MappingAction::SimpleAction decode(Decoder& decoder);
    static JsonValue encode(MappingAction::SimpleAction action)
    {
        return QString(MappingAction::rawValue(action));
    }
};

template <>
struct std::hash<MappingAction> {
    std::size_t operator()(const MappingAction& action) const noexcept { return qHash(action); }
};
