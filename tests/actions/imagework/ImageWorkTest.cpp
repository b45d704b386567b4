/*
 * Checks the background image queue, the path from an image file to the clipboard, and the
 * decoder's limits. The queue test runs two jobs against a virtual clock and pumps the event loop
 * until both completions have arrived, then compares the order of recorded events and the log. The
 * clipboard test feeds the result of pngDataFromImageFile to copyPNGToPasteboard and looks at the
 * simulated pasteboard. The decoder test gives the same bytes to decodeImageFile and
 * decodeImageData and expects the same size, or the same refusal, from both.
 */
#include "actions/imagework/ImageWork.h"
#include "actions/imagework/ImageFiles.h"
#include "base/VirtualScheduler.h"
#include "diagnostics/DebugLog.h"
#include "support/TempRoot.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace std::chrono_literals;

// The debug log's lines as the system log received them ("UI image work slow ...").
QStringList debugLines(SimFixture& f, DebugLog& log)
{
    // Flushed first, so that lines the log may still hold are not missed when the system log is
    // read.
    log.flushLog();
    QStringList out;
    for (const SystemLogEntry& e : f.sim->systemLog.recentEntries(log.bundleIdentifier(), {})) {
        if (e.category == QLatin1StringView("DebugLog"))
            out << e.message;
    }
    return out;
}

// Pumps the calling thread's event loop, without which completions queued for that thread could
// not run. It gives up after ten seconds without reporting a failure, so the caller's own checks
// must notice that the condition never came true.
void waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Jobs run one after another on the queue's own thread, are timed on the clock the test
// advances, and complete on the main thread in order.
TEST(ImageWork, SerialTimedJobsCompleteOnTheMainThread)
{
    SimFixture f;
    DebugLog log(f.platform());
    VirtualScheduler clock;
    ImageWorkQueue queue(clock, log, QStringLiteral("com.tervalin.Tervalin"));
    EXPECT_EQ(queue.label(), QStringLiteral("com.tervalin.Tervalin.imageWork"));

    // Guards events, which the jobs append to on the queue's thread and the completions on the
    // main thread. After both completions have run nothing appends any more, so the checks at the
    // end read the list without the lock.
    std::mutex mutex;
    QStringList events;
    const auto note = [&](const QString& event) {
        std::lock_guard lock(mutex);
        events << event;
    };
    const QThread* mainThread = QThread::currentThread();
    bool completionsOnMain = true;
    // Needs no lock: the completions change it and waitUntil reads it, all on the main thread.
    int completed = 0;
    runImageWork(
        queue, QStringLiteral("quick"),
        [&] {
            note(QStringLiteral("quick starts"));
            QThread::msleep(30);  // the next job must wait for this one
            // Only the virtual clock counts for the timing, so this job takes 150 ms whatever the
            // real sleep adds. That is too short to be logged as slow, while the 250 ms of the
            // second job is long enough.
            clock.advance(150ms);
            note(QStringLiteral("quick ends"));
            return 1;
        },
        [&](int value) {
            completionsOnMain &= QThread::currentThread() == mainThread;
            note(QStringLiteral("quick done %1").arg(value));
            ++completed;
        });
    runImageWork(
        queue, QStringLiteral("editorSave"),
        [&] {
            note(QStringLiteral("slow starts"));
            clock.advance(250ms);
            return QStringLiteral("two");
        },
        [&](const QString& value) {
            completionsOnMain &= QThread::currentThread() == mainThread;
            note(QStringLiteral("slow done ") + value);
            ++completed;
        });
    waitUntil([&] { return completed == 2; });
    // The jobs run one after the other and their completions come in order; when the first
    // completion runs beside the second job is up to the threads.
    const auto indexOf = [&](const char* event) { return events.indexOf(QString::fromLatin1(event)); };
    // Two events from each job plus two completions would make six, but the second job notes only
    // its start, which leaves five.
    EXPECT_EQ(events.size(), 5) << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(events.mid(0, 2), (QStringList{"quick starts", "quick ends"}));
    EXPECT_LT(indexOf("quick ends"), indexOf("slow starts"));
    EXPECT_LT(indexOf("slow starts"), indexOf("slow done two"));
    EXPECT_LT(indexOf("quick done 1"), indexOf("slow done two"));
    EXPECT_GT(indexOf("quick done 1"), indexOf("quick ends"));
    EXPECT_TRUE(completionsOnMain);
    // The exact ms=250 is possible because the test moves the clock itself. A single line also
    // shows that the quick job was not reported.
    const QStringList slow = debugLines(f, log).filter(QStringLiteral("image work slow"));
    EXPECT_EQ(slow, (QStringList{"UI image work slow name=editorSave ms=250"}));
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The sides differ so that a turn shows in the size: upright it is 40 by 30, turned by 90 degrees
// 30 by 40.
QImage sample()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    return image;
}

// What reaches the clipboard from each kind of file, and what is logged when nothing does.
TEST(ImageWork, ImageFilesToThePasteboard)
{
    SimFixture f;
    DebugLog log(f.platform());
    const QString folder = f.root.path();
    const QByteArray png = encoded(sample(), "PNG");
    // Only the first four bytes look like a PNG. The case expects such a file to be passed on
    // unchanged, so no decoding may stand between the file and the clipboard.
    const QByteArray damaged = QByteArray("\x89PNG", 4) + QByteArray("not the rest of a PNG file");
    struct Case {
        const char* name;
        const char* file;
        std::optional<QByteArray> contents;  // none: no file
        enum { same, asPng, nothing } expected;
    };
    const std::vector<Case> cases = {
        {"a PNG file, byte for byte", "a.png", png, Case::same},
        {"a JPEG file, as PNG", "b.jpg", encoded(sample(), "JPEG"), Case::asPng},
        {"a damaged file with the PNG start, unchecked", "c.png", damaged, Case::same},
        {"a file that is no image", "d.txt", QByteArray("hello"), Case::nothing},
        {"a missing file", "missing.png", std::nullopt, Case::nothing},
    };
    for (const Case& c : cases) {
        const QString path = folder + u'/' + QString::fromLatin1(c.file);
        if (c.contents) {
            ASSERT_TRUE(writeAll(path, *c.contents)) << c.name;
        }
        SimPasteboard& board = f.sim->pasteboard;
        // Gives every case a known starting content. The change count is taken after this, so any
        // later write to the clipboard shows as a different count.
        board.takeFromOtherProgram(QStringLiteral("before"));
        const qint64 count = board.changeCount();

        const std::optional<QByteArray> data = pngDataFromImageFile(path);
        // Stays empty until the callback runs. No events are processed before the check at the end
        // of the loop, so the callback has to run before copyPNGToPasteboard returns, for failures
        // as well.
        std::optional<bool> reported;
        copyPNGToPasteboard(board, log, data, QStringLiteral("copyScreenshot"), path,
                            [&](bool copied) { reported = copied; });

        const std::optional<QByteArray> copied = board.data(Pasteboard::pngType());
        switch (c.expected) {
        case Case::same:
            EXPECT_EQ(copied, c.contents) << c.name;
            break;
        case Case::asPng:
            ASSERT_TRUE(copied) << c.name;
            EXPECT_TRUE(copied->startsWith("\x89PNG")) << c.name;
            EXPECT_EQ(QImage::fromData(*copied).size(), QSize(40, 30)) << c.name;
            break;
        case Case::nothing:
            EXPECT_EQ(copied, std::nullopt) << c.name;
            EXPECT_EQ(board.changeCount(), count) << c.name << ": the clipboard is left alone";
            EXPECT_EQ(board.string(), QStringLiteral("before")) << c.name;
            // The log is shared by all cases, but the line holds the case's own file name, so one
            // left by an earlier case cannot satisfy this check.
            EXPECT_TRUE(debugLines(f, log).contains(
                QStringLiteral("ERR copyScreenshot could not read image file=\"%1\"")
                    .arg(QString::fromLatin1(c.file))))
                << c.name;
            break;
        }
        EXPECT_EQ(reported, c.expected != Case::nothing) << c.name;
    }
}

// A JPEG whose EXIF block says "turn 90 degrees clockwise" (orientation 6).
QByteArray turnedJpeg(const QImage& image)
{
    const QByteArray jpeg = encoded(image, "JPEG");
    // A little-endian TIFF header whose last four bytes place the first directory at offset 8,
    // right behind it. The explicit lengths here and below keep the zero bytes, at which a plain C
    // string would end.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0", 2);                               // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12);  // orientation, SHORT, 1, 6
    tiff += QByteArray("\0\0\0\0", 4);                             // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker. The payload is 6 + 26 =
    // 32 bytes, so 34 is written, high byte first, unlike the little-endian TIFF data inside.
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += payload;
    // The segment goes directly behind the two-byte start-of-image marker, ahead of all the
    // encoder's own segments.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The decoder turns photos upright and refuses sizes over the limit from the header alone.
TEST(ImageFiles, DecodesWithinLimits)
{
    SimFixture f;
    const QString folder = f.root.path();
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<QSize> size;
    };
    const std::vector<Case> cases = {
        {"a PNG", encoded(sample(), "PNG"), QSize(40, 30)},
        {"a JPEG turned by its EXIF block", turnedJpeg(sample()), QSize(30, 40)},
        {"as wide as allowed", encoded(QImage(kMaxImageSide, 1, QImage::Format_Mono), "PNG"),
         QSize(kMaxImageSide, 1)},
        // Both decode in a few hundred kilobytes: only the side limit refuses them.
        {"too wide", encoded(QImage(kMaxImageSide + 1, 1, QImage::Format_Mono), "PNG"), std::nullopt},
        {"too tall", encoded(QImage(1, 40000, QImage::Format_Mono), "PNG"), std::nullopt},
        {"no image", QByteArray("plain text"), std::nullopt},
    };
    for (const Case& c : cases) {
        // The name has no extension and is reused for each case, so the format must be found from
        // the contents.
        const QString path = folder + QStringLiteral("/image");
        ASSERT_TRUE(writeAll(path, c.bytes)) << c.name;
        const std::optional<QImage> fromFile = decodeImageFile(path);
        const std::optional<QImage> fromData = decodeImageData(c.bytes);
        EXPECT_EQ(fromFile ? std::optional<QSize>(fromFile->size()) : std::nullopt, c.size) << c.name;
        EXPECT_EQ(fromData ? std::optional<QSize>(fromData->size()) : std::nullopt, c.size) << c.name;
    }
    EXPECT_EQ(decodeImageFile(folder + QStringLiteral("/nothing-here")), std::nullopt);
    // Fitting keeps the proportions: the wider side goes from 40 to 20, and the height follows
    // from 30 to 15.
    const std::optional<QImage> fitted = decodeImageData(encoded(sample(), "PNG"), QSize(20, 20));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), QSize(20, 15));
}

}  // namespace
