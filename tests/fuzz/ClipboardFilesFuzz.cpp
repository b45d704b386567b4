// Feeds arbitrary bytes to the readers of copied file lists (as another program offers them on
// the clipboard) and of the history's file-list items, and checks what the history relies on.

#include "FuzzCheck.h"
#include "clipboard/ClipboardFiles.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QStringList listed = ClipboardFiles::uriListPaths(bytes);
    const QStringList copied = ClipboardFiles::copiedFilesPaths(bytes);
    check(copied.size() <= listed.size(), "the operation line adds no file");
    for (const QStringList* paths : {&listed, &copied}) {
        for (const QString& path : *paths) {
            check(path.startsWith(u'/'), "a copied file has an absolute path");
            check(!path.contains(QChar(0)), "a copied file's path holds no NUL");
        }
        // What the tracker saves, the history reads back as it was.
        const std::optional<QStringList> saved =
            ClipboardFiles::fileListPaths(ClipboardFiles::fileListJson(*paths, TimePoint()));
        check(saved && *saved == *paths, "a saved file list reads back unchanged");
    }

    if (const std::optional<QStringList> stored = ClipboardFiles::fileListPaths(bytes)) {
        const std::optional<QStringList> again =
            ClipboardFiles::fileListPaths(ClipboardFiles::fileListJson(*stored, TimePoint()));
        check(again && *again == *stored, "a file-list item written again reads back unchanged");
    }
    return 0;
}
