/*
 * Checks which applications the mouse settings offer, in what order, and how the selector widget
 * presents them. The first tests fill the simulated platform through install() and run(), then
 * call selectorApps() directly: applications with button mappings come first, then running ones,
 * then the rest, with each group sorted by name. The widget tests put an AppSelectorView in a
 * window through SelectorFixture, click its buttons and read the result from the shared chosenApp.
 * The widget's list stays empty until the window has been shown, and time passes only as advance()
 * moves it, so a test has to show the window and advance in the right order.
 */
#include "MouseFixture.h"

#include "ui/kit/WindowVisibleTimer.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

using namespace std::chrono_literals;

// Keeps order and duplicates, so comparing the result checks the sorting and that nothing is
// listed twice.
QStringList identifiers(const QList<InstalledApp>& apps)
{
    QStringList list;
    for (const InstalledApp& app : apps)
        list << app.bundleIdentifier;
    return list;
}

// Starts with a comma because it is pasted directly behind the "if" member of a scheme; without a
// member in front of it the JSON would be invalid.
const char* kMapping = R"(, "buttons": {"mappings": [{"button": 3, "action": "none"}]})";

TEST(AppSelectorApps, GroupsAndMarks)
{
    // `listed` is compared in order, `mapped` as a set. The two can differ: "gone" has a mapping
    // and so is in `mapped`, but is installed nowhere and so is not in `listed`.
    struct Case {
        const char* name;
        QString schemes;
        bool withMouse;
        QStringList listed;
        QStringList mapped;
    };
    // The mapping has a button but no action and still counts: both cases that use this scheme
    // expect "mail" to be mapped.
    const QString defaultMouseScheme = QStringLiteral(
        R"({"if": {"device": {"category": "mouse"}, "app": "mail"}, "buttons": {"mappings": [{"button": 3}]}})");
    // Where a scheme text contains %1 twice, one arg() call fills both places, so both schemes get
    // the same mapping and differ only in their conditions.
    const std::vector<Case> cases = {
        {"nothing mapped: running, then installed",
         QStringLiteral("[]"),
         true,
         {"browser", "editor", "mail", "player"},
         {}},
        {"mapped first, also when not running; an empty list does not count",
         QStringLiteral("[%1, %2]")
             .arg(mouseAppScheme("player", kMapping),
                  mouseAppScheme("mail", R"(, "buttons": {"mappings": []})")),
         true,
         {"player", "browser", "editor", "mail"},
         {"player"}},
        {"mapped but installed nowhere: not listed",
         QStringLiteral("[%1]").arg(mouseAppScheme("gone", kMapping)),
         true,
         {"browser", "editor", "mail", "player"},
         {"gone"}},
        {"another device's scheme does not count",
         QStringLiteral(
             R"([{"if": {"device": {"vendorID": "0x1234", "productID": "0x5678"}, "app": "player"}%1}])")
             .arg(QLatin1String(kMapping)),
         true,
         {"browser", "editor", "mail", "player"},
         {}},
        {"two conditions, or one without an application, never count",
         QStringLiteral(
             R"([{"if": [{"device": {"vendorID": "0x046d", "productID": "0xc52b"}, "app": "player"}, {"app": "x"}]%1},)"
             R"( {"if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}}%1}])")
             .arg(QLatin1String(kMapping)),
         true,
         {"browser", "editor", "mail", "player"},
         {}},
        {"default mouse: a matcher of exactly the category mouse counts",
         QStringLiteral("[%1]").arg(defaultMouseScheme),
         false,
         {"mail", "browser", "editor", "player"},
         {"mail"}},
        {"default mouse: a product id or a second category does not",
         QStringLiteral(
             R"([{"if": {"device": {"category": "mouse", "productID": "0xc52b"}, "app": "mail"}%1},)"
             R"( {"if": {"device": {"category": ["mouse", "trackpad"]}, "app": "player"}%1}, %2])")
             .arg(QLatin1String(kMapping), mouseAppScheme("editor", kMapping)),
         false,
         {"browser", "editor", "mail", "player"},
         {}},
        {"a device: a category matcher that selects it counts as well",
         QStringLiteral("[%1]").arg(defaultMouseScheme),
         true,
         {"mail", "browser", "editor", "player"},
         {"mail"}},
    };
    for (const Case& c : cases) {
        MouseFixture f(c.schemes, c.withMouse);
        // Installed in an order that is not the expected one: Player before Mail here and Editor
        // before Browser in both lists, so a result in name order can only come from sorting.
        f.install(QStringLiteral("player"), QStringLiteral("Player"));
        f.install(QStringLiteral("mail"), QStringLiteral("Mail"));
        f.install(QStringLiteral("editor"), QStringLiteral("Editor"));
        f.install(QStringLiteral("browser"), QStringLiteral("Browser"));
        f.run(100, QStringLiteral("editor"));
        f.run(101, QStringLiteral("browser"));
        // Runs without being installed and appears in no expected list: running alone does not get
        // an application listed.
        f.run(102, QStringLiteral("notinstalled"));
        EXPECT_EQ(identifiers(selectorApps(f.sources)), c.listed) << c.name;
        // Computed from the schemes and the device alone, without the installed applications,
        // which is why "gone" is found here.
        const QSet<QString> mapped = appsWithMappings(f.configuration.configuration().schemes, f.deviceState);
        EXPECT_EQ(mapped, QSet<QString>(c.mapped.begin(), c.mapped.end())) << c.name;
    }
}

// Covers duplicates and background agents. "zed" runs as two processes but is listed once; "tray"
// runs as not regular, so it is placed with the installed applications at the end, although "A
// tray agent" would sort first by name.
TEST(AppSelectorApps, RunningAppsAreListedOnceAndOnlyWhenRegular)
{
    MouseFixture f;
    f.install(QStringLiteral("tray"), QStringLiteral("A tray agent"));
    f.install(QStringLiteral("term"), QStringLiteral("Terminal"));
    f.install(QStringLiteral("term"), QStringLiteral("Terminal in a later folder"));
    f.install(QStringLiteral("zed"), QStringLiteral("Zed"));
    f.run(100, QStringLiteral("tray"), false);
    f.run(101, QStringLiteral("zed"));
    f.run(102, QStringLiteral("zed"));
    f.run(103, QStringLiteral("term"));
    const QList<InstalledApp> apps = selectorApps(f.sources);
    EXPECT_EQ(identifiers(apps), QStringList({"term", "zed", "tray"}))
        << "running (sorted), then the agent among the installed ones";
    EXPECT_EQ(apps[0].bundleName, "Terminal") << "the first folder's entry";
}

// The expected order follows the first code point after composition: S (53), Z (5A), a (61), f
// (66), U+00E9, U+FF21, U+1F600, in hexadecimal. Comparing UTF-16 units would put "smile" before
// "wide", since its first unit is D83D; without composing, "decomposed" would start with a plain e
// (65) and come before "f". The two equal names stay in the order they were installed.
TEST(AppSelectorApps, SortsByCodePointsOfComposedNames)
{
    struct Named {
        const char* identifier;
        QString name;
    };
    const std::vector<Named> installed = {
        {"smile", QString::fromUcs4(U"\U0001F600 Smile")},  // outside the basic plane
        {"wide", QString::fromUcs4(U"\uFF21 Wide")},        // a full-width letter
        {"lower", QStringLiteral("alpha")},
        {"upper", QStringLiteral("Zulu")},
        {"decomposed", QString::fromUcs4(U"e\u0301t\u00e9")},  // composes to U+00E9
        {"f", QStringLiteral("f")},
        {"same-1", QStringLiteral("Same")},
        {"same-2", QStringLiteral("Same")},
    };
    MouseFixture f;
    for (const Named& app : installed)
        f.install(QString::fromLatin1(app.identifier), app.name);
    EXPECT_EQ(identifiers(selectorApps(f.sources)),
              QStringList({"same-1", "same-2", "upper", "lower", "f", "decomposed", "wide", "smile"}));
}

// The selector is a child of `window`, which deletes it. `window` is a member of the derived
// struct, so both are gone before the base's simulation, sources and chosenApp, which the selector
// refers to.
struct SelectorFixture : MouseFixture {
    QWidget window;
    AppSelectorView* selector;

    explicit SelectorFixture(const QString& schemes = QStringLiteral("[]")) : MouseFixture(schemes)
    {
        install(QStringLiteral("player"), QStringLiteral("Player"));
        install(QStringLiteral("editor"), QStringLiteral("Editor with a long name"));
        selector = new AppSelectorView(
            {.sources = sources, .scheduler = sim.scheduler, .windowServer = sim.windowServer},
            Binding<std::optional<QString>>::of(chosenApp), {}, 8, &window);
        selector->setGeometry(0, 0, 70, 400);
        window.resize(70, 400);
    }

    // Kept out of the constructor so that a test can look at the selector before it is shown. A
    // failing ASSERT_TRUE leaves only this function, and the test itself goes on. The advance by
    // zero runs what is due now, after which the list is filled.
    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        advance(0ms);
    }

    // Describes the buttons in display order, the global one first: "*" means selected, "+" means
    // it has mappings, so a button with both would read "Player*+".
    QStringList marks() const
    {
        QStringList list;
        const auto describe = [](const AppIconButton* button) {
            return button->name() + (button->isSelected() ? QStringLiteral("*") : QString()) +
                   (button->hasMappings() ? QStringLiteral("+") : QString());
        };
        list << describe(selector->globalButton());
        for (const AppIconButton* button : selector->appButtons())
            list << describe(button);
        return list;
    }
};

TEST(AppSelectorViewTest, ClicksWriteTheBindingAndMarksFollowTheConfiguration)
{
    SelectorFixture f(QStringLiteral("[%1]").arg(mouseAppScheme("player", kMapping)));
    f.showWindow();
    EXPECT_EQ(f.marks(), QStringList({"Global*", "Player+", "Editor with a long name"}));
    EXPECT_EQ(f.selector->appButtons()[0]->nameColor(), QColor::fromRgbF(0, 0.5, 0));

    // Index 1 is the editor, since Player has a mapping and comes first. The click changes the
    // selection but not the order.
    QTest::mouseClick(f.selector->appButtons()[1], Qt::LeftButton);
    EXPECT_EQ(f.chosenApp, QStringLiteral("editor"));
    EXPECT_EQ(f.marks(), QStringList({"Global", "Player+", "Editor with a long name*"}));
    EXPECT_EQ(f.selector->appButtons()[1]->nameColor(), f.selector->palette().color(QPalette::Highlight));
    // Only the drawn text is shortened to fit the narrow column; name() still returns the full
    // name, as the marks above show.
    EXPECT_LT(QFontMetrics(f.selector->font()).horizontalAdvance(f.selector->appButtons()[1]->shownName()),
              62)
        << f.selector->appButtons()[1]->shownName().toStdString();
    f.save(f.window, QStringLiteral("app-selector.png"));

    QTest::mouseClick(f.selector->globalButton(), Qt::LeftButton);
    EXPECT_EQ(f.chosenApp, std::nullopt);

    // Its last mapping removed: no longer green at once, moved at the next rebuild.
    f.setSchemes(QStringLiteral("[%1]").arg(mouseAppScheme("player")));
    EXPECT_EQ(f.marks(), QStringList({"Global*", "Player", "Editor with a long name"}));
    // With the mapping gone and neither application running, both belong to the last group, where
    // "Editor…" sorts before "Player".
    f.advance(2s);
    EXPECT_EQ(f.marks(), QStringList({"Global*", "Editor with a long name", "Player"}));
}

// A name cut short keeps its own direction whatever the window's: a Latin name is cut at its
// right end in a right-to-left window too, an Arabic one at its left end in a left-to-right one.
TEST(AppSelectorViewTest, ANameIsCutAtItsOwnEndInEitherDirection)
{
    SelectorFixture f;
    for (const QString& name : {QStringLiteral("Visual Studio Code Insiders"),
                                QStringLiteral("\u0645\u062d\u0631\u0631 \u0627\u0644\u0646\u0635\u0648\u0635 "
                                               "\u0627\u0644\u0637\u0648\u064a\u0644\u0629 \u062c\u062f\u0627")}) {
        AppIconButton button(QIcon(), name, false, false);
        button.resize(button.sizeHint());
        // The button has its own preferred size and the name still does not fit. With an uncut
        // name the comparison of the images below would say nothing about where it is cut.
        ASSERT_NE(button.shownName(), name) << "the name is cut";
        // Sets the direction of the application and of the button, since either could influence
        // the drawing, and puts the application's back so that later tests start left to right.
        const auto drawn = [&](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            button.setLayoutDirection(direction);
            QImage image = button.grab().toImage();
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            return image;
        };
        const QImage leftToRight = drawn(Qt::LeftToRight);
        const QImage rightToLeft = drawn(Qt::RightToLeft);
        EXPECT_EQ(leftToRight, rightToLeft) << name.toStdString();
        // The number in the file name is 0 for the Latin name and 1 for the Arabic one, so the
        // second image does not overwrite the first.
        EXPECT_TRUE(rightToLeft.save(
            f.outputPath(QStringLiteral("app-selector-cut-name-rtl-%1.png").arg(int(name.isRightToLeft())))));
    }
}

// Each step installs one more application, so the size of the list tells whether a rebuild has
// happened. Showing the window gives 2; 1.9 s later it is still 2, and the next 0.1 s completes
// the period and gives 3. Being covered or hidden stops the rebuilds, and uncovering brings one
// immediately instead of after the rest of a period.
TEST(AppSelectorViewTest, RebuildsEveryTwoSecondsOnlyWhileTheWindowIsVisible)
{
    SelectorFixture f;
    f.advance(5s);
    EXPECT_TRUE(f.selector->availableApps().isEmpty()) << "not shown yet";
    f.showWindow();
    EXPECT_EQ(f.selector->availableApps().size(), 2) << "at once when shown";

    f.install(QStringLiteral("mail"), QStringLiteral("Mail"));
    f.advance(1900ms);
    EXPECT_EQ(f.selector->availableApps().size(), 2);
    f.advance(100ms);
    EXPECT_EQ(f.selector->availableApps().size(), 3) << "2 s later";

    // windowHandle() is null until the native window exists, so this works only after
    // showWindow().
    f.sim.windowServer.setCovered(f.window.windowHandle()->winId(), true);
    f.install(QStringLiteral("notes"), QStringLiteral("Notes"));
    f.advance(10s);
    EXPECT_EQ(f.selector->availableApps().size(), 3) << "fully covered";
    f.sim.windowServer.setCovered(f.window.windowHandle()->winId(), false);
    f.advance(0ms);
    EXPECT_EQ(f.selector->availableApps().size(), 4) << "uncovered: at once";

    f.window.hide();
    // Gives the hiding its turn before Paint is installed; a rebuild at this moment could not pick
    // up the new entry and confuse the count.
    f.advance(0ms);
    f.install(QStringLiteral("paint"), QStringLiteral("Paint"));
    f.advance(10s);
    EXPECT_EQ(f.selector->availableApps().size(), 4) << "hidden";
}

}  // namespace
