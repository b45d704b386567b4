/*
 * Supplies the user-visible, translated name of a simple action. The English source texts sit in a
 * constant table in enum order; description() picks one by the action's numeric value and passes
 * it to translated(), which looks up the wording in the application's installed translations. The
 * table itself holds untranslated text, because QT_TRANSLATE_NOOP only marks a literal for Qt's
 * extraction tool and yields it unchanged.
 */
#include "config/schemes/MappingAction.h"

#include <QCoreApplication>

#include <array>

namespace {

using SimpleAction = MappingAction::SimpleAction;

// Indexed by SimpleAction.
constexpr std::array<const char*, MappingAction::simpleActionCount> simpleActionTexts{
    QT_TRANSLATE_NOOP("MappingAction", "Default"),
    QT_TRANSLATE_NOOP("MappingAction", "Disable"),
    QT_TRANSLATE_NOOP("MappingAction", "Overview"),
    QT_TRANSLATE_NOOP("MappingAction", "Move left a workspace"),
    QT_TRANSLATE_NOOP("MappingAction", "Move right a workspace"),
    QT_TRANSLATE_NOOP("MappingAction", "Application windows"),
    QT_TRANSLATE_NOOP("MappingAction", "Application Grid"),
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

// Translates at the time of the call and keeps no result, so a translator installed later takes
// effect the next time a name is asked for. Where no installed translation has the text, Qt
// returns the English source text itself.
QString translated(const char* text)
{
    // The context must stay the same as the one in the table's QT_TRANSLATE_NOOP entries: Qt finds
    // a translation by context and source text together, so a different context here would leave
    // the names in English.
    return QCoreApplication::translate("MappingAction", text);
}

}  // namespace

// The action's value must be below simpleActionCount, as the index is not range-checked. The value
// is the position in the table: 0 gives "Default", 4 gives "Move right a workspace". Exchanging
// two entries still compiles but gives both actions the wrong name, so the table and the enum have
// to be changed together.
QString MappingAction::description(SimpleAction action)
{
    return translated(simpleActionTexts[std::size_t(action)]);
}
