#pragma once

#include "base/Result.h"
#include "platform/network/Network.h"
#include "textrecognition/translation/TranslationProvider.h"

#include <QString>

#include <functional>

// The translation in an AI provider's reply, or the message of its failure (the text the
// popover shows). `noText` is given the debug-log line that says why OpenRouter's reply held no
// text.
Result<QString> readTranslationReply(TranslationProvider provider, const NetworkResult& result,
                                     const QString& model, const std::function<void(const QString&)>& noText);
