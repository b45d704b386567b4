#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// A one-time hand-over of a recognition result. Whoever delivers first marks it delivered and
// calls the completion once, outside the lock; every later delivery is dropped. Safe from any
// thread.
struct TextRecognizerDelivery {
    explicit TextRecognizerDelivery(std::function<void(std::optional<QString>)> completion)
        : completion(std::move(completion))
    {}

    // True when this call delivered; the completion has then run on the calling thread.
    bool deliver(std::optional<QString> text)
    {
        {
            std::lock_guard guard(lock);
            if (delivered)
                return false;
            delivered = true;
        }
        if (completion)
            completion(std::move(text));
        return true;
    }

    bool isDelivered() const
    {
        std::lock_guard guard(lock);
        return delivered;
    }

    mutable std::mutex lock;
    bool delivered = false;
    std::function<void(std::optional<QString>)> completion;
};

// The one operation of the text recogniser that the annotation editor uses: the accurate pass
// over one image. The recogniser registers its implementation at start-up; until then the
// editor finds none and reports that no text was found.
class EditorTextRecognizer {
public:
    virtual ~EditorTextRecognizer() = default;

    // Returns at once. On the recogniser's own serial queue, one image after another: when
    // `delivery` has already delivered, does nothing; otherwise recognises `image` accurately
    // and, unless the delivery was delivered meanwhile, delivers the text, or none when the
    // recognition failed or found no text. `tag` starts the recogniser's log lines;
    // `detectBarcodes` asks for barcodes too; `verboseStatistics` logs the timing of every run.
    // Failures are logged by the recogniser and reach the caller only as none.
    virtual void runAccurateIfUndelivered(std::shared_ptr<TextRecognizerDelivery> delivery,
                                          const QImage& image, const QString& tag, bool detectBarcodes,
                                          bool verboseStatistics) = 0;
};
