/*
 * Encodes an image as HEIC in memory through libheif's C interface. encodeHeic copies the pixels
 * into a libheif image, compresses that into a context with an HEVC encoder, and has the context
 * written out through appendToByteArray. Each handle is owned by a unique_ptr as soon as it is
 * obtained, so every early return releases what exists by then.
 */
#include "screenshots/annotation/HeifEncoder.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

// libheif allocates its handles itself, so they must go back through its own release functions,
// not delete.
struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct EncoderDeleter {
    void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};
struct ImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

bool ok(const heif_error& error)
{
    return error.code == heif_error_Ok;
}

// The callback for heif_context_write, with userdata pointing at the result array. The bytes are
// copied by append. The error's text is a literal, so it stays valid after the return.
heif_error appendToByteArray(heif_context*, const void* data, size_t size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

}  // namespace

bool canEncodeHeic()
{
    return heif_have_encoder_for_format(heif_compression_HEVC) != 0;
}

std::optional<QByteArray> encodeHeic(const QImage& image, int quality)
{
    if (image.isNull() || !canEncodeHeic())
        return std::nullopt;
    const bool alpha = image.hasAlphaChannel();
    // Both formats store 8-bit channels in the byte order R, G, B and, if kept, A. That has to
    // match the chroma chosen for the libheif image below, as rows are copied unchanged.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = pixels.width();
    const int height = pixels.height();

    std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    if (!context || !ok(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder)))
        return std::nullopt;
    std::unique_ptr<heif_encoder, EncoderDeleter> encoder(rawEncoder);
    if (!ok(heif_encoder_set_lossy_quality(encoder.get(), quality)))
        return std::nullopt;

    heif_image* rawImage = nullptr;
    if (!ok(heif_image_create(width, height, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage)))
        return std::nullopt;
    std::unique_ptr<heif_image, ImageDeleter> heifImage(rawImage);
    if (!ok(heif_image_add_plane(heifImage.get(), heif_channel_interleaved, width, height, 8)))
        return std::nullopt;
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(heifImage.get(), heif_channel_interleaved, &stride);
    if (!plane)
        return std::nullopt;
    // Only the pixel bytes are copied, 300 for a row of 100 RGB pixels. Each side steps by its own
    // row length, because QImage and libheif may pad rows differently.
    const size_t rowBytes = size_t(width) * (alpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(plane + qsizetype(y) * stride, pixels.constScanLine(y), rowBytes);

    if (!ok(heif_context_encode_image(context.get(), heifImage.get(), encoder.get(), nullptr, nullptr)))
        return std::nullopt;
    QByteArray bytes;
    // The 1 is the version of the writer structure, the one with just a write callback.
    heif_writer writer{1, appendToByteArray};
    // A write that reports success but delivers no bytes counts as a failure too.
    if (!ok(heif_context_write(context.get(), &writer, &bytes)) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}
