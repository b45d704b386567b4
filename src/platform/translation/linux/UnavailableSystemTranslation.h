#pragma once

#include "platform/translation/SystemTranslation.h"

// Linux desktops have no translation service of their own: never available, and every request
// fails.
class UnavailableSystemTranslation final : public SystemTranslation {
public:
    bool isAvailable() const override { return false; }
    void translate(const QString& text, const QString& targetLanguage, Queue queue,
                   std::function<void(SystemTranslationResult)> completion) override
    {
        queue([completion = std::move(completion)] {
            completion(SystemTranslationResult::failure(QStringLiteral("no system translation service")));
        });
    }
};
