#pragma once

#include "config/schemes/KeyboardShortcut.h"
#include "editors/keyboard/KeyCombinationSheets.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class KeyboardShortcutsState;
class Preferences;
class QAbstractButton;
class QLabel;
class QVBoxLayout;

// One shortcut: its combination in the fixed-pitch font, its action in the secondary colour
// and a red trash button that deletes it at once.
class KeyboardShortcutListItem : public QWidget {
    Q_OBJECT
public:
    KeyboardShortcutListItem(const KeyboardShortcut& shortcut, std::function<void()> onDelete,
                             const Preferences& preferences, QWidget* parent = nullptr);

    QLabel* combinationLabel() const { return m_combination; }
    QLabel* actionLabel() const { return m_action; }
    QAbstractButton* deleteButton() const { return m_delete; }

private:
    QLabel* m_combination;
    QLabel* m_action;
    QAbstractButton* m_delete;
};

// The list of global shortcuts under its header "Keyboard Shortcuts" with the add button;
// nothing under the header while the list is empty. Adding opens the shortcut sheet, which
// starts from key code 0, no flags and "Disable" each time.
class KeyboardShortcutsView : public QWidget {
    Q_OBJECT
public:
    KeyboardShortcutsView(KeyboardShortcutsState& state, const Preferences& preferences,
                          ActionChooser chooseAction, QWidget* parent = nullptr);

    QAbstractButton* addButton() const { return m_addButton; }
    QList<KeyboardShortcutListItem*> rows() const;
    // The add sheet while it is open.
    KeyboardShortcutEditSheet* addSheet() const { return m_addSheet; }
    const std::optional<KeyboardShortcut>& shortcutToAdd() const { return m_shortcutToAdd; }

    // What a new add sheet starts from.
    static KeyboardShortcut startingShortcut();

private:
    void rebuild();
    void showAddSheet();

    KeyboardShortcutsState* m_state;
    const Preferences* m_preferences;
    ActionChooser m_chooseAction;
    QAbstractButton* m_addButton;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    std::optional<KeyboardShortcut> m_shortcutToAdd;
    QPointer<KeyboardShortcutEditSheet> m_addSheet;
};

// The keyboard pane of the home window: the shortcut list in a scrolling form on the
// settings background.
class KeyboardView : public QWidget {
    Q_OBJECT
public:
    KeyboardView(KeyboardShortcutsState& state, const Preferences& preferences, ActionChooser chooseAction,
                 QWidget* parent = nullptr);
    KeyboardShortcutsView* shortcutsView() const { return m_shortcuts; }

private:
    KeyboardShortcutsView* m_shortcuts;
};
