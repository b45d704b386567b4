#pragma once

#include <QList>
#include <QString>

#include <optional>

// One target language of translation: its locale identifier ("de-DE"; empty for Automatic),
// its English name and the flag of its region.
struct TargetLanguageOption {
    QString id;
    QString displayName;
    std::optional<QString> flag;

    friend bool operator==(const TargetLanguageOption&, const TargetLanguageOption&) = default;

    // The fixed list the target menu offers, Automatic first.
    static const QList<TargetLanguageOption>& all();
};

// The entry with exactly this id, or the first entry (Automatic) when none has it.
const TargetLanguageOption& targetLanguageOption(const QString& id);
