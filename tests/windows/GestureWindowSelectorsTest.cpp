/*
 * One fake records what the selectors ask of the panels, while the manager's background work is
 * queued instead of run. The test lists two windows and shows the stack selector twice, and only
 * then runs the queued work, so the first showing's pictures come late. It ends by raising windows
 * by index and reading the calls the simulated world recorded.
 */
#include "WindowWorldFixture.h"

#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"
#include "windows/panels/GestureWindowSelectors.h"
#include "windows/panels/WindowPanels.h"

#include <gtest/gtest.h>

// The held-button selectors over window management: pictures reach only the showing they were
// taken for, and the indices name the windows of the last listing.

namespace {

// One object stands in for the three panel interfaces, so a single instance can be passed for each
// of them.
struct Panels final : WindowStackPanels, StackSelectorPanel, BrowserOverlayPanel {
    QStringList calls;
    quint64 showings = 0;
    QList<quint64> pictureShowings;
    // WindowStackPanels
    quint64 showStackSelector(const QList<Row>&, int i, QPointF) override
    {
        calls << QStringLiteral("stack show %1").arg(i);
        // Numbers start at 1 and grow with each showing, so a picture's number tells which showing
        // it was taken for.
        return ++showings;
    }
    void updateRowImage(quint64 showing, int, const QImage&) override { pictureShowings << showing; }
    void dismissStackSelector(const QRectF&) override {}
    void showBrowseOverlay(const QList<WindowEntry>& e, int i, QPointF) override
    {
        calls << QStringLiteral("browse show %1 of %2").arg(i).arg(e.size());
    }
    void dismissBrowseOverlay(std::optional<QRectF>) override {}
    // StackSelectorPanel
    quint64 show(QList<StackSelectorRow>, int, QPointF) override { return 0; }
    void updateRowImage(quint64, int, QImage) override {}
    void setSelectedIndex(int) override {}
    void dismiss(QRectF) override {}
    void hide() override {}
    // BrowserOverlayPanel
    void show(QList<PanelWindow>, int, QPointF) override {}
    std::optional<int> nearestCardIndex(double) const override { return std::nullopt; }
    void dismiss(std::optional<QRectF>) override {}
};

TEST(GestureWindowSelectors, PicturesOfAnEarlierShowingNeverReachALaterOne)
{
    WindowWorldFixture f;
    Panels panels;
    // Declared before the manager, whose background runner holds a reference to it.
    std::vector<std::function<void()>> background;
    WindowStackManager manager{f.platform(), panels,
                               [&](std::function<void()> w) { background.push_back(std::move(w)); },
                               [](std::function<void()> w) { w(); }};
    GestureWindowSelectors selectors(manager, panels, panels, panels);
    f.add(1, f.editor, {100, 100, 300, 300}, "A");
    f.add(2, f.viewer, {200, 100, 300, 300}, "B");

    ASSERT_EQ(selectors.stackWindows().size(), 2);
    selectors.showStackSelector(1, {50, 50});
    selectors.stackWindows();
    selectors.showStackSelector(0, {50, 50});
    ASSERT_EQ(background.size(), 2u);
    background[0]();  // the first showing's pictures arrive after the second showing
    background[1]();
    // Each job brings one picture for each of the two windows: the late ones still carry 1, not
    // the current 2.
    EXPECT_EQ(panels.pictureShowings, (QList<quint64>{1, 1, 2, 2}));

    // Drops what listing and showing recorded, so the checks below see only the raises.
    f.world().calls.clear();
    // Indices count from 0, so 1 names the second row, here the window added as 2.
    selectors.raiseStackWindow(1);
    selectors.raiseStackWindow(2);  // outside the listing: nothing
    EXPECT_TRUE(f.world().calls.contains(QStringLiteral("raise 2")))
        << f.world().calls.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(f.world().calls.contains(QStringLiteral("raise 1")));
}

}  // namespace
