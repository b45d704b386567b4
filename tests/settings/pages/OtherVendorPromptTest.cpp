/*
 * Checks the prompt that asks the user to stop a conflicting program, using simulated screens and
 * a simulated workspace that records what would be opened. A temporary folder stands in for the
 * home folder, so the files a test creates there decide which settings path the prompt finds.
 * Tests create those files first, call present(), then press the window's own buttons and compare
 * its position, its labels and the workspace's record.
 */
#include "PagesFixture.h"

#include "settings/pages/LogitechOptionsDisableWindow.h"
#include "ui/kit/ConflictingPrograms.h"
#include "ui/kit/HomeBanners.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two screens side by side: the main one loses 24 pixels at the top of its available area, the
// second loses 20 at its right. The different insets let a test tell a screen's frame from its
// available area.
struct PromptFixture : PagesFixture {
    PromptFixture()
    {
        sim.screens.list = {
            ScreenInfo{
                .frame = QRectF(0, 0, 1280, 800), .isMain = true, .visibleFrame = QRectF(0, 24, 1280, 776)},
            ScreenInfo{.frame = QRectF(1280, 0, 1920, 1080), .visibleFrame = QRectF(1280, 0, 1900, 1080)}};
    }
    // Must stay declared before window, whose initializer reads home.path(). Destruction runs the
    // other way, so the window goes before the folder is deleted.
    QTemporaryDir home;
    LogitechOptionsDisableWindow window{{.screens = sim.screens,
                                         .systemLog = sim.systemLog,
                                         .workspace = sim.workspace,
                                         .subsystem = QStringLiteral("com.tervalin.Tervalin"),
                                         .appName = QStringLiteral("Tervalin"),
                                         .home = home.path()}};
    // A program whose settings folder is in the home folder.
    const ConflictingProgram& kmonad = *conflictingProgram(QStringLiteral("kmonad"));

    // Jumps a running move to its last moment, so position checks need no real waiting. When no
    // animation is running it does nothing.
    void finishMove()
    {
        if (window.moveAnimation()->state() == QAbstractAnimation::Running)
            window.moveAnimation()->setCurrentTime(window.moveAnimation()->duration());
    }
};

TEST(LogitechOptionsDisableWindow, CentredOnceAndMovedToItsOwnScreensRightEdge)
{
    PromptFixture f;
    ASSERT_TRUE(QDir(f.home.path()).mkpath(QStringLiteral(".config/kmonad")));
    f.window.present(f.kmonad);
    // Across: (1280 - 600) / 2 = 340. Down: 24 + (776 - 550) / 2 = 137, so the 24 pixels at the
    // top are left out of the centring.
    EXPECT_EQ(f.window.pos(), QPoint(340, 137)) << "centred on the main screen's available area";
    EXPECT_TRUE(f.window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.window.size(), QSize(600, 550));
    EXPECT_TRUE(f.window.grab().save(f.outputPath(QStringLiteral("other-vendor-prompt.png"))));

    // x = 1500 lies on the second screen, which begins at 1280, so the later move must use that
    // screen's edge and not the main one's.
    f.window.move(1500, 100);
    f.window.openButton()->click();
    EXPECT_EQ(f.sim.workspace.opened, QStringList{f.home.path() + QStringLiteral("/.config/kmonad")})
        << "its settings folder opens";
    // Pressed again without finishing any move the first press began; the window must still end at
    // the edge.
    f.window.openButton()->click();
    f.finishMove();
    // The available area ends at 1280 + 1900 = 3180, not at the screen's 3200. The frame's width
    // is subtracted so that the whole window fits.
    const QPoint edge(1280 + 1900 - f.window.frameGeometry().width(), 100);
    EXPECT_EQ(f.window.pos(), edge) << "the second screen's edge, y kept";
    f.window.openButton()->click();
    f.finishMove();
    EXPECT_EQ(f.window.pos(), edge) << "pressed again: the same place";

    f.window.cancelButton()->click();
    EXPECT_FALSE(f.window.isVisible());
    f.window.present(f.kmonad);
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.window.pos(), edge) << "not centred again";
}

// Shown for each program: its name, its own steps, and the button only where its settings
// (or documentation) exist; a settings file is shown selected, a folder opened.
TEST(LogitechOptionsDisableWindow, ShowsEachProgramsStepsAndOpensWhatExists)
{
    PromptFixture f;
    ASSERT_TRUE(QDir(f.home.path()).mkpath(QStringLiteral(".config")));
    {
        // Opening for writing creates the empty file, and leaving the block closes it. Only its
        // existence matters here.
        QFile rc(f.home.path() + QStringLiteral("/.imwheelrc"));
        ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    }
    for (const ConflictingProgram& program : conflictingPrograms()) {
        f.window.present(program);
        QStringList texts;
        for (const QLabel* label : f.window.findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("Stop ") + program.name)) << program.name.toStdString();
        for (const QString& step : program.steps)
            EXPECT_TRUE(texts.contains(step)) << step.toStdString();
        // One window serves every program in turn. findChildren also returns hidden children and
        // those still waiting for deleteLater, so present() has to remove the old rows outright.
        EXPECT_EQ(f.window.findChildren<InstructionStep*>().size(), program.steps.size())
            << "the last program's steps are gone";
        // isVisibleTo asks whether a row would show if the window did, so a row left hidden inside
        // its parent is caught.
        for (const InstructionStep* step : f.window.findChildren<InstructionStep*>())
            EXPECT_TRUE(step->isVisibleTo(&f.window)) << program.name.toStdString();
        const QString expected = existingSettingsPath(program, f.home.path());
        EXPECT_EQ(f.window.settingsPath(), expected) << program.name.toStdString();
        EXPECT_EQ(f.window.openButton()->isVisibleTo(&f.window), !expected.isEmpty())
            << program.name.toStdString();
    }
    f.window.present(*conflictingProgram(QStringLiteral("imwheel")));
    EXPECT_EQ(f.window.settingsPath(), f.home.path() + QStringLiteral("/.imwheelrc"));
    f.window.openButton()->click();
    EXPECT_EQ(f.sim.workspace.selected, QStringList{f.home.path() + QStringLiteral("/.imwheelrc")});
    EXPECT_TRUE(f.window.grab().save(f.outputPath(QStringLiteral("other-program-prompt-imwheel.png"))));
}

}  // namespace
