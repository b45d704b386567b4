/*
 * Wraps the CLD2 detector to name a text's main language, and separately checks for unassigned
 * code points.
 */
#include "textrecognition/LanguageGuess.h"

#include <QList>

#include <cld2/public/compact_lang_det.h>

std::optional<LanguageGuess> dominantLanguage(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language languages[3];
    int percents[3] = {0, 0, 0};
    int textBytes = 0;
    bool reliable = false;
    // The text is passed as plain text, not HTML. The first entry is the top language; 87 percent
    // becomes 0.87.
    CLD2::DetectLanguageSummary(utf8.constData(), int(utf8.size()), true, languages, percents, &textBytes,
                                &reliable);
    if (languages[0] == CLD2::UNKNOWN_LANGUAGE || languages[0] == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    return LanguageGuess{QString::fromLatin1(CLD2::LanguageCode(languages[0])), percents[0] / 100.0};
}

bool containsUnassignedScalar(const QString& text)
{
    // UCS-4 joins surrogate pairs, so each character is tested whole.
    for (const uint scalar : text.toUcs4()) {
        if (QChar::category(scalar) == QChar::Other_NotAssigned)
            return true;
    }
    return false;
}
