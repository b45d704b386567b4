#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The program's images by symbol name ("globe", "arrow.down.circle", "MenuIcon"): small SVGs
// drawn for the program, in the resources. An unknown name gives a null icon.
namespace IconCatalogue {
QIcon icon(const QString& name);
// The icon drawn in one colour (for symbols shown tinted, and template images on dark menus).
QIcon tinted(const QString& name, const QColor& color, int size = 32);
}  // namespace IconCatalogue
