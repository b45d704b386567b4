// Feeds arbitrary bodies of the release feed to its reader, and checks that what it accepts is
// an entry the update check can use safely.

#include "FuzzCheck.h"
#include "platform/updater/FeedUpdater.h"

#include <cstdint>

// Parses the body once. A refusal needs only a message, while an accepted entry must pass every
// check below; a broken one aborts in `check`, so the return value is 0 either way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl productSite(QStringLiteral("https://tervalin.app"));
    const Result<UpdateFeedEntry> entry = FeedUpdater::parseFeed(body, productSite);
    if (!entry) {
        check(!entry.message().isEmpty(), "a refused feed says why");
        return 0;
    }
    const UpdateFeedEntry& feed = entry.value();
    // The comparison gives an optional, and an empty one never equals 0, so this also fails for a
    // version that cannot be compared at all.
    check(FeedUpdater::compareVersions(feed.version, feed.version) == 0, "an accepted version is comparable");
    check(!feed.displayVersion.isEmpty(), "an accepted feed has a version to show");
    const QUrl& page = feed.downloadPage;
    check(page == productSite || (page.scheme() == QLatin1String("https") && !page.host().isEmpty()),
          "the page opened is an https page or the product site");
    for (const UpdatePackage& package : feed.packages) {
        check(package.url.scheme() == QLatin1String("https") && !package.url.host().isEmpty(),
              "a package is downloaded over https only");
        // The digest is held as 32 raw bytes (256 bits), not as 64 hexadecimal digits.
        check(package.sha256.size() == 32, "a package has a whole SHA-256 to be checked against");
    }
    for (const QString& running :
         {QStringLiteral("0"), QStringLiteral("1.2.3"), QStringLiteral("999999999.1")}) {
        // Both directions must give an answer before either is read. Swapping the versions must
        // then exactly negate the result: 1 needs -1, and 0 needs 0.
        const std::optional<int> order = FeedUpdater::compareVersions(feed.version, running);
        const std::optional<int> reverse = FeedUpdater::compareVersions(running, feed.version);
        check(order && reverse && *order == -*reverse, "versions compare both ways alike");
    }
    return 0;
}
