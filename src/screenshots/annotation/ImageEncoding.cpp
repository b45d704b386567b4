#include "screenshots/annotation/ImageEncoding.h"

#include "diagnostics/DebugLog.h"
#include "screenshots/annotation/GifEncoder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace {

constexpr int kJpegQuality = 95;

// The Qt writer of each format; GIF is written by our own encoder.
const char* qtWriterName(ImageFileFormat format)
{
    switch (format) {
    case ImageFileFormat::png:
        return "png";
    case ImageFileFormat::jpeg:
        return "jpeg";
    case ImageFileFormat::tiff:
        return "tiff";
    case ImageFileFormat::bmp:
        return "bmp";
    case ImageFileFormat::gif:
        return nullptr;
    }
    return nullptr;
}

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

ImageFileFormat imageFileFormatForPath(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return ImageFileFormat::jpeg;
    if (extension == QLatin1String("tif") || extension == QLatin1String("tiff"))
        return ImageFileFormat::tiff;
    if (extension == QLatin1String("bmp"))
        return ImageFileFormat::bmp;
    if (extension == QLatin1String("gif"))
        return ImageFileFormat::gif;
    return ImageFileFormat::png;
}

std::optional<QByteArray> encodeImage(const QImage& image, ImageFileFormat format)
{
    if (image.isNull())
        return std::nullopt;
    switch (format) {
    case ImageFileFormat::gif:
        return encodeGif(image);
    case ImageFileFormat::jpeg:
        return writeWithQt(image, qtWriterName(format), kJpegQuality, -1);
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
    return encodeImage(image, imageFileFormatForPath(path));
}

std::optional<QByteArray> encodePNG(const QImage& image)
{
    return encodeImage(image, ImageFileFormat::png);
}

QStringList missingImageWriters(const QList<QByteArray>& available)
{
    QStringList missing;
    for (ImageFileFormat format :
         {ImageFileFormat::png, ImageFileFormat::jpeg, ImageFileFormat::tiff, ImageFileFormat::bmp}) {
        const char* name = qtWriterName(format);
        if (!available.contains(QByteArray(name)))
            missing << QString::fromLatin1(name);
    }
    return missing;
}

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
