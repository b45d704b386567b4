// Sends arbitrary clipboard data in arbitrary pieces through the two readers of large copies:
// the X11 incremental transfer (each piece a new value of a property, an empty one ending it)
// and the Wayland pipe (pieces written until the owner closes it). Checks that each gives the
// pieces in order, whole, or nothing once they pass the size limit.

#include "FuzzCheck.h"
#include "platform/clipboardmonitor/linux/ClipboardPipe.h"
#include "platform/clipboardmonitor/linux/IncrementalTransfer.h"

#include <csignal>
#include <cstdint>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The input: a byte for the limit (in 64-byte steps), then pieces, each a length byte and that
// many bytes (fewer at the end).
struct Transfer {
    qsizetype limit = 0;
    QList<QByteArray> pieces;
};

Transfer transferOf(const std::uint8_t* data, std::size_t size)
{
    Transfer transfer;
    transfer.limit = qsizetype(data[0]) * 64;
    for (std::size_t at = 1; at < size;) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        transfer.pieces << QByteArray(reinterpret_cast<const char*>(data + at + 1), qsizetype(length));
        at += 1 + length;
    }
    return transfer;
}

void checkIncremental(const Transfer& transfer)
{
    IncrementalTransfer incremental(transfer.limit);
    QByteArray sent;
    for (const QByteArray& piece : transfer.pieces) {
        const IncrementalTransfer::Step step = incremental.add(piece);
        if (piece.isEmpty()) {
            check(step == IncrementalTransfer::Step::done, "an empty piece ends the transfer");
            check(incremental.take() == sent, "the transfer gives every piece in order");
            return;
        }
        sent += piece;
        if (sent.size() > transfer.limit) {
            check(step == IncrementalTransfer::Step::tooLarge, "a transfer over the limit is refused");
            return;
        }
        check(step == IncrementalTransfer::Step::more, "a piece within the limit is taken");
    }
}

void checkPipe(const Transfer& transfer)
{
    int ends[2];
    check(::pipe2(ends, O_CLOEXEC) == 0, "a pipe");
    std::thread owner([&transfer, in = ends[1]] {
        for (const QByteArray& piece : transfer.pieces) {
            // The reader stops reading (and closes its end) once the data is too large.
            if (!piece.isEmpty() && ::write(in, piece.constData(), std::size_t(piece.size())) < 0)
                break;
        }
        ::close(in);
    });
    const std::optional<QByteArray> read = ClipboardPipe::readAll(ends[0], 5000, transfer.limit);
    owner.join();
    const QByteArray sent = transfer.pieces.join();
    if (sent.size() > transfer.limit)
        check(!read, "data over the limit is refused");
    else
        check(read && *read == sent, "the pipe gives every piece in order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The owner writes into a pipe the reader may have closed.
    static const bool ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    check(ignored, "SIGPIPE is ignored");
    if (size < 1)
        return 0;
    const Transfer transfer = transferOf(data, size);
    checkIncremental(transfer);
    checkPipe(transfer);
    return 0;
}
