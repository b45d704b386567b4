// Feeds arbitrary output of the text-recognition child, with each way the child can end, to
// the reader of its answer, and checks that the way it ended decides the outcome.

#include "FuzzCheck.h"
#include "textrecognition/RecognizerHelper.h"

#include <cstdint>

// The first byte chooses how the child ended (a signal, exit 0, exit 2 or another status); the
// rest is what it wrote.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t head = data[0];
    Termination termination;
    termination.signalled = (head & 3) == 3;
    termination.code = termination.signalled ? 9 : (head & 3) == 0 ? 0 : (head & 3) == 1 ? 2 : int(head >> 2);
    const QByteArray output(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const HelperOutcome outcome = helperOutcome(termination, output, 1234, std::chrono::seconds(150));
    using Kind = HelperOutcome::Kind;
    if (termination.signalled) {
        check(outcome.kind == Kind::failed, "a killed child never counts as done");
    } else if (termination.code == 0) {
        check(outcome.kind != Kind::recognitionError, "exit 0 is a result or a failure");
        if (outcome.kind == Kind::done)
            check(outcome.result.totalMs == 1234, "the parent's time is kept");
    } else if (termination.code == 2) {
        check(outcome.kind == Kind::recognitionError, "exit 2 is a recognition error");
    } else {
        check(outcome.kind == Kind::failed, "any other status is a failure");
    }
    if (outcome.kind == Kind::failed)
        check(outcome.message.endsWith(QStringLiteral(" totalMs=1234")), "a failure names the time taken");
    return 0;
}
