/*
 * Turns the snapshots of a sampling run into the text report. One pass counts, per thread, how
 * often each whole stack occurred and, across threads, how often each frame was innermost; the
 * call graph is then printed from the first table and the top-of-stack list from the second.
 * Ordered maps keep threads sorted by id and make equal input give equal text.
 */
#include "platform/sampler/StackSampler.h"

#include <algorithm>
#include <map>

QString stackSampleReport(const SampleRequest& request, const QString& processName,
                          const std::vector<std::vector<SampledThread>>& snapshots)
{
    struct ThreadSummary {
        QString name;
        int samples = 0;
        std::map<QString, int> stacks;  // joined frames -> count
    };
    std::map<quint64, ThreadSummary> threads;
    std::map<QString, int> tops;  // "symbol  (in image)" -> count
    for (const auto& snapshot : snapshots) {
        for (const SampledThread& thread : snapshot) {
            ThreadSummary& summary = threads[thread.id];
            // An empty name in a later snapshot does not erase one already known.
            if (!thread.name.isEmpty())
                summary.name = thread.name;
            ++summary.samples;
            QStringList frames;
            for (const SampledFrame& frame : thread.frames)
                frames << frame.symbol + QStringLiteral("  (in ") + frame.image + QLatin1Char(')');
            // A thread without frames is counted under the empty key: it adds to the samples but
            // not to `tops`.
            ++summary.stacks[frames.join(QLatin1Char('\n'))];
            if (!thread.frames.empty())
                ++tops[frames.first()];
        }
    }
    QString out;
    out += QStringLiteral("Analysis of sampling %1 (pid %2) every few milliseconds\n")
               .arg(processName)
               .arg(request.pid);
    out += QStringLiteral("Process:         %1 [%2]\n").arg(processName).arg(request.pid);
    out += QStringLiteral("Duration:        %1 seconds\n").arg(request.seconds);
    out += QStringLiteral("Samples:         %1\n\n").arg(snapshots.size());
    out += QStringLiteral("Call graph:\n");
    for (const auto& [id, summary] : threads) {
        out += QStringLiteral("    %1 Thread_%2").arg(summary.samples).arg(id);
        if (!summary.name.isEmpty())
            out += QStringLiteral(": ") + summary.name;
        out += QLatin1Char('\n');
        // The stack seen most often, outermost frame first as a call graph reads.
        auto common = std::max_element(summary.stacks.begin(), summary.stacks.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        // When the empty stack is the most frequent, the thread gets its header line only. On a
        // tie the stack that sorts first is taken.
        if (common == summary.stacks.end() || common->first.isEmpty())
            continue;
        QStringList frames = common->first.split(QLatin1Char('\n'));
        std::reverse(frames.begin(), frames.end());
        QString indent = QStringLiteral("      + ");
        for (const QString& frame : frames) {
            // Each line carries the count of the whole stack: with 10 samples split 6 and 4, the
            // header says 10 and the frames say 6.
            out += indent + QString::number(common->second) + QLatin1Char(' ') + frame + QLatin1Char('\n');
            // Inserted before the last blank, so the '+' stays in its column and each deeper frame
            // moves one to the right.
            indent.insert(indent.size() - 1, QLatin1Char(' '));
        }
    }
    out += QStringLiteral("\nSort by top of stack, same collapsed:\n");
    std::vector<std::pair<QString, int>> sorted(tops.begin(), tops.end());
    // Stable, so frames with equal counts keep the map's alphabetical order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [frame, count] : sorted) {
        // Longer frames are padded no further but not cut either; the two blanks keep the count a
        // separate last word.
        out += QStringLiteral("        ") + frame.leftJustified(70) + QStringLiteral("  ") +
               QString::number(count) + QLatin1Char('\n');
    }
    out += QStringLiteral("\nSample analysis of process %1 written to file %2\n")
               .arg(request.pid)
               .arg(request.file);
    return out;
}
