#pragma once

#include "base/Result.h"
#include "platform/network/Network.h"
#include "textrecognition/translation/TranslationProvider.h"

#include <QString>

#include <functional>

// The translation in an AI provider's reply, or the message of its failure in the user's
// language (the text the popover shows; a provider's own error message passes as it came).
// `logLine` is given the debug-log lines that say what the user's text does not: the client's
// own cause of a failed request or an unreadable reply, why OpenRouter's reply held no text.
Result<QString> readTranslationReply(TranslationProvider provider, const NetworkResult& result,
                                     const QString& model, const std::function<void(const QString&)>& logLine);
