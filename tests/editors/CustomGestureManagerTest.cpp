/*
 * Checks how custom gestures are saved, found and deleted in one list kept under a single
 * preference key. The manager works on that stored list, so a test can fill it directly through
 * the preference store and then look at the result through the manager. Ids are not forced to be
 * unique, and order matters: saving and finding act on the first match, while deleting acts on all
 * of them.
 */
#include "editors/gestures/CustomGestureManager.h"

#include "config/preferences/PreferenceKeys.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

namespace {

// The members depend on each other from top to bottom: the store is built from the simulated
// platform and the manager from the store. Initialisation follows the order of declaration, so it
// must not be changed.
struct GestureStoreFixture {
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    CustomGestureManager manager{preferences};

    // Writes the list past the manager, which allows equal ids that saving through the manager
    // would not produce.
    void store(const QList<CustomGestureConfig>& gestures)
    {
        preferences.set(PreferenceKeys::customGestures, gestures);
    }

    // The stored gestures as "id:name" texts, in order.
    QStringList stored() const
    {
        QStringList texts;
        for (const CustomGestureConfig& gesture : manager.customGestures())
            texts.append(gesture.id() + u':' + gesture.name());
        return texts;
    }
};

CustomGestureConfig gesture(const char* id, const char* name)
{
    return CustomGestureConfig(QString::fromUtf8(id), QString::fromUtf8(name));
}

TEST(CustomGestureManager, SavesInPlaceOrAppends)
{
    GestureStoreFixture f;
    f.manager.saveCustomGesture(gesture("A", "first"));
    f.manager.saveCustomGesture(gesture("B", "second"));
    EXPECT_EQ(f.stored(), (QStringList{"A:first", "B:second"}));

    DirectionalGestureActions actions;
    actions.topAction = MappingAction::simpleAction(MappingAction::SimpleAction::missionControl);
    const CustomGestureConfig renamed(QStringLiteral("A"), QStringLiteral("renamed"),
                                      QStringLiteral("moves up"), actions, false);
    // The id "A" already exists, so its entry is replaced where it stands; appending would have
    // given B before A.
    f.manager.saveCustomGesture(renamed);
    EXPECT_EQ(f.stored(), (QStringList{"A:renamed", "B:second"}));
    // Compares the whole record, because stored() shows only id and name and would not notice a
    // lost description or action.
    EXPECT_EQ(f.manager.findCustomGesture(QStringLiteral("A")), renamed);
}

TEST(CustomGestureManager, TheFirstOfEqualIdsIsFoundAndSavedAndEveryOneIsDeleted)
{
    GestureStoreFixture f;
    f.store({gesture("A", "one"), gesture("B", "two"), gesture("A", "three")});
    EXPECT_EQ(f.manager.findCustomGesture(QStringLiteral("A"))->name(), QStringLiteral("one"));
    // Only the entry at index 0 is overwritten. The later "A:three" stays and would be found once
    // the first were gone, which is why deleting has to remove both.
    f.manager.saveCustomGesture(gesture("A", "four"));
    EXPECT_EQ(f.stored(), (QStringList{"A:four", "B:two", "A:three"}));
    f.manager.deleteCustomGesture(QStringLiteral("A"));
    EXPECT_EQ(f.stored(), (QStringList{"B:two"}));
}

TEST(CustomGestureManager, DeletingKeepsTheOthersInOrder)
{
    GestureStoreFixture f;
    f.store({gesture("A", "one"), gesture("B", "two"), gesture("C", "three")});
    f.manager.deleteCustomGesture(QStringLiteral("B"));
    EXPECT_EQ(f.stored(), (QStringList{"A:one", "C:three"}));
    // Deleting an unknown id is allowed and leaves the list as it was.
    f.manager.deleteCustomGesture(QStringLiteral("missing"));
    EXPECT_EQ(f.stored(), (QStringList{"A:one", "C:three"}));
}

TEST(CustomGestureManager, FindsByExactIdOnly)
{
    GestureStoreFixture f;
    f.store({gesture("abc", "lower")});
    EXPECT_FALSE(f.manager.findCustomGesture(QString()));
    // The match is on the exact text: neither another case nor a trailing space is forgiven.
    EXPECT_FALSE(f.manager.findCustomGesture(QStringLiteral("ABC")));
    EXPECT_FALSE(f.manager.findCustomGesture(QStringLiteral("abc ")));
    f.manager.saveCustomGesture(gesture("", "empty"));
    EXPECT_EQ(f.manager.findCustomGesture(QString())->name(), QStringLiteral("empty"));
}

TEST(CustomGestureManager, ObserversOfThePreferenceHearEveryWrite)
{
    GestureStoreFixture f;
    // Declared before the subscription, so it is destroyed after it and the callback's reference
    // stays valid.
    QList<qsizetype> heard;
    const Subscription subscription = f.preferences.observe<QList<CustomGestureConfig>>(
        PreferenceKeys::customGestures,
        [&](const QList<CustomGestureConfig>&, const QList<CustomGestureConfig>& now) {
            heard.append(now.size());
        });
    f.manager.saveCustomGesture(gesture("A", "one"));
    f.manager.saveCustomGesture(gesture("B", "two"));
    f.manager.deleteCustomGesture(QStringLiteral("A"));
    // The callback gets the list as it is after each write: one entry, two, then one again. No
    // event loop runs in between, so it is called during the write itself.
    EXPECT_EQ(heard, (QList<qsizetype>{1, 2, 1}));
}

}  // namespace
