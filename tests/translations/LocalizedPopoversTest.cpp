/*
 * Builds the capture popovers one after another in each looked-at language and checks that their
 * texts are translated and fit, then checks the title of the window that holds a result when there
 * is no tray. The language is loaded before a view is made. Each view is shown and the event queue
 * is run before anything is measured or grabbed, so that sizes come from a finished layout.
 */
#include "translations/LocalizedViews.h"

#include "shell/PopoverWindow.h"
#include "textrecognition/CapturePopoverViews.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LocalizedPopovers : public testing::TestWithParam<QString> {};

// The capture popovers are narrow: their titles and subtitles wrap rather than being cut.
TEST_P(LocalizedPopovers, CaptureTextsFitInTheLanguage)
{
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed);
    const Catalogue catalogue(GetParam());
    // The table holds functions rather than widgets, so a view is made only when its turn comes
    // and is deleted before the next one. The name tells the cases apart in failure messages and
    // picture names.
    const struct {
        const char* name;
        std::function<QWidget*()> make;
    } cases[] = {
        {"screenshot", [] { return new ScreenshotPopoverView(QString(), {}, {}); }},
        {"recognizing", [] { return new RecognizingPopoverView; }},
        {"text", [] { return new TextDetectedPopoverView(QStringLiteral("Invoice 2024-117"), {}); }},
        {"link", [] { return new TextDetectedPopoverView(QStringLiteral("https://example.com/a"), {}); }},
        {"nothing", [] { return new TextDetectedPopoverView(std::nullopt, {}); }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> view(c.make());
        view->show();
        QCoreApplication::processEvents();
        int translated = 0;
        const QStringList problems = textProblems(view.get(), catalogue, translated);
        EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join(u'\n').toStdString();
        // Recognised text such as the invoice line is in neither catalogue set and is passed over,
        // so this minimum keeps a view without a single translated text from passing.
        EXPECT_GE(translated, 1) << c.name;
        EXPECT_TRUE(saveImage(view->grab().toImage(),
                              QStringLiteral("l10n-popover-%1-%2.png").arg(QLatin1String(c.name), GetParam())));
    }
}

// Without a tray the result shows in a window of its own, titled with the view's title in the
// language.
TEST_P(LocalizedPopovers, TheResultWindowWithoutATrayIsTitledInTheLanguage)
{
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed);
    auto* view = new TextDetectedPopoverView(QStringLiteral("Invoice 2024-117"), {});
    PopoverWindow window(view, PopoverWindow::Form::window, QStringLiteral("Tervalin"));
    window.show();
    QCoreApplication::processEvents();
    // Equality alone would also hold if both titles were still English; the next check rules that
    // out.
    EXPECT_EQ(window.windowTitle(), view->title());
    EXPECT_NE(window.windowTitle(), QStringLiteral("Text copied"));
    EXPECT_TRUE(saveImage(window.grab().toImage(), QStringLiteral("l10n-result-window-%1.png").arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedPopovers, testing::ValuesIn(kLookedAtLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
