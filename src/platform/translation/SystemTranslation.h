#pragma once

#include "base/Result.h"

#include <QString>

#include <functional>

// What the system's translation service gave back: the translation and the languages it
// translated from and to, as identifiers ("de", "en-US", "zh-Hant").
struct SystemTranslationResponse {
    QString targetText;
    QString sourceLanguage;
    QString targetLanguage;
};

using SystemTranslationResult = Result<SystemTranslationResponse>;

// The desktop's own translation service, one text at a time. Safe from any thread.
class SystemTranslation {
public:
    using Queue = std::function<void(std::function<void()>)>;

    virtual ~SystemTranslation() = default;

    // Whether this computer has such a service at all.
    virtual bool isAvailable() const = 0;
    // Translates `text` into `targetLanguage` (an identifier; empty: the service chooses) from
    // the language it detects. The completion runs once, on `queue`; a failure carries the
    // service's own description.
    virtual void translate(const QString& text, const QString& targetLanguage, Queue queue,
                           std::function<void(SystemTranslationResult)> completion) = 0;
};
