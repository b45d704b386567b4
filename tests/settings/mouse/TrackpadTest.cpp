/*
 * Checks the touchpad page from stored mappings to the screen and back: which mapping it shows for
 * a key and direction, what an assignment writes, and which direction it reads from live wheel
 * events. The fixture connects a simulated touchpad, makes it the current device and builds the
 * page over schemes matched to it. Edits are compared as the exact JSON of the edited scheme. A
 * rebuild after the picker's choice and a detected direction both appear only after settle(), and
 * the detection's timeout runs on the clock that advance() moves. The rule for reading a direction
 * is also tested alone, as a table of cases.
 */
#include "MouseFixture.h"

#include "config/schemes/DefaultMappings.h"
#include "editors/ButtonsSettingsState.h"
#include "editors/actions/ActionCell.h"
#include "editors/picker/ActionSelectionView.h"
#include "settings/mouse/TouchpadView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

using namespace std::chrono_literals;
using Action = ButtonMapping::Action;
using Simple = Action::SimpleAction;

// trackpadScheme() finds the place for the application by the closing "}}", so that pair must
// occur once, at the end. The ids have to be those of the touchpad that the fixture connects, or
// the schemes would not apply to it.
const char* kTrackpadIf = R"("if": {"device": {"vendorID": "0x05ac", "productID": "0x0265"}})";

// Serves both sides of the tests: it turns the default mappings into scheme text and the edited
// mappings into the text that is compared. The list order is kept, so a comparison also checks
// sorting.
QString mappingsJson(const QList<ButtonMapping>& mappings)
{
    JsonArray array;
    for (const ButtonMapping& mapping : mappings)
        array.push_back(mapping.toJson());
    return QString::fromUtf8(JsonWriter::write(JsonValue(array)));
}

// A scheme of the test trackpad holding the mappings (a JSON array), optionally for an app.
QString trackpadScheme(const QString& mappings, const char* app = nullptr)
{
    // For "editor" the ending "}}" becomes "}, "app": "editor"}": the device object closes first,
    // then the application joins the same condition.
    QString condition = QString::fromLatin1(kTrackpadIf);
    if (app)
        condition.replace(QStringLiteral("}}"),
                          QStringLiteral("}, \"app\": \"%1\"}").arg(QLatin1String(app)));
    // Both arguments go in with one call, so a percent sign followed by a digit inside the
    // condition would not be taken for a placeholder.
    return QStringLiteral(R"({%1, "buttons": {"mappings": %2}})").arg(condition, mappings);
}

// The test trackpad selected, the page over it; the picker hands its choice to `choose`.
struct TrackpadFixture : MouseFixture {
    std::shared_ptr<SimHidServiceClient> simTouchpad;
    ButtonsSettingsState buttons{schemeState, deviceState, configuration, manager};
    // Holds the page's callback after a click on a pad or row button. Calling it plays the part of
    // a user who picks an action.
    std::function<void(const Action&)> choose;
    // The action that the page offered the picker as the current one; empty until the picker is
    // first asked for.
    std::optional<Action> pickerStart;
    // The page is created with this window as its parent and is deleted with it. Being declared
    // after the states, the window and its page go before the states that the page uses.
    QWidget window;
    TouchpadView* page;

    explicit TrackpadFixture(const QString& schemes) : MouseFixture(schemes)
    {
        simTouchpad = sim.hid.connect(SimDevices::acceleratedTouchpad());
        deviceState.setCurrentDevice(deviceOf(simTouchpad));
        page = new TouchpadView(deviceOf(simTouchpad),
                                {.state = buttons,
                                 .scheduler = sim.scheduler,
                                 .preferences = sim.preferences,
                                 .pickAction = [this](QWidget*, const Action& current,
                                                      std::function<void(const Action&)> chosen) -> QDialog* {
                                     // No dialog is opened. The page's request is only recorded,
                                     // and the null return tells it that there is no sheet.
                                     pickerStart = current;
                                     choose = std::move(chosen);
                                     return nullptr;
                                 }},
                                &window);
        window.resize(800, 1000);
        page->setGeometry(0, 0, 800, 1000);
    }

    // The pad's marks in the order up, down, left, right: "U" marked, "-" clear.
    QString marks() const
    {
        QString text;
        for (ScrollDirection direction : ButtonMapping::allScrollDirections)
            text += page->padButton(direction)->property("marked").toBool() ? directionName(direction).left(1)
                                                                            : QStringLiteral("-");
        return text;
    }

    // In the same order as marks(), so index 2 is the row for left.
    QStringList rows() const
    {
        QStringList texts;
        for (ScrollDirection direction : ButtonMapping::allScrollDirections)
            texts << page->rowButton(direction)->text();
        return texts;
    }

    // Only the mappings of the scheme being edited. The pad and the rows show the merged ones, so
    // the two can differ when an application is selected.
    QString edited() const { return mappingsJson(buttons.mappings()); }
};

TEST(TouchpadViewTest, ShowsTheFirstMergedMappingOfEachDirectionForTheKey)
{
    const QString defaults = mappingsJson(DefaultTrackpadMappings::defaultTrackpadMappings());
    struct Case {
        const char* name;
        QString mappings;
        ModifierKey key;
        const char* marks;
        QStringList rows;
    };
    // A mapping matches when the selected key is among its modifiers, not only when it is the sole
    // one: the entry with control and command also shows under Super, and the one with shift and
    // option would match under Shift were it not for an earlier match.
    const std::vector<Case> cases = {
        {"no assignments",
         QStringLiteral("[]"),
         ModifierKey::control,
         "----",
         {"Disable", "Disable", "Disable", "Disable"}},
        {"the defaults under Ctrl",
         defaults,
         ModifierKey::control,
         "UDLR",
         {"Show desktop", "Open downloads folder", "Increase volume", "Increase volume"}},
        {"the defaults under Super: nothing",
         defaults,
         ModifierKey::command,
         "----",
         {"Disable", "Disable", "Disable", "Disable"}},
        {"control and command up: under Super too",
         QStringLiteral(R"([{"scroll": "up", "control": true, "command": true, "action": "media.mute"}])"),
         ModifierKey::command,
         "U---",
         {"Mute / unmute", "Disable", "Disable", "Disable"}},
        {"several matches: the first; no action reads Disable",
         QStringLiteral(
             R"([{"scroll": "down", "shift": true}, {"scroll": "down", "shift": true, "action": "none"},)"
             R"( {"scroll": "left", "shift": true, "action": "media.mute"},)"
             R"( {"scroll": "left", "shift": true, "option": true, "action": "none"}])"),
         ModifierKey::shift,
         "-DL-",
         {"Disable", "Disable", "Mute / unmute", "Disable"}},
    };
    for (const Case& c : cases) {
        TrackpadFixture f(QStringLiteral("[%1]").arg(trackpadScheme(c.mappings)));
        f.page->setSelectedModifier(c.key);
        // A mark says that a mapping exists, the row text what it does. In the last case down is
        // marked although its first mapping has no action and reads Disable, just as the
        // unassigned up does, so neither check can stand in for the other.
        EXPECT_EQ(f.marks(), QString::fromLatin1(c.marks)) << c.name;
        EXPECT_EQ(f.rows(), c.rows) << c.name;
    }
}

TEST(TouchpadViewTest, AssigningReplacesEveryMatchOfTheEditedSchemeAndStoresTheSortedList)
{
    struct Case {
        const char* name;
        const char* mappings;
        ModifierKey key;
        ScrollDirection direction;
        Action action;
        const char* stored;
    };
    // Matching is the same as for display, so a mapping held by two keys is replaced as a whole:
    // assigning under Ctrl in the first case drops the control and command entry, and with it the
    // action under Super. In the fourth case nothing matches option and left, yet command up,
    // button 4, button 3 is stored as button 3, button 4, command up. New mappings carry an
    // explicit repeat, while kept ones without it stay without it.
    const std::vector<Case> cases = {
        {"control and command up replaced by control alone",
         R"([{"scroll": "up", "control": true, "command": true, "action": "media.mute"}])",
         ModifierKey::control, ScrollDirection::up, Action(Simple::missionControl),
         R"([{"repeat":false,"scroll":"up","control":true,"action":"missionControl"}])"},
        {"every match removed, the others kept in order",
         R"([{"button": 3, "action": "none"}, {"scroll": "down", "shift": true, "action": "none"},)"
         R"( {"scroll": "down", "shift": true, "key": 4}, {"scroll": "up", "shift": true, "action": "none"}])",
         ModifierKey::shift, ScrollDirection::down, Action(Simple::none),
         R"([{"button":3,"action":"none"},{"scroll":"up","shift":true,"action":"none"},)"
         R"({"repeat":false,"scroll":"down","shift":true,"action":"none"}])"},
        {"Default removes and stores the sorted list",
         R"([{"scroll": "left", "option": true, "action": "none"}, {"button": 3}])", ModifierKey::option,
         ScrollDirection::left, Action(Simple::auto_), R"([{"button":3}])"},
        {"Default without an assignment still sorts and stores",
         R"([{"scroll": "up", "command": true}, {"button": 4}, {"button": 3}])", ModifierKey::option,
         ScrollDirection::left, Action(Simple::auto_),
         R"([{"button":3},{"button":4},{"scroll":"up","command":true}])"},
        {"repeat by the action: volume repeats", "[]", ModifierKey::command, ScrollDirection::right,
         Action(Simple::mediaVolumeUp),
         R"([{"repeat":true,"scroll":"right","command":true,"action":"media.volumeUp"}])"},
        {"repeat by the action: a wheel scroll with a distance repeats", "[]", ModifierKey::control,
         ScrollDirection::down, Action::mouseWheelScrollDown(Scheme::Scrolling::Distance::line(2)),
         R"([{"repeat":true,"scroll":"down","control":true,"action":{"mouse.wheel.scrollDown":2}}])"},
    };
    for (const Case& c : cases) {
        TrackpadFixture f(QStringLiteral("[%1]").arg(trackpadScheme(QString::fromLatin1(c.mappings))));
        f.page->setSelectedModifier(c.key);
        // The modifier of the new mapping comes from the key selected just before. The list is
        // written during the call, so it can be read without settling.
        f.page->assignAction(c.action, c.direction);
        EXPECT_EQ(f.edited(), QString::fromLatin1(c.stored)) << c.name;
    }
}

TEST(TouchpadViewTest, DefaultRemovesOnlyTheEditedSchemesOwnAndThePickerRebuildsThePad)
{
    // Both schemes assign Ctrl and up, with different actions, so the texts tell which one is
    // read: the row shows media.mute from the global scheme, while the edit touches only the
    // editor's missionControl. No key is selected here because the page starts on Ctrl.
    const QString global =
        trackpadScheme(QStringLiteral(R"([{"scroll": "up", "control": true, "action": "media.mute"}])"));
    const QString app = trackpadScheme(
        QStringLiteral(R"([{"scroll": "up", "control": true, "action": "missionControl"}])"), "editor");
    TrackpadFixture f(QStringLiteral("[%1, %2]").arg(global, app));
    f.buttons.setSelectedApp(QStringLiteral("editor"));
    f.settle();
    EXPECT_EQ(f.rows().front(), "Mute / unmute") << "the first merged match: the global scheme's";

    f.page->padButton(ScrollDirection::up)->click();
    // The click asks for the picker at once. Calling an empty function below would throw, hence
    // the assertion.
    ASSERT_TRUE(f.choose);
    EXPECT_EQ(f.page->selectedDirection(), ScrollDirection::up);
    EXPECT_EQ(f.pickerStart, Action(Simple::mediaMute));
    const quint64 before = f.page->refreshTrigger();
    // Default removes the editor's own mapping. The data changes at once, but the pad is rebuilt
    // on the next turn, exactly once.
    f.choose(Action(Simple::auto_));
    EXPECT_EQ(f.page->selectedDirection(), std::nullopt) << "the sheet closes";
    EXPECT_EQ(f.edited(), "[]");
    EXPECT_EQ(f.page->refreshTrigger(), before) << "rebuilt on the next turn";
    f.settle();
    EXPECT_EQ(f.page->refreshTrigger(), before + 1);
    EXPECT_EQ(f.marks(), "U---") << "the global mapping still shows";

    f.page->rowButton(ScrollDirection::left)->click();
    EXPECT_EQ(f.pickerStart, Action(Simple::auto_)) << "nothing assigned: Default";
    // This goes into the editor's scheme, so the pad now shows a merge: up from the global scheme
    // and left from the application's.
    f.choose(Action(Simple::mediaVolumeDown));
    f.settle();
    EXPECT_EQ(f.marks(), "U-L-");
    EXPECT_EQ(f.rows()[2], "Decrease volume");
}

TEST(TouchpadViewTest, TheActionSelectionSheetAssignsOrClosesWithoutWriting)
{
    TrackpadFixture f(QStringLiteral("[%1]").arg(trackpadScheme(QStringLiteral("[]"))));
    const ActionSelectionServices services{.preferences = f.preferences,
                                           .openPanels = f.sim.openPanels,
                                           .systemLog = f.sim.systemLog,
                                           .logSubsystem = QStringLiteral("com.tervalin.Tervalin")};
    // A second page over the same state, because the fixture's own page has a picker that only
    // records. This one gets the real sheet.
    TouchpadView page(f.deviceOf(f.simTouchpad),
                      {.state = f.buttons,
                       .scheduler = f.sim.scheduler,
                       .preferences = f.sim.preferences,
                       .pickAction = TouchpadView::actionSelectionPicker(services)});
    page.resize(800, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    page.padButton(ScrollDirection::up)->click();
    // The sheet is deleted after it closes. The guarded pointer turns null then, which is how the
    // test sees that it is gone.
    QPointer<ActionSelectionView> sheet = qobject_cast<ActionSelectionView*>(page.actionPicker());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->strip(), nullptr) << "no gesture section";
    // Choosing an entry both stores the action and closes the sheet; the deletion needs the
    // settle() that follows.
    sheet->disableEntry()->click();
    f.settle();
    EXPECT_EQ(f.edited(), R"([{"repeat":false,"scroll":"up","control":true,"action":"none"}])");
    EXPECT_EQ(page.selectedDirection(), std::nullopt);
    EXPECT_TRUE(sheet.isNull()) << "closed and gone";

    page.rowButton(ScrollDirection::down)->click();
    sheet = qobject_cast<ActionSelectionView*>(page.actionPicker());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(page.selectedDirection(), ScrollDirection::down);
    // The mapping stored by the first sheet must survive this one unchanged, and the selected
    // direction must be cleared even though nothing was chosen.
    sheet->closeButton()->click();
    f.settle();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(page.selectedDirection(), std::nullopt) << "closed without a choice";
    EXPECT_EQ(f.edited(), R"([{"repeat":false,"scroll":"up","control":true,"action":"none"}])");
}

TEST(TrackpadDetection, JudgesEachWheelEventAlone)
{
    constexpr auto ctrl = Qt::ControlModifier;
    constexpr auto alt = Qt::AltModifier;
    // The larger of the two movements decides, and positive values mean up and left. On a tie the
    // horizontal one wins: (15, 15) is left and (-15, 15) is right. Pixel movement goes before the
    // angle, so (-4, 1) beats (0, 120) and gives right. Keys held beside the selected one do no
    // harm.
    struct Case {
        const char* name;
        ModifierKey key;
        Qt::KeyboardModifiers modifiers;
        QPoint pixel;
        QPoint angle;
        // Passed in rather than asked of the platform, so that both behaviours are tested on every
        // system. With Alt held, (120, 0) is turned back to (0, 120) and reads up, and (0, -120)
        // becomes (-120, 0) and reads right.
        bool altSwaps;
        std::optional<ScrollDirection> expected;
    } cases[] = {
        {"no movement", ModifierKey::control, ctrl, {}, {}, false, std::nullopt},
        {"up", ModifierKey::control, ctrl, {}, {0, 120}, false, ScrollDirection::up},
        {"down", ModifierKey::control, ctrl, {}, {3, -120}, false, ScrollDirection::down},
        {"equal: left by dx", ModifierKey::control, ctrl, {}, {15, 15}, false, ScrollDirection::left},
        {"equal: right by dx", ModifierKey::control, ctrl, {}, {-15, 15}, false, ScrollDirection::right},
        {"pixels win over the angle",
         ModifierKey::control,
         ctrl,
         {-4, 1},
         {0, 120},
         false,
         ScrollDirection::right},
        {"the wrong key", ModifierKey::command, ctrl, {}, {0, 120}, false, std::nullopt},
        {"no key", ModifierKey::shift, Qt::NoModifier, {}, {0, 120}, false, std::nullopt},
        {"another key beside",
         ModifierKey::command,
         ctrl | Qt::MetaModifier,
         {},
         {0, -1},
         false,
         ScrollDirection::down},
        {"shift", ModifierKey::shift, Qt::ShiftModifier, {2, 0}, {}, false, ScrollDirection::left},
        {"Alt, axes swapped by the window system: up",
         ModifierKey::option,
         alt,
         {},
         {120, 0},
         true,
         ScrollDirection::up},
        {"Alt, axes swapped: right", ModifierKey::option, alt, {}, {0, -120}, true, ScrollDirection::right},
        {"Alt where nothing swaps", ModifierKey::option, alt, {}, {0, 120}, false, ScrollDirection::up},
        {"no swap without Alt", ModifierKey::control, ctrl, {}, {120, 0}, true, ScrollDirection::left},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectDirection(c.key, c.modifiers, c.pixel, c.angle, c.altSwaps), c.expected) << c.name;
}

// Records the wheel events it receives.
struct WheelTarget : QWidget {
    using QWidget::QWidget;
    QList<std::pair<QPoint, Qt::KeyboardModifiers>> received;
    void wheelEvent(QWheelEvent* event) override
    {
        received.append({event->angleDelta(), event->modifiers()});
        // Accepting ends the delivery here, so no parent widget handles the same event too.
        event->accept();
    }
};

TEST(TrackpadDetection, ShowsTheLiveDirectionAndLeavesEventsAlone)
{
    TrackpadFixture f(QStringLiteral("[]"));
    auto* target = new WheelTarget(&f.window);
    // The page fills the 800 by 1000 window, so the target is laid over its corner and raised. As
    // a sibling of the page it receives the events itself, and the page can learn of them only by
    // watching.
    target->setGeometry(700, 900, 100, 100);
    target->raise();
    f.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window));
    ASSERT_TRUE(f.page->isMonitoring());
    EXPECT_EQ(f.page->detectionText()->text(), "Swipe 2 fingers while holding Ctrl");

    const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(750, 950), f.window.mapToGlobal(QPointF(750, 950)), QPoint(), angle,
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // Sent to the native window and not to the widget, so the event takes the path of a real
        // one: past the page's watching, then to the widget under (750, 950), which is the target.
        QApplication::sendEvent(f.window.windowHandle(), &event);
    };
    const bool swaps = windowSystemSwapsAxesUnderAlt();
    wheel({0, -120}, Qt::ControlModifier);
    EXPECT_EQ(target->received.size(), 1);
    EXPECT_EQ(target->received.last(),
              std::make_pair(QPoint(0, -120), Qt::KeyboardModifiers(Qt::ControlModifier)))
        << "the event reaches the widget under the pointer unchanged";
    EXPECT_EQ(f.page->detectedDirection(), std::nullopt) << "written on the next turn";
    f.settle();
    EXPECT_EQ(f.page->detectedDirection(), ScrollDirection::down);
    EXPECT_EQ(f.page->detectionText()->text(), "Detected 2-finger gesture: Down");
    f.save(f.window, QStringLiteral("trackpad-detected.png"));

    // The two seconds run from the moment a direction appears and are not renewed: Down appears at
    // 0 ms, Left replaces it at 1500 ms, and at 2000 ms the text is idle although Left is only 500
    // ms old.
    f.advance(1500ms);
    wheel({120, 0}, Qt::ControlModifier);
    f.settle();
    EXPECT_EQ(f.page->detectedDirection(), ScrollDirection::left) << "events go on";
    f.advance(500ms);
    EXPECT_EQ(f.page->detectedDirection(), std::nullopt) << "idle 2 s after it appeared";
    wheel({0, 120}, Qt::ShiftModifier);
    f.settle();
    EXPECT_EQ(f.page->detectedDirection(), std::nullopt) << "not the selected key";
    // After the idle state a new event starts a full period again; the steps of 1999 ms and 1 ms
    // pin its end to exactly 2000 ms.
    wheel({0, 120}, Qt::ControlModifier);
    f.settle();
    EXPECT_EQ(f.page->detectedDirection(), ScrollDirection::up) << "back with the next one";
    f.advance(1999ms);
    EXPECT_EQ(f.page->detectedDirection(), ScrollDirection::up);
    f.advance(1ms);
    EXPECT_EQ(f.page->detectedDirection(), std::nullopt);

    f.page->keyButton(ModifierKey::option)->click();
    // Two fingers up arrive as horizontal movement where the window system swaps the axes under
    // Alt, so the test sends what the current platform would deliver.
    wheel(swaps ? QPoint(120, 0) : QPoint(0, 120), Qt::AltModifier);
    f.settle();
    EXPECT_EQ(f.page->detectedDirection(), ScrollDirection::up) << "Alt with two fingers up";
    // Five events so far, and each one arrived, including the one with the wrong key.
    EXPECT_EQ(target->received.size(), 5);

    f.page->hide();
    EXPECT_FALSE(f.page->isMonitoring());
    // Lets the last detection run out first; otherwise an old direction could be mistaken for a
    // newly detected one.
    f.advance(3s);
    wheel({0, 120}, Qt::AltModifier);
    f.settle();
    EXPECT_EQ(f.page->detectedDirection(), std::nullopt) << "no filter left after the page is hidden";
    EXPECT_EQ(target->received.size(), 6);
}

TEST(TouchpadViewTest, RendersTheDefaultMappingsUnderCtrl)
{
    TrackpadFixture f(QStringLiteral("[%1]").arg(
        trackpadScheme(mappingsJson(DefaultTrackpadMappings::defaultTrackpadMappings()))));
    f.window.resize(800, 600);
    f.page->setGeometry(0, 0, 800, 600);
    f.window.show();
    f.settle();
    EXPECT_EQ(f.page->howToText()->text(), "Hold Ctrl key and use 2 fingers to scroll on the touchpad");
    f.save(f.window, QStringLiteral("trackpad-defaults.png"));
    // The window is lower than the form, so the second picture needs the view moved to its end.
    // The range is known only after the layout that settle() lets happen.
    f.page->scrollArea()->verticalScrollBar()->setValue(f.page->scrollArea()->verticalScrollBar()->maximum());
    f.save(f.window, QStringLiteral("trackpad-defaults-rows.png"));
}

}  // namespace
