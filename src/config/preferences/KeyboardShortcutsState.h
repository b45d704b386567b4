#pragma once

#include "base/Published.h"
#include "base/Subscription.h"
#include "config/schemes/KeyboardShortcut.h"

#include <QList>
#include <QObject>

class PreferenceStore;

// The one in-memory copy of the keyboard shortcuts, kept equal to the preference
// "keyboardShortcuts" in both directions: an assignment here is written to the preference
// (unless the list did not change), and a change of the preference by anyone else replaces
// the list here without being written back.
//
// Main thread only (other threads read published()): the two flags guard against re-entry on that thread, not across threads.
// The order of the list is the matching order: the first shortcut whose key code and four
// modifier bits agree with a key press runs.
class KeyboardShortcutsState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<KeyboardShortcut> shortcuts READ shortcuts WRITE setShortcuts NOTIFY shortcutsChanged)

public:
    // Starts with the preference's value and observes it for as long as the state lives.
    explicit KeyboardShortcutsState(PreferenceStore& store, QObject* parent = nullptr);
    ~KeyboardShortcutsState() override;

    const QList<KeyboardShortcut>& shortcuts() const { return m_shortcuts; }
    // The list as other threads read it: replaced whole at every assignment.
    const Published<QList<KeyboardShortcut>>& published() const { return m_published; }
    // Announces the assignment, then writes the list to the preference unless it equals the
    // previous one.
    void setShortcuts(QList<KeyboardShortcut> shortcuts);
    // Assigns the list with one element replaced: how an editor changes a shortcut in place.
    // An index outside the list changes nothing.
    void setShortcut(qsizetype index, const KeyboardShortcut& shortcut);

    // Appends the shortcut, even when an equal one or one with the same id is there.
    void addShortcut(const KeyboardShortcut& shortcut);
    // Removes every shortcut with the same id (key code and flags, whatever the action).
    void removeShortcut(const KeyboardShortcut& shortcut);

    // True while the list is being replaced from a change of the preference.
    bool isUpdatingFromDefaults() const { return m_isUpdatingFromDefaults; }
    // True while the list is being written to the preference.
    bool isUpdatingDefaults() const { return m_isUpdatingDefaults; }

signals:
    // After every assignment of the list.
    void shortcutsChanged();

private:
    void save(const QList<KeyboardShortcut>& previous);
    void preferenceChanged(const QList<KeyboardShortcut>& value);

    PreferenceStore* m_store;
    bool m_isUpdatingFromDefaults = false;
    bool m_isUpdatingDefaults = false;
    QList<KeyboardShortcut> m_shortcuts;
    Published<QList<KeyboardShortcut>> m_published;
    Subscription m_observation;
};
