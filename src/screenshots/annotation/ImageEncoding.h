#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QStringList>

#include <optional>

class DebugLog;

// The file formats a rendered screenshot is written in.
enum class ImageFileFormat { png, jpeg, tiff, bmp, gif, webp, heic };

// The format that the path's extension names (in any case): "png" and no extension PNG, "jpg"
// and "jpeg" JPEG, "tif" and "tiff" TIFF, "bmp" BMP, "gif" GIF, "webp" WebP, "heic" and "heif"
// HEIC; none for any other extension, which names no format written here.
std::optional<ImageFileFormat> imageFileFormatForPath(const QString& path);
// Whether this system can write the format: WebP needs Qt's WebP plug-in, HEIC an HEVC
// encoder in libheif; the others are always there once the program's dependencies are.
bool canEncodeImageFormat(ImageFileFormat format);
// The upper-case name of the format for the user ("HEIC").
QString imageFormatName(ImageFileFormat format);

// The image in the format that the path's extension names: JPEG, WebP and HEIC at quality 95,
// the others with their writers' defaults (PNG at the program's compression level). None when
// the extension names no format, or the writer fails or is missing: never bytes of another
// format under the path's extension.
std::optional<QByteArray> encodeImageForURL(const QImage& image, const QString& path);
std::optional<QByteArray> encodeImage(const QImage& image, ImageFileFormat format);
// PNG bytes, as every save and copy of the editor writes them.
std::optional<QByteArray> encodePNG(const QImage& image);

// How hard PNG files are compressed, on the 0-100 scale of Qt's PNG writer: 20 is zlib's
// fastest level, which keeps a full-size save under the image queue's 200 ms slow mark where
// the default level does not (values of 10 and below store the pixels uncompressed).
inline constexpr int kPngCompression = 20;

// The formats of the table above whose Qt writer is not among `available` ("tiff", say).
QStringList missingImageWriters(const QList<QByteArray>& available = QImageWriter::supportedImageFormats());
// Writes a notable ERR line to the debug log for each missing writer; at start-up.
void logMissingImageWriters(DebugLog& log,
                            const QList<QByteArray>& available = QImageWriter::supportedImageFormats());
