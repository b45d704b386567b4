#pragma once

#include "platform/launcher/ProcessLauncher.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A sample of a process's call stacks over a few seconds.
struct SampleRequest {
    qint64 pid = 0;
    int seconds = 3;
    // The process may end while it is sampled; what was gathered is still written.
    bool mayDie = true;
    QString file;  // where the report is written
};

// Takes stack samples of a process and writes them as a text report with a "Sort by top of
// stack" section (one frame a line: the function, two blanks, "(in IMAGE)" and the sample
// count as the last word) and thread header lines ("Thread_" + the thread's system-wide
// identifier, then ":" and its name). The run behaves like a child process: it can be asked
// whether it still runs and be terminated, and it reports a termination status, 0 when the
// report was written.
class StackSampler {
public:
    virtual ~StackSampler() = default;
    virtual Result<std::shared_ptr<LaunchedProcess>> start(const SampleRequest& request,
                                                           ExitHandler onFinished) = 0;
    // Functions of this platform that, at the top of a stack, mean the thread is waiting.
    virtual QStringList waitingFrames() const = 0;
};

// One thread's stack as one snapshot saw it, innermost frame first.
struct SampledFrame {
    QString symbol;
    QString image;
};
struct SampledThread {
    quint64 id = 0;
    QString name;
    std::vector<SampledFrame> frames;
};

// The report of a run: the snapshots summed per thread (its most frequent stack as a call
// graph) and per top-of-stack frame.
QString stackSampleReport(const SampleRequest& request, const QString& processName,
                          const std::vector<std::vector<SampledThread>>& snapshots);
