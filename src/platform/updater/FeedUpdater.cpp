#include "platform/updater/FeedUpdater.h"

#include "platform/alerts/Alerts.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/workspace/Workspace.h"
#include "json/JsonParser.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The translatable texts of this file.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FeedUpdater)
};

std::optional<QList<quint64>> versionParts(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    if (!dotted.match(text).hasMatch())
        return std::nullopt;
    QList<quint64> parts;
    for (const QString& part : text.split(u'.'))
        parts << part.toULongLong();
    return parts;
}

}  // namespace

FeedUpdater::FeedUpdater(Settings settings, Fetch fetch, Alerts& alerts, Workspace& workspace, SystemLog& log)
    : m_settings(std::move(settings)), m_fetch(std::move(fetch)), m_alerts(alerts), m_workspace(workspace),
      m_log(log)
{}

FeedUpdater::Fetch FeedUpdater::networkFetch(Network& network, CompletionQueue queue)
{
    return
        [&network, queue = std::move(queue)](const QUrl& url, std::function<void(Result<QByteArray>)> done) {
            NetworkRequest request;
            request.url = url.toString(QUrl::FullyEncoded);
            request.headers = {{"Accept", "application/json"}};
            network.send(std::move(request), queue, [done = std::move(done)](NetworkResult result) {
                if (!result) {
                    done(Error{result.error().message});
                    return;
                }
                const NetworkResponse& response = result.value();
                if (response.status < 200 || response.status > 299) {
                    done(Error{QStringLiteral("HTTP %1").arg(response.status)});
                    return;
                }
                done(response.body);
            });
        };
}

std::optional<int> FeedUpdater::compareVersions(const QString& a, const QString& b)
{
    const std::optional<QList<quint64>> left = versionParts(a);
    const std::optional<QList<quint64>> right = versionParts(b);
    if (!left || !right)
        return std::nullopt;
    for (qsizetype i = 0; i < std::max(left->size(), right->size()); ++i) {
        const quint64 l = i < left->size() ? left->at(i) : 0;
        const quint64 r = i < right->size() ? right->at(i) : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

Result<UpdateFeedEntry> FeedUpdater::parseFeed(const QByteArray& body, const QUrl& productSite)
{
    Result<JsonValue> parsed = JsonParser::parse(QByteArrayView(body));
    if (!parsed)
        return Error{QStringLiteral("The update feed is not valid JSON: %1").arg(parsed.message())};
    const JsonValue& feed = parsed.value();
    if (!feed.isObject())
        return Error{QStringLiteral("The update feed is not a JSON object")};
    const std::optional<QString> version = feed["version"].toString();
    if (!version || !versionParts(*version))
        return Error{QStringLiteral("The update feed has no version made of dotted numbers")};
    UpdateFeedEntry entry{.version = *version, .displayVersion = *version, .downloadPage = productSite};
    if (const JsonValue& display = feed["displayVersion"]; !display.isNull()) {
        const std::optional<QString> text = display.toString();
        if (!text || text->isEmpty())
            return Error{QStringLiteral("The update feed's displayVersion is not a text")};
        entry.displayVersion = *text;
    }
    if (const JsonValue& page = feed["downloadPage"]; !page.isNull()) {
        const std::optional<QString> text = page.toString();
        if (!text)
            return Error{QStringLiteral("The update feed's downloadPage is not a text")};
        const QUrl url(*text, QUrl::StrictMode);
        // Only a web page over TLS is opened; anything else is the product site.
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
            entry.downloadPage = url;
    }
    return entry;
}

void FeedUpdater::start(UpdaterDelegate& delegate)
{
    m_delegate = &delegate;
}

void FeedUpdater::checkForUpdates(QObject* sender)
{
    check(true);
}

void FeedUpdater::checkForUpdatesInBackground()
{
    check(false);
}

void FeedUpdater::check(bool userInitiated)
{
    if (!checksForUpdates()) {
        // Not a failure: the package manager brings the updates. Only a user who asked hears so.
        if (userInitiated)
            m_alerts.runModal(
                {.style = AlertStyle::informational,
                 .title = Texts::tr("Updates Come with the Package"),
                 .text = Texts::tr("%1 is updated with the package it was installed from: use your "
                                   "system's software updates.")
                             .arg(m_settings.appName),
                 .buttons = {Texts::tr("OK")}});
        return;
    }
    const QUrl url(m_settings.feedUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        fail(userInitiated, Texts::tr("The update feed's address is not an https address."));
        return;
    }
    m_fetch(url, [this, userInitiated](Result<QByteArray> body) { finish(userInitiated, std::move(body)); });
}

void FeedUpdater::finish(bool userInitiated, Result<QByteArray> body)
{
    if (!body) {
        fail(userInitiated, body.message());
        return;
    }
    Result<UpdateFeedEntry> entry = parseFeed(body.value(), m_settings.productSite);
    if (!entry) {
        fail(userInitiated, entry.message());
        return;
    }
    const std::optional<int> order = compareVersions(entry.value().version, m_settings.runningVersion);
    const QString category = QString::fromLatin1(kLogCategory);
    if (order && *order > 0) {
        m_log.write(m_settings.logSubsystem, category, SystemLogLevel::Info,
                    QStringLiteral("The feed offers version %1").arg(entry.value().displayVersion));
        if (m_delegate)
            m_delegate->updaterDidFindValidUpdate(entry.value().displayVersion);
        if (!userInitiated)
            return;
        const int answer =
            m_alerts.runModal({.style = AlertStyle::informational,
                               .title = Texts::tr("Update Available"),
                               .text = Texts::tr("Version %1 of %2 is available")
                                           .arg(entry.value().displayVersion, m_settings.appName),
                               .buttons = {Texts::tr("Open Download Page"), Texts::tr("Later")}});
        if (answer == 0)
            m_workspace.openUrl(entry.value().downloadPage);
        return;
    }
    m_log.write(m_settings.logSubsystem, category, SystemLogLevel::Info,
                QStringLiteral("The feed offers no newer version"));
    if (m_delegate)
        m_delegate->updaterDidNotFindUpdate();
    if (userInitiated)
        m_alerts.runModal(
            {.style = AlertStyle::informational,
             .title = Texts::tr("You're up to date"),
             .text =
                 Texts::tr("%1 %2 is the newest version.").arg(m_settings.appName, m_settings.runningVersion),
             .buttons = {Texts::tr("OK")}});
}

void FeedUpdater::fail(bool userInitiated, const QString& description)
{
    m_log.write(m_settings.logSubsystem, QString::fromLatin1(kLogCategory), SystemLogLevel::Error,
                QStringLiteral("Update check failed: %1").arg(description));
    if (userInitiated)
        m_alerts.runModal({.style = AlertStyle::warning,
                           .title = Texts::tr("Update check failed"),
                           .text = description,
                           .buttons = {Texts::tr("OK")}});
}
