/*
 * Drives the translate popover and its settings form through their states, compares the widget
 * texts and visibility with what a user should see, and saves pictures of many of those states. A
 * step usually sets preferences, keys and scripted answers on a fixture first, then builds the
 * view, lets the pending work settle and reads the widgets. The blocks inside one test share that
 * fixture, so a provider, key or availability flag set in one block is still in force in the next.
 * Reordering blocks therefore changes what they test.
 */
#include "diagnostics/QtPrinters.h"
#include "shell/PopoverWindow.h"
#include "textrecognition/translation/TranslatePopoverView.h"
#include "textrecognition/translation/TranslationFixture.h"
#include "textrecognition/translation/TranslationSettingsView.h"
#include "textrecognition/translation/TranslationViewParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Wraps the content in a chat completion reply with a single choice. The content is spliced into
// the JSON as it stands, so it must already be escaped: a quote or a raw line break in it would
// make the body invalid JSON.
SimNetworkAnswer translationViewsReply(const QByteArray& content)
{
    SimNetworkAnswer answer;
    answer.body = R"({"choices":[{"message":{"content":")" + content + R"("}}]})";
    return answer;
}

void savePng(QWidget& window, const char* name)
{
    // As on screen: pending layout work done first.
    QCoreApplication::processEvents();
    // Fits the window to its size hint before the grab, so the picture has the size of the current
    // content and not that of an earlier state.
    window.adjustSize();
    // An expectation and not an assertion: a picture that cannot be written fails the test but
    // lets the remaining checks run.
    EXPECT_TRUE(window.grab().save(testOutput(QString::fromLatin1(name))));
}

// Gives the texts of the checked actions in menu order. Comparing the result with a list of one
// title proves both that this entry is checked and that no other is.
QStringList checkedTitles(const QMenu& menu)
{
    QStringList titles;
    for (const QAction* action : menu.actions()) {
        if (action->isChecked())
            titles << action->text();
    }
    return titles;
}

TEST(TranslatePopoverView, ShowsEachStatusAndRendersToPngs)
{
    TranslationFixture f;
    f.keys.saveAPIKey(QStringLiteral("sk-1"), TranslationProvider::chatgpt);
    f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("chatgpt"));
    const QString text = QStringLiteral(
        "The quick brown fox jumps over the lazy dog while the evening light settles over the hills and "
        "the village below slowly falls asleep, one window after another.");

    // Translating.
    {
        // The view is built on the heap and handed to the window declared after it, and the
        // pointer is used only while that window lives.
        auto* view = new TranslatePopoverView(f.services(), text, {});
        PopoverWindow window(view);
        // Read straight after construction, before any settling, so the translating state has to
        // be in place by the time the window is built.
        EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Translating…"));
        EXPECT_EQ(view->chipLeadLabel()->text(), QStringLiteral("Translating via"));
        EXPECT_EQ(view->providerChip()->title(), QStringLiteral("ChatGPT"));
        EXPECT_EQ(view->badge()->symbol(), QStringLiteral("character.bubble"));
        // isVisibleTo asks whether the row would show if the view did, so the answer does not
        // depend on the window being on screen.
        EXPECT_TRUE(view->progressRow()->isVisibleTo(view));
        EXPECT_FALSE(view->translationSection()->isVisibleTo(view));
        EXPECT_EQ(checkedTitles(*view->providerMenu()), QStringList{QStringLiteral("ChatGPT")});
        // A long original shows two lines and "Show more".
        EXPECT_EQ(view->toggleButton()->text(), QStringLiteral("Show more"));
        EXPECT_TRUE(view->originalCollapsedLabel()->text().endsWith(QStringLiteral("…")));
        // Wrapped at 312 pixels, the shortened text may take two line heights plus 2 pixels for
        // rounding. With a line spacing of 17, for example, the limit is 36, which a third line
        // would exceed.
        EXPECT_LE(view->originalCollapsedLabel()->heightForWidth(312),
                  2 * view->originalCollapsedLabel()->fontMetrics().lineSpacing() + 2);
        EXPECT_EQ(view->width(), 360);
        savePng(window, "translate-popover-translating.png");
        f.settle();  // no answer scripted: the run fails, after the picture
    }
    // Done, with the source flag from the system service and a target with its flag.
    {
        f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("apple"));
        f.preferences.set(PreferenceKeys::translationTargetLanguage, QStringLiteral("de-DE"));
        // Availability and answer are set before the view is built, because the view starts
        // translating without a further call from the test.
        f.sim.translation.available = true;
        f.sim.translation.answer(
            {.response = {QStringLiteral("Der schnelle braune Fuchs springt über den faulen "
                                         "Hund, während sich das Abendlicht über die Hügel legt."),
                          QStringLiteral("en"), QStringLiteral("de")},
             .error = {},
             .delay = 0ms});
        auto* view = new TranslatePopoverView(f.services(), text, {});
        PopoverWindow window(view);
        f.settle();
        EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Translated"));
        EXPECT_EQ(view->chipLeadLabel()->text(), QStringLiteral("Translated by"));
        EXPECT_EQ(view->providerChip()->title(), QStringLiteral("System"));
        // The service reports plain "en" with no region, and the expected flag is the pair of
        // regional letters U and S. The target comes from "de-DE" and gives D and E.
        EXPECT_EQ(view->sourceFlagLabel()->text(), QString::fromUcs4(U"\U0001F1FA\U0001F1F8"));
        EXPECT_EQ(view->targetChip()->title(), QStringLiteral("German"));
        EXPECT_EQ(view->targetChip()->leading(), QString::fromUcs4(U"\U0001F1E9\U0001F1EA"));
        // The menu entry holds flag, two spaces and name in one text, while the chip above keeps
        // the flag in leading() and the name in title().
        EXPECT_EQ(checkedTitles(*view->targetMenu()),
                  QStringList{QString::fromUcs4(U"\U0001F1E9\U0001F1EA") + QStringLiteral("  German")});
        EXPECT_TRUE(view->translationSection()->isVisibleTo(view));
        EXPECT_FALSE(view->progressRow()->isVisibleTo(view));
        savePng(window, "translate-popover-done.png");
        // Copy shows the check mark; expanding the original shows all of it in a scroll view.
        view->copyButton()->click();
        view->toggleButton()->click();
        EXPECT_EQ(view->toggleButton()->text(), QStringLiteral("Show less"));
        EXPECT_TRUE(view->originalScroll()->isVisibleTo(view));
        savePng(window, "translate-popover-done-copied-expanded.png");
    }
    // Failed.
    {
        // The key saved so far belongs to ChatGPT, so switching to Gemini makes the run end with
        // the missing key message.
        f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("gemini"));
        auto* view = new TranslatePopoverView(f.services(), text, {});
        PopoverWindow window(view);
        f.settle();
        EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Translation failed"));
        EXPECT_EQ(view->subtitleLabel()->text(),
                  QStringLiteral("Missing API key for Gemini. Open settings to add one."));
        EXPECT_EQ(view->badge()->symbol(), QStringLiteral("exclamationmark.triangle.fill"));
        EXPECT_FALSE(view->chipLeadLabel()->isVisibleTo(view));
        EXPECT_FALSE(view->translationSection()->isVisibleTo(view));
        EXPECT_FALSE(view->progressRow()->isVisibleTo(view));
        savePng(window, "translate-popover-failed.png");

        // The gear opens the settings in place; Done brings the translation back and runs again.
        const int closedHeight = view->height();
        // The height is compared right after this click with no event processing in between, so
        // the view has to grow while the click is handled.
        view->settingsButton()->click();
        // An assertion, since the lines below dereference the pointer. The settings view exists
        // only while the form is open, and the same getter returns null once Done has closed it.
        ASSERT_NE(view->settingsView(), nullptr);
        EXPECT_GT(view->height(), closedHeight);
        EXPECT_EQ(view->settingsView()->providerPicker()->currentText(), QStringLiteral("Gemini"));
        // The key goes straight into the key store and not through the form's field. It and the
        // scripted reply must be there before Done is clicked, because that click starts the new
        // run.
        f.keys.saveAPIKey(QStringLiteral("AIza-1"), TranslationProvider::gemini);
        SimNetworkAnswer gemini;
        gemini.body = translationFixture(QStringLiteral("gemini-reply.json"));
        f.sim.network.answer(gemini);
        view->settingsView()->doneButton()->click();
        f.settle();
        EXPECT_EQ(view->settingsView(), nullptr);
        EXPECT_EQ(view->translationLabel()->text(), QStringLiteral("Guten Morgen, Welt"));
        // Back to the translation, the popover is as tall as that content again.
        QCoreApplication::processEvents();
        // Compares the real height with what the layout needs at the popover's width of 360, so
        // height left over from the taller settings form would show up here.
        EXPECT_EQ(view->height(), view->layout()->totalHeightForWidth(360));
        savePng(window, "translate-popover-after-settings.png");
        // The short reply must not be stretched to fill room the settings form had used.
        EXPECT_LT(view->translationSection()->height(), 90);
    }
}

TEST(TranslatePopoverView, LongTranslationScrollsPastTheLimit)
{
    TranslationFixture f;
    f.keys.saveAPIKey(QStringLiteral("sk-1"), TranslationProvider::chatgpt);
    f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("chatgpt"));
    // The doubled backslash puts the two characters \n into the JSON, which its parser turns into
    // a line break. The translation thus has 60 lines, which would have little more than 4 pixels
    // each in a height of 260, so the limit is surely reached.
    f.sim.network.answer(translationViewsReply(QByteArray("Zeile\\n").repeated(60)));
    TranslatePopoverView view(f.services(), QStringLiteral("Line"), {});
    f.settle();
    EXPECT_EQ(view.translationScroll()->height(), 260);
}

TEST(TranslationSettingsView, ShowsTheFormForEachProviderAndRendersToPngs)
{
    TranslationFixture f;
    // An AI provider with a stored key.
    f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("openrouter"));
    f.keys.saveAPIKey(QStringLiteral("sk-or-secret"), TranslationProvider::openrouter);
    // Each form as the popover shows it, opened with its gear.
    const auto openSettings = [&f] {
        // Clicks the gear before the popover has a window, so the form is already open when the
        // caller wraps it. The caller must hand the returned pointer to a PopoverWindow.
        auto* popover = new TranslatePopoverView(f.services(), QStringLiteral("Hello"), {});
        popover->settingsButton()->click();
        return popover;
    };
    {
        TranslatePopoverView* popover = openSettings();
        PopoverWindow window(popover);
        TranslationSettingsView* view = popover->settingsView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->savedBadge()->isVisibleTo(view));
        EXPECT_TRUE(view->removeButton()->isVisibleTo(view));
        // The field stays empty although a key is stored. The badge, the Remove button and the
        // placeholder tell the user about it, and the loop below checks that no label spells it
        // out.
        EXPECT_EQ(view->keyField()->text(), QString());
        EXPECT_EQ(view->keyField()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(view->keyField()->placeholderText(),
                  QStringLiteral("Enter a new key to replace the stored one"));
        EXPECT_EQ(view->keyHint()->text(),
                  QStringLiteral("Get a key at openrouter.ai/keys. Stored in your keyring."));
        EXPECT_EQ(view->modelField()->placeholderText(), QStringLiteral("google/gemini-3.1-flash-lite"));
        EXPECT_FALSE(view->systemNote()->isVisibleTo(view));
        EXPECT_FALSE(view->resetButton()->isVisibleTo(view));
        // Nothing has been edited yet, so there is nothing to save. The same button is enabled
        // further down once the model has been changed.
        EXPECT_FALSE(view->saveButton()->isEnabled());
        EXPECT_FALSE(view->warning()->isVisibleTo(view));
        for (const QLabel* label : view->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(QStringLiteral("sk-or-secret")));
        savePng(window, "translation-settings-openrouter-saved.png");
        // Typing enables Save and Reset; the eye shows what was typed.
        view->modelField()->setText(QStringLiteral("openai/gpt-5"));
        // QLineEdit emits textEdited for user input but not for setText, so the signal is sent by
        // hand to stand for typing.
        emit view->modelField()->textEdited(view->modelField()->text());
        view->showKeyButton()->click();
        EXPECT_EQ(view->keyField()->echoMode(), QLineEdit::Normal);
        EXPECT_TRUE(view->resetButton()->isVisibleTo(view));
        EXPECT_TRUE(view->saveButton()->isEnabled());
    }
    // No provider chosen yet on a desktop without a translation service (the stored default
    // "apple"): the popover opens the settings by itself once on screen, instead of failing;
    // the picker does not offer the missing service and the note says why.
    {
        f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("apple"));
        // The network log carries over from the block before, so the count is taken first and
        // compared afterwards. The system service has not been used in this test, so its log can
        // be checked for being empty.
        const std::size_t requests = f.sim.network.requests().size();
        auto* popover = new TranslatePopoverView(f.services(), QStringLiteral("Hello"), {});
        PopoverWindow window(popover);
        f.settle();
        TranslationSettingsView* view = popover->settingsView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(popover->titleLabel()->text(), QStringLiteral("Translating…"))
            << "the popover's own status is left as it was, never \"Translation failed\"";
        EXPECT_EQ(f.sim.network.requests().size(), requests);
        EXPECT_TRUE(f.sim.translation.requests().empty());
        QStringList offered;
        for (int i = 0; i < view->providerPicker()->count(); ++i)
            offered << view->providerPicker()->itemText(i);
        EXPECT_EQ(offered, (QStringList{QStringLiteral("ChatGPT"), QStringLiteral("Gemini"),
                                        QStringLiteral("Claude"), QStringLiteral("OpenRouter")}));
        // An index of -1 means no current item, which is what makes the combo box show its
        // placeholder.
        EXPECT_EQ(view->providerPicker()->currentIndex(), -1);
        EXPECT_EQ(view->providerPicker()->placeholderText(), QStringLiteral("Choose a provider"));
        EXPECT_TRUE(view->systemNote()->isVisibleTo(view));
        EXPECT_EQ(
            view->systemNote()->text(),
            QStringLiteral("This system has no translation service of its own. Choose an AI provider and add "
                           "its key."));
        EXPECT_FALSE(view->keyBlock()->isVisibleTo(view));
        EXPECT_FALSE(view->modelBlock()->isVisibleTo(view));
        savePng(window, "translation-settings-choose-provider.png");
        // Choosing a provider in the picker stores it at once.
        view->providerPicker()->setCurrentIndex(1);
        emit view->providerPicker()->activated(1);
        EXPECT_EQ(f.preferences.value(PreferenceKeys::translationProvider), QStringLiteral("gemini"));
        EXPECT_TRUE(view->keyBlock()->isVisibleTo(view));
        EXPECT_FALSE(view->systemNote()->isVisibleTo(view));
    }
    // Where the desktop has a service, "System" is offered and chosen like any other.
    {
        // The picker left "gemini" stored in the block before, so the provider is set back first.
        f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("apple"));
        f.sim.translation.available = true;
        TranslatePopoverView* popover = openSettings();
        PopoverWindow window(popover);
        TranslationSettingsView* view = popover->settingsView();
        ASSERT_NE(view, nullptr);
        // The four AI providers from before plus "System".
        EXPECT_EQ(view->providerPicker()->count(), 5);
        EXPECT_EQ(view->providerPicker()->currentText(), QStringLiteral("System"));
        EXPECT_EQ(view->systemNote()->text(),
                  QStringLiteral("The system's own translation service is used. No API key required."));
        // Unlike the untouched OpenRouter form, this one has Save enabled without any edit.
        EXPECT_TRUE(view->saveButton()->isEnabled());
        f.settle();
    }
}

}  // namespace
