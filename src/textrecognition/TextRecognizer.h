#pragma once

#include "actions/ActionShell.h"
#include "base/SerialQueue.h"
#include "textrecognition/RecognizerHelper.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class DebugLog;
class Paths;
class QThreadPool;
class Scheduler;

// The one door to text recognition. Recognition runs in a child process of the program over a
// PNG file written for it (RecognizerHelperLauncher), never in this process.
//
// recognize() races two runs of the same image: the accurate run at once on the recogniser's
// serial queue, and 1.5 s later, when nothing was delivered by then, the fast run on a pool
// of its own, whose text counts only when it looks usable. The first delivery wins; the
// completion is called exactly once. The accurate runs of every caller (captures, the
// annotation editor, the warm-up) take turns on the serial queue, in the order queued.
class TextRecognizer final : public ScreenTextRecognizer {
public:
    using Completion = std::function<void(std::optional<QString>)>;

    // One request's hand-over: the first deliver() calls the completion (outside the lock),
    // later ones drop their result. Shared by the request's runs; safe from any thread.
    class Delivery {
    public:
        explicit Delivery(Completion completion) : m_completion(std::move(completion)) {}
        // True when this call was the first and the completion ran.
        bool deliver(std::optional<QString> text);
        bool isDelivered() const;

    private:
        mutable std::mutex m_mutex;
        bool m_delivered = false;
        Completion m_completion;
    };

    struct Services {
        ProcessLauncher& launcher;
        Scheduler& scheduler;  // delays on the main thread; its clock from any thread
        const Paths& paths;    // the private temporary folder for the image files
        DebugLog& debugLog;
        // Runs work on a later turn of the main thread.
        std::function<void(std::function<void()>)> toMain;
        QString bundleIdentifier;
        QString executable = QStringLiteral("/proc/self/exe");
        std::chrono::seconds watchdog = std::chrono::seconds(150);
    };

    static constexpr std::chrono::milliseconds kFastDelay{1500};
    static constexpr double kUsableConfidence = 0.5;

    explicit TextRecognizer(Services services);
    ~TextRecognizer() override;  // waits for the runs in progress

    // The capture actions' door: both runs, barcodes on, the accurate run verbose; `done` runs
    // once on the main thread with the text, or none.
    void recognize(const QImage& image, const QString& tag, Completion done) override;
    // The accurate run alone (the warm-up); `completion` runs once on the recogniser's queue.
    void recognizeAccurate(const QImage& image, const QString& tag, bool barcodes, bool verbose,
                           Completion completion);
    // Queues the accurate run of `delivery`'s request on the recogniser's queue and returns at
    // once. When it comes to run and the delivery was already made, it starts no child;
    // otherwise it delivers its text, or none, through `delivery`, on the recogniser's queue.
    void runAccurateIfUndelivered(std::shared_ptr<Delivery> delivery, const QImage& image, const QString& tag,
                                  bool barcodes, bool verbose);

    // The fast run's test: a barcode payload, or a confident text in an expected script and
    // language.
    static bool isUsableFastResult(const HelperResult& result, QString* reason = nullptr);

private:
    void accurateWork(const std::shared_ptr<Delivery>& delivery, const QImage& image, const QString& tag,
                      bool barcodes, bool verbose);
    void fastWork(const std::shared_ptr<Delivery>& delivery, const QImage& image, const QString& tag,
                  bool barcodes);
    std::optional<QString> recognizeWithHelper(const QImage& image, const QString& tag, bool barcodes,
                                               bool verbose, const Delivery& delivery);
    std::optional<QString> writeTemporaryPNG(const QImage& image) const;

    Services m_services;
    RecognizerHelperLauncher m_helper;
    std::unique_ptr<QThreadPool> m_fastPool;
    std::shared_ptr<TextRecognizer*> m_self;
    // Last: destroyed first, so that its queued runs end while the rest still exists.
    std::unique_ptr<SerialQueue> m_queue;
};
