/*
 * Supplies the program's TransformerFactory, a function without state that looks at a slot's kind
 * and answers null for the kinds it lists, meaning that no transformer is made.
 */
#include "input/chain/TransformerFactory.h"

TransformerFactory programTransformerFactory()
{
    return [](const ChainSlot& slot) -> std::shared_ptr<EventTransformer> {
        // Each kind joins here, in its slot, as its transformer is built.
        switch (slot.kind) {
        // Listing the kinds without a default lets a compiler warn when TransformerKind gains one.
        case TransformerKind::keyboardShortcuts:
        case TransformerKind::reverseScrolling:
        case TransformerKind::linearScrollingHorizontal:
        case TransformerKind::linearScrollingVertical:
        case TransformerKind::scrollingAccelerationSpeedAdjustment:
        case TransformerKind::clickDebouncing:
        case TransformerKind::modifierActions:
        case TransformerKind::buttonActions:
        case TransformerKind::smoothScrolling:
        case TransformerKind::universalBackForward:
            break;
        }
        return nullptr;
    };
}
