/*
 * Trims the screenshot folder by deleting the files whose names carry the oldest stamps. prune()
 * reads the folder preference on the caller's thread, then gives m_queue a pass that lists,
 * filters, sorts and removes. A pass that removed something posts the refresh notification through
 * m_main, and the observer set in start() answers with another pass, which stops early once no
 * more than kKept files are left. Passes hold copies, pointers to services and a weak reference
 * instead of the pruner itself.
 */
#include "screenshots/gallery/ScreenshotPruner.h"

#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "base/SerialQueue.h"

#include <QDir>
#include <QFile>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral("Screenshot ");
const QString kShape = QStringLiteral("9999-99-99 99.99.99");
const QString kSuffix = QStringLiteral(".png");
const QString kEditedSuffix = QStringLiteral(" - Edited.png");
// Both lengths count clusters and must follow the strings above: "Screenshot " has 11, and the
// shape has 10 for the date, a space and 8 for the time.
constexpr int kPrefixLength = 11;
constexpr int kStampLength = 19;

// The name split into the characters a user sees (grapheme clusters).
QStringList graphemes(const QString& text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        out.append(text.mid(start, next - start));
        start = next;
    }
    return out;
}

bool isNumberCharacter(const QString& cluster)
{
    const QList<uint> points = cluster.toUcs4();
    // A digit with a combining mark is one cluster but two code points, so it doesn't count as a
    // number.
    return points.size() == 1 && QChar::isNumber(char32_t(points.front()));
}

}  // namespace

bool removeFilePermanently(const QString& path, QString* error)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

std::optional<QString> screenshotNameTimestamp(const QString& name)
{
    if (!name.startsWith(kPrefix))
        return std::nullopt;
    const QStringList characters = graphemes(name);
    if (characters.size() < kPrefixLength)
        return std::nullopt;
    // mid() returns what there is when the name is too short; the rest is then empty and the
    // suffix test rejects it.
    const QString stamp = characters.mid(kPrefixLength, kStampLength).join(QString());
    const QString rest = characters.mid(kPrefixLength + kStampLength).join(QString());
    // "Screenshot 2024-05-02 09.30.00 (1).png" leaves " (1).png" here, so such a copy is never
    // pruned.
    if (rest != kSuffix && rest != kEditedSuffix)
        return std::nullopt;
    QString shape;
    // "2024-05-02 09.30.00" becomes "9999-99-99 99.99.99". Only the shape is checked, so a month
    // of 99 passes too.
    for (const QString& c : characters.mid(kPrefixLength, kStampLength))
        shape += isNumberCharacter(c) ? QStringLiteral("9") : c;
    if (shape != kShape)
        return std::nullopt;
    return stamp;
}

std::optional<QString> screenshotFolderFrom(const QString& preference)
{
    if (preference.isEmpty() || QDir::isRelativePath(preference))
        return std::nullopt;
    return QDir::cleanPath(preference);
}

ScreenshotPruner::ScreenshotPruner(Services services, const QString& bundleIdentifier)
    : ScreenshotPruner(std::move(services), {},
                       [](std::function<void()> work) { MainQueue::async(std::move(work)); })
{
    m_serial = std::make_unique<SerialQueue>(bundleIdentifier + QStringLiteral(".screenshotPrune"),
                                             SerialQueue::Priority::Utility);
    // The raw pointer is valid as long as m_serial, so m_queue must not be used after the
    // destructor resets it.
    SerialQueue* serial = m_serial.get();
    m_queue = [serial](std::function<void()> work) { serial->async(std::move(work)); };
}

ScreenshotPruner::ScreenshotPruner(Services services, Runner queue, Runner main)
    : m_services(std::move(services)), m_queue(std::move(queue)), m_main(std::move(main)),
      m_self(std::make_shared<ScreenshotPruner*>(this))
{}

ScreenshotPruner::~ScreenshotPruner()
{
    // The order matters: first no notification can start a pass, then weak references stop locking
    // so that a waiting post does nothing, and last the queue goes.
    m_observer.reset();
    m_self.reset();
    m_serial.reset();
}

QString ScreenshotPruner::queueLabel() const
{
    return m_serial ? m_serial->label() : QString();
}

void ScreenshotPruner::start()
{
    if (m_started)
        return;
    m_started = true;
    std::weak_ptr<ScreenshotPruner*> weak = m_self;
    // Observing before the first pass means that the refresh this pass may post is heard as well.
    m_observer = m_services.notifications.observe(Notifications::refreshScreenshotGallery(), [weak] {
        if (std::shared_ptr<ScreenshotPruner*> self = weak.lock())
            (*self)->prune(QStringLiteral("newScreenshot"));
    });
    prune(QStringLiteral("start"));
}

void ScreenshotPruner::prune(const QString& reason)
{
    const std::optional<QString> folder = screenshotFolderFrom(m_services.folderPreference());
    if (!folder)
        return;
    NotificationCenter* notifications = &m_services.notifications;
    m_queue([folder = *folder, reason, clock = &m_services.clock, log = m_services.log,
             remove = m_services.remove, main = m_main, weak = std::weak_ptr<ScreenshotPruner*>(m_self),
             notifications] {
        const MonotonicTime start = clock->monotonicNow();
        QDir dir(folder);
        if (!dir.exists())
            return;
        // System is needed to list links whose target is gone; they count and are removed like
        // other entries.
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        struct Entry {
            std::u32string stamp;
            std::u32string name;
            QString text;
        };
        std::vector<Entry> entries;
        for (const QString& name : names) {
            if (std::optional<QString> stamp = screenshotNameTimestamp(name))
                entries.push_back({stamp->toStdU32String(), name.toStdU32String(), name});
        }
        if (entries.size() <= std::size_t(kKept))
            return;
        // Newest first: the fields run from year to second at fixed widths, so text order is time
        // order. With equal stamps the greater name leads; "." sorts after a space, so the plain
        // ".png" stays ahead of " - Edited.png" and the edited file is removed first.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.stamp != b.stamp)
                return a.stamp > b.stamp;
            return a.name > b.name;
        });
        int removed = 0;
        int failed = 0;
        // With 503 entries, indexes 500 to 502 go. A failure is counted and the loop carries on.
        for (std::size_t i = kKept; i < entries.size(); ++i) {
            if (remove(dir.filePath(entries[i].text), nullptr))
                ++removed;
            else
                ++failed;
        }
        const qint64 ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock->monotonicNow() - start).count();
        log(DebugLogCategory::ui,
            QStringLiteral("pruned screenshots reason=") + reason + QStringLiteral(" removed=") +
                QString::number(removed) + QStringLiteral(" failed=") + QString::number(failed) +
                QStringLiteral(" kept=") + QString::number(kKept) + QStringLiteral(" ms=") +
                QString::number(ms),
            failed > 0 || removed > 10);
        // Only a pass that changed the folder tells the gallery; one whose removals all failed
        // would otherwise set off the next pass, and that the next, without end.
        if (removed > 0) {
            // The weak reference is tested when the post runs, as the pruner may be destroyed
            // after the pass queued it.
            main([weak, notifications] {
                if (weak.lock())
                    notifications->post(Notifications::refreshScreenshotGallery());
            });
        }
    });
}
