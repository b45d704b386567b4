#include "actions/imagework/ImageFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtPlugin>

// HEIC and HEIF reading, built into the program.
Q_IMPORT_PLUGIN(HeifImagePlugin)

namespace {

std::optional<QImage> decode(QImageReader& reader, QSize fitInto)
{
    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        return std::nullopt;
    if (fitInto.isValid() && size.isValid() &&
        (size.width() > fitInto.width() || size.height() > fitInto.height())) {
        // The reader scales before any turn, so fit the untransformed size into the box
        // turned the same way.
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        reader.setScaledSize(size.scaled(turned ? fitInto.transposed() : fitInto, Qt::KeepAspectRatio));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> decodeImageFile(const QString& path, QSize fitInto)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&file);
    return decode(reader, fitInto);
}

std::optional<QImage> decodeImageData(const QByteArray& data, QSize fitInto)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decode(reader, fitInto);
}
