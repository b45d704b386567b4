/*
 * Checks the conversion between Linux input events and the program's own InputEvent and HID value
 * types, in both directions, along with the pointer scaling and device checks used beside it. Most
 * translator and encoder tests pass input_event frames through a real pipe and RawFrameReader,
 * then compare the results as short text lines, so a failed comparison prints readable events.
 * Translator, encoder, touchpad reader and motion settings all keep state between calls, so tables
 * whose rows must not affect each other build a new object per row, while the round-trip and
 * settings tests share one on purpose.
 */
#include "platform/evdev/linux/EvdevTranslation.h"
#include "keys/KeyCodes.h"
#include "platform/evdev/linux/EvdevDevices.h"
#include "platform/hid/linux/LinuxHidEventSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using Frame = std::vector<input_event>;

input_event ev(quint16 type, quint16 code, qint32 value)
{
    return makeInputEvent(type, code, value);
}
input_event key(quint16 code, qint32 value)
{
    return ev(EV_KEY, code, value);
}
input_event rel(quint16 code, qint32 value)
{
    return ev(EV_REL, code, value);
}
const input_event syn = makeInputEvent(EV_SYN, SYN_REPORT, 0);

// Writes the frames to a pipe (each ended by a SYN_REPORT) and reads them back as a device
// reader would.
std::vector<Frame> throughPipe(const std::vector<Frame>& frames)
{
    int fds[2];
    // EXPECT is used because gtest's ASSERT macros return void and cannot compile in a function
    // that returns a value.
    EXPECT_EQ(pipe(fds), 0);
    // Everything is written before anything is read, so the frames together must fit in the pipe's
    // buffer. A larger set would block in write with nobody reading.
    for (const Frame& frame : frames) {
        Frame whole = frame;
        whole.push_back(syn);
        EXPECT_EQ(write(fds[1], whole.data(), whole.size() * sizeof(input_event)),
                  ssize_t(whole.size() * sizeof(input_event)));
    }
    // Closing the write end gives the reader an end of file. Without it the loop below would wait
    // forever for another frame once the data ran out.
    close(fds[1]);
    RawFrameReader reader(fds[0]);
    std::vector<Frame> read;
    Frame frame;
    // The frames returned still carry their closing SYN_REPORT, so callers have to skip it when
    // they compare events.
    while (reader.next(frame))
        read.push_back(frame);
    close(fds[0]);
    return read;
}

// Gives the type number, then the fields that are present, then the flags in hexadecimal if there
// are any. A left drag four counts down reads "6 b=0 dx=0 dy=4".
QString describe(const InputEvent& e)
{
    QString text = QString::number(quint32(e.type));
    const auto field = [&](const char* name, quint32 number) {
        // Only fields the event holds are printed, so an exact comparison also catches a field
        // that was set when it should not be. A field present with value zero still shows, as in
        // "dy=0".
        if (e.fields().contains(number))
            text += QStringLiteral(" %1=%2").arg(name).arg(e.doubleField(number));
    };
    field("b", EventField::mouseButtonNumber);
    field("dx", EventField::mouseDeltaX);
    field("dy", EventField::mouseDeltaY);
    field("k", EventField::keyboardKeycode);
    field("rep", EventField::keyboardAutorepeat);
    field("l1", EventField::scrollDeltaAxis1);
    field("l2", EventField::scrollDeltaAxis2);
    field("f1", EventField::scrollFixedPtDeltaAxis1);
    field("f2", EventField::scrollFixedPtDeltaAxis2);
    field("p1", EventField::scrollPointDeltaAxis1);
    field("p2", EventField::scrollPointDeltaAxis2);
    if (e.flags)
        text += QStringLiteral(" flags=%1").arg(e.flags, 0, 16);
    return text;
}

QString describe(const input_event& e)
{
    return QStringLiteral("%1:%2:%3").arg(e.type).arg(e.code).arg(e.value);
}

// Runs the frames through the caller's translator, so held buttons and modifiers carry from one
// frame to the next. The result is one flat list that does not show which frame an event came
// from. Events the translator hands back unconverted are collected only if a list is given.
QStringList translate(EvdevTranslator& translator, const std::vector<Frame>& frames,
                      QStringList* untranslated = nullptr)
{
    QStringList out;
    for (const Frame& frame : throughPipe(frames)) {
        std::vector<InputEvent> events;
        std::vector<input_event> rest;
        translator.translate(frame.data(), frame.size(), events, rest);
        for (const InputEvent& e : events)
            out << describe(e);
        if (untranslated)
            for (const input_event& e : rest)
                *untranslated << describe(e);
    }
    return out;
}

// The last two rows are the negative cases: a real key with no virtual code, and a code just past
// KEY_MAX, which must give no value rather than index beyond the table.
TEST(EvdevKeyTable, NamesKeysByPositionAndLeavesOthersUntranslated)
{
    const struct {
        quint16 evdev;
        std::optional<quint16> virtualKey;
    } cases[] = {
        {KEY_A, KeyCode::ansiA},
        {KEY_Q, KeyCode::ansiQ},
        {KEY_102ND, KeyCode::isoSection},
        {KEY_LEFTMETA, KeyCode::command},
        {KEY_RIGHTALT, KeyCode::rightOption},
        {KEY_KP0, KeyCode::keypad0},
        {KEY_F1, KeyCode::f1},
        {KEY_UP, KeyCode::upArrow},
        {KEY_BACKSPACE, KeyCode::deleteKey},
        {KEY_DELETE, KeyCode::forwardDelete},
        {KEY_PLAYPAUSE, std::nullopt},
        {KEY_MAX + 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(virtualKeyForEvdevKey(c.evdev), c.virtualKey) << c.evdev;
}

// Walks the whole evdev range and maps each known key there and back. This also requires the
// mapping to be one to one: if two evdev codes shared a virtual key, the way back could return
// just one of them and the other would fail here.
TEST(EvdevKeyTable, EveryTranslatedKeyWritesBackAsItself)
{
    int translated = 0;
    for (quint16 code = 0; code <= KEY_MAX; ++code) {
        const std::optional<quint16> key = virtualKeyForEvdevKey(code);
        if (!key)
            continue;
        ++translated;
        EXPECT_EQ(evdevKeyForVirtualKey(*key), code) << "evdev " << code << " virtual " << *key;
    }
    // Guards against an empty pass: if the lookup returned nothing for every code, the loop would
    // skip them all and check nothing.
    EXPECT_GT(translated, 100);
}

TEST(EvdevTranslator, TranslatesFramesReadFromAPipe)
{
    const QString shift = QString::number(EventFlags::shift, 16);
    const QString caps = QString::number(EventFlags::capsLock, 16);
    // Rows worth tracing: a high-resolution value of -30 is a quarter of 120, so the fixed-point
    // delta is -0.25 and the point delta -2.5, while the line delta becomes -1 to keep the
    // direction. When a frame holds both the notch and its 120 units, one event comes out, not
    // two. The repeat of a held shift (value 2) yields no event, so six frames give five lines.
    // Caps lock keeps its flag through the release and loses it on the next press.
    const struct {
        const char* name;
        std::vector<Frame> frames;
        QStringList expected;
    } cases[] = {
        {"a move", {{rel(REL_X, 3), rel(REL_Y, -2)}}, {"5 dx=3 dy=-2"}},
        {"a press with motion: the move first, then the press; a held button drags",
         {{key(BTN_LEFT, 1), rel(REL_X, 1)}, {rel(REL_Y, 4)}, {key(BTN_LEFT, 0)}},
         {"5 dx=1 dy=0", "1 b=0", "6 b=0 dx=0 dy=4", "2 b=0"}},
        {"side and extra buttons are other buttons 3 and 4; a right drag",
         {{key(BTN_SIDE, 1)}, {key(BTN_SIDE, 0)}, {key(BTN_EXTRA, 1)}, {key(BTN_RIGHT, 1)}, {rel(REL_X, 2)}},
         {"25 b=3", "26 b=3", "25 b=4", "3 b=1", "7 b=1 dx=2 dy=0"}},
        {"a wheel notch up, and a high-resolution quarter notch, which says which way it goes",
         {{rel(REL_WHEEL, 1), rel(REL_WHEEL_HI_RES, 120)}, {rel(REL_WHEEL_HI_RES, -30)}},
         {"22 l1=1 l2=0 f1=1 f2=0 p1=10 p2=0", "22 l1=-1 l2=0 f1=-0.25 f2=0 p1=-2.5 p2=0"}},
        {"a wheel without high resolution; right is negative",
         {{rel(REL_WHEEL, -2)}, {rel(REL_HWHEEL, 1)}},
         {"22 l1=-2 l2=0 f1=-2 f2=0 p1=-20 p2=0", "22 l1=0 l2=-1 f1=0 f2=-1 p1=0 p2=-10"}},
        {"shift held over a key that repeats",
         {{key(KEY_LEFTSHIFT, 1)},
          {ev(EV_MSC, MSC_SCAN, 30), key(KEY_A, 1)},
          {key(KEY_A, 2)},
          {key(KEY_A, 0)},
          {key(KEY_LEFTSHIFT, 2)},
          {key(KEY_LEFTSHIFT, 0)}},
         {"12 k=56 flags=" + shift, "10 k=0 flags=" + shift, "10 k=0 rep=1 flags=" + shift,
          "11 k=0 flags=" + shift, "12 k=56"}},
        {"both shifts: releasing one keeps the flag",
         {{key(KEY_LEFTSHIFT, 1)},
          {key(KEY_RIGHTSHIFT, 1)},
          {key(KEY_LEFTSHIFT, 0)},
          {key(KEY_RIGHTSHIFT, 0)}},
         {"12 k=56 flags=" + shift, "12 k=60 flags=" + shift, "12 k=56 flags=" + shift, "12 k=60"}},
        {"caps lock toggles on the press",
         {{key(KEY_CAPSLOCK, 1)}, {key(KEY_CAPSLOCK, 0)}, {key(KEY_B, 1)}, {key(KEY_CAPSLOCK, 1)}},
         {"12 k=57 flags=" + caps, "12 k=57 flags=" + caps, "10 k=11 flags=" + caps, "12 k=57"}},
        {"a repeated press of a held button is no new press",
         {{key(BTN_LEFT, 1)}, {key(BTN_LEFT, 1)}},
         {"1 b=0"}},
    };
    for (const auto& c : cases) {
        // A new translator per row, because some rows end with buttons still down. The right
        // button left held by the side-button row would otherwise be remembered in the rows after
        // it.
        EvdevTranslator translator;
        EXPECT_EQ(translate(translator, c.frames), c.expected) << c.name;
    }
}

// Events without a translation must come back unchanged and in their original order, so that they
// can still be forwarded. The scan code in the same frame appears in neither list.
TEST(EvdevTranslator, PassesKeysWithoutAVirtualCodeOnAsTheyAre)
{
    EvdevTranslator translator;
    QStringList untranslated;
    const QStringList events = translate(
        translator, {{key(KEY_PLAYPAUSE, 1), ev(EV_MSC, MSC_SCAN, 7), rel(REL_DIAL, 1)}}, &untranslated);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(untranslated, (QStringList{describe(key(KEY_PLAYPAUSE, 1)), describe(rel(REL_DIAL, 1))}));
}

// Round trip with one translator and one encoder across all frames. The wheel frames list the
// high-resolution event before the notch because that is the order the encoder writes, and the
// comparison is sensitive to order. The horizontal sign is turned around on the way in and again
// on the way out, so -240 and -2 return as they were.
TEST(EvdevEncoder, WritesTranslatedFramesBackAsTheyCame)
{
    const std::vector<Frame> frames = {
        {rel(REL_X, 3), rel(REL_Y, -2)},
        {key(BTN_EXTRA, 1)},
        {key(BTN_EXTRA, 0)},
        {key(KEY_LEFTCTRL, 1)},
        {key(KEY_C, 1)},
        {key(KEY_C, 2)},
        {key(KEY_C, 0)},
        {key(KEY_LEFTCTRL, 0)},
        {rel(REL_WHEEL_HI_RES, 120), rel(REL_WHEEL, 1)},
        {rel(REL_HWHEEL_HI_RES, -240), rel(REL_HWHEEL, -2)},
    };
    EvdevTranslator translator;
    EvdevEncoder encoder;
    for (const Frame& frame : throughPipe(frames)) {
        std::vector<InputEvent> events;
        std::vector<input_event> rest;
        translator.translate(frame.data(), frame.size(), events, rest);
        std::vector<input_event> written;
        for (const InputEvent& e : events)
            encoder.encode(e, written);
        QStringList expected, got;
        // Stops one short of the end to leave out the SYN_REPORT, which the encoder does not add.
        for (size_t i = 0; i + 1 < frame.size(); ++i)
            expected << describe(frame[i]);
        for (const input_event& e : written)
            got << describe(e);
        EXPECT_EQ(got, expected);
    }
}

// Feeds the encoder events that never came from a device. The two slowed moves show how fractions
// are kept: 0.6 across gives nothing at first, then 1.2 gives 1. Down the other axis, -1.5 gives
// -1 and leaves -0.5, which with the next -1.5 makes -2. Values are cut towards zero and the rest
// is carried.
TEST(EvdevEncoder, WritesWhatTheProgramMadeOrChanged)
{
    InputEvent remapped;  // a side button press turned into the forward button
    remapped.type = InputEventType::otherMouseDown;
    remapped.setIntegerField(EventField::mouseButtonNumber, 4);
    InputEvent slowed;  // a move scaled to fractions
    slowed.type = InputEventType::mouseMoved;
    slowed.setDoubleField(EventField::mouseDeltaX, 0.6);
    slowed.setDoubleField(EventField::mouseDeltaY, -1.5);
    InputEvent unknownKey = makeKeyboardEvent(200, true);
    // A quarter notch in continuous points, expected to come out as 30 high-resolution units. The
    // fourth one completes 120, and so the notch event follows it.
    const InputEvent quarter = makePointScrollEvent(kContinuousPointsPerNotch / 4, 0);
    const struct {
        const char* name;
        std::vector<InputEvent> events;
        QStringList expected;
    } cases[] = {
        {"a remapped button", {remapped}, {describe(key(BTN_EXTRA, 1))}},
        {"fractions of motion wait for the next move",
         {slowed, slowed},
         {describe(rel(REL_Y, -1)), describe(rel(REL_X, 1)), describe(rel(REL_Y, -2))}},
        {"a line scroll",
         {makeLineScrollEvent(-1, 2)},
         {describe(rel(REL_WHEEL_HI_RES, -120)), describe(rel(REL_WHEEL, -1)),
          describe(rel(REL_HWHEEL_HI_RES, -240)), describe(rel(REL_HWHEEL, -2))}},
        {"four quarter notches make one notch",
         {quarter, quarter, quarter, quarter},
         {describe(rel(REL_WHEEL_HI_RES, 30)), describe(rel(REL_WHEEL_HI_RES, 30)),
          describe(rel(REL_WHEEL_HI_RES, 30)), describe(rel(REL_WHEEL_HI_RES, 30)),
          describe(rel(REL_WHEEL, 1))}},
        {"a key code without an evdev key", {unknownKey}, {}},
        {"a key made by the program",
         {makeKeyboardEvent(KeyCode::ansiV, true), makeKeyboardEvent(KeyCode::ansiV, false)},
         {describe(key(KEY_V, 1)), describe(key(KEY_V, 0))}},
    };
    for (const auto& c : cases) {
        // The encoder holds unsent fractions of motion and scroll, so a shared one would let a
        // remainder from one row leak into the next.
        EvdevEncoder encoder;
        std::vector<input_event> written;
        for (const InputEvent& e : c.events)
            encoder.encode(e, written);
        QStringList got;
        for (const input_event& e : written)
            got << describe(e);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// The steps of a glide: `total` points split into `count` shrinking steps, each a continuous
// scroll on one axis.
std::vector<InputEvent> glideSteps(double total, int count, bool vertical)
{
    double weights = 0;
    for (int i = 0; i < count; ++i)
        weights += count - i;
    std::vector<InputEvent> steps;
    for (int i = 0; i < count; ++i) {
        const double points = total * (count - i) / weights;
        steps.push_back(vertical ? makePointScrollEvent(points, 0) : makePointScrollEvent(0, points));
    }
    return steps;
}

// A step copied from the wheel notch that started the glide, as the glide posts it: it keeps
// the notch's HID event and line delta, and only its points say how far this step moves.
InputEvent stepCopiedFromNotch(double points)
{
    InputEvent step = makeLineScrollEvent(1, 0);
    step.hidEvent = HidEvent{.type = 0, .senderID = 3, .fields = {}};
    step.setIntegerField(EventField::scrollIsContinuous, 1);
    step.setDoubleField(EventField::scrollPointDeltaAxis1, points);
    return step;
}

// The rows put 50 continuous points at 120 units, or 2.4 units a point. In the 300-step row the
// largest step is about 0.33 points, or 0.8 units, so no step can send more than one unit, and the
// 120 units take exactly 120 frames. Horizontal points change sign: 100 points become -240 units
// and -2 notches.
TEST(EvdevEncoder, AGlidesStepsAddUpToItsDistanceInHighResolutionUnits)
{
    std::vector<InputEvent> copied;
    for (int i = 0; i < 8; ++i)
        copied.push_back(stepCopiedFromNotch(6.25));
    const struct {
        const char* name;
        std::vector<InputEvent> steps;
        quint16 highCode, notchCode;
        qint32 high, notches;
        size_t frames;  // frames that carry a high-resolution event
    } cases[] = {
        {"one notch up in uneven steps", glideSteps(50, 17, true), REL_WHEEL_HI_RES, REL_WHEEL, 120, 1, 17},
        {"one notch down", glideSteps(-50, 17, true), REL_WHEEL_HI_RES, REL_WHEEL, -120, -1, 17},
        {"steps under one unit each wait for one another", glideSteps(50, 300, true), REL_WHEEL_HI_RES,
         REL_WHEEL, 120, 1, 120},
        {"two notches left", glideSteps(100, 23, false), REL_HWHEEL_HI_RES, REL_HWHEEL, -240, -2, 23},
        {"the notch's own line delta is not sent again with each step", copied, REL_WHEEL_HI_RES, REL_WHEEL,
         120, 1, 8},
    };
    for (const auto& c : cases) {
        EvdevEncoder encoder;
        std::vector<Frame> frames;
        for (const InputEvent& step : c.steps) {
            Frame frame;
            encoder.encode(step, frame);
            // A step that has not yet built up a whole unit encodes to nothing, and no frame is
            // sent for it.
            if (!frame.empty())
                frames.push_back(frame);
        }
        // These run across all frames of the row, so the check inside the loop compares everything
        // sent so far, not one frame's share.
        qint32 high = 0, notches = 0;
        size_t highFrames = 0;
        for (const Frame& frame : throughPipe(frames)) {
            for (const input_event& e : frame) {
                if (e.type == EV_SYN)
                    continue;
                ASSERT_EQ(e.type, EV_REL) << c.name;
                if (e.code == c.highCode) {
                    high += e.value;
                    ++highFrames;
                } else {
                    // Any code other than the two expected ends the test here, which catches
                    // scroll sent on the wrong axis.
                    ASSERT_EQ(e.code, c.notchCode) << c.name;
                    notches += e.value;
                    // A notch goes out only once the high-resolution units have made it.
                    EXPECT_EQ(std::abs(high) / kHighResolutionPerNotch, std::abs(notches)) << c.name;
                }
            }
        }
        EXPECT_EQ(high, c.high) << c.name;
        EXPECT_EQ(notches, c.notches) << c.name;
        EXPECT_EQ(highFrames, c.frames) << c.name;
    }
}

TEST(RawFrameReader, JoinsAFrameWrittenInPieces)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const Frame frame = {rel(REL_X, 5), syn};
    const char* bytes = reinterpret_cast<const char*>(frame.data());
    // One whole event and seven bytes of the next, so the first write ends in the middle of the
    // SYN_REPORT. Where input_event takes 24 bytes, that is 31 of 48.
    const size_t half = sizeof(input_event) + 7;
    ASSERT_EQ(write(fds[1], bytes, half), ssize_t(half));
    ASSERT_EQ(write(fds[1], bytes + half, 2 * sizeof(input_event) - half),
              ssize_t(2 * sizeof(input_event) - half));
    close(fds[1]);
    RawFrameReader reader(fds[0]);
    Frame read;
    ASSERT_TRUE(reader.next(read));
    // Both events are counted, since the reader hands the SYN_REPORT over as part of the frame.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].value, 5);
    EXPECT_FALSE(reader.next(read));
    close(fds[0]);
}

}  // namespace

namespace {

// The resolution rows fit a factor of 400 divided by the resolution: 200 doubles and 800 halves.
// Acceleration multiplies this by 1 + acceleration * length / 32, with the length capped at 32 and
// negative acceleration counting as none. A motion of 12, 16 has length 20, which gives 1.625; the
// row with both gives 2 * (1 + 2 * 0.5) = 4.
TEST(PointerMotionSettings, ScalesBySpeedAndAccelerationUntilRestored)
{
    PointerMotionSettings settings;
    const struct {
        const char* name;
        std::optional<double> resolution;
        std::optional<double> acceleration;
        double dx, dy;
        double factor;
    } cases[] = {
        {"never set", std::nullopt, std::nullopt, 3, 4, 1},
        {"half the resolution", 200, std::nullopt, 3, 4, 2},
        {"acceleration grows with the motion", std::nullopt, 1, 12, 16, 1 + 20.0 / 32},
        {"and stops growing at 32 counts", std::nullopt, 1, 300, 400, 2},
        {"no acceleration below zero (linear)", 800, -1, 30, 40, 0.5},
        {"both", 200, 2, 0, 16, 2 * (1 + 2 * 16.0 / 32)},
        {"restored", std::nullopt, std::nullopt, 30, 40, 1},
    };
    for (const auto& c : cases) {
        // The same object serves all rows, and each call replaces both values for the device. The
        // third row gives no resolution and must not inherit the 200 set by the second.
        settings.set(9, c.resolution, c.acceleration);
        EXPECT_DOUBLE_EQ(settings.factor(9, c.dx, c.dy), c.factor) << c.name;
        EXPECT_EQ(settings.factor(10, c.dx, c.dy), 1) << "another device, " << c.name;
    }
    // Past the devices it keeps, one more moves as it came until another is restored.
    for (quint64 device = 100; device < 100 + PointerMotionSettings::kDevices; ++device)
        settings.set(device, 200, std::nullopt);
    settings.set(500, 200, std::nullopt);
    EXPECT_EQ(settings.factor(500, 3, 4), 1);
    EXPECT_EQ(settings.factor(100 + PointerMotionSettings::kDevices - 1, 3, 4), 2);
    // Restoring a device frees its slot, so the same call for device 500 that had no effect before
    // now does.
    settings.set(100, std::nullopt, std::nullopt);
    settings.set(500, 200, std::nullopt);
    EXPECT_EQ(settings.factor(500, 3, 4), 2);
}

// Which devices were made through uinput, by where sysfs places them.
TEST(IsUinputDevice, ByThePlaceOfTheDeviceInSysfs)
{
    QTemporaryDir sysfs;
    ASSERT_TRUE(sysfs.isValid());
    const struct {
        const char* name;
        unsigned minor;
        const char* place;  // under the sysfs root; none: no such device
        bool uinput;
    } cases[] = {
        {"made through uinput", 70, "devices/virtual/input/input30/event6", true},
        {"a USB mouse", 71, "devices/pci0000:00/0000:00:14.0/usb1/1-2/input/input9/event7", false},
        {"a Bluetooth mouse (uhid)", 72, "devices/virtual/misc/uhid/0005:046D:B023.0001/input/input31/event8",
         false},
        {"gone", 73, nullptr, false},
    };
    // The directory must exist before the links are made in it, as creating a symbolic link does
    // not create its parents.
    QDir(sysfs.path()).mkpath(QStringLiteral("dev/char"));
    for (const auto& c : cases) {
        if (c.place) {
            QDir(sysfs.path()).mkpath(QString::fromLatin1(c.place));
            // Mimics sysfs, where dev/char holds a link named major:minor for each character
            // device. The target is relative to the link's own directory, so two steps up lead
            // back to the temporary root. The row without a place gets no link, and the failed
            // lookup must count as not uinput.
            QFile::link(QStringLiteral("../../") + QString::fromLatin1(c.place),
                        sysfs.filePath(QStringLiteral("dev/char/13:%1").arg(c.minor)));
        }
        // Major 13 is the Linux input major and matches the link names above. The byte array
        // behind constData() is a temporary that lives until the end of this full expression, long
        // enough for the call.
        EXPECT_EQ(isUinputDevice(makedev(13, c.minor), sysfs.path().toLocal8Bit().constData()), c.uinput)
            << c.name;
    }
}

// What of a touchpad's events makes it the active device: its clicks and the finger's moves.
TEST(TouchpadInputValues, ClicksAndMovesOfTheFinger)
{
    const auto abs = [](quint16 code, qint32 value) { return ev(EV_ABS, code, value); };
    const struct {
        const char* name;
        Frame events;
        QStringList values;  // "page:usage=value"
    } cases[] = {
        {"a finger lands: no movement",
         {key(BTN_TOUCH, 1), key(BTN_TOOL_FINGER, 1), abs(ABS_X, 300), abs(ABS_Y, 200)},
         {}},
        {"it moves",
         {abs(ABS_X, 300), abs(ABS_Y, 200), abs(ABS_X, 310), abs(ABS_Y, 195)},
         {"1:48=10", "1:49=-5"}},
        {"it stays put", {abs(ABS_X, 300), abs(ABS_X, 300), abs(ABS_PRESSURE, 40)}, {}},
        {"it lifts and lands elsewhere",
         {abs(ABS_X, 300), key(BTN_TOUCH, 0), key(BTN_TOUCH, 1), abs(ABS_X, 900)},
         {}},
        {"a click of the pad", {key(BTN_LEFT, 1), key(BTN_LEFT, 0)}, {"9:1=1", "9:1=0"}},
        {"the right button", {key(BTN_RIGHT, 1)}, {"9:2=1"}},
        {"the slots' positions alone are no move (X and Y follow the first finger)",
         {abs(ABS_MT_POSITION_X, 5), abs(ABS_MT_POSITION_X, 50)},
         {}},
    };
    for (const auto& c : cases) {
        // A new reader per row, since it remembers the last position and would measure the next
        // row's first one against it.
        TouchpadInputValues reader;
        std::vector<HidValue> values;
        for (const input_event& e : c.events)
            reader.read(e, values);
        QStringList seen;
        for (const HidValue& value : values)
            seen << QStringLiteral("%1:%2=%3")
                        .arg(value.element.usagePage, 0, 16)
                        .arg(value.element.usage)
                        .arg(value.integerValue);
        EXPECT_EQ(seen, c.values) << c.name;
    }
}

}  // namespace
