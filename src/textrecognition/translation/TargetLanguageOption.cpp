/*
 * Builds the list of target languages once, on first use, and finds entries in it by id. The first
 * entry stands for Automatic and has an empty id; every other one pairs a fixed locale identifier
 * with a translated name and a flag derived from that identifier. The lookup falls back to the
 * first entry, so Automatic has to stay at the front.
 */
#include "textrecognition/translation/TargetLanguageOption.h"

#include "textrecognition/translation/LanguageTags.h"

#include <QCoreApplication>

const QList<TargetLanguageOption>& TargetLanguageOption::all()
{
    // Filled by the first call and kept until the program ends, so references to its entries stay
    // valid. The names are translated at that moment: a translator installed later does not change
    // them.
    static const QList<TargetLanguageOption> options = [] {
        struct Entry {
            const char* id;
            const char* name;
        };
        // The macro only marks the names for extraction. Its context must equal the one passed to
        // translate() below, or the lookup finds no translation.
        static const Entry entries[] = {
            {"en-US", QT_TRANSLATE_NOOP("TargetLanguageOption", "English (US)")},
            {"en-GB", QT_TRANSLATE_NOOP("TargetLanguageOption", "English (UK)")},
            {"es-ES", QT_TRANSLATE_NOOP("TargetLanguageOption", "Spanish")},
            {"fr-FR", QT_TRANSLATE_NOOP("TargetLanguageOption", "French")},
            {"de-DE", QT_TRANSLATE_NOOP("TargetLanguageOption", "German")},
            {"it-IT", QT_TRANSLATE_NOOP("TargetLanguageOption", "Italian")},
            {"pt-BR", QT_TRANSLATE_NOOP("TargetLanguageOption", "Portuguese (Brazil)")},
            {"pt-PT", QT_TRANSLATE_NOOP("TargetLanguageOption", "Portuguese (Portugal)")},
            {"nl-NL", QT_TRANSLATE_NOOP("TargetLanguageOption", "Dutch")},
            {"pl-PL", QT_TRANSLATE_NOOP("TargetLanguageOption", "Polish")},
            {"sv-SE", QT_TRANSLATE_NOOP("TargetLanguageOption", "Swedish")},
            {"da-DK", QT_TRANSLATE_NOOP("TargetLanguageOption", "Danish")},
            {"nb-NO", QT_TRANSLATE_NOOP("TargetLanguageOption", "Norwegian")},
            {"fi-FI", QT_TRANSLATE_NOOP("TargetLanguageOption", "Finnish")},
            {"tr-TR", QT_TRANSLATE_NOOP("TargetLanguageOption", "Turkish")},
            {"ru-RU", QT_TRANSLATE_NOOP("TargetLanguageOption", "Russian")},
            {"uk-UA", QT_TRANSLATE_NOOP("TargetLanguageOption", "Ukrainian")},
            {"cs-CZ", QT_TRANSLATE_NOOP("TargetLanguageOption", "Czech")},
            {"el-GR", QT_TRANSLATE_NOOP("TargetLanguageOption", "Greek")},
            {"ar-SA", QT_TRANSLATE_NOOP("TargetLanguageOption", "Arabic")},
            {"he-IL", QT_TRANSLATE_NOOP("TargetLanguageOption", "Hebrew")},
            {"hi-IN", QT_TRANSLATE_NOOP("TargetLanguageOption", "Hindi")},
            {"ja-JP", QT_TRANSLATE_NOOP("TargetLanguageOption", "Japanese")},
            {"ko-KR", QT_TRANSLATE_NOOP("TargetLanguageOption", "Korean")},
            {"zh-CN", QT_TRANSLATE_NOOP("TargetLanguageOption", "Chinese (Simplified)")},
            {"zh-TW", QT_TRANSLATE_NOOP("TargetLanguageOption", "Chinese (Traditional)")},
            {"vi-VN", QT_TRANSLATE_NOOP("TargetLanguageOption", "Vietnamese")},
            {"th-TH", QT_TRANSLATE_NOOP("TargetLanguageOption", "Thai")},
            {"id-ID", QT_TRANSLATE_NOOP("TargetLanguageOption", "Indonesian")},
        };
        QList<TargetLanguageOption> list;
        list.append(TargetLanguageOption{QString(), QStringLiteral("Automatic"), std::nullopt});
        for (const Entry& entry : entries) {
            const QString id = QString::fromLatin1(entry.id);
            // The last two characters are the region: "pt-BR" gives "BR". An id that did not end
            // in a two-letter region would hand regionFlag() the wrong letters.
            list.append(TargetLanguageOption{id,
                                             QCoreApplication::translate("TargetLanguageOption", entry.name),
                                             regionFlag(id.right(2))});
        }
        return list;
    }();
    return options;
}

const TargetLanguageOption& targetLanguageOption(const QString& id)
{
    const QList<TargetLanguageOption>& options = TargetLanguageOption::all();
    for (const TargetLanguageOption& option : options) {
        // The match is exact, case included: "de" or "de-de" does not find "de-DE" and ends at
        // Automatic.
        if (option.id == id)
            return option;
    }
    return options.first();
}
