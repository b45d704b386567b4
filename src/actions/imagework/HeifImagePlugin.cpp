/*
 * Lets Qt read HEIF pictures through libheif. The plugin decides by format name or by the first
 * bytes whether it can read a device, and creates a handler that opens the file once, on first
 * need, and keeps it for later size queries and reads. Reading decodes a large enough thumbnail
 * when a scaled size was set, otherwise the primary image, and scales the result to the size asked
 * for. The device must stay alive and open as long as the handler uses it, since a seekable one is
 * read during decoding too.
 */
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

// libheif objects have their own release functions, so these deleters let unique_ptr free them on
// the early returns below.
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

// A file larger than the largest image that may be decoded is refused unread.
constexpr qint64 kMaxFileBytes = qint64(kImageAllocationLimitMiB) << 20;

// The device as libheif reads it: only the parts it asks for (the boxes that describe the
// images first, the coded data only when an image is decoded), never the whole file at once.
struct DeviceSource {
    // Borrowed, not owned.
    QIODevice* device;
    qint64 start;  // where the file begins on the device
    qint64 size;   // the file's size
};

// libheif counts from the start of the picture, not of the device: with `start` at 100, device
// position 160 is reported as 60.
int64_t sourcePosition(void* userdata)
{
    const auto* source = static_cast<DeviceSource*>(userdata);
    return source->device->pos() - source->start;
}

// Zero means success. A short read counts as failure, so libheif does not go on with a partly
// filled buffer.
int sourceRead(void* data, size_t size, void* userdata)
{
    auto* source = static_cast<DeviceSource*>(userdata);
    return source->device->read(static_cast<char*>(data), qint64(size)) == qint64(size) ? 0 : 1;
}

int sourceSeek(int64_t position, void* userdata)
{
    // A position equal to the size is accepted, as it is the end of the file; one byte more is
    // refused.
    auto* source = static_cast<DeviceSource*>(userdata);
    return position >= 0 && position <= source->size && source->device->seek(source->start + position) ? 0 : 1;
}

// The file does not grow, so there is nothing to wait for: a target is either within the size or
// beyond the end.
heif_reader_grow_status sourceWait(int64_t targetSize, void* userdata)
{
    const auto* source = static_cast<DeviceSource*>(userdata);
    return targetSize <= source->size ? heif_reader_grow_status_size_reached
                                      : heif_reader_grow_status_size_beyond_eof;
}

// The leading 1 is the version of libheif's reader interface, which has these four callbacks.
const heif_reader kDeviceReader{1, sourcePosition, sourceRead, sourceSeek, sourceWait};

// Members are destroyed in reverse order, so the image handle and the context go before the bytes
// or the source they read from. Moving an Opened is fine as well: the source sits on the heap and
// the byte array keeps its buffer, so libheif's pointers stay valid.
struct Opened {
    std::unique_ptr<DeviceSource> source;  // read from while the images are decoded
    QByteArray data;                       // the bytes of a device that cannot seek
    Context context;
    Handle primary;
};

// Opens the file on `device` at its current position: a seekable device is read in place,
// one that cannot seek is read up to the limit first. Nothing is decoded yet.
std::optional<Opened> open(QIODevice* device)
{
    if (!device)
        return std::nullopt;
    Opened opened;
    opened.context = Context(heif_context_alloc());
    if (!opened.context)
        return std::nullopt;
    heif_error read{};
    if (!device->isSequential()) {
        const qint64 start = device->pos();
        // Counted from the current position, so a picture that begins part way into a device gets
        // its own size.
        const qint64 size = device->size() - start;
        if (size <= 0 || size > kMaxFileBytes)
            return std::nullopt;
        opened.source = std::make_unique<DeviceSource>(DeviceSource{device, start, size});
        read = heif_context_read_from_reader(opened.context.get(), &kDeviceReader, opened.source.get(), nullptr);
    } else {
        // Asks for one byte more than the limit, which tells data that is too long from data that
        // just fits.
        opened.data = device->read(kMaxFileBytes + 1);
        if (opened.data.isEmpty() || opened.data.size() > kMaxFileBytes)
            return std::nullopt;
        // libheif keeps pointing into `data`, so the array must not be changed while the context
        // lives.
        read = heif_context_read_from_memory_without_copy(opened.context.get(), opened.data.constData(),
                                                          size_t(opened.data.size()), nullptr);
    }
    if (read.code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(opened.context.get(), &primary).code != heif_error_Ok)
        return std::nullopt;
    opened.primary = Handle(primary);
    return opened;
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
    // Left to the default, the ids are zero until libheif fills them in on the next line.
    std::vector<heif_item_id> ids(static_cast<std::size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    Handle best;
    for (heif_item_id id : ids) {
        heif_image_handle* thumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
            continue;
        Handle candidate(thumbnail);
        const QSize size = sizeOf(candidate.get());
        // Both sides must reach the wanted size, so a thumbnail is only ever scaled down: for
        // 200x200, one of 320x180 is passed over and one of 320x240 qualifies.
        if (size.width() < wanted.width() || size.height() < wanted.height())
            continue;
        // Width alone decides between candidates, and on equal widths the earlier one stays.
        if (!best || size.width() < sizeOf(best.get()).width())
            best = std::move(candidate);
    }
    return best;
}

// Decodes a thumbnail or the primary image to RGB, or RGBA when it has alpha. A null image stands
// for every failure, which read() tests for.
QImage decodeHandle(heif_image_handle* handle)
{
    const QSize size = sizeOf(handle);
    // Checked from the header's size before decoding, so an oversized picture is refused before
    // its pixels are unpacked. Four bytes a pixel are counted even without alpha: 4000x3000 comes
    // to 48,000,000 bytes. The product is formed in 64 bits so that it cannot overflow an int.
    if (size.isEmpty() || size.width() > kMaxImageSide || size.height() > kMaxImageSide ||
        qint64(size.width()) * size.height() * 4 > (qint64(kImageAllocationLimitMiB) << 20))
        return {};
    // Decides both the layout asked of libheif and the QImage format below. The two must agree, at
    // four bytes a pixel with alpha and three without.
    const bool alpha = heif_image_handle_has_alpha_channel(handle);
    heif_image* decoded = nullptr;
    if (heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
            .code != heif_error_Ok)
        return {};
    Image image(decoded);
    // Rows may be padded, so the distance between them comes from libheif and is passed on to
    // QImage; working it out from the width could skew the picture.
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

// The opened file: its libheif context and primary image, and what they read from.
struct HeifImageHandler::OpenedFile {
    Opened file;
};

HeifImageHandler::HeifImageHandler() = default;
HeifImageHandler::~HeifImageHandler() = default;

bool HeifImageHandler::canRead(QIODevice* device)
{
    if (!device)
        return false;
    // Peeking leaves the position where it was, so the file can still be opened from its start.
    const QByteArray start = device->peek(kSniffBytes);
    if (start.size() < kSniffBytes)
        return false;
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(start.constData()), int(start.size())) ==
           heif_filetype_yes_supported;
}

bool HeifImageHandler::canRead() const
{
    // An opened file answers for itself, because opening has moved the device and its next bytes
    // need no longer be the file's start.
    if (m_opened || canRead(device())) {
        setFormat("heic");
        return true;
    }
    return false;
}

const HeifImageHandler::OpenedFile* HeifImageHandler::load() const
{
    if (!m_loaded) {
        // Set before the attempt, so a file that failed to open is not tried again from a position
        // that has since moved.
        m_loaded = true;
        if (std::optional<Opened> opened = open(device()))
            m_opened.reset(new OpenedFile{std::move(*opened)});
    }
    return m_opened.get();
}

bool HeifImageHandler::read(QImage* image)
{
    const OpenedFile* file = load();
    if (!file)
        return false;
    const Opened* opened = &file->file;
    QImage out;
    // A thumbnail saves decoding the full picture. If none is large enough, or the chosen one
    // fails to decode, `out` stays null and the primary image is used.
    if (m_scaledSize.isValid()) {
        if (Handle thumbnail = thumbnailFor(opened->primary.get(), m_scaledSize))
            out = decodeHandle(thumbnail.get());
    }
    if (out.isNull())
        out = decodeHandle(opened->primary.get());
    if (out.isNull())
        return false;
    // The result has exactly the size asked for, even if that changes the proportions; keeping
    // them is up to the caller.
    if (m_scaledSize.isValid() && out.size() != m_scaledSize)
        out = out.scaled(m_scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = out;
    return true;
}

QVariant HeifImageHandler::option(ImageOption option) const
{
    if (option != Size)
        return {};
    const OpenedFile* file = load();
    if (!file)
        return {};
    // Comes from the image handle, so asking for the size decodes no pixels.
    return sizeOf(file->file.primary.get());
}

void HeifImageHandler::setOption(ImageOption option, const QVariant& value)
{
    // Other options are ignored. A value that is no size becomes an invalid QSize, which read()
    // takes as no scaling.
    if (option == ScaledSize)
        m_scaledSize = value.toSize();
}

bool HeifImageHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize;
}

QImageIOPlugin::Capabilities HeifImagePlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    // A matching name is enough here, without a look at the device.
    if (format == "heic" || format == "heif")
        return CanRead;
    // Any other name is declined; only when no name is given do the device's first bytes decide.
    if (!format.isEmpty() || !device || !device->isOpen())
        return {};
    return device->isReadable() && HeifImageHandler::canRead(device) ? CanRead : Capabilities();
}

// The caller takes ownership of the handler, while the device remains the caller's own. Without a
// name the format is set to "heic".
QImageIOHandler* HeifImagePlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new HeifImageHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray("heic") : format);
    return handler;
}
