#pragma once

#include "net/HttpsClient.h"
#include "support/TempRoot.h"
#include "support/TestBackend.h"

#include <QCoreApplication>

#include <chrono>

// The simulated platform with a program identity, and what the backend tests read back.
struct BackendFixture {
    static inline const QString kSubsystem = QStringLiteral("com.tervalin.Tervalin");

    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;

    BackendFixture()
    {
        sim.appInfo.set(AppInfoKey::Identifier, kSubsystem);
        sim.appInfo.set(AppInfoKey::ShortVersion, QStringLiteral("1.2.3"));
    }

    // The log's lines of one category, oldest first.
    QStringList logLines(const char* category) const
    {
        QStringList lines;
        for (const SystemLogEntry& entry : sim.systemLog.recentEntries(kSubsystem, TimePoint{})) {
            if (entry.category == QLatin1String(category))
                lines << entry.message;
        }
        return lines;
    }

    // Completions run at once, on the calling thread (the simulated network answers there).
    static CompletionQueue immediately()
    {
        return [](std::function<void()> work) { work(); };
    }
};

// The main queue of a test: the Qt event loop, turned by waitUntil().
inline CompletionQueue mainQueue()
{
    return [](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    };
}

template <class Predicate>
bool waitUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A client that trusts the test certificate authority, for requests to a TestBackend.
inline std::unique_ptr<HttpsClient> testClient()
{
    return std::make_unique<HttpsClient>(
        HttpsClient::Options{.trust = TlsTrust::bundle(TlsTestServer::dataFile(QStringLiteral("ca.pem"))),
                             .userAgent = "Tervalin/1.2.3",
                             .workers = 2});
}
