/*
 * Starts the program again as a recognition child and turns its ending into one HelperOutcome. The
 * launcher builds the command, arranges a delayed termination, then blocks while it reads the
 * output and waits for the exit status. Both go with the measured time to helperOutcome, which
 * works from its arguments alone and touches no service.
 */
#include "textrecognition/RecognizerHelper.h"

#include "json/JsonParser.h"
#include "json/JsonValue.h"

#include <memory>

namespace {

// A missing count reads as 0 and does not make the run fail.
qint64 integerMember(const JsonObject& object, const char* key)
{
    return object.value(key).toInt64().value_or(0);
}

}  // namespace

HelperOutcome helperOutcome(const Termination& termination, const QByteArray& output, qint64 totalMs,
                            std::chrono::seconds watchdog)
{
    // Stays empty when the output is no JSON object. A crashed child then simply has no error
    // text, and an exit with 0 is reported as having no result.
    JsonObject object;
    if (const Result<JsonValue> parsed = JsonParser::parse(QByteArrayView(output));
        parsed && parsed->isObject())
        object = *parsed->object();
    const std::optional<QString> error = object.value("error").toString();
    const QString total = QStringLiteral(" totalMs=") + QString::number(totalMs);
    if (termination.signalled)
        return HelperOutcome::failed(QStringLiteral("killed after %1s or crashed ").arg(watchdog.count()) +
                                     error.value_or(QString()) + total);
    switch (termination.code) {
    case 0: {
        // The one member that must be present. An empty text is a valid answer for an image
        // without writing.
        const std::optional<QString> text = object.value("text").toString();
        if (!text)
            return HelperOutcome::failed(QStringLiteral("exit=0 no result") + total);
        HelperResult result;
        result.text = *text;
        result.textLines = integerMember(object, "textLines");
        result.chars = integerMember(object, "chars");
        result.barcodes = integerMember(object, "barcodes");
        result.payloads = integerMember(object, "payloads");
        result.minConf = object.value("minConf").toDouble().value_or(0);
        result.rev = integerMember(object, "rev");
        result.recognizerMs = integerMember(object, "ms");
        result.cpuMs = integerMember(object, "cpuMs");
        result.totalMs = totalMs;
        return HelperOutcome::done(std::move(result));
    }
    case 2:
        return HelperOutcome::recognitionError(error.value_or(QStringLiteral("unknown")), totalMs);
    // Status 1, an unreadable image, ends up here as well and so is not treated as an engine
    // error.
    default:
        return HelperOutcome::failed(QStringLiteral("exit=") + QString::number(termination.code) + u' ' +
                                     error.value_or(QString()) + total);
    }
}

HelperOutcome RecognizerHelperLauncher::run(const QString& imagePath, bool barcodes, bool fast) const
{
    const MonotonicTime start = m_services.clock.monotonicNow();
    LaunchRequest request{m_services.executable, {QStringLiteral("--ocr-helper"), imagePath}, {}};
    if (barcodes)
        request.arguments << QStringLiteral("--barcodes");
    if (fast)
        request.arguments << QStringLiteral("--fast");
    request.captureStandardOutput = true;
    // The engine's thread pool on one thread: under load, more threads made a run take minutes
    // instead of a second.
    request.environment = {QStringLiteral("OMP_THREAD_LIMIT=1")};
    Result<std::shared_ptr<LaunchedProcess>> launched = m_services.launcher.launch(request);
    if (!launched)
        return HelperOutcome::failed(QStringLiteral("could not start: ") + launched.message());
    // Shared with the watchdog's closure, which keeps the process object alive until the delay is
    // over, even when run() has long returned.
    const std::shared_ptr<LaunchedProcess> process = launched.value();
    // Not cancelled when the child ends first; it then finds the process ended.
    m_services.after(m_services.watchdog, [process] {
        if (process->isRunning())
            process->terminate();
    });
    // The output is read before waiting, because a child blocked on a full pipe could not finish.
    const QByteArray output = process->readStandardOutput(kOutputLimit);
    const Termination termination = process->waitForTermination();
    const qint64 totalMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_services.clock.monotonicNow() - start)
            .count();
    return helperOutcome(termination, output, totalMs, m_services.watchdog);
}
