/*
 * Checks annotations as plain values and the editing state's defaults and signals, with nothing
 * drawn. Equality of annotations and of lists rests on the id, so a helper compares field by field
 * where a copy has to be complete. Colours are checked through their raw text and through the two
 * colour getters. The state test listens to two change signals and records them in one list, which
 * makes their order part of the result.
 */
#include "screenshots/annotation/Annotation.h"
#include "screenshots/annotation/ScreenshotEditingState.h"

#include <gtest/gtest.h>

namespace {

// Annotations compare by id only; these compare every field.
void expectSameFields(const Annotation& a, const Annotation& b)
{
    // A field added to Annotation needs its own line here, since operator== would not notice its
    // loss.
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.customColor, b.customColor);
    EXPECT_EQ(a.lineWidth, b.lineWidth);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.freehandPath, b.freehandPath);
    EXPECT_EQ(a.arrowStart, b.arrowStart);
    EXPECT_EQ(a.arrowEnd, b.arrowEnd);
}

TEST(Annotation, IdentityIgnoresEveryFieldButTheId)
{
    Annotation a;
    a.type = AnnotationTool::rectangle;
    a.rect = QRectF(1, 2, 3, 4);
    // Copying keeps the id, so this still equals the first annotation after its rectangle and
    // colour change.
    Annotation moved = a;
    moved.rect = QRectF(50, 60, 3, 4);
    moved.color = AnnotationColor::blue;
    Annotation other = a;
    other.id = QUuid::createUuid();

    EXPECT_TRUE(a == moved);
    EXPECT_FALSE(a == other);
    const Annotation copy = moved;
    expectSameFields(copy, moved);

    struct Case {
        const char* name;
        QList<Annotation> left, right;
        bool equal;
    };
    // Lists compare position by position with the annotation's own ==, so a moved annotation still
    // matches while swapped ids do not.
    const std::vector<Case> cases = {
        {"both empty", {}, {}, true},
        {"moved one", {a, other}, {moved, other}, true},
        {"another id at one position", {a, other}, {a, a}, false},
        {"same ids in another order", {a, other}, {other, a}, false},
        {"different lengths", {a}, {a, other}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
}

TEST(Annotation, ColoursByRawTextAndDrawingColour)
{
    for (AnnotationColor color : kAllAnnotationColors)
        EXPECT_EQ(annotationColorFromRawValue(annotationColorRawValue(color)), color);
    EXPECT_EQ(annotationColorFromRawValue(QStringLiteral("white")), AnnotationColor::white);
    EXPECT_EQ(annotationColorFromRawValue(QStringLiteral("purple")), std::nullopt);
    // The lookup is case-sensitive: an unknown spelling gives nullopt rather than a default
    // colour.
    EXPECT_EQ(annotationColorFromRawValue(QStringLiteral("Red")), std::nullopt);

    Annotation a;
    a.color = AnnotationColor::red;
    EXPECT_EQ(a.nsColor().rgba(), qRgb(255, 0, 0));
    EXPECT_NE(a.displayColor(), a.nsColor()) << "the screen shows the softer display tone";
    // A custom colour overrides both getters, so it is shown exactly as chosen, without a softer
    // tone.
    a.customColor = QColor(10, 20, 30);
    EXPECT_EQ(a.nsColor(), QColor(10, 20, 30));
    EXPECT_EQ(a.displayColor(), QColor(10, 20, 30));
}

TEST(ScreenshotEditingState, StartsWithPenRedAndPostsToastMessageBeforeKind)
{
    ScreenshotEditingState state;
    EXPECT_EQ(state.selectedTool(), AnnotationTool::freehand);
    EXPECT_EQ(state.selectedColor(), AnnotationColor::red);
    EXPECT_EQ(state.customColor(), std::nullopt);
    EXPECT_EQ(state.lineWidth(), 4.0);
    EXPECT_EQ(state.textSize(), 16);
    EXPECT_EQ(state.notificationMessage(), std::nullopt);
    EXPECT_EQ(state.notificationType(), ScreenshotEditingState::NotificationType::success);

    // Both slots append here, and the message is read back from the state inside its slot, so the
    // new text must be stored before the signal goes out.
    QStringList order;
    QObject::connect(&state, &ScreenshotEditingState::notificationMessageChanged, [&] {
        order << QStringLiteral("message ") + state.notificationMessage().value_or(QString());
    });
    QObject::connect(&state, &ScreenshotEditingState::notificationTypeChanged,
                     [&] { order << QStringLiteral("type"); });
    state.postToast(QStringLiteral("Nothing to undo"), ScreenshotEditingState::NotificationType::warning);
    // The type went from success to warning on the first post and stays there, so this one
    // announces the message alone.
    state.postToast(QStringLiteral("Nothing to undo"), ScreenshotEditingState::NotificationType::warning);
    EXPECT_EQ(order, (QStringList{"message Nothing to undo", "type", "message Nothing to undo"}))
        << "a repeated toast is announced again";
}

}  // namespace
