#include "translations/LocalizedViews.h"

#include "screenshots/editor/EditorFixture.h"
#include "screenshots/editor/EditorToolbars.h"
#include "screenshots/editor/TileButton.h"

#include <gtest/gtest.h>

namespace {

class LocalizedEditor : public testing::TestWithParam<QString> {};

// The leftmost and rightmost columns of a button holding white (its symbol and label).
std::pair<int, int> whiteColumns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200) {
                first = std::min(first, x);
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Save and Copy show their whole label beside their symbol, both within the tile's side insets
// (a label measured in another font than it is drawn in runs into the edge or the symbol).
TEST_P(LocalizedEditor, SaveAndCopyFitTheirLabelsAndMirrorRightToLeft)
{
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed);
    const Catalogue catalogue(GetParam());
    EditorFixture f;
    ScreenshotEditingWindow& window = f.open(testImage(1600, 1000));
    ScreenshotEditingBottomToolbar* toolbar = f.view(window).bottomToolbar();
    const bool rightToLeft = GetParam() == QLatin1String("ar");
    EXPECT_EQ(window.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    for (TileButton* button : {toolbar->saveButton(), toolbar->copyButton()}) {
        const QString label = button->accessibleName();
        EXPECT_TRUE(catalogue.translations.contains(label)) << label.toStdString();
        const QImage image = button->grab().toImage();
        const auto [first, last] = whiteColumns(image);
        // The insets are 12 pixels; the label's ink may start a pixel or two inside its box.
        EXPECT_GE(first, 10) << label.toStdString() << " starts at " << first;
        EXPECT_LE(last, image.width() - 11) << label.toStdString() << " ends at " << last << " of "
                                            << image.width();
    }
    EXPECT_TRUE(saveImage(window.grab().toImage(), QStringLiteral("l10n-editor-%1.png").arg(GetParam())));
    window.close();
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedEditor, testing::ValuesIn(kLookedAtLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
