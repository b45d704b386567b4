/*
 * Answers questions about language identifiers with ICU: their full form, a tag with a region, a
 * flag and a readable name. Each input first goes through icuLocale(), so hyphenated tags and ICU
 * ids both work. Where an identifier names no region, maximalIdentifier() supplies the likeliest
 * one for the tag and the flag. The functions share no state, and what ICU can't answer comes back
 * empty, except that a display name falls back to the code.
 */
#include "textrecognition/translation/LanguageTags.h"

#include <QStringList>

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <string>

namespace {

// The ICU locale id of a language tag ("pt-BR" gives "pt_BR"); an identifier that is not a
// well-formed tag is taken as an ICU id as it stands.
std::string icuLocale(const QString& identifier)
{
    const QByteArray tag = identifier.toUtf8();
    char buffer[ULOC_FULLNAME_CAPACITY] = {};
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU can succeed after reading only the well-formed front of a tag, so the count of parsed
    // bytes is compared with the whole length.
    uloc_forLanguageTag(tag.constData(), buffer, sizeof buffer, &parsed, &status);
    if (U_FAILURE(status) || parsed != tag.size())
        return QString(identifier).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    return buffer;
}

QString language(const std::string& locale)
{
    char buffer[ULOC_LANG_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(locale.c_str(), buffer, sizeof buffer, &status);
    return U_SUCCESS(status) ? QString::fromLatin1(buffer) : QString();
}

// Gives "BR" for "pt_BR" and an empty text for "pt", which callers take as the sign to look for a
// likely region.
QString region(const std::string& locale)
{
    char buffer[ULOC_COUNTRY_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getCountry(locale.c_str(), buffer, sizeof buffer, &status);
    return U_SUCCESS(status) ? QString::fromLatin1(buffer) : QString();
}

// The display name of an ICU locale id, when ICU knows its language.
std::optional<QString> knownDisplayName(const std::string& locale, const std::string& displayLocale)
{
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(locale.c_str(), displayLocale.c_str(), buffer, 256, &status);
    // The default warning means that ICU found no name and merely repeated the code, so it counts
    // as unknown.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return std::nullopt;
    // A name of exactly 256 units fits without a terminator, which ICU reports as a warning and
    // not a failure; hence the explicit length.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), std::min(length, 256));
}

}  // namespace

std::optional<QString> regionFlag(const QString& region)
{
    if (region.size() != 2)
        return std::nullopt;
    QString flag;
    for (QChar letter : region.toUpper()) {
        // Shifts a capital letter to its regional indicator: D is 68 and gives 127465, or U+1F1E9.
        // The indicators for "DE" side by side are shown as the German flag.
        const char32_t scalar = char32_t(letter.unicode()) + 127397;
        if ((scalar >= 0xD800 && scalar <= 0xDFFF) || scalar >= 0x110000)
            return std::nullopt;
        flag += QString::fromUcs4(&scalar, 1);
    }
    return flag;
}

// Fills in the likeliest script and region, so "de" gives "de-Latn-DE". Empty for a blank
// identifier, when ICU fails or when the outcome is only "und", the tag for an undetermined
// language.
QString maximalIdentifier(const QString& identifier)
{
    if (identifier.trimmed().isEmpty())
        return {};
    const std::string locale = icuLocale(identifier);
    char maximal[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(locale.c_str(), maximal, sizeof maximal, &status);
    if (U_FAILURE(status))
        return {};
    char tag[ULOC_FULLNAME_CAPACITY] = {};
    uloc_toLanguageTag(maximal, tag, sizeof tag, false, &status);
    if (U_FAILURE(status) || QByteArrayView(tag) == "und")
        return {};
    return QString::fromLatin1(tag);
}

// A region already present is kept and the script is dropped: "zh-Hant-TW" gives "zh-TW". Without
// a region the full form is returned with its script, and the bare language only when that can't
// be made.
std::optional<QString> languageTag(const QString& identifier)
{
    const std::string locale = icuLocale(identifier);
    const QString code = language(locale);
    const QString place = region(locale);
    if (!code.isEmpty() && !place.isEmpty())
        return code + QLatin1Char('-') + place;
    const QString maximal = maximalIdentifier(identifier);
    if (!maximal.isEmpty())
        return maximal;
    if (!code.isEmpty())
        return code;
    return std::nullopt;
}

std::optional<QString> flagEmoji(const std::optional<QString>& tag)
{
    if (!tag || tag->isEmpty())
        return std::nullopt;
    // The tag's own region goes first, so "de-AT" gets the Austrian flag and "de" the German one.
    // A numeric region, as in "es-419", is not replaced by a likely one; regionFlag() refuses its
    // three characters and there is no flag.
    QString place = region(icuLocale(*tag));
    if (place.isEmpty()) {
        const QString maximal = maximalIdentifier(*tag);
        if (!maximal.isEmpty())
            place = region(icuLocale(maximal));
    }
    if (place.isEmpty())
        return std::nullopt;
    return regionFlag(place);
}

QString languageDisplayName(const QString& code, const QString& displayLocale)
{
    const std::string display = icuLocale(displayLocale);
    const std::string locale = icuLocale(code);
    if (std::optional<QString> name = knownDisplayName(locale, display))
        return *name;
    // A name for the language alone is better than a bare code, so the part before the first
    // hyphen gets a second try.
    const QStringList pieces = code.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    const QString base = pieces.isEmpty() ? code : pieces.first();
    if (std::optional<QString> name = knownDisplayName(icuLocale(base), display))
        return *name;
    return code;
}
