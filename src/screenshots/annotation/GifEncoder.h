#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// The image as a GIF89a file in memory: an exact palette when it has 256 colours or fewer
// (transparency counting as one), else a median-cut palette of 256; fully transparent pixels
// become the palette's transparent entry. None when the image is empty or giflib fails.
std::optional<QByteArray> encodeGif(const QImage& image);
