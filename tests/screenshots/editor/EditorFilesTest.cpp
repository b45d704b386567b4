#include "EditorFixture.h"

#include "base/TimeFormat.h"
#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/editor/EditorToolbars.h"
#include "screenshots/editor/TileButton.h"

#include <QFileInfo>
#include <QImageReader>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

struct EditorFiles_ : EditorFixture, testing::Test {
    EditorFiles_()
    {
        sim.scheduler.setNow(TimeFormat::fromDateTime(QDateTime(QDate(2025, 3, 4), QTime(9, 5, 7))));
        state.setSelectedTool(AnnotationTool::arrow);
    }

    QString editedName(int secondsLater = 0) const
    {
        return QStringLiteral("Screenshot 2025-03-04 09.05.%1 - Edited.png")
            .arg(7 + secondsLater, 2, 10, QLatin1Char('0'));
    }

    QString editedPath(int secondsLater = 0) const { return QDir(folder).filePath(editedName(secondsLater)); }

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
        return info.st_mode & 07777;
    }

    QString toast() const { return state.notificationMessage().value_or(QString()); }
};

TEST_F(EditorFiles_, ClosingACapturesEditorWithAnArrowWritesTheEditedCopy)
{
    const QImage image = testImage(960, 548);
    ScreenshotEditingWindow& window = open(image, QDir(folder).filePath(QStringLiteral("Screenshot x.png")));
    drag(window, {100, 100}, {300, 200});
    const QList<Annotation> annotations = window.annotations();
    window.close();

    EXPECT_EQ(filesIn(folder), QStringList{editedName()});
    EXPECT_EQ(QImage(editedPath()).convertToFormat(QImage::Format_ARGB32),
              renderAnnotatedImage(image, annotations)->convertToFormat(QImage::Format_ARGB32));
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
    ScreenshotEditingWindow& fromFile = open(testImage(960, 548), opened, true);
    drag(fromFile, {100, 100}, {300, 200});
    fromFile.close();

    EXPECT_TRUE(filesIn(folder).isEmpty());
    EXPECT_EQ(readAll(opened), before);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(editors->openEditors().isEmpty());
}

TEST_F(EditorFiles_, EditedCopiesNeverReplaceAFile)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeAll(editedPath(0), "keep me"));
    ScreenshotEditingWindow& first = open(testImage(960, 548));
    ScreenshotEditingWindow& second = open(testImage(960, 548));
    drag(first, {100, 100}, {300, 200});
    drag(second, {100, 100}, {300, 200});
    first.close();
    second.close();

    EXPECT_EQ(filesIn(folder), (QStringList{editedName(0), editedName(1), editedName(2)}));
    EXPECT_EQ(readAll(editedPath(0)), QByteArray("keep me"));
    EXPECT_EQ(refreshes, 2);
}

TEST_F(EditorFiles_, SavingAnOpenedJpegReplacesItAtomically)
{
    const QString real = fixture.root.filePath(QStringLiteral("X.JPG"));
    const QString link = fixture.root.filePath(QStringLiteral("link.JPG"));
    ASSERT_TRUE(testImage(960, 548).save(real, "JPEG"));
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(real, link));
    const ino_t before = inode(real);
    const mode_t modeBefore = mode(real);

    ScreenshotEditingWindow& window = open(testImage(960, 548), link, true);
    drag(window, {100, 100}, {300, 200});
    QTest::keyClick(window.view(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(toast(), QStringLiteral("Saved"));
    EXPECT_EQ(state.notificationType(), ScreenshotEditingState::NotificationType::success);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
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
        state.setNotificationMessage(std::nullopt);
        window->save();
        EXPECT_EQ(toast(), QStringLiteral("Failed to save"));
        EXPECT_EQ(state.notificationType(), ScreenshotEditingState::NotificationType::warning);
        EXPECT_EQ(readAll(path), original);
        window->close();
    }
    EXPECT_TRUE(logLines().filter(QStringLiteral("Failed to save screenshot to ")).size() == 2);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(EditorFiles_, SaveAsWritesThePngTheUserChose)
{
    const QString chosen = fixture.root.filePath(QStringLiteral("chosen.png"));
    sim.savePanels.answers.push_back(chosen);
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    window.save();  // no annotations: the plain name is proposed
    ASSERT_EQ(sim.savePanels.shown.size(), 1u);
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
    QTest::mouseClick(window.view()->bottomToolbar()->copyButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(editors->openEditors().isEmpty());
    EXPECT_EQ(filesIn(folder), QStringList{editedName()});
    const std::optional<QByteArray> png = sim.pasteboard.data(Pasteboard::pngType());
    ASSERT_TRUE(png);
    EXPECT_EQ(readAll(editedPath()), *png);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(EditorFiles_, ACopyThatCannotRenderWarnsAndKeepsTheWindow)
{
    ScreenshotEditingWindow& window = open(QImage());
    QTest::mouseClick(window.view()->bottomToolbar()->copyButton(), Qt::LeftButton);
    EXPECT_EQ(toast(), QStringLiteral("Failed to process image"));
    EXPECT_EQ(editors->openEditors().size(), 1);
    EXPECT_FALSE(sim.pasteboard.data(Pasteboard::pngType()));
}

TEST_F(EditorFiles_, AnEmptyOrRelativeFolderPreferenceWritesNothing)
{
    const QString working = QDir::currentPath();
    for (const QString& preference : {QString(), QStringLiteral("relative/Shots")}) {
        preferences.set(PreferenceKeys::screenshotFolderPath, preference);
        ScreenshotEditingWindow& window = open(testImage(960, 548));
        drag(window, {100, 100}, {300, 200});
        window.close();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(working).filePath(QStringLiteral("relative"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(working).filePath(editedName())));
    EXPECT_EQ(logLines().count(QStringLiteral("Screenshot folder path not configured")), 2);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(EditorFiles_, ADeletedFolderIsMadeAgain)
{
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
    EXPECT_FALSE(lines.filter(QStringLiteral("editorSaveEdited failed")).isEmpty());
    EXPECT_FALSE(lines.filter(QStringLiteral("Failed to save edited screenshot to")).isEmpty());
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
