/*
 * Keeps a newest-first list of clipboard items in step with the folder they are stored in. A
 * reload lists the folder in the background, reusing items it already knows, and the result is
 * applied through the main runner unless a newer reload has begun. While the list is hidden,
 * changes only mark it stale, and showing it triggers the reload. Deleting and copying work on the
 * item files directly, in the caller's thread. Two collections must stay in step: m_items, with
 * thumbnails, for display, and m_knownItems, without them, for the next listing.
 */
#include "clipboard/ClipboardHistoryViewModel.h"

#include "actions/imagework/ImageFiles.h"
#include "platform/pasteboard/Pasteboard.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <cstdio>

// Counts the models alive now; each successful listing logs it, so models that are never destroyed
// show up as a growing number.
std::atomic<int> ClipboardHistoryViewModel::s_live{0};

namespace {

// The byte limit bounds what is read from disk, the character limit what is shown: 4096 bytes hold
// 200 characters of up to 20 bytes each.
constexpr int kPreviewBytes = 4096;
constexpr int kPreviewCharacters = 200;

// Builds on the name, path and date already in `base`. Returns nothing when the file can't be read
// or isn't a stored list, and the caller then treats it as text.
std::optional<ClipboardItem> fileListItem(const ClipboardItem& base, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads no more than a fixed amount, 500 × 4096 = 2,048,000 bytes with 500 items kept, so an
    // oversized file can't fill the memory.
    const std::optional<QStringList> stored =
        ClipboardFiles::fileListPaths(file.read(ClipboardFiles::kKept * 4096));
    if (!stored)
        return std::nullopt;
    const QStringList& paths = *stored;
    ClipboardItem item = base;
    item.type = ClipboardItemType::file;
    item.fileURLs = paths;
    // One file shows its bare name, several show as "2 files: a.txt, b.txt", without their
    // folders. An empty list is still a file item but gets no preview.
    if (paths.size() == 1) {
        item.textPreview = QFileInfo(paths.front()).fileName();
    } else if (paths.size() > 1) {
        QStringList names;
        for (const QString& p : paths)
            names << QFileInfo(p).fileName();
        item.textPreview = ClipboardHistoryViewModel::tr("%n files: %1", nullptr, int(paths.size()))
                               .arg(names.join(QStringLiteral(", ")));
    }
    return item;
}

}  // namespace

// Nothing comes back for an empty file as well as for an unreadable one, so a preview that is
// present always has text.
std::optional<QString> loadTextPreview(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kPreviewBytes);
    if (bytes.isEmpty())
        return std::nullopt;
    // Invalid sequences (a character cut off at the limit too) become U+FFFD.
    const QString text = QString::fromUtf8(bytes);
    // Counts graphemes, not code units, so the cut can't fall inside an emoji sequence or between
    // a letter and its combining accent.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    qsizetype cut = -1;
    while (finder.toNextBoundary() != -1) {
        // The cut is noted at the 200th character but used only when a 201st turns up: exactly 200
        // come back whole, 201 become the first 200 and "...".
        if (++characters == kPreviewCharacters)
            cut = finder.position();
        if (characters > kPreviewCharacters)
            return text.left(cut) + QStringLiteral("...");
    }
    return text;
}

ClipboardItem makeClipboardItem(const ListedFile& file, const BirthTime& birthTime)
{
    ClipboardItem item;
    item.url = file.path;
    item.name = file.name;
    const std::optional<QDateTime> born = birthTime(file);
    // Where no birth time is known, the modification time stands in, so every item has a date to
    // sort by.
    item.dateCreated = born ? *born : QDateTime::fromMSecsSinceEpoch(file.stamp.modifiedMs).toUTC();
    const QString extension = QFileInfo(file.name).suffix().toLower();
    // Both the extension and the name's beginning must fit. If the content doesn't parse as a
    // list, the file goes on to the text case at the end.
    if (extension == QLatin1StringView("json") &&
        file.name.startsWith(QLatin1StringView("clipboard_file_"))) {
        if (std::optional<ClipboardItem> files = fileListItem(item, file.path))
            return *files;
    }
    static const QStringList images = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                       QStringLiteral("gif"), QStringLiteral("tiff")};
    // Images are told by extension alone and not opened here; their thumbnail is added later.
    // Whatever is neither a list nor one of these counts as text.
    if (images.contains(extension)) {
        item.type = ClipboardItemType::image;
        return item;
    }
    item.type = ClipboardItemType::text;
    item.textPreview = loadTextPreview(file.path);
    return item;
}

ClipboardHistoryViewModel::ClipboardHistoryViewModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_self(std::make_shared<ClipboardHistoryViewModel*>(this))
{
    ++s_live;
}

ClipboardHistoryViewModel::~ClipboardHistoryViewModel()
{
    // Results still on their way then find no model and are dropped.
    m_self.reset();
    --s_live;
}

int ClipboardHistoryViewModel::liveViewModelCount()
{
    return s_live.load();
}

void ClipboardHistoryViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

// Starts a listing and returns at once. Calls may overlap: each takes a new generation number, and
// apply accepts only the latest.
void ClipboardHistoryViewModel::reload(const QString& reason)
{
    const qint64 generation = ++m_loadGeneration;
    // With items on display a reload runs unseen; the loading state is for a list that has nothing
    // to show yet.
    if (m_items.isEmpty())
        setLoading(true);
    // A snapshot for the background job, since m_knownItems can change on the main side while the
    // job reads it. The hash shares its data until one side is modified, so this costs little.
    const QHash<QString, ClipboardItem> known = m_knownItems;
    const MonotonicTime start = m_services.clock.monotonicNow();
    std::weak_ptr<ClipboardHistoryViewModel*> weak = m_self;
    m_services.background([weak, known, generation, reason, start, folder = m_services.folder,
                           birthTime = m_services.birthTime, main = m_services.main] {
        // Spares a queued job the folder listing when the model has gone in the meantime.
        if (weak.expired())
            return;
        Listing listing = list(folder(), known, birthTime);
        main([weak, listing = std::move(listing), generation, reason, start]() mutable {
            if (std::shared_ptr<ClipboardHistoryViewModel*> self = weak.lock())
                (*self)->apply(std::move(listing), generation, reason, start);
        });
    });
}

// Works from its arguments alone, because it runs in the background while the model may change. A
// missing folder and a failed listing are told apart: apply empties the list for the first and
// keeps it for the second.
ClipboardHistoryViewModel::Listing ClipboardHistoryViewModel::list(const QString& folder,
                                                                   const QHash<QString, ClipboardItem>& known,
                                                                   const BirthTime& birthTime)
{
    Listing listing;
    listing.folder = folder;
    if (folder.isEmpty() || !QFileInfo::exists(folder)) {
        listing.end = Listing::End::missing;
        return listing;
    }
    const std::optional<QList<ListedFile>> files = listFolder(folder);
    if (!files) {
        listing.end = Listing::End::failed;
        return listing;
    }
    for (const ListedFile& file : *files) {
        // Item files only: regular files with an item name (a "clipboard_x/" folder never).
        if (!ClipboardFiles::itemStamp(file.name))
            continue;
        // A known path is taken over without opening its file, so a reload after one new copy
        // parses one file. newCount counts just those parsed here.
        const auto found = known.constFind(file.path);
        if (found != known.constEnd()) {
            listing.items.append(*found);
        } else {
            listing.items.append(makeClipboardItem(file, birthTime));
            ++listing.newCount;
        }
    }
    // Newest first; the stable sort keeps items of equal date in the order of the listing, so they
    // don't swap places between reloads.
    std::stable_sort(
        listing.items.begin(), listing.items.end(),
        [](const ClipboardItem& a, const ClipboardItem& b) { return a.dateCreated > b.dateCreated; });
    return listing;
}

void ClipboardHistoryViewModel::apply(Listing listing, qint64 generation, const QString& reason,
                                      MonotonicTime start)
{
    // Every end is held to the generation: an older listing's end never undoes a newer one.
    if (generation != m_loadGeneration) {
        m_services.log(DebugLogCategory::clipboard,
                       QStringLiteral("list dropped reason=") + reason +
                           QStringLiteral(", a newer reload started"),
                       false);
        return;
    }
    if (listing.end == Listing::End::missing) {
        // Cleared along with the items, so nothing from the vanished folder is reused if it comes
        // back.
        m_knownItems.clear();
        if (!m_items.isEmpty()) {
            m_items.clear();
            emit itemsChanged();
        }
        setLoading(false);
        return;
    }
    if (listing.end == Listing::End::failed) {
        // The items on display stay as they were; only the loading state ends.
        setLoading(false);
        m_services.log(DebugLogCategory::err,
                       QStringLiteral("clipboard list failed path=\"") + listing.folder + u'"', true);
        return;
    }
    // Thumbnails already on display are carried over to the new items, so a reload doesn't blank
    // the tiles.
    QHash<QString, QImage> thumbnails;
    for (const ClipboardItem& item : std::as_const(m_items)) {
        if (item.thumbnail && !thumbnails.contains(item.url))
            thumbnails.insert(item.url, *item.thumbnail);
    }
    QHash<QString, ClipboardItem> known;
    int images = 0;
    for (ClipboardItem& item : listing.items) {
        // Stored without its thumbnail, so the snapshots given to background jobs don't hold
        // pixels. The thumbnail is set on `item` only after this copy is made.
        if (!known.contains(item.url)) {
            ClipboardItem plain = item;
            plain.thumbnail.reset();
            known.insert(item.url, plain);
        }
        // The carried image wins, then the loader's cache for image items. Without either, the
        // item has none until one is requested.
        const auto carried = thumbnails.constFind(item.url);
        if (carried != thumbnails.constEnd())
            item.thumbnail = *carried;
        else if (item.type == ClipboardItemType::image)
            item.thumbnail = m_services.loader.cached(item.url);
        images += item.type == ClipboardItemType::image ? 1 : 0;
    }
    m_knownItems = std::move(known);
    m_items = std::move(listing.items);
    // Both collections are in place before listeners hear of it, and loading ends after that, so
    // there is no moment with neither an indicator nor the new items.
    emit itemsChanged();
    setLoading(false);
    const qint64 ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_services.clock.monotonicNow() - start)
            .count();
    m_services.log(DebugLogCategory::clipboard,
                   QStringLiteral("list reason=%1 items=%2 images=%3 new=%4 ms=%5 liveViewModels=%6")
                       .arg(reason)
                       .arg(m_items.size())
                       .arg(images)
                       .arg(listing.newCount)
                       .arg(ms)
                       .arg(liveViewModelCount()),
                   false);
}

// Reloads at once only while shown. Hidden, any number of changes add up to one reload later, and
// only the first of them is logged.
void ClipboardHistoryViewModel::invalidate(const QString& reason)
{
    if (m_isShown) {
        reload(reason);
        return;
    }
    if (!m_isStale)
        m_services.log(DebugLogCategory::clipboard,
                       QStringLiteral("list stale reason=") + reason + QStringLiteral(", reloads when shown"),
                       false);
    m_isStale = true;
}

void ClipboardHistoryViewModel::markShown(const QString& reason)
{
    m_isShown = true;
    // Generation 0 means that nothing was ever loaded, so the first showing lists the folder even
    // without a change. Showing an up-to-date list again costs nothing.
    if (m_isStale || m_loadGeneration == 0) {
        m_isStale = false;
        reload(reason);
    }
}

void ClipboardHistoryViewModel::markHidden()
{
    // A reload already running isn't stopped; its result is still applied, so the list is current
    // when next shown.
    m_isShown = false;
}

void ClipboardHistoryViewModel::setThumbnail(const std::optional<QImage>& image, const QString& url)
{
    // A failed load leaves the item as it is, with whatever thumbnail it has.
    if (!image)
        return;
    // Searched by path, because rows may have moved or gone since the request. If the item is no
    // longer there, nothing happens.
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items[i].url == url) {
            m_items[i].thumbnail = image;
            emit thumbnailChanged(int(i));
            return;
        }
    }
}

void ClipboardHistoryViewModel::requestThumbnail(const QString& url)
{
    // Becomes null when the model is destroyed, so an answer that comes late is ignored.
    QPointer<ClipboardHistoryViewModel> self(this);
    m_services.loader.load(url, [self, url](const std::optional<QImage>& image) {
        if (self)
            self->setThumbnail(image, url);
    });
}

void ClipboardHistoryViewModel::deleteItem(const ClipboardItem& item)
{
    // Only an item file itself: a regular file with an item name.
    const QFileInfo info(item.url);
    // The removal stands last, so it runs only when all checks have passed. The link test is
    // needed because isFile follows links and would accept a link to a regular file.
    if (!ClipboardFiles::itemStamp(info.fileName()) || info.isSymLink() || !info.isFile() ||
        !m_services.remove(item.url)) {
        std::fprintf(stdout, "Failed to delete clipboard item: %s\n",
                     (info.exists() ? QStringLiteral("could not be removed") : QStringLiteral("no such file"))
                         .toLocal8Bit()
                         .constData());
        std::fflush(stdout);
        return;
    }
    const qsizetype before = m_items.size();
    m_items.removeIf([&](const ClipboardItem& i) { return i.url == item.url; });
    // Forgotten here too: a later file with the same path would otherwise be listed with the
    // deleted item's content.
    m_knownItems.remove(item.url);
    m_services.loader.forget({item.url});
    if (before != m_items.size())
        emit itemsChanged();
}

// Goes by the list, not the folder: files that were never listed stay. Each file must pass the
// same checks as a single deletion, but the list is emptied either way, and what is still on disk
// returns with the next reload.
void ClipboardHistoryViewModel::deleteAll()
{
    QList<QString> urls;
    for (const ClipboardItem& item : std::as_const(m_items)) {
        const QFileInfo info(item.url);
        if (ClipboardFiles::itemStamp(info.fileName()) && info.isFile() && !info.isSymLink())
            m_services.remove(item.url);
        urls << item.url;
    }
    m_services.loader.forget(urls);
    m_items.clear();
    m_knownItems.clear();
    emit itemsChanged();
}

// Each case gathers its data before clearing the clipboard, so an item that can't be read returns
// false and leaves the current content in place.
bool ClipboardHistoryViewModel::copyToPasteboard(const ClipboardItem& item)
{
    Pasteboard& pasteboard = m_services.pasteboard;
    switch (item.type) {
    case ClipboardItemType::file: {
        QByteArray uris;
        QByteArray copied("copy");
        // Files that no longer exist are left out. If none is left, nothing is copied.
        for (const QString& path : item.fileURLs.value_or(QStringList())) {
            if (!QFileInfo::exists(path))
                continue;
            const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
            uris += uri + "\r\n";
            copied += '\n' + uri;
        }
        if (uris.isEmpty())
            return false;
        pasteboard.clearContents();
        // Both forms: the standard list and the one the file managers read.
        return pasteboard.setData(uris, QStringLiteral("text/uri-list")) &&
               pasteboard.setData(copied, QStringLiteral("x-special/gnome-copied-files"));
    }
    case ClipboardItemType::text: {
        QFile file(item.url);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Reads the whole file again, because the item itself holds only the shortened preview.
        const QString text = QString::fromUtf8(file.readAll());
        pasteboard.clearContents();
        return pasteboard.setString(text);
    }
    case ClipboardItemType::image: {
        QFile file(item.url);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = file.readAll();
        // Judged by the first bytes, not the extension: a PNG goes out unchanged, anything else is
        // decoded and encoded anew, since the data is offered as PNG.
        if (!bytes.startsWith("\x89PNG")) {
            const std::optional<QImage> image = decodeImageData(bytes);
            if (!image)
                return false;
            // The decoded image stands on its own, so the same array can now take the PNG.
            bytes.clear();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!image->save(&buffer, "PNG"))
                return false;
        }
        pasteboard.clearContents();
        return pasteboard.setData(bytes, Pasteboard::pngType());
    }
    }
    return false;
}
