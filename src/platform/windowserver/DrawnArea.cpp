/*
 * Unites painted shapes, mapped through the painter's transform, into one region, and gives a mask
 * that is never empty.
 */
#include "platform/windowserver/DrawnArea.h"

#include <QPainter>

void DrawnArea::add(const QPainter& painter, const QPainterPath& shape)
{
    m_region += QRegion(painter.transform().map(shape).toFillPolygon().toPolygon(), Qt::WindingFill);
}

QRegion DrawnArea::mask() const
{
    return m_region.isEmpty() ? QRegion(-1, -1, 1, 1) : m_region;
}
