#pragma once

#include "base/AtomicSnapshot.h"
#include "platform/targets/InputTargets.h"
#include "platform/targets/TargetProcesses.h"
#include "platform/workspace/linux/X11Display.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <sys/types.h>

// The targets on X11, followed by a thread with its own connection to the display: the focus
// from the root window's _NET_ACTIVE_WINDOW, the window under the pointer whenever the pointer
// moves or windows come, go or move. A move of a resting pointer is heard as the display's raw
// motion; while it moves, it is asked about once per pointerInterval instead (its moves are not
// heard meanwhile), until an answer finds it where the last one did. The process of each
// top-level window is kept until the window goes; each process's application identifier, its
// parent and its process group are looked up on this thread too, and published for the readers
// that match events to applications.
//
// When the display stops answering, readers go on with the last published targets, and the log
// says so once they are older than `staleAfter`, and again when the display answers.
class X11InputTargets final : public InputTargets {
public:
    struct Options {
        std::chrono::milliseconds staleAfter{250};
        // The pointer is asked about at most once in this time: moves that come meanwhile
        // make one question when it is over. Far below the time between reaching a window and
        // clicking in it, and one frame of a 60 Hz screen, as the compositors' trackers report
        // the cursor; a mouse reporting at 1 kHz would otherwise cost a question a move. The
        // answer is read at the next wake-up, when the interval is over: a moving pointer wakes
        // the thread once an interval, and the targets are up to one interval older.
        std::chrono::milliseconds pointerInterval{16};
        // The application identifier of a process, its parent and its process group, each
        // called on the tracker's thread; an absent one answers none.
        std::function<std::optional<QString>(pid_t)> application;
        std::function<std::optional<pid_t>(pid_t)> parent;
        std::function<std::optional<pid_t>(pid_t)> group;
    };

    // Starts following the display named by $DISPLAY; none when there is none to open.
    static std::unique_ptr<X11InputTargets> start(Options options);
    ~X11InputTargets() override;
    X11InputTargets(const X11InputTargets&) = delete;
    X11InputTargets& operator=(const X11InputTargets&) = delete;

    InputTargetsSnapshot current() const override;
    bool process(qint32 processId, TargetProcess& out) const override;
    void setNewTargetHeard(std::function<void(qint32)> heard) const override;
    // How many answers were published; tests wait on it.
    quint64 answers() const { return m_answers.load(); }

private:
    X11InputTargets(X11Display display, Options options);
    void run();
    void selectNotices();
    // Starts or stops hearing the display's raw motion (sent with the next request).
    void hearMoves(bool hear);
    // Takes the notices that came (reading the display once when `readDisplay`, else only those
    // an earlier read took in); returns false when the connection broke.
    bool takeNotices(bool readDisplay);
    // Asks about the focus (and waits for the answer) and about the pointer (its answer read
    // at the next wake-up), as wanted.
    void refresh();
    void takePointerAnswer();
    void publish();
    // The reply to a request, waiting on the display (and logging a long wait); none on an
    // error, a broken connection or a stop. `sentJustNow`: the request was the last sent and
    // nothing was read since.
    void* await(unsigned int sequence, bool sentJustNow = false);
    qint32 processOf(quint32 topLevel);
    void fillApplication(InputTarget& target);
    void forget(quint32 window);

    std::optional<X11Display> m_display;
    Options m_options;
    int m_stop = -1;  // an eventfd that stops the thread
    std::atomic<bool> m_stopping{false};
    AtomicSnapshot<InputTargetsSnapshot> m_published;
    std::atomic<quint64> m_answers{0};
    std::thread m_thread;

    // Tracker thread only.
    quint32 m_pidAtom = 0;
    quint32 m_activeAtom = 0;
    quint8 m_inputOpcode = 0;
    bool m_hearingMoves = false;  // the display's raw motion is selected
    bool m_wantPointer = true;
    bool m_wantFocus = true;
    bool m_stalled = false;
    std::chrono::steady_clock::time_point m_pointerAskedAt{};
    std::optional<unsigned int> m_pointerQuestion;  // the sequence of the pointer question unanswered
    InputTargetsSnapshot m_targets;
    struct Known {
        quint32 window = 0;
        qint32 pid = 0;
    };
    std::array<Known, 64> m_known{};
    std::size_t m_nextKnown = 0;
    TargetProcesses m_processes;
};
