/*
 * Exercises the application's parts put together over a simulated platform, so that the wiring
 * between them is tested and not one class by itself. A SimFixture supplies the platform, and the
 * Components built over it hand out the shared configuration, settings state, page, status item
 * and windows. The tests act on one piece and read the effect in another: an opened sheet shows in
 * the settings state, a clicked button on the simulated pasteboard. The fixture is declared before
 * the components, which are therefore destroyed first, while the platform they were given still
 * exists.
 */
#include "app/AppDelegate.h"
#include "app/Components.h"
#include "app/StatusItemShell.h"
#include "clipboard/ClipboardManagerWindow.h"
#include "config/state/ConfigurationState.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ButtonsSettings.h"
#include "settings/buttons/ModifierMappingView.h"
#include "settings/window/SettingsPages.h"
#include "shell/PopoverWindow.h"
#include "shell/StatusItem.h"
#include "support/TempRoot.h"
#include "ui/state/SettingsState.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(AppDelegate, QuittingWritesAPendingConfigurationChangeAndMarksTheRunClean)
{
    SimFixture fixture;
    Components components(fixture.platform());
    ConfigurationState& configuration = *components.configuration;
    AppDelegate delegate(components, {});
    // Set after the delegate is built, so the false read at the end has to come from something
    // later than its construction.
    fixture.platform().system.preferences.set(QStringLiteral("DebugLog.wasRunning"), true);

    Configuration changed = configuration.configuration();
    changed.schemes.append(Scheme{});
    configuration.setConfiguration(changed);  // saved 0.2 s later, after the quit
    // If the save had already happened, the file found after the quit would prove nothing about
    // the quit itself.
    ASSERT_TRUE(configuration.isSavePending());

    delegate.applicationWillTerminate();
    EXPECT_TRUE(QFile::exists(configuration.configurationPath()))
        << "the change made just before quitting is kept";
    EXPECT_FALSE(fixture.platform().system.preferences.boolValue(QStringLiteral("DebugLog.wasRunning")));
}

}  // namespace

namespace {

// The composition gives the Buttons page the editors' recorder: adding a mapping records until
// the sheet closes.
TEST(Components, TheButtonsPagesAndSheetsAreRegisteredWithTheEditorsPieces)
{
    SimFixture fixture;
    Components components(fixture.platform());
    ASSERT_TRUE(components.settingsPages->buttonsPage);
    // The factory hands over a bare pointer, which the test owns from here on. Declared after the
    // components, the page is destroyed before them.
    std::unique_ptr<QWidget> page(components.settingsPages->buttonsPage());
    auto* buttons = qobject_cast<ButtonsSettings*>(page.get());
    ASSERT_NE(buttons, nullptr);
    page->show();
    buttons->assignedActions()->openAddSheet();
    ASSERT_NE(buttons->assignedActions()->addSheet(), nullptr);
    // The sheet and this state meet only through the composition: a page built with some other
    // recorder would open its sheet and leave this flag false.
    EXPECT_TRUE(components.settingsState->recording());
    buttons->assignedActions()->addSheet()->reject();
    EXPECT_FALSE(components.settingsState->recording());

    // The mouse map's modifier-combination sheet is registered too.
    ASSERT_TRUE(components.modifierMappingSheet);
    // Locals are destroyed in reverse order, so the sheet goes before the page that was passed to
    // it.
    std::unique_ptr<Sheet> sheet(components.modifierMappingSheet(
        MouseButton::middleClickButton, [] {}, page.get()));
    EXPECT_NE(qobject_cast<ModifierMappingView*>(sheet.get()), nullptr);
}

// The screenshot popover's Copy puts the screenshot on the clipboard as PNG, whatever format
// the file is in.
TEST(Components, TheScreenshotPopoversCopyPutsThePictureOnTheClipboard)
{
    // A new fixture for each format keeps the PNG copied in the first round from satisfying the
    // check in the second.
    for (const char* format : {"png", "jpg"}) {
        SimFixture fixture;
        Components components(fixture.platform());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = fixture.root.filePath(QStringLiteral("Screenshot.") + QLatin1String(format));
        ASSERT_TRUE(picture.save(path, format)) << format;
        StatusItem& item = components.createStatusItem();
        item.showScreenshotPopover(path);
        PopoverWindow* popover = item.popover(StatusItem::PopoverKind::screenshot);
        ASSERT_NE(popover, nullptr) << format;
        QPushButton* copy = nullptr;
        // The button is found by its visible text, so a changed label leaves the pointer null and
        // stops the test at the assertion below.
        for (QPushButton* button : popover->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Copy"))
                copy = button;
        }
        ASSERT_NE(copy, nullptr) << format;
        copy->click();
        const std::optional<QByteArray> png = fixture.sim->pasteboard.data(Pasteboard::pngType());
        ASSERT_TRUE(png.has_value()) << format;
        QImage copied;
        // Naming the format makes the decoder accept PNG data alone: JPEG bytes passed on under
        // the PNG type would fail here.
        ASSERT_TRUE(copied.loadFromData(*png, "png")) << format;
        // Size is compared and not pixels, since JPEG is lossy and may alter the colour slightly.
        EXPECT_EQ(copied.size(), picture.size()) << format;
    }
}

// The clipboard manager opens with its corner at the pointer, which the actions give with the
// origin at the bottom left of the primary screen.
TEST(Components, TheClipboardManagerOpensAtThePointer)
{
    SimFixture fixture;
    fixture.sim->screens.list = {ScreenInfo{
        .frame = QRectF(0, 0, 1920, 1080), .isMain = true, .visibleFrame = QRectF(0, 0, 1920, 1080)}};
    Components components(fixture.platform());
    // The height given is 1080 - 60 = 1020 from the bottom. Turned over for Qt, whose origin is at
    // the top left, that is 1080 - 1020 = 60, hence the expected position (50, 60).
    components.actionShell->showWindowAtPointer(PointerWindow::clipboardManager, QPointF(50, 1080 - 60));
    ASSERT_NE(components.clipboardManager, nullptr);
    EXPECT_EQ(components.clipboardManager->pos(), QPoint(50, 60));
    components.clipboardManager->hideWindow();
}

}  // namespace
