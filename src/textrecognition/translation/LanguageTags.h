#pragma once

#include <QString>

#include <optional>

// Language identifiers and their names and flags, through ICU.

// The flag of a two-letter region ("US"): its two regional-indicator symbols; none for any
// other length or for letters that make no valid symbol.
std::optional<QString> regionFlag(const QString& region);

// The identifier completed with its likely script and region ("de" gives "de-Latn-DE");
// empty when the identifier is empty or cannot be read.
QString maximalIdentifier(const QString& identifier);

// The tag shown for a language: "language-REGION" when the identifier has both, else its
// maximal identifier, else its language code; none when it has none of them.
std::optional<QString> languageTag(const QString& identifier);

// The flag beside a source language: the region of the tag, or of its maximal identifier.
std::optional<QString> flagEmoji(const std::optional<QString>& tag);

// The name of `code` in the language of `displayLocale` ("pt-BR" in English: "Portuguese
// (Brazil)"); the name of its base language when the whole has none; else the code itself.
QString languageDisplayName(const QString& code, const QString& displayLocale);
