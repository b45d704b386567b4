#pragma once

#include "base/Scheduler.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class TextRecognizer;

// Keeps the recogniser's child and its data warm: one accurate recognition of a small sample
// image 3 s after start(), every 600 s, and after every wake, each queued behind any
// recognition in progress. The results are dropped; the debug log keeps their lines. Main
// thread only.
class TextRecognitionWarmup {
public:
    TextRecognitionWarmup(TextRecognizer& recognizer, Scheduler& scheduler);
    ~TextRecognitionWarmup();

    void start();
    // "launch", "periodic" or "wake"; only the periodic one is not verbose.
    void run(const QString& reason);

    // White 200 × 40 with "Warm up 12345" in black; none when it cannot be drawn.
    static std::optional<QImage> makeWarmupImage();

private:
    TextRecognizer& m_recognizer;
    Scheduler& m_scheduler;
    Timer m_timer;
    std::optional<QImage> m_sampleImage;
    std::shared_ptr<TextRecognitionWarmup*> m_self;
};
