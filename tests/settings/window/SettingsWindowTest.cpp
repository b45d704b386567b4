/*
 * Exercises the settings window, its device picker and its general page against simulated hardware
 * and virtual time. A typical test sets preferences and states on the fixture, builds a widget
 * from its services, clicks, and calls advance() so that deferred work lands before the checks.
 * The preference for switching to the active device matters throughout: with it on, the selection
 * may follow whichever device is used, so tests that choose a device by hand turn it off first.
 * Some tests also save pictures of the widgets to the output folder for people to look at.
 */
#include "SettingsFixture.h"
#include "support/TempRoot.h"
#include "support/WaitFor.h"

#include "platform/hid/sim/SimHidServiceClient.h"
#include "platform/loginitem/linux/XdgAutostart.h"
#include "ui/kit/PageKit.h"
#include "settings/window/Sidebar.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Navigation = SettingsState::Navigation;

// The message and the page's content exclude each other, while the device indicator stays on
// device pages even when nothing is selected, since it is the way to choose a device.
TEST(SettingsFrame, ShowsThePageChosenAndTheDeviceMessageOnDevicePagesOnly)
{
    struct Case {
        const char* name;
        std::optional<Navigation> page;
        bool device;
        bool expectMessage;
        bool expectIndicator;
    };
    const std::vector<Case> cases = {
        {"no page: the sidebar alone", std::nullopt, false, false, false},
        {"scrolling without a device", Navigation::scrolling, false, true, true},
        {"pointer without a device", Navigation::pointer, false, true, true},
        {"buttons without a device", Navigation::buttons, false, true, true},
        {"general without a device", Navigation::general, false, false, false},
        {"scrolling with a device", Navigation::scrolling, true, false, true},
        {"buttons with a device", Navigation::buttons, true, false, true},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
        // The mouse is connected in each case, so "without a device" means that none is selected,
        // not that none is present.
        auto mouse = f.sim.hid.connect(SimDevices::mouse());
        if (c.device)
            f.deviceState.setCurrentDevice(f.deviceOf(mouse));
        // The scrolling page is chosen at first, so having no page takes an explicit clear.
        if (c.page)
            f.settingsState.setNavigation(*c.page);
        else
            f.settingsState.clearNavigation();
        Settings settings(f.services());
        if (!c.page) {
            EXPECT_EQ(settings.detail(), nullptr) << c.name;
            // Without a page there is no detail view, and the checks below would go through a null
            // pointer.
            continue;
        }
        ASSERT_NE(settings.detail(), nullptr) << c.name;
        EXPECT_EQ(settings.detail()->noDeviceLabel() != nullptr, c.expectMessage) << c.name;
        EXPECT_EQ(settings.detail()->content() != nullptr, !c.expectMessage) << c.name;
        EXPECT_EQ(settings.detail()->schemeIndicator() != nullptr, c.expectIndicator) << c.name;
    }
}

TEST(SettingsFrame, ChoosingADeviceSwapsInTheContentOnTheSamePage)
{
    SettingsFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    int built = 0;
    // Counts how often the page's content is built, which tells a rebuild apart from an update of
    // the content already there.
    f.pages.pointerPage = [&] {
        ++built;
        return new QLabel(QStringLiteral("pointer page"));
    };
    f.settingsState.setNavigation(Navigation::pointer);
    Settings settings(f.services());
    // Kept to compare with later: choosing a device must change what is inside this view and not
    // replace the view.
    DetailView* detail = settings.detail();
    ASSERT_NE(detail->noDeviceLabel(), nullptr);
    EXPECT_EQ(detail->noDeviceLabel()->text(), QStringLiteral("No device selected."));
    // The builder is not called while the message stands in for the content.
    EXPECT_EQ(built, 0);
    f.deviceState.setCurrentDevice(f.deviceOf(mouse));
    EXPECT_EQ(settings.detail(), detail) << "the same page";
    EXPECT_EQ(detail->noDeviceLabel(), nullptr);
    EXPECT_EQ(built, 1);
    // Sets the same configuration again, to show that this does not build the page anew and so
    // lose what the user has in progress on it.
    f.configuration.setConfiguration(f.configuration.configuration());
    EXPECT_EQ(built, 1) << "a configuration change keeps the page's content";
    f.deviceState.setDefaultMouseSelected(true);
    EXPECT_EQ(detail->noDeviceLabel(), nullptr) << "the default mouse is something to edit";
}

// A click on a sidebar row is applied on the next turn of the event loop, so the old page is still
// in place while the click is being handled.
TEST(SettingsFrame, SidebarClicksApplyOnTheNextTurnAndTheWindowHasItsSizes)
{
    SettingsFixture f;
    SettingsWindow window(QStringLiteral("Tervalin"), f.services());
    window.showAndActivate();
    // Gives the shown window a turn to lay itself out before its sizes are read. The sidebar's 200
    // and the page's 650 fill the width of 850.
    f.advance(0ms);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tervalin Settings"));
    EXPECT_EQ(window.size(), QSize(850, 600));
    EXPECT_EQ(window.settings()->sidebarColumn()->width(), 200);
    EXPECT_EQ(window.settings()->detail()->width(), 650);
    const QList<SidebarItem*>& items = window.settings()->sidebar()->items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0]->isSelected()) << "the scrolling page at first";

    int changes = 0;
    QObject::connect(&f.settingsState, &SettingsState::navigationChanged, [&] { ++changes; });
    items[3]->click();
    // Read before advance(), when the click has returned but its effect is still queued.
    EXPECT_EQ(f.settingsState.navigation(), Navigation::scrolling) << "not inside the click";
    f.advance(0ms);
    EXPECT_EQ(f.settingsState.navigation(), Navigation::general);
    EXPECT_TRUE(items[3]->isSelected());
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_FALSE(window.settings()->detail()->schemeSpecific());

    DetailView* page = window.settings()->detail();
    // Comparing whole pictures catches any visible change, such as a flicker to another row or a
    // page rebuilt with different contents.
    const QImage before = window.grab().toImage();
    items[3]->click();
    f.advance(0ms);
    EXPECT_EQ(f.settingsState.navigation(), Navigation::general);
    EXPECT_EQ(window.grab().toImage(), before) << "the selected row again: nothing visible changes";
    (void)page;

    // The window follows the state as well as its own clicks: no click is involved here, and every
    // row loses its mark without a turn of the event loop.
    f.settingsState.clearNavigation();
    for (SidebarItem* item : items)
        EXPECT_FALSE(item->isSelected());
}

// The pointer device behind a picker row, by product name.
QStringList names(const QList<DevicePickerSectionItem*>& rows)
{
    // Keeps the order of the rows, because the callers compare whole lists.
    QStringList list;
    for (const DevicePickerSectionItem* row : rows)
        list << row->name();
    return list;
}

// Having no device and having a device without a product name are different cases, shown as
// "Unknown" and "(unknown)".
TEST(DeviceChoice, IndicatorNamesTheDeviceOnOneElidedLine)
{
    struct Case {
        const char* name;
        std::optional<SimHidService> device;
        QString full;
    };
    const std::vector<Case> cases = {
        {"no device", std::nullopt, QStringLiteral("Unknown")},
        {"no product name", SimHidService{{{"VendorID", 0x1234}, {"ProductID", 0x1}}, {{0x01, 0x02}}},
         QStringLiteral("(unknown)")},
        {"a long name",
         SimHidService{{{"VendorID", 0x1234},
                        {"ProductID", 0x2},
                        {"Product", QStringLiteral("Ergonomic Wireless Vertical Mouse With Many Buttons")}},
                       {{0x01, 0x02}}},
         QStringLiteral("Ergonomic Wireless Vertical Mouse With Many Buttons")},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
        // Stays null in the case without a device, so the selection below is skipped.
        std::shared_ptr<SimHidServiceClient> device = c.device ? f.sim.hid.connect(*c.device) : nullptr;
        if (device)
            f.deviceState.setCurrentDevice(f.deviceOf(device));
        // The indicator's state works on the virtual clock, so it gets time to take up the
        // selection before the widget is built.
        f.advance(1s);
        DeviceIndicator indicator(f.indicatorState, f.picker());
        EXPECT_EQ(indicator.fullText(), c.full) << c.name;
        EXPECT_LE(indicator.button()->width(), 150) << c.name;
        EXPECT_FALSE(indicator.button()->text().contains(QLatin1Char('\n'))) << c.name;
        // The long name has 51 characters and cannot fit in 150 pixels, so the button's text must
        // differ from the full name, which fullText() still gives. The other texts are short
        // enough to appear unchanged.
        if (c.full.size() > 30)
            EXPECT_NE(indicator.button()->text(), c.full) << c.name << ": elided";
        else
            EXPECT_EQ(indicator.button()->text(), c.full) << c.name;
    }
}

TEST(DeviceChoice, PickerGroupsMiceAndTrackpads)
{
    SettingsFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
    // Each device made here declares both the HID mouse usage and the touch pad usage (page 0x0D,
    // usage 0x05). The usages alone therefore cannot separate the touch mice from the touchpads
    // below.
    const auto touch = [](qint64 vendor, qint64 product, const char* name) {
        return SimHidService{
            {{"VendorID", vendor}, {"ProductID", product}, {"Product", QString::fromLatin1(name)}},
            {{0x01, 0x02}, {0x0D, 0x05}}};
    };
    // Two devices have no vendor or product number, and their usages place them: the one with the
    // touch pad usage goes to the touchpads, the other to the mice. The handles are held in the
    // vector for the length of the test.
    std::vector<std::shared_ptr<SimHidServiceClient>> devices = {
        f.sim.hid.connect(SimDevices::mouse()),
        f.sim.hid.connect(touch(0x004C, 0x0269, "Magic Mouse A")),
        f.sim.hid.connect(touch(0x05AC, 0x030D, "Magic Mouse B")),
        f.sim.hid.connect(touch(0x05AC, 0x0265, "Touch Pad C")),
        f.sim.hid.connect(touch(0x004C, 0x030E, "Touch Pad D")),
        f.sim.hid.connect(
            SimHidService{{{"Product", QStringLiteral("No Ids Touch")}}, {{0x01, 0x01}, {0x0D, 0x05}}}),
        f.sim.hid.connect(SimHidService{{{"Product", QStringLiteral("No Ids Mouse")}}, {{0x01, 0x02}}}),
    };
    f.advance(1s);
    DevicePicker picker(f.pickerState, f.sectionState, {});
    EXPECT_EQ(picker.sectionTitles(), (QStringList{"Mouse", "Touchpad"}));
    // Within each group the rows follow the order of connection, not the alphabet: "No Ids Touch"
    // comes after "Touch Pad D" because it was connected later.
    EXPECT_EQ(names(picker.mouseRows()),
              (QStringList{"MX", "Magic Mouse A", "Magic Mouse B", "No Ids Mouse"}));
    EXPECT_EQ(names(picker.trackpadRows()), (QStringList{"Touch Pad C", "Touch Pad D", "No Ids Touch"}));
}

TEST(DeviceChoice, APickSetsStoresAndCloses)
{
    SettingsFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
    // Starts with the default mouse chosen, so that the pick has something to clear. The default
    // mouse and a real device are not selected together.
    f.preferences.set(PreferenceKeys::isDefaultMouseSelected, true);
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    auto touchpad = f.sim.hid.connect(SimDevices::acceleratedTouchpad());
    f.advance(1s);
    // The sheet is modal to a window, so the indicator needs a shown one as its parent.
    QWidget window;
    window.show();
    DeviceIndicator indicator(f.indicatorState, f.picker(), &window);
    indicator.button()->click();
    f.advance(0ms);
    ASSERT_TRUE(indicator.showDevicePickerSheet());
    DevicePickerSheet* sheet = indicator.sheet();
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    ASSERT_NE(sheet->picker(), nullptr) << "the list while the device is chosen by hand";
    // isVisibleTo() asks whether the button would show if the sheet did, so the answer does not
    // depend on the sheet being on screen. With the list present a pick closes the sheet, and no
    // OK button is needed.
    EXPECT_FALSE(sheet->okButton()->isVisibleTo(sheet));
    ASSERT_EQ(sheet->picker()->trackpadRows().size(), 1);
    // A single click does it all: it selects the device, clears the default mouse, stores the
    // choice in the preferences and closes the sheet.
    sheet->picker()->trackpadRows()[0]->click();
    f.advance(0ms);
    EXPECT_TRUE(sameDevice(f.deviceState.currentDevice(), f.deviceOf(touchpad)));
    EXPECT_FALSE(f.preferences.value(PreferenceKeys::isDefaultMouseSelected));
    ASSERT_TRUE(f.preferences.value(PreferenceKeys::selectedDevice).has_value());
    EXPECT_EQ(f.preferences.value(PreferenceKeys::selectedDevice)->productName, QStringLiteral("Trackpad"));
    EXPECT_FALSE(indicator.showDevicePickerSheet()) << "the sheet closed";

    // Opens the sheet again. click() calls the button directly, so the second one reaches it
    // although the modal sheet would hold back a real mouse click on the window.
    indicator.button()->click();
    f.advance(0ms);
    indicator.button()->click();
    f.advance(0ms);
    EXPECT_FALSE(indicator.showDevicePickerSheet()) << "a second click closes it";
}

// Turning "Auto switch" back on before any device has been used keeps the selection shown,
// with or without a connected device: the page never falls to "No device selected.".
TEST(DeviceChoice, AutoSwitchOnWithNothingUsedKeepsTheSelection)
{
    // Without a mouse the selection to keep is the default mouse, and with one it is the connected
    // device. No input is ever sent, so there is no active device to switch to in either round.
    for (const bool withMouse : {false, true}) {
        SettingsFixture f;
        f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
        std::shared_ptr<SimHidServiceClient> mouse;
        if (withMouse)
            mouse = f.sim.hid.connect(SimDevices::mouse());
        f.advance(1s);
        if (withMouse)
            f.deviceState.setCurrentDevice(f.deviceOf(mouse));
        else
            f.deviceState.setDefaultMouseSelected(true);
        f.advance(1s);
        f.settingsState.setNavigation(Navigation::pointer);
        f.pages.pointerPage = [] { return new QLabel(QStringLiteral("pointer page")); };
        Settings settings(f.services());
        settings.resize(850, 600);
        settings.show();
        DeviceIndicator indicator(f.indicatorState, f.picker(), &settings);
        indicator.button()->click();
        f.advance(1s);
        ASSERT_TRUE(indicator.showDevicePickerSheet());
        // Turns the switch from off to on, the moment at which the selection could be dropped for
        // lack of an active device.
        indicator.sheet()->autoSwitchToggle()->click();
        f.advance(1s);
        EXPECT_TRUE(f.preferences.value(PreferenceKeys::autoSwitchToActiveDevice));
        EXPECT_TRUE(f.schemeState.hasDeviceSelection()) << withMouse;
        // The kind of selection must survive too: the default mouse may not turn into a device,
        // nor the device into the default mouse.
        EXPECT_EQ(f.deviceState.isDefaultMouseSelected(), !withMouse);
        EXPECT_EQ(indicator.fullText(), withMouse ? QStringLiteral("MX") : QStringLiteral("Default Mouse"));
        EXPECT_EQ(settings.detail()->noDeviceLabel(), nullptr) << withMouse;
    }
}

TEST(DeviceChoice, OpeningThePickerKeepsTheSelectionAndTheListHasTheDefaultMouse)
{
    // The default mouse chosen from the home window while the selection follows the active
    // device (the preference never written): opening the picker changes nothing.
    SettingsFixture f;
    // Chosen through the state and not the picker, with the switch preference left at its default,
    // which the toggle below shows to be on.
    f.deviceState.setDefaultMouseSelected(true);
    f.advance(1s);
    QWidget window;
    window.show();
    DeviceIndicator indicator(f.indicatorState, f.picker(), &window);
    EXPECT_EQ(indicator.fullText(), QStringLiteral("Default Mouse"));
    indicator.button()->click();
    f.advance(1s);
    ASSERT_TRUE(indicator.showDevicePickerSheet());
    EXPECT_TRUE(indicator.sheet()->autoSwitchToggle()->isChecked());
    EXPECT_TRUE(f.deviceState.isDefaultMouseSelected());
    EXPECT_TRUE(f.preferences.value(PreferenceKeys::isDefaultMouseSelected));
    EXPECT_EQ(indicator.fullText(), QStringLiteral("Default Mouse"));

    // Choosing by hand: the default mouse heads the mice, also with no device connected, and
    // picking it selects it and closes the sheet.
    indicator.sheet()->autoSwitchToggle()->click();
    f.advance(0ms);
    ASSERT_NE(indicator.sheet()->picker(), nullptr);
    // Fetched after the toggle, because the sheet has no list while the switch is on.
    DevicePicker* picker = indicator.sheet()->picker();
    // The default mouse has a row of its own outside mouseRows(), which lists connected devices
    // and is empty here.
    EXPECT_TRUE(picker->mouseRows().isEmpty());
    ASSERT_NE(picker->defaultMouseRow(), nullptr);
    EXPECT_TRUE(picker->defaultMouseRow()->isVisibleTo(indicator.sheet()));
    EXPECT_TRUE(picker->defaultMouseRow()->isSelected()) << "switching off keeps the choice";
    // Setting no device also ends the choice of the default mouse, so the row loses its mark and
    // the click below has something to change.
    f.deviceState.setCurrentDevice(nullptr);
    f.advance(1s);
    EXPECT_FALSE(picker->defaultMouseRow()->isSelected());
    picker->defaultMouseRow()->click();
    f.advance(1s);
    EXPECT_TRUE(f.deviceState.isDefaultMouseSelected());
    // While the default mouse is selected there is no current device, so code that reads
    // currentDevice() has to allow for null.
    EXPECT_EQ(f.deviceState.currentDevice(), nullptr);
    EXPECT_FALSE(indicator.showDevicePickerSheet()) << "the sheet closed";
    EXPECT_EQ(indicator.fullText(), QStringLiteral("Default Mouse"));
}

TEST(DeviceChoice, TheToggleSwapsTheListForOkAndActiveMarksOneRow)
{
    SettingsFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    SimHidService virtualMouse = SimDevices::otherMouse();
    // Marks this mouse as created by another program, which its row shows and the bypass
    // preference acts on.
    virtualMouse.properties[QStringLiteral("MadeByAnotherProgram")] = true;
    auto other = f.sim.hid.connect(virtualMouse);
    f.advance(1s);
    // Both mice are used in turn, the other one last. The selection then goes to the first, so
    // that the selected row and the active row differ and a mix-up of the two would show.
    mouse->sendInputValue(DevicesFixture::value(0x09, 0x01, 1));
    f.advance(1s);
    other->sendInputValue(DevicesFixture::value(0x09, 0x01, 1));
    f.advance(1s);
    f.deviceState.setCurrentDevice(f.deviceOf(mouse));
    f.advance(1s);
    DevicePickerSheet sheet(f.picker());
    ASSERT_NE(sheet.picker(), nullptr);
    // The rows stand in order of connection: the selected mouse is at 0, the other program's at 1.
    const QList<DevicePickerSectionItem*> rows = sheet.picker()->mouseRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0]->showsActive());
    EXPECT_TRUE(rows[1]->showsActive()) << "the device used last";
    EXPECT_EQ(rows[0]->marks(), QString());
    EXPECT_EQ(rows[1]->marks(), QStringLiteral("(another program's) (active)"));
    EXPECT_TRUE(rows[0]->model()->isSelected());
    {
        // With the bypass on, another program's device is left to it, and its row says so.
        f.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, true);
        // A second sheet, built after the preference changed, so its rows are made with the bypass
        // already on. The marks have a fixed order: whose device it is, then bypassed, then
        // active.
        DevicePickerSheet bypassing(f.picker());
        ASSERT_NE(bypassing.picker(), nullptr);
        const QList<DevicePickerSectionItem*> marked = bypassing.picker()->mouseRows();
        ASSERT_EQ(marked.size(), 2);
        EXPECT_EQ(marked[0]->marks(), QString());
        EXPECT_EQ(marked[1]->marks(), QStringLiteral("(another program's) (bypassed) (active)"));
        // Takes the larger of the hint and 380 by 300 in each direction, so the picture is never
        // smaller than the contents ask for. The sheet need not be shown to be drawn by grab().
        bypassing.resize(bypassing.sizeHint().expandedTo(QSize(380, 300)));
        EXPECT_TRUE(
            bypassing.grab().save(SettingsFixture::outputPath(QStringLiteral("settings-device-picker-bypassed.png"))));
        // Put back so that the checks on the first sheet go on without the bypass.
        f.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, false);
    }

    // The toggle acts within the click, with no advance() needed. The list goes away with it, so
    // the rows taken above are not used from here on.
    sheet.autoSwitchToggle()->click();
    EXPECT_TRUE(f.preferences.value(PreferenceKeys::autoSwitchToActiveDevice));
    EXPECT_EQ(sheet.picker(), nullptr);
    EXPECT_TRUE(sheet.okButton()->isVisibleTo(&sheet));
    sheet.autoSwitchToggle()->click();
    EXPECT_NE(sheet.picker(), nullptr);
    EXPECT_FALSE(sheet.okButton()->isVisibleTo(&sheet));
    EXPECT_DOUBLE_EQ(DeviceButtonStyle::backgroundOpacity(true), 0.2);
    EXPECT_DOUBLE_EQ(DeviceButtonStyle::backgroundOpacity(false), 0.04);
}

// The picker shown over a window changes size with the switch and stays centred on the window,
// its place given with its size (a shown frameless window resized alone went to the screen's
// top-left corner on X11).
TEST(DeviceChoice, TheSwitchKeepsTheShownPickerCentredOnTheWindow)
{
    // Starts with the switch on, so the three clicks lead to the list, to the OK button and to the
    // list again, and each must change the sheet's size.
    SettingsFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, true);
    QWidget window;
    window.setGeometry(300, 200, 850, 600);
    window.show();
    auto* sheet = new DevicePickerSheet(f.picker(), &window);
    // The sheet is deleted once it closes, so nothing may touch it after the reject() at the end.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    f.advance(0ms);
    // Read from the window as shown and not worked out from the numbers above, because a window
    // manager may have placed it elsewhere.
    const QPoint centre = window.geometry().center();
    QSize before = sheet->size();
    for (int step = 0; step < 3; ++step) {
        sheet->autoSwitchToggle()->click();
        f.advance(0ms);
        EXPECT_NE(sheet->size(), before) << step;
        before = sheet->size();
        // Allows two pixels in all, across and down together, since the centre of an odd or even
        // size is rounded to a whole pixel.
        EXPECT_LE((sheet->geometry().center() - centre).manhattanLength(), 2)
            << step << ": " << sheet->x() << "," << sheet->y() << " " << sheet->width() << "x" << sheet->height();
    }
    sheet->reject();
}

TEST(GeneralPage, HintReloadAndStartAtLogin)
{
    SettingsFixture f;
    QTemporaryDir config;
    // The real autostart code, pointed at a temporary folder, so the test can look for the entry
    // on disk without touching the user's own login items.
    XdgAutostart autostart(config.path(), QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("Tervalin"),
                           QStringLiteral("/usr/bin/tervalin"), f.sim.preferences);
    Settings::Services services = f.services();
    GeneralSettings::Services general = services.general;
    // Takes the fixture's services except for launchAtLogin, which is replaced by the autostart
    // above.
    GeneralSettings page({.preferences = general.preferences,
                          .launchAtLogin = autostart,
                          .configuration = general.configuration,
                          .workspace = general.workspace,
                          .logExporter = general.logExporter,
                          .appName = general.appName,
                          .productSite = general.productSite,
                          .reportUrl = general.reportUrl});
    EXPECT_TRUE(page.showInMenuBar()->isChecked());
    // The hint tells how to get back to the settings once the menu bar icon is gone, so it stays
    // hidden while the icon is on.
    EXPECT_FALSE(page.showInMenuBar()->detail()->isVisibleTo(&page));
    page.showInMenuBar()->toggle()->click();
    EXPECT_FALSE(f.preferences.value(PreferenceKeys::showInMenuBar));
    EXPECT_TRUE(page.showInMenuBar()->detail()->isVisibleTo(&page));
    EXPECT_EQ(page.showInMenuBar()->detail()->text(),
              QStringLiteral("To show the settings, launch Tervalin again."));
    // Changed behind the page's back: the hint must follow the preference and not just the page's
    // own toggle.
    f.preferences.set(PreferenceKeys::showInMenuBar, true);
    EXPECT_FALSE(page.showInMenuBar()->detail()->isVisibleTo(&page));

    const QString entry = config.path() + QStringLiteral("/autostart/com.tervalin.Tervalin.desktop");
    // Switching on writes the desktop entry and switching off removes it again, so the file's
    // existence is the setting as the desktop sees it.
    page.startAtLogin()->toggle()->click();
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(page.startAtLogin()->isChecked());
    page.startAtLogin()->toggle()->click();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(page.startAtLogin()->isChecked());

    // The buttons are read from inside the signal, because the state while loading has passed by
    // the time the wait below returns. The values alternate between the reload button and the
    // reveal button, so {false, true} also proves that loading began just once.
    std::vector<bool> enabledWhileLoading;
    QObject::connect(&f.configuration, &ConfigurationState::loadingChanged, [&](bool loading) {
        if (loading) {
            enabledWhileLoading.push_back(page.configurationSection()->reloadButton()->isEnabled());
            enabledWhileLoading.push_back(page.configurationSection()->revealButton()->isEnabled());
        }
    });
    // The reload reads on a worker: the click returns at once, with the earlier configuration
    // still in force, and the new one arrives through the main thread's event loop.
    const QString file = f.configuration.configurationPath();
    // The configuration's folder may not exist yet, and the file could not be written without it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(writeAll(file, R"({"schemes":[{"pointer":{"speed":0.4}}]})"));
    // A copy taken before the click, to show that the earlier schemes stay in force until loading
    // ends.
    const QList<Scheme> before = f.configuration.configuration().schemes;
    page.configurationSection()->reloadButton()->click();
    EXPECT_EQ(enabledWhileLoading, (std::vector<bool>{false, true}));
    EXPECT_TRUE(f.configuration.loading());
    EXPECT_EQ(f.configuration.configuration().schemes, before);
    // Serves the event loop while waiting, since the result is delivered through it and a plain
    // sleep would hold it up.
    ASSERT_TRUE(waitServing([&] { return !f.configuration.loading(); }, 10));
    ASSERT_EQ(f.configuration.configuration().schemes.size(), 1);
    // Compared as a decimal, because 0.4 has no exact binary form and the value must come through
    // as written in the file.
    EXPECT_EQ(f.configuration.configuration().schemes[0].pointer->speed.value(), Decimal::fromString("0.4"));
    EXPECT_TRUE(page.configurationSection()->reloadButton()->isEnabled()) << "after loading";

    ASSERT_EQ(page.links().size(), 4u);
    // The second link leads to the report address, and the simulated workspace records it instead
    // of opening a browser.
    page.links()[1]->click();
    ASSERT_EQ(f.sim.workspace.openedUrls.size(), 1);
    EXPECT_EQ(f.sim.workspace.openedUrls[0], general.reportUrl);
    HyperLink* link = page.links()[0];
    // The events are made by hand, so the result does not depend on where the real pointer is. The
    // override cursor belongs to the whole application and is kept as a stack, so an enter without
    // its matching leave would leave the hand cursor in later tests.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "pushed once, popped once";
}

// A link's leading emoji and its words ("Feature request" in Arabic) lie side by side, the emoji
// leading: on the right in a right-to-left window, and never drawn over the words.
TEST(GeneralPage, ALinksEmojiLeadsBesideItsWords)
{
    SettingsFixture f;
    // Both directions run through the same checks, with the expected side of the emoji turned
    // round.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        HyperLink link(QUrl(QStringLiteral("https://tervalin.app/")),
                       QStringLiteral("\u270D\U0001F3FB \u0637\u0644\u0628 \u0645\u064A\u0632\u0629"), f.sim.workspace);
        // Set for the application as well as the link, and put back right after drawing, because
        // it would otherwise apply to the tests that follow.
        QGuiApplication::setLayoutDirection(direction);
        link.setLayoutDirection(direction);
        link.resize(link.sizeHint());
        QImage image(link.size(), QImage::Format_ARGB32);
        // On a transparent ground any pixel with some alpha is one that the link has drawn.
        image.fill(Qt::transparent);
        link.render(&image);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // The columns with ink in them span nearly the whole width (nothing drawn over another
        // part), and the emoji's warm colours (the hand; the words are in the accent's blue)
        // lie on the leading side.
        int first = image.width();
        int last = -1;
        double warmX = 0;
        int warm = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() > 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
                // Leaves out faint edge pixels and asks for clearly more red than blue. A skin
                // tone such as 230, 180, 140 counts, as 230 is above 180, while a blue such as 0,
                // 90, 255 does not.
                if (colour.alpha() > 128 && colour.red() > colour.blue() + 40) {
                    warmX += x;
                    ++warm;
                }
            }
        }
        // The ink has to come within four pixels of each edge. Were one part drawn over the other,
        // a wide gap would remain on one side.
        EXPECT_LE(first, 4) << int(direction);
        EXPECT_GE(last, image.width() - 5) << int(direction);
        ASSERT_GT(warm, 0);
        // Averages the x of the warm pixels and compares it with the middle. In a picture 100
        // wide, an average of 90 is on the right, which is correct for right to left and wrong for
        // left to right.
        EXPECT_EQ(warmX / warm > image.width() / 2.0, direction == Qt::RightToLeft)
            << int(direction) << ": the emoji is around " << warmX / warm << " of " << image.width();
        EXPECT_TRUE(image.save(SettingsFixture::outputPath(
            QStringLiteral("settings-link-%1.png").arg(direction == Qt::RightToLeft ? "rtl" : "ltr"))));
    }
}

TEST(GeneralPage, ReportUrlKeepsTheSitesQueryAndEncodesItsValues)
{
    struct Case {
        const char* name;
        QString site;
        std::optional<QString> system;
        QString version;
        QString app;
        QString expected;
        QString os;
    };
    // The system's name and version are joined by a space into one value, and Linux stands in for
    // a missing name. In the third case "A&B=C+D #1" has to become A%26B%3DC%2BD%20%231, because a
    // bare & would begin a new item, a bare # would end the query and a bare + may be read as a
    // space.
    const std::vector<Case> cases = {
        {"a plain site", "https://tervalin.app/", QStringLiteral("Debian GNU/Linux"), "12.4.0", "1.2.0",
         "https://tervalin.app/?os=Debian%20GNU%2FLinux%2012.4.0&tervalin=v1.2.0", "Debian GNU/Linux 12.4.0"},
        {"the site's own query first", "https://tervalin.app/report?ref=app&x=1",
         QStringLiteral("Fedora Linux"), "40.0.0", "2.0",
         "https://tervalin.app/report?ref=app&x=1&os=Fedora%20Linux%2040.0.0&tervalin=v2.0",
         "Fedora Linux 40.0.0"},
        {"values that would split or change the query", "https://tervalin.app/", QStringLiteral("A&B=C+D #1"),
         "1.0.0", "1.0+git", "https://tervalin.app/?os=A%26B%3DC%2BD%20%231%201.0.0&tervalin=v1.0%2Bgit",
         "A&B=C+D #1 1.0.0"},
        {"no NAME in os-release", "https://tervalin.app/", std::nullopt, "6.1.0", "1.2.0",
         "https://tervalin.app/?os=Linux%206.1.0&tervalin=v1.2.0", "Linux 6.1.0"},
    };
    for (const Case& c : cases) {
        const QUrl url = reportUrl(QUrl(c.site), c.system, c.version, c.app);
        // Compared in fully encoded form, since a decoded address would hide whether the special
        // characters were escaped.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.expected) << c.name;
        // Reads the value back as a receiver would, to show that the escaping loses nothing.
        EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("os"), QUrl::FullyDecoded), c.os) << c.name;
    }
}

// Walks one window through its main looks and saves a picture of each, with a few checks that the
// expected parts are there before the picture is taken.
TEST(SettingsWindowRender, ScrollingWithoutADeviceGeneralAndThePicker)
{
    SettingsFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
    SettingsWindow window(QStringLiteral("Tervalin"), f.services());
    window.showAndActivate();
    f.advance(0ms);
    DetailView* detail = window.settings()->detail();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->noDeviceLabel(), nullptr);
    EXPECT_EQ(detail->schemeIndicator()->height(), 35);
    EXPECT_TRUE(
        window.grab().save(SettingsFixture::outputPath(QStringLiteral("settings-scrolling-no-device.png"))));

    f.settingsState.setNavigation(Navigation::general);
    f.advance(0ms);
    // The page is looked up again after the navigation, as the view fetched earlier belonged to
    // the scrolling page.
    const auto* general = window.settings()->detail()->findChild<GeneralSettings*>();
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->links()[0]->text(), QStringLiteral("🏡 Homepage"));
    EXPECT_TRUE(window.grab().save(SettingsFixture::outputPath(QStringLiteral("settings-general.png"))));

    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    auto other = f.sim.hid.connect(SimDevices::otherMouse());
    auto touchpad = f.sim.hid.connect(SimDevices::acceleratedTouchpad());
    f.advance(1s);
    // The other mouse is used last and the first one is then selected, so the picture shows the
    // active mark and the selection on different rows.
    other->sendInputValue(DevicesFixture::value(0x09, 0x01, 1));
    f.advance(1s);
    f.deviceState.setCurrentDevice(f.deviceOf(mouse));
    f.settingsState.setNavigation(Navigation::scrolling);
    f.advance(1s);
    // Found anew, because going to the general page and back has changed the page since the start.
    DeviceIndicator* indicator = window.settings()->detail()->findChild<DeviceIndicator*>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->fullText(), QStringLiteral("MX"));
    indicator->button()->click();
    f.advance(0ms);
    ASSERT_TRUE(indicator->showDevicePickerSheet());
    DevicePickerSheet* sheet = indicator->sheet();
    // At least 380 by 420, or larger where the contents ask for it.
    sheet->resize(sheet->sizeHint().expandedTo(QSize(380, 420)));
    QImage image = window.grab().toImage();
    {
        // The sheet is a window of its own, so a grab of the main window leaves it out. It is put
        // in by hand: the window is darkened and the sheet drawn at the top, centred across, so a
        // sheet 380 wide over 850 starts at x 235. The inner block ends the painter before the
        // image is saved.
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(0, 0, 0, 60));
        painter.drawPixmap((image.width() - sheet->width()) / 2, 0, sheet->grab());
    }
    EXPECT_TRUE(image.save(SettingsFixture::outputPath(QStringLiteral("settings-device-picker.png"))));
}

}  // namespace
