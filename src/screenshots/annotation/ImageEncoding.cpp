/*
 * Picks the encoder for a file format and returns the encoded bytes. encodeImageForURL derives the
 * format from the path and passes it to encodeImage, which sends GIF and HEIC to their own
 * encoders and the rest through writeWithQt. qtWriterName links the formats to Qt's plug-ins and
 * also serves the checks for what this system can write. Failures come back as an empty optional.
 */
#include "screenshots/annotation/ImageEncoding.h"

#include "diagnostics/DebugLog.h"
#include "screenshots/annotation/GifEncoder.h"
#include "screenshots/annotation/HeifEncoder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace {

// The quality of the lossy formats (JPEG, WebP, HEIC), on Qt's 0-100 scale.
constexpr int kLossyQuality = 95;

// The Qt writer of each format; GIF is written by our own encoder.
const char* qtWriterName(ImageFileFormat format)
{
    // Null marks a format that Qt doesn't write here, so callers have to branch off GIF and HEIC
    // before using the name.
    switch (format) {
    case ImageFileFormat::png:
        return "png";
    case ImageFileFormat::jpeg:
        return "jpeg";
    case ImageFileFormat::tiff:
        return "tiff";
    case ImageFileFormat::bmp:
        return "bmp";
    case ImageFileFormat::webp:
        return "webp";
    case ImageFileFormat::gif:
    case ImageFileFormat::heic:
        return nullptr;
    }
    return nullptr;
}

// A negative quality or compression leaves that setting at the writer's default. The result is
// none when Qt can't write the image, which includes a missing plug-in for writerName.
std::optional<QByteArray> writeWithQt(const QImage& image, const char* writerName, int quality,
                                      int compression)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, writerName);
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<ImageFileFormat> imageFileFormatForPath(const QString& path)
{
    // Only the part after the last dot counts: "shot.old.JPG" gives "jpg" and so JPEG.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty() || extension == QLatin1String("png"))
        return ImageFileFormat::png;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return ImageFileFormat::jpeg;
    if (extension == QLatin1String("tif") || extension == QLatin1String("tiff"))
        return ImageFileFormat::tiff;
    if (extension == QLatin1String("bmp"))
        return ImageFileFormat::bmp;
    if (extension == QLatin1String("gif"))
        return ImageFileFormat::gif;
    if (extension == QLatin1String("webp"))
        return ImageFileFormat::webp;
    if (extension == QLatin1String("heic") || extension == QLatin1String("heif"))
        return ImageFileFormat::heic;
    return std::nullopt;
}

// GIF needs no lookup because its encoder is compiled in. The HEIC and Qt answers are asked for on
// each call, as they depend on the installed libraries and plug-ins.
bool canEncodeImageFormat(ImageFileFormat format)
{
    switch (format) {
    case ImageFileFormat::gif:
        return true;
    case ImageFileFormat::heic:
        return canEncodeHeic();
    case ImageFileFormat::png:
    case ImageFileFormat::jpeg:
    case ImageFileFormat::tiff:
    case ImageFileFormat::bmp:
    case ImageFileFormat::webp:
        // The comparison is by exact bytes, which works because Qt lists its formats in lower case
        // like qtWriterName does.
        return QImageWriter::supportedImageFormats().contains(QByteArray(qtWriterName(format)));
    }
    return false;
}

// These names are for display. Lookups go by qtWriterName, whose spelling differs.
QString imageFormatName(ImageFileFormat format)
{
    switch (format) {
    case ImageFileFormat::png:
        return QStringLiteral("PNG");
    case ImageFileFormat::jpeg:
        return QStringLiteral("JPEG");
    case ImageFileFormat::tiff:
        return QStringLiteral("TIFF");
    case ImageFileFormat::bmp:
        return QStringLiteral("BMP");
    case ImageFileFormat::gif:
        return QStringLiteral("GIF");
    case ImageFileFormat::webp:
        return QStringLiteral("WebP");
    case ImageFileFormat::heic:
        return QStringLiteral("HEIC");
    }
    return {};
}

std::optional<QByteArray> encodeImage(const QImage& image, ImageFileFormat format)
{
    if (image.isNull())
        return std::nullopt;
    // JPEG and WebP get a quality, PNG a compression level, since PNG loses nothing and only
    // trades time for size. TIFF and BMP get neither. GIF and HEIC must not reach writeWithQt, as
    // they have no writer name.
    switch (format) {
    case ImageFileFormat::gif:
        return encodeGif(image);
    case ImageFileFormat::heic:
        return encodeHeic(image, kLossyQuality);
    case ImageFileFormat::jpeg:
    case ImageFileFormat::webp:
        // WebP shares the JPEG settings, so a change to kLossyQuality alters both, and HEIC as
        // well.
        return writeWithQt(image, qtWriterName(format), kLossyQuality, -1);
    case ImageFileFormat::png:
        return writeWithQt(image, qtWriterName(format), -1, kPngCompression);
    case ImageFileFormat::tiff:
    case ImageFileFormat::bmp:
        return writeWithQt(image, qtWriterName(format), -1, -1);
    }
    return std::nullopt;
}

std::optional<QByteArray> encodeImageForURL(const QImage& image, const QString& path)
{
    const std::optional<ImageFileFormat> format = imageFileFormatForPath(path);
    // An unknown extension ends here instead of falling back to PNG; only a path without an
    // extension gets that.
    if (!format)
        return std::nullopt;
    return encodeImage(image, *format);
}

std::optional<QByteArray> encodePNG(const QImage& image)
{
    return encodeImage(image, ImageFileFormat::png);
}

// Checks only the four formats named in the loop. WebP is left out although Qt writes it, so its
// absence is found through canEncodeImageFormat; GIF and HEIC don't depend on a Qt writer.
QStringList missingImageWriters(const QList<QByteArray>& available)
{
    QStringList missing;
    for (ImageFileFormat format :
         {ImageFileFormat::png, ImageFileFormat::jpeg, ImageFileFormat::tiff, ImageFileFormat::bmp}) {
        // Never null here, as each of the four listed formats has a Qt writer name. Adding GIF or
        // HEIC to the list would break that.
        const char* name = qtWriterName(format);
        if (!available.contains(QByteArray(name)))
            missing << QString::fromLatin1(name);
    }
    return missing;
}

// Logs one line per missing format, and nothing when all are present. It only reports: encoding to
// such a format still fails later on its own.
void logMissingImageWriters(DebugLog& log, const QList<QByteArray>& available)
{
    for (const QString& format : missingImageWriters(available)) {
        log.logLine(
            DebugLogCategory::err,
            QStringLiteral("image writer missing format=") + format +
                QStringLiteral(": saving to such files fails until the image-format plug-ins are installed"),
            true);
    }
}
