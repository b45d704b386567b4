#pragma once

#include <functional>
#include <memory>

// A frame clock: while started, it calls its frame callback once per display frame, on a
// thread of its own, or on the input thread when that thread started it.
//
// Contract:
// - start() and stop() are called on the thread that runs the link's users (the main thread,
//   or the input thread); starting a started link or stopping a stopped one does nothing.
// - After stop() returns, the callback is not running and is not called again until the next
//   start(). The callback must therefore never wait for the main thread.
// - Destroying a link stops it.
class DisplayLink {
public:
    virtual ~DisplayLink() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// Makes frame clocks.
class DisplayLinks {
public:
    using FrameCallback = std::function<void()>;

    virtual ~DisplayLinks() = default;

    // A stopped link that calls `onFrame` on each frame once started; null when the system has
    // no frame clock to give.
    virtual std::unique_ptr<DisplayLink> createDisplayLink(FrameCallback onFrame) = 0;
};

class Screens;

// The frame rate of the screen under the pointer: its refresh rate, or kDefaultFrameRate when
// the pointer, its screen or that screen's rate is unknown.
inline constexpr double kDefaultFrameRate = 60;
double frameRateUnderPointer(const Screens& screens);
