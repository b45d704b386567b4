/*
 * Checks how a tinted view mixes its tint with the material beneath, and how weak references
 * behave before and after their objects are deleted. Colours are read from one pixel of a view
 * rendered into an image, so no window has to be shown.
 */
#include "ui/kit/TintedBlur.h"
#include "ui/kit/WeakRef.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Resizes the view it is given. The image starts transparent, so an alpha of 255 can come only
// from what the view paints.
QColor pixelOf(TintedBlur& view)
{
    view.resize(20, 20);
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view.render(&image);
    return image.pixelColor(10, 10);
}

}  // namespace

TEST(TintedBlurTest, TintOpacityBlendsFromBareMaterialToFullTint)
{
    const QColor tint(200, 40, 40);
    const QColor material = VisualEffectView::materialColor(
        VisualEffectMaterial::Sidebar, VisualEffectBlendingMode::WithinWindow, QPalette());
    struct Case {
        double opacity;
        QColor expected;
    } cases[] = {{0.0, material}, {1.0, tint}, {-1.0, material}, {2.0, tint}};
    // Opacities outside 0 to 1 act as the nearest end: -1 gives the bare material, 2 the full
    // tint. Channels may be off by 1 for rounding.
    for (const auto& c : cases) {
        TintedBlur view(VisualEffectMaterial::Sidebar, VisualEffectBlendingMode::WithinWindow, tint,
                        c.opacity);
        const QColor got = pixelOf(view);
        EXPECT_NEAR(got.red(), c.expected.red(), 1) << c.opacity;
        EXPECT_NEAR(got.green(), c.expected.green(), 1) << c.opacity;
        EXPECT_NEAR(got.blue(), c.expected.blue(), 1) << c.opacity;
        EXPECT_EQ(got.alpha(), 255) << c.opacity;
    }
}

TEST(TintedBlurTest, BehindWindowMaterialIsTranslucentAndStaysActive)
{
    VisualEffectView view(VisualEffectMaterial::HudWindow, VisualEffectBlendingMode::BehindWindow);
    EXPECT_LT(VisualEffectView::materialColor(view.material(), view.blendingMode(), view.palette()).alpha(),
              255);
    // Holds although the view was never shown and so has no active window.
    EXPECT_TRUE(view.isActive());
}

namespace {

// Equality goes by name, so two separate objects can be equal.
class Named : public QObject {
public:
    explicit Named(QString name) : name(std::move(name)) {}
    bool operator==(const Named& other) const { return name == other.name; }
    QString description() const { return name; }
    QString name;
};

}  // namespace

TEST(WeakRefTest, ComparesAndDescribesThroughTheObjectUntilItIsGone)
{
    auto a = std::make_unique<Named>(QStringLiteral("a"));
    auto alsoA = std::make_unique<Named>(QStringLiteral("a"));
    auto b = std::make_unique<Named>(QStringLiteral("b"));
    WeakRef<Named> refA(a.get()), refAlsoA(alsoA.get()), refB(b.get()), empty;

    EXPECT_TRUE(refA == refAlsoA);
    EXPECT_FALSE(refA == refB);
    EXPECT_FALSE(refA == empty);
    EXPECT_EQ(refA.description(), QStringLiteral("a"));

    a.reset();
    b.reset();
    // Two references whose objects are gone are equal, although the names differed.
    EXPECT_TRUE(refA == refB);
    EXPECT_EQ(refA.description(), QStringLiteral("(nil)"));
    EXPECT_FALSE(refA == refAlsoA);
}
