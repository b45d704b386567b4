#include "platform/displaylink/DisplayLinks.h"
#include "platform/displaylink/linux/LinuxDisplayLinks.h"
#include "platform/screens/sim/SimScreens.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(DisplayLinks, FrameRateOfTheScreenUnderThePointer)
{
    const ScreenInfo main{.frame = QRectF(0, 0, 1920, 1080), .isMain = true, .refreshRate = 59.95};
    const ScreenInfo side{.frame = QRectF(1920, 0, 2560, 1440), .refreshRate = 144};
    const ScreenInfo unknown{.frame = QRectF(-1280, 0, 1280, 1024), .refreshRate = 0};
    const struct {
        const char* name;
        std::optional<QPointF> pointer;
        double rate;
    } cases[] = {
        {"the main screen", QPointF(100, 100), 59.95},
        {"a faster second screen", QPointF(2000, 500), 144},
        {"a screen whose rate is unknown", QPointF(-10, 10), kDefaultFrameRate},
        {"a pointer off every screen", QPointF(0, 5000), kDefaultFrameRate},
        {"a pointer that cannot be read", std::nullopt, kDefaultFrameRate},
    };
    for (const auto& c : cases) {
        SimScreens screens;
        screens.list = {main, side, unknown};
        screens.pointer = c.pointer;
        EXPECT_DOUBLE_EQ(frameRateUnderPointer(screens), c.rate) << c.name;
    }
}

// The frame thread: frames come while started and never after stop() has returned; it starts
// again after a stop.
TEST(DisplayLinks, LinuxFramesComeOnlyWhileStarted)
{
    SimScreens screens;  // nothing known: the default rate
    LinuxDisplayLinks links(screens);
    std::atomic<int> frames{0};
    std::atomic<bool> onFrameThread{true};
    const std::thread::id main = std::this_thread::get_id();
    std::unique_ptr<DisplayLink> link = links.createDisplayLink([&] {
        if (std::this_thread::get_id() == main)
            onFrameThread = false;
        ++frames;
    });
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->isRunning());

    for (int round = 0; round < 2; ++round) {
        const int before = frames;
        link->start();
        link->start();
        EXPECT_TRUE(link->isRunning());
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (frames < before + 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        EXPECT_GE(frames, before + 3) << "round " << round;
        link->stop();
        EXPECT_FALSE(link->isRunning());
        const int stopped = frames;
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(frames, stopped) << "round " << round;
    }
    EXPECT_TRUE(onFrameThread);
}

}  // namespace
