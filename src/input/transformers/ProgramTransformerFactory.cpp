/*
 * Binds the program's services into a single function that builds the transformer for a chain
 * slot. The slot's kind picks the class, and its settings must hold the type which that class
 * takes. The answer is null when a service that the kind depends on is absent, so whoever builds a
 * chain has to allow for it.
 */
#include "input/transformers/ProgramTransformerFactory.h"

#include "input/buttons/ButtonActionsTransformer.h"
#include "input/smoothscroll/SmoothScrollingTransformer.h"
#include "input/transformers/ClickDebouncingTransformer.h"
#include "input/transformers/KeyboardShortcutsTransformer.h"
#include "input/transformers/ModifierActionsTransformer.h"
#include "input/transformers/ScrollingTransformers.h"
#include "input/transformers/UniversalBackForwardTransformer.h"

// The services are moved into the returned function and live as long as it does. Several
// transformers keep pointers or references to what they are given, such as the taps and the action
// slot, so those objects must outlive every chain built here.
TransformerFactory programTransformerFactory(TransformerServices services)
{
    return [s = std::move(services)](const ChainSlot& slot) -> std::shared_ptr<EventTransformer> {
        // Captures by reference, which holds because it is used only within this call; each
        // transformer gets an EventLog of its own with its category.
        const auto log = [&s](const char* category) {
            return EventLog(s.log, s.subsystem, QString::fromLatin1(category), s.logThreshold);
        };
        using Axis = LinearScrollingTransformer::Axis;
        using Modifiers = SchemeScrolling::Bidirectional<ScrollingModifiers>;
        const ChainSlot::Settings& settings = slot.settings;
        // There is no default case: a kind without a case of its own falls through to the null at
        // the end. Where std::get names a type other than the one the slot holds, it throws
        // std::bad_variant_access.
        switch (slot.kind) {
        case TransformerKind::keyboardShortcuts:
            // Reads nothing from the slot's settings: the shortcuts come from the shared state.
            return std::make_shared<KeyboardShortcutsTransformer>(
                s.shortcuts, s.actions, log(KeyboardShortcutsTransformer::kLogCategory));
        case TransformerKind::reverseScrolling:
            return std::make_shared<ReverseScrollingTransformer>(std::get<ReverseScrollingSettings>(settings),
                                                                 s.scrollTrace);
        // Both linear kinds carry the same settings type, so std::get cannot tell a mix-up; the
        // kind alone decides the axis and the log category.
        case TransformerKind::linearScrollingHorizontal:
            return std::make_shared<LinearScrollingTransformer>(
                Axis::horizontal, std::get<SchemeScrolling::Distance>(settings),
                log(LinearScrollingTransformer::kHorizontalLogCategory));
        case TransformerKind::linearScrollingVertical:
            return std::make_shared<LinearScrollingTransformer>(
                Axis::vertical, std::get<SchemeScrolling::Distance>(settings),
                log(LinearScrollingTransformer::kVerticalLogCategory));
        case TransformerKind::scrollingAccelerationSpeedAdjustment:
            return std::make_shared<ScrollingAccelerationSpeedAdjustmentTransformer>(
                std::get<AccelerationSpeedSettings>(settings), s.scrollTrace);
        case TransformerKind::clickDebouncing:
            return std::make_shared<ClickDebouncingTransformer>(
                std::get<ClickDebouncingSettings>(settings), log(ClickDebouncingTransformer::kLogCategory));
        case TransformerKind::modifierActions:
            return std::make_shared<ModifierActionsTransformer>(std::get<Modifiers>(settings), s.taps,
                                                                s.scrollTrace);
        case TransformerKind::universalBackForward:
            return std::make_shared<UniversalBackForwardTransformer>(
                std::get<SchemeButtons::UniversalBackForward>(settings), s.bundles, s.taps,
                log(UniversalBackForwardTransformer::kLogCategory));
        case TransformerKind::buttonActions:
            // Tested before the dereference below; leaving the switch gives the null answer.
            if (!s.buttons)
                break;
            return std::make_shared<ButtonActionsTransformer>(std::get<QList<ButtonMapping>>(settings),
                                                              *s.buttons,
                                                              log(ButtonActionsTransformer::kLogCategory));
        case TransformerKind::smoothScrolling:
            // The engine has to be tested here, because the transformer uses it unchecked. It must
            // be made with make_shared: it hands the engine weak_from_this(), which would be empty
            // under any other ownership, and the glide's steps would reach nobody. All
            // transformers made here share the one engine.
            return s.smoothScrolling
                       ? std::make_shared<SmoothScrollingTransformer>(
                             std::get<SmoothScrollingSettings>(settings), s.smoothScrolling, s.taps)
                       : nullptr;
        }
        return nullptr;
    };
}
