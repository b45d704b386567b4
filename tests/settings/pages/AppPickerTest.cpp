/*
 * Follows the choice of an application from desktop entry files up to the sheet where it is made:
 * reading one entry, scanning folders in order, sorting applications into configured, running and
 * other installed ones, and storing the choice. The entry tests write real files into temporary
 * folders, while the picker tests use simulated lists of installed and running applications. A
 * choice made in the sheet reaches the scheme state only through OK.
 */
#include "PagesFixture.h"

#include "platform/applications/linux/DesktopEntryFolders.h"
#include "settings/pages/AppPicker.h"
#include "settings/pages/AppPickerState.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(DesktopEntries, ReadsNamesAndSkipsHiddenEntries)
{
    // No expected name means that the entry is refused. A name for language and country goes
    // before one for the language alone: de_AT finds its own, while de_DE falls back to de. In the
    // last case the file holds A\sB\\C, which reads as "A B\C".
    struct Case {
        const char* name;
        const char* text;
        const char* language;
        std::optional<const char*> expectedName;
    } cases[] = {
        {"localised", "[Desktop Entry]\nName=Files\nName[de]=Dateien\nName[de_AT]=Datein\n", "de_DE",
         "Dateien"},
        {"country first", "[Desktop Entry]\nName=Files\nName[de]=Dateien\nName[de_AT]=Datein\n", "de_AT",
         "Datein"},
        {"plain", "[Desktop Entry]\nName=Files\nName[de]=Dateien\n", "fr_FR", "Files"},
        {"no name", "[Desktop Entry]\nExec=x\n", "en_US", "files.desktop"},
        {"hidden", "[Desktop Entry]\nName=Files\nHidden=true\n", "en_US", std::nullopt},
        {"no entry group", "[Desktop Action new]\nName=New\n", "en_US", std::nullopt},
        {"other group's name ignored", "[Desktop Action x]\nName=X\n[Desktop Entry]\nName=Files\n", "en_US",
         "Files"},
        {"escapes", "[Desktop Entry]\nName=A\\sB\\\\C\n", "en_US", "A B\\C"},
    };
    for (const Case& c : cases) {
        // The third argument stands in when the entry has no name, as in the "no name" case.
        const auto entry = readDesktopEntry(QByteArray(c.text), QStringLiteral("files"),
                                            QStringLiteral("files.desktop"), QString::fromLatin1(c.language));
        // Must stop the test on a mismatch: the next check reads the expected name whenever an
        // entry was returned.
        ASSERT_EQ(entry.has_value(), c.expectedName.has_value()) << c.name;
        if (entry) {
            EXPECT_EQ(entry->name.toStdString(), *c.expectedName) << c.name;
        }
    }
}

TEST(DesktopEntries, ScansTheFoldersDirectEntriesOnly)
{
    QTemporaryDir root;
    const QString first = root.filePath(QStringLiteral("one"));
    const QString second = root.filePath(QStringLiteral("two"));
    QDir().mkpath(first + QStringLiteral("/sub"));
    // A folder whose name ends like an entry's; it must not be listed.
    QDir().mkpath(second + QStringLiteral("/folder.desktop"));
    // The assertion returns only from this lambda, so a failed write marks the test as failed but
    // lets it run on.
    const auto write = [](const QString& path, const QByteArray& text) { ASSERT_TRUE(writeAll(path, text)); };
    // The identifier b exists in both folders, and the earlier folder wins.
    write(first + QStringLiteral("/b.desktop"), "[Desktop Entry]\nName=B first\n");
    write(first + QStringLiteral("/.hidden.desktop"), "[Desktop Entry]\nName=Hidden file\n");
    write(first + QStringLiteral("/sub/deep.desktop"), "[Desktop Entry]\nName=Deep\n");
    write(first + QStringLiteral("/notes.txt"), "[Desktop Entry]\nName=Notes\n");
    write(second + QStringLiteral("/b.desktop"), "[Desktop Entry]\nName=B second\n");
    write(second + QStringLiteral("/a.desktop"), "[Desktop Entry]\nName=A\n");
    // Services that ask to stay out of menus, also when a later folder shows the same entry.
    write(first + QStringLiteral("/kded6.desktop"), "[Desktop Entry]\nName=KDED\nNoDisplay=true\n");
    write(second + QStringLiteral("/kded6.desktop"), "[Desktop Entry]\nName=KDED\n");
    write(second + QStringLiteral("/ktelnetservice6.desktop"),
          "[Desktop Entry]\nName=KTelnetService\nNoDisplay=true\nCategories=Network;\n");
    // The padding is 2 MiB, and the entry is left out even though its name stands at the very
    // beginning.
    write(second + QStringLiteral("/big.desktop"), "[Desktop Entry]\nName=Big\n" + QByteArray(2 << 20, '#'));
    // Reading a pipe that nobody writes to could block for good, so it has to be passed over
    // although its name fits.
    ASSERT_EQ(mkfifo(QFile::encodeName(second + QStringLiteral("/pipe.desktop")).constData(), 0600), 0);

    const DesktopEntryFolders folders(QStringList{first, second});
    QStringList names;
    for (const DesktopApplication& app : folders.applications(QStringLiteral("en_US")))
        names << app.identifier + QLatin1Char('=') + app.name;
    // The result follows the folder order, so b from the first folder comes before a from the
    // second.
    EXPECT_EQ(names, QStringList({".hidden=Hidden file", "b=B first", "a=A"}));
    EXPECT_EQ(folders.application(QStringLiteral("b"), {})->name, "B first");
    // Looked up by name (a running application's), such an entry still answers.
    ASSERT_TRUE(folders.application(QStringLiteral("ktelnetservice6"), {}));
    EXPECT_EQ(folders.application(QStringLiteral("ktelnetservice6"), {})->categories, QStringList{"Network"});
    EXPECT_FALSE(folders.application(QStringLiteral("deep"), {}));
    EXPECT_FALSE(folders.application(QStringLiteral("pipe"), {}));
    // From either folder this path would lead to an existing b.desktop, so an identifier has to be
    // refused as a path.
    EXPECT_FALSE(folders.application(QStringLiteral("../one/b"), {}));
}

TEST(DesktopEntries, AChangedOrReplacedEntryIsReadAgain)
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("a.desktop"));
    const auto write = [&](const QByteArray& text) { ASSERT_TRUE(writeAll(path, text)); };
    // One object serves all the reads below, so anything it kept from an earlier read would show
    // up as an outdated name.
    const DesktopEntryFolders folders(QStringList{root.path()});
    const auto name = [&] {
        const std::vector<DesktopApplication> apps = folders.applications(QStringLiteral("en_US"));
        return apps.empty() ? QString() : apps.front().name;
    };
    write("[Desktop Entry]\nName=First\n");
    EXPECT_EQ(name(), "First");
    EXPECT_EQ(name(), "First") << "unchanged";

    // The same size and modification time: only the change time tells the new text.
    const QDateTime modified = QFileInfo(path).lastModified();
    // "First" and "Other" have the same length, which keeps the file size equal; the modification
    // time is put back below.
    write("[Desktop Entry]\nName=Other\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(name(), "Other");
    EXPECT_EQ(folders.application(QStringLiteral("a"), {})->name, "Other");
    // A lookup in another language must see the new text as well.
    EXPECT_EQ(folders.application(QStringLiteral("a"), QStringLiteral("de"))->name, "Other");

    write("[Desktop Entry]\nName=Third one\nHidden=true\n");
    EXPECT_EQ(name(), QString()) << "hidden now";
    QFile::remove(path);
    EXPECT_FALSE(folders.application(QStringLiteral("a"), {}));
}

struct PickerFixture : PagesFixture {
    AppPickerState picker{{.schemeState = schemeState,
                           .deviceState = deviceState,
                           .workspaceApplications = sim.windows,
                           .runningApplications = sim.runningApplications}};

    explicit PickerFixture(const QString& schemes = QStringLiteral("[]"), bool withMouse = true)
        : PagesFixture(schemes, withMouse)
    {
        // The list is handed over by address and filled afterwards, so applications added later,
        // even within a test, are found too.
        schemeState.setInstalledApplications(&sim.installedApplications, QStringLiteral("en_US"));
        // The names are the identifiers in capitals, which lets a test tell a resolved name from a
        // bare identifier. The order is deliberately not alphabetical, as the sections are
        // expected sorted.
        for (const char* id : {"editor", "browser", "player", "mail"})
            sim.installedApplications.list.push_back(
                {QString::fromLatin1(id), QString::fromLatin1(id).toUpper(), QString()});
    }
    // A running application needs two records joined by the process id: one among the applications
    // with windows, and one that gives the process its identifier.
    void run(pid_t pid, const char* identifier)
    {
        sim.windows.apps.append({.pid = pid, .name = QString::fromLatin1(identifier)});
        sim.runningApplications.processes[pid] = {.identifier = QString::fromLatin1(identifier)};
    }
};

QStringList identifiers(const QList<InstalledApp>& apps)
{
    QStringList list;
    for (const InstalledApp& app : apps)
        list << app.bundleIdentifier;
    return list;
}

QString appScheme(const char* app, const char* matcher = R"({"vendorID": "0x046d", "productID": "0xc52b"})")
{
    return QStringLiteral(R"({"if": {"device": %1, "app": "%2"}})")
        .arg(QLatin1String(matcher), QLatin1String(app));
}

TEST(AppPickerState, Sections)
{
    // In the first case the editor is configured, running and installed but appears only under
    // Configured, and "gone" is listed there though it neither runs nor is installed. In the last
    // case a scheme with two conditions and one whose device lacks a product id both do not count
    // as configured, so mail stays among the installed ones.
    struct Case {
        const char* name;
        QString schemes;
        bool withMouse;
        QStringList configured;
        QStringList running;
        QStringList installed;
    } cases[] = {
        {"configured and running only under Configured",
         QStringLiteral("[%1, %2, %3]")
             .arg(appScheme("editor"), appScheme("gone"), appScheme("notinstalled")),
         true,
         {"editor", "gone", "notinstalled"},
         {"browser"},
         {"mail", "player"}},
        {"default mouse: nothing configured",
         QStringLiteral("[%1]").arg(appScheme("editor")),
         false,
         {},
         {"browser", "editor", "notinstalled"},
         {"mail", "player"}},
        {"two conditions or a matcher without product id",
         QStringLiteral(
             R"([{"if": [{"device": {"vendorID": "0x046d", "productID": "0xc52b"}, "app": "player"}, )"
             R"({"app": "mail"}]}, %1])")
             .arg(appScheme("mail", R"({"vendorID": "0x046d"})")),
         true,
         {},
         {"browser", "editor", "notinstalled"},
         {"mail", "player"}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, since the schemes and the presence of the mouse are fixed
        // at construction.
        PickerFixture f(c.schemes, c.withMouse);
        f.run(100, "editor");
        f.run(101, "browser");
        f.run(102, "notinstalled");
        f.picker.loadInstalledApps();
        EXPECT_EQ(identifiers(f.picker.configuredApps()), c.configured) << c.name;
        EXPECT_EQ(identifiers(f.picker.runningApps()), c.running) << c.name;
        EXPECT_EQ(identifiers(f.picker.otherInstalledApps()), c.installed) << c.name;
    }
}

TEST(AppPickerSheet, OkStoresTheChoiceAndEscapeNothing)
{
    PickerFixture f;
    QWidget window;
    window.resize(600, 400);
    AppIndicator indicator(f.picker, f.schemeState, &window);
    window.show();
    EXPECT_EQ(indicator.fullText(), "All Apps");

    f.schemeState.setCurrentApp(QStringLiteral("player"));
    EXPECT_EQ(indicator.fullText(), "PLAYER");
    f.schemeState.setCurrentApp(QStringLiteral("org.example.Unknown"));
    EXPECT_EQ(indicator.fullText(), "org.example.Unknown") << "no folder holds it";

    indicator.click();
    AppPickerSheet* sheet = indicator.sheet();
    ASSERT_TRUE(sheet && sheet->isVisible());
    f.settle();
    EXPECT_EQ(sheet->picker()->box()->currentIndex(), -1) << "a choice in no list shows an empty box";
    // An empty box must not be taken for "All Apps": OK keeps the application that was set before.
    sheet->okButton()->click();
    f.settle();
    EXPECT_EQ(f.schemeState.currentApp(), QStringLiteral("org.example.Unknown")) << "written back unchanged";

    // The pointer from the first opening is used again, so the indicator has to reopen the same
    // sheet.
    indicator.click();
    f.settle();
    QComboBox* box = sheet->picker()->box();
    EXPECT_EQ(box->itemText(0), "All Apps");
    EXPECT_EQ(box->findText(QStringLiteral("Installed")) >= 0, true);
    // The combo box emits this signal only for a user's choice, not when code sets the index, so
    // the test emits it by hand. Setting the index afterwards makes the picture agree with the
    // choice.
    box->activated(0);
    box->setCurrentIndex(0);
    EXPECT_TRUE(sheet->grab().save(f.outputPath(QStringLiteral("app-picker-sheet.png"))));
    // "All Apps" is chosen but not confirmed at this point, so Escape has something to discard.
    QTest::keyClick(sheet, Qt::Key_Escape);
    f.settle();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(f.schemeState.currentApp(), QStringLiteral("org.example.Unknown")) << "Escape writes nothing";

    indicator.click();
    f.settle();
    box->activated(0);
    sheet->okButton()->click();
    f.settle();
    EXPECT_EQ(f.schemeState.currentApp(), std::nullopt) << "All Apps clears the application";

    f.sim.installedApplications.list.push_back(
        {QStringLiteral("long"),
         QStringLiteral("An Application With A Very Long Name Indeed, Longer Still"),
         {}});
    f.schemeState.setCurrentApp(QStringLiteral("long"));
    // Gives the button the size it wants for the new text before it is measured.
    indicator.adjustSize();
    // Measures text(), which the button shows, and not fullText(), which holds the whole name.
    EXPECT_LE(indicator.fontMetrics().horizontalAdvance(indicator.text()), AppIndicator::kMaximumTextWidth);
    EXPECT_TRUE(indicator.grab().save(f.outputPath(QStringLiteral("app-indicator-long-name.png"))));
}

}  // namespace
