/*
 * Delivers text to another process: it makes sure that process has the keyboard focus where this
 * can be told, then presses keys or pastes, and reports the outcome through a callback.
 */
#include "platform/typing/TextTyping.h"

#include "platform/pasteboard/Pasteboard.h"

void whenProcessFocused(TextTyping& typing, pid_t target, std::function<void(bool focused)> then)
{
    if (typing.route() == TextTyping::Route::clipboard) {
        then(true);
        return;
    }
    if (typing.focusedProcess() == target) {
        then(true);
        return;
    }
    typing.focusProcess(target, std::move(then));
}

void typeTextInto(TextTyping& typing, Pasteboard& pasteboard, pid_t target, bool terminal,
                  const QString& text, std::function<void(TypingOutcome)> done)
{
    whenProcessFocused(
        typing, target, [&typing, &pasteboard, terminal, text, done = std::move(done)](bool focused) {
            if (!focused) {
                done(TypingOutcome::notFocused);
                return;
            }
            if (typing.route() == TextTyping::Route::keystrokes) {
                done(typing.typeKeys(text) ? TypingOutcome::typed : TypingOutcome::failed);
                return;
            }
            pasteboard.clearContents();
            const bool placed =
                pasteboard.setString(text) && pasteboard.setData(QByteArray(), transientPasteboardType());
            // The && stops at the first failure, so the paste key is pressed only when both the
            // text and its transient mark were placed.
            done(placed && typing.pressPaste(terminal) ? TypingOutcome::pasted : TypingOutcome::failed);
        });
}
