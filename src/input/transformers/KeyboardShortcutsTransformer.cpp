/*
 * Compares each key press with the shortcut list and hands the first match's action to the runner.
 * The press is swallowed only after that hand-over; in every other case it goes on down the chain.
 */
#include "input/transformers/KeyboardShortcutsTransformer.h"

#include "config/preferences/KeyboardShortcutsState.h"
#include "input/buttons/ActionRunner.h"

KeyboardShortcutsTransformer::KeyboardShortcutsTransformer(const KeyboardShortcutsState& shortcuts,
                                                           const ActionRunnerSlot& actions, EventLog log)
    : m_shortcuts(shortcuts.published()), m_actions(&actions), m_log(std::move(log))
{}

InputEvent* KeyboardShortcutsTransformer::transform(InputEvent& event, EventFacts& facts)
{
    // The key code is optional, so it is tested before it is read. Code 0 is a valid key.
    if (facts.type != InputEventType::keyDown || !facts.keyCode || *facts.keyCode > kHighestKeyCode ||
        *facts.keyCode < 0)
        return &event;
    for (const KeyboardShortcut& shortcut : m_shortcuts.get()) {
        // Only the shortcut's flags are masked here, so a match needs facts.modifierFlags to hold
        // no bits outside ModifierMask.
        if (shortcut.keyCode != *facts.keyCode ||
            (shortcut.modifierFlags & KeyboardShortcut::ModifierMask) != facts.modifierFlags)
            continue;
        // Fetched at each match, so a runner registered later is picked up without rebuilding the
        // chain.
        ActionRunner* runner = m_actions->runner();
        if (!runner) {
            m_log.info([&] {
                return QStringLiteral("Action executor unavailable, key %1 passes: %2")
                    .arg(shortcut.keyCode)
                    .arg(shortcut.id());
            });
            // Ends the search: later shortcuts on the same keys are not tried.
            return &event;
        }
        runner->execute(shortcut.action, m_log);
        return nullptr;
    }
    return &event;
}
