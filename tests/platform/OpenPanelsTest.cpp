/*
 * Builds file dialogs through the panel facility and ends them in code, by rejecting or accepting,
 * without a user. Each dialog gets a callback that records into an Outcome, from which the tests
 * read how often it was called and with what answer.
 */
#include "platform/alerts/linux/QtOpenPanels.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An empty result means the callback has not run. Once it has, a cancelled panel is still a
// success, only with no path inside.
struct Outcome {
    int calls = 0;
    std::optional<OpenPanelResult> result;
};

// The callback keeps a reference, so the outcome has to be alive whenever the callback is called.
std::function<void(OpenPanelResult)> recordInto(Outcome& outcome)
{
    return [&outcome](OpenPanelResult result) {
        ++outcome.calls;
        outcome.result.emplace(std::move(result));
    };
}

struct OpenPanelFixture : ::testing::Test {
    QTemporaryDir root;
    QString apps = root.filePath(QStringLiteral("applications"));
    QString file = root.filePath(QStringLiteral("notes.txt"));
    QWidget window;

    void SetUp() override
    {
        QDir().mkpath(apps);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        window.resize(300, 200);
        window.show();
    }
};

TEST_F(OpenPanelFixture, IsModalToItsWindowWithTheApplicationsFoldersInItsSidebar)
{
    // The second folder is never created, and must therefore be missing from the sidebar.
    QtOpenPanels panels(QStringList{apps, root.filePath(QStringLiteral("missing"))});
    Outcome outcome;
    QFileDialog* dialog = panels.makeDialog(window.windowHandle(), recordInto(outcome));
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(dialog->sidebarUrls().contains(QUrl::fromLocalFile(apps)));
    EXPECT_FALSE(
        dialog->sidebarUrls().contains(QUrl::fromLocalFile(root.filePath(QStringLiteral("missing")))));
    dialog->reject();
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.result && outcome.result->ok());
    EXPECT_FALSE(outcome.result->value().has_value());
}

TEST_F(OpenPanelFixture, ChoosesAFileOrAFolderOnce)
{
    // The folder is the harder case: in ExistingFile mode a plain QFileDialog enters a folder on
    // accept instead of returning it.
    for (const QString& path : {file, apps}) {
        QtOpenPanels panels(QStringList{});
        Outcome outcome;
        QFileDialog* dialog = panels.makeDialog(window.windowHandle(), recordInto(outcome));
        dialog->open();
        dialog->setDirectory(root.path());
        dialog->selectFile(path);
        // Called by name because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_EQ(outcome.calls, 1) << path.toStdString();
        ASSERT_TRUE(outcome.result && outcome.result->ok());
        EXPECT_EQ(outcome.result->value().value_or(QString()), path);
    }
}

}  // namespace
