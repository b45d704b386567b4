/*
 * Opens the action selection sheet over a fixture window, once for each language in
 * kLookedAtLanguages, and checks its texts, its direction and that its picture can be saved.
 * InterfaceLanguage loads the translation before the sheet is built, Catalogue tells which strings
 * count as translated, and textProblems walks the widgets. Texts painted by the cells and tiles
 * are compared separately, since that walk reads widget properties only.
 */
#include "translations/LocalizedViews.h"

#include "editors/SheetsFixture.h"

#include "editors/actions/ActionCell.h"
#include "editors/gestures/GesturePreviews.h"
#include "editors/picker/ActionSelectionView.h"

#include <gtest/gtest.h>

namespace {

class LocalizedActionSheet : public testing::TestWithParam<QString> {};

TEST_P(LocalizedActionSheet, ReadsInTheLanguageFitsAndMirrorsRightToLeft)
{
    // Declared before the fixture and so destroyed after it: the window is gone before the locale
    // and direction are put back.
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed);
    const Catalogue catalogue(GetParam());
    SheetsFixture f;
    MappingAction selected(MappingAction::SimpleAction::missionControl);
    const ActionSelectionServices services{.preferences = f.preferences,
                                           .openPanels = f.sim.openPanels,
                                           .systemLog = f.sim.systemLog,
                                           .logSubsystem = QStringLiteral("com.tervalin.Tervalin")};
    ActionSelectionView* sheet = ActionSelectionView::presentOver(
        &f.window, Binding<MappingAction>::of(selected), false, false, services);
    SheetsFixture::settle();
    ASSERT_NE(sheet, nullptr);

    int translated = 0;
    QStringList problems = textProblems(sheet, catalogue, translated);
    // The cells and tiles draw their texts themselves: none is cut short.
    const QChar ellipsis(0x2026);
    // An ellipsis counts as a cut only when the full title has none, so a title written with one
    // may show it.
    for (const ActionCell* cell : sheet->cells())
        if (cell->shownTitle().contains(ellipsis) && !cell->item().title.contains(ellipsis))
            problems << QStringLiteral("the cell cuts ") + cell->item().title;
    for (const GestureCell* tile : sheet->tiles())
        if (tile->shownDescription().contains(ellipsis))
            problems << QStringLiteral("the tile cuts ") + tile->info().description + QStringLiteral(" to ") +
                            tile->shownDescription();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // Its title, buttons and section titles.
    EXPECT_GE(translated, 5);
    // Of the languages looked at (de, ja, ar) only ar is written right to left.
    EXPECT_EQ(sheet->layoutDirection(),
              GetParam() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_TRUE(
        saveImage(sheet->grab().toImage(), QStringLiteral("l10n-action-sheet-%1.png").arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedActionSheet, testing::ValuesIn(kLookedAtLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             // The code becomes part of the test's name, where GoogleTest takes
                             // letters, digits and underscores; a code with a hyphen would be
                             // refused.
                             return info.param.toStdString();
                         });

}  // namespace
