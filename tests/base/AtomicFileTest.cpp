#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "support/SmallDisk.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A write that meets a full disk fails with the system's text and leaves the old file and
// nothing else: neither a 0-byte file in its place nor a temporary file beside it.
TEST(AtomicFile, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.path() + QStringLiteral("/settings.json");
    const QByteArray old = "{\"old\": true}\n";
    ASSERT_TRUE(writeFileAtomically(path, old));

    struct Case {
        const char* name;
        qint64 spare;     // bytes left free
        qint64 newBytes;  // size of the replacement
    } cases[] = {
        {"no room at all", 0, 10},
        {"room for part of it", 8192, 64 * 1024},
    };
    ASSERT_TRUE(disk.fill(0));
    QFile::remove(disk.path() + QStringLiteral("/filler"));
    for (const Case& c : cases) {
        ASSERT_TRUE(disk.fill(c.spare)) << c.name;
        const Status written = writeFileAtomically(path, QByteArray(c.newBytes, 'n'));
        ASSERT_FALSE(written) << c.name;
        EXPECT_TRUE(written.message().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << c.name << ": " << written.message().toStdString();
        EXPECT_EQ(readAll(path), old) << c.name;
        EXPECT_EQ(entries(disk.path()),
                  (QStringList{QStringLiteral("filler"), QStringLiteral("settings.json")}))
            << c.name;
        ASSERT_TRUE(QFile::remove(disk.path() + QStringLiteral("/filler")));
    }
    // With room again the same write goes through.
    EXPECT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(readAll(path), "new");
}

TEST(AtomicFile, ALinkStaysALinkAndAFileKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.json"));
    const QString link = dir.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(writeAll(target, "old"));
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), "new");
    EXPECT_EQ(QFile::permissions(target),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("link.json"), QStringLiteral("real.json")}));
}

// Each link of a chain stays as it is and only the file at its end is written (made when the
// chain dangles). A loop of links is refused with a clear message and nothing changes.
TEST(AtomicFile, AChainOfLinksChangesOnlyTheFinalFile)
{
    struct Link {
        const char* name;
        const char* target;
    };
    struct Case {
        const char* name;
        std::vector<Link> links;  // made in this order inside a fresh folder
        const char* final;        // the file that gets the bytes; none: the write fails
        const char* message;      // part of the failure's text
    } cases[] = {
        {"absolute chain",
         {{"tervalin.json", "@/dotfiles/link1"}, {"dotfiles/link1", "@/dotfiles/tervalin.json"}},
         "dotfiles/tervalin.json", ""},
        {"relative chain",
         {{"tervalin.json", "dotfiles/link1"}, {"dotfiles/link1", "tervalin.json"}},
         "dotfiles/tervalin.json", ""},
        {"dangling chain", {{"tervalin.json", "dotfiles/link1"}, {"dotfiles/link1", "new.json"}},
         "dotfiles/new.json", ""},
        {"link to itself", {{"tervalin.json", "tervalin.json"}}, nullptr, "loop of symbolic links"},
        {"loop of two", {{"tervalin.json", "dotfiles/link1"}, {"dotfiles/link1", "../tervalin.json"}},
         nullptr, "loop of symbolic links"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dotfiles")));
        ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("dotfiles/tervalin.json")), "old"));
        for (const Link& link : c.links) {
            QString target = QString::fromUtf8(link.target);
            target.replace(QLatin1Char('@'), dir.path());
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                                QFile::encodeName(dir.filePath(QString::fromUtf8(link.name))).constData()),
                      0)
                << c.name;
        }
        const QStringList before = entries(dir.path()) + entries(dir.filePath(QStringLiteral("dotfiles")));

        const Status written = writeFileAtomically(dir.filePath(QStringLiteral("tervalin.json")), "new");

        for (const Link& link : c.links)
            EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromUtf8(link.name))).isSymLink()) << c.name;
        if (c.final) {
            ASSERT_TRUE(written) << c.name << ": " << written.message().toStdString();
            EXPECT_EQ(readAll(dir.filePath(QString::fromUtf8(c.final))), "new") << c.name;
            if (std::strcmp(c.final, "dotfiles/tervalin.json") != 0) {
                EXPECT_EQ(readAll(dir.filePath(QStringLiteral("dotfiles/tervalin.json"))), "old") << c.name;
            }
        } else {
            ASSERT_FALSE(written) << c.name;
            EXPECT_TRUE(written.message().contains(QString::fromUtf8(c.message))) << written.message().toStdString();
            EXPECT_TRUE(written.message().contains(dir.filePath(QStringLiteral("tervalin.json"))));
            EXPECT_EQ(readAll(dir.filePath(QStringLiteral("dotfiles/tervalin.json"))), "old") << c.name;
            EXPECT_EQ(entries(dir.path()) + entries(dir.filePath(QStringLiteral("dotfiles"))), before) << c.name;
        }
    }
}

// A new file for the user's alone is 0600 whatever the umask; others follow the umask; an
// existing file keeps its own permissions either way.
TEST(AtomicFile, NewFilesGetTheirAccessAndOldOnesKeepTheirs)
{
    struct Case {
        const char* name;
        mode_t umask;
        NewFileAccess access;
        std::optional<mode_t> existing;
        mode_t expected;
    } cases[] = {
        {"private, no umask", 0, NewFileAccess::ownerOnly, std::nullopt, 0600},
        {"private, usual umask", 022, NewFileAccess::ownerOnly, std::nullopt, 0600},
        {"shared, no umask", 0, NewFileAccess::umask, std::nullopt, 0666},
        {"shared, usual umask", 022, NewFileAccess::umask, std::nullopt, 0644},
        {"private over an existing file", 0, NewFileAccess::ownerOnly, 0640, 0640},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        if (c.existing) {
            ASSERT_TRUE(writeAll(path, "old")) << c.name;
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), *c.existing), 0) << c.name;
        }
        const mode_t saved = ::umask(c.umask);
        const Status written = writeFileAtomically(path, "new", c.access);
        ::umask(saved);
        ASSERT_TRUE(written) << c.name << ": " << written.message().toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << c.name;
        EXPECT_EQ(info.st_mode & 07777, c.expected) << c.name;
    }
}

// A new file never replaces what is at its name, a file or a link (even a dangling one), and
// leaves no temporary file behind.
TEST(AtomicFile, ANewFileNeverReplacesOne)
{
    QTemporaryDir dir;
    const QString taken = dir.filePath(QStringLiteral("taken.png"));
    const QString dangling = dir.filePath(QStringLiteral("dangling.png"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.png"));
    ASSERT_TRUE(writeAll(taken, "old"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));

    for (const QString& path : {taken, dangling}) {
        bool nameTaken = false;
        EXPECT_FALSE(writeNewFileAtomically(path, "new", &nameTaken)) << path.toStdString();
        EXPECT_TRUE(nameTaken) << path.toStdString();
    }
    EXPECT_EQ(readAll(taken), "old");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));

    bool nameTaken = true;
    EXPECT_TRUE(writeNewFileAtomically(fresh, "new", &nameTaken));
    EXPECT_FALSE(nameTaken);
    EXPECT_EQ(readAll(fresh), "new");
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("dangling.png"), QStringLiteral("fresh.png"),
                                                QStringLiteral("taken.png")}));
    // A folder that is not there is a failure of its own, not a taken name.
    EXPECT_FALSE(writeNewFileAtomically(dir.filePath(QStringLiteral("gone/x.png")), "new", &nameTaken));
    EXPECT_FALSE(nameTaken);
}

// Files that the user or another program may put in place are read only when they are
// regular files of a sane size, and refusing them takes no time.
TEST(RegularFile, SpecialAndOversizedFilesAreRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath(QStringLiteral("regular"));
    ASSERT_TRUE(writeAll(regular, "bytes"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString large = dir.filePath(QStringLiteral("large"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(100 * 1024 * 1024));  // sparse: no room taken
    }

    using Kind = FileReadError::Kind;
    struct Case {
        const char* name;
        QString path;
        std::optional<Kind> kind;  // none: read
        const char* message;
    } cases[] = {
        {"regular file", regular, std::nullopt, ""},
        {"missing", dir.filePath(QStringLiteral("missing")), Kind::missing, "No such file or directory"},
        {"FIFO without a writer", fifo, Kind::notRegular, "is not a regular file"},
        {"link to /dev/zero", zero, Kind::notRegular, "is not a regular file"},
        {"folder", dir.path(), Kind::notRegular, "is not a regular file"},
        {"100 MB file", large, Kind::tooLarge, "is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const auto read = readRegularFile(c.path, 16 * 1024 * 1024);
        EXPECT_LT(timer.elapsed(), 1000) << c.name;
        if (!c.kind) {
            ASSERT_TRUE(read) << c.name;
            EXPECT_EQ(read.value(), "bytes");
            continue;
        }
        ASSERT_FALSE(read) << c.name;
        EXPECT_EQ(read.error().kind, *c.kind) << c.name;
        EXPECT_TRUE(read.message().startsWith(c.path)) << c.name << ": " << read.message().toStdString();
        EXPECT_TRUE(read.message().contains(QString::fromUtf8(c.message)))
            << c.name << ": " << read.message().toStdString();
        // A copy refuses what a read refuses (except size) and leaves no target behind.
        if (c.kind == Kind::notRegular) {
            const QString copy = dir.filePath(QStringLiteral("copy"));
            EXPECT_FALSE(copyFileAtomically(c.path, copy)) << c.name;
            EXPECT_FALSE(QFileInfo::exists(copy)) << c.name;
        }
    }
    EXPECT_EQ(readRegularFileHead(regular, 3).value(), "byt");
}

}  // namespace

namespace {

// Only the temporary files of a cut-short rewrite, by their name and kind, and only those
// from before the given moment, are removed.
TEST(AtomicFile, StrayTemporaryFilesFromBeforeAreRemoved)
{
    QTemporaryDir dir;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const QDateTime before = start.addSecs(-3600);
    const QDateTime after = start.addSecs(5);
    struct Case {
        const char* name;
        const char* kind;  // "file", "link", "folder"
        QDateTime changed;
        bool removed;
    } cases[] = {
        {"tervalin.json.0badcafe.tmp", "file", before, true},
        {"preferences.json.12345678.tmp", "file", before, true},
        {"tervalin.json.87654321.tmp", "file", after, false},  // a write in progress
        {"notes.tmp", "file", before, false},
        {"tervalin.json.0BADCAFE.tmp", "file", before, false},
        {"tervalin.json.0badcaf.tmp", "file", before, false},
        {"tervalin.json.0badcafe.tmp.old", "file", before, false},
        {"link.json.11111111.tmp", "link", before, false},
        {"folder.json.22222222.tmp", "folder", before, false},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        const std::string kind = c.kind;
        if (kind == "file")
            ASSERT_TRUE(writeAll(path, "partial")) << c.name;
        else if (kind == "link")
            ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("notes.tmp")), path)) << c.name;
        else
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8(c.name))) << c.name;
        const timespec times[2] = {{c.changed.toSecsSinceEpoch(), 0}, {c.changed.toSecsSinceEpoch(), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
            << c.name;
    }

    int expected = 0;
    for (const Case& c : cases)
        expected += c.removed ? 1 : 0;
    EXPECT_EQ(removeStrayTemporaryFiles(dir.path(), start), expected);
    for (const Case& c : cases) {
        EXPECT_EQ(QFileInfo(dir.filePath(QString::fromUtf8(c.name))).exists() ||
                      QFileInfo(dir.filePath(QString::fromUtf8(c.name))).isSymLink(),
                  !c.removed)
            << c.name;
    }
    EXPECT_EQ(removeStrayTemporaryFiles(dir.filePath(QStringLiteral("missing")), start), 0);
}

}  // namespace
