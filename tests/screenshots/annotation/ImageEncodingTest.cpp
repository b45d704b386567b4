/*
 * Encodes small synthetic images, checks the leading bytes and decodes them again, so a file must
 * both carry its format's signature and be readable. Paths pick the format by extension, while the
 * GIF test names the format directly and compares pixels. The last test covers the log line for a
 * missing writer, using a simulated platform's system log.
 */
#include "screenshots/annotation/ImageEncoding.h"
#include "actions/imagework/ImageFiles.h"
#include "diagnostics/DebugLog.h"
#include "screenshots/annotation/AnnotationFixture.h"
#include "support/TempRoot.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Read as opened files are, HEIC included.
QImage readBack(const QByteArray& bytes)
{
    // A failed decode becomes a null image, whose size then fails the caller's comparison.
    return decodeImageData(bytes).value_or(QImage());
}

TEST(ImageEncoding, FormatByExtensionCheckedBySignature)
{
    const QImage image = syntheticScreenshot(QSize(120, 80));
    // Explicit lengths keep the zero byte that ends the TIFF signature; a plain C string would
    // stop before it.
    const QByteArray png("\x89PNG\r\n\x1a\n", 8), jpeg("\xff\xd8\xff", 3), tiff("II*\0", 4), bmp("BM"),
        gif("GIF89a"), webp("WEBP"), heic("ftypheic");
    struct Case {
        const char* path;
        QByteArray signature;
        qsizetype at = 0;  // where the signature starts
    };
    // WebP's mark follows "RIFF" and a four-byte size, hence offset 8; HEIC's "ftyp" follows a
    // four-byte box size, hence 4.
    const std::vector<Case> cases = {
        {"/x/shot.jpg", jpeg},      {"/x/shot.JPEG", jpeg},     {"/x/shot.JPG", jpeg},  {"/x/shot.jpeg", jpeg},
        {"/x/shot.tif", tiff},      {"/x/shot.tiff", tiff},     {"/x/shot.bmp", bmp},   {"/x/shot.gif", gif},
        {"/x/shot.png", png},       {"/x/shot", png},           {"/x/shot.webp", webp, 8},
        {"/x/shot.WebP", webp, 8},  {"/x/shot.heic", heic, 4},  {"/x/shot.HEIF", heic, 4},
    };
    // Stops with a clear failure if either writer is unavailable, before the loop tries to use it.
    ASSERT_TRUE(canEncodeImageFormat(ImageFileFormat::webp));
    ASSERT_TRUE(canEncodeImageFormat(ImageFileFormat::heic));
    for (const Case& c : cases) {
        const std::optional<QByteArray> bytes = encodeImageForURL(image, QString::fromLatin1(c.path));
        ASSERT_TRUE(bytes) << c.path;
        EXPECT_EQ(bytes->mid(c.at, c.signature.size()), c.signature)
            << c.path << ": " << bytes->left(16).toHex().toStdString();
        EXPECT_EQ(readBack(*bytes).size(), image.size()) << c.path;
    }
    // An extension that names no format written here gets no bytes at all, never PNG ones.
    for (const char* path : {"/x/shot.svg", "/x/shot.xyz", "/x/shot.png.txt"})
        EXPECT_EQ(encodeImageForURL(image, QString::fromLatin1(path)), std::nullopt) << path;
    EXPECT_EQ(encodeImageForURL(QImage(), QStringLiteral("/x/shot.png")), std::nullopt);
    // PNG is compressed, not stored.
    const QImage large = syntheticScreenshot(QSize(600, 400));
    // 600 × 400 pixels of four bytes are 960,000 bytes, so the PNG must stay below 240,000.
    EXPECT_LT(encodePNG(large)->size(), large.sizeInBytes() / 4);
    EXPECT_TRUE(missingImageWriters().isEmpty()) << missingImageWriters().join(u' ').toStdString();
}

// Up to 256 colours a GIF keeps every pixel; transparency becomes the transparent entry; more
// colours are reduced to a palette of 256.
TEST(ImageEncoding, GifPalettes)
{
    // 255 distinct colours.
    QImage few(64, 40, QImage::Format_ARGB32);
    for (int y = 0; y < few.height(); ++y) {
        for (int x = 0; x < few.width(); ++x) {
            // The 2560 pixels run through the 255 values about ten times, and red alone already
            // makes each colour distinct.
            const int i = (x + y * 64) % 255;
            few.setPixel(x, y, qRgb(i, 255 - i, (i * 7) & 0xff));
        }
    }
    // 255 colours and a transparent corner.
    QImage withHole = few.copy();
    // The 16 cleared pixels remove no colour entirely, since each occurs elsewhere too. With the
    // transparent entry the palette is exactly full: 255 + 1 = 256.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            withHole.setPixel(x, y, qRgba(0, 0, 0, 0));

    for (const QImage& image : {few, withHole}) {
        const std::optional<QByteArray> bytes = encodeImage(image, ImageFileFormat::gif);
        ASSERT_TRUE(bytes);
        const QImage back = readBack(*bytes).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(back.size(), image.size());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb want = image.pixel(x, y);
                // Only alpha counts here, as the colour beneath a fully transparent pixel has no
                // visible meaning.
                if (qAlpha(want) == 0) {
                    ASSERT_EQ(qAlpha(back.pixel(x, y)), 0) << x << "," << y;
                } else {
                    ASSERT_EQ(back.pixel(x, y), want) << x << "," << y;
                }
            }
        }
    }

    const QImage many = syntheticScreenshot(QSize(300, 200));
    const std::optional<QByteArray> bytes = encodeImage(many, ImageFileFormat::gif);
    ASSERT_TRUE(bytes);
    const QImage back = readBack(*bytes);
    EXPECT_EQ(back.size(), many.size());
    // Both windows start outside 300 × 200, so this centre pixel is plain gradient. Its three
    // channel differences together must stay below 40, which leaves room for palette reduction.
    const QRgb was = many.pixel(150, 100), now = back.pixel(150, 100);
    EXPECT_LT(std::abs(qRed(was) - qRed(now)) + std::abs(qGreen(was) - qGreen(now)) +
                  std::abs(qBlue(was) - qBlue(now)),
              40);
}

TEST(ImageEncoding, MissingWriterIsLoggedAtStart)
{
    SimFixture f;
    DebugLog log(f.platform());
    logMissingImageWriters(log);
    // The list stands in for the available writers and lacks tiff, webp and heic, yet a line is
    // expected for tiff alone.
    logMissingImageWriters(log, {"png", "jpeg", "bmp", "gif"});
    // Entries must be flushed before the system log is read back.
    log.flushLog();
    QStringList lines;
    for (const SystemLogEntry& e : f.sim->systemLog.recentEntries(log.bundleIdentifier(), {}))
        lines << e.message;
    // Comparing the whole list also proves that the first call, without a list of its own, logged
    // nothing.
    EXPECT_EQ(lines,
              (QStringList{"ERR image writer missing format=tiff: saving to such files fails until the "
                           "image-format plug-ins are installed"}));
}

}  // namespace
