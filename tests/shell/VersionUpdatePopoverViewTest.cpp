/*
 * Checks that the update popover takes its title, message and button text from two separate
 * states, an available update and a required one, and keeps following them after it is built. The
 * first test runs a table of combinations through a live view, then renders a second view inside a
 * popover window to one PNG per case. The second test reports a version full of markup and
 * inspects the labels. After reporting an update, both advance the simulated scheduler by zero
 * before they read any text.
 */
#include "shell/VersionUpdatePopoverView.h"
#include "shell/PopoverWindow.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/VersionRequirement.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(VersionUpdatePopoverView, TextsFollowBothStatesAndRenderToPngs)
{
    struct Case {
        const char* file;
        bool available;
        std::optional<QString> version;
        bool required;
        QString title;
        QString message;
        QString button;
    };
    // An available update wins over a required one: with both set, the third row still expects the
    // texts of the first. With neither set, title and button are those of a required update and
    // only the message differs.
    const Case cases[] = {
        {"found-with-version", true, QStringLiteral("2.1"), false, QStringLiteral("Update Available"),
         QStringLiteral("Version 2.1 of Tervalin is available"), QStringLiteral("Install Update")},
        {"found-without-version", true, std::nullopt, false, QStringLiteral("Update Available"),
         QStringLiteral("A new version of Tervalin is available"), QStringLiteral("Install Update")},
        {"found-and-required", true, QStringLiteral("2.1"), true, QStringLiteral("Update Available"),
         QStringLiteral("Version 2.1 of Tervalin is available"), QStringLiteral("Install Update")},
        {"required", false, std::nullopt, true, QStringLiteral("Update Required"),
         QStringLiteral("Please update Tervalin to the latest version"), QStringLiteral("Update")},
        {"neither", false, std::nullopt, false, QStringLiteral("Update Required"),
         QStringLiteral("Please update Tervalin to stay compatible with your system"),
         QStringLiteral("Update")},
    };
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    for (const Case& c : cases) {
        SimFixture fixture;
        VersionRequirement required;
        SoftwareUpdateState updates(fixture.sim->scheduler, fixture.sim->systemLog, QStringLiteral("t"));
        VersionUpdatePopoverView view(required, updates, QStringLiteral("Tervalin"), {}, {});
        // The states change while the view is up: it follows them.
        required.setRequiresUpdate(c.required);
        if (c.available) {
            updates.updaterDidFindValidUpdate(c.version.value_or(QString()));
            fixture.sim->scheduler.advance(0ms);
        }
        EXPECT_EQ(view.titleText(), c.title) << c.file;
        EXPECT_EQ(view.messageText(), c.message) << c.file;
        EXPECT_EQ(view.updateButtonText(), c.button) << c.file;
        EXPECT_EQ(view.size(), QSize(240, 110));
        // The window gets a second view from the heap. The one above lives on the stack, and a Qt
        // parent that took it over would delete it a second time.
        PopoverWindow window(
            new VersionUpdatePopoverView(required, updates, QStringLiteral("Tervalin"), {}, {}));
        window.adjustSize();
        EXPECT_TRUE(window.grab().save(
            QStringLiteral(TERVALIN_TEST_OUTPUT "/version-popover-%1.png").arg(QLatin1String(c.file))));
    }
}

// The feed's version is shown as it stands: markup in it is neither bold nor a link nor an image.
TEST(VersionUpdatePopoverView, TheFeedsVersionIsPlainText)
{
    SimFixture fixture;
    VersionRequirement required;
    SoftwareUpdateState updates(fixture.sim->scheduler, fixture.sim->systemLog, QStringLiteral("t"));
    const QString version = QStringLiteral("<b>2</b><a href=\"https://x.example/\">x</a><img src=\"/etc/x.png\">");
    updates.updaterDidFindValidUpdate(version);
    fixture.sim->scheduler.advance(0ms);
    VersionUpdatePopoverView view(required, updates, QStringLiteral("Tervalin"), {}, {});
    EXPECT_TRUE(view.messageText().contains(version));
    // Finding the string in the message does not show how it is drawn. A QLabel guesses rich text
    // from its content by default, so each label that holds text must be set to plain text
    // explicitly.
    for (const QLabel* label : view.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
    }
}

}  // namespace
