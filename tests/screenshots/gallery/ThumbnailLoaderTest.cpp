#include "screenshots/gallery/ThumbnailLoader.h"
#include "GalleryFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A loader on virtual time whose decodes run when the test says, each taking `decodeTime`
// of virtual time, answering a stub image of the file's own size (none for "broken" names).
struct LoaderFixture {
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    ManualQueue queue;
    std::map<QString, int> decodes;
    std::chrono::milliseconds decodeTime{10};
    bool stub = true;
    ThumbnailLoader loader{QStringLiteral("clipboard"),
                           clock,
                           log.sink(),
                           queue.runner(),
                           runAtOnce(),
                           [this](const QString& path) { return decode(path); }};

    ThumbnailDecode decode(const QString& path)
    {
        ++decodes[path];
        clock.advance(decodeTime);
        if (!stub)
            return decodeThumbnail(path);
        ThumbnailDecode result;
        result.bytes = path.contains(QStringLiteral("broken")) ? 7 : 1000;
        if (!path.contains(QStringLiteral("broken")))
            result.image = solidImage({20, 10}, Qt::red);
        result.stamp = FileStamp::of(path);
        return result;
    }
    QString path(const QString& name) const { return sim.root.path() + u'/' + name; }
    std::vector<LogCapture::Line> burstLines() { return log.matching(QStringLiteral(" decoded=")); }
};

// Requests for one file in one turn share one decode; a cached file answers at once.
TEST(ThumbnailLoader, OneDecodePerFileAndCachedAnswersAtOnce)
{
    LoaderFixture f;
    const QString file = f.path(QStringLiteral("a.png"));
    ASSERT_TRUE(writeImage(file));
    QStringList calls;
    f.loader.load(file,
                  [&](const std::optional<QImage>& image) { calls << (image ? "first" : "first none"); });
    f.loader.load(file,
                  [&](const std::optional<QImage>& image) { calls << (image ? "second" : "second none"); });
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(f.queue.runAll(), 1);
    EXPECT_EQ(calls, (QStringList{"first", "second"}));
    EXPECT_EQ(f.decodes[file], 1);

    bool answered = false;
    f.loader.load(file, [&](const std::optional<QImage>& image) { answered = bool(image); });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(f.queue.items.empty());
    EXPECT_TRUE(f.loader.cached(file));
    ASSERT_EQ(f.burstLines().size(), 1u);
    EXPECT_EQ(
        f.burstLines()[0].message,
        QStringLiteral("clipboard done after 0s decoded=1 repeats=0 failed=0 slow=0 decodeMs=10 queued=0"));
}

// A file that cannot be decoded answers nothing for 60 seconds, then is tried again; a slow
// decode is logged beside the failure.
TEST(ThumbnailLoader, FailedFilesWaitAMinute)
{
    LoaderFixture f;
    f.decodeTime = 600ms;
    const QString file = f.path(QStringLiteral("broken.png"));
    int nothing = 0;
    const auto count = [&](const std::optional<QImage>& image) { nothing += image ? 0 : 1; };
    f.loader.load(file, count);
    f.queue.runAll();
    EXPECT_EQ(nothing, 1);
    const auto failed = f.log.matching(QStringLiteral("failed file="));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].message, QStringLiteral("clipboard failed file=\"broken.png\" bytes=7"));
    EXPECT_FALSE(failed[0].notable);
    EXPECT_EQ(f.log.matching(QStringLiteral("slow decode")).front().message,
              QStringLiteral("clipboard slow decode ms=600 file=\"broken.png\" bytes=7"));

    f.clock.advance(10s);
    f.loader.load(file, count);
    EXPECT_EQ(nothing, 2);
    EXPECT_TRUE(f.queue.items.empty());

    f.clock.advance(51s);
    f.loader.load(file, count);
    EXPECT_EQ(f.queue.runAll(), 1);
    EXPECT_EQ(f.decodes[file], 2);
    EXPECT_EQ(nothing, 3);
}

// A forgotten file decodes again as a first decode; a cached file decodes again once it was
// overwritten, and that counts as a repeat.
TEST(ThumbnailLoader, ForgottenAndOverwrittenFilesDecodeAgain)
{
    LoaderFixture f;
    const QString file = f.path(QStringLiteral("shot.png"));
    ASSERT_TRUE(writeImage(file));
    const auto ignore = [](const std::optional<QImage>&) {};
    f.loader.load(file, ignore);
    f.queue.runAll();
    f.loader.forget({file});
    EXPECT_FALSE(f.loader.cached(file));
    f.loader.load(file, ignore);
    EXPECT_EQ(f.queue.runAll(), 1);
    EXPECT_TRUE(f.burstLines().back().message.contains(QStringLiteral("repeats=0")));

    // Overwritten in place, as a save in the editor does.
    ASSERT_TRUE(writeImage(file, {300, 100}, Qt::green));
    setModified(file, QDateTime::currentDateTime().addSecs(5));
    EXPECT_FALSE(f.loader.cached(file));
    f.loader.load(file, ignore);
    EXPECT_EQ(f.queue.runAll(), 1);
    EXPECT_EQ(f.decodes[file], 3);
    EXPECT_TRUE(f.burstLines().back().message.contains(QStringLiteral("repeats=1")));
}

// The burst lines: a quiet burst, a storm by count, and a storm by time with its periodic lines.
TEST(ThumbnailLoader, BurstLines)
{
    struct Case {
        const char* name;
        int files;
        std::chrono::milliseconds decodeTime;
        std::vector<std::pair<QString, bool>> lines;  // start of each line, notable
    };
    const std::vector<Case> cases = {
        {"twenty in one turn", 20, 10ms, {{"clipboard done after 0s decoded=20 repeats=0", false}}},
        {"three hundred within 30 s", 300, 50ms, {{"storm: clipboard done after 15s decoded=300", true}}},
        {"longer than a minute",
         130,
         1000ms,
         {{"storm: clipboard still decoding after 60s decoded=60", true},
          {"clipboard still decoding after 120s decoded=120", false},
          {"clipboard done after 130s decoded=130", true}}},
    };
    for (const Case& c : cases) {
        LoaderFixture f;
        f.decodeTime = c.decodeTime;
        for (int i = 0; i < c.files; ++i)
            f.loader.load(f.path(QStringLiteral("%1.png").arg(i)), [](const std::optional<QImage>&) {});
        f.queue.runAll();
        const auto lines = f.burstLines();
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].message.startsWith(c.lines[i].first))
                << c.name << ": " << lines[i].message.toStdString();
            EXPECT_EQ(lines[i].notable, c.lines[i].second) << c.name << ": " << i;
        }
        EXPECT_TRUE(lines.back().message.endsWith(QStringLiteral("queued=0"))) << c.name;
    }
}

// A JPEG block that says "turned 90° clockwise" (EXIF orientation 6), put after the start marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2);                    // one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);  // orientation, short, one value
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray("\0\0", 2);
    tiff += QByteArray("\0\0\0\0", 4);  // no next directory
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    const quint16 length = quint16(app1.size() + 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += app1;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The real decode: a photo turned by its EXIF orientation comes out upright at 200 pixels.
TEST(ThumbnailLoader, DecodesUprightPreviews)
{
    LoaderFixture f;
    f.stub = false;
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::white);
    photo.setPixelColor(0, 0, Qt::black);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPEG", 80));
    const QString file = f.path(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writeAll(file, withOrientation(jpeg, 6)));
    std::optional<QImage> preview;
    f.loader.load(file, [&](const std::optional<QImage>& image) { preview = image; });
    f.queue.runAll();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->size(), QSize(150, 200));

    // Not an image at all: a failed decode with the file's size.
    const QString text = f.path(QStringLiteral("notes.png"));
    ASSERT_TRUE(writeAll(text, "not a picture"));
    f.loader.load(text, [](const std::optional<QImage>&) {});
    f.queue.runAll();
    EXPECT_EQ(f.log.matching(QStringLiteral("failed file=")).front().message,
              QStringLiteral("clipboard failed file=\"notes.png\" bytes=13"));
}

// The program's loader decodes on its own queue and completes on the main thread.
TEST(ThumbnailLoader, ProgramLoaderCompletesOnTheMainThread)
{
    SimFixture sim;
    LogCapture log;
    ThumbnailLoader loader(QStringLiteral("screenshots"), QStringLiteral("com.tervalin.Tervalin"),
                           systemScheduler(), log.sink());
    EXPECT_EQ(loader.queueLabel(), QStringLiteral("com.tervalin.Tervalin.thumbnails.screenshots"));
    const QString file = sim.root.path() + QStringLiteral("/a.png");
    ASSERT_TRUE(writeImage(file, {400, 100}));
    const QThread* main = QThread::currentThread();
    bool onMain = false;
    std::optional<QImage> preview;
    loader.load(file, [&](const std::optional<QImage>& image) {
        onMain = QThread::currentThread() == main;
        preview = image;
    });
    QElapsedTimer waited;
    waited.start();
    while (!preview && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(preview->size(), QSize(200, 50));
}

}  // namespace
