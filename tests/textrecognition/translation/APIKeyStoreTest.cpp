#include "diagnostics/QtPrinters.h"
#include "platform/secrets/linux/LibsecretStore.h"
#include "textrecognition/translation/KeyringSession.h"
#include "textrecognition/translation/TranslationFixture.h"
#include "textrecognition/translation/TranslationSettingsView.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString kService = QString::fromLatin1(APIKeyStore::service);

// The store's operations and their edge cases, on any secret store.
void checkKeyStore(SecretStore& secrets)
{
    APIKeyStore keys(secrets);
    const auto stored = [&](TranslationProvider provider) {
        QByteArray data;
        return secrets.read(kService, APIKeyStore::account(provider), data).ok() ? std::optional(data)
                                                                                 : std::nullopt;
    };
    // Saving creates the item, trimmed; saving again replaces its data.
    EXPECT_FALSE(keys.hasAPIKey(TranslationProvider::chatgpt));
    EXPECT_TRUE(keys.saveAPIKey(QStringLiteral(" \tsk-one two\n"), TranslationProvider::chatgpt));
    EXPECT_EQ(keys.readAPIKey(TranslationProvider::chatgpt), QStringLiteral("sk-one two"));
    EXPECT_TRUE(keys.saveAPIKey(QStringLiteral("sk-second"), TranslationProvider::chatgpt));
    EXPECT_EQ(stored(TranslationProvider::chatgpt), QByteArray("sk-second"));
    EXPECT_TRUE(keys.hasAPIKey(TranslationProvider::chatgpt));
    // A blank key is accepted and stores nothing.
    EXPECT_TRUE(keys.saveAPIKey(QStringLiteral("  \n"), TranslationProvider::chatgpt));
    EXPECT_EQ(stored(TranslationProvider::chatgpt), QByteArray("sk-second"));
    // The providers' keys are independent.
    EXPECT_TRUE(keys.saveAPIKey(QStringLiteral("AIza-g"), TranslationProvider::gemini));
    EXPECT_TRUE(keys.deleteAPIKey(TranslationProvider::chatgpt));
    EXPECT_EQ(keys.readAPIKey(TranslationProvider::chatgpt), std::nullopt);
    EXPECT_FALSE(keys.hasAPIKey(TranslationProvider::chatgpt));
    EXPECT_EQ(keys.readAPIKey(TranslationProvider::gemini), QStringLiteral("AIza-g"));
    // Deleting what is not there succeeds.
    EXPECT_TRUE(keys.deleteAPIKey(TranslationProvider::claude));
    // An item of white space written by another tool reads back as it is but is no key.
    ASSERT_TRUE(secrets.add(kService, APIKeyStore::account(TranslationProvider::openrouter), " \t ").ok());
    EXPECT_EQ(keys.readAPIKey(TranslationProvider::openrouter), QStringLiteral(" \t "));
    EXPECT_FALSE(keys.hasAPIKey(TranslationProvider::openrouter));
    // The system provider has no key.
    EXPECT_FALSE(keys.saveAPIKey(QStringLiteral("x"), TranslationProvider::apple));
    EXPECT_FALSE(keys.deleteAPIKey(TranslationProvider::apple));
    EXPECT_EQ(keys.readAPIKey(TranslationProvider::apple), std::nullopt);
    EXPECT_FALSE(keys.hasAPIKey(TranslationProvider::apple));
}

TEST(APIKeyStore, KeepsOneTrimmedKeyPerProvider)
{
    SimSecretStore secrets;
    checkKeyStore(secrets);
    EXPECT_EQ(secrets.label(kService, QStringLiteral("gemini.api_key")),
              QStringLiteral("Tervalin translation key (Gemini)"));
    // The system provider never reaches the keyring.
    SimSecretStore untouched;
    APIKeyStore keys(untouched);
    keys.saveAPIKey(QStringLiteral("x"), TranslationProvider::apple);
    keys.hasAPIKey(TranslationProvider::apple);
    keys.deleteAPIKey(TranslationProvider::apple);
    EXPECT_EQ(untouched.calls(), 0);
}

TEST(APIKeyStore, RefusedOrUnreadableKeyringCountsAsNoKey)
{
    SimSecretStore secrets;
    APIKeyStore keys(secrets);
    ASSERT_TRUE(keys.saveAPIKey(QStringLiteral("sk-old"), TranslationProvider::claude));
    // An update refused for another reason than a missing item: no add is tried.
    secrets.updateFailure = SecretOutcome::failure(QStringLiteral("locked"));
    EXPECT_FALSE(keys.saveAPIKey(QStringLiteral("sk-new"), TranslationProvider::claude));
    EXPECT_EQ(secrets.data(kService, QStringLiteral("anthropic.api_key")), QByteArray("sk-old"));
    secrets.updateFailure.reset();
    secrets.addFailure = SecretOutcome::failure(QStringLiteral("no keyring"));
    EXPECT_FALSE(keys.saveAPIKey(QStringLiteral("sk-new"), TranslationProvider::chatgpt));
    secrets.readFailure = SecretOutcome::failure(QStringLiteral("locked"));
    EXPECT_EQ(keys.readAPIKey(TranslationProvider::claude), std::nullopt);
    EXPECT_FALSE(keys.hasAPIKey(TranslationProvider::claude));
    secrets.removeFailure = SecretOutcome::failure(QStringLiteral("locked"));
    EXPECT_FALSE(keys.deleteAPIKey(TranslationProvider::claude));
}

// The store over the desktop's real Secret Service; with the service gone, saving fails and
// the settings say so.
TEST(APIKeyStore, WorksOnASecretServiceAndWarnsWithoutOne)
{
    KeyringSession session;
    if (!session.isReady())
        GTEST_SKIP() << "no dbus-daemon or gnome-keyring-daemon";
    LibsecretStore secrets;
    checkKeyStore(secrets);

    TranslationFixture f;
    f.preferences.set(PreferenceKeys::translationProvider, QStringLiteral("gemini"));
    APIKeyStore keys(secrets);
    TranslationSettingsView view(TranslationSettingsState::Services{.preferences = f.preferences,
                                                                    .keys = keys,
                                                                    .system = f.sim.translation,
                                                                    .scheduler = f.sim.scheduler});
    EXPECT_TRUE(view.savedBadge()->isVisibleTo(&view));

    session.stopKeyring();
    EXPECT_FALSE(keys.saveAPIKey(QStringLiteral("AIza-new"), TranslationProvider::gemini));
    EXPECT_EQ(keys.readAPIKey(TranslationProvider::gemini), std::nullopt);
    view.keyField()->setText(QStringLiteral("AIza-new"));
    emit view.keyField()->textEdited(view.keyField()->text());
    view.saveButton()->click();
    EXPECT_TRUE(view.warning()->isVisibleTo(&view));
    EXPECT_EQ(view.keyField()->text(), QStringLiteral("AIza-new"));
    EXPECT_FALSE(view.savedBadge()->isVisibleTo(&view));
}

}  // namespace
