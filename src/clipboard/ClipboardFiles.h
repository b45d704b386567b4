#pragma once

#include "base/Result.h"
#include "base/Scheduler.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The clipboard history's item files: one file per item in one folder, named by kind and by
// the local time of saving ("clipboard_text_2025-03-07_14-05-09.txt"). The folder is the
// user's only (0700) and so are the files (0600): copies hold passwords and private text.
namespace ClipboardFiles {

enum class Kind { text, image, file };

inline constexpr int kKept = 500;

// The folder the preference names; an empty or relative preference means `fallback` (the
// default folder). Made, with its parents, when nothing exists there; a failure is left to
// the write that follows.
QString currentFolderPath(const QString& preference, const QString& fallback);

// "clipboard_text_", "clipboard_image_" or "clipboard_file_".
QString prefix(Kind kind);
// ".txt", ".png" or ".json".
QString extension(Kind kind);
// "yyyy-MM-dd_HH-mm-ss" in local time, with fixed ASCII digits whatever the locale.
QString stamp(TimePoint moment);
// The stamp of an item file name (an item prefix, then 19 characters up to the first dot);
// none for any other name.
std::optional<QString> itemStamp(const QString& name);

// Writes an item file atomically (a ".tmp-" name first, then renamed), 0600, in `folder`.
// A name already taken gets ".1", ".2" … before the extension, so an item saved in the same
// second never replaces an earlier one. Answers the file's name.
Result<QString> writeItem(const QString& folder, Kind kind, const QString& stamp, const QByteArray& bytes);

// The file-list item: {"fileURLs": [paths…], "timestamp": seconds since 1970}, indented.
QByteArray fileListJson(const QStringList& paths, TimePoint moment);
// The paths of a file-list item, in stored order; none when `json` is no object whose
// "fileURLs" is a list of texts. No other member is read.
std::optional<QStringList> fileListPaths(const QByteArray& json);

// The local paths a copied list of files names, in order, whether they exist or not. A
// "text/uri-list" holds one URI a line; "x-special/gnome-copied-files" starts with a line
// naming the operation ("copy" or "cut"). Blank lines, comments ("#"), other schemes and
// URIs of no absolute path are left out.
QStringList uriListPaths(const QByteArray& list);
QStringList copiedFilesPaths(const QByteArray& list);

// Permanent removal of one entry; false with the reason when it failed. A seam for tests.
using RemoveEntry = std::function<bool(const QString& path)>;
bool removeEntry(const QString& path);

struct PruneOutcome {
    int found = 0;  // item files in the folder
    int removed = 0;
    int failed = 0;
};
// Keeps the 500 newest item files by stamp (then by name), removing the others; none when the
// folder cannot be listed. Only regular files with item names count or go.
std::optional<PruneOutcome> prune(const QString& folder, const RemoveEntry& remove = removeEntry);

}  // namespace ClipboardFiles
