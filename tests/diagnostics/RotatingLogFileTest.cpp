/*
 * Checks a log that alternates between two files, a and b, with a size limit for each. The tests
 * prepare contents and modification times, open the pair, and then look at which file is current,
 * how full it is and what is on disk. The modification times matter because they are what tells a
 * newly opened pair where the previous run left off.
 */
#include "diagnostics/RotatingLogFile.h"
#include "QtPrinters.h"
#include "support/TempRoot.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Sets the access and modification times to a whole second, so the tests need not wait for the
// clock. It must be called after the file is written, since writing sets a new time. A failed
// assertion here leaves only this helper, not the test.
void setModificationTime(const QString& path, time_t seconds)
{
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The folder is declared first because both paths are built from it; it is removed with the pair.
// Neither file exists at the start.
struct Pair {
    QTemporaryDir dir;
    QString a = dir.filePath(QStringLiteral("a.txt"));
    QString b = dir.filePath(QStringLiteral("b.txt"));
};

TEST(RotatingLogFile, FreshFolderCreatesBothFilesAndWritesToA)
{
    Pair pair;
    RotatingLogFile file(pair.a, pair.b, 100);
    EXPECT_TRUE(QFile::exists(pair.a));
    EXPECT_TRUE(QFile::exists(pair.b));
    file.append(QStringLiteral("first\n"));
    EXPECT_EQ(readAll(pair.a), "first\n");
    EXPECT_EQ(readAll(pair.b), "");
}

TEST(RotatingLogFile, TheLineThatCrossesTheLimitStaysWholeAndTheOtherFileStartsEmpty)
{
    Pair pair;
    writeAll(pair.b, "old contents of b\n");
    setModificationTime(pair.b, 1000);
    writeAll(pair.a, QByteArray(90, 'x'));
    setModificationTime(pair.a, 2000);
    RotatingLogFile file(pair.a, pair.b, 100);
    EXPECT_TRUE(file.usingA());
    EXPECT_EQ(file.bytesInCurrentFile(), 90);

    // The 90 bytes present plus these 20 make 110, over the limit of 100. The line is written
    // whole first, and the switch follows within the same call.
    file.append(QByteArray(19, 'y') + '\n');
    EXPECT_EQ(readAll(pair.a).size(), 110) << "the crossing line is not split";
    EXPECT_FALSE(file.usingA());
    EXPECT_EQ(readAll(pair.b), "") << "the other file is emptied at the switch";

    file.append(QStringLiteral("next\n"));
    EXPECT_EQ(readAll(pair.b), "next\n");
    EXPECT_EQ(file.contents(), QString::fromUtf8(readAll(pair.a) + "next\n")) << "older file first";
}

TEST(RotatingLogFile, OpeningContinuesTheFileWrittenLast)
{
    // Each case sets the two dates and the contents of b, while a is always empty. The newer file
    // wins, with two exceptions: if both are empty the dates are ignored, and a b of 100 bytes has
    // already reached the limit of 100, so writing moves on to a.
    struct Case {
        const char* name;
        time_t dateA;
        time_t dateB;
        QByteArray contentsB;
        bool expectA;
        qint64 expectBytes;
    } cases[] = {
        {"A newer", 2000, 1000, "bb\n", true, 0},
        {"B newer", 1000, 2000, "bb\n", false, 3},
        {"tie goes to A", 1500, 1500, "bb\n", true, 0},
        {"two empty files are a fresh pair: A", 1000, 2000, "", true, 0},
        {"B newer but full: rotates to A at once", 1000, 2000, QByteArray(100, 'b'), true, 0},
    };
    for (const Case& c : cases) {
        Pair pair;
        writeAll(pair.a, "");
        writeAll(pair.b, c.contentsB);
        setModificationTime(pair.a, c.dateA);
        setModificationTime(pair.b, c.dateB);
        RotatingLogFile file(pair.a, pair.b, 100);
        EXPECT_EQ(file.usingA(), c.expectA) << c.name;
        EXPECT_EQ(file.bytesInCurrentFile(), c.expectBytes) << c.name;
    }
}

// A log that cannot open its files must not disturb the program: appending drops the line, and the
// size and contents stay empty.
TEST(RotatingLogFile, AnUnopenableFolderLeavesThePairSilent)
{
    RotatingLogFile file(QStringLiteral("/nonexistent/folder/a.txt"),
                         QStringLiteral("/nonexistent/folder/b.txt"), 100);
    file.append(QStringLiteral("lost\n"));
    EXPECT_EQ(file.bytesInCurrentFile(), 0);
    EXPECT_EQ(file.contents(), QString());
}

}  // namespace
