// Loads arbitrary preferences files through the program's preferences store, and checks that
// what it read survives its own rewrite unchanged and that a file it cannot read is kept aside,
// never lost.

#include "FuzzCheck.h"
#include "platform/preferences/linux/LinuxPreferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A folder of its own for each input: the store moves unreadable files aside there.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/preferences-fuzz-XXXXXX"));
    check(root.isValid(), "a temporary folder");
    QDir folder(root.path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
    const QString path = root.filePath(QStringLiteral("preferences.json"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the file is written");
    }

    QStringList reports;
    const auto reporter = [&reports](const QString& message) { reports << message; };
    QVariantMap read;
    {
        LinuxPreferences preferences(path, reporter);
        read = preferences.storedValues();
        if (!QFile::exists(path)) {
            // Moved aside, byte for byte, and said so.
            const QStringList kept = folder.entryList({QStringLiteral("preferences.json.unreadable-*")});
            check(kept.size() == 1, "an unreadable file is moved aside");
            QFile copy(folder.filePath(kept.value(0)));
            check(copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes,
                  "the copy aside is the file as it was");
            check(read.isEmpty(), "an unreadable file gives no values");
            check(reports.size() == 1, "moving a file aside is reported");
            return 0;
        }
        if (read.isEmpty())
            return 0;
        // Any change rewrites the whole file from what was read.
        preferences.set(read.firstKey(), read.first());
    }
    check(reports.filter(QStringLiteral("save")).isEmpty(), "a readable file is written again");
    const QByteArray rewritten = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    LinuxPreferences again(path, reporter);
    check(QFile::exists(path), "the rewritten file reads");
    check(again.storedValues().keys() == read.keys(), "every preference read survives the rewrite");
    // Written again, it stays as it was: nothing read was changed by writing it.
    again.set(read.firstKey(), again.storedValues().first());
    QFile file(path);
    check(file.open(QIODevice::ReadOnly) && file.readAll() == rewritten,
          "rewriting what was read changes nothing");
    return 0;
}
