/*
 * Checks which files the screenshot editor writes when its window is saved, copied or closed, and
 * which it must leave alone. The tests fix the clock, open a window, usually drag an arrow,
 * trigger the action, and then compare folder contents, file bytes, toast, log and refresh count.
 * Two write routes are kept apart: a capture's edited copy goes through files.create under a name
 * made from the time, while saving an opened file goes through files.replace. Answers for the
 * simulated alerts and save panels must be queued before the action that asks for them.
 */
#include "EditorFixture.h"

#include "base/TimeFormat.h"
#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/editor/EditorToolbars.h"
#include "screenshots/editor/TileButton.h"

#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QImageReader>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

struct EditorFiles_ : EditorFixture, testing::Test {
    EditorFiles_()
    {
        // The names of new files are made from this time, 09:05:07, so the expected names can be
        // written out.
        sim.scheduler.setNow(TimeFormat::fromDateTime(QDateTime(QDate(2025, 3, 4), QTime(9, 5, 7))));
        // With the arrow tool selected, each drag in these tests adds an annotation, which is what
        // makes a window have something to save.
        state.setSelectedTool(AnnotationTool::arrow);
    }

    // Counts on from second 7 with two digits: 0 gives 09.05.07 and 2 gives 09.05.09. It does not
    // carry into the minute, so it fits offsets up to 52.
    QString editedName(int secondsLater = 0) const
    {
        return QStringLiteral("Screenshot 2025-03-04 09.05.%1 - Edited.png")
            .arg(7 + secondsLater, 2, 10, QLatin1Char('0'));
    }

    QString editedPath(int secondsLater = 0) const { return QDir(folder).filePath(editedName(secondsLater)); }

    // Tells whether a path still leads to the same file on disk or to a new one put in its place.
    // stat follows symbolic links, so a link gives the number of its target.
    static ino_t inode(const QString& path)
    {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info.st_ino;
    }

    static mode_t mode(const QString& path)
    {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        // The mask keeps the permission bits with setuid, setgid and sticky, and drops the file
        // type.
        return info.st_mode & 07777;
    }

    QString toast() const { return state.notificationMessage().value_or(QString()); }

    // The format of a file's bytes by their signature: "png", "webp", "heic", "svg" or "".
    static std::string formatOf(const QByteArray& bytes)
    {
        if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
            return "png";
        if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
            return "webp";
        if (bytes.mid(4, 8) == "ftypheic")
            return "heic";
        if (bytes.startsWith("<svg"))
            return "svg";
        return {};
    }

    // The answers to the question asked before an opened file's annotations are discarded.
    static constexpr int kSave = 0, kCancel = 1, kDiscard = 2;
};

TEST_F(EditorFiles_, ClosingACapturesEditorWithAnArrowWritesTheEditedCopy)
{
    const QImage image = testImage(960, 548);
    ScreenshotEditingWindow& window = open(image, QDir(folder).filePath(QStringLiteral("Screenshot x.png")));
    drag(window, {100, 100}, {300, 200});
    // Taken before the close, because the window may not be used once it has closed; the list is
    // needed to render the expected picture.
    const QList<Annotation> annotations = window.annotations();
    window.close();

    EXPECT_EQ(filesIn(folder), QStringList{editedName()});
    // Both sides are converted to one pixel format, since QImage compares unequal when the formats
    // differ in ways that do not show, such as with and without alpha.
    EXPECT_EQ(QImage(editedPath()).convertToFormat(QImage::Format_ARGB32),
              renderAnnotatedImage(image, annotations)->convertToFormat(QImage::Format_ARGB32));
    // Each successful write asks for one refresh, so this count also shows that the copy was
    // written once.
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(logLines().contains(QStringLiteral("Saved edited screenshot to %1").arg(editedPath())));
}

TEST_F(EditorFiles_, NothingIsWrittenWithoutAnnotationsOrForAnOpenedFile)
{
    ScreenshotEditingWindow& plain = open(testImage(960, 548));
    plain.close();
    const QString opened = fixture.root.filePath(QStringLiteral("Opened.png"));
    ASSERT_TRUE(testImage(960, 548).save(opened));
    const QByteArray before = readAll(opened);
    // The last argument marks the window as showing an opened file, which turns off the edited
    // copy on closing.
    ScreenshotEditingWindow& fromFile = open(testImage(960, 548), opened, true);
    drag(fromFile, {100, 100}, {300, 200});
    // Closing an opened file with an unsaved arrow asks a question, so the answer has to be there
    // first.
    sim.alerts.answers.push_back(kDiscard);
    fromFile.close();

    EXPECT_TRUE(filesIn(folder).isEmpty());
    EXPECT_EQ(readAll(opened), before);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(editors->openEditors().isEmpty());
}

TEST_F(EditorFiles_, EditedCopiesNeverReplaceAFile)
{
    // The clock stands still, so all three names start from the same second. The name with 07 is
    // taken by the file made here, the first window moves on to 08, and the second finds that
    // taken too and gets 09.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeAll(editedPath(0), "keep me"));
    ScreenshotEditingWindow& first = open(testImage(960, 548));
    ScreenshotEditingWindow& second = open(testImage(960, 548));
    drag(first, {100, 100}, {300, 200});
    drag(second, {100, 100}, {300, 200});
    first.close();
    second.close();

    EXPECT_EQ(filesIn(folder), (QStringList{editedName(0), editedName(1), editedName(2)}));
    // The old content shows that the name was skipped and not written over.
    EXPECT_EQ(readAll(editedPath(0)), QByteArray("keep me"));
    EXPECT_EQ(refreshes, 2);
}

TEST_F(EditorFiles_, SavingAnOpenedJpegReplacesItAtomically)
{
    const QString real = fixture.root.filePath(QStringLiteral("X.JPG"));
    const QString link = fixture.root.filePath(QStringLiteral("link.JPG"));
    ASSERT_TRUE(testImage(960, 548).save(real, "JPEG"));
    // Mode 0640 is set on purpose, so that a new file created with common default permissions
    // would differ from it.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(real, link));
    const ino_t before = inode(real);
    const mode_t modeBefore = mode(real);

    // The window is opened through the link, so the save has to find the real file. Writing over
    // the path itself would turn the link into an ordinary file.
    ScreenshotEditingWindow& window = open(testImage(960, 548), link, true);
    drag(window, {100, 100}, {300, 200});
    QTest::keyClick(window.view(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(toast(), QStringLiteral("Saved"));
    EXPECT_EQ(state.notificationType(), ScreenshotEditingState::NotificationType::success);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    // A new inode number shows that a finished file took the place of the old one, instead of the
    // old file being rewritten in place. The permissions have to be carried over to it.
    EXPECT_NE(inode(real), before);
    EXPECT_EQ(mode(real), modeBefore);
    QImageReader reader(real);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(refreshes, 1);
    // Saving is not the edited copy: closing an opened file's editor writes nothing more.
    window.close();
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

TEST_F(EditorFiles_, AFailedSaveKeepsTheOriginalAndWarns)
{
    const QString path = fixture.root.filePath(QStringLiteral("X.png"));
    ASSERT_TRUE(testImage(960, 548).save(path));
    const QByteArray original = readAll(path);
    struct Case {
        const char* name;
        bool failEncode;
    };
    for (const Case c : {Case{"write", false}, Case{"encode", true}}) {
        SCOPED_TRACE(c.name);
        // Only the copy is changed. It still shares state, alerts and log with the fixture, which
        // is why the checks below can read them there.
        EditorServices failing = services;
        if (c.failEncode)
            failing.files.encode = [](const QImage&, ImageFileFormat) { return std::optional<QByteArray>(); };
        else
            failing.files.replace = [](const QString&, const QByteArray&) {
                return Status::failure(QStringLiteral("disk full"));
            };
        ScreenshotEditors failingEditors(failing);
        ScreenshotEditingWindow* window = failingEditors.open(testImage(960, 548), QPointF(), path, true);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        drag(*window, {100, 100}, {300, 200});
        // The state is shared by both rounds, so an old message is removed first; otherwise the
        // second round could pass on the toast of the first.
        state.setNotificationMessage(std::nullopt);
        window->save();
        EXPECT_EQ(toast(), QStringLiteral("Failed to save"));
        EXPECT_EQ(state.notificationType(), ScreenshotEditingState::NotificationType::warning);
        EXPECT_EQ(readAll(path), original);
        // The failed save leaves the annotations unsaved, so closing still asks.
        sim.alerts.answers.push_back(kDiscard);
        window->close();
    }
    // One line for each of the two rounds.
    EXPECT_TRUE(logLines().filter(QStringLiteral("Failed to save screenshot to ")).size() == 2);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(EditorFiles_, SaveAsWritesThePngTheUserChose)
{
    const QString chosen = fixture.root.filePath(QStringLiteral("chosen.png"));
    // One answer serves the first save; the second finds the queue empty, which counts as
    // cancelling.
    sim.savePanels.answers.push_back(chosen);
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    window.save();  // no annotations: the plain name is proposed
    ASSERT_EQ(sim.savePanels.shown.size(), 1u);
    // Without annotations the proposed name has no " - Edited" part.
    EXPECT_EQ(sim.savePanels.shown[0].proposedName, QStringLiteral("Screenshot 2025-03-04 09.05.07.png"));
    EXPECT_TRUE(sim.savePanels.shown[0].canCreateDirectories);
    EXPECT_EQ(QImageReader(chosen).format(), QByteArray("png"));
    EXPECT_EQ(refreshes, 1);
    window.save();  // cancelled
    EXPECT_EQ(refreshes, 1);
}

TEST_F(EditorFiles_, CopyLeavesOneEditedCopyEqualToTheClipboard)
{
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    drag(window, {100, 100}, {300, 200});
    // Copying also closes the window, and closing a capture with annotations writes an edited
    // copy. The single file and single refresh below show that the two steps do not each write
    // one.
    QTest::mouseClick(window.view()->bottomToolbar()->copyButton(), Qt::LeftButton);
    // Sends the deletions that closing has put off, so the window is really gone before the
    // checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(editors->openEditors().isEmpty());
    EXPECT_EQ(filesIn(folder), QStringList{editedName()});
    const std::optional<QByteArray> png = sim.pasteboard.data(Pasteboard::pngType());
    ASSERT_TRUE(png);
    // The bytes are compared, not the pixels, so the clipboard and the file have to hold the same
    // encoded PNG.
    EXPECT_EQ(readAll(editedPath()), *png);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(EditorFiles_, ACopyThatCannotRenderWarnsAndKeepsTheWindow)
{
    // A null image stands for a picture that cannot be rendered. The window must stay open then,
    // as closing it would lose the work.
    ScreenshotEditingWindow& window = open(QImage());
    QTest::mouseClick(window.view()->bottomToolbar()->copyButton(), Qt::LeftButton);
    EXPECT_EQ(toast(), QStringLiteral("Failed to process image"));
    EXPECT_EQ(editors->openEditors().size(), 1);
    EXPECT_FALSE(sim.pasteboard.data(Pasteboard::pngType()));
}

TEST_F(EditorFiles_, AnEmptyOrRelativeFolderPreferenceWritesNothing)
{
    // Qt resolves an empty or relative path against the working directory, so that is where a
    // stray file or folder would turn up.
    const QString working = QDir::currentPath();
    for (const QString& preference : {QString(), QStringLiteral("relative/Shots")}) {
        preferences.set(PreferenceKeys::screenshotFolderPath, preference);
        ScreenshotEditingWindow& window = open(testImage(960, 548));
        drag(window, {100, 100}, {300, 200});
        window.close();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(working).filePath(QStringLiteral("relative"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(working).filePath(editedName())));
    // Counts whole log lines, one for each preference tried.
    EXPECT_EQ(logLines().count(QStringLiteral("Screenshot folder path not configured")), 2);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(EditorFiles_, ADeletedFolderIsMadeAgain)
{
    // Making the folder and then removing it leaves its parent in place, so only the last step of
    // the path is missing when the window closes.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    drag(window, {100, 100}, {300, 200});
    window.close();
    EXPECT_EQ(filesIn(folder), QStringList{editedName()});
}

TEST_F(EditorFiles_, AFailedEditedCopyWritesANotableErrorLine)
{
    EditorServices failing = services;
    // Edited copies use create, so this is the function to replace here; replacing the one used
    // for opened files would not make the close fail.
    failing.files.create = [](const QString&, const QByteArray&, bool*) {
        return Status::failure(QStringLiteral("disk full"));
    };
    ScreenshotEditors failingEditors(failing);
    ScreenshotEditingWindow* window = failingEditors.open(testImage(960, 548), QPointF(), QString(), false);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    drag(*window, {100, 100}, {300, 200});
    window->close();
    const QStringList lines = logLines();
    // Both texts are needed: one names the operation that failed, the other the file it was for.
    EXPECT_FALSE(lines.filter(QStringLiteral("editorSaveEdited failed")).isEmpty());
    EXPECT_FALSE(lines.filter(QStringLiteral("Failed to save edited screenshot to")).isEmpty());
    EXPECT_EQ(refreshes, 0);
}

// Closing the editor of an opened file asks before its annotations are lost: Save writes the
// file and then closes, Cancel and a failed save keep the editor, Discard closes and leaves
// the file. Nothing is asked when there is nothing to lose.
TEST_F(EditorFiles_, ClosingAnOpenedFileWithAnnotationsAsksFirst)
{
    struct Case {
        const char* name;
        bool annotate;
        const char* before;  // "save", "copy" or nothing, done before closing
        // The button positions to answer with, in order. A value of -1 stands for an alert closed
        // without a choice and must act like Cancel.
        std::vector<int> answers;
        bool failWrite;
        bool asked;
        bool closed;
        // Whether the opened file's bytes differ from what they were before, not whether any file
        // was written.
        bool written;
    };
    // Having something to lose depends on three things: an annotation exists, it has not been
    // saved, and it has not been copied. The last two rows drop the question for a saved and for a
    // copied picture, though a copy leaves the file itself unchanged.
    const std::vector<Case> cases = {
        {"save", true, "", {kSave}, false, true, true, true},
        {"cancel", true, "", {kCancel}, false, true, false, false},
        {"closed without an answer", true, "", {-1}, false, true, false, false},
        {"discard", true, "", {kDiscard}, false, true, true, false},
        {"the save fails", true, "", {kSave}, true, true, false, false},
        {"no annotations", false, "", {}, false, false, true, false},
        {"saved before", true, "save", {}, false, false, true, true},
        {"copied before", true, "copy", {}, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fixture.root.filePath(QStringLiteral("Opened %1.png").arg(QLatin1String(c.name)));
        ASSERT_TRUE(testImage(960, 548).save(path));
        const QByteArray original = readAll(path);
        EditorServices changed = services;
        if (c.failWrite)
            changed.files.replace = [](const QString&, const QByteArray&) {
                return Status::failure(QStringLiteral("disk full"));
            };
        ScreenshotEditors caseEditors(changed);
        // The pointer turns null when the window is deleted, so the end of the loop can tell
        // whether there is still one to close.
        QPointer<ScreenshotEditingWindow> window = caseEditors.open(testImage(960, 548), QPointF(), path, true);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        if (c.annotate)
            drag(*window, {100, 100}, {300, 200});
        if (QLatin1String(c.before) == QLatin1String("save"))
            window->save();
        // Only alerts shown from here on count as asked, so earlier ones in the shared list must
        // go.
        sim.alerts.shown.clear();
        for (int answer : c.answers)
            sim.alerts.answers.push_back(answer);
        // The copy button closes the window by itself, so this row does not call close as well.
        if (QLatin1String(c.before) == QLatin1String("copy"))
            QTest::mouseClick(window->view()->bottomToolbar()->copyButton(), Qt::LeftButton);
        else
            window->close();
        QCoreApplication::processEvents();
        // Deletions put off by closing are sent by hand, because processEvents may leave them
        // waiting. Without this the pointer could still be set for a window that has already
        // closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool asked = !sim.alerts.shown.empty();
        EXPECT_EQ(asked, c.asked);
        if (asked) {
            EXPECT_EQ(sim.alerts.shown[0].title,
                      QStringLiteral("Save the annotations of “%1”?").arg(QFileInfo(path).fileName()));
            EXPECT_EQ(sim.alerts.shown[0].buttons,
                      (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Discard")}));
        }
        // A failed save must leave the window listed as open, so that the user can try again.
        EXPECT_EQ(caseEditors.openEditors().isEmpty(), c.closed);
        EXPECT_EQ(readAll(path) != original, c.written);
        if (c.failWrite) {
            EXPECT_EQ(toast(), QStringLiteral("Failed to save"));
        }
        // Rows that asked nothing may leave answers behind, which would reach the next row.
        sim.alerts.answers.clear();
        // What is still open is let go without a question.
        sim.alerts.answers.push_back(kDiscard);
        if (window)
            window->close();
        sim.alerts.answers.clear();
    }
    // Holds for all eight rows, including the copied one: an opened file leaves no edited copy in
    // the screenshot folder.
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

// Saving an opened file keeps its format: WebP and HEIC are written as such. Where this
// system cannot write the format, the file is left alone and a PNG beside it under a new
// name is offered; once written, later saves go to that PNG.
TEST_F(EditorFiles_, SavingAnOpenedFileKeepsItsFormatOrOffersAPngBeside)
{
    struct Case {
        const char* name;
        bool canEncode;  // whether this system can write the file's format
        // Position 0 accepts the PNG and 1 declines it. The number of answers is also the number
        // of questions expected.
        std::vector<int> answers;
        const char* readAs;  // the format of the file afterwards
        QStringList beside;  // PNG files written next to it
    };
    const std::vector<Case> cases = {
        {"photo.webp", true, {}, "webp", {}},
        {"photo.heic", true, {}, "heic", {}},
        {"photo.heic", false, {0}, "heic", {QStringLiteral("photo.png")}},
        {"photo.heic", false, {1}, "heic", {}},
        {"drawing.svg", true, {0}, "svg", {QStringLiteral("drawing.png")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.canEncode ? "" : " without a writer"));
        // Each row has a folder of its own, so its listing holds only the opened file and what the
        // save added.
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.name));
        // The SVG is written as text; the other samples are encoded in the format that their file
        // name asks for. This happens with the real encoder, before the row's HEIC restriction is
        // put in place.
        if (QFileInfo(path).suffix() == QLatin1String("svg"))
            ASSERT_TRUE(writeAll(path, "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>"));
        else
            ASSERT_TRUE(writeAll(path, *encodeImageForURL(testImage(96, 64), path)));
        const QByteArray original = readAll(path);
        EditorServices changed = services;
        if (!c.canEncode)
            changed.files.canEncode = [](ImageFileFormat format) { return format != ImageFileFormat::heic; };
        ScreenshotEditors caseEditors(changed);
        ScreenshotEditingWindow* window = caseEditors.open(testImage(960, 548), QPointF(), path, true);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        drag(*window, {100, 100}, {300, 200});
        sim.alerts.shown.clear();
        for (int answer : c.answers)
            sim.alerts.answers.push_back(answer);
        window->save();

        EXPECT_EQ(sim.alerts.shown.size(), c.answers.size());
        QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        // Without the opened file, only the PNG files written beside it remain to be compared.
        written.removeAll(QString::fromLatin1(c.name));
        EXPECT_EQ(written, c.beside);
        EXPECT_EQ(formatOf(readAll(path)), c.readAs);
        // True only for the declined offer, where there is no PNG but there was an answer. For the
        // plain WebP and HEIC saves both sides are true, and for accepted offers both are false;
        // those are compared in the next block.
        if (c.beside.isEmpty() != c.answers.empty()) {
            // Offered and declined, or offered for a format never written: the file is as it was.
            EXPECT_EQ(readAll(path), original);
        }
        if (!c.beside.isEmpty()) {
            const QString png = QDir(dir.path()).filePath(c.beside[0]);
            EXPECT_EQ(formatOf(readAll(png)), "png");
            EXPECT_EQ(readAll(path), original);
            EXPECT_EQ(toast(), QStringLiteral("Saved as “%1”").arg(c.beside[0]));
            // The window now points at the PNG, which is what sends the next save there.
            EXPECT_EQ(window->savePath(), png);
            // The next save replaces that PNG, asking nothing.
            drag(*window, {400, 100}, {500, 200});
            window->save();
            EXPECT_EQ(sim.alerts.shown.size(), c.answers.size());
            // Still two files, the original and the PNG: the second save did not start a "photo
            // 2.png".
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        }
        sim.alerts.answers.clear();
        // Needed where the save was declined and the arrow is still unsaved. Where nothing is
        // asked, the clear below removes the answer again.
        sim.alerts.answers.push_back(kDiscard);
        window->close();
        sim.alerts.answers.clear();
    }
}

// The PNG offered beside a file never replaces one: the name is numbered on.
TEST_F(EditorFiles_, APngBesideTakesTheFirstFreeName)
{
    const QString path = fixture.root.filePath(QStringLiteral("photo.heic"));
    // The suffix is exchanged, not added to: photo.heic leads to photo.png.
    EXPECT_EQ(EditorActions::pngPathBeside(path), fixture.root.filePath(QStringLiteral("photo.png")));
    ASSERT_TRUE(writeAll(fixture.root.filePath(QStringLiteral("photo.png")), "taken"));
    ASSERT_TRUE(writeAll(fixture.root.filePath(QStringLiteral("photo 2.png")), "taken"));
    // Numbering starts at 2 and goes on past names that exist, so with photo.png and photo 2.png
    // taken the result is photo 3.png.
    EXPECT_EQ(EditorActions::pngPathBeside(path), fixture.root.filePath(QStringLiteral("photo 3.png")));
}

// A name typed in the save panel keeps its format; one the system cannot write gets ".png".
TEST_F(EditorFiles_, SaveAsWritesTheFormatOfTheChosenName)
{
    EditorServices changed = services;
    changed.files.canEncode = [](ImageFileFormat format) { return format != ImageFileFormat::heic; };
    ScreenshotEditors caseEditors(changed);
    ScreenshotEditingWindow* window = caseEditors.open(testImage(960, 548), QPointF(), QString(), false);
    // The answers are used in this order, one for each save below.
    for (const char* name : {"typed.webp", "typed.heic"})
        sim.savePanels.answers.push_back(fixture.root.filePath(QString::fromLatin1(name)));
    // Both saves ask in the panel: the name chosen first does not become the window's save path,
    // or the second answer would go unused.
    window->save();
    window->save();
    EXPECT_EQ(formatOf(readAll(fixture.root.filePath(QStringLiteral("typed.webp")))), "webp");
    EXPECT_FALSE(QFileInfo::exists(fixture.root.filePath(QStringLiteral("typed.heic"))));
    // Here ".png" is added after the typed name, unlike the PNG offered beside an opened file,
    // where it takes the place of the old suffix.
    EXPECT_EQ(formatOf(readAll(fixture.root.filePath(QStringLiteral("typed.heic.png")))), "png");
    // No arrow was drawn, so closing has no edited copy to write.
    window->close();
}

}  // namespace
