/*
 * Exercises text recognition that runs in child processes, from the launch of a single helper up
 * to the race between an accurate run and a fast one. Some tests start real shell scripts through
 * the Linux launcher, while others use simulated children that the test ends by hand with a chosen
 * answer. Time is virtual, so waits of minutes cost nothing, and work meant for the main thread
 * collects in an inbox until the test drains it. A timer request may sit in that inbox, so the
 * inbox is drained before the clock moves. Children and logs progress on other threads, which is
 * why results are polled for instead of being read once.
 */
#include "base/VirtualScheduler.h"
#include "diagnostics/DebugLog.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "support/TempRoot.h"
#include "textrecognition/RecognizerHelper.h"
#include "textrecognition/TextRecognitionWarmup.h"
#include "textrecognition/TextRecognizer.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <limits>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// Polls until `done` holds; false after 20 s (a fault, never a timing in the test).
bool waitUntil(const std::function<bool()>& done)
{
    // 20000 sleeps of 1 ms make up the 20 s. The time spent inside `done` comes on top, so a
    // predicate that reads a log file stretches the limit.
    for (int i = 0; i < 20000; ++i) {
        if (done())
            return true;
        QThread::msleep(1);
    }
    // One last look, so that a condition which came true during the final sleep still counts.
    return done();
}

// The main thread's queue, drained by the test.
struct MainInbox {
    // Guards `items`, which other threads fill through `post` while the test thread empties it.
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    void post(std::function<void()> work)
    {
        std::lock_guard lock(mutex);
        items.push_back(std::move(work));
    }
    void drain()
    {
        // Runs until the queue is empty, so work that is posted by the work being run is carried
        // out in the same call.
        for (;;) {
            std::function<void()> work;
            {
                // The lock covers only the removal. The work itself runs unlocked, because it may
                // call `post`, and locking this non-recursive mutex twice on one thread would be
                // undefined.
                std::lock_guard lock(mutex);
                if (items.empty())
                    return;
                work = std::move(items.front());
                items.pop_front();
            }
            work();
        }
    }
};

// A stub child: a shell script that the launcher starts in place of the program.
QString writeStub(const QString& folder, const QString& body)
{
    // The name is fixed, so a second call for the same folder replaces the script. The child
    // started from the earlier one must have ended by then.
    const QString path = folder + QStringLiteral("/stub.sh");
    // The launcher starts this file directly, so it needs both the interpreter line and the
    // execute permission that is set next.
    writeAll(path, ("#!/bin/sh\n" + body + "\n").toUtf8());
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

// The exit status picks the kind before the message is built: 0 with a JSON object is done, 2 is a
// recognition error, and the other endings in the table are failures. Only failures carry the exit
// status and `totalMs` in their message; a recognition error is the bare error text, or "unknown"
// when the child wrote none.
TEST(RecognizerHelperLauncher, ReadsHowAStubChildEnded)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QString script;
        HelperOutcome::Kind kind;
        // The rows that expect `done` leave this empty, and an empty pattern matches whatever the
        // message is.
        QString message;  // a pattern
        qint64 textLines = 0;
    } cases[] = {
        {"the arguments and the thread limit",
         QStringLiteral("printf '{\"text\":\"%s %s\",\"textLines\":2}' \"$*\" \"$OMP_THREAD_LIMIT\""),
         HelperOutcome::Kind::done,
         {},
         2},
        {"a fractional count reads as none",
         QStringLiteral("printf '{\"text\":\"a\",\"textLines\":2.5}'"),
         HelperOutcome::Kind::done,
         {},
         0},
        {"status 2 with an error", QStringLiteral("printf '{\"error\":\"x\",\"ms\":5}'; exit 2"),
         HelperOutcome::Kind::recognitionError, QStringLiteral("^x$")},
        {"status 2 without output", QStringLiteral("exit 2"), HelperOutcome::Kind::recognitionError,
         QStringLiteral("^unknown$")},
        {"status 3 without output", QStringLiteral("exit 3"), HelperOutcome::Kind::failed,
         QStringLiteral("^exit=3  totalMs=\\d+$")},
        {"status 1 with its message", QStringLiteral("printf '{\"error\":\"could not read y\"}'; exit 1"),
         HelperOutcome::Kind::failed, QStringLiteral("^exit=1 could not read y totalMs=\\d+$")},
        {"status 0 without an object", QStringLiteral("echo garbage"), HelperOutcome::Kind::failed,
         QStringLiteral("^exit=0 no result totalMs=\\d+$")},
        // A signal decides, whatever the child wrote before it.
        {"ended by SIGINT", QStringLiteral("printf '{\"error\":\"e\",\"ms\":1}'; kill -INT $$"),
         HelperOutcome::Kind::failed, QStringLiteral("^killed after 150s or crashed e totalMs=\\d+$")},
    };
    LinuxProcessLauncher launcher;
    VirtualScheduler clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `after` drops the work it is given, so no watchdog timer is armed in this test. A stub
        // has to exit by itself or `run` would keep waiting.
        RecognizerHelperLauncher helper({.launcher = launcher,
                                         .clock = clock,
                                         .after = [](auto, auto) {},
                                         .executable = writeStub(folder.path(), c.script)});
        // The two flags become `--barcodes` and `--fast` on the child's command line.
        const HelperOutcome outcome = helper.run(QStringLiteral("/t/a b.png"), true, true);
        EXPECT_EQ(outcome.kind, c.kind) << outcome.message.toStdString();
        EXPECT_TRUE(QRegularExpression(c.message).match(outcome.message).hasMatch())
            << outcome.message.toStdString();
        EXPECT_EQ(outcome.result.textLines, c.textLines);
        // Only the first row reports 2 lines, so this singles out the stub that echoes its
        // arguments. The row with 2.5 lines ends up as 0 and is not rounded to 2.
        if (c.textLines == 2) {
            // `$*` joins the arguments with spaces, and the closing 1 is the value of
            // OMP_THREAD_LIMIT that the child found in its environment.
            EXPECT_EQ(outcome.result.text, QStringLiteral("--ocr-helper /t/a b.png --barcodes --fast 1"));
        }
    }
    // A program that cannot be started has no exit status to report. It still comes back as an
    // ordinary failed outcome, with a prefix of its own.
    RecognizerHelperLauncher missing({.launcher = launcher,
                                      .clock = clock,
                                      .after = [](auto, auto) {},
                                      .executable = QStringLiteral("/nonexistent")});
    const HelperOutcome outcome = missing.run(QStringLiteral("/t/a.png"), false, false);
    EXPECT_EQ(outcome.kind, HelperOutcome::Kind::failed);
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("could not start: ")))
        << outcome.message.toStdString();
}

TEST(RecognizerHelperLauncher, TheWatchdogEndsAChildThatHangs)
{
    QTemporaryDir folder;
    LinuxProcessLauncher launcher;
    VirtualScheduler scheduler;
    MainInbox main;
    // The stub uses `exec`, so `sleep` takes over the shell's process and the kill reaches the
    // process that hangs. Timer requests go through the inbox so that scheduling and advancing
    // both happen on the test thread. `delay` and `work` are copied because the posted function
    // outlives the call that received them.
    RecognizerHelperLauncher helper(
        {.launcher = launcher,
         .clock = scheduler,
         .after =
             [&](std::chrono::milliseconds delay, std::function<void()> work) {
                 main.post([&, delay, work] { scheduler.schedule(delay, work); });
             },
         .executable = writeStub(folder.path(), QStringLiteral("exec sleep 60"))});
    // `run` blocks until the child ends, so it needs a thread of its own. Without
    // `std::launch::async` the call could be deferred until `get`, and no timer would ever be
    // requested before that.
    auto run =
        std::async(std::launch::async, [&] { return helper.run(QStringLiteral("/t/a.png"), false, false); });
    // The timer has to be pending before time moves. If the clock were advanced first, the 150 s
    // would be counted from the later moment and the steps below would not reach the deadline.
    ASSERT_TRUE(waitUntil([&] {
        main.drain();
        return scheduler.pendingCount() == 1;
    }));
    // One second short of the limit, so the run must still be blocked. The 50 ms that follow are
    // real time, giving a premature kill the chance to show.
    scheduler.advance(149s);
    EXPECT_EQ(run.wait_for(50ms), std::future_status::timeout);
    // 149 s + 1 s reaches the 150 s limit exactly, and the virtual clock therefore yields
    // `totalMs=150000`.
    scheduler.advance(1s);
    const HelperOutcome outcome = run.get();
    EXPECT_EQ(outcome.kind, HelperOutcome::Kind::failed);
    // The two spaces enclose the child's error text, which is empty because the stub wrote
    // nothing.
    EXPECT_EQ(outcome.message, QStringLiteral("killed after 150s or crashed  totalMs=150000"));
}

// Builds the answer of a child that succeeded. `ms` is the recognition time the child claims for
// itself, independent of how far the virtual clock has moved.
QByteArray resultJson(const QString& text, double minConf = 0.9, int payloads = 0, int ms = 300)
{
    // `%3` stands twice, so one number fills both `barcodes` and `payloads`. The text is inserted
    // without JSON escaping and before the other values, so it must hold no quotes, backslashes or
    // `%1`-style markers.
    return QStringLiteral("{\"text\":\"%1\",\"textLines\":1,\"chars\":%2,\"barcodes\":%3,\"payloads\":%3,"
                          "\"minConf\":%4,\"rev\":503,\"ms\":%5,\"cpuMs\":10}")
        .arg(text)
        .arg(text.size())
        .arg(payloads)
        .arg(minConf)
        .arg(ms)
        .toUtf8();
}

// The recognizer over simulated children, with a log, an inbox and a list of what was delivered. A
// test ends children through `child(n)->finish(...)` and then calls `settle` to let the runs catch
// up.
struct RecognizerFixture : SimFixture {
    VirtualScheduler& scheduler = sim->scheduler;
    SimProcessLauncher& launcher = sim->launcher;
    DebugLog debugLog{platform()};
    MainInbox main;
    // Declared after the log and the inbox it refers to, so it is destroyed before them.
    TextRecognizer recognizer{{.launcher = launcher,
                               .scheduler = scheduler,
                               .paths = sim->paths,
                               .debugLog = debugLog,
                               .toMain = [this](std::function<void()> work) { main.post(std::move(work)); },
                               .bundleIdentifier = QStringLiteral("com.tervalin.Tervalin")}};
    std::mutex mutex;
    QStringList delivered;  // "<none>" for none

    RecognizerFixture() { debugLog.startLog(); }

    TextRecognizer::Completion record()
    {
        // An absent text is recorded too. A completion that found nothing thus counts as a
        // delivery and can be told from one that has not come.
        return [this](std::optional<QString> text) {
            std::lock_guard lock(mutex);
            delivered << text.value_or(QStringLiteral("<none>"));
        };
    }
    QStringList deliveries()
    {
        // Completions run inside this drain and take the same mutex, so it has to come before the
        // lock. It also means that polling this method is what lets deliveries happen.
        main.drain();
        std::lock_guard lock(mutex);
        return delivered;
    }
    // Children are numbered from 0 in the order of their launch, across warm-ups, captures and
    // retries.
    std::shared_ptr<SimProcessLauncher::Process> child(std::size_t index)
    {
        EXPECT_TRUE(waitUntil([&] { return launcher.launches().size() > index; })) << "child " << index;
        return launcher.launches().at(index);
    }
    void advance(std::chrono::milliseconds by)
    {
        // Timer requests still in the inbox must be scheduled at the present time. Advancing first
        // would move their deadlines back by the whole step.
        main.drain();
        scheduler.advance(by);
    }
    // Waits until the runs have taken in what the last step did: the number of children and of
    // deliveries stays as it is while the queues settle.
    void settle(std::size_t children, qsizetype deliveries)
    {
        // The counts only grow and are compared for equality, so one child or delivery too many
        // fails as surely as one too few. The wait ends at the first match; a late surplus is
        // caught by the next `settle`. `this->` is needed because the parameter hides the method.
        EXPECT_TRUE(waitUntil([&] {
            return launcher.launches().size() == children && this->deliveries().size() == deliveries;
        })) << "children "
            << launcher.launches().size() << " deliveries " << this->deliveries().size();
    }
    QString logText()
    {
        // Brings pending lines into the file before it is read. A run may still add lines
        // afterwards, so callers that expect a certain line poll this method.
        debugLog.flushLog();
        return QString::fromUtf8(
            readAll(debugLog.logsFolder().value_or(QString()) + QStringLiteral("/timeline-a.txt")));
    }
    QImage image() const
    {
        // The size shows up in the log lines as `px=120x40`.
        QImage picture(120, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    }
};

// One step of a race: virtual time passes, or a child ends with an answer.
struct Step {
    std::chrono::milliseconds advance{0};
    // -1 ends no child, so that the step only lets time pass.
    int child = -1;  // the launch to end
    QByteArray output;
    int status = 0;
    std::size_t children = 0;  // children started once the step has settled
    // Both counts are totals since the start of the case. A 1 repeated in a later step says that
    // nothing further was delivered.
    qsizetype deliveries = 0;
};

// The fast run starts once the accurate one has been busy for 1500 ms. In the third case the fast
// child ends at 1500 + 200 = 1700 ms, so its line says `totalMs=200`; the accurate child ends at
// 1700 + 2300 = 4000 ms and is only logged, with `fastUsed=1`. An accurate answer settles the race
// even when its text is empty, whereas a fast answer does so only when it is usable.
TEST(TextRecognizer, TheFirstUsableResultOfTheRaceIsDeliveredOnce)
{
    const QByteArray accurate = resultJson(QStringLiteral("accurate words here"));
    const QByteArray fast = resultJson(QStringLiteral("fast words here"));
    // The low confidence of 0.45 is what makes this answer unusable for the fast run.
    const QByteArray garbled = resultJson(QStringLiteral("fast w0rds"), 0.45);
    const QByteArray empty = resultJson(QString());
    struct Case {
        const char* name;
        // When set, child 0 belongs to the warm-up and child 1 is the capture's fast run. The
        // accurate run of the capture then never gets a child.
        bool warmUpFirst;
        std::vector<Step> steps;
        QString delivered;
        QStringList logged;  // patterns that the log holds
    } cases[] = {
        {"the accurate text before the fast run",
         false,
         {{300ms, 0, accurate, 0, 1, 1}, {2000ms, -1, {}, 0, 1, 1}},
         QStringLiteral("accurate words here"),
         {QStringLiteral(
             "DetectText recognizer helper totalMs=300 recognizerMs=300 .* px=120x40 .* rev=503$")}},
        {"no accurate text before the fast run",
         false,
         {{300ms, 0, empty, 0, 1, 1}, {2000ms, -1, {}, 0, 1, 1}},
         QStringLiteral("<none>"),
         {}},
        {"a usable fast text while the accurate run is busy",
         false,
         {{1500ms, -1, {}, 0, 2, 0}, {200ms, 1, fast, 0, 2, 1}, {2300ms, 0, accurate, 0, 2, 1}},
         QStringLiteral("fast words here"),
         {QStringLiteral("accurate recognizer still busy after 1500 ms, used the fast one totalMs=200 "),
          QStringLiteral("recognizer helper totalMs=4000 .* fastUsed=1$")}},
        {"an unusable fast text waits for the accurate one",
         false,
         {{1500ms, -1, {}, 0, 2, 0}, {200ms, 1, garbled, 0, 2, 0}, {2300ms, 0, accurate, 0, 2, 1}},
         QStringLiteral("accurate words here"),
         {QStringLiteral(
             "fast recognizer text looks garbled, still waiting for the accurate one minConf=0.45 ")}},
        {"a failed fast run waits for the accurate one",
         false,
         {{1500ms, -1, {}, 0, 2, 0}, {200ms, 1, {}, 3, 2, 0}, {2300ms, 0, empty, 0, 2, 1}},
         QStringLiteral("<none>"),
         {}},
        {"the accurate run ends while the fast child runs",
         false,
         {{1500ms, -1, {}, 0, 2, 0}, {100ms, 0, accurate, 0, 2, 1}, {100ms, 1, fast, 0, 2, 1}},
         QStringLiteral("accurate words here"),
         {}},
        // The warm-up holds the queue: the capture's accurate run waits, the fast one wins, and
        // the accurate item then starts no child.
        {"a capture queued behind a warm-up",
         true,
         {{1500ms, -1, {}, 0, 2, 0}, {200ms, 1, fast, 0, 2, 1}, {1000ms, 0, accurate, 0, 2, 1}},
         QStringLiteral("fast words here"),
         {QStringLiteral("warmup launch recognizer helper")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognizerFixture f;
        if (c.warmUpFirst)
            f.recognizer.recognizeAccurate(f.image(), QStringLiteral("warmup launch"), false, true, {});
        f.recognizer.recognize(f.image(), QStringLiteral("DetectText"), f.record());
        // The first child must have started before time moves, or its measured duration would fall
        // short of the exact `totalMs` in the patterns.
        f.settle(1, 0);
        for (const Step& step : c.steps) {
            // Time passes first, so the child ends at the new moment and its duration includes
            // this step.
            f.advance(step.advance);
            if (step.child >= 0)
                f.child(std::size_t(step.child))->finish({false, step.status}, step.output);
            f.settle(step.children, step.deliveries);
        }
        // Comparing the whole list checks the text and that there was a single delivery.
        EXPECT_EQ(f.deliveries(), QStringList{c.delivered});
        // The runs may still be writing their lines after the delivery.
        for (const QString& pattern : c.logged) {
            // With this option `$` matches at the end of each log line, not just at the end of the
            // log.
            const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
            EXPECT_TRUE(waitUntil([&] { return expression.match(f.logText()).hasMatch(); }))
                << pattern.toStdString() << "\n"
                << f.logText().toStdString();
        }
        // Every image file is gone once its child ended.
        EXPECT_TRUE(waitUntil([&] {
            return QDir(*f.sim->paths.temporaryFolder()).entryList({QStringLiteral("ocr-*")}).isEmpty();
        }));
        // The arguments start with `--ocr-helper` and the image path, so index 2 is the first
        // option. The last child is the accurate run in the first two cases and the fast one in
        // the others.
        EXPECT_EQ(f.launcher.launches().back()->request.arguments.value(2), QStringLiteral("--barcodes"));
    }
}

// A recognition error, which is exit status 2, is tried once more. The second one in a row ends
// the run with an empty delivery.
TEST(TextRecognizer, TwoRecognitionErrorsInARowGiveNothing)
{
    RecognizerFixture f;
    f.recognizer.recognizeAccurate(f.image(), QStringLiteral("EditorAreaOCR"), false, true, f.record());
    f.child(0)->finish({false, 2}, "{\"error\":\"first\",\"ms\":3}");
    f.child(1)->finish({false, 2}, "{\"error\":\"second\",\"ms\":3}");
    // Exactly two children: the second error starts no third attempt.
    f.settle(2, 1);
    EXPECT_EQ(f.deliveries(), QStringList{QStringLiteral("<none>")});
    // Equal arguments include the image path, so the retry works on the same file.
    EXPECT_EQ(f.launcher.launches().at(1)->request.arguments, f.launcher.launches().at(0)->request.arguments);
    const QString log = f.logText();
    EXPECT_TRUE(
        log.contains(QStringLiteral("EditorAreaOCR helper recognizer failed, trying once more error=first")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("EditorAreaOCR helper recognizer failed twice totalMs=0 px=120x40 error=second")));
}

// A decoded payload makes a result usable even at confidence 0. Otherwise the confidence, the
// characters and the language each have to pass, so Japanese text at 0.9 is turned down just like
// English text at 0.45.
TEST(TextRecognizer, FastResultsAreUsableWhenConfidentAndInAnExpectedLanguage)
{
    struct Case {
        const char* name;
        QString text;
        // Ordered comparisons with NaN are false, so a check that only rejects values below a
        // limit would let NaN through. The row with `quiet_NaN` pins that down.
        double minConf;
        qint64 payloads;
        bool usable;
    } cases[] = {
        {"confident English", QStringLiteral("Please send the invoice before Friday morning"), 0.9, 0, true},
        {"not confident", QStringLiteral("Please send the invoice before Friday morning"), 0.45, 0, false},
        {"a payload however unsure", QStringLiteral("https://example.org"), 0.0, 1, true},
        {"not a number", QStringLiteral("Please send the invoice"), std::numeric_limits<double>::quiet_NaN(),
         0, false},
        {"an unassigned code point", QStringLiteral("Please send") + QChar(0x0378), 0.9, 0, false},
        {"confidently Japanese",
         QStringLiteral("東京都の天気予報によると明日は雨が降るでしょう。傘を持って出かけてください。"), 0.9,
         0, false},
    };
    for (const Case& c : cases) {
        HelperResult result;
        result.text = c.text;
        result.minConf = c.minConf;
        result.payloads = c.payloads;
        EXPECT_EQ(TextRecognizer::isUsableFastResult(result), c.usable) << c.name;
    }
}

// The warm-up's triggers, its statistics line by duration, and a wake queued behind a capture.
TEST(TextRecognitionWarmup, RunsAtLaunchPeriodicallyAndAfterAWakeBehindOtherRuns)
{
    RecognizerFixture f;
    TextRecognitionWarmup warmup(f.recognizer, f.scheduler);
    warmup.start();
    // The launch warm-up is due 3 s after `start`: nothing at 2999 ms, one child a millisecond
    // later.
    f.advance(2999ms);
    EXPECT_TRUE(f.launcher.launches().empty());
    f.advance(1ms);
    const auto launch = f.child(0);
    EXPECT_FALSE(launch->request.arguments.contains(QStringLiteral("--barcodes")));
    launch->finish({false, 0}, resultJson(QStringLiteral("Warm up 12345"), 0.9, 0, 300));
    struct Case {
        int ms;
        // `line` is whether the run appears in the timeline log, and `notable` whether it appears
        // in the milestone log as well. Periodic runs of 700 ms leave no line, 1200 ms gives the
        // first and 2500 ms both. The launch and wake runs are logged although they report just
        // 300 ms.
        bool line, notable;
    } periodic[] = {{700, false, false}, {1200, true, false}, {2500, true, true}};
    // Each run has ended (its image file is gone) before time moves on.
    const auto ended = [&] {
        return waitUntil([&] {
            return QDir(*f.sim->paths.temporaryFolder()).entryList({QStringLiteral("ocr-*")}).isEmpty();
        });
    };
    ASSERT_TRUE(ended());
    // Index of the next child to start; 0 was the launch warm-up.
    std::size_t next = 1;
    for (const Case& c : periodic) {
        // One period. Each pass must bring exactly the next child in the numbering.
        f.advance(600s);
        f.child(next++)->finish({false, 0}, resultJson(QStringLiteral("Warm up 12345"), 0.9, 0, c.ms));
        ASSERT_TRUE(ended());
    }
    // A wake while a capture's accurate run is busy waits for it.
    f.recognizer.recognize(f.image(), QStringLiteral("DetectText"), f.record());
    // The periodic runs took children 1 to 3, so the capture is child 4 and `next` becomes 5.
    const auto capture = f.child(next++);
    warmup.run(QStringLiteral("wake"));
    // Still five children: the wake has been requested but waits in the queue.
    f.settle(next, 0);
    capture->finish({false, 0}, resultJson(QStringLiteral("captured text")));
    // Child 5 is the wake's run, which can start only now that the capture has ended.
    f.child(next)->finish({false, 0}, resultJson(QStringLiteral("Warm up 12345")));
    f.settle(next + 1, 1);

    const QRegularExpression wake(QStringLiteral("warmup wake recognizer helper"));
    // The wake runs last. Once its line is there, the earlier runs have logged theirs, and the
    // checks for absent lines below mean something.
    ASSERT_TRUE(waitUntil([&] { return wake.match(f.logText()).hasMatch(); }));
    const QString log = f.logText();
    f.debugLog.flushLog();
    const QString milestones = QString::fromUtf8(
        readAll(f.debugLog.logsFolder().value_or(QString()) + QStringLiteral("/milestone-a.txt")));
    EXPECT_TRUE(log.contains(QStringLiteral("warmup launch recognizer helper totalMs=")));
    for (const Case& c : periodic) {
        // `totalMs` is 0 because no virtual time passes between the start and the end of these
        // children, while `recognizerMs` repeats the number the child reported.
        const QString line =
            QStringLiteral("warmup periodic recognizer helper totalMs=0 recognizerMs=%1 ").arg(c.ms);
        EXPECT_EQ(log.contains(line), c.line) << c.ms;
        EXPECT_EQ(milestones.contains(line), c.notable) << c.ms;
    }
    // Warm-up texts reach no completion; only the capture's text is delivered.
    EXPECT_EQ(f.deliveries(), QStringList{QStringLiteral("captured text")});
}

// Both runs end at the same moment on real threads and processes: one delivery, every time.
TEST(TextRecognizer, BothRunsFinishingTogetherDeliverOnce)
{
    QTemporaryDir folder;
    // Both stubs loop until this file exists, so creating it releases them at nearly the same
    // moment.
    const QString go = folder.filePath(QStringLiteral("go"));
    // The stub tells the two runs apart by `--fast`. Its confidence of 0.9 makes the fast text
    // usable, so either run may win.
    const QString stub =
        writeStub(folder.path(), QStringLiteral("while [ ! -e '%1' ]; do sleep 0.01; done\n"
                                                "case \"$*\" in *--fast*) t=fast;; *) t=accurate;; esac\n"
                                                "printf '{\"text\":\"%s words here\",\"minConf\":0.9}' $t")
                                     .arg(go));
    SimFixture sim;
    LinuxProcessLauncher launcher;
    DebugLog debugLog{sim.platform()};
    MainInbox main;
    TextRecognizer recognizer({.launcher = launcher,
                               .scheduler = sim.sim->scheduler,
                               .paths = sim.sim->paths,
                               .debugLog = debugLog,
                               .toMain = [&](std::function<void()> work) { main.post(std::move(work)); },
                               .bundleIdentifier = QStringLiteral("com.tervalin.Tervalin"),
                               .executable = stub});
    // Which process finishes first varies from round to round, and ten rounds give both orders a
    // chance.
    for (int round = 0; round < 10; ++round) {
        // A file left over from the round before would let the children run straight through.
        QFile::remove(go);
        std::atomic<int> calls{0};
        recognizer.recognize(QImage(20, 20, QImage::Format_RGB32), QStringLiteral("DetectText"),
                             [&](std::optional<QString> text) {
                                 EXPECT_TRUE(text.has_value());
                                 ++calls;
                             });
        // Puts the timer for the fast run on the scheduler, so that the 1500 ms below set it off.
        main.drain();
        sim.sim->scheduler.advance(1500ms);
        // Both children are waiting for the same file.
        ASSERT_TRUE(waitUntil([&] {
            return QDir(*sim.sim->paths.temporaryFolder()).entryList({QStringLiteral("ocr-*")}).size() == 2;
        }));
        writeAll(go, "1");
        // The completion refers to `calls`, which lives for one round. Waiting for both image
        // files to go makes sure that both children have ended before the round does.
        ASSERT_TRUE(waitUntil([&] {
            main.drain();
            return calls > 0 &&
                   QDir(*sim.sim->paths.temporaryFolder()).entryList({QStringLiteral("ocr-*")}).isEmpty();
        }));
        // Runs a second completion that may have been posted after the last poll, so that the
        // count below would reveal it.
        main.drain();
        EXPECT_EQ(calls, 1) << "round " << round;
    }
}

}  // namespace
