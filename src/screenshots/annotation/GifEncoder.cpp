/*
 * Encodes an image as a single-frame GIF in memory. encodeGif converts it to ARGB32, tries
 * exactPalette and turns to quantizedPalette only when that finds too many colours. Both yield an
 * Indexed: a palette and one palette index per pixel. The palette is then padded to a size giflib
 * accepts, and giflib writes header, optional transparency block, image descriptor, rows and
 * trailer in that fixed order, with appendToBuffer collecting the bytes.
 */
#include "screenshots/annotation/GifEncoder.h"

#include <QHash>

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace {

// Pixels with less opacity than this become transparent; GIF has no partial transparency.
constexpr int kTransparentBelow = 128;
// Also the reach of the one-byte pixel index, 0 to 255, so it can't grow without changing the
// pixel type.
constexpr int kPaletteSize = 256;

// The write callback of giflib. UserData is the QByteArray given to EGifOpen, which must outlive
// the handle. The return value is the number of bytes taken, and a smaller one would count as a
// write error.
int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// An image reduced to palette indices. The pixels lie row by row without padding, so pixel (x, y)
// is at y * width + x. When transparentIndex is set, it is a real entry of the palette.
struct Indexed {
    std::vector<GifColorType> palette;
    std::vector<GifByteType> pixels;
    int transparentIndex = NO_TRANSPARENT_COLOR;
};

// The palette of every distinct colour, when there are few enough of them.
std::optional<Indexed> exactPalette(const QImage& argb, bool transparent)
{
    // The transparent entry takes one of the 256 places, leaving 255 for colours.
    const int limit = transparent ? kPaletteSize - 1 : kPaletteSize;
    Indexed out;
    out.pixels.resize(std::size_t(argb.width()) * argb.height());
    // The transparent entry goes in first, so it has index 0 and real colours start at 1. Its
    // black is just a filler.
    if (transparent) {
        out.transparentIndex = 0;
        out.palette.push_back({0, 0, 0});
    }
    QHash<QRgb, GifByteType> indices;
    std::size_t at = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, ++at) {
            if (transparent && qAlpha(row[x]) < kTransparentBelow) {
                out.pixels[at] = GifByteType(out.transparentIndex);
                continue;
            }
            // Opacity is dropped from the key, so one red at alpha 200 and at alpha 255 shares a
            // single entry.
            const QRgb rgb = row[x] | 0xff000000u;
            auto it = indices.constFind(rgb);
            if (it == indices.constEnd()) {
                // Checked only for a colour not seen yet: the 257th distinct colour, or the 256th
                // beside a transparent entry, ends the scan and leaves the work to
                // quantizedPalette.
                if (indices.size() >= limit)
                    return std::nullopt;
                // The new index is the palette's size before the colour is added, so the insert
                // has to precede the push_back.
                it = indices.insert(rgb, GifByteType(out.palette.size()));
                out.palette.push_back(
                    {GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))});
            }
            out.pixels[at] = *it;
        }
    }
    return out;
}

// A median-cut palette of 256 colours (255 and a transparent entry when needed).
std::optional<Indexed> quantizedPalette(const QImage& argb, bool transparent)
{
    const std::size_t count = std::size_t(argb.width()) * argb.height();
    // The quantizer reads three separate colour planes rather than packed pixels. See-through
    // pixels go in with their colour too; their indices are replaced further down.
    std::vector<GifByteType> red(count), green(count), blue(count);
    std::size_t at = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, ++at) {
            red[at] = GifByteType(qRed(row[x]));
            green[at] = GifByteType(qGreen(row[x]));
            blue[at] = GifByteType(qBlue(row[x]));
        }
    }
    // Passed in as the largest palette allowed and changed by giflib to the number of colours it
    // really made, hence its use as the length below.
    int size = transparent ? kPaletteSize - 1 : kPaletteSize;
    std::vector<GifColorType> colours(kPaletteSize);
    Indexed out;
    out.pixels.resize(count);
    if (GifQuantizeBuffer(unsigned(argb.width()), unsigned(argb.height()), &size, red.data(), green.data(),
                          blue.data(), out.pixels.data(), colours.data()) != GIF_OK)
        return std::nullopt;
    out.palette.assign(colours.begin(), colours.begin() + size);
    if (transparent) {
        // Here the transparent entry follows the colours instead of leading them, as the quantizer
        // has already numbered those from 0. With 255 colours it gets index 255, the last that
        // fits a byte.
        out.transparentIndex = size;
        out.palette.push_back({0, 0, 0});
        at = 0;
        for (int y = 0; y < argb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x, ++at) {
                if (qAlpha(row[x]) < kTransparentBelow)
                    out.pixels[at] = GifByteType(out.transparentIndex);
            }
        }
    }
    return out;
}

bool hasTransparentPixels(const QImage& argb)
{
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) < kTransparentBelow)
                return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QByteArray> encodeGif(const QImage& image)
{
    // GIF stores width and height as 16-bit numbers, so 65535 is the largest side.
    if (image.isNull() || image.width() > 0xffff || image.height() > 0xffff)
        return std::nullopt;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Images without an alpha channel skip the pixel scan. One with a channel but no pixel under
    // the threshold is also treated as opaque and keeps all 256 entries for colours.
    const bool transparent = image.hasAlphaChannel() && hasTransparentPixels(argb);
    std::optional<Indexed> indexed = exactPalette(argb, transparent);
    if (!indexed)
        indexed = quantizedPalette(argb, transparent);
    if (!indexed)
        return std::nullopt;

    // A colour map's size is a power of two, at least 2.
    int mapSize = 2;
    // 100 colours, for example, give a map of 128 with 28 black entries at the end that no pixel
    // refers to. A full palette stops at 256. giflib refuses to build a map of any other size than
    // a power of two.
    while (mapSize < int(indexed->palette.size()))
        mapSize *= 2;
    indexed->palette.resize(std::size_t(mapSize), GifColorType{0, 0, 0});
    const auto freeMap = [](ColorMapObject* map) { GifFreeMapObject(map); };
    std::unique_ptr<ColorMapObject, decltype(freeMap)> map(GifMakeMapObject(mapSize, indexed->palette.data()),
                                                           freeMap);
    if (!map)
        return std::nullopt;

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendToBuffer, &error);
    if (!gif)
        return std::nullopt;
    bool ok = true;
    // The transparency block belongs to GIF89a. The version has to be chosen before the screen
    // descriptor, since that call writes the file's header.
    EGifSetGifVersion(gif, true);
    // This colour map is the global one; the image descriptor below passes no map of its own and
    // so relies on it.
    ok = EGifPutScreenDesc(gif, argb.width(), argb.height(), map->BitsPerPixel, 0, map.get()) == GIF_OK;
    if (ok && indexed->transparentIndex != NO_TRANSPARENT_COLOR) {
        // The control block applies to the image that follows, so it must be written before the
        // image descriptor.
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = indexed->transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, argb.width(), argb.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < argb.height(); ++y)
        ok = EGifPutLine(gif, indexed->pixels.data() + std::size_t(y) * argb.width(), argb.width()) == GIF_OK;
    // Closing runs even after a failed step, because it also releases the handle. It writes the
    // trailer, so the buffer is complete only afterwards.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    if (!ok)
        return std::nullopt;
    return out;
}
