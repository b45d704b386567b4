#include "textrecognition/translation/TargetLanguageOption.h"

#include "textrecognition/translation/LanguageTags.h"

const QList<TargetLanguageOption>& TargetLanguageOption::all()
{
    static const QList<TargetLanguageOption> options = [] {
        struct Entry {
            const char* id;
            const char* name;
        };
        static const Entry entries[] = {
            {"en-US", "English (US)"},
            {"en-GB", "English (UK)"},
            {"es-ES", "Spanish"},
            {"fr-FR", "French"},
            {"de-DE", "German"},
            {"it-IT", "Italian"},
            {"pt-BR", "Portuguese (Brazil)"},
            {"pt-PT", "Portuguese (Portugal)"},
            {"nl-NL", "Dutch"},
            {"pl-PL", "Polish"},
            {"sv-SE", "Swedish"},
            {"da-DK", "Danish"},
            {"nb-NO", "Norwegian"},
            {"fi-FI", "Finnish"},
            {"tr-TR", "Turkish"},
            {"ru-RU", "Russian"},
            {"uk-UA", "Ukrainian"},
            {"cs-CZ", "Czech"},
            {"el-GR", "Greek"},
            {"ar-SA", "Arabic"},
            {"he-IL", "Hebrew"},
            {"hi-IN", "Hindi"},
            {"ja-JP", "Japanese"},
            {"ko-KR", "Korean"},
            {"zh-CN", "Chinese (Simplified)"},
            {"zh-TW", "Chinese (Traditional)"},
            {"vi-VN", "Vietnamese"},
            {"th-TH", "Thai"},
            {"id-ID", "Indonesian"},
        };
        QList<TargetLanguageOption> list;
        list.append(TargetLanguageOption{QString(), QStringLiteral("Automatic"), std::nullopt});
        for (const Entry& entry : entries) {
            const QString id = QString::fromLatin1(entry.id);
            list.append(TargetLanguageOption{id, QString::fromLatin1(entry.name), regionFlag(id.right(2))});
        }
        return list;
    }();
    return options;
}

const TargetLanguageOption& targetLanguageOption(const QString& id)
{
    const QList<TargetLanguageOption>& options = TargetLanguageOption::all();
    for (const TargetLanguageOption& option : options) {
        if (option.id == id)
            return option;
    }
    return options.first();
}
