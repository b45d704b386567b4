#include "actions/imagework/HeifImagePlugin.h"

#include "actions/imagework/ImageFiles.h"

#include <QIODevice>
#include <QVariant>

#include <libheif/heif.h>

#include <memory>
#include <vector>

namespace {

// Enough of the file's start for libheif to recognise the container.
constexpr int kSniffBytes = 12;

struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;
using Image = std::unique_ptr<heif_image, ImageDeleter>;

struct Opened {
    Context context;
    Handle primary;
};

std::optional<Opened> open(const QByteArray& data)
{
    Context context(heif_context_alloc());
    if (!context)
        return std::nullopt;
    if (heif_context_read_from_memory_without_copy(context.get(), data.constData(), size_t(data.size()),
                                                   nullptr)
            .code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return std::nullopt;
    return Opened{std::move(context), Handle(primary)};
}

QSize sizeOf(const heif_image_handle* handle)
{
    return {heif_image_handle_get_width(handle), heif_image_handle_get_height(handle)};
}

// The smallest embedded thumbnail that is at least `wanted`, if any.
Handle thumbnailFor(const heif_image_handle* primary, QSize wanted)
{
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    if (count <= 0 || !wanted.isValid())
        return nullptr;
    std::vector<heif_item_id> ids(static_cast<std::size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    Handle best;
    for (heif_item_id id : ids) {
        heif_image_handle* thumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
            continue;
        Handle candidate(thumbnail);
        const QSize size = sizeOf(candidate.get());
        if (size.width() < wanted.width() || size.height() < wanted.height())
            continue;
        if (!best || size.width() < sizeOf(best.get()).width())
            best = std::move(candidate);
    }
    return best;
}

QImage decodeHandle(heif_image_handle* handle)
{
    const QSize size = sizeOf(handle);
    if (size.isEmpty() || size.width() > kMaxImageSide || size.height() > kMaxImageSide ||
        qint64(size.width()) * size.height() * 4 > (qint64(kImageAllocationLimitMiB) << 20))
        return {};
    const bool alpha = heif_image_handle_has_alpha_channel(handle);
    heif_image* decoded = nullptr;
    if (heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
            .code != heif_error_Ok)
        return {};
    Image image(decoded);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0)
        return {};
    // A deep copy: the plane belongs to the decoded image.
    return QImage(plane, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
        .copy();
}

}  // namespace

bool HeifImageHandler::canRead(QIODevice* device)
{
    if (!device)
        return false;
    const QByteArray start = device->peek(kSniffBytes);
    if (start.size() < kSniffBytes)
        return false;
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(start.constData()), int(start.size())) ==
           heif_filetype_yes_supported;
}

bool HeifImageHandler::canRead() const
{
    if (m_loaded || canRead(device())) {
        setFormat("heic");
        return true;
    }
    return false;
}

bool HeifImageHandler::load() const
{
    if (!m_loaded) {
        if (!device())
            return false;
        m_data = device()->readAll();
        m_loaded = true;
    }
    return !m_data.isEmpty();
}

bool HeifImageHandler::read(QImage* image)
{
    if (!load())
        return false;
    const std::optional<Opened> opened = open(m_data);
    if (!opened)
        return false;
    QImage out;
    if (m_scaledSize.isValid()) {
        if (Handle thumbnail = thumbnailFor(opened->primary.get(), m_scaledSize))
            out = decodeHandle(thumbnail.get());
    }
    if (out.isNull())
        out = decodeHandle(opened->primary.get());
    if (out.isNull())
        return false;
    if (m_scaledSize.isValid() && out.size() != m_scaledSize)
        out = out.scaled(m_scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = out;
    return true;
}

QVariant HeifImageHandler::option(ImageOption option) const
{
    if (option != Size || !load())
        return {};
    const std::optional<Opened> opened = open(m_data);
    if (!opened)
        return {};
    return sizeOf(opened->primary.get());
}

void HeifImageHandler::setOption(ImageOption option, const QVariant& value)
{
    if (option == ScaledSize)
        m_scaledSize = value.toSize();
}

bool HeifImageHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize;
}

QImageIOPlugin::Capabilities HeifImagePlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (format == "heic" || format == "heif")
        return CanRead;
    if (!format.isEmpty() || !device || !device->isOpen())
        return {};
    return device->isReadable() && HeifImageHandler::canRead(device) ? CanRead : Capabilities();
}

QImageIOHandler* HeifImagePlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new HeifImageHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray("heic") : format);
    return handler;
}
