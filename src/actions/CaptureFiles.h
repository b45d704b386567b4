#pragma once

#include "base/Result.h"
#include "base/Scheduler.h"

#include <QString>

// Files of the capture actions.
namespace CaptureFiles {

// "Screenshot y-MM-dd HH.mm.ss.png" for the moment, in local time with fixed digits.
QString screenshotFileName(TimePoint moment);

// A new, empty file in the private temporary folder, named `prefix` + "_" + the seconds since
// 1970 with their fraction + ".png", created exclusively with mode 0600 (another name is
// taken if that one exists). Answers its path.
Result<QString> createTemporaryCapture(const QString& temporaryFolder, const QString& prefix,
                                       TimePoint moment);

// Removes the file at `path` if there is one; a link is removed itself, never what it points to.
void removeCapture(const QString& path);

}  // namespace CaptureFiles
