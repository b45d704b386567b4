#include "actions/imagework/ImageFiles.h"
#include "support/TempRoot.h"

#include <QImageReader>

#include <functional>

#include <libheif/heif.h>

#include <gtest/gtest.h>

namespace {

// Writes a HEIC file of `size` in one colour with libheif's own encoder, with an embedded
// thumbnail whose longer side is `thumbnailSide`.
bool writeHeic(const QString& path, QSize size, QColor color, int thumbnailSide)
{
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    bool ok =
        heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok &&
        heif_image_create(size.width(), size.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                          &image)
                .code == heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_interleaved, size.width(), size.height(), 8).code ==
            heif_error_Ok;
    if (ok) {
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                uint8_t* p = plane + y * stride + x * 3;
                p[0] = uint8_t(color.red());
                p[1] = uint8_t(color.green());
                p[2] = uint8_t(color.blue());
            }
        }
        heif_encoder_set_lossy_quality(encoder, 90);
        heif_image_handle* handle = nullptr;
        heif_image_handle* thumbnail = nullptr;
        ok =
            heif_context_encode_image(context, image, encoder, nullptr, &handle).code == heif_error_Ok &&
            heif_context_encode_thumbnail(context, image, handle, encoder, nullptr, thumbnailSide, &thumbnail)
                    .code == heif_error_Ok &&
            heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
        heif_image_handle_release(thumbnail);
        heif_image_handle_release(handle);
    }
    heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

TEST(HeifReading, OpensPhonePhotosAndTheirThumbnails)
{
    SimFixture f;
    const QString path = f.root.path() + QStringLiteral("/IMG_0001.HEIC");
    ASSERT_TRUE(writeHeic(path, QSize(256, 192), QColor(200, 60, 40), 64));
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("heic"));

    const std::optional<QImage> full = decodeImageFile(path);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), QSize(256, 192));
    const QColor middle = full->pixelColor(128, 96);
    EXPECT_NEAR(middle.red(), 200, 12);
    EXPECT_NEAR(middle.green(), 60, 12);
    EXPECT_NEAR(middle.blue(), 40, 12);

    // Found by its contents too, without a name.
    const std::optional<QImage> fromData = decodeImageData(readAll(path));
    ASSERT_TRUE(fromData);
    EXPECT_EQ(fromData->size(), QSize(256, 192));

    // A preview fits the box, taken from the embedded thumbnail.
    const std::optional<QImage> preview = decodeImageFile(path, QSize(48, 48));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->size(), QSize(48, 36));
    EXPECT_NEAR(preview->pixelColor(24, 18).red(), 200, 16);
}

// A file that counts the bytes read from it.
class CountingFile final : public QFile {
public:
    using QFile::QFile;
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const qint64 n = QFile::readData(data, size);
        bytesRead += qMax<qint64>(n, 0);
        return n;
    }
};

// What the file says is checked before anything large is read or decoded: a file beyond the
// decode limit is refused unread, and so is an image whose sides exceed the limit, before its
// coded data is touched.
TEST(HeifReading, OversizedFilesAndImagesAreRefusedBeforeDecoding)
{
    SimFixture f;
    const QString valid = f.root.path() + QStringLiteral("/valid.heic");
    ASSERT_TRUE(writeHeic(valid, QSize(256, 192), QColor(20, 160, 40), 64));
    const QByteArray bytes = readAll(valid);

    struct Case {
        const char* name;
        std::function<QByteArray(const QString& path)> make;  // writes the file, gives its head
        bool decodes;
    } cases[] = {
        {"a phone photo", [&](const QString& path) { return writeAll(path, bytes) ? bytes : QByteArray(); }, true},
        {"a valid start in a 600 MB file",
         [&](const QString& path) {
             QFile file(path);
             if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                 !file.resize(qint64(600) << 20))  // sparse: no room taken
                 return QByteArray();
             return bytes;
         },
         false},
        {"sides beyond the limit",
         [&](const QString& path) {
             // Every image's declared size ("ispe": version and flags, width, height) made huge.
             QByteArray patched = bytes;
             for (qsizetype at = patched.indexOf("ispe"); at >= 0; at = patched.indexOf("ispe", at + 4)) {
                 const char side[4] = {0, 0, char(0x9c), 0x40};  // 40000
                 patched.replace(at + 8, 4, side, 4);
                 patched.replace(at + 12, 4, side, 4);
             }
             return writeAll(path, patched) ? patched : QByteArray();
         },
         false},
    };
    for (const Case& c : cases) {
        const QString path = f.root.path() + QStringLiteral("/case.heic");
        QFile::remove(path);
        ASSERT_FALSE(c.make(path).isEmpty()) << c.name;
        CountingFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        QImageReader reader(&file, "heic");
        const QImage image = reader.read();
        EXPECT_EQ(!image.isNull(), c.decodes) << c.name;
        // Never the whole file first: a buffer's worth at most for the 600 MB one.
        EXPECT_LT(file.bytesRead, 1 << 20) << c.name;
        EXPECT_FALSE(decodeImageFile(path).has_value() != c.decodes) << c.name;
    }
}

}  // namespace
