#pragma once

#include "config/schemes/MappingAction.h"
#include "ui/kit/Binding.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Preferences;
class QAction;
class QMenu;
class QPushButton;

// The compact chooser of one mapping's action: the label "Action" beside a button that shows
// the chosen entry and pops up a menu of the parameterless actions, grouped under section
// headers. It holds no state: it reads the caller's binding when built, on refresh() and each
// time the menu opens, and writes it only when the user picks an entry (also the entry already
// shown, so "Disable" picked over a keystroke stores the simple action `none`). An action with
// a payload stays as it is until then.
class ButtonMappingActionPicker : public QWidget {
    Q_OBJECT

public:
    // What one entry stands for: a simple action, a custom gesture by its id, or an action
    // with a payload by its kind alone (its command or distance is not kept). Keystrokes and
    // files have no type of their own: they read as "Disable".
    struct ActionType {
        MappingAction::Kind kind = MappingAction::Kind::simpleAction;
        MappingAction::SimpleAction simpleAction = MappingAction::SimpleAction::auto_;
        QString customGestureId;

        static ActionType simple(MappingAction::SimpleAction action)
        {
            return {MappingAction::Kind::simpleAction, action, {}};
        }
        friend bool operator==(const ActionType& a, const ActionType& b)
        {
            using K = MappingAction::Kind;
            return a.kind == b.kind && (a.kind != K::simpleAction || a.simpleAction == b.simpleAction) &&
                   (a.kind != K::customGesture || a.customGestureId == b.customGestureId);
        }
    };

    // One node of the menu's tree: a leaf (an entry) or a titled section whose children are
    // made afresh each time the menu is filled.
    struct ActionTypeTreeNode;
    using Nodes = QList<std::shared_ptr<const ActionTypeTreeNode>>;
    struct ActionTypeTreeNode {
        std::optional<ActionType> actionType;
        // A section's title, a translation key shown as written.
        const char* title = nullptr;
        std::function<Nodes()> children;
    };

    ButtonMappingActionPicker(Binding<MappingAction> action, const Preferences& preferences,
                              QWidget* parent = nullptr);

    // The entries of every picker, built once: Default, Disable, the "Overview" section, ...
    static const Nodes& actionPickerTree();
    // The entry a bound action selects; keystrokes and files select "Disable".
    static ActionType selection(const MappingAction& action);
    // Writes a chosen entry: simple actions and custom gestures; other kinds write nothing.
    static void choose(const ActionType& type, const Binding<MappingAction>& action);
    // "Run command", "Scroll up...", a simple action's or stored custom gesture's name.
    static QString actionTypeTitle(const ActionType& type, const Preferences& preferences);

    // Reads the binding again after the caller changed it.
    void refresh();

    QPushButton* button() const { return m_button; }
    // The most of the screen's height the pop-up takes; it scrolls beyond.
    static constexpr double kMenuScreenShare = 0.6;
    // The pop-up, filled afresh each time it opens.
    QMenu* menu() const { return m_menu; }
    // The text of the entry shown as chosen; empty when the bound action matches no entry.
    QString chosenText() const;

private:
    void fillMenu();
    void addNodes(const Nodes& nodes);

    struct Entry {
        QAction* action;
        ActionType type;
        QString text;
    };

    Binding<MappingAction> m_action;
    const Preferences& m_preferences;
    QPushButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QList<Entry> m_entries;
    QString m_chosenText;
};
