#include "EditorsFixture.h"

#include "editors/UniversalBackForwardSection.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace {

const char* kBackOnly =
    R"([{"if": {)" EDITORS_MOUSE R"(}, "buttons": {"universalBackForward": "backOnly"}}])";

TEST(UniversalBackForwardSection, ShowsAndWritesTheSetting)
{
    ButtonsFixture f(QString::fromUtf8(kBackOnly));
    UniversalBackForwardSection section(f.state);
    EXPECT_EQ(section.toggle()->toggle()->text(), QStringLiteral("Enable universal back and forward"));
    EXPECT_TRUE(section.toggle()->isChecked());
    section.resize(480, section.sizeHint().height());
    EXPECT_TRUE(
        section.grab().save(ButtonsFixture::outputPath(QStringLiteral("universal-back-forward.png"))));

    // The one-sided choice is lost: off stores false, on stores true.
    section.toggle()->toggle()->click();
    EXPECT_FALSE(section.toggle()->isChecked());
    EXPECT_EQ(f.body(0), R"({"buttons":{"universalBackForward":false}})");
    section.toggle()->toggle()->click();
    EXPECT_EQ(f.body(0), R"({"buttons":{"universalBackForward":true}})");

    // An application's own scheme gets the write; the device's stays.
    f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
    f.settle();
    EXPECT_TRUE(section.toggle()->isChecked());
    section.toggle()->toggle()->click();
    EXPECT_EQ(f.body(0), R"({"buttons":{"universalBackForward":true}})");
    EXPECT_EQ(f.body(1), R"({"buttons":{"universalBackForward":false}})");
    EXPECT_FALSE(section.toggle()->isChecked());

    // It follows what the state publishes.
    f.state.setSelectedApp(std::nullopt);
    f.settle();
    EXPECT_TRUE(section.toggle()->isChecked());
}

TEST(UniversalBackForwardSection, WithoutSelectionTheSwitchStaysOff)
{
    ButtonsFixture f(QString::fromUtf8(kBackOnly), false);
    f.selectNothing();
    UniversalBackForwardSection section(f.state);
    EXPECT_FALSE(section.toggle()->isChecked());
    const std::string before = f.all();
    section.toggle()->toggle()->click();
    EXPECT_FALSE(section.toggle()->isChecked());
    EXPECT_EQ(f.all(), before);
}

}  // namespace
