/*
 * Feeds mouse, key and wheel events to a window and checks the button mapping that the recorder
 * makes of them, compared as compact JSON. Recording starts by a click, by the shared settings
 * flag, by toggling or at construction. A key or a wheel turn ends it at once, while a mouse
 * button first waits 100 ms for a key to join it. That wait runs on a virtual clock, which the
 * tests step with advance(). A second button in the window counts the events that the recorder
 * lets through.
 */
#include "editors/ButtonMappingButtonRecorder.h"

#include "EditorsFixture.h"
#include "base/VirtualScheduler.h"
#include "ui/state/SettingsState.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using Direction = ButtonMapping::ScrollDirection;

// Counts the events that reach a widget.
struct EventCounter : QObject {
    QList<QEvent::Type> seen;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Keeps just the types that tests ask for, so paint, layout and hover events don't fill
        // the list.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::KeyRelease ||
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            seen.append(event->type());
        // Returning false passes the event on, so counting doesn't change what the button does.
        return false;
    }
};

// A window holding a recorder over a mapping and another button; events go in through the
// window, as the window system delivers them.
struct RecorderFixture {
    // Members are destroyed in reverse order. The window, and the recorder inside it, therefore go
    // before the mapping, the settings and the scheduler that the recorder uses.
    VirtualScheduler scheduler;
    SettingsState settings;
    ButtonMapping mapping;
    int writes = 0;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window owns both buttons through its layout. The raw pointer lets a test delete the
    // recorder early.
    ButtonMappingButtonRecorder* recorder;
    QPushButton* other;
    EventCounter otherEvents;

    explicit RecorderFixture(bool autoStart = false, ButtonMapping start = {}) : mapping(std::move(start))
    {
        auto* layout = new QVBoxLayout(window.get());
        // The functions capture the fixture and write straight into `mapping`. Counting the writes
        // shows how many separate changes an action makes.
        recorder = new ButtonMappingButtonRecorder(Binding<ButtonMapping>{[this] { return mapping; },
                                                                          [this](const ButtonMapping& m) {
                                                                              mapping = m;
                                                                              ++writes;
                                                                          }},
                                                   autoStart, settings, scheduler);
        other = new QPushButton(QStringLiteral("Other"));
        // Without tracking, a widget gets move events just while a button is held, and a plain
        // move over it wouldn't be counted.
        other->setMouseTracking(true);
        other->installEventFilter(&otherEvents);
        layout->addWidget(recorder);
        layout->addWidget(other);
        window->resize(320, 90);
        window->show();
        // The layout must have been applied before the centres of the buttons are used as event
        // positions.
        QCoreApplication::processEvents();
    }

    QWindow* handle() const { return window->windowHandle(); }
    // The recorder is a direct child of the window, so its geometry is already in window
    // coordinates.
    QPoint onRecorder() const { return recorder->geometry().center(); }
    QPoint onOther() const { return other->geometry().center(); }

    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(handle(), button, modifiers, onRecorder());
    }
    void release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(handle(), button, modifiers, onRecorder());
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyPress(handle(), key, modifiers); }
    // One key event with the modifiers the window system reports with it (the state before it).
    void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(handle(), &event);
    }
    // Takes the angle first because most turns have no pixel part, while the event's constructor
    // wants the pixels before the angle.
    void wheel(QPoint angle, QPoint pixel = {})
    {
        const QPointF position = onRecorder();
        QWheelEvent event(position, handle()->mapToGlobal(position), pixel, angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(handle(), &event);
    }
    void advance(std::chrono::milliseconds by)
    {
        // Timers that fall due run here, and the queue is processed after them so that events they
        // posted have arrived too.
        scheduler.advance(by);
        QCoreApplication::processEvents();
    }
    void startByClick()
    {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, onRecorder());
        // An assertion in a helper leaves just the helper, so a test carries on after a failure
        // here.
        ASSERT_TRUE(recorder->recording());
    }
    std::string recorded() const { return compact(mapping.toJson()); }
    // Recorder, shared flag and installed monitor have to agree. This is not the opposite of
    // idle(): if one of the three is out of step, both return false and a check on either fails.
    bool listening() const
    {
        return recorder->recording() && settings.recording() && recorder->isMonitorInstalled();
    }
    bool idle() const
    {
        return !recorder->recording() && !settings.recording() && !recorder->isMonitorInstalled();
    }

    void save(const char* name)
    {
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        EXPECT_TRUE(window->grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/") + QLatin1String(name)))
            << name;
    }
};

// Whether the widget, drawn, shows text in the recording orange.
bool drawsOrange(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The bounds leave room for text edges blended with the background. A colour of (255,
            // 150, 0) passes, while pure red fails on its green part.
            if (c.red() > 200 && c.green() > 110 && c.green() < 190 && c.blue() < 90)
                return true;
        }
    return false;
}

TEST(ButtonMappingButtonRecorder, ClickStartsAndTheLabelFollows)
{
    RecorderFixture f;
    EXPECT_EQ(f.recorder->labelTexts(), QStringList{"Start recording"});
    EXPECT_FALSE(drawsOrange(*f.recorder));
    f.save("recorder-idle.png");
    f.startByClick();
    EXPECT_TRUE(f.listening());
    EXPECT_TRUE(drawsOrange(*f.recorder));
    EXPECT_EQ(f.recorder->labelTexts(), QStringList{"Click a mouse button or scroll"});
    // A second click on the recorder is recorded, not acted on.
    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.onRecorder());
    // A lone button doesn't end the recording yet, as no virtual time has passed since the click.
    EXPECT_TRUE(f.listening());
    // With no modifier held the four flags are written as false rather than left out.
    EXPECT_EQ(f.recorded(), R"({"button":0,"command":false,"shift":false,"option":false,"control":false})");
}

// Each row acts on a fresh recorder and says whether that ends the recording at once. For wheels
// the vertical part decides first: (3, -1) is down although x isn't zero. With no vertical part, x
// 120 is left, and the pixels (0 angle, x -4) give right. A turn of zero still ends the recording,
// with the modifier flags but no trigger.
TEST(ButtonMappingButtonRecorder, RecordsButtonsKeysAndWheels)
{
    const struct {
        const char* name;
        std::function<void(RecorderFixture&)> act;
        bool endsAtOnce;
        const char* recorded;
    } cases[] = {
        {"middle click with option at the release",
         [](RecorderFixture& f) {
             // Alt is missing at the press and there at the release, and option comes out true, so
             // the release updates the modifiers.
             f.press(Qt::MiddleButton);
             f.release(Qt::MiddleButton, Qt::AltModifier);
         },
         false, R"({"button":2,"command":false,"shift":false,"option":true,"control":false})"},
        {"a double click is its button",
         [](RecorderFixture& f) { QTest::mouseDClick(f.handle(), Qt::RightButton, {}, f.onRecorder()); },
         false, R"({"button":1,"command":false,"shift":false,"option":false,"control":false})"},
        {"forward and an extra button by their bit",
         [](RecorderFixture& f) {
             // The later button replaces the earlier one during the wait. ExtraButton4 is 0x40,
             // which is bit 6, hence the 6.
             f.press(Qt::ForwardButton);
             f.release(Qt::ForwardButton);
             f.press(Qt::ExtraButton4);
             f.release(Qt::ExtraButton4);
         },
         false, R"({"button":6,"command":false,"shift":false,"option":false,"control":false})"},
        {"button 3 joined by a key",
         [](RecorderFixture& f) {
             // 50 ms is within the wait, so the key joins button 3 and ends the recording. The
             // release that follows must not change the result.
             f.press(Qt::BackButton);
             f.advance(50ms);
             f.key(Qt::Key_Q);
             f.release(Qt::BackButton);
         },
         true, R"({"button":3,"key":12,"command":false,"shift":false,"option":false,"control":false})"},
        {"Super and Shift held with a key",
         [](RecorderFixture& f) {
             // Each event carries the modifiers from before it, so Super is pressed with none and
             // Shift with Super alone. The two modifier presses don't end the recording; K does.
             f.key(Qt::Key_Meta);
             f.key(Qt::Key_Shift, Qt::MetaModifier);
             f.key(Qt::Key_K, Qt::MetaModifier | Qt::ShiftModifier);
             QTest::keyRelease(f.handle(), Qt::Key_Shift, Qt::MetaModifier | Qt::ShiftModifier);
             QTest::keyRelease(f.handle(), Qt::Key_Meta, Qt::MetaModifier);
         },
         true, R"({"key":40,"command":true,"shift":true,"option":false,"control":false})"},
        {"the vertical delta first", [](RecorderFixture& f) { f.wheel(QPoint(3, -1)); }, true,
         R"({"scroll":"down","command":false,"shift":false,"option":false,"control":false})"},
        {"a horizontal turn", [](RecorderFixture& f) { f.wheel(QPoint(120, 0)); }, true,
         R"({"scroll":"left","command":false,"shift":false,"option":false,"control":false})"},
        {"pixels when there is no angle", [](RecorderFixture& f) { f.wheel(QPoint(), QPoint(-4, 0)); }, true,
         R"({"scroll":"right","command":false,"shift":false,"option":false,"control":false})"},
        {"a turn of nothing ends without a trigger", [](RecorderFixture& f) { f.wheel(QPoint()); }, true,
         R"({"command":false,"shift":false,"option":false,"control":false})"},
    };
    for (const auto& c : cases) {
        RecorderFixture f;
        f.startByClick();
        c.act(f);
        EXPECT_EQ(f.recorded(), c.recorded) << c.name;
        EXPECT_EQ(f.idle(), c.endsAtOnce) << c.name;
        if (!c.endsAtOnce) {
            // Still listening after 99 ms and idle 1 ms later, which fixes the wait at 100 ms.
            f.advance(99ms);
            EXPECT_TRUE(f.listening()) << c.name;
            f.advance(1ms);
            EXPECT_TRUE(f.idle()) << c.name;
            EXPECT_FALSE(f.recorder->recordingState().pendingButton) << c.name;
        }
        // Compared again because ending the recording must not alter what it has written.
        EXPECT_EQ(f.recorded(), c.recorded) << c.name;
    }
}

// The wait counts from the press, so a button held down ends the recording without its release.
// Shift at that late release stays out of the mapping.
TEST(ButtonMappingButtonRecorder, AHeldButtonEndsTheRecordingWhileDown)
{
    RecorderFixture f;
    f.startByClick();
    f.press(Qt::RightButton);
    f.advance(100ms);
    EXPECT_TRUE(f.idle());
    // The release is no longer the recorder's business.
    f.release(Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(f.recorded(), R"({"button":1,"command":false,"shift":false,"option":false,"control":false})");
}

// Modifiers are written as they change but don't finish a recording, even after ten times the wait
// of a mouse button.
TEST(ButtonMappingButtonRecorder, ModifiersAloneKeepListeningAndShow)
{
    RecorderFixture f;
    f.startByClick();
    f.key(Qt::Key_Control);
    f.key(Qt::Key_Alt, Qt::ControlModifier);
    f.advance(1s);
    EXPECT_TRUE(f.listening());
    EXPECT_EQ(f.recorded(), R"({"command":false,"shift":false,"option":true,"control":true})");
    EXPECT_NE(f.recorder->labelTexts(), QStringList{"Click a mouse button or scroll"});
    f.save("recorder-recording-modifiers.png");
    // A release still reports its own modifier, as the event has the state from before it. The
    // recorder must take the released key out itself to arrive at control false and option true.
    f.sendKey(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(f.recorded(), R"({"command":false,"shift":false,"option":true,"control":false})");
    EXPECT_TRUE(f.listening());
}

// While recording, presses are kept from the widgets, but plain moves and key releases go through.
// Taking these as well would leave the rest of the window dead to the pointer.
TEST(ButtonMappingButtonRecorder, EventsOutsideTheMaskReachTheirWidgets)
{
    RecorderFixture f;
    f.other->setFocus();
    f.startByClick();
    // The starting click may have moved the focus to the recorder, and key events go to the
    // focused widget.
    f.other->setFocus();
    QTest::mouseMove(f.handle(), f.onOther());
    QTest::keyRelease(f.handle(), Qt::Key_A);
    QTest::keyPress(f.handle(), Qt::Key_Shift);
    // Lands on the other button but is taken by the recorder. It also starts the 100 ms wait that
    // ends the recording below.
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, f.onOther());
    EXPECT_TRUE(f.otherEvents.seen.contains(QEvent::MouseMove));
    EXPECT_TRUE(f.otherEvents.seen.contains(QEvent::KeyRelease));
    EXPECT_FALSE(f.otherEvents.seen.contains(QEvent::KeyPress));
    EXPECT_FALSE(f.otherEvents.seen.contains(QEvent::MouseButtonPress));
    // Once it is over, presses reach the widgets again.
    f.advance(100ms);
    ASSERT_TRUE(f.idle());
    // Lets go of the button pressed during the recording, so the next press starts with no button
    // held.
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, f.onOther());
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, f.onOther());
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, f.onOther());
    EXPECT_TRUE(f.otherEvents.seen.contains(QEvent::MouseButtonPress));
}

// The key goes to the recorder before the window's shortcut can act on it, and the recording ends
// with that key, so the same keys reach the shortcut the next time.
TEST(ButtonMappingButtonRecorder, AKeyOfAWindowShortcutIsRecordedNotRun)
{
    RecorderFixture f;
    int triggered = 0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), f.window.get());
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++triggered; });
    f.startByClick();
    f.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(f.recorded(), R"({"key":12,"command":false,"shift":false,"option":false,"control":true})");
    EXPECT_TRUE(f.idle());
    QTest::keyRelease(f.handle(), Qt::Key_Q, Qt::ControlModifier);
    // Afterwards the shortcut works again.
    f.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
}

// The flag can start and stop the recorder, and the recorder can set and clear the flag. Both
// helpers include the flag, so each step checks the two sides together.
TEST(ButtonMappingButtonRecorder, FollowsTheSharedFlagBothWays)
{
    RecorderFixture f;
    f.settings.setRecording(true);
    EXPECT_TRUE(f.listening());
    f.settings.setRecording(false);
    EXPECT_TRUE(f.idle());
    f.recorder->toggleRecording();
    EXPECT_TRUE(f.listening());
    f.recorder->toggleRecording();
    EXPECT_TRUE(f.idle());
}

// Covers a hidden window and a deleted recorder. In both cases the shared flag must be cleared, or
// the rest of the settings would go on believing that a recording runs.
TEST(ButtonMappingButtonRecorder, HidingOrDestroyingWhileRecordingStops)
{
    {
        RecorderFixture f;
        f.startByClick();
        // Leaves a button waiting for a key, so that hiding has a running timer to stop.
        f.press(Qt::MiddleButton);
        f.release(Qt::MiddleButton);
        ASSERT_TRUE(f.recorder->recordingState().pendingKeyTimer.isActive());
        f.window->hide();
        EXPECT_TRUE(f.idle());
        EXPECT_FALSE(f.recorder->recordingState().pendingKeyTimer.isActive());
        // Nothing is recorded while hidden.
        f.key(Qt::Key_Q);
        EXPECT_EQ(f.recorded(),
                  R"({"button":2,"command":false,"shift":false,"option":false,"control":false})");
    }
    {
        RecorderFixture f;
        f.startByClick();
        // The pointer dangles from here on, so what follows uses just the settings and the other
        // button.
        delete f.recorder;
        EXPECT_FALSE(f.settings.recording());
        // The filter is gone with it: events reach the other widget.
        QTest::mousePress(f.handle(), Qt::LeftButton, {}, f.onOther());
        QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, f.onOther());
        EXPECT_TRUE(f.otherEvents.seen.contains(QEvent::MouseButtonPress));
        // Moves well past the wait, so a timer that outlived the recorder would fire here.
        f.advance(1s);
    }
}

// Starts from a mapping that already has a trigger and an action, and records at construction.
TEST(ButtonMappingButtonRecorder, StartingAgainClearsTheTriggerAndKeepsTheAction)
{
    ButtonMapping start = mappingFrom(
        R"({"button": 3, "key": 12, "repeat": true, "scroll": "up", "command": true, "action": "media.mute"})");
    RecorderFixture f(true, start);
    EXPECT_TRUE(f.listening());
    // Button, key, repeat and scroll are gone. The command flag and the action stay, so the user
    // changes the trigger without losing what it does.
    EXPECT_EQ(f.recorded(), R"({"command":true,"action":"media.mute"})");
    // Matches the four fields that disappear.
    EXPECT_EQ(f.writes, 4);
    // Super gives command true. The other three flags, absent until now, are written as false
    // along with it.
    f.press(Qt::BackButton, Qt::MetaModifier);
    f.advance(100ms);
    f.release(Qt::BackButton);
    EXPECT_EQ(
        f.recorded(),
        R"({"button":3,"command":true,"shift":false,"option":false,"control":false,"action":"media.mute"})");
    EXPECT_EQ(f.recorder->labelTexts(), (QStringList{"Side button (down)", "+", "Super"}));
    f.save("recorder-recorded.png");
}

// The number is the position of the button's single bit: Left is 0x1 and gives 0, Middle is 0x4
// and gives 2, and ExtraButton24 is 0x4000000 and gives 26.
TEST(ButtonMappingButtonRecorder, ButtonNumbers)
{
    const std::pair<Qt::MouseButton, qint64> cases[] = {
        {Qt::LeftButton, 0},    {Qt::RightButton, 1},  {Qt::MiddleButton, 2},   {Qt::BackButton, 3},
        {Qt::ForwardButton, 4}, {Qt::ExtraButton3, 5}, {Qt::ExtraButton24, 26},
    };
    for (const auto& [button, number] : cases)
        EXPECT_EQ(ButtonMappingButtonRecorder::buttonNumber(button), number) << number;
}

}  // namespace
