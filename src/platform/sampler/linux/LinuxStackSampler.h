#pragma once

#include "platform/sampler/StackSampler.h"

#include <vector>

class Paths;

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

// Samples through gdb: repeated batch attaches, each printing every thread's backtrace, for
// the requested seconds; the snapshots are summed into the report. The process allows its
// own descendants to attach (the kernel's restricted ptrace mode forbids it otherwise).
class GdbStackSampler final : public StackSampler {
public:
    GdbStackSampler(ProcessLauncher& launcher, const Paths& paths, QString gdb = QStringLiteral("/usr/bin/gdb"));

    Result<std::shared_ptr<LaunchedProcess>> start(const SampleRequest& request, ExitHandler onFinished) override;
    QStringList waitingFrames() const override;

    // The threads of one "thread apply all bt" output.
    static std::vector<SampledThread> parseBacktraces(const QString& gdbOutput);
    static QString report(const SampleRequest& request, const QString& processName,
                          const std::vector<std::vector<SampledThread>>& snapshots);

private:
    ProcessLauncher& m_launcher;
    const Paths& m_paths;
    QString m_gdb;
};
