#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Whether libheif on this system has an HEVC encoder, so that HEIC files can be written.
bool canEncodeHeic();
// The image as an HEIC file in memory (HEVC at the given quality, 0-100; alpha kept). None
// when the image is empty or libheif has no HEVC encoder or fails.
std::optional<QByteArray> encodeHeic(const QImage& image, int quality);
