#include "events/BundleIdentifierLookup.h"
#include "platform/runningapps/RunningApplications.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Every process is an application named after its pid; safe to ask from any thread.
class NumberedApplications final : public RunningApplications {
public:
    std::optional<QString> applicationIdentifier(pid_t pid) const override
    {
        return QStringLiteral("app%1").arg(pid);
    }
    std::optional<pid_t> parentProcess(pid_t) const override { return std::nullopt; }
    std::optional<pid_t> processGroup(pid_t) const override { return std::nullopt; }
    QStringList runningApplicationIdentifiers() const override { return {}; }
};

// The main thread (the device manager) and the input thread (the chain) ask one lookup at once,
// about more processes than it remembers, so that both add and drop entries all the time.
TEST(BundleIdentifierLookupThreads, TwoThreadsAskingAtOnceGetTheirAnswers)
{
    NumberedApplications applications;
    BundleIdentifierLookup lookup(applications);
    std::atomic<int> wrong{0};
    const auto ask = [&](pid_t first) {
        for (int round = 0; round < 20'000; ++round) {
            const pid_t pid = first + round % 40;
            if (lookup.bundleIdentifierForPid(pid) != QStringLiteral("app%1").arg(pid))
                ++wrong;
        }
    };
    std::thread input(ask, 100);
    ask(120);
    input.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
