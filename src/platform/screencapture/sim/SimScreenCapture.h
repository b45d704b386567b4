#pragma once

#include "platform/screencapture/ScreenCapture.h"

#include <QImage>

#include <deque>

// Holds each capture until the test ends it with the outcome it wants.
class SimScreenCapture final : public ScreenCapture {
public:
    struct Request {
        CaptureKind kind;
        QString path;
        CaptureDone done;
    };

    void capture(CaptureKind kind, const QString& path, CaptureDone done) override
    {
        pending.push_back({kind, path, std::move(done)});
    }

    // Ends the oldest pending capture. Saved writes `image` as a PNG at its path first, unless
    // `writeFile` is false (a capture that claims success but leaves no file).
    void finish(const CaptureOutcome& outcome, const QImage& image = {}, bool writeFile = true);

    std::deque<Request> pending;
};
