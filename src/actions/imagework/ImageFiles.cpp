/*
 * Decodes image files and image bytes into a QImage through one shared routine. The two loaders
 * each set a QImageReader on a local device, which has to outlive the read, and pass it to
 * decode(). That checks the size, picks a smaller one to decode at when asked, reads, and words a
 * failure for the user. loadImageFile() hands the reason on; the other two drop it.
 */
#include "actions/imagework/ImageFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QtPlugin>

// HEIC and HEIF reading, built into the program.
Q_IMPORT_PLUGIN(HeifImagePlugin)

namespace {

// The translatable texts of this file.
struct ImageFilesTexts {
    Q_DECLARE_TR_FUNCTIONS(ImageFiles)
};

Result<QImage> decode(QImageReader& reader, QSize fitInto)
{
    // The limit is one setting for all readers of the process, so it has to be in place before the
    // read below.
    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    // The turn is applied while reading; size() still reports the image as stored, before any
    // turn.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        return Result<QImage>::failure(
            ImageFilesTexts::tr("the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.")
                .arg(size.width())
                .arg(size.height())
                .arg(kMaxImageSide));
    QSize decoded = size;
    if (fitInto.isValid() && size.isValid() &&
        (size.width() > fitInto.width() || size.height() > fitInto.height())) {
        // The reader scales before any turn, so fit the untransformed size into the box
        // turned the same way.
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        // For example 4000 × 3000 stored with a quarter turn, to fit 600 × 900: the box becomes
        // 900 × 600, the image is decoded at 800 × 600 and comes out as 600 × 800. The flag is
        // also set in a 270° turn.
        decoded = size.scaled(turned ? fitInto.transposed() : fitInto, Qt::KeepAspectRatio);
        reader.setScaledSize(decoded);
    }
    QImage image;
    if (reader.read(&image) && !image.isNull())
        return image;
    // Refused by the allocation limit, at four bytes a pixel or fewer.
    if (decoded.isValid() && qint64(decoded.width()) * decoded.height() * 4 > (qint64(kImageAllocationLimitMiB) << 20))
        return Result<QImage>::failure(
            ImageFilesTexts::tr(
                "the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.")
                .arg(size.width())
                .arg(size.height())
                .arg(kImageAllocationLimitMiB));
    // Reached when the size is unknown or its count stays within the limit: 16384 × 8192 at four
    // bytes is exactly 512 MiB, which is not over it.
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        return Result<QImage>::failure(
            ImageFilesTexts::tr("it is no image, or not in a format that can be read."));
    case QImageReader::InvalidDataError:
        return Result<QImage>::failure(ImageFilesTexts::tr("the image data is damaged or incomplete."));
    case QImageReader::FileNotFoundError:
    case QImageReader::DeviceError:
        return Result<QImage>::failure(ImageFilesTexts::tr("the file could not be read."));
    case QImageReader::UnknownError:
        break;
    }
    return Result<QImage>::failure(ImageFilesTexts::tr("the image data is damaged or incomplete."));
}

std::optional<QImage> optionalImage(Result<QImage> result)
{
    if (!result)
        return std::nullopt;
    return std::move(result).value();
}

}  // namespace

Result<QImage> loadImageFile(const QString& path, QSize fitInto)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QImage>::failure(
            ImageFilesTexts::tr("the file could not be read (%1).").arg(file.errorString()));
    // The reader does not own the file, so the file is declared first and destroyed last.
    QImageReader reader(&file);
    return decode(reader, fitInto);
}

std::optional<QImage> decodeImageFile(const QString& path, QSize fitInto)
{
    return optionalImage(loadImageFile(path, fitInto));
}

std::optional<QImage> decodeImageData(const QByteArray& data, QSize fitInto)
{
    // QBuffer wants a byte array it could change. The copy only shares the bytes, and reading
    // never separates them.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return optionalImage(decode(reader, fitInto));
}
