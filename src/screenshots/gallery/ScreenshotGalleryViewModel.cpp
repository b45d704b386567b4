/*
 * Lists the image files of a folder on a background runner and brings the result back to the main
 * one. A reload hands copies of what it needs to list, which builds a sorted listing without
 * touching the model; apply then merges that listing with the thumbnails already shown and signals
 * the change. A generation counter lets apply drop a finished listing that a newer reload has
 * overtaken. The shown and stale flags decide whether a change is listed at once or waits for
 * gridShown.
 */
#include "screenshots/gallery/ScreenshotGalleryViewModel.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QPointer>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

std::atomic<int> ScreenshotGalleryViewModel::s_live{0};

namespace {

// The part of a name that decides its type by extension: its last two dot-separated parts,
// lower-cased ("00.png" for a screenshot, "svg.gz" for a compressed drawing).
QString nameEnding(const QString& name)
{
    const qsizetype last = name.lastIndexOf(u'.');
    if (last < 0)
        return name.toLower();
    // The result keeps its leading dot: "Shot 10.20.30.png" gives ".30.png" and "photo.png" gives
    // ".png". The guard is there because Qt reads a start index of -1 as the last character, which
    // would find the same dot again.
    const qsizetype before = last > 0 ? name.lastIndexOf(u'.', last - 1) : -1;
    return name.mid(before < 0 ? last : before).toLower();
}

}  // namespace

std::optional<QDateTime> fileBirthTime(const ListedFile& file)
{
    if (!file.bornMs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*file.bornMs).toUTC();
}

std::optional<QList<ListedFile>> listFolder(const QString& folder)
{
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* dir = ::opendir(encoded.constData());
    if (!dir)
        return std::nullopt;
    // The descriptor lets statx resolve each bare name against the open folder. It belongs to the
    // directory stream, so closedir closes it too.
    const int fd = ::dirfd(dir);
    QList<ListedFile> files;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        // Some file systems report no type here, so unknown entries pass and statx decides. Links
        // pass for the same reason, as their target may be a regular file.
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        // Type, size and dates in one call; a link counts as what it points to.
        struct statx info {};
        // With no flags statx follows links, so a dangling link, or a file removed since it was
        // read, fails here and is skipped.
        if (::statx(fd, entry->d_name, 0, STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &info) != 0 ||
            !S_ISREG(info.stx_mode))
            continue;
        ListedFile file;
        file.name = QFile::decodeName(entry->d_name);
        file.path = prefix + file.name;
        // Seconds and nanoseconds become milliseconds: 5 s and 250,000,000 ns give 5250.
        file.stamp = {qint64(info.stx_mtime.tv_sec) * 1000 + info.stx_mtime.tv_nsec / 1'000'000,
                      qint64(info.stx_size)};
        // The mask in the answer tells which fields were really filled; without this bit the birth
        // time stays unset and the item is dated by its modification time.
        if (info.stx_mask & STATX_BTIME)
            file.bornMs = qint64(info.stx_btime.tv_sec) * 1000 + info.stx_btime.tv_nsec / 1'000'000;
        files.append(std::move(file));
    }
    ::closedir(dir);
    return files;
}

ScreenshotItem makeScreenshotItem(const ListedFile& file, const BirthTime& birthTime)
{
    ScreenshotItem item;
    item.url = file.path;
    item.name = file.name;
    // Many Linux file systems keep no birth time: the modification time then keeps the
    // newest-first order.
    const std::optional<QDateTime> born = birthTime(file);
    item.dateCreated = born ? *born : QDateTime::fromMSecsSinceEpoch(file.stamp.modifiedMs).toUTC();
    item.stamp = file.stamp;
    return item;
}

std::optional<QString> galleryFolderPath(const QString& preference)
{
    const std::optional<QString> folder = screenshotFolderFrom(preference);
    if (!folder)
        return std::nullopt;
    // The result of creating the folder is not needed here, because list checks again that it
    // exists and reports it as missing otherwise.
    if (!QFileInfo::exists(*folder))
        QDir().mkpath(*folder);
    return folder;
}

// m_self owns a pointer to the model, not the model itself. Jobs keep weak references to it, and
// these expire once the destructor drops the one strong reference.
ScreenshotGalleryViewModel::ScreenshotGalleryViewModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_self(std::make_shared<ScreenshotGalleryViewModel*>(this))
{
    ++s_live;
}

ScreenshotGalleryViewModel::~ScreenshotGalleryViewModel()
{
    m_self.reset();
    --s_live;
}

int ScreenshotGalleryViewModel::liveViewModels()
{
    return s_live.load();
}

void ScreenshotGalleryViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

// Starts a listing and returns at once. Calls may overlap; each takes a new generation number.
void ScreenshotGalleryViewModel::reload(const QString& reason)
{
    const int generation = ++m_loadGeneration;
    // The loading state is raised only while there is nothing to show, so refreshing a filled list
    // does not replace its tiles.
    if (m_screenshots.isEmpty())
        setLoading(true);
    // The job gets its own copy of the known items and the preference, both read on the main
    // thread, so it never reads members that the main thread may be changing.
    const QHash<QString, ScreenshotItem> known = m_knownItems;
    const MonotonicTime start = m_services.clock.monotonicNow();
    const QString preference = m_services.folderPreference();
    std::weak_ptr<ScreenshotGalleryViewModel*> weak = m_self;
    m_services.background([weak, known, preference, generation, reason, start,
                           birthTime = m_services.birthTime, main = m_services.main] {
        // This check only saves work for a model that is gone. The one that protects the call is
        // the lock on the main runner, where the model is also destroyed.
        if (weak.expired())
            return;
        Listing listing = list(galleryFolderPath(preference), known, birthTime);
        main([weak, listing = std::move(listing), generation, reason, start]() mutable {
            if (std::shared_ptr<ScreenshotGalleryViewModel*> self = weak.lock())
                (*self)->apply(std::move(listing), generation, reason, start);
        });
    });
}

ScreenshotGalleryViewModel::Listing
ScreenshotGalleryViewModel::list(const std::optional<QString>& folder,
                                 const QHash<QString, ScreenshotItem>& known, const BirthTime& birthTime)
{
    Listing listing;
    if (!folder || !QFileInfo::exists(*folder)) {
        listing.missingFolder = true;
        return listing;
    }
    const std::optional<QList<ListedFile>> files = listFolder(*folder);
    if (!files) {
        listing.failed = true;
        return listing;
    }
    // Types by file name; names with the same ending share one look-up.
    const QMimeDatabase types;
    QHash<QString, bool> imageByEnding;
    for (const ListedFile& file : *files) {
        const QString ending = nameEnding(file.name);
        auto isImage = imageByEnding.constFind(ending);
        if (isImage == imageByEnding.constEnd()) {
            // Matching by extension looks at the name alone, so no file is opened for its type.
            const QMimeType type = types.mimeTypeForFile(file.name, QMimeDatabase::MatchExtension);
            isImage = imageByEnding.insert(ending, type.isValid() &&
                                                       type.name().startsWith(QLatin1StringView("image/")));
        }
        if (!*isImage)
            continue;
        // A known file keeps the date it was first listed with and takes only the new stamp.
        // Without a birth time, a file first listed with a modification time of 10:00 and edited
        // at 11:00 therefore keeps its place at 10:00.
        const auto found = known.constFind(file.path);
        if (found != known.constEnd()) {
            ScreenshotItem item = *found;
            item.stamp = file.stamp;
            listing.items.append(std::move(item));
        } else {
            listing.items.append(makeScreenshotItem(file, birthTime));
            ++listing.newCount;
        }
    }
    // The sort is stable, so files with equal dates stay in the order the folder gave them.
    std::stable_sort(
        listing.items.begin(), listing.items.end(),
        [](const ScreenshotItem& a, const ScreenshotItem& b) { return a.dateCreated > b.dateCreated; });
    return listing;
}

void ScreenshotGalleryViewModel::apply(Listing listing, int generation, const QString& reason,
                                       MonotonicTime start)
{
    // A missing folder empties the list and forgets the known items, whereas a folder that could
    // not be read leaves the previous list standing.
    if (listing.missingFolder) {
        m_knownItems.clear();
        if (!m_screenshots.isEmpty()) {
            m_screenshots.clear();
            emit screenshotsChanged();
        }
        setLoading(false);
        return;
    }
    if (listing.failed) {
        setLoading(false);
        return;
    }
    // With reloads 1 and 2 started, the counter is 2 and listing 1 ends here. The loading state is
    // left alone, since the newer reload will end it.
    if (generation != m_loadGeneration) {
        m_services.log(DebugLogCategory::ui,
                       QStringLiteral("screenshots list dropped reason=") + reason +
                           QStringLiteral(", a newer reload started"),
                       false);
        return;
    }
    // These pointers lead into m_screenshots, so they may be used only until that list is replaced
    // below.
    QHash<QString, const ScreenshotItem*> shown;
    for (const ScreenshotItem& item : m_screenshots) {
        if (item.thumbnail && !shown.contains(item.url))
            shown.insert(item.url, &item);
    }
    QHash<QString, ScreenshotItem> known;
    for (ScreenshotItem& item : listing.items) {
        if (!known.contains(item.url)) {
            // Known items are stored without their thumbnails, so the copies handed to listing
            // jobs hold no images.
            ScreenshotItem plain = item;
            plain.thumbnail.reset();
            known.insert(item.url, plain);
        }
        // A preview carries over only while the file is as it was when it was made.
        const auto old = shown.constFind(item.url);
        if (old != shown.constEnd() && (*old)->stamp == item.stamp)
            item.thumbnail = (*old)->thumbnail;
        else
            item.thumbnail = m_services.loader.cached(item.url);
    }
    m_knownItems = std::move(known);
    m_screenshots = std::move(listing.items);
    // The list is in place before either signal, and loading ends last, so a listener that reacts
    // to the end of loading already finds the new items.
    emit screenshotsChanged();
    setLoading(false);
    const qint64 ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_services.clock.monotonicNow() - start)
            .count();
    m_services.log(DebugLogCategory::ui,
                   QStringLiteral("screenshots list reason=") + reason + QStringLiteral(" items=") +
                       QString::number(m_screenshots.size()) + QStringLiteral(" new=") +
                       QString::number(listing.newCount) + QStringLiteral(" ms=") + QString::number(ms) +
                       QStringLiteral(" liveViewModels=") + QString::number(liveViewModels()),
                   false);
}

// A visible grid reloads at once. For a hidden one, several changes in a row add up to a single
// reload on the next showing, and only the first is logged.
void ScreenshotGalleryViewModel::invalidate(const QString& reason)
{
    if (m_isShown) {
        reload(reason);
        return;
    }
    if (!m_isStale) {
        m_services.log(DebugLogCategory::ui,
                       QStringLiteral("screenshots list stale reason=") + reason +
                           QStringLiteral(", reloads when shown"),
                       false);
    }
    m_isStale = true;
}

void ScreenshotGalleryViewModel::gridShown(const QString& reason)
{
    m_isShown = true;
    // Generation 0 means that nothing was ever listed. The stale flag is cleared before the
    // reload, so a second call for the same showing starts no other listing.
    if (m_isStale || m_loadGeneration == 0) {
        m_isStale = false;
        reload(reason);
    }
}

void ScreenshotGalleryViewModel::gridHidden()
{
    m_isShown = false;
}

void ScreenshotGalleryViewModel::deleteItem(const ScreenshotItem& item)
{
    QString error;
    if (!m_services.remove(item.url, &error)) {
        std::fprintf(stdout, "Failed to delete screenshot: %s\n", error.toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }
    // Removal goes by path, and the signal is sent only if the list really became shorter. The
    // reference passed in must not point into m_screenshots, because its path is still read after
    // the removal.
    const qsizetype before = m_screenshots.size();
    m_screenshots.removeIf([&](const ScreenshotItem& s) { return s.url == item.url; });
    m_knownItems.remove(item.url);
    m_services.loader.forget({item.url});
    if (m_screenshots.size() != before)
        emit screenshotsChanged();
}

void ScreenshotGalleryViewModel::deleteAll()
{
    // Only the program's own files: other images in the folder are the user's.
    QList<QString> gone;
    QList<ScreenshotItem> kept;
    // Items are sorted into gone and kept first, and the list is replaced once after the loop, so
    // listeners get one signal for the whole deletion.
    for (const ScreenshotItem& item : std::as_const(m_screenshots)) {
        if (screenshotNameTimestamp(item.name)) {
            m_services.remove(item.url, nullptr);
            gone.append(item.url);
        } else {
            kept.append(item);
        }
    }
    m_services.loader.forget(gone);
    for (const QString& url : gone)
        m_knownItems.remove(url);
    m_screenshots = std::move(kept);
    emit screenshotsChanged();
}

// A failed load brings no image and changes nothing. A path that has left the list since the
// request finds no match and is ignored too. Otherwise the signal carries the row, so that only
// one tile needs repainting.
void ScreenshotGalleryViewModel::setThumbnail(const std::optional<QImage>& image, const QString& url)
{
    if (!image)
        return;
    for (qsizetype i = 0; i < m_screenshots.size(); ++i) {
        if (m_screenshots[i].url == url) {
            m_screenshots[i].thumbnail = image;
            emit thumbnailChanged(int(i));
            return;
        }
    }
}

void ScreenshotGalleryViewModel::requestThumbnail(const QString& url)
{
    // The answer may come after the model is gone, so the callback checks a guarded pointer before
    // using it.
    QPointer<ScreenshotGalleryViewModel> self(this);
    m_services.loader.load(url, [self, url](const std::optional<QImage>& image) {
        if (self)
            self->setThumbnail(image, url);
    });
}
