#pragma once

#include "base/MainQueue.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/systemlog/SystemLog.h"
#include "support/TempRoot.h"
#include "textrecognition/translation/AITranslator.h"
#include "textrecognition/translation/APIKeyStore.h"
#include "textrecognition/translation/TranslatePopoverState.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <chrono>

// The translation parts over the simulated platform, on virtual time: its network, keyring,
// system translation service and clipboard, with the main queue for reports.
struct TranslationFixture {
    TranslationFixture()
    {
        // The interface language is English and the user prefers German, so that target
        // names and the Automatic target are fixed.
    }
    // Answers still queued for the main thread arrive while what they report to and log to
    // exists, never in the next test.
    ~TranslationFixture() { QCoreApplication::processEvents(); }

    AITranslator::Services aiServices(Network& network)
    {
        return AITranslator::Services{
            .network = network,
            .preferences = preferences,
            .keys = keys,
            .debugLog = debugLog,
            .endpoints = {.openAI = QStringLiteral("https://openai.test"),
                          .gemini = QStringLiteral("https://gemini.test"),
                          .anthropic = QStringLiteral("https://anthropic.test"),
                          .openRouter = QStringLiteral("https://openrouter.test"),
                          .referer = QStringLiteral("https://tervalin.app")},
            .queue = [](std::function<void()> work) { MainQueue::async(std::move(work)); },
            .preferredLanguages = [this] { return preferredLanguages; },
            .interfaceLanguage = [] { return QStringLiteral("en"); },
        };
    }

    TranslationServices services()
    {
        return TranslationServices{
            .preferences = preferences,
            .keys = keys,
            .system = sim.translation,
            .ai = ai,
            .pasteboard = sim.pasteboard,
            .debugLog = debugLog,
            .scheduler = sim.scheduler,
            .queue = [](std::function<void()> work) { MainQueue::async(std::move(work)); }};
    }

    // Runs what the main queue and the virtual clock have due.
    void settle(std::chrono::milliseconds by = std::chrono::milliseconds(0))
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            sim.scheduler.advance(i == 0 ? by : std::chrono::milliseconds(0));
        }
        QCoreApplication::processEvents();
    }

    // The debug-log lines written so far.
    QStringList logLines()
    {
        debugLog.flushLog();
        QStringList lines;
        for (const SystemLogEntry& entry :
             sim.systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), TimePoint()))
            lines << entry.message;
        return lines;
    }

    void storeKey(TranslationProvider provider, const QByteArray& key)
    {
        ASSERT_TRUE(
            sim.secrets.add(QString::fromLatin1(APIKeyStore::service), APIKeyStore::account(provider), key)
                .ok());
    }

    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    DebugLog debugLog{sim.platform};
    APIKeyStore keys{sim.secrets};
    QStringList preferredLanguages{QStringLiteral("de-AT"), QStringLiteral("en")};
    AITranslator ai{aiServices(sim.network)};
};

// A reply body from the fixture files.
inline QByteArray translationFixture(const QString& name)
{
    return readAll(QStringLiteral(TERVALIN_TEST_DATA "/translation/") + name);
}

inline QString testOutput(const QString& name)
{
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    return QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name;
}
