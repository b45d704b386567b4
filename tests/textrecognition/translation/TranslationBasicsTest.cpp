#include "diagnostics/QtPrinters.h"
#include "textrecognition/translation/LanguageTags.h"
#include "textrecognition/translation/TargetLanguageOption.h"
#include "textrecognition/translation/TranslationFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(TranslationProvider, StoredTextsThatNameNoProviderCountAsTheSystemOne)
{
    const std::pair<QString, TranslationProvider> cases[] = {
        {QStringLiteral("apple"), TranslationProvider::apple},
        {QStringLiteral("chatgpt"), TranslationProvider::chatgpt},
        {QStringLiteral("gemini"), TranslationProvider::gemini},
        {QStringLiteral("claude"), TranslationProvider::claude},
        {QStringLiteral("openrouter"), TranslationProvider::openrouter},
        {QStringLiteral("ChatGPT"), TranslationProvider::apple},
        {QStringLiteral(" chatgpt"), TranslationProvider::apple},
        {QString(), TranslationProvider::apple},
    };
    for (const auto& [raw, provider] : cases)
        EXPECT_EQ(TranslationProviders::fromStored(raw), provider) << raw.toStdString();
    EXPECT_EQ(TranslationProviders::displayName(TranslationProvider::apple), QStringLiteral("System"));
    EXPECT_EQ(TranslationProviders::rawValue(TranslationProvider::apple), QStringLiteral("apple"));
}

TEST(TranslationProvider, ModelOverrideIsStoredTrimmedAndBlankMeansTheDefault)
{
    struct Case {
        QString stored;   // written straight to the preference
        QString written;  // through setModelOverride, when set
        QString readBack;
        QString effective;
    };
    const Case cases[] = {
        {QStringLiteral("  gpt-x \n"), {}, QStringLiteral("  gpt-x \n"), QStringLiteral("gpt-x")},
        {QStringLiteral(" \n "), {}, QStringLiteral(" \n "), QStringLiteral("gpt-5.4-mini")},
        {{}, QStringLiteral("  gpt-y  "), QStringLiteral("gpt-y"), QStringLiteral("gpt-y")},
        {QStringLiteral("gpt-x"), QStringLiteral("   "), QString(), QStringLiteral("gpt-5.4-mini")},
    };
    for (const Case& c : cases) {
        TranslationFixture f;
        f.preferences.set(PreferenceKeys::translationModelChatGPT, c.stored);
        if (!c.written.isNull())
            TranslationProviders::setModelOverride(f.preferences, TranslationProvider::chatgpt, c.written);
        EXPECT_EQ(TranslationProviders::modelOverride(f.preferences, TranslationProvider::chatgpt),
                  c.readBack);
        EXPECT_EQ(TranslationProviders::effectiveModel(f.preferences, TranslationProvider::chatgpt),
                  c.effective);
    }
    // The system provider has no override to read or write.
    TranslationFixture f;
    TranslationProviders::setModelOverride(f.preferences, TranslationProvider::apple, QStringLiteral("x"));
    EXPECT_EQ(TranslationProviders::modelOverride(f.preferences, TranslationProvider::apple), QString());
    EXPECT_EQ(TranslationProviders::effectiveModel(f.preferences, TranslationProvider::apple), QString());
}

TEST(TargetLanguageOption, ListStartsWithAutomaticAndLookupFallsBackToIt)
{
    const QList<TargetLanguageOption>& all = TargetLanguageOption::all();
    ASSERT_EQ(all.size(), 30);
    EXPECT_EQ(all.first(), (TargetLanguageOption{QString(), QStringLiteral("Automatic"), std::nullopt}));
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_TRUE(all[i].flag.has_value()) << all[i].id.toStdString();
    EXPECT_EQ(all[1].flag, QString::fromUcs4(U"\U0001F1FA\U0001F1F8"));  // en-US
    EXPECT_EQ(targetLanguageOption(QStringLiteral("pt-BR")).displayName,
              QStringLiteral("Portuguese (Brazil)"));
    for (const QString& id : {QString(), QStringLiteral("de"), QStringLiteral("en-us")})
        EXPECT_EQ(targetLanguageOption(id).displayName, QStringLiteral("Automatic")) << id.toStdString();
}

TEST(LanguageTags, TagsAndFlagsUseLikelySubtags)
{
    struct Case {
        QString identifier;
        std::optional<QString> tag;
        std::optional<QString> flag;
    };
    const Case cases[] = {
        {QStringLiteral("en-US"), QStringLiteral("en-US"), QString::fromUcs4(U"\U0001F1FA\U0001F1F8")},
        // Without a region the likely one gives the flag.
        {QStringLiteral("de"), QStringLiteral("de-Latn-DE"), QString::fromUcs4(U"\U0001F1E9\U0001F1EA")},
        {QStringLiteral("zh-Hant"), QStringLiteral("zh-Hant-TW"), QString::fromUcs4(U"\U0001F1F9\U0001F1FC")},
        // A numeric region has no flag.
        {QStringLiteral("es-419"), QStringLiteral("es-419"), std::nullopt},
        {QString(), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageTag(c.identifier), c.tag) << c.identifier.toStdString();
        EXPECT_EQ(flagEmoji(languageTag(c.identifier)), c.flag) << c.identifier.toStdString();
    }
    EXPECT_EQ(flagEmoji(std::nullopt), std::nullopt);
    EXPECT_EQ(regionFlag(QStringLiteral("usa")), std::nullopt);
}

}  // namespace
