#pragma once

#include "base/Result.h"
#include "platform/network/Network.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/updater/Updater.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QMap>

#include <functional>
#include <optional>

class Alerts;
class Workspace;

// One architecture's package of a release: an https address and the SHA-256 of its bytes.
struct UpdatePackage {
    QUrl url;
    QByteArray sha256;  // 32 bytes
};

// What a release feed announces: see docs/update-feed.md.
struct UpdateFeedEntry {
    QString version;
    QString displayVersion;
    QUrl downloadPage;
    // By Debian architecture ("amd64", "arm64", ...).
    QMap<QString, UpdatePackage> packages;
};

// Update checks against a release feed: one JSON object at an https address, read with
// `fetch`. A found update offers its download page and, when the feed names a package for this
// system's architecture, to download it: checked against the feed's SHA-256, saved in the
// Downloads folder and handed to the desktop's software installer. The program itself
// installs and runs nothing.
class FeedUpdater final : public Updater {
public:
    // Reads a body; `done` runs once, on the main thread.
    using Fetch = std::function<void(const QUrl& url, std::function<void(Result<QByteArray>)> done)>;

    struct Settings {
        QString feedUrl;  // empty: this build checks for no updates
        QString appName;
        QString runningVersion;
        QUrl productSite;
        QString logSubsystem;
        // The Debian architecture whose package is offered; empty: none is.
        QString architecture;
        // Where a package goes when the user has no Downloads folder.
        QString homeFolder;
    };

    // `fetch` reads the feed, `download` a package.
    FeedUpdater(Settings settings, Fetch fetch, Fetch download, Alerts& alerts, Workspace& workspace,
                SystemLog& log);

    // Reads the feed with a GET through `network`, completing on `queue`: a 2xx answer's body,
    // or an error naming the HTTP status or why the request got no answer.
    static Fetch networkFetch(Network& network, CompletionQueue queue);
    // The same for a package: a larger body and more time.
    static Fetch networkDownload(Network& network, CompletionQueue queue);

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
    void download(const QString& version, const UpdatePackage& package);
    void downloaded(const QString& version, const UpdatePackage& package, Result<QByteArray> body);
    void logLine(SystemLogLevel level, const QString& message);

    Settings m_settings;
    Fetch m_fetch;
    Fetch m_download;
    bool m_downloading = false;
    Alerts& m_alerts;
    Workspace& m_workspace;
    SystemLog& m_log;
    UpdaterDelegate* m_delegate = nullptr;
};
