#pragma once

#include "config/schemes/Scheme.h"
#include "json/Decimal.h"

#include <QList>

#include <optional>
#include <variant>
#include <vector>

// The transformer kinds, in the fixed order in which a chain runs them.
enum class TransformerKind {
    keyboardShortcuts,
    reverseScrolling,
    linearScrollingHorizontal,
    linearScrollingVertical,
    scrollingAccelerationSpeedAdjustment,
    clickDebouncing,
    modifierActions,
    buttonActions,
    smoothScrolling,
    universalBackForward,
};

// The type name of a kind's transformer, as log lines name it.
const char* transformerTypeName(TransformerKind kind);

// What each kind is built with.
struct ReverseScrollingSettings {
    bool vertically = false;
    bool horizontally = false;
    friend bool operator==(const ReverseScrollingSettings&, const ReverseScrollingSettings&) = default;
};

struct AccelerationSpeedSettings {
    SchemeScrolling::Bidirectional<Decimal> acceleration;
    SchemeScrolling::Bidirectional<Decimal> speed;
    friend bool operator==(const AccelerationSpeedSettings&, const AccelerationSpeedSettings&) = default;
};

struct ClickDebouncingSettings {
    quint32 button = 0;
    double timeoutSeconds = 0;
    bool resetTimerOnMouseUp = false;
    friend bool operator==(const ClickDebouncingSettings&, const ClickDebouncingSettings&) = default;
};

struct SmoothScrollingSettings {
    bool smoothVertical = true;
    bool smoothHorizontal = true;
    double duration = 2.5;
    double step = 40;
    double speed = 4;
    friend bool operator==(const SmoothScrollingSettings&, const SmoothScrollingSettings&) = default;
};

// One element of a planned chain: its kind and what it is built with.
struct ChainSlot {
    using Settings = std::variant<std::monostate,                                      // keyboard shortcuts
                                  ReverseScrollingSettings,                            //
                                  SchemeScrolling::Distance,                           // linear scrolling
                                  AccelerationSpeedSettings,                           //
                                  ClickDebouncingSettings,                             //
                                  SchemeScrolling::Bidirectional<ScrollingModifiers>,  // modifier actions
                                  QList<SchemeButtons::Mapping>,                       // button actions
                                  SmoothScrollingSettings,                             //
                                  SchemeButtons::UniversalBackForward>;
    TransformerKind kind;
    Settings settings;

    friend bool operator==(const ChainSlot&, const ChainSlot&) = default;
};

// The chain an effective scheme asks for, in run order: keyboard shortcuts always first, smooth
// scrolling unless "smooth" is false on both axes, every other kind only when the scheme asks
// for it. With forceOutOfDateMode, modifier actions and universal back/forward are left out.
std::vector<ChainSlot> planTransformerChain(const Scheme& scheme, bool forceOutOfDateMode);
