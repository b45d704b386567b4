/*
 * Turns a bound mapping action into one checked entry of a pop-up menu, and a picked entry back
 * into a bound action. A static tree of leaves and titled sections is walked by addNodes(), which
 * makes the menu items and records each leaf in m_entries. refresh() then reduces the bound action
 * to a type through selection(), compares it with the recorded entries and sets the check marks
 * and the button text. A pick goes the other way through choose() and ends in refresh() again. The
 * menu and m_entries must be refilled together, because the list points at the menu's items.
 */
#include "editors/picker/ButtonMappingActionPicker.h"

#include "config/preferences/CustomGestureLookup.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace {

using SimpleAction = MappingAction::SimpleAction;
using ActionType = ButtonMappingActionPicker::ActionType;
using Node = ButtonMappingActionPicker::ActionTypeTreeNode;
using Nodes = ButtonMappingActionPicker::Nodes;

// The translatable texts of this file.
struct ButtonMappingActionPickerTexts {
    // This context has to equal the one given to QT_TRANSLATE_NOOP in the tree below, or the
    // section titles would find no translation.
    Q_DECLARE_TR_FUNCTIONS(ButtonMappingActionPicker)
};

// A leaf carries a type and an empty children function. Calling that function would throw, so code
// that walks the tree must test actionType first, as addNodes() does.
std::shared_ptr<const Node> leaf(SimpleAction action)
{
    return std::make_shared<const Node>(Node{ActionType::simple(action), nullptr, {}});
}

std::shared_ptr<const Node> section(const char* title, std::initializer_list<SimpleAction> actions)
{
    // The array behind an initializer_list dies with the calling expression, while the lambda
    // lives as long as the static tree, so the actions are copied into a list that the lambda
    // captures by value.
    const QList<SimpleAction> list(actions);
    return std::make_shared<const Node>(Node{std::nullopt, title, [list] {
                                                 Nodes nodes;
                                                 for (SimpleAction action : list)
                                                     nodes.append(leaf(action));
                                                 return nodes;
                                             }});
}

// Qt reads "&" in menu and button texts as a mnemonic marker; these show it as a character.
QString withLiteralAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

// The tree is built on the first call and then shared by the pickers, so its nodes are const.
// Titles are stored untranslated and go through tr() only when a menu is filled.
const Nodes& ButtonMappingActionPicker::actionPickerTree()
{
    using enum MappingAction::SimpleAction;
    static const Nodes tree{
        leaf(auto_),
        leaf(none),
        section(QT_TRANSLATE_NOOP("ButtonMappingActionPicker", "Overview"),
                {missionControl, missionControlSpaceLeft, missionControlSpaceRight}),
        leaf(appExpose),
        leaf(launchpad),
        leaf(showDesktop),
        leaf(openDownloadsFolder),
        leaf(smartZoom),
        section(
            QT_TRANSLATE_NOOP("ButtonMappingActionPicker", "Screenshot"),
            {screenshotWholeScreen, screenshotArea, screenshotAreaCopy, screenshotAreaEditor, detectText}),
        section(QT_TRANSLATE_NOOP("ButtonMappingActionPicker", "Display"),
                {displayBrightnessUp, displayBrightnessDown}),
        section(QT_TRANSLATE_NOOP("ButtonMappingActionPicker", "Media"),
                {mediaVolumeUp, mediaVolumeDown, mediaMute, mediaPlayPause, mediaPrevious, mediaNext,
                 mediaFastForward, mediaRewind}),
        section(QT_TRANSLATE_NOOP("ButtonMappingActionPicker", "Keyboard"),
                {keyboardBrightnessUp, keyboardBrightnessDown, emojiPicker, clipboardManager}),
        section(QT_TRANSLATE_NOOP("ButtonMappingActionPicker", "Mouse Wheel"),
                {mouseWheelScrollUp, mouseWheelScrollDown, mouseWheelScrollLeft, mouseWheelScrollRight}),
        section(QT_TRANSLATE_NOOP("ButtonMappingActionPicker", "Mouse Button"),
                {mouseButtonLeft, mouseButtonMiddle, mouseButtonRight, mouseButtonBack, mouseButtonForward}),
        leaf(windowManagementGesture),
        leaf(middleButtonGesture),
        leaf(horizontalScrollGesture),
        leaf(fourDirectionScrollGesture),
        leaf(sideTopButtonGesture),
    };
    return tree;
}

ActionType ButtonMappingActionPicker::selection(const MappingAction& action)
{
    switch (action.kind()) {
    case MappingAction::Kind::simpleAction:
        return ActionType::simple(action.simpleActionValue());
    case MappingAction::Kind::customGesture:
        return {action.kind(), {}, action.text()};
    case MappingAction::Kind::keystroke:
    case MappingAction::Kind::openFileOrApp:
        return ActionType::simple(SimpleAction::none);
    // Only the kind is kept for the remaining kinds. The tree has no leaf of such a kind, so
    // refresh() finds no match and leaves the button text empty.
    default:
        return {action.kind(), {}, {}};
    }
}

// A type of another kind has lost its command or distance, so no complete action could be made
// from it and the binding is left alone.
void ButtonMappingActionPicker::choose(const ActionType& type, const Binding<MappingAction>& action)
{
    if (type.kind == MappingAction::Kind::simpleAction)
        action.setValue(MappingAction(type.simpleAction));
    else if (type.kind == MappingAction::Kind::customGesture)
        action.setValue(MappingAction::customGesture(type.customGestureId));
}

QString ButtonMappingActionPicker::actionTypeTitle(const ActionType& type, const Preferences& preferences)
{
    switch (type.kind) {
    case MappingAction::Kind::simpleAction:
        return MappingAction::description(type.simpleAction);
    case MappingAction::Kind::customGesture:
        // The name is looked up at each call; an id without a stored gesture falls through to a
        // text that shows the id itself.
        if (const std::optional<CustomGestureConfig> gesture =
                findCustomGesture(preferences, type.customGestureId))
            return gesture->name();
        return ButtonMappingActionPickerTexts::tr("Custom Gesture: %1").arg(type.customGestureId);
    case MappingAction::Kind::run:
        return ButtonMappingActionPickerTexts::tr("Run command");
    case MappingAction::Kind::mouseWheelScrollUp:
        return ButtonMappingActionPickerTexts::tr("Scroll up...");
    case MappingAction::Kind::mouseWheelScrollDown:
        return ButtonMappingActionPickerTexts::tr("Scroll down...");
    case MappingAction::Kind::mouseWheelScrollLeft:
        return ButtonMappingActionPickerTexts::tr("Scroll left...");
    case MappingAction::Kind::mouseWheelScrollRight:
        return ButtonMappingActionPickerTexts::tr("Scroll right...");
    case MappingAction::Kind::rotateWindowStackUp:
        return ButtonMappingActionPickerTexts::tr("Rotate window stack up...");
    case MappingAction::Kind::rotateWindowStackDown:
        return ButtonMappingActionPickerTexts::tr("Rotate window stack down...");
    case MappingAction::Kind::keystroke:
    case MappingAction::Kind::openFileOrApp:
        // Never a type of its own (see selection()): shown as the entry it selects.
        return MappingAction::description(SimpleAction::none);
    }
    return {};
}

ButtonMappingActionPicker::ButtonMappingActionPicker(Binding<MappingAction> action,
                                                     const Preferences& preferences, QWidget* parent)
    : QWidget(parent), m_action(std::move(action)), m_preferences(preferences)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(ButtonMappingActionPickerTexts::tr("Action"), this);
    m_button = new QPushButton(this);
    m_menu = new QMenu(this);
    // A long menu scrolls within part of the screen rather than filling it from edge to edge.
    m_menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    m_button->setMenu(m_menu);
    label->setBuddy(m_button);
    row->addWidget(label);
    row->addWidget(m_button, 1);
    connect(m_menu, &QMenu::aboutToShow, this, &ButtonMappingActionPicker::fillMenu);
    // Filling once here gives the button its text before the menu is first opened. It needs both
    // m_button and m_menu, so it comes last.
    fillMenu();
}

QString ButtonMappingActionPicker::chosenText() const
{
    return m_chosenText;
}

void ButtonMappingActionPicker::refresh()
{
    const ActionType current = selection(m_action.value());
    m_chosenText.clear();
    for (const Entry& entry : std::as_const(m_entries)) {
        const bool chosen = entry.type == current;
        // setChecked() emits toggled but not triggered, so updating the marks cannot run the
        // handler that writes the binding.
        entry.action->setChecked(chosen);
        if (chosen)
            m_chosenText = entry.text;
    }
    m_button->setText(withLiteralAmpersands(m_chosenText));
}

void ButtonMappingActionPicker::fillMenu()
{
    // Measured at each filling, since the window may have moved to another screen. With 1000
    // available pixels and a share of 0.6 the menu gets at most 600.
    if (const QScreen* screen = m_button->screen())
        m_menu->setMaximumHeight(int(screen->availableGeometry().height() * kMenuScreenShare));
    // clear() deletes the items the menu owns, which leaves the pointers in m_entries dangling
    // until the next line drops them.
    m_menu->clear();
    m_entries.clear();
    addNodes(actionPickerTree());
    refresh();
}

void ButtonMappingActionPicker::addNodes(const Nodes& nodes)
{
    for (const std::shared_ptr<const Node>& node : nodes) {
        // Sections are flattened: the header becomes a menu item that is not recorded, and the
        // children join the same menu and the same m_entries through the recursion.
        if (!node->actionType) {
            m_menu->addSection(ButtonMappingActionPickerTexts::tr(node->title));
            addNodes(node->children());
            continue;
        }
        const ActionType type = *node->actionType;
        const QString text = actionTypeTitle(type, m_preferences);
        // Only the displayed text has its ampersands doubled ("A & B" becomes "A && B"); the entry
        // keeps the plain text, which chosenText() returns.
        QAction* entry = m_menu->addAction(withLiteralAmpersands(text));
        entry->setCheckable(true);
        m_entries.append({entry, type, text});
        connect(entry, &QAction::triggered, this, [this, type] {
            choose(type, m_action);
            // Triggering a checkable item toggles its mark, so picking the entry already chosen
            // would uncheck it. Reading the binding again restores the right marks.
            refresh();
        });
    }
}
