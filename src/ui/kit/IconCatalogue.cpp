/*
 * Finds SVG drawings in the resources by name and delivers them as icons or as images rendered at
 * the wanted size. Nothing is cached here, so each tinted() or picture() call reads and renders
 * the drawing again.
 */
#include "ui/kit/IconCatalogue.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace {

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

}  // namespace

QIcon IconCatalogue::icon(const QString& name)
{
    const QString path = resourcePath(name);
    if (!QFile::exists(path))
        return {};
    return QIcon(path);
}

QIcon IconCatalogue::tinted(const QString& name, const QColor& color, int size)
{
    // The drawings are black on clear, with white cut-outs: the black becomes the colour.
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // The closing quote is part of the match, so "#000" is replaced but "#000080" is not. The
    // colour's alpha is dropped: white is written as "#ffffff".
    svg.replace("#000\"", color.name(QColor::HexRgb).toLatin1() + '"');
    // The buffer reads from `svg` without copying it, so the bytes must be final by now and
    // outlive the reader.
    QBuffer buffer(&svg);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QIcon(QPixmap::fromImage(image));
}

QImage IconCatalogue::picture(const QString& name, int height)
{
    QImageReader reader(resourcePath(name), "svg");
    const QSize natural = reader.size();
    if (!natural.isValid() || natural.height() <= 0 || height <= 0)
        return {};
    // Multiplying before dividing keeps the integer arithmetic exact enough: 200 by 100 at height
    // 60 gives 120. A very narrow picture keeps at least one pixel of width.
    reader.setScaledSize(QSize(qMax(1, natural.width() * height / natural.height()), height));
    return reader.read();
}

QSize IconCatalogue::naturalSize(const QString& name)
{
    return QImageReader(resourcePath(name), "svg").size();
}
