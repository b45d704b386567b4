/*
 * These tests run the screenshot actions against simulated captures and check the log, the calls
 * to the shell, the clipboard and the files left on disk. An action only starts a capture; the
 * test then finishes it with a chosen outcome and advances virtual time past the follow-up delay.
 * The clock is set to a fixed second because file names are built from it, which lets the expected
 * paths be written down. Further tests cover name clashes within one second and the handling of
 * the editor's temporary file.
 */
#include "actions/ActionsFixture.h"
#include "actions/CaptureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// 2024-03-05 14:07:09 local time.
TimePoint at(int second)
{
    // The time is built as local time, as the names are, so the expected names hold in whatever
    // time zone the tests run.
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, second));
    return TimePoint(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}

// Starts at second 9 with a screenshot folder that does not exist yet, which is why the first
// capture also logs the creation of the folder.
struct ScreenshotFixture : ActionsFixture {
    ScreenshotFixture()
    {
        // The clock has to be set before an action starts, since the name is chosen at the request
        // and not when the capture ends.
        simulated().scheduler.setNow(at(9));
        folder = simulated().paths.home() + QStringLiteral("/Shots");
        preferences.set(PreferenceKeys::screenshotFolderPath, folder);
    }
    QString shot(int second)
    {
        // The second is padded to two digits: 9 gives "14.07.09" and 12 gives "14.07.12".
        return folder + QStringLiteral("/Screenshot 2024-03-05 14.07.%1.png").arg(second, 2, 10, QChar(u'0'));
    }
    QStringList temporaryFiles()
    {
        // Hidden entries are listed too, so a leftover whose name starts with a dot would also be
        // noticed.
        return QDir(*simulated().paths.temporaryFolder())
            .entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    QString folder;
};

// The size of 40 x 30 is what later checks look for, both in the saved files and in the call that
// opens the editor.
QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Each capture action against each way a capture can end: what is logged and what the parts
// above are handed.
TEST(ScreenshotActions, OutcomesOfEachCaptureAction)
{
    // savedNoImage puts a file of plain text at the path, while savedWithoutFile reports success
    // without writing an image.
    enum class End { saved, savedWithoutFile, savedNoImage, cancelled, failed };
    struct Case {
        const char* name;
        MappingAction::SimpleAction action;
        End end;
        QStringList lines;  // %1: the final path
        QStringList shell;
        bool copied = false;  // the saved file's bytes are on the clipboard as PNG
    };
    // The marker for the folder is %2 because %1 already stands for the file; both are replaced
    // once the fixture of the case exists.
    const QString created = QStringLiteral("Created screenshot directory: %2");
    // The order inside each shell list is checked too. Plain captures refresh the gallery before
    // the popover opens, whereas the editor opens first and the refresh follows. A copy that
    // cannot load its image still refreshes and shows the popover, but leaves the clipboard alone.
    const std::vector<Case> cases = {
        {"area saved",
         MappingAction::SimpleAction::screenshotArea,
         End::saved,
         {created, "Taking area screenshot, saving to: %1", "Screenshot saved successfully to: %1"},
         {"refresh", "popover %1"}},
        {"whole screen saved",
         MappingAction::SimpleAction::screenshotWholeScreen,
         End::saved,
         {created, "Taking whole screen screenshot, saving to: %1", "Screenshot saved successfully to: %1"},
         {"refresh", "popover %1"}},
        {"area without a file",
         MappingAction::SimpleAction::screenshotArea,
         End::savedWithoutFile,
         {created, "Taking area screenshot, saving to: %1", "Screenshot file not found at: %1"},
         {}},
        {"area cancelled",
         MappingAction::SimpleAction::screenshotArea,
         End::cancelled,
         {created, "Taking area screenshot, saving to: %1", "Screenshot cancelled"},
         {}},
        {"area failed",
         MappingAction::SimpleAction::screenshotArea,
         End::failed,
         {created, "Taking area screenshot, saving to: %1", "Failed to run screen capture: no display"},
         {}},
        {"copy saved",
         MappingAction::SimpleAction::screenshotAreaCopy,
         End::saved,
         {created, "Taking area screenshot, copying to clipboard, saving to: %1",
          "Screenshot saved successfully to: %1 and copied to clipboard"},
         {"refresh", "popover %1"},
         true},
        {"copy of a file that is no image",
         MappingAction::SimpleAction::screenshotAreaCopy,
         End::savedNoImage,
         {created, "Taking area screenshot, copying to clipboard, saving to: %1",
          "Failed to load screenshot image"},
         {"refresh", "popover %1"}},
        {"copy without a file",
         MappingAction::SimpleAction::screenshotAreaCopy,
         End::savedWithoutFile,
         {created, "Taking area screenshot, copying to clipboard, saving to: %1",
          "Screenshot file not found at: %1"},
         {}},
        {"editor saved",
         MappingAction::SimpleAction::screenshotAreaEditor,
         End::saved,
         {created, "Saved screenshot to %1"},
         {"editor 40x30 at 300,500 to %1", "refresh"},
         true},
        {"editor without a readable image",
         MappingAction::SimpleAction::screenshotAreaEditor,
         End::savedWithoutFile,
         {created, "Failed to load screenshot image"},
         {}},
        {"editor cancelled",
         MappingAction::SimpleAction::screenshotAreaEditor,
         End::cancelled,
         {created, "Screenshot cancelled or failed"},
         {}},
        {"editor failed",
         MappingAction::SimpleAction::screenshotAreaEditor,
         End::failed,
         {created, "Failed to run screen capture: no display"},
         {}},
    };
    // Each case gets its own fixture, so the clock is back at second 9, the folder is absent and
    // nothing is on the clipboard from the case before.
    for (const Case& c : cases) {
        ScreenshotFixture f;
        // Success here means that the capture was started. Cancelled and failed captures also pass
        // this check, as their outcome arrives later.
        ASSERT_TRUE(f.executor.executeAction(c.action, f.buttonActions).ok()) << c.name;
        ASSERT_EQ(f.simulated().screenCapture.pending.size(), 1u) << c.name;
        switch (c.end) {
        case End::saved:
            f.simulated().screenCapture.finish(CaptureOutcome::saved(), picture());
            break;
        case End::savedWithoutFile:
            // For the area actions nothing exists at the path, so the file is reported as not
            // found. The editor's temporary file was created beforehand, so there it is the
            // loading that fails.
            f.simulated().screenCapture.finish(CaptureOutcome::saved(), {}, false);
            break;
        case End::savedNoImage: {
            // The pending request names the path the capture should write to, so the text lands
            // where the action will look for its image.
            QFile text(f.simulated().screenCapture.pending.front().path);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("not an image");
            text.close();
            f.simulated().screenCapture.finish(CaptureOutcome::saved(), {}, false);
            break;
        }
        case End::cancelled:
            f.simulated().screenCapture.finish(CaptureOutcome::cancelled());
            break;
        case End::failed:
            f.simulated().screenCapture.finish(CaptureOutcome::failed(QStringLiteral("no display")));
            break;
        }
        // 299 ms is the last moment before the follow-up may run. One more millisecond releases
        // it, and the advance by 0 runs what the image work posted back to the main thread.
        f.advance(299);
        EXPECT_TRUE(f.shell.calls.isEmpty()) << c.name << ": the follow-up waits 0.3 s";
        f.advance(1);
        f.advance(0);
        QStringList lines;
        // The case table is constant, so the markers are replaced in a copy of each string.
        for (const QString& line : c.lines)
            lines << QString(line)
                         .replace(QStringLiteral("%1"), f.shot(9))
                         .replace(QStringLiteral("%2"), f.folder);
        QStringList shell;
        for (const QString& call : c.shell)
            shell << QString(call).replace(QStringLiteral("%1"), f.shot(9));
        EXPECT_EQ(f.lines(), lines) << c.name;
        EXPECT_EQ(f.shell.calls, shell) << c.name;
        const std::optional<QByteArray> copied = f.simulated().pasteboard.data(QStringLiteral("image/png"));
        EXPECT_EQ(copied.has_value(), c.copied) << c.name;
        if (c.copied && copied) {
            QFile saved(f.shot(9));
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.name;
            // The clipboard must hold the very bytes of the saved file; an image encoded a second
            // time could look alike and still differ here.
            EXPECT_EQ(*copied, saved.readAll()) << c.name;
        }
        // This check comes before the case without an image is skipped, because no outcome may
        // leave a temporary file behind.
        EXPECT_TRUE(f.temporaryFiles().isEmpty())
            << c.name << ": " << f.temporaryFiles().join(u',').toStdString();
        const bool kept = c.end == End::saved;
        // The checks below know two results, a readable picture or no file at all, and a file of
        // plain text is neither.
        if (c.end == End::savedNoImage)
            continue;
        // Cancelled and failed captures, and those without a file, must leave nothing under the
        // final name.
        EXPECT_EQ(QFileInfo::exists(f.shot(9)), kept) << c.name;
        if (kept) {
            EXPECT_EQ(QImage(f.shot(9)).size(), QSize(40, 30)) << c.name;
        }
    }
}

// Captures in the same second, and one whose name is taken by an existing file, each get the
// next free second; nothing in the folder is replaced.
TEST(ScreenshotActions, CapturesInOneSecondNeverReplaceAFile)
{
    ScreenshotFixture f;
    // The folder is made by hand here, since the file in the way has to exist before an action
    // would create the folder.
    QDir().mkpath(f.folder);
    QFile existing(f.shot(9));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    // All three are requested before one of them ends, so names must be held from the request on;
    // looking at the disk alone would give them the same second. With 9 taken by the file, they
    // get 10, 11 and 12 in this order.
    f.screenshots.captureAreaScreenshot(f.buttonActions);
    f.screenshots.captureAreaScreenshotToEditor(f.buttonActions);
    f.screenshots.captureWholeScreenScreenshot(f.buttonActions);
    QStringList paths;
    for (const auto& request : f.simulated().screenCapture.pending)
        paths << request.path;
    ASSERT_EQ(paths.size(), 3);
    EXPECT_EQ(paths[0], f.shot(10));
    EXPECT_TRUE(paths[1].startsWith(*f.simulated().paths.temporaryFolder()))
        << "the editor captures to a temporary file";
    EXPECT_EQ(paths[2], f.shot(12)) << "second 11 is held by the editor capture";
    // Each finish takes one request off the pending list, which ends the loop.
    while (!f.simulated().screenCapture.pending.empty())
        f.simulated().screenCapture.finish(CaptureOutcome::saved(), picture());
    // 400 ms goes beyond the 0.3 s wait, leaving room for the work that is posted back when it
    // ends.
    f.advance(400);
    EXPECT_EQ(readAll(f.shot(9)), QByteArray("keep"));
    // Second 11 is the editor's picture, captured to the temporary file and then saved under the
    // name held for it.
    for (int second : {10, 11, 12})
        EXPECT_EQ(QImage(f.shot(second)).size(), QSize(40, 30)) << second;
}

// The editor's temporary capture: private, created afresh, and a link put in its place is
// removed itself while what it points at stays.
TEST(ScreenshotActions, TemporaryCaptureIsPrivateAndItsRemovalFollowsNoLink)
{
    ScreenshotFixture f;
    f.screenshots.captureAreaScreenshotToEditor(f.buttonActions);
    ASSERT_EQ(f.simulated().screenCapture.pending.size(), 1u);
    const QString temporary = f.simulated().screenCapture.pending.front().path;
    struct stat info {};
    // The file already exists while the capture is pending, so its permissions are set before
    // there is a picture in it.
    ASSERT_EQ(::stat(QFile::encodeName(temporary).constData(), &info), 0);
    // The mask leaves out the file type bits; what remains must be read and write for the owner
    // and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const QString outside = f.simulated().paths.home() + QStringLiteral("/precious.txt");
    QFile precious(outside);
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.write("data");
    precious.close();
    QFile::remove(temporary);
    // The link takes the name the action remembers, so the cleanup meets a link where it had
    // created a file.
    ASSERT_TRUE(QFile::link(outside, temporary));
    // A cancelled capture removes its temporary file at once, so no time is advanced before the
    // checks.
    f.simulated().screenCapture.finish(CaptureOutcome::cancelled());
    // QFileInfo::exists follows links and says nothing about the link itself, so the entry is
    // checked for being a link as well.
    EXPECT_FALSE(QFileInfo(temporary).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_EQ(readAll(outside), QByteArray("data"));

    // A name that is already taken is never opened: the next capture gets its own file.
    QFile squatter(temporary);
    ASSERT_TRUE(squatter.open(QIODevice::WriteOnly));
    squatter.close();
    // No virtual time has passed since the first capture, so the new name cannot differ through
    // the clock; it has to avoid the taken name in some other way.
    const Result<QString> second = CaptureFiles::createTemporaryCapture(
        *f.simulated().paths.temporaryFolder(), QStringLiteral("screenshot"), f.simulated().scheduler.now());
    ASSERT_TRUE(second.ok());
    EXPECT_NE(*second, temporary);
}

}  // namespace
