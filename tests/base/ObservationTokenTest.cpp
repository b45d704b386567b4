#include "base/ObservationToken.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An observed object with one kind of change, and an owner that ties its tokens to itself.
struct Observed {
    ObserverList<int> changes;
};
struct Owner {
    ObservationTokens tokens;
};

TEST(ObservationToken, TiedTokensEndWithTheirOwnerAndUntiedOnesWithTheirHolder)
{
    Observed observed;
    std::vector<int> seen;
    auto owner = std::make_unique<Owner>();
    owner->tokens.tie(observed.changes.add([&](int v) { seen.push_back(v); }));
    const ObservationTokens::Tie second =
        owner->tokens.tie(observed.changes.add([&](int v) { seen.push_back(-v); }));
    observed.changes.notify(1);
    EXPECT_EQ(seen, (std::vector{1, -1}));

    ObservationToken untied = owner->tokens.untie(second);
    owner.reset();
    EXPECT_EQ(observed.changes.size(), 1u) << "the owner's end cancels what is still tied to it";
    observed.changes.notify(2);
    EXPECT_EQ(seen, (std::vector{1, -1, -2}));

    untied.reset();
    untied.reset();
    EXPECT_EQ(observed.changes.size(), 0u);

    // A token kept by nobody cancels at once.
    (void)observed.changes.add([&](int) { seen.push_back(99); });
    observed.changes.notify(3);
    EXPECT_EQ(seen.back(), -2);
}

TEST(ObservationToken, CancellingAfterTheObservedObjectIsGoneDoesNothing)
{
    auto observed = std::make_unique<Observed>();
    Owner owner;
    owner.tokens.tie(observed->changes.add([](int) {}));
    ObservationToken kept = observed->changes.add([](int) {});
    observed.reset();
    kept.reset();  // must not touch the destroyed list
    SUCCEED();
}

}  // namespace
