#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QStringList>

#include <optional>

class DebugLog;

// The file formats a rendered screenshot is written in.
enum class ImageFileFormat { png, jpeg, tiff, bmp, gif };

// The format that the path's extension names (in any case): "jpg" and "jpeg" JPEG, "tif" and
// "tiff" TIFF, "bmp" BMP, "gif" GIF; anything else, no extension and "heic" included, PNG.
ImageFileFormat imageFileFormatForPath(const QString& path);

// The image in the format that the path's extension names: JPEG at quality 95, the others
// with their writers' defaults (PNG at the program's compression level). None when the
// writer fails or is missing.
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
