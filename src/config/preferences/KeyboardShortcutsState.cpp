/*
 * Mirrors the keyboard shortcuts between memory and the preference store. Every edit builds a new
 * list and goes through setShortcuts(), which replaces, publishes, announces and then saves it. A
 * change in the store arrives at preferenceChanged() and takes the same route. Two flags, one for
 * each direction, stop a change from echoing back to where it came from.
 */
#include "config/preferences/KeyboardShortcutsState.h"

#include "config/preferences/PreferenceKeys.h"

#include <QPointer>

KeyboardShortcutsState::KeyboardShortcutsState(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(&store)
{
    // Loaded and published before observing, so a first notification with this same value ends at
    // the comparison in preferenceChanged() and emits nothing.
    m_shortcuts = store.value(PreferenceKeys::keyboardShortcuts);
    m_published.publish(m_shortcuts);
    // Becomes null once the object is destroyed, so a late callback does nothing.
    QPointer<KeyboardShortcutsState> self(this);
    m_observation = store.observe<QList<KeyboardShortcut>>(
        PreferenceKeys::keyboardShortcuts,
        [self](const QList<KeyboardShortcut>&, const QList<KeyboardShortcut>& value) {
            if (self)
                self->preferenceChanged(value);
        },
        ObserveOption::initial);
}

KeyboardShortcutsState::~KeyboardShortcutsState() = default;

void KeyboardShortcutsState::setShortcuts(QList<KeyboardShortcut> shortcuts)
{
    // The old list is kept so that save() can tell whether anything changed.
    QList<KeyboardShortcut> previous = std::exchange(m_shortcuts, std::move(shortcuts));
    // Published before the signal, so a slot finds the new list in both shortcuts() and
    // published(). The store is written only after the slots have run.
    m_published.publish(m_shortcuts);
    emit shortcutsChanged();
    save(previous);
}

void KeyboardShortcutsState::setShortcut(qsizetype index, const KeyboardShortcut& shortcut)
{
    if (index < 0 || index >= m_shortcuts.size())
        return;
    // Edits a copy: changing m_shortcuts in place would leave save() comparing equal lists, and
    // nothing would be written.
    QList<KeyboardShortcut> shortcuts = m_shortcuts;
    shortcuts[index] = shortcut;
    setShortcuts(std::move(shortcuts));
}

void KeyboardShortcutsState::addShortcut(const KeyboardShortcut& shortcut)
{
    QList<KeyboardShortcut> shortcuts = m_shortcuts;
    shortcuts.append(shortcut);
    setShortcuts(std::move(shortcuts));
}

void KeyboardShortcutsState::removeShortcut(const KeyboardShortcut& shortcut)
{
    const QString id = shortcut.id();
    QList<KeyboardShortcut> kept;
    kept.reserve(m_shortcuts.size());
    for (const KeyboardShortcut& element : std::as_const(m_shortcuts)) {
        if (element.id() != id)
            kept.append(element);
    }
    // Assigned even when no id matched: the signal is still emitted, but save() finds the lists
    // equal and writes nothing.
    setShortcuts(std::move(kept));
}

void KeyboardShortcutsState::save(const QList<KeyboardShortcut>& previous)
{
    // The first flag means the list just came from the store, the second that a write is already
    // under way.
    if (m_isUpdatingFromDefaults || m_isUpdatingDefaults)
        return;
    if (m_shortcuts == previous)
        return;
    // The store calls our own observer during the write; the flag makes it a no-op.
    m_isUpdatingDefaults = true;
    m_store->set(PreferenceKeys::keyboardShortcuts, m_shortcuts);
    m_isUpdatingDefaults = false;
}

void KeyboardShortcutsState::preferenceChanged(const QList<KeyboardShortcut>& value)
{
    if (m_isUpdatingDefaults)
        return;
    // An equal value needs no assignment, and so no signal.
    if (value == m_shortcuts)
        return;
    // Set around the assignment so that the save() inside setShortcuts() returns without writing
    // the value back.
    m_isUpdatingFromDefaults = true;
    setShortcuts(value);
    m_isUpdatingFromDefaults = false;
}
