#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Image files the program did not write itself (opened files, the gallery's folder, files put
// on the clipboard) are decoded here and only here, within limits: a side longer than this
// is refused from the file's header before any pixel is decoded, and no decode may allocate
// more than the allocation limit.
inline constexpr int kMaxImageSide = 32768;
inline constexpr int kImageAllocationLimitMiB = 512;

// The image of the file or data, turned as its EXIF orientation says; none when it cannot be
// read, is no image, or is over the limits. With `fitInto` valid, the image is decoded
// scaled down to fit into that size (keeping its proportions; never scaled up), from an
// embedded thumbnail when the file has one large enough.
std::optional<QImage> decodeImageFile(const QString& path, QSize fitInto = {});
// The same, with the reason when the file cannot be opened (unreadable, no image or a format
// that cannot be read, damaged or incomplete, over the limits), worded to follow "Could not
// open <file>: ".
Result<QImage> loadImageFile(const QString& path, QSize fitInto = {});
std::optional<QImage> decodeImageData(const QByteArray& data, QSize fitInto = {});
