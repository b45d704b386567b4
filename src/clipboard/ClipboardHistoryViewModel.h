#pragma once

#include "base/Scheduler.h"
#include "clipboard/ClipboardFiles.h"
#include "screenshots/gallery/ScreenshotGalleryViewModel.h"
#include "screenshots/gallery/ThumbnailLoader.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Pasteboard;

enum class ClipboardItemType { text, image, file };

// One item file as the history views show it.
struct ClipboardItem {
    QString url;  // the file's path, also the item's identity
    QString name;
    QDateTime dateCreated;
    ClipboardItemType type = ClipboardItemType::text;
    std::optional<QImage> thumbnail;
    std::optional<QString> textPreview;
    std::optional<QStringList> fileURLs;  // paths, file items only
};

// The item of a listed file (its kind by name and content; a broken file list shows as text).
ClipboardItem makeClipboardItem(const ListedFile& file, const BirthTime& birthTime = fileBirthTime);
// The first 200 characters of the file's text (read from at most 4096 bytes), with "..."
// after a longer text; none when nothing can be read.
std::optional<QString> loadTextPreview(const QString& path);

// The list behind each clipboard view: the folder's item files, newest first, listed off the
// main thread; the newest listing wins; hidden lists only mark themselves stale.
//
// Contract: every member is called on the main thread; listings hold the model weakly.
class ClipboardHistoryViewModel : public QObject {
    Q_OBJECT
public:
    using Runner = std::function<void(std::function<void()>)>;

    struct Services {
        // The folder now (the preference, else the default), made when missing.
        std::function<QString()> folder;
        ThumbnailLoader& loader;
        Pasteboard& pasteboard;
        const Scheduler& clock;
        LogSink log;
        ClipboardFiles::RemoveEntry remove = ClipboardFiles::removeEntry;
        BirthTime birthTime = fileBirthTime;
        Runner background;
        Runner main;
    };

    explicit ClipboardHistoryViewModel(Services services, QObject* parent = nullptr);
    ~ClipboardHistoryViewModel() override;

    const QList<ClipboardItem>& items() const { return m_items; }
    bool isLoading() const { return m_isLoading; }
    qint64 loadGeneration() const { return m_loadGeneration; }
    bool isShown() const { return m_isShown; }
    bool isStale() const { return m_isStale; }
    ThumbnailLoader& loader() const { return m_services.loader; }
    static int liveViewModelCount();

    void reload(const QString& reason);
    void invalidate(const QString& reason);
    void markShown(const QString& reason);
    void markHidden();
    void setThumbnail(const std::optional<QImage>& image, const QString& url);
    void requestThumbnail(const QString& url);
    void deleteItem(const ClipboardItem& item);
    // Deletes the listed items' own files (regular files with item names only).
    void deleteAll();
    // Puts the item back on the clipboard: prepares first and clears and writes only with
    // something to write. True when it did.
    bool copyToPasteboard(const ClipboardItem& item);

signals:
    void itemsChanged();
    void thumbnailChanged(int index);
    void isLoadingChanged();

private:
    struct Listing {
        QList<ClipboardItem> items;
        int newCount = 0;
        enum class End { listed, missing, failed } end = End::listed;
        QString folder;
    };
    static Listing list(const QString& folder, const QHash<QString, ClipboardItem>& known,
                        const BirthTime& birthTime);
    void apply(Listing listing, qint64 generation, const QString& reason, MonotonicTime start);
    void setLoading(bool loading);

    Services m_services;
    QList<ClipboardItem> m_items;
    bool m_isLoading = false;
    QHash<QString, ClipboardItem> m_knownItems;
    qint64 m_loadGeneration = 0;
    bool m_isShown = false;
    bool m_isStale = false;
    std::shared_ptr<ClipboardHistoryViewModel*> m_self;
    static std::atomic<int> s_live;
};
