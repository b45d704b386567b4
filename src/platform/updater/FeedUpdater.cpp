/*
 * Checks a JSON feed for a newer version, tells the delegate, and on a check the user asked for
 * offers to open the download page or to fetch and save a package. A check runs from the feed
 * request through parsing and version comparison to the alert; a chosen download then goes through
 * a digest check, a free file name and the desktop's package handler. Whether the user asked is
 * carried through the whole check, because background checks show no alerts and leave their
 * results to the log and the delegate. The two fetch functions are passed in, so the request code
 * is separate from these decisions.
 */
#include "platform/updater/FeedUpdater.h"

#include "base/AtomicFile.h"
#include "platform/alerts/Alerts.h"
#include "platform/workspace/Workspace.h"
#include "json/JsonParser.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The translatable texts of this file.
struct FeedUpdaterTexts {
    // Gives this plain struct a tr() with the translation context "FeedUpdater". Translations are
    // looked up under that name, so changing it would lose them.
    Q_DECLARE_TR_FUNCTIONS(FeedUpdater)
};

// Splits "1.2.10" into 1, 2 and 10; "v1.2", "1..2" and "1.2-beta" give nothing. At most nine
// digits a part keeps each number far below the 64-bit limit, so the conversion cannot overflow.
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

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// The feed's `packages`: every entry an https address and a SHA-256 in hex.
Result<QMap<QString, UpdatePackage>> parsePackages(const JsonValue& value)
{
    const JsonObject* object = value.object();
    if (!object)
        return Error{QStringLiteral("The update feed's packages is not a JSON object")};
    static const QRegularExpression hexDigest(QStringLiteral("^[0-9a-fA-F]{64}$"));
    QMap<QString, UpdatePackage> packages;
    // One bad entry refuses the whole feed, even when it belongs to another architecture than the
    // running one.
    for (const JsonObject::Member& member : *object) {
        const QString architecture = member.key();
        const std::optional<QString> url = member.value["url"].toString();
        const std::optional<QString> digest = member.value["sha256"].toString();
        if (!member.value.isObject() || !url || !digest)
            return Error{
                QStringLiteral("The update feed's package for %1 has no url and sha256").arg(architecture)};
        const QUrl address(*url, QUrl::StrictMode);
        if (!isWebAddress(address))
            return Error{QStringLiteral("The update feed's package for %1 is not at an https address")
                             .arg(architecture)};
        if (!hexDigest.match(*digest).hasMatch())
            return Error{QStringLiteral("The update feed's sha256 for %1 is not 64 hexadecimal digits")
                             .arg(architecture)};
        // The 64 digits become 32 raw bytes, the form QCryptographicHash returns, so upper and
        // lower case digits in the feed compare alike.
        packages.insert(architecture,
                        UpdatePackage{.url = address, .sha256 = QByteArray::fromHex(digest->toLatin1())});
    }
    return packages;
}

// Reads `url` with a GET and answers a 2xx answer's body, or an error naming the HTTP status or
// why the request got no answer.
FeedUpdater::Fetch networkGet(Network& network, CompletionQueue queue, QByteArray accept,
                              std::chrono::milliseconds timeout, qint64 maximumBodySize)
{
    // The network is held by reference and must outlive the returned function. The other values
    // are copies, so the function can be called again.
    return [&network, queue = std::move(queue), accept = std::move(accept), timeout,
            maximumBodySize](const QUrl& url, std::function<void(Result<QByteArray>)> done) {
        NetworkRequest request;
        request.url = url.toString(QUrl::FullyEncoded);
        request.headers = {{"Accept", accept}};
        request.timeout = timeout;
        request.maximumBodySize = maximumBodySize;
        network.send(std::move(request), queue, [done = std::move(done)](NetworkResult result) {
            if (!result) {
                done(Error{result.error().message});
                return;
            }
            const NetworkResponse& response = result.value();
            // An answer outside 200 to 299 is an error even if it has a body: a 404 page must not
            // reach the feed parser or be taken for a package.
            if (response.status < 200 || response.status > 299) {
                done(Error{QStringLiteral("HTTP %1").arg(response.status)});
                return;
            }
            done(response.body);
        });
    };
}

}  // namespace

// The alerts, the workspace and the log are kept as references and must outlive the updater.
FeedUpdater::FeedUpdater(Settings settings, Fetch fetch, Fetch download, Alerts& alerts, Workspace& workspace,
                         SystemLog& log)
    : m_settings(std::move(settings)), m_fetch(std::move(fetch)), m_download(std::move(download)),
      m_alerts(alerts), m_workspace(workspace), m_log(log)
{}

FeedUpdater::Fetch FeedUpdater::networkFetch(Network& network, CompletionQueue queue)
{
    return networkGet(network, std::move(queue), "application/json", NetworkRequest::kDefaultTimeout,
                      NetworkRequest::kDefaultMaximumBodySize);
}

// The limits are 15 minutes and 512 * 1024 * 1024 = 536,870,912 bytes. The whole package is held
// in memory until its digest is checked.
FeedUpdater::Fetch FeedUpdater::networkDownload(Network& network, CompletionQueue queue)
{
    // A package is some megabytes: room for a slow line and for a program that grows.
    return networkGet(network, std::move(queue), "application/vnd.debian.binary-package, */*",
                      std::chrono::minutes(15), qint64(512) * 1024 * 1024);
}

// Compares part by part as numbers, not as text: 1.10 is newer than 1.9. Missing parts count as
// zero, so 1.2 equals 1.2.0. The result is -1, 0 or 1 as a is older, equal or newer, and nothing
// when either text is not a dotted version.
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

// Only the version is required. An absent or null optional field keeps its default, while one of
// the wrong type refuses the feed.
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
    // The defaults for a feed with a version alone: it is also the text shown to the user, the
    // page is the product site and there are no packages.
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
        if (isWebAddress(url))
            entry.downloadPage = url;
    }
    if (const JsonValue& packages = feed["packages"]; !packages.isNull()) {
        Result<QMap<QString, UpdatePackage>> parsedPackages = parsePackages(packages);
        if (!parsedPackages)
            return parsedPackages.error();
        entry.packages = std::move(parsedPackages.value());
    }
    return entry;
}

// The delegate is not owned and must live as long as checks can finish. Without a start, checks
// still run and no delegate is told.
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
            m_alerts.runModal({.style = AlertStyle::informational,
                               .title = FeedUpdaterTexts::tr("Updates Come with the Package"),
                               .text = FeedUpdaterTexts::tr(
                                           "%1 is updated with the package it was installed from: use your "
                                           "system's software updates.")
                                           .arg(m_settings.appName),
                               .buttons = {FeedUpdaterTexts::tr("OK")}});
        return;
    }
    const QUrl url(m_settings.feedUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        fail(userInitiated, FeedUpdaterTexts::tr("The update feed's address is not an https address."));
        return;
    }
    // The answer may come later, so the callback carries the user's flag along. It also uses this
    // object, which must still exist then.
    m_fetch(url, [this, userInitiated](Result<QByteArray> body) { finish(userInitiated, std::move(body)); });
}

// Each way out ends the check once: a failure, a newer version, or no newer version.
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
    // The comparison uses the dotted version, while the log, the delegate and the alert get the
    // display version, which may be any text.
    if (order && *order > 0) {
        logLine(SystemLogLevel::Info,
                QStringLiteral("The feed offers version %1").arg(entry.value().displayVersion));
        // The delegate hears of the update before the modal alert opens, and for a background
        // check this is all that happens besides the log line.
        if (m_delegate)
            m_delegate->updaterDidFindValidUpdate(entry.value().displayVersion);
        if (!userInitiated)
            return;
        // The package is offered only where one is built for this system.
        const auto package = m_settings.architecture.isEmpty()
                                 ? entry.value().packages.cend()
                                 : entry.value().packages.constFind(m_settings.architecture);
        const bool offersPackage = package != entry.value().packages.cend();
        QStringList buttons{FeedUpdaterTexts::tr("Open Download Page"), FeedUpdaterTexts::tr("Later")};
        if (offersPackage)
            buttons.prepend(FeedUpdaterTexts::tr("Download and Install"));
        const int answer =
            m_alerts.runModal({.style = AlertStyle::informational,
                               .title = FeedUpdaterTexts::tr("Update Available"),
                               .text = FeedUpdaterTexts::tr("Version %1 of %2 is available")
                                           .arg(entry.value().displayVersion, m_settings.appName),
                               .buttons = buttons});
        // The answer is the button's index. With a package, 0 downloads, 1 opens the page and 2 is
        // later; without one, 0 opens the page and 1 is later.
        const int openPage = offersPackage ? 1 : 0;
        if (offersPackage && answer == 0)
            download(entry.value().version, *package);
        else if (answer == openPage)
            m_workspace.openUrl(entry.value().downloadPage);
        return;
    }
    logLine(SystemLogLevel::Info, QStringLiteral("The feed offers no newer version"));
    if (m_delegate)
        m_delegate->updaterDidNotFindUpdate();
    if (userInitiated)
        m_alerts.runModal({.style = AlertStyle::informational,
                           .title = FeedUpdaterTexts::tr("You're up to date"),
                           .text = FeedUpdaterTexts::tr("%1 %2 is the newest version.")
                                       .arg(m_settings.appName, m_settings.runningVersion),
                           .buttons = {FeedUpdaterTexts::tr("OK")}});
}

void FeedUpdater::download(const QString& version, const UpdatePackage& package)
{
    // One download at a time: a second request while one runs would only save a copy.
    if (m_downloading)
        return;
    m_downloading = true;
    logLine(SystemLogLevel::Info, QStringLiteral("Downloading the package of version %1").arg(version));
    // The version and the package are copied into the callback, because the feed entry they come
    // from is gone once finish() returns.
    m_download(package.url, [this, version, package](Result<QByteArray> body) {
        // Cleared before the result is handled, so every early return there leaves the updater
        // ready for another download.
        m_downloading = false;
        downloaded(version, package, std::move(body));
    });
}

// Takes the body through its checks in a fixed order: the request succeeded, the digest matches,
// the file is saved, and only then is the file handed to the desktop.
void FeedUpdater::downloaded(const QString& version, const UpdatePackage& package, Result<QByteArray> body)
{
    // Ends a failed download: the reason goes to the log and to an alert. A download starts from a
    // user's choice, so there is no silent case here.
    const auto failed = [this](const QString& title, const QString& text) {
        logLine(SystemLogLevel::Error, QStringLiteral("Update download failed: %1").arg(text));
        m_alerts.runModal({.style = AlertStyle::warning,
                           .title = title,
                           .text = text,
                           .buttons = {FeedUpdaterTexts::tr("OK")}});
    };
    if (!body) {
        failed(FeedUpdaterTexts::tr("Download failed"), body.message());
        return;
    }
    // Bytes that are not the ones the feed announced are never written anywhere.
    if (QCryptographicHash::hash(body.value(), QCryptographicHash::Sha256) != package.sha256) {
        failed(FeedUpdaterTexts::tr("Download failed"),
               FeedUpdaterTexts::tr("The downloaded package is not the one the update feed names (its "
                                    "SHA-256 differs). Nothing was kept."));
        return;
    }
    // The version is dotted numbers and the architecture the build's own: the name is safe.
    const std::optional<QString> downloads = m_workspace.downloadsFolder();
    // The home folder stands in when no downloads folder is known or the known one is not an
    // existing directory.
    const QString folder = downloads && QFileInfo(*downloads).isDir() ? *downloads : m_settings.homeFolder;
    const QString base =
        QDir(folder).filePath(QStringLiteral("tervalin_%1_%2").arg(version, m_settings.architecture));
    QString path;
    // Begins as an error and is replaced by the first attempt, since the loop runs at least once.
    Status written = Error{QString()};
    // Tries the plain name first, then " 2.deb", " 3.deb" and so on up to " 100.deb", so an
    // existing file is kept.
    for (int n = 1; n <= 100; ++n) {
        path = n == 1 ? base + QStringLiteral(".deb") : base + QStringLiteral(" %1.deb").arg(n);
        bool taken = false;
        written = writeNewFileAtomically(path, body.value(), &taken);
        // Another name is tried only when the name was taken. A different failure, such as a full
        // disk, would repeat under each name, so it ends the loop at once with its error.
        if (written || !taken)
            break;
    }
    if (!written) {
        failed(FeedUpdaterTexts::tr("The package could not be saved"), written.message());
        return;
    }
    logLine(SystemLogLevel::Info, QStringLiteral("Saved the package as %1").arg(path));
    // The desktop's handler of packages is its software installer, which asks the user; without
    // one, the file manager shows the file, else an alert names it.
    m_workspace.openWithHandler(path, [this, path](bool taken) {
        // The file manager is asked only when no handler took the file, because || stops at the
        // first success. The alert follows when both declined.
        if (taken || m_workspace.selectInFileManager(path))
            return;
        m_alerts.runModal(
            {.style = AlertStyle::informational,
             .title = FeedUpdaterTexts::tr("Package Downloaded"),
             .text = FeedUpdaterTexts::tr("The package was saved as %1. Open it with your software installer to "
                                          "install it.")
                         .arg(QDir::toNativeSeparators(path)),
             .buttons = {FeedUpdaterTexts::tr("OK")}});
    });
}

// Puts the shared subsystem and category on each line, so the updater's messages can be found
// together in the log.
void FeedUpdater::logLine(SystemLogLevel level, const QString& message)
{
    m_log.write(m_settings.logSubsystem, QString::fromLatin1(kLogCategory), level, message);
}

// The failure is logged in both cases, but a background check does not interrupt the user with it.
// The delegate is not told of a failure.
void FeedUpdater::fail(bool userInitiated, const QString& description)
{
    logLine(SystemLogLevel::Error, QStringLiteral("Update check failed: %1").arg(description));
    if (userInitiated)
        m_alerts.runModal({.style = AlertStyle::warning,
                           .title = FeedUpdaterTexts::tr("Update check failed"),
                           .text = description,
                           .buttons = {FeedUpdaterTexts::tr("OK")}});
}
