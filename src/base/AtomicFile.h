#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes `bytes` to a temporary file beside `path` and then renames it over `path`, so that
// the file is never seen half written. Every write is checked and the file is synced to disk
// before the rename; any failure (a full disk, say) removes the temporary file, leaves the old
// file as it was and gives the error with the system's text. The folder is synced after the
// rename. A `path` that is a symbolic link keeps its link, as does every link of a chain: the
// file at the end of the chain is replaced (created when the chain dangles); a loop of links is
// a failure that leaves everything as it was. An existing file keeps its permissions; one that
// is not writable is not replaced. A new file gets mode 0666 less the umask, or 0600 whatever
// the umask when `access` is ownerOnly.
enum class NewFileAccess { umask, ownerOnly };
Status writeFileAtomically(const QString& path, const QByteArray& bytes,
                           NewFileAccess access = NewFileAccess::umask);

// Writes `bytes` as a new file at `path`, atomically and exclusively: a temporary file beside it
// is written and synced, then renamed onto the name only if the name is free
// (renameat2 with RENAME_NOREPLACE; a hard link and unlink where the file system lacks it).
// An existing file or link is never replaced: then `nameTaken` (when given) is set and the
// failure says so. Any other failure leaves nothing behind. A new file gets mode 0666 less
// the umask.
Status writeNewFileAtomically(const QString& path, const QByteArray& bytes, bool* nameTaken = nullptr);

// Copies the regular file `source` to `target` the same way (see writeFileAtomically),
// reading it without blocking: a FIFO, device or folder is refused. A new `target` gets the
// source's permissions.
Status copyFileAtomically(const QString& source, const QString& target);

// A name beside `path` that is not taken yet, for keeping a copy of it:
// "<path>.<label>-<stamp>", then "-2", "-3" ...
QString unusedCopyName(const QString& path, const QString& label, const QString& stamp);

// Removes from `folder` the temporary files that the writes above leave behind when the
// process ends mid-write ("<name>.<8 hex digits>.tmp", regular files only) and that were last
// changed before `olderThan`, so that none of a write in progress goes. Links and anything
// else are left alone. Gives how many were removed.
int removeStrayTemporaryFiles(const QString& folder, const QDateTime& olderThan);
