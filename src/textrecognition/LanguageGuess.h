#pragma once

#include <QString>

#include <optional>

// The language that most of a text is written in: its code ("en", "ja", "zh-Hant") and the
// share of the text in it, from 0 to 1. None when the text's language is unknown.
struct LanguageGuess {
    QString code;
    double probability = 0;
};
std::optional<LanguageGuess> dominantLanguage(const QString& text);

// True when any character of the text is a code point that no character is assigned to.
bool containsUnassignedScalar(const QString& text);
