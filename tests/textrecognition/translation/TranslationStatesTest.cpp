#include "diagnostics/QtPrinters.h"
#include "textrecognition/translation/TranslationFixture.h"
#include "textrecognition/translation/TranslationSettingsState.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Status = TranslatePopoverState::Status;
using SaveStatus = TranslationSettingsState::SaveStatus;

SimNetworkAnswer reply(const QString& content, std::chrono::milliseconds delay = 0ms)
{
    SimNetworkAnswer answer;
    answer.body = R"({"choices":[{"message":{"content":")" + content.toUtf8() + R"("}}]})";
    answer.delay = delay;
    return answer;
}

// What a runner reported.
struct Reports {
    explicit Reports(TranslationRunner& runner)
    {
        QObject::connect(&runner, &TranslationRunner::translated, &runner,
                         [this](const QString& text, const QString& source, const QString& target) {
                             lines << QStringLiteral("translated %1 %2 %3").arg(text, source, target);
                         });
        QObject::connect(&runner, &TranslationRunner::failed, &runner,
                         [this](const QString& message) { lines << QStringLiteral("failed ") + message; });
    }
    QStringList lines;
};

TEST(TranslationRunner, RunsOncePerKeyAndDropsWhatASupersededRunReports)
{
    TranslationFixture f;
    f.keys.saveAPIKey(QStringLiteral("sk-1"), TranslationProvider::chatgpt);
    TranslationRunner runner(TranslationRunner::Services{
        .system = f.sim.translation, .ai = f.ai, .keys = f.keys, .queue = f.services().queue});
    Reports reports(runner);
    const QString text = QStringLiteral(" Good morning\n");
    const TranslationRunner::Key first{TranslationProvider::chatgpt, QStringLiteral("de-DE"), 0};

    // A slow first run, superseded by a new attempt before it answers.
    f.sim.network.answer(reply(QStringLiteral("late"), 1000ms));
    f.sim.network.answer(reply(QStringLiteral("Guten Morgen"), 2000ms));
    runner.apply(text, first);
    runner.apply(text, TranslationRunner::Key{TranslationProvider::chatgpt, QStringLiteral("de-DE"), 1});
    f.settle(3000ms);
    EXPECT_EQ(reports.lines, QStringList{QStringLiteral("translated Guten Morgen  de-DE")});
    const std::vector<NetworkRequest> requests = f.sim.network.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].cancellation->isCancelled());
    // The text is sent as it stands.
    EXPECT_TRUE(requests[1].body.contains("Good morning\\n\"")) << requests[1].body.constData();

    // The same key, or another text alone, starts nothing; after stop() the same key runs again.
    runner.apply(QStringLiteral("Other"), TranslationRunner::Key{TranslationProvider::chatgpt, "de-DE", 1});
    EXPECT_EQ(f.sim.network.requests().size(), 2u);
    runner.stop();
    f.sim.network.answer(reply(QStringLiteral("Hallo")));
    runner.apply(text, TranslationRunner::Key{TranslationProvider::chatgpt, "de-DE", 1});
    f.settle();
    EXPECT_EQ(f.sim.network.requests().size(), 3u);
    EXPECT_EQ(reports.lines.last(), QStringLiteral("translated Hallo  de-DE"));
}

TEST(TranslationRunner, ReportsForEachPath)
{
    struct Case {
        const char* name;
        TranslationProvider provider;
        std::optional<QString> text;
        bool systemAvailable;
        bool key;
        QString target;
        QStringList reports;
        size_t aiRequests;
        size_t systemRequests;
    };
    const Case cases[] = {
        {"blank text", TranslationProvider::chatgpt, QStringLiteral(" \n "), true, true, {}, {}, 0, 0},
        {"no text", TranslationProvider::apple, std::nullopt, true, true, {}, {}, 0, 0},
        {"missing key",
         TranslationProvider::openrouter,
         QStringLiteral("Hi"),
         true,
         false,
         {},
         {QStringLiteral("failed Missing API key for OpenRouter. Open settings to add one.")},
         0,
         0},
        {"no system service",
         TranslationProvider::apple,
         QStringLiteral("Hi"),
         false,
         true,
         {},
         {QStringLiteral(
             "failed System translation is not available on this computer. Open settings to choose "
             "a provider.")},
         0,
         0},
        {"system service",
         TranslationProvider::apple,
         QStringLiteral("Bonjour"),
         true,
         true,
         QStringLiteral(" "),
         {QStringLiteral("translated Hallo fr-Latn-FR de-DE")},
         0,
         1},
        {"ai",
         TranslationProvider::claude,
         QStringLiteral("Bonjour"),
         true,
         true,
         QString(),
         {QStringLiteral("failed Invalid response from Claude")},
         1,
         0},
    };
    for (const Case& c : cases) {
        TranslationFixture f;
        f.sim.translation.available = c.systemAvailable;
        f.sim.translation.answer(
            {.response = {QStringLiteral("Hallo"), QStringLiteral("fr"), QStringLiteral("de-DE")},
             .error = std::nullopt,
             .delay = 0ms});
        f.sim.network.answer(reply(QStringLiteral("Hallo")));
        if (c.key)
            f.keys.saveAPIKey(QStringLiteral("key"), c.provider);
        TranslationRunner runner(TranslationRunner::Services{
            .system = f.sim.translation, .ai = f.ai, .keys = f.keys, .queue = f.services().queue});
        Reports reports(runner);
        runner.apply(c.text, TranslationRunner::Key{c.provider, c.target, 0});
        EXPECT_TRUE(reports.lines.isEmpty()) << c.name << ": reports come after apply() returns";
        f.settle();
        EXPECT_EQ(reports.lines, c.reports) << c.name;
        EXPECT_EQ(f.sim.network.requests().size(), c.aiRequests) << c.name;
        EXPECT_EQ(f.sim.translation.requests().size(), c.systemRequests) << c.name;
        if (c.systemRequests) {  // a blank target is the service's choice
            EXPECT_EQ(f.sim.translation.requests().front().targetLanguage, QString()) << c.name;
        }
    }
}

struct PopoverFixture : TranslationFixture {
    PopoverFixture()
    {
        keys.saveAPIKey(QStringLiteral("sk-1"), TranslationProvider::chatgpt);
        preferences.set(PreferenceKeys::translationProvider, QStringLiteral("chatgpt"));
    }
    std::unique_ptr<TranslatePopoverState> open(std::optional<QString> text = QStringLiteral("Good morning"))
    {
        return std::make_unique<TranslatePopoverState>(services(), std::move(text),
                                                       [this](bool shown) { visibility << shown; });
    }
    QList<bool> visibility;
};

TEST(TranslatePopoverState, StatusFollowsTheRunAndEveryResultIsCopied)
{
    PopoverFixture f;
    f.sim.network.answer(reply(QStringLiteral("Guten Morgen")));
    auto state = f.open();
    EXPECT_EQ(state->status(), Status::translating);
    EXPECT_EQ(state->title(), QStringLiteral("Translating…"));
    f.settle();
    EXPECT_EQ(state->status(), Status::done);
    EXPECT_EQ(state->title(), QStringLiteral("Translated"));
    EXPECT_EQ(f.sim.pasteboard.string(), QStringLiteral("Guten Morgen"));
    EXPECT_TRUE(f.logLines().contains(
        QStringLiteral("TRANS Translate done provider=ChatGPT source=? target=de chars=12")));

    // Another target: a new run, which fails; the clipboard keeps the last translation.
    SimNetworkAnswer refused;
    refused.status = 401;
    refused.body = R"({"error":{"message":"Invalid key"}})";
    f.sim.network.answer(refused);
    state->selectTargetLanguage(QStringLiteral("fr-FR"));
    EXPECT_EQ(state->status(), Status::translating);
    f.settle();
    EXPECT_EQ(state->status(), Status::failed);
    EXPECT_EQ(state->subtitle(), QStringLiteral("Invalid key"));
    EXPECT_EQ(f.sim.pasteboard.string(), QStringLiteral("Guten Morgen"));
    EXPECT_TRUE(f.logLines().contains(
        QStringLiteral("ERR Translate failed provider=ChatGPT target=\"fr-FR\" error=Invalid key")));

    // Choosing what is already chosen changes nothing.
    const int attempt = state->translationAttempt();
    state->selectTargetLanguage(QStringLiteral("fr-FR"));
    state->selectProvider(TranslationProvider::chatgpt);
    EXPECT_EQ(state->translationAttempt(), attempt);
    EXPECT_EQ(f.sim.network.requests().size(), 2u);
}

TEST(TranslatePopoverState, BlankTextShowsNoTextAndRunsNothing)
{
    PopoverFixture f;
    for (const std::optional<QString>& text :
         {std::optional<QString>(QStringLiteral(" \n\t ")), std::optional<QString>()}) {
        auto state = f.open(text);
        f.settle();
        EXPECT_EQ(state->status(), Status::noText);
        EXPECT_EQ(state->title(), QStringLiteral("No text found"));
        EXPECT_EQ(state->subtitle(), QStringLiteral("Try selecting a different area"));
    }
    EXPECT_TRUE(f.sim.network.requests().empty());
    EXPECT_TRUE(f.logLines().filter(QStringLiteral("Translate ")).isEmpty());
}

TEST(TranslatePopoverState, SourceFlagStaysForANewTargetOnly)
{
    PopoverFixture f;
    f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("apple"));
    f.sim.translation.available = true;
    const SimSystemTranslationAnswer french{
        .response = {QStringLiteral("Hallo"), QStringLiteral("fr"), QStringLiteral("de")},
        .error = {},
        .delay = 0ms};
    f.sim.translation.answer(french);
    auto state = f.open(QStringLiteral("Bonjour"));
    f.settle();
    const QString frenchFlag = QString::fromUcs4(U"\U0001F1EB\U0001F1F7");
    EXPECT_EQ(state->sourceFlag(), frenchFlag);
    state->selectTargetLanguage(QStringLiteral("it-IT"));
    EXPECT_EQ(state->status(), Status::translating);
    EXPECT_EQ(state->sourceFlag(), frenchFlag);
    f.settle();  // the script is used up: this run fails
    state->selectProvider(TranslationProvider::chatgpt);
    EXPECT_EQ(state->sourceFlag(), std::nullopt);
    // A stored provider that names none reads as the system one.
    f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("ChatGPT"));
    EXPECT_EQ(state->provider(), TranslationProvider::apple);
}

TEST(TranslatePopoverState, SettingsStopTheRunAndClosingThemRunsAgain)
{
    PopoverFixture f;
    f.sim.network.answer(reply(QStringLiteral("spät"), 5000ms));
    auto state = f.open();
    state->openSettings();
    EXPECT_EQ(f.visibility, QList<bool>{true});
    EXPECT_TRUE(f.sim.network.requests().front().cancellation->isCancelled());
    f.settle(6000ms);
    EXPECT_EQ(state->status(), Status::translating);
    EXPECT_EQ(f.sim.pasteboard.string(), std::nullopt);
    f.sim.network.answer(reply(QStringLiteral("Guten Morgen")));
    state->closeSettings();
    EXPECT_EQ(f.visibility, (QList<bool>{true, false}));
    f.settle();
    EXPECT_EQ(f.sim.network.requests().size(), 2u);
    EXPECT_EQ(state->translatedText(), QStringLiteral("Guten Morgen"));
}

TEST(TranslatePopoverState, WithoutAUsableProviderTheSettingsOpenInsteadOfAFailure)
{
    struct Case {
        const char* name;
        const char* stored;
        bool systemAvailable;
        std::optional<QString> text;
        bool opensSettings;
    };
    const Case cases[] = {
        {"never chosen, no system service", "apple", false, QStringLiteral("Good morning"), true},
        {"a system service", "apple", true, QStringLiteral("Good morning"), false},
        {"nothing to translate", "apple", false, QStringLiteral("  "), false},
        {"an AI provider", "chatgpt", false, QStringLiteral("Good morning"), false},
    };
    for (const Case& c : cases) {
        PopoverFixture f;
        f.preferences.set(PreferenceKeys::translationProvider, QString::fromLatin1(c.stored));
        f.sim.translation.available = c.systemAvailable;
        auto state = f.open(c.text);
        EXPECT_FALSE(state->showingSettings()) << c.name << ": the settings open once on screen";
        f.settle();
        EXPECT_EQ(state->showingSettings(), c.opensSettings) << c.name;
        EXPECT_EQ(f.visibility, c.opensSettings ? QList<bool>{true} : QList<bool>{}) << c.name;
        if (c.opensSettings) {
            EXPECT_EQ(state->translationError(), std::nullopt) << c.name;
            EXPECT_TRUE(f.sim.translation.requests().empty()) << c.name;
            // Choosing a provider there and closing the settings translates with it.
            f.sim.network.answer(reply(QStringLiteral("Guten Morgen")));
            state->selectProvider(TranslationProvider::chatgpt);
            state->closeSettings();
            f.settle();
            EXPECT_EQ(state->translatedText(), QStringLiteral("Guten Morgen")) << c.name;
        }
    }
}

TEST(TranslatePopoverState, DelayedStepsOutliveNothing)
{
    PopoverFixture f;
    f.sim.network.answer(reply(QStringLiteral("Guten Morgen")));
    auto state = f.open();
    f.settle();
    // Two presses 0.5 s apart: the mark goes 1.2 s after the first.
    state->copyTranslation();
    f.settle(500ms);
    state->copyTranslation();
    f.settle(700ms);
    EXPECT_FALSE(state->justCopied());
    // A popover closed before its delayed steps and its request end.
    state->copyTranslation();
    f.sim.network.answer(reply(QStringLiteral("zu spät"), 1000ms));
    state->selectTargetLanguage(QStringLiteral("fr-FR"));
    f.sim.pasteboard.clearContents();
    state.reset();
    f.settle(2000ms);
    EXPECT_EQ(f.sim.pasteboard.string(), std::nullopt);
}

struct SettingsFixture : TranslationFixture {
    std::unique_ptr<TranslationSettingsState> open()
    {
        auto state = std::make_unique<TranslationSettingsState>(TranslationSettingsState::Services{
            .preferences = preferences, .keys = keys, .system = sim.translation, .scheduler = sim.scheduler});
        QObject::connect(state.get(), &TranslationSettingsState::finished, [this] { ++finished; });
        state->reload();
        return state;
    }
    int finished = 0;
};

TEST(TranslationSettingsState, SaveEnabledFollowsTheFormsEndStates)
{
    struct Case {
        const char* name;
        QString provider;
        QString storedModel;
        bool saveEnabled;
    };
    const Case cases[] = {
        {"system provider", QStringLiteral("apple"), {}, true},
        {"unknown provider", QStringLiteral("ChatGPT"), {}, true},
        {"ai, nothing stored", QStringLiteral("gemini"), {}, false},
        // Loading a stored override is an edit of the field.
        {"ai, stored override", QStringLiteral("gemini"), QStringLiteral("gemini-2.5-pro"), true},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        f.preferences.set(PreferenceKeys::translationProvider, c.provider);
        f.preferences.set(PreferenceKeys::translationModelGemini, c.storedModel);
        auto state = f.open();
        EXPECT_EQ(state->isSaveEnabled(), c.saveEnabled) << c.name;
        EXPECT_EQ(state->modelID(), c.storedModel) << c.name;
        EXPECT_EQ(state->canResetModel(), !c.storedModel.isEmpty()) << c.name;
    }
}

TEST(TranslationSettingsState, SaveStoresKeyAndModelThenCloses)
{
    SettingsFixture f;
    auto state = f.open();
    EXPECT_EQ(state->provider(), TranslationProvider::apple);
    EXPECT_EQ(
        state->systemNote(),
        QStringLiteral(
            "This system has no translation service of its own. Choose an AI provider and add its key."));
    // Picking a provider stores it at once.
    state->selectProvider(TranslationProvider::claude);
    EXPECT_EQ(f.preferences.value(PreferenceKeys::translationProvider), QStringLiteral("claude"));
    EXPECT_FALSE(state->isSaveEnabled());
    EXPECT_EQ(state->keyPlaceholder(), QStringLiteral("sk-ant-…"));

    state->setAPIKey(QStringLiteral("  sk-ant-secret \n"));
    state->setModelID(QStringLiteral(" claude-opus "));
    EXPECT_TRUE(state->isSaveEnabled());
    state->save();
    EXPECT_EQ(f.keys.readAPIKey(TranslationProvider::claude), QStringLiteral("sk-ant-secret"));
    EXPECT_EQ(f.preferences.value(PreferenceKeys::translationModelClaude), QStringLiteral("claude-opus"));
    // The emptied field counts as an edit: Save is enabled again and the status is idle.
    EXPECT_EQ(state->apiKey(), QString());
    EXPECT_TRUE(state->isSaveEnabled());
    EXPECT_EQ(state->saveStatus(), SaveStatus::idle);
    f.settle(799ms);
    EXPECT_EQ(f.finished, 0);
    f.settle(1ms);
    EXPECT_EQ(f.finished, 1);

    // Opened again: the key is stored, never shown.
    auto again = f.open();
    EXPECT_TRUE(again->hasAPIKey());
    EXPECT_EQ(again->apiKey(), QString());
    EXPECT_EQ(again->keyPlaceholder(), QStringLiteral("Enter a new key to replace the stored one"));
    // Reset and an empty key field: only the model goes back to the default; the key stays.
    again->resetModel();
    again->save();
    EXPECT_EQ(TranslationProviders::effectiveModel(f.preferences, TranslationProvider::claude),
              QStringLiteral("claude-haiku-4-5-20251001"));
    EXPECT_TRUE(f.keys.hasAPIKey(TranslationProvider::claude));
    again->removeKey();
    EXPECT_FALSE(f.keys.hasAPIKey(TranslationProvider::claude));
    // A form closed before its delayed close is no crash.
    again->setAPIKey(QStringLiteral("sk-ant-2"));
    again->save();
    again.reset();
    f.settle(1000ms);
}

TEST(TranslationSettingsState, RefusedKeyWarnsUntilTheNextEdit)
{
    SettingsFixture f;
    f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("openrouter"));
    auto state = f.open();
    f.sim.secrets.addFailure = SecretOutcome::failure(QStringLiteral("no keyring"));
    state->setAPIKey(QStringLiteral("sk-or-1"));
    state->setModelID(QStringLiteral("x/y"));
    state->save();
    EXPECT_EQ(state->saveStatus(), SaveStatus::failed);
    EXPECT_EQ(state->apiKey(), QStringLiteral("sk-or-1"));
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(f.preferences.value(PreferenceKeys::translationModelOpenRouter), QStringLiteral("x/y"));
    f.settle(1000ms);
    EXPECT_EQ(f.finished, 0);
    state->setModelID(QStringLiteral("x/z"));
    EXPECT_EQ(state->saveStatus(), SaveStatus::idle);
}

}  // namespace
