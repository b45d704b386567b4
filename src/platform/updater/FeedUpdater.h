#pragma once

#include "base/Result.h"
#include "platform/network/Network.h"
#include "platform/updater/Updater.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Alerts;
class SystemLog;
class Workspace;

// What a release feed announces: see docs/update-feed.md.
struct UpdateFeedEntry {
    QString version;
    QString displayVersion;
    QUrl downloadPage;
};

// Update checks against a release feed: one JSON object at an https address, read with
// `fetch`. The program downloads and runs nothing: a found update offers its download page.
class FeedUpdater final : public Updater {
public:
    // Reads the feed's body; `done` runs once, on the main thread.
    using Fetch = std::function<void(const QUrl& url, std::function<void(Result<QByteArray>)> done)>;

    struct Settings {
        QString feedUrl;  // empty: this build checks for no updates
        QString appName;
        QString runningVersion;
        QUrl productSite;
        QString logSubsystem;
    };

    FeedUpdater(Settings settings, Fetch fetch, Alerts& alerts, Workspace& workspace, SystemLog& log);

    // Reads the feed with a GET through `network`, completing on `queue`: a 2xx answer's body,
    // or an error naming the HTTP status or why the request got no answer.
    static Fetch networkFetch(Network& network, CompletionQueue queue);

    void start(UpdaterDelegate& delegate) override;
    void checkForUpdates(QObject* sender) override;
    void checkForUpdatesInBackground() override;
    bool checksForUpdates() const override { return !m_settings.feedUrl.isEmpty(); }

    // The feed's entry; an error names what is wrong with it. A download page that is not
    // https is replaced by the product site.
    static Result<UpdateFeedEntry> parseFeed(const QByteArray& body, const QUrl& productSite);
    // Dotted numbers, part by part, a missing part counting as 0: negative when `a` is
    // older than `b`. None when either is not made of dotted numbers.
    static std::optional<int> compareVersions(const QString& a, const QString& b);

    static constexpr const char* kLogCategory = "Updater";

private:
    void check(bool userInitiated);
    void finish(bool userInitiated, Result<QByteArray> body);
    void fail(bool userInitiated, const QString& description);

    Settings m_settings;
    Fetch m_fetch;
    Alerts& m_alerts;
    Workspace& m_workspace;
    SystemLog& m_log;
    UpdaterDelegate* m_delegate = nullptr;
};
