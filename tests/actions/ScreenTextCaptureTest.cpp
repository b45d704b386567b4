/*
 * These tests follow a text capture from the request, through the screenshot and the recognition,
 * to what the user is shown, all on virtual time. A gate admits one capture at a time by handing
 * out a token, and the tests check that it is held during both stages and freed at each tested
 * ending. The capture and the recognizer wait for the test to answer them, which lets it look at
 * the state in between. The gate is first tested alone, then as part of the whole path.
 */
#include "actions/ActionsFixture.h"

#include <QDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using Purpose = ScreenTextCapture::Purpose;

// The destructor body runs before the base class members are destroyed, so pool threads finish
// while the debug log still exists.
struct TextFixture : ActionsFixture {
    // The debug log keeps a failed capture on a pool thread that uses the log.
    ~TextFixture() { QThreadPool::globalInstance()->waitForDone(); }
    QStringList temporaryFiles()
    {
        return QDir(*simulated().paths.temporaryFolder()).entryList(QDir::Files | QDir::System);
    }
    // The first part of the gate's state tells whether a capture holds it.
    bool gateHeld() { return screenText.gate().state().first; }
};

// The gate on virtual time: refused while held, reset after 120 s, and freed only by the
// token that holds it.
TEST(TextCaptureGate, AdmitsOneCaptureAndOnlyItsOwnEndFreesIt)
{
    TextFixture f;
    VirtualScheduler& clock = f.simulated().scheduler;
    f.debugLog.startLog();
    TextCaptureGate gate(clock, f.debugLog);
    const auto first = gate.tryBegin(QStringLiteral("DetectText"));
    ASSERT_TRUE(first);
    // 900 ms and 119,100 ms add up to exactly 120 s, where the gate still refuses; it takes more
    // than the limit to count as stale. One second more gives the age of 121 s found in the log.
    clock.advance(std::chrono::milliseconds(900));
    EXPECT_FALSE(gate.tryBegin(QStringLiteral("Translate"))) << "held";
    clock.advance(std::chrono::milliseconds(119'100));
    EXPECT_FALSE(gate.tryBegin(QStringLiteral("Translate"))) << "at exactly 120 s";
    clock.advance(std::chrono::milliseconds(1000));
    const auto second = gate.tryBegin(QStringLiteral("Translate"));
    ASSERT_TRUE(second) << "stale after 121 s";
    // Distinct tokens let the gate tell the late end of the first capture from the end of the
    // second.
    EXPECT_NE(*second, *first);
    // The stale capture ends late: the new one keeps the gate.
    gate.end(*first);
    EXPECT_TRUE(gate.state().first);
    EXPECT_FALSE(gate.tryBegin(QStringLiteral("DetectText")));
    gate.end(*second);
    EXPECT_FALSE(gate.state().first);
    gate.end(*second);  // on a free gate
    EXPECT_FALSE(gate.state().first);
    EXPECT_TRUE(gate.tryBegin(QStringLiteral("DetectText")));
    // The log is flushed before its file is read, so that the milestone is there to be counted.
    f.debugLog.flushLog();
    const QString milestones = QString::fromUtf8(
        readAll(f.debugLog.logsFolder().value_or(QString()) + QStringLiteral("/milestone-a.txt")));
    // Just one of the attempts replaced a stale holder. The refused attempts and the admission to
    // a free gate must not write this line.
    EXPECT_EQ(milestones.count(QStringLiteral("reset a stale capture gate")), 1) << milestones.toStdString();
    EXPECT_TRUE(milestones.contains(QStringLiteral("ERR   | Translate reset a stale capture gate age=121s")))
        << milestones.toStdString();
}

QImage screenTextCapturePicture()
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Each way a text capture ends: what the user is shown, what is logged, and that the gate is
// released and the temporary file gone every time.
TEST(ScreenTextCapture, EachEndingReleasesTheGateAndRemovesTheFile)
{
    // The order of the values matters: those from text onwards reach the recognizer, and the test
    // compares with >= to tell them apart.
    enum class End { cancelled, failed, missing, unreadable, text, noText, unavailable };
    struct Case {
        const char* name;
        Purpose purpose;
        End end;
        QStringList shell;
        QString lastLine;
    };
    // The count of 3 characters in the log includes the line break in "a\nb". Detecting text
    // copies it before the popover opens, while translating shows only its own popover.
    const std::vector<Case> cases = {
        {"cancelled", Purpose::detectText, End::cancelled, {}, "DetectText: screenshot cancelled or failed"},
        {"failed",
         Purpose::translate,
         End::failed,
         {},
         "Translate: failed to capture the screen: no display"},
        {"no file", Purpose::detectText, End::missing, {}, "DetectText: screenshot file not found"},
        {"not an image",
         Purpose::detectText,
         End::unreadable,
         {},
         "DetectText: failed to load image for OCR"},
        {"text found",
         Purpose::detectText,
         End::text,
         {"copy text a\nb", "text popover a\nb"},
         "DetectText: recognized 3 characters"},
        {"text to translate",
         Purpose::translate,
         End::text,
         {"translate popover a\nb"},
         "Translate: recognized 3 characters"},
        {"nothing found",
         Purpose::detectText,
         End::noText,
         {"text popover <none>"},
         "DetectText: no text recognized"},
        {"nothing to translate",
         Purpose::translate,
         End::unavailable,
         {"translate popover <none>"},
         "Translate: no text recognized"},
    };
    for (const Case& c : cases) {
        TextFixture f;
        f.screenText.captureTextFromScreen(c.purpose, f.buttonActions);
        // The simulated capture stays pending until finish is called, so the gate and the path can
        // be examined while the user would still be selecting.
        ASSERT_EQ(f.simulated().screenCapture.pending.size(), 1u) << c.name;
        const QString path = f.simulated().screenCapture.pending.front().path;
        EXPECT_TRUE(f.gateHeld()) << c.name;
        switch (c.end) {
        case End::cancelled:
            f.simulated().screenCapture.finish(CaptureOutcome::cancelled());
            break;
        case End::failed:
            f.simulated().screenCapture.finish(CaptureOutcome::failed(QStringLiteral("no display")));
            break;
        case End::missing:
            // The temporary file exists from the moment of the request, so it has to be removed to
            // play a missing one. In the unreadable case below it is left as it was, present but
            // holding no image.
            QFile::remove(path);
            f.simulated().screenCapture.finish(CaptureOutcome::saved(), {}, false);
            break;
        case End::unreadable:
            f.simulated().screenCapture.finish(CaptureOutcome::saved(), {}, false);
            break;
        default:
            f.simulated().screenCapture.finish(CaptureOutcome::saved(), screenTextCapturePicture());
            break;
        }
        // The first advance covers the 0.3 s wait after the capture; the image work then runs at
        // once and posts its result. The second, of no length, runs what was posted to the main
        // thread.
        f.advance(300);
        f.advance(0);
        if (c.end >= End::text) {
            ASSERT_TRUE(f.recognizer.pending) << c.name;
            EXPECT_TRUE(f.gateHeld()) << c.name << ": held while recognising";
            // Recognition can answer with text, with an empty string or with nothing at all. The
            // last two must look the same to the user: the popover gets no text.
            f.recognizer.pending(c.end == End::text     ? std::optional<QString>(QStringLiteral("a\nb"))
                                 : c.end == End::noText ? std::optional<QString>(QString())
                                                        : std::nullopt);
        } else {
            EXPECT_FALSE(f.recognizer.pending) << c.name;
        }
        EXPECT_EQ(f.shell.calls, c.shell) << c.name;
        EXPECT_EQ(f.lines().last(), c.lastLine) << c.name;
        EXPECT_FALSE(f.gateHeld()) << c.name;
        EXPECT_TRUE(f.temporaryFiles().isEmpty()) << c.name;
    }
}

// One capture at a time: a second action is refused while the first is selecting; while it is
// recognising, the refusal brings the recognizing popover back; the popover of the first
// shows only once 0.6 s have passed without a result.
TEST(ScreenTextCapture, OneCaptureAtATimeAndTheRecognizingPopover)
{
    TextFixture f;
    f.screenText.captureTextFromScreen(Purpose::detectText, f.buttonActions);
    // The refused request leaves no second pending capture and shows nothing, as there is no
    // recognition to report yet.
    f.screenText.captureTextFromScreen(Purpose::translate, f.buttonActions);
    f.advance(0);
    EXPECT_EQ(f.simulated().screenCapture.pending.size(), 1u) << "refused while selecting";
    EXPECT_TRUE(f.shell.calls.isEmpty());

    f.simulated().screenCapture.finish(CaptureOutcome::saved(), screenTextCapturePicture());
    f.advance(300);
    f.advance(0);
    ASSERT_TRUE(f.recognizer.pending);
    // The 0.6 s count from the start of recognition, not from the capture: the 300 ms spent before
    // do not count, and 599 ms more still show nothing.
    f.advance(599);
    EXPECT_TRUE(f.shell.calls.isEmpty());
    f.advance(1);
    EXPECT_EQ(f.shell.calls, QStringList{"recognizing DetectText"});
    // The refusal shows the popover under its own label, Translate, although the running
    // recognition belongs to DetectText.
    f.screenText.captureTextFromScreen(Purpose::translate, f.buttonActions);
    f.advance(0);
    EXPECT_EQ(f.shell.calls, (QStringList{"recognizing DetectText", "recognizing Translate"}));
    EXPECT_TRUE(f.simulated().screenCapture.pending.empty());

    // The gate is freed within the callback itself, so the next request is admitted without
    // advancing time.
    f.recognizer.pending(QStringLiteral("x"));
    f.screenText.captureTextFromScreen(Purpose::translate, f.buttonActions);
    EXPECT_EQ(f.simulated().screenCapture.pending.size(), 1u) << "admitted once the first has ended";
}

}  // namespace
