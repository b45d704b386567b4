/*
 * Checks the geometry, hover state and text fitting of the gesture cross and action cells without
 * comparing pictures. The layout function is tested first as plain arithmetic, then the preview
 * widgets built on it are resized, shown and asked for their squares. Captions go through two
 * steps that must agree: fitCaption picks a font size, and wrappedText breaks the text with that
 * font. Each widget test makes its own SheetsFixture, whose simulated preferences the previews
 * read.
 */
#include "SheetsFixture.h"

#include "editors/actions/ActionCell.h"
#include "ui/kit/ActionCellPainting.h"
#include "editors/gestures/EditableGesturePreview.h"
#include "editors/gestures/GesturePreviews.h"

#include <QEnterEvent>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using SimpleAction = MappingAction::SimpleAction;

TEST(GestureCross, CellsFromTheHeightTheyAreOffered)
{
    // The cell is what the height leaves after two paddings and two gaps, divided by three: (220 -
    // 12 - 12) / 3 = 196 / 3, and (160 - 8 - 8) / 3 = 48. A height of 24 is used up by padding and
    // gaps, and at 10 the sum would be negative, so the cell must stop at zero.
    const struct {
        QSizeF size;
        double padding, spacing, center;
        double cell;
    } cases[] = {
        {{480, 220}, 6, 6, 6, 196.0 / 3},
        {{216, 160}, 4, 4, 4, 48},
        {{300, 24}, 6, 6, 6, 0},
        {{300, 10}, 6, 6, 6, 0},
    };
    // The outer cells are half as wide again as the centre, so a cell of 48 gives a top of 72 by
    // 48.
    for (const auto& c : cases) {
        const GestureCrossLayout layout = gestureCrossLayout(c.size, c.padding, c.spacing, c.center);
        SCOPED_TRACE(c.size.height());
        EXPECT_NEAR(layout.cell, c.cell, 1e-9);
        EXPECT_NEAR(layout.top.width(), 1.5 * c.cell, 1e-9);
        EXPECT_NEAR(layout.center.width(), c.cell, 1e-9);
        for (const QRectF& r : {layout.top, layout.left, layout.center, layout.right, layout.bottom}) {
            EXPECT_GE(r.width(), 0);
            EXPECT_GE(r.height(), 0);
        }
        // Centred rows, spaced as asked.
        EXPECT_NEAR(layout.top.center().x(), c.size.width() / 2, 1e-9);
        EXPECT_NEAR(layout.center.center().x(), c.size.width() / 2, 1e-9);
        EXPECT_NEAR(layout.left.right() + c.center, layout.center.left(), 1e-9);
        // With a zero cell the padding and gaps may be larger than the height, so the outer edges
        // are tied to the padding only when there is room.
        if (c.cell > 0) {
            EXPECT_NEAR(layout.top.top(), c.padding, 1e-9);
            EXPECT_NEAR(layout.bottom.bottom(), c.size.height() - c.padding, 1e-9);
        }
    }
}

// Leaving out the click removes the centre square but not its room, so the left and right squares
// must have the same geometry in both previews. A preview that closed the gap would make the cross
// jump between gestures with and without a click.
TEST(GestureCross, WithoutTheClickTheCentreKeepsItsPlace)
{
    SheetsFixture f;
    // Only the click has an action here; the four directions are left unset, which is why the top
    // square reports none below.
    GestureInfo info{QStringLiteral("G"), QStringLiteral("D"), MappingAction(SimpleAction::missionControl)};
    GestureDirectionsPreview with(info, true, 4, 4, 4, f.sim.preferences);
    GestureDirectionsPreview without(info, false, 4, 4, 4, f.sim.preferences);
    with.resize(216, 167);
    without.resize(216, 167);
    with.show();
    without.show();
    EXPECT_EQ(without.centerSquare(), nullptr);
    EXPECT_EQ(with.leftSquare()->geometry(), without.leftSquare()->geometry());
    EXPECT_EQ(with.rightSquare()->geometry(), without.rightSquare()->geometry());
    EXPECT_FALSE(without.topSquare()->action().has_value());
}

// The lookup is case sensitive and has no default: "Top" and the empty text give nullopt instead
// of a nearby direction.
TEST(GestureDirection, RawValuesMatchExactly)
{
    EXPECT_EQ(gestureDirectionFromRawValue(u"top"), GestureDirection::top);
    EXPECT_EQ(gestureDirectionFromRawValue(u"click"), GestureDirection::click);
    EXPECT_EQ(gestureDirectionFromRawValue(u"Top"), std::nullopt);
    EXPECT_EQ(gestureDirectionFromRawValue(u""), std::nullopt);
}

// Moving from one cell to the next can deliver the new cell's enter before the old cell's leave. A
// leave may therefore clear the highlight only if it comes from the cell that is highlighted:
// after top in, left in, top out, the result is still left.
TEST(EditableGesturePreview, HoverFollowsEnterAndLeaveInEitherOrder)
{
    SheetsFixture f;
    EditableGesturePreview preview({}, {}, f.sim.preferences);
    using D = GestureDirection;
    // Each step: true enters, false leaves that cell.
    const struct {
        std::vector<std::pair<D, bool>> steps;
        std::optional<D> hovered;
    } cases[] = {
        {{{D::top, true}}, D::top},
        {{{D::top, true}, {D::left, true}, {D::top, false}}, D::left},
        {{{D::top, true}, {D::top, false}, {D::left, true}}, D::left},
        {{{D::left, true}, {D::left, false}}, std::nullopt},
        {{{D::click, true}, {D::right, false}}, D::click},
    };
    for (const auto& c : cases) {
        // One preview serves every case, so the highlight left by the previous case is cleared
        // first. Before the first case nothing is hovered, and the leave for click has no effect.
        preview.cellLeft(preview.hoveredDirection().value_or(D::click));
        for (const auto& [direction, enters] : c.steps)
            enters ? preview.cellEntered(direction) : preview.cellLeft(direction);
        EXPECT_EQ(preview.hoveredDirection(), c.hovered);
    }
}

TEST(EditableGesturePreview, EachCellReportsItsDirectionOnce)
{
    SheetsFixture f;
    std::vector<GestureDirection> reported;
    EditableGesturePreview preview(
        {}, [&](GestureDirection d) { reported.push_back(d); }, f.sim.preferences, 6, 6, 6, &f.window);
    // At 480 by 220 with paddings and gaps of 6 the cell is about 65.3 high and the top square 1.5
    // times that, 98 wide. The size checks below allow one pixel because widget geometry is whole
    // pixels.
    preview.resize(480, 220);
    preview.show();
    using D = GestureDirection;
    for (D d : {D::click, D::top, D::bottom, D::left, D::right})
        preview.cell(d)->click();
    // Comparing the whole sequence proves both that no click is reported twice and that no cell is
    // wired to another cell's direction.
    EXPECT_EQ(reported, (std::vector<D>{D::click, D::top, D::bottom, D::left, D::right}));
    EXPECT_NEAR(preview.cell(D::top)->width(), 98, 1);
    EXPECT_NEAR(preview.cell(D::click)->height(), 65, 1);
    // Leaving the cross altogether clears the highlight.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The events are sent straight to the cell, which tests the path from the cell widget to the
    // preview rather than the preview's own methods as in the hover test.
    QCoreApplication::sendEvent(preview.cell(D::top), &enter);
    EXPECT_EQ(preview.hoveredDirection(), D::top);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(preview.cell(D::top), &leave);
    EXPECT_EQ(preview.hoveredDirection(), std::nullopt);
}

// Shrinking comes before cutting. The limit is 0.6 of the 9 pixel font, 5.4, so no caption may go
// below 5 pixels, and only text that still does not fit then is marked as elided.
TEST(Captions, ShrinkWithinTwoLinesBeforeTheyAreCut)
{
    const QFont nine = EditorPainting::systemFont(9);
    const struct {
        const char* text;
        bool shrinks;
        bool elided;
    } cases[] = {
        {"Overview", false, false},
        {"Rotate window stack down auto", true, false},
        {"A caption far too long for two short lines of a small square, however small its letters become",
         true, true},
        // One word wider than the square: smaller, then broken rather than clipped.
        {"Tastaturbeleuchtung", true, false},
        {"Donaudampfschifffahrtsgesellschaftskapitän", true, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const EditorPainting::FittedCaption fitted = EditorPainting::fitCaption(text, nine, 60, 2, 0.6);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fitted.font.pixelSize() < 9, c.shrinks);
        EXPECT_GE(fitted.font.pixelSize(), 5);
        EXPECT_EQ(fitted.elided, c.elided);
        // Wrapping has to be done with the fitted font; with the original one the lines would
        // break at other places than the fit assumed. One newline at most means two lines, and the
        // extra half pixel over 60 absorbs fractional text widths.
        const QString shown = EditorPainting::wrappedText(text, fitted.font, 60, 2);
        EXPECT_LE(shown.count(QLatin1Char('\n')), 1);
        for (const QString& line : shown.split(QLatin1Char('\n')))
            EXPECT_LE(QFontMetricsF(fitted.font).horizontalAdvance(line), 60.5) << line.toStdString();
    }
}

// Counting lines is not enough for a height limit: the last argument of fitCaption is a height,
// and two Japanese lines at 11 pixels are taller than two Latin ones. The first expectation
// confirms that difference on the fonts in use, since otherwise there would be no reason to
// shrink.
TEST(Captions, MeasureTallerScriptsWithTheFontsTheyAreDrawnIn)
{
    // Japanese comes from a fallback font with taller lines than the Latin one: a caption given
    // the height of two Latin lines is set smaller to keep its two lines inside it.
    const QFont eleven = EditorPainting::systemFont(11);
    const QString japanese = QStringLiteral("アプリケーションのウィンドウ");
    const double latinLines = 2 * QFontMetricsF(eleven).lineSpacing();
    EXPECT_GT(EditorPainting::captionHeight(QStringLiteral("日本語\n日本語"), eleven), latinLines);
    const EditorPainting::FittedCaption fitted =
        EditorPainting::fitCaption(japanese, eleven, 102, 2, 0.6, latinLines);
    EXPECT_LT(fitted.font.pixelSize(), 11);
    EXPECT_LE(EditorPainting::captionHeight(EditorPainting::wrappedText(japanese, fitted.font, 102, 2),
                                            fitted.font),
              latinLines);
}

// The title is too long even at the smallest size, so it fills both lines, with one newline
// between them, and ends in the ellipsis U+2026.
TEST(ActionCell, DrawsTwoLinesAtMostAndABadgeOnlyForAnEditCallback)
{
    ActionItem item{.id = QStringLiteral("x"),
                    .action = MappingAction(SimpleAction::missionControl),
                    .iconName = QStringLiteral("Overview"),
                    .title = QStringLiteral("A title much too long to fit into two lines of one small cell")};
    ActionCell plain(item, false, {});
    ActionCell editable(item, true, {}, [] {});
    EXPECT_EQ(plain.editBadge(), nullptr);
    EXPECT_NE(editable.editBadge(), nullptr);
    EXPECT_EQ(plain.shownTitle().count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(plain.shownTitle().endsWith(QChar(0x2026)));
    EXPECT_EQ(plain.size(), ActionCell::cellSize);

    // The longest action names of the catalogue are set a little smaller rather than cut.
    for (const SimpleAction action :
         {SimpleAction::keyboardBrightnessDown, SimpleAction::displayBrightnessDown}) {
        item.title = MappingAction::description(action);
        const ActionCell cell(item, false, {});
        EXPECT_FALSE(cell.shownTitle().contains(QChar(0x2026))) << item.title.toStdString();
        // Turning the line break back into a space must give the full name, which shows that
        // nothing was dropped and that no word was split.
        EXPECT_EQ(QString(cell.shownTitle()).replace(QLatin1Char('\n'), QLatin1Char(' ')), item.title);
    }
}

}  // namespace
