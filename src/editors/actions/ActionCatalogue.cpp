/*
 * Assembles the sections of the action chooser from fixed lists of simple actions and a few
 * entries that depend on the caller's input. buildActionSections() appends in display order and
 * returns early when only gestures are wanted. Items come from actionDisplayInfo(), so titles and
 * icons are not decided here. Nothing is kept between calls, so a new gesture or another chosen
 * file shows only after the sections are built again.
 */
#include "editors/actions/ActionCatalogue.h"

#include "config/preferences/CustomGestureLookup.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

using SimpleAction = MappingAction::SimpleAction;

// The translatable texts of this file.
struct ActionCatalogueTexts {
    // Free functions have no tr() of their own; this supplies one with the context
    // ActionCatalogue. Renaming the context would detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(ActionCatalogue)
};

// The items of simple actions; none of them names a custom gesture.
QList<ActionItem> simpleItems(std::initializer_list<SimpleAction> actions)
{
    QList<ActionItem> items;
    // The two spare places are for what callers append afterwards: the system section adds up to
    // two items, the keyboard section one.
    items.reserve(qsizetype(actions.size()) + 2);
    for (SimpleAction action : actions)
        items.append(actionDisplayInfo(MappingAction(action), QList<CustomGestureConfig>{}));
    return items;
}

ActionSection gestureSection(const QList<CustomGestureConfig>& customGestures, const Preferences& preferences)
{
    ActionSection section{
        .id = QStringLiteral("other"), .title = ActionCatalogueTexts::tr("Smart Gesture"), .actions = {}};
    const QList<BuiltInGestureDefinition>& builtIn = builtInGestureDefinitions();
    section.actions.reserve(builtIn.size() + customGestures.size());
    for (const BuiltInGestureDefinition& definition : builtIn)
        section.actions.append(
            actionDisplayInfo(MappingAction(definition.simpleAction()), QList<CustomGestureConfig>{}));
    // With no custom gesture to title, the preferences need not be read.
    if (customGestures.isEmpty())
        return section;
    const QList<CustomGestureConfig> stored = storedCustomGestures(preferences);
    // `customGestures` decides which gestures appear and in what order, while `stored` only
    // supplies what is displayed for each id.
    for (const CustomGestureConfig& gesture : customGestures)
        section.actions.append(actionDisplayInfo(MappingAction::customGesture(gesture.id()), stored));
    return section;
}

}  // namespace

QList<ActionSection> buildActionSections(bool hideGestureSection, bool gesturesOnly,
                                         const QList<CustomGestureConfig>& customGestures,
                                         const MappingAction& selectedAction, const Preferences& preferences)
{
    QList<ActionSection> sections;
    if (!hideGestureSection)
        sections.append(gestureSection(customGestures, preferences));
    if (gesturesOnly)
        return sections;

    using enum MappingAction::SimpleAction;
    // Here and below, the order of the names is the order of the items, because simpleItems()
    // keeps it.
    sections.append(
        {.id = QStringLiteral("windowsManagement"),
         .title = ActionCatalogueTexts::tr("Windows Management"),
         .actions = simpleItems({missionControl, missionControlSpaceLeft, missionControlSpaceRight,
                                 rotateWindowStackUp, rotateWindowStackDown})});

    // Built as a local, since its last items are not simple actions and must be added before the
    // section is moved into the list.
    ActionSection system{.id = QStringLiteral("system"),
                         .title = ActionCatalogueTexts::tr("System"),
                         .actions = simpleItems({appExpose, launchpad, showDesktop, openDownloadsFolder,
                                                 smartZoom, zoomIn, zoomOut})};
    // An empty path is left out because it would duplicate the placeholder added next.
    if (selectedAction.kind() == MappingAction::Kind::openFileOrApp && !selectedAction.text().isEmpty())
        system.actions.append(actionDisplayInfo(selectedAction, QList<CustomGestureConfig>{}));
    // Added even when a file is already shown above, so that a different one can still be picked.
    system.actions.append(actionDisplayInfo(MappingAction::openFileOrApp(QString()),
                                            QList<CustomGestureConfig>{}, false, true));
    sections.append(std::move(system));

    // Titles change with the language but ids do not, so code that looks for a particular section
    // should compare ids.
    sections.append({.id = QStringLiteral("screenshot"),
                     .title = ActionCatalogueTexts::tr("Screenshot"),
                     .actions = simpleItems({screenshotWholeScreen, screenshotArea, screenshotAreaCopy,
                                             screenshotAreaEditor, detectText, translate})});
    sections.append({.id = QStringLiteral("display"),
                     .title = ActionCatalogueTexts::tr("Display"),
                     .actions = simpleItems({displayBrightnessDown, displayBrightnessUp})});
    sections.append({.id = QStringLiteral("media"),
                     .title = ActionCatalogueTexts::tr("Media"),
                     .actions = simpleItems({mediaVolumeDown, mediaVolumeUp, mediaMute, mediaPlayPause,
                                             mediaRewind, mediaFastForward, mediaPrevious, mediaNext})});

    ActionSection keyboard{.id = QStringLiteral("keyboard"),
                           .title = ActionCatalogueTexts::tr("Keyboard"),
                           .actions = simpleItems({keyboardBrightnessDown, keyboardBrightnessUp, emojiPicker,
                                                   clipboardManager})};
    // A keystroke is not a simple action either, so it is added separately. Unlike a chosen file,
    // a keystroke held by `selectedAction` gets no item of its own; this entry is the same
    // whatever is selected.
    keyboard.actions.append(
        actionDisplayInfo(MappingAction::keystroke(0, 0), QList<CustomGestureConfig>{}, true, false));
    sections.append(std::move(keyboard));

    sections.append({.id = QStringLiteral("mouseWheel"),
                     .title = ActionCatalogueTexts::tr("Mouse Wheel"),
                     .actions = simpleItems({mouseWheelScrollUp, mouseWheelScrollDown, mouseWheelScrollLeft,
                                             mouseWheelScrollRight})});
    sections.append({.id = QStringLiteral("mouseButton"),
                     .title = ActionCatalogueTexts::tr("Mouse Button"),
                     .actions = simpleItems({mouseButtonLeft, mouseButtonMiddle, mouseButtonRight,
                                             mouseButtonBack, mouseButtonForward})});
    return sections;
}
