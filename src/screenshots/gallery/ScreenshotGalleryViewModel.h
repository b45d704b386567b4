#pragma once

#include "base/Scheduler.h"
#include "screenshots/gallery/ScreenshotPruner.h"
#include "screenshots/gallery/ThumbnailLoader.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// One image file of the screenshot folder, identified by its path.
struct ScreenshotItem {
    QString url;  // the file's path
    QString name;
    QDateTime dateCreated;
    // What the file was when listed: a thumbnail carries over to a new listing only while
    // the file still has this stamp.
    FileStamp stamp;
    std::optional<QImage> thumbnail;
};

// A regular file as one directory read found it (one statx per entry).
struct ListedFile {
    QString path;
    QString name;
    FileStamp stamp;
    std::optional<qint64> bornMs;  // the birth time, where the file system records one
};

// The date a listed file sorts by: its birth time where there is one, else none. A seam for
// tests (many Linux file systems keep no birth time).
using BirthTime = std::function<std::optional<QDateTime>(const ListedFile& file)>;
std::optional<QDateTime> fileBirthTime(const ListedFile& file);

// The regular files of `folder`, one level, hidden names skipped; none when it cannot be read.
std::optional<QList<ListedFile>> listFolder(const QString& folder);

// An item for the file: its name, its birth time (else its modification time), no thumbnail.
ScreenshotItem makeScreenshotItem(const ListedFile& file, const BirthTime& birthTime = fileBirthTime);

// The folder the gallery lists: the preference's folder, made when missing; none when the
// preference is empty or relative.
std::optional<QString> galleryFolderPath(const QString& preference);

// The state behind the screenshot grid: the image files of the screenshot folder, newest
// first. Listings run off the main thread; a newer listing overtakes an older one. While the
// grid is hidden, announced changes only mark the list stale.
//
// Contract: every member is called on the main thread; listing jobs hold the model weakly.
class ScreenshotGalleryViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    using Runner = std::function<void(std::function<void()>)>;

    struct Services {
        // The preference "screenshotFolderPath".
        std::function<QString()> folderPreference;
        ThumbnailLoader& loader;
        const Scheduler& clock;
        LogSink log;
        RemoveFile remove = removeFilePermanently;
        BirthTime birthTime = fileBirthTime;
        // Where listings run (Qt's shared thread pool) and how they come back (the main queue).
        Runner background;
        Runner main;
    };

    explicit ScreenshotGalleryViewModel(Services services, QObject* parent = nullptr);
    ~ScreenshotGalleryViewModel() override;

    const QList<ScreenshotItem>& screenshots() const { return m_screenshots; }
    bool isLoading() const { return m_isLoading; }
    int loadGeneration() const { return m_loadGeneration; }
    bool isShown() const { return m_isShown; }
    bool isStale() const { return m_isStale; }
    void setShown(bool shown) { m_isShown = shown; }
    void setStale(bool stale) { m_isStale = stale; }
    ThumbnailLoader& loader() const { return m_services.loader; }

    // Models alive in the process, for the log.
    static int liveViewModels();

    void reload(const QString& reason);
    void invalidate(const QString& reason);
    // Deletes the item's file permanently; on failure writes "Failed to delete screenshot: …"
    // to standard output and keeps everything as it is.
    void deleteItem(const ScreenshotItem& item);
    // Deletes the listed files that have screenshot names; other images stay listed.
    void deleteAll();
    void setThumbnail(const std::optional<QImage>& image, const QString& url);
    // The hooks of a grid showing the model: shown (from appearing or the menu opening)
    // lists when the list is stale or was never listed; hidden clears the flag.
    void gridShown(const QString& reason);
    void gridHidden();
    // Asks the loader for the item's thumbnail; it arrives through setThumbnail.
    void requestThumbnail(const QString& url);

signals:
    // The list changed (items came, went or moved).
    void screenshotsChanged();
    // Only the item at `index` got its thumbnail.
    void thumbnailChanged(int index);
    void isLoadingChanged();

private:
    struct Listing {
        QList<ScreenshotItem> items;
        int newCount = 0;
        bool missingFolder = false;
        bool failed = false;
    };
    static Listing list(const std::optional<QString>& folder, const QHash<QString, ScreenshotItem>& known,
                        const BirthTime& birthTime);
    void apply(Listing listing, int generation, const QString& reason, MonotonicTime start);
    void setLoading(bool loading);

    Services m_services;
    QList<ScreenshotItem> m_screenshots;
    bool m_isLoading = false;
    QHash<QString, ScreenshotItem> m_knownItems;
    int m_loadGeneration = 0;
    bool m_isShown = false;
    bool m_isStale = false;
    std::shared_ptr<ScreenshotGalleryViewModel*> m_self;
    static std::atomic<int> s_live;
};
