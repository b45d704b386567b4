#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

// The program's images by symbol name ("globe", "arrow.down.circle", "MenuIcon"): small SVGs
// drawn for the program, in the resources. An unknown name gives a null icon.
namespace IconCatalogue {
QIcon icon(const QString& name);
// The icon drawn in one colour (for symbols shown tinted, and template images on dark menus).
QIcon tinted(const QString& name, const QColor& color, int size = 32);
// A picture ("mouse image example") drawn `height` pixels high, its width following its own
// aspect ratio; a null image for an unknown name.
QImage picture(const QString& name, int height);
// A picture's own size (an SVG's width and height); invalid for an unknown name.
QSize naturalSize(const QString& name);
}  // namespace IconCatalogue
