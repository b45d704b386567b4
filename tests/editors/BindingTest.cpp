/*
 * Checks that a Binding passes reads and writes to the functions it was built with, and that
 * without a setter a write is dropped: an empty one reads as a default value, a constant keeps its
 * own.
 */
#include "ui/kit/Binding.h"

#include <gtest/gtest.h>

#include <QString>

TEST(Binding, ReadsAndWritesThroughItsFunctions)
{
    QString stored = QStringLiteral("a");
    int writes = 0;
    // Both lambdas capture by reference, so the locals must outlive the binding.
    Binding<QString> binding{[&] { return stored; },
                             [&](const QString& v) {
                                 stored = v;
                                 ++writes;
                             }};
    EXPECT_EQ(binding.value(), QStringLiteral("a"));
    binding.setValue(QStringLiteral("b"));
    EXPECT_EQ(stored, QStringLiteral("b"));
    EXPECT_EQ(binding.value(), QStringLiteral("b"));
    EXPECT_EQ(writes, 1);

    Binding<QString> empty;
    EXPECT_EQ(empty.value(), QString());
    empty.setValue(QStringLiteral("ignored"));  // no setter: nothing happens, no crash

    auto fixed = Binding<int>::constant(3);
    fixed.setValue(4);
    EXPECT_EQ(fixed.value(), 3);
}
