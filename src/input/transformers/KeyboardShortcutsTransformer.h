#pragma once

#include "input/chain/EventTransformer.h"
#include "events/EventLog.h"

class ActionRunnerSlot;
class KeyboardShortcutsState;

// Global keyboard shortcuts: a key press that matches a shortcut runs its action and is
// swallowed.
//
// Contract:
// - Only key presses with a key code up to 127 are looked at; releases pass, and each
//   auto-repeated press runs the action again.
// - The list is read at every press, so edits count at once. The first shortcut whose key
//   code equals the press's and whose command, shift, option and control bits all agree with
//   the press's flags matches; caps lock, fn, the numeric-pad bit and the others are ignored.
// - The action runs at once, before the press is swallowed. While no action runner is
//   registered the match is logged as unavailable and the press passes on.
class KeyboardShortcutsTransformer final : public EventTransformer {
public:
    static constexpr const char* kLogCategory = "KeyboardShortcuts";
    static constexpr qint64 kHighestKeyCode = 127;

    KeyboardShortcutsTransformer(const KeyboardShortcutsState& shortcuts, const ActionRunnerSlot& actions,
                                 EventLog log)
        : m_shortcuts(&shortcuts), m_actions(&actions), m_log(std::move(log))
    {}

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "KeyboardShortcutsTransformer"; }

private:
    const KeyboardShortcutsState* m_shortcuts;
    const ActionRunnerSlot* m_actions;
    EventLog m_log;
};
