#pragma once

#include "base/Result.h"

#include <QString>

// Packs `folder` into a new zip archive at `archivePath`; the archive holds the folder itself
// with everything under it. Fails, and leaves nothing behind, when an entry of that name
// already exists or anything cannot be read or written. The archive is built under a
// temporary name beside its destination and only then takes its name.
Status zipFolder(const QString& folder, const QString& archivePath);
