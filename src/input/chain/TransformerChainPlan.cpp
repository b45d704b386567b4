/*
 * Turns an effective scheme into the ordered list of slots from which a chain of transformers is
 * built. planTransformerChain appends slots from top to bottom, so the order of its blocks is the
 * run order and has to agree with the order of TransformerKind. The helpers in the unnamed
 * namespace settle what an unset value means: isTrue reads it as false, while equals and
 * eitherAxis put a fallback in its place. Nothing is kept between calls.
 */
#include "input/chain/TransformerChainPlan.h"

namespace {

bool isTrue(const std::optional<bool>& value)
{
    return value && *value;
}

bool equals(const std::optional<Decimal>& value, const Decimal& fallback, const Decimal& wanted)
{
    // An unset value is compared as if it were the fallback: unset with fallback 1 and wanted 1
    // gives true.
    return ((value ? *value : fallback) <=> wanted) == 0;
}

// The vertical member, else the horizontal one, else the default: one value serves both axes.
double eitherAxis(const SchemeScrolling::Bidirectional<Decimal>* pair, double fallback)
{
    if (!pair)
        return fallback;
    if (pair->vertical)
        return pair->vertical->toDouble();
    if (pair->horizontal)
        return pair->horizontal->toDouble();
    return fallback;
}

std::optional<SmoothScrollingSettings> smoothScrolling(const SchemeScrolling& scrolling)
{
    const SchemeScrolling::Bidirectional<bool>* smooth = scrolling.smooth.projectedValue();
    SmoothScrollingSettings settings;
    if (smooth) {
        // An unset axis counts as wanted in this test, so only an explicit false on both axes
        // drops the slot.
        const bool wantedVertical = !smooth->vertical || *smooth->vertical;
        const bool wantedHorizontal = !smooth->horizontal || *smooth->horizontal;
        if (!wantedVertical && !wantedHorizontal)
            return std::nullopt;
        // Here an unset axis counts as off, so {vertical: true} smooths the vertical axis alone.
        // Without a smooth pair both flags keep their default, true.
        settings.smoothVertical = isTrue(smooth->vertical);
        settings.smoothHorizontal = isTrue(smooth->horizontal);
    }
    // The fallbacks repeat the defaults of SmoothScrollingSettings; change them together.
    settings.duration = eitherAxis(scrolling.smoothDuration.projectedValue(), 2.5);
    settings.step = eitherAxis(scrolling.smoothStep.projectedValue(), 40);
    settings.speed = eitherAxis(scrolling.smoothSpeed.projectedValue(), 4);
    return settings;
}

}  // namespace

const char* transformerTypeName(TransformerKind kind)
{
    // There is no default case, so a compiler can warn about a kind left out. The return after the
    // switch serves values outside the enum.
    switch (kind) {
    case TransformerKind::keyboardShortcuts:
        return "KeyboardShortcutsTransformer";
    case TransformerKind::reverseScrolling:
        return "ReverseScrollingTransformer";
    case TransformerKind::linearScrollingHorizontal:
        return "LinearScrollingHorizontalTransformer";
    case TransformerKind::linearScrollingVertical:
        return "LinearScrollingVerticalTransformer";
    case TransformerKind::scrollingAccelerationSpeedAdjustment:
        return "ScrollingAccelerationSpeedAdjustmentTransformer";
    case TransformerKind::clickDebouncing:
        return "ClickDebouncingTransformer";
    case TransformerKind::modifierActions:
        return "ModifierActionsTransformer";
    case TransformerKind::buttonActions:
        return "ButtonActionsTransformer";
    case TransformerKind::smoothScrolling:
        return "SmoothScrollingTransformer";
    case TransformerKind::universalBackForward:
        return "UniversalBackForwardTransformer";
    }
    return "EventTransformer";
}

std::vector<ChainSlot> planTransformerChain(const Scheme& scheme, bool forceOutOfDateMode)
{
    const SchemeScrolling& scrolling = *scheme.scrolling;
    // Null when the scheme has no buttons section; each block below that reads it tests it first.
    const SchemeButtons* buttons = scheme.buttons.projectedValue();
    std::vector<ChainSlot> plan;
    plan.push_back({TransformerKind::keyboardShortcuts, std::monostate{}});

    if (const auto* reverse = scrolling.reverse.projectedValue();
        reverse && (isTrue(reverse->vertical) || isTrue(reverse->horizontal))) {
        // One reversed axis is enough for the slot, so the settings carry a flag for each axis.
        plan.push_back({TransformerKind::reverseScrolling,
                        ReverseScrollingSettings{isTrue(reverse->vertical), isTrue(reverse->horizontal)}});
    }
    if (const auto* distance = scrolling.distance.projectedValue()) {
        // A Distance does not say which axis it is for; the kind does. With both set there are two
        // slots, horizontal first.
        if (distance->horizontal)
            plan.push_back({TransformerKind::linearScrollingHorizontal, *distance->horizontal});
        if (distance->vertical)
            plan.push_back({TransformerKind::linearScrollingVertical, *distance->vertical});
    }

    const auto* acceleration = scrolling.acceleration.projectedValue();
    const auto* speed = scrolling.speed.projectedValue();
    // Reads one axis through a pointer to member; a missing pair reads as an unset axis.
    const auto member = [](const auto& pair, auto axis) {
        return pair ? (*pair).*axis : std::optional<Decimal>();
    };
    using Pair = SchemeScrolling::Bidirectional<Decimal>;
    // Acceleration 1 and speed 0 change nothing, so they need no transformer. Vertical
    // acceleration 1 with the rest unset is neutral; a horizontal speed of 0.5 alone is not.
    const bool neutral = equals(member(acceleration, &Pair::vertical), 1, 1) &&
                         equals(member(acceleration, &Pair::horizontal), 1, 1) &&
                         equals(member(speed, &Pair::vertical), 0, 0) &&
                         equals(member(speed, &Pair::horizontal), 0, 0);
    if (!neutral) {
        // The pairs go in as the scheme has them, without the fallbacks used in the test above.
        plan.push_back({TransformerKind::scrollingAccelerationSpeedAdjustment,
                        AccelerationSpeedSettings{acceleration ? *acceleration : Pair{}, speed ? *speed : Pair{}}});
    }

    if (buttons) {
        if (const auto* debouncing = buttons->clickDebouncing.projectedValue();
            debouncing && debouncing->timeout && *debouncing->timeout > 0 && debouncing->buttons) {
            // Each button gets its own slot with the shared timeout, turned from milliseconds into
            // seconds: 50 becomes 0.05.
            for (quint32 button : *debouncing->buttons) {
                plan.push_back({TransformerKind::clickDebouncing,
                                ClickDebouncingSettings{button, double(*debouncing->timeout) / 1000.0,
                                                        isTrue(debouncing->resetTimerOnMouseUp)}});
            }
        }
    }
    if (const auto* modifiers = scrolling.modifiers.projectedValue(); !forceOutOfDateMode && modifiers)
        plan.push_back({TransformerKind::modifierActions, *modifiers});
    // Only presence is tested, so a list that is there but empty still gets a slot.
    if (buttons && buttons->mappings)
        plan.push_back({TransformerKind::buttonActions, *buttons->mappings});
    if (std::optional<SmoothScrollingSettings> smooth = smoothScrolling(scrolling))
        plan.push_back({TransformerKind::smoothScrolling, *smooth});
    // An explicit none is treated like an unset value.
    if (buttons && !forceOutOfDateMode && buttons->universalBackForward &&
        *buttons->universalBackForward != SchemeButtons::UniversalBackForward::none) {
        plan.push_back({TransformerKind::universalBackForward, *buttons->universalBackForward});
    }
    return plan;
}
