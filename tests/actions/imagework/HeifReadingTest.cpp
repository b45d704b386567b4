#include "actions/imagework/ImageFiles.h"
#include "support/TempRoot.h"

#include <QImageReader>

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

}  // namespace
