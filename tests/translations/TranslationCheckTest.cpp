/*
 * Reads small .ts documents built from string literals and compares the lines that
 * TranslationCheck::problems returns for them with the expected ones, as whole lists, so wording
 * and order both count. The ts helper puts the messages into a single context named Menu, which is
 * why the expected lines about messages begin with Menu and the quoted source. The parameterised
 * cases measure finished German messages, with at most one altered or added, against the shared
 * kReference. The two remaining tests cover input that cannot be read as a translation and paths
 * inside right-to-left text.
 */
#include "translations/TranslationCheck.h"

#include <gtest/gtest.h>

namespace {

// The messages go in verbatim, without escaping, so the caller supplies well-formed message
// elements, or broken ones where a read error is wanted. The language becomes the attribute of the
// TS element and is empty for a reference.
QByteArray ts(const char* language, const char* messages)
{
    // Starting from a QByteArray makes each following + append bytes; two plain C strings cannot
    // be added.
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"") +
           language + "\">\n<context>\n    <name>Menu</name>\n" + messages + "</context>\n</TS>\n";
}

// The sources' messages: a plain text with a placeholder, a plural one, and one told apart
// from another of the same text by its disambiguation.
const QByteArray kReference = ts("", R"(
    <message><source>Open %1</source><translation type="unfinished"></translation></message>
    <message numerus="yes"><source>%n files</source><translation type="unfinished"><numerusform></numerusform></translation></message>
    <message><source>Quit</source><comment>menu</comment><translation type="unfinished"></translation></message>
)");

// Without a type attribute a translation counts as finished. kOpen, kFiles and kQuit together
// answer the three messages of kReference, so a case swaps out just the one it is about.
constexpr const char* kOpen =
    R"(<message><source>Open %1</source><translation>%1 öffnen</translation></message>)";
// Two forms, matching the 2 that the test passes as the language's number of plural forms.
constexpr const char* kFiles =
    R"(<message numerus="yes"><source>%n files</source><translation><numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform></translation></message>)";
// The comment element has to equal the one in kReference. Without it the message is a different
// one, even with the same source text.
constexpr const char* kQuit =
    R"(<message><source>Quit</source><comment>menu</comment><translation>Beenden</translation></message>)";

// The name becomes the last part of the test's name, so it must be unique and made of letters,
// digits or underscores. The expected lines stand in the order in which problems reports them.
struct Case {
    const char* name;
    QByteArray messages;
    QStringList expected;
};

class TranslationCheckTest : public testing::TestWithParam<Case> {};

TEST_P(TranslationCheckTest, FindsTheFaultsOfAFile)
{
    // The reference goes through the same reader as the translations. The assertions end the test
    // at once when it is misread, since each comparison after that would be against the wrong
    // messages.
    const TranslationCheck::File reference = TranslationCheck::read(kReference);
    ASSERT_TRUE(reference.error.isEmpty()) << reference.error.toStdString();
    ASSERT_EQ(reference.messages.size(), 3);
    const TranslationCheck::File file = TranslationCheck::read(ts("de", GetParam().messages.constData()));
    EXPECT_EQ(file.language, QStringLiteral("de"));
    // The 2 is the count for German, singular and plural, and holds for all the cases.
    EXPECT_EQ(TranslationCheck::problems(reference, file, 2), GetParam().expected);
}

// A wrong identity gives two lines: in missingMessageAndDisambiguation, Quit without its comment
// matches nothing in the reference and is obsolete, then the reference's Quit with the comment
// "menu" is missing. A leftover message reads the same whether it is marked vanished or still
// looks finished. Placeholders compare by number, so %L1 satisfies %1 while %2 does not. Plural
// forms are judged together: "eine Datei" may leave out %n as long as another form shows it.
INSTANTIATE_TEST_SUITE_P(
    Files, TranslationCheckTest,
    testing::Values(
        Case{"complete", QByteArray(kOpen) + kFiles + kQuit, {}},
        Case{
            "unfinished",
            QByteArray(
                R"(<message><source>Open %1</source><translation type="unfinished">%1 öffnen</translation></message>)") +
                kFiles + kQuit,
            {"Menu \"Open %1\": unfinished"}},
        Case{
            "obsoleteEntry",
            QByteArray(kOpen) + kFiles + kQuit +
                R"(<message><source>Close</source><translation type="vanished">Schließen</translation></message>)",
            {"Menu \"Close\": obsolete (no longer in the sources)"}},
        Case{"staleText",
             QByteArray(kOpen) + kFiles + kQuit +
                 R"(<message><source>Close</source><translation>Schließen</translation></message>)",
             {"Menu \"Close\": obsolete (no longer in the sources)"}},
        Case{"missingMessageAndDisambiguation",
             QByteArray(kOpen) + kFiles +
                 R"(<message><source>Quit</source><translation>Beenden</translation></message>)",
             {"Menu \"Quit\": obsolete (no longer in the sources)",
              "Menu \"Quit\": missing (not translated)"}},
        Case{"lostPlaceholder",
             QByteArray(R"(<message><source>Open %1</source><translation>Öffnen</translation></message>)") +
                 kFiles + kQuit,
             {"Menu \"Open %1\": placeholders none, the source has %1"}},
        Case{
            "wrongPlaceholder",
            QByteArray(R"(<message><source>Open %1</source><translation>%2 öffnen</translation></message>)") +
                kFiles + kQuit,
            {"Menu \"Open %1\": placeholders %2, the source has %1"}},
        Case{"localisedNumberCounts",
             QByteArray(
                 R"(<message><source>Open %1</source><translation>%L1 öffnen</translation></message>)") +
                 kFiles + kQuit,
             {}},
        Case{
            "pluralFormCount",
            QByteArray(kOpen) +
                R"(<message numerus="yes"><source>%n files</source><translation><numerusform>%n Dateien</numerusform></translation></message>)" +
                kQuit,
            {"Menu \"%n files\": 1 plural forms, the language has 2"}},
        Case{
            "numberInWordsInOneForm",
            QByteArray(kOpen) +
                R"(<message numerus="yes"><source>%n files</source><translation><numerusform>eine Datei</numerusform><numerusform>%n Dateien</numerusform></translation></message>)" +
                kQuit,
            {}},
        Case{
            "numberInNoForm",
            QByteArray(kOpen) +
                R"(<message numerus="yes"><source>%n files</source><translation><numerusform>eine Datei</numerusform><numerusform>Dateien</numerusform></translation></message>)" +
                kQuit,
            {"Menu \"%n files\": no plural form shows %n"}},
        Case{"emptyTranslation",
             QByteArray(R"(<message><source>Open %1</source><translation></translation></message>)") +
                 kFiles + kQuit,
             {"Menu \"Open %1\": empty translation"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TranslationCheckReading, ReportsAFileThatIsNoTranslation)
{
    const TranslationCheck::File reference = TranslationCheck::read(kReference);
    // The read error is the only line. The three messages of the reference are not listed as
    // missing on top of it.
    EXPECT_EQ(TranslationCheck::problems(reference, TranslationCheck::read("<html/>"), 2),
              QStringList{"not a translation file"});
    // The helper closes the context while message and source are still open, so the end tags do
    // not match and the XML is malformed. Only the presence of an error is checked, because its
    // wording may come from the XML parser.
    const TranslationCheck::File broken = TranslationCheck::read(ts("de", "<message><source>Open"));
    EXPECT_FALSE(broken.error.isEmpty());
}

// In a language written right to left, a path keeps its order only as an isolated
// left-to-right run (U+2066 … U+2069); the left-to-right mark alone does not keep it.
TEST(TranslationCheckPaths, PathsInRightToLeftTranslationsAreIsolated)
{
    // A reference of its own with a single message, since the messages of kReference would
    // otherwise be reported as missing in each case.
    const QByteArray reference = ts("", R"(
    <message><source>Edit /etc/logid.cfg</source><translation type="unfinished"></translation></message>
)");
    // The path is looked for in the translation, not taken from the source: the Hebrew case is
    // reported with ~/.config/logid.cfg although the source names /etc/logid.cfg. German needs no
    // isolation, and the slash between two Arabic words in the last case does not make a path.
    const struct {
        const char* language;
        const char* translation;
        QStringList expected;
    } cases[] = {
        {"ar", "حرّر \u2066/etc/logid.cfg\u2069", {}},
        {"ar", "حرّر \u200e/etc/logid.cfg",
         {"Menu \"Edit /etc/logid.cfg\": the path /etc/logid.cfg is not isolated as left-to-right text"}},
        {"he", "ערכו את ~/.config/logid.cfg",
         {"Menu \"Edit /etc/logid.cfg\": the path ~/.config/logid.cfg is not isolated as left-to-right text"}},
        {"de", "/etc/logid.cfg bearbeiten", {}},
        {"ar", "و/أو", {}},
    };
    for (const auto& c : cases) {
        const QByteArray message = QByteArray("<message><source>Edit /etc/logid.cfg</source><translation>") +
                                   c.translation + "</translation></message>";
        const TranslationCheck::File file = TranslationCheck::read(ts(c.language, message.constData()));
        // None of these messages is plural, so the same 2 serves for every language. The streamed
        // language and text tell which case failed.
        EXPECT_EQ(TranslationCheck::problems(TranslationCheck::read(reference), file, 2), c.expected)
            << c.language << " " << c.translation;
    }
}

}  // namespace
