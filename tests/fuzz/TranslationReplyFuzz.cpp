// Feeds arbitrary answers of the AI translation providers (any status, any body) to the reader
// of their replies, and checks that only a successful status gives a translation, that a
// translation is never blank, and that every failure has a message to show.

#include "FuzzCheck.h"
#include "textrecognition/translation/TranslationReply.h"

#include <cstdint>

// The first byte chooses the provider (its low three bits) and the status (200, 204, 299,
// 400, 429, 500, 301 or 199 by the next three); the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto& providers = TranslationProviders::all();
    const TranslationProvider provider = providers[std::size_t(data[0] & 7) % providers.size()];
    static constexpr int statuses[] = {200, 204, 299, 400, 429, 500, 301, 199};
    NetworkResponse response;
    response.status = statuses[(data[0] >> 3) & 7];
    response.body = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    int notes = 0;
    bool noText = false;
    const Result<QString> reply =
        readTranslationReply(provider, NetworkResult(response), QStringLiteral("model"), [&](const QString& line) {
            ++notes;
            if (line.startsWith(QStringLiteral("Translate no text "))) {
                noText = true;
                check(line.startsWith(QStringLiteral("Translate no text model=model ")), "the note names the model");
            } else {
                check(line.startsWith(QStringLiteral("Translate reply unreadable: ")),
                      "any other note says why the reply could not be read");
            }
        });
    if (reply) {
        check(response.status >= 200 && response.status <= 299, "only a successful status translates");
        check(!reply->isEmpty() && *reply == reply->trimmed(), "a translation is trimmed and never blank");
        check(notes == 0, "a translation needs no note");
    } else {
        check(!reply.message().isEmpty(), "every failure has a message");
    }
    check(notes <= 1, "one note at most");
    check(!noText || provider == TranslationProvider::openrouter, "only OpenRouter's silence is noted");
    check(!noText || !reply, "a reply with no text is a failure");
    return 0;
}
