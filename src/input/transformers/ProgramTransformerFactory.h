#pragma once

#include "input/chain/TransformerFactory.h"
#include "events/ScrollWheelEventView.h"
#include "platform/systemlog/SystemLog.h"

#include <QString>

#include <memory>

class ActionRunnerSlot;
struct ButtonActionsServices;
class BundleIdentifierLookup;
class EventTaps;
class KeyboardShortcutsState;
class SmoothScrollingEngine;

// What the program's transformers work with.
struct TransformerServices {
    EventTaps& taps;                  // where made events are posted
    BundleIdentifierLookup& bundles;  // the target application of a side-button click
    const KeyboardShortcutsState& shortcuts;
    const ActionRunnerSlot& actions;  // runs the shortcuts' actions
    SystemLog& log;
    QString subsystem;  // of every log line
    // Lines below this level are not written.
    SystemLogLevel logThreshold = SystemLogLevel::Info;
    // Where the scroll-wheel view traces each transform; none leaves them out.
    const ScrollWheelEventView::TraceLog* scrollTrace = nullptr;
    // The glide engine of smooth scrolling; none leaves that element out of every chain.
    std::shared_ptr<SmoothScrollingEngine> smoothScrolling;
    // What the button actions work with; none leaves them out of the chains.
    const ButtonActionsServices* buttons = nullptr;
};

// The program's transformers, one per planned slot; kinds not built here give null. The
// services must outlive every chain built.
TransformerFactory programTransformerFactory(TransformerServices services);
