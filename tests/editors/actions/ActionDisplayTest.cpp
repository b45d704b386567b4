#include "editors/actions/ActionDisplay.h"

#include "actions/indicator/GestureIndicatorWindow.h"
#include "editors/actions/ActionCatalogue.h"
#include "editors/actions/StoredGestures.h"
#include "platform/preferences/sim/SimPreferences.h"
#include "ui/kit/IconCatalogue.h"

#include <QDir>
#include <QPainter>
#include <QPalette>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Action = MappingAction;
using Simple = MappingAction::SimpleAction;
using Distance = MappingAction::Distance;

constexpr quint64 command = 0x100000;
constexpr quint64 shift = 0x20000;
constexpr quint64 option = 0x80000;
constexpr quint64 control = 0x40000;

TEST(ActionDisplay, EverySimpleActionHasItsIcon)
{
    const struct {
        Simple action;
        const char* icon;
    } cases[] = {
        {Simple::auto_, "Default action"},
        {Simple::none, "No action"},
        {Simple::missionControl, "Overview"},
        {Simple::missionControlSpaceLeft, "Move left a space"},
        {Simple::missionControlSpaceRight, "Move right a space"},
        {Simple::appExpose, "Application windows"},
        {Simple::launchpad, "Application Grid"},
        {Simple::showDesktop, "Show desktop"},
        {Simple::openDownloadsFolder, "action open download folder"},
        {Simple::smartZoom, "Smart zoom"},
        {Simple::zoomIn, "Smart zoom"},
        {Simple::zoomOut, "Smart zoom"},
        {Simple::displayBrightnessUp, "Mouse Actions 1_Increase Display Brightness"},
        {Simple::displayBrightnessDown, "Mouse Actions 1_Decrease Display Brightness"},
        {Simple::mediaVolumeUp, "Mouse Actions 1_Increase Volume"},
        {Simple::mediaVolumeDown, "Mouse Actions 1_Decrease Volume"},
        {Simple::mediaMute, "Mouse Actions 1_Mute-Unmute"},
        {Simple::mediaPlayPause, "Mouse Actions 1_Play-Pause"},
        {Simple::mediaNext, "Mouse Actions 1_Next"},
        {Simple::mediaPrevious, "Mouse Actions 1_Previous"},
        {Simple::mediaFastForward, "Mouse Actions 1_Fast Forward"},
        {Simple::mediaRewind, "Mouse Actions 1_Rewind"},
        {Simple::keyboardBrightnessUp, "Mouse Actions 1_Increase Keyboard Brightness"},
        {Simple::keyboardBrightnessDown, "Mouse Actions 1_Decrease Keyboard Brightness"},
        {Simple::mouseWheelScrollUp, "Mouse Actions 1_Scroll Up"},
        {Simple::mouseWheelScrollDown, "Mouse Actions 1_Scroll Down"},
        {Simple::mouseWheelScrollLeft, "Mouse Actions 1_Scroll Left"},
        {Simple::mouseWheelScrollRight, "Mouse Actions 1_Scroll Right"},
        {Simple::mouseButtonLeft, "Mouse Actions 1_Left Click"},
        {Simple::mouseButtonMiddle, "Mouse Actions 1_Middle Click"},
        {Simple::mouseButtonRight, "Mouse Actions 1_Right Click"},
        {Simple::mouseButtonBack, "Mouse Actions 1_Back"},
        {Simple::mouseButtonForward, "Mouse Actions 1_Forward"},
        {Simple::screenshotArea, "Take screenshot area"},
        {Simple::screenshotWholeScreen, "Take screenshot whole screen"},
        {Simple::screenshotAreaEditor, "Take screenshot area and open editor"},
        {Simple::screenshotAreaCopy, "Take screenshot area and copy.2"},
        {Simple::detectText, "scan text qr"},
        {Simple::translate, "translation action"},
        {Simple::emojiPicker, "emoji action"},
        {Simple::clipboardManager, "clipboard action"},
        {Simple::windowManagementGesture, "gesture window"},
        {Simple::middleButtonGesture, "gesture middle button"},
        {Simple::horizontalScrollGesture, "scroll horizontal action"},
        {Simple::fourDirectionScrollGesture, "scroll 4 direction action"},
        {Simple::windowStackGesture, "gesture window"},
        {Simple::sideTopButtonGesture, "Take screenshot area and open editor"},
        {Simple::snapWindowGesture, "gesture window"},
        {Simple::windowMaximizeMinimizeGesture, "gesture window"},
        {Simple::rotateWindowStackUp, "Stask Up"},
        {Simple::rotateWindowStackDown, "Stack Down"},
        {Simple::snapWindowTopHalf, "gesture window"},
        {Simple::snapWindowBottomHalf, "gesture window"},
        {Simple::snapWindowLeftHalf, "gesture window"},
        {Simple::snapWindowRightHalf, "gesture window"},
        {Simple::windowMaximizeToggle, "gesture window"},
        {Simple::windowMinimizeToggle, "gesture window"},
        {Simple::browseWindowsLeft, "Mouse Actions 1_Scroll Left"},
        {Simple::browseWindowsRight, "Mouse Actions 1_Scroll Right"},
    };
    static_assert(std::size(cases) == Action::simpleActionCount);
    SimPreferences preferences;
    for (const auto& c : cases) {
        const QString icon = QString::fromUtf8(c.icon);
        EXPECT_EQ(simpleActionIconName(c.action), icon) << c.icon;
        EXPECT_EQ(actionIconName(Action(c.action)), icon) << c.icon;
        const ActionItem item = actionDisplayInfo(Action(c.action), preferences);
        EXPECT_EQ(item.iconName, icon) << c.icon;
        EXPECT_EQ(item.id, QStringLiteral("simpleAction.") + Action::rawValue(c.action));
        EXPECT_EQ(item.title, Action::description(c.action));
    }
    // The configuration text of the middle-button gesture is not its case name.
    EXPECT_EQ(actionDisplayInfo(Action(Simple::middleButtonGesture), preferences).id,
              QStringLiteral("simpleAction.desktopDownloadGesture"));
}

QString hashed(const char* text)
{
    return QString::number(qHash(QString::fromUtf8(text), 0));
}

TEST(ActionDisplay, ActionsWithAPayload)
{
    SimPreferences preferences;
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("G-1"), QStringLiteral("Tabs & more"))});
    const Distance pixels = Distance::pixel(*Decimal::fromString(std::string_view("12.5")));
    const struct {
        Action action;
        QString id;
        const char* title;
        const char* icon;  // of the item
        const char* actionIcon;
    } cases[] = {
        {Action::run(QStringLiteral("ls -l")), "run." + hashed("ls -l"), "Run: ls -l", "action default icon",
         "action default icon"},
        {Action::mouseWheelScrollUp(Distance::line(3)), "mouseWheelScrollUp." + hashed("3"), "Scroll up 3",
         "Mouse Actions 1_Scroll Up", "Mouse Actions 1_Scroll Up"},
        {Action::mouseWheelScrollDown(Distance::line(3)), "mouseWheelScrollDown." + hashed("3"),
         "Scroll down 3", "Mouse Actions 1_Scroll Down", "Mouse Actions 1_Scroll Down"},
        {Action::mouseWheelScrollDown(pixels), "mouseWheelScrollDown." + hashed("12.5px"),
         "Scroll down 12.5px", "Mouse Actions 1_Scroll Down", "Mouse Actions 1_Scroll Down"},
        {Action::mouseWheelScrollDown(Distance::auto_()), "mouseWheelScrollDown." + hashed("auto"),
         "Scroll down auto", "Mouse Actions 1_Scroll Down", "Mouse Actions 1_Scroll Down"},
        {Action::mouseWheelScrollLeft(Distance::line(1)), "mouseWheelScrollLeft." + hashed("1"),
         "Scroll left 1", "Mouse Actions 1_Scroll Left", "Mouse Actions 1_Scroll Left"},
        {Action::mouseWheelScrollRight(Distance::line(1)), "mouseWheelScrollRight." + hashed("1"),
         "Scroll right 1", "Mouse Actions 1_Scroll Right", "Mouse Actions 1_Scroll Right"},
        {Action::customGesture(QStringLiteral("G-1")), "customGesture.G-1", "Tabs & more",
         "Mouse Actions 1_Gesture", "Mouse Actions 1_Gesture"},
        {Action::customGesture(QStringLiteral("G-9")), "customGesture.G-9", "Custom Gesture: G-9",
         "Mouse Actions 1_Gesture", "Mouse Actions 1_Gesture"},
        {Action::keystroke(0, command), "keystroke.0.1048576", "Super+A", "action keystroke",
         "action keystroke"},
        {Action::openFileOrApp(QStringLiteral("/usr/share/applications/org.example.Files.desktop")),
         "openFileOrApp." + hashed("/usr/share/applications/org.example.Files.desktop"),
         "Open: org.example.Files.desktop", "action open app", "action open app"},
        // A rotation by a distance shows the scrolling picture in lists, the stack elsewhere.
        {Action::rotateWindowStackUp(Distance::auto_()), "rotateWindowStackUp." + hashed("auto"),
         "Rotate window stack up auto", "Mouse Actions 1_Scroll Up", "Stask Up"},
        {Action::rotateWindowStackDown(Distance::line(2)), "rotateWindowStackDown." + hashed("2"),
         "Rotate window stack down 2", "Mouse Actions 1_Scroll Down", "Stack Down"},
    };
    for (const auto& c : cases) {
        const ActionItem item = actionDisplayInfo(c.action, preferences);
        EXPECT_EQ(item.id, c.id) << c.title;
        EXPECT_EQ(item.title, QString::fromUtf8(c.title));
        EXPECT_EQ(item.iconName, QString::fromUtf8(c.icon)) << c.title;
        EXPECT_EQ(actionIconName(c.action), QString::fromUtf8(c.actionIcon)) << c.title;
        EXPECT_EQ(item.action, c.action) << c.title;
        EXPECT_FALSE(item.isKeystrokePlaceholder || item.isFilePickerPlaceholder) << c.title;
    }
}

TEST(ActionDisplay, PlaceholdersAndTheirFlags)
{
    SimPreferences preferences;
    const ActionItem keystroke =
        actionDisplayInfo(Action::keystroke(40, command | shift), preferences, true, false);
    EXPECT_EQ(keystroke.id, QStringLiteral("keystroke.placeholder"));
    EXPECT_EQ(keystroke.title, QStringLiteral("Key Stroke"));
    EXPECT_EQ(keystroke.iconName, QStringLiteral("action keystroke"));
    EXPECT_TRUE(keystroke.isKeystrokePlaceholder);
    EXPECT_EQ(keystroke.action, Action::keystroke(40, command | shift));

    for (const char* path : {"", "/home/me/Documents/report.pdf"}) {
        const ActionItem file =
            actionDisplayInfo(Action::openFileOrApp(QString::fromUtf8(path)), preferences, false, true);
        EXPECT_EQ(file.id, QStringLiteral("openFileOrApp.placeholder")) << path;
        EXPECT_EQ(file.title, QStringLiteral("Open File or App")) << path;
        EXPECT_TRUE(file.isFilePickerPlaceholder);
    }

    // Other kinds only carry the flags.
    const ActionItem simple = actionDisplayInfo(Action(Simple::launchpad), preferences, true, true);
    EXPECT_EQ(simple.id, QStringLiteral("simpleAction.launchpad"));
    EXPECT_TRUE(simple.isKeystrokePlaceholder && simple.isFilePickerPlaceholder);
    // A keystroke item without the flag is titled by its keys, the file by its name.
    EXPECT_EQ(actionDisplayInfo(Action::keystroke(40, command | shift), preferences, false, true).title,
              QStringLiteral("Shift+Super+K"));
    EXPECT_EQ(
        actionDisplayInfo(Action::openFileOrApp(QStringLiteral("/a/b.txt")), preferences, true, false).title,
        QStringLiteral("Open: b.txt"));
}

TEST(ActionDisplay, KeyCombinationText)
{
    const struct {
        quint16 key;
        quint64 flags;
        const char* text;
    } cases[] = {
        {0, command | shift | option | control, "Ctrl+Alt+Shift+Super+A"},
        {0, control | option | shift | command, "Ctrl+Alt+Shift+Super+A"},
        {49, 0, "Space"},
        {40, shift | command, "Shift+Super+K"},
        {51, 0, "Backspace"},
        {114, control, "Ctrl+Insert"},
        {123, option, "Alt+\u2190"},
        // Caps lock and device bits name nothing.
        {36, 0x10000 | 0x2, "Return"},
        {300, 0, "Key 300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyCombinationText(c.key, c.flags), QString::fromUtf8(c.text)) << c.text;
}

TEST(ActionDisplay, CustomGestureTitleFollowsTheStore)
{
    SimPreferences preferences;
    const Action action = Action::customGesture(QStringLiteral("5E1F"));
    EXPECT_EQ(actionDisplayInfo(action, preferences).title, QStringLiteral("Custom Gesture: 5E1F"));
    EXPECT_FALSE(gestureInfoForAction(action, preferences));
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("5E1F"), QStringLiteral("Tabs"))});
    EXPECT_EQ(actionDisplayInfo(action, preferences).title, QStringLiteral("Tabs"));
}

TEST(ActionDisplay, GestureInfo)
{
    SimPreferences preferences;
    DirectionalGestureActions actions;
    actions.clickAction = Action(Simple::mediaPlayPause);
    actions.leftAction = Action::keystroke(33, command);
    actions.rightAction = Action::keystroke(30, command);
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("G-1"), QStringLiteral("Tabs"),
                                                    QStringLiteral("Switch tabs"), actions)});

    const std::optional<GestureInfo> custom =
        gestureInfoForAction(Action::customGesture(QStringLiteral("G-1")), preferences);
    ASSERT_TRUE(custom);
    EXPECT_EQ(*custom, (GestureInfo{.name = QStringLiteral("Tabs"),
                                    .description = QStringLiteral("Switch tabs"),
                                    .clickAction = actions.clickAction,
                                    .topAction = std::nullopt,
                                    .bottomAction = std::nullopt,
                                    .leftAction = actions.leftAction,
                                    .rightAction = actions.rightAction}));

    const BuiltInGestureDefinition stack = *builtInGestureDefinition(Simple::windowStackGesture);
    const std::optional<GestureInfo> builtIn =
        gestureInfoForAction(Action(Simple::windowStackGesture), preferences);
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->name, QStringLiteral("Window Stack Navigation Gesture"));
    EXPECT_EQ(builtIn->description, stack.description());
    EXPECT_EQ(builtIn->clickAction, stack.clickAction());
    EXPECT_EQ(builtIn->topAction, stack.topAction());
    EXPECT_EQ(builtIn->bottomAction, stack.bottomAction());

    for (const Action& plain :
         {Action(Simple::missionControl), Action::keystroke(0, command), Action::run(QStringLiteral("ls")),
          Action::customGesture(QStringLiteral("gone"))})
        EXPECT_FALSE(gestureInfoForAction(plain, preferences))
            << plain.description(preferences).toStdString();
}

// Every picture name the vocabulary and the catalogue give, and the editors' other pictures.
QStringList allIconNames()
{
    SimPreferences preferences;
    QSet<QString> names{QStringLiteral("Default action"), QStringLiteral("No action"),
                        QStringLiteral("indicator blank"), QStringLiteral("Plus")};
    for (Simple action : Action::allSimpleActions())
        names.insert(simpleActionIconName(action));
    const Action payloads[] = {Action::run(QStringLiteral("x")),
                               Action::mouseWheelScrollUp(Distance::auto_()),
                               Action::mouseWheelScrollDown(Distance::auto_()),
                               Action::mouseWheelScrollLeft(Distance::auto_()),
                               Action::mouseWheelScrollRight(Distance::auto_()),
                               Action::customGesture(QStringLiteral("x")),
                               Action::keystroke(0, 0),
                               Action::openFileOrApp(QStringLiteral("/x")),
                               Action::rotateWindowStackUp(Distance::auto_()),
                               Action::rotateWindowStackDown(Distance::auto_())};
    for (const Action& action : payloads) {
        names.insert(actionIconName(action));
        names.insert(actionDisplayInfo(action, preferences).iconName);
    }
    const QList<CustomGestureConfig> gestures{CustomGestureConfig(QStringLiteral("G"), QStringLiteral("G"))};
    for (const ActionSection& section : buildActionSections(
             false, false, gestures, Action::openFileOrApp(QStringLiteral("/x")), preferences)) {
        for (const ActionItem& item : section.actions)
            names.insert(item.iconName);
    }
    QStringList sorted = names.values();
    sorted.sort(Qt::CaseInsensitive);
    return sorted;
}

// Drawn in one colour: tinted white, every visible pixel is white, so every tint of the views
// (white when selected, a template colour, the indicator's white) shows the whole drawing.
TEST(ActionDisplay, EveryIconIsDrawnInOneColour)
{
    const QStringList names = allIconNames();
    EXPECT_EQ(names.size(), 51);
    for (const QString& name : names) {
        EXPECT_FALSE(IconCatalogue::icon(name).isNull()) << name.toStdString();
        const QImage image = IconCatalogue::tinted(name, Qt::white, 40).pixmap(40, 40).toImage();
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        int visible = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() < 8)
                    continue;
                ++visible;
                EXPECT_GE(std::min({pixel.red(), pixel.green(), pixel.blue()}), 250)
                    << name.toStdString() << " at " << x << "," << y;
            }
        }
        EXPECT_GT(visible, 20) << name.toStdString();
    }
    EXPECT_FALSE(actionIconImage(Action(Simple::mediaNext), 24).isNull());
}

// One sheet of every picture at 40, 24 and 18 pixels, plain and white on the accent colour.
TEST(ActionDisplay, IconSheet)
{
    const QStringList names = allIconNames();
    const int sizes[] = {40, 24, 18};
    const int columns = 4, cellWidth = 300, cellHeight = 64;
    QImage sheet(columns * cellWidth, int((names.size() + columns - 1) / columns) * cellHeight,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QColor accent = QPalette().color(QPalette::Highlight);
    for (int i = 0; i < names.size(); ++i) {
        const int left = (i % columns) * cellWidth, top = (i / columns) * cellHeight;
        int x = left + 4;
        for (int size : sizes) {
            painter.drawPixmap(x, top + 4, IconCatalogue::icon(names[i]).pixmap(size, size));
            x += size + 6;
        }
        painter.fillRect(x, top + 2, 40 + 24 + 18 + 24, 44, accent);
        x += 6;
        for (int size : sizes) {
            painter.drawPixmap(x, top + 4,
                               IconCatalogue::tinted(names[i], Qt::white, size).pixmap(size, size));
            x += size + 6;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(left + 4, top + 48, cellWidth - 8, 14), Qt::AlignLeft, names[i]);
    }
    painter.end();
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT "/editors"));
    EXPECT_TRUE(sheet.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/editors/action-icons.png")));
}

// The gesture indicator draws the pictures of a gesture's four directions, white on dark discs.
TEST(ActionDisplay, GestureIndicatorShowsTheDirectionIcons)
{
    SimPreferences preferences;
    GestureIndicatorWindow window(preferences,
                                  [](const Action& action) { return actionIconImage(action, 48); });
    window.show(Action(Simple::windowManagementGesture), {400, 300});
    QImage image(window.window().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(60, 70, 95));
    window.view()->render(&image);
    window.hide();
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT "/editors"));
    EXPECT_TRUE(image.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/editors/gesture-indicator-icons.png")));
    // The discs sit 52 points from the centre of the 148-point window; each holds white strokes.
    const QPoint centres[] = {{74, 22}, {74, 126}, {22, 74}, {126, 74}};
    for (const QPoint& centre : centres) {
        int white = 0;
        for (int y = -12; y <= 12; ++y) {
            for (int x = -12; x <= 12; ++x) {
                if (QColor(image.pixel(centre + QPoint(x, y))).valueF() > 0.9)
                    ++white;
            }
        }
        EXPECT_GT(white, 15) << centre.x() << "," << centre.y();
    }
}

}  // namespace
