#pragma once

#include <QString>

#include <functional>

// What a capture takes: an area the user chooses on the screen, or the whole screen.
enum class CaptureKind { area, wholeScreen };

// How a capture ended: the PNG was written to the path; the user cancelled the selection; or
// the capture could not run or could not write (with the reason).
struct CaptureOutcome {
    enum class Kind { saved, cancelled, failed };
    Kind kind = Kind::failed;
    QString message;

    static CaptureOutcome saved() { return {Kind::saved, {}}; }
    static CaptureOutcome cancelled() { return {Kind::cancelled, {}}; }
    static CaptureOutcome failed(QString message) { return {Kind::failed, std::move(message)}; }
};

using CaptureDone = std::function<void(const CaptureOutcome& outcome)>;

// Screen capture into PNG files.
//
// Contract:
// - capture() returns at once; `done` runs exactly once, on the main thread, on a later turn
//   of the event loop, never inside capture().
// - saved means a PNG image was written at `path` (replacing what the caller had put there,
//   such as an empty file it created for the purpose); with cancelled or failed the file at
//   `path` is left as it was.
// - Several captures may be asked for; an interactive one that is still open makes a later
//   one fail.
// - Main thread only.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual void capture(CaptureKind kind, const QString& path, CaptureDone done) = 0;
};
