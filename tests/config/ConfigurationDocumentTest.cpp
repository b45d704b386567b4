/*
 * Pins down the text form of a configuration: what parsing accepts, which message a failure gives,
 * and what is written back. Texts go in through helpers such as configurationFrom, schemesFrom and
 * parseMessage, become a Configuration, and come out again through toJson or writeConfiguration.
 * Several tests keep their cases in a local table and run them in one loop that names the failing
 * row. Two tests hold one route against another: scheme-by-scheme reading against decoding a
 * finished tree, and pretty output against compact. Tests that touch the disk build their own
 * SimFixture and take paths from its root, so none relies on a file another left.
 */
#include "config/schemes/SchemeScrolling.h"
#include "config/state/Configuration.h"
#include "platform/appinfo/AppInfo.h"

#include "DocumentTestSupport.h"
#include "config/jsonc/Notewright.h"
#include "json/JsonParser.h"
#include "support/LargeConfiguration.h"
#include "platform/appinfo/sim/SimAppInfo.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Compares as one line of text without layout, so key order and the choice between a bare object
// and a list both count, which comparing Configuration values would not show.
std::string written(const Configuration& configuration)
{
    return compact(configuration.toJson());
}

TEST(ConfigurationDocument, ReadsAndWritesBackTheFileForm)
{
    struct Case {
        const char* name;
        const char* input;
        const char* output;  // compact, with the test schema
    } cases[] = {
        {"one condition object stays a bare object", R"({"schemes":[{"if":{"app":"a"}}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{"if":{"app":"a"}}]})"},
        {"a one-element list is written as the bare object", R"({"schemes":[{"if":[{"app":"a"}]}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{"if":{"app":"a"}}]})"},
        {"two conditions stay a list", R"({"schemes":[{"if":[{"app":"a"},{"groupApp":"g"}]}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{"if":[{"app":"a"},{"groupApp":"g"}]}]})"},
        {"an empty list stays an empty list", R"({"schemes":[{"if":[]}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{"if":[]}]})"},
        {"null if and null sections are absent",
         R"({"schemes":[{"if":null,"scrolling":null,"pointer":null,"buttons":null}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{}]})"},
        {"null condition fields are absent",
         R"({"schemes":[{"if":{"app":null,"device":null,"parentApp":"p"}}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{"if":{"parentApp":"p"}}]})"},
        {"unknown keys and any $schema are dropped",
         R"({"$schema":42,"extra":true,"schemes":[{"note":"x","if":{"app":"a","why":1}}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{"if":{"app":"a"}}]})"},
        {"sections in model order, empty ones kept",
         R"({"schemes":[{"buttons":{},"pointer":{"speed":0.5},"scrolling":{},"if":{"device":{"category":"mouse"}}}]})",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[{"if":{"device":{"category":"mouse"}},"scrolling":{},"pointer":{"speed":0.5},"buttons":{}}]})"},
        {"comments are read and lost", "// mine\n{\"schemes\": [ /* none */ ]}",
         R"({"$schema":"https://tervalin.app/9.9","schemes":[]})"},
    };
    for (const Case& c : cases) {
        // Each row is checked twice. The written text must match exactly, and reading that text
        // again must give an equal Configuration. For the one-element list, [{"app":"a"}] is
        // written as {"app":"a"}, and the second check proves that the shorter form still reads as
        // the same condition.
        const Configuration configuration = configurationFrom(c.input);
        EXPECT_EQ(written(configuration), c.output) << c.name;
        EXPECT_EQ(configurationFrom(written(configuration).c_str()), configuration)
            << c.name << " (reads back)";
    }
}

TEST(ConfigurationDocument, FailuresCarryTheTextTheAlertShows)
{
    // The wording comes from SchemeScrolling itself, so a changed text needs no edit here. What
    // this test fixes is the frame around it: the "Invalid JSON: " prefix and the path in
    // brackets, where a list position appears as "Index 0" between the dots.
    const std::string invalidDistance =
        "Invalid JSON: " + SchemeScrolling::Distance::invalidValueText().toStdString() +
        " (schemes.Index 0.scrolling.distance)";
    struct Case {
        const char* name;
        // A QString and not a char pointer, because one row appends the lone surrogate 0xD800,
        // which UTF-16 text can hold but UTF-8 cannot express.
        QString text;
        std::string message;  // a prefix when it ends with "..."
    } cases[] = {
        {"no schemes: empty path after 'at '", QStringLiteral("{}"), "Missing key schemes at "},
        {"top level not an object", QStringLiteral("[]"), "Type mismatch: expected Dictionary at "},
        {"if holding a number is one condition's mismatch", QStringLiteral(R"({"schemes":[{"if":3}]})"),
         "Type mismatch: expected Dictionary at schemes.Index 0.if"},
        {"condition field of the wrong type", QStringLiteral(R"({"schemes":[{"if":{"app":5}}]})"),
         "Type mismatch: expected String at schemes.Index 0.if.app"},
        {"custom decoding error", QStringLiteral(R"({"schemes":[{"scrolling":{"distance":"3 lines"}}]})"),
         invalidDistance},
        {"trailing comma", QStringLiteral(R"({"schemes":[],})"), "Invalid JSON: ..."},
        {"unterminated comment", QStringLiteral("{\"schemes\":[]} /* open"), "Invalid JSON: ..."},
        {"an escape only the strict parser rejects, named once as invalid JSON",
         QStringLiteral("{\"schemes\":[\"\\uZZZZ\"]}"),
         "Invalid JSON: a hexadecimal digit was expected in a \\u escape at line 1, column 16"},
        {"text without a UTF-8 form", QStringLiteral("{\"schemes\":[]}") + QChar(0xD800),
         "Invalid JSON: Unsupported encoding, expected UTF-8"},
        // The schemes are decoded as the reader reaches them; what is reported stays what a
        // reading of the whole text reports.
        {"a failing scheme before a syntax error: the syntax error",
         QStringLiteral(R"({"schemes":[{"if":3},{}],})"), "Invalid JSON: ..."},
        {"the last schemes member is read, its failure too",
         QStringLiteral(R"({"schemes":[{"if":{"app":"a"}}],"schemes":[{},{"if":3}]})"),
         "Type mismatch: expected Dictionary at schemes.Index 1.if"},
        {"an earlier schemes member's failure is not",
         QStringLiteral(R"({"schemes":[{"if":3}],"schemes":[{"if":{"app":"a"}}]})"), "(ok)"},
        {"a last schemes member that is no array", QStringLiteral(R"({"schemes":[{}],"schemes":5})"),
         "Type mismatch: expected Array at schemes"},
    };
    for (const Case& c : cases) {
        const std::string message = parseMessage(c.text);
        if (c.message.ends_with("...")) {
            // Cuts the three dots off the expectation: "Invalid JSON: ..." has 17 characters and
            // leaves a prefix of 14.
            const std::string prefix = c.message.substr(0, c.message.size() - 3);
            // The message must also be longer than the prefix, so a failure that gives no detail
            // after "Invalid JSON: " does not pass.
            EXPECT_TRUE(message.starts_with(prefix) && message.size() > prefix.size())
                << c.name << ": " << message;
        } else {
            EXPECT_EQ(message, c.message) << c.name;
        }
    }
}

// The schemes are decoded one by one as the reader reaches them, and repeated sections are
// shared: the result equals, and writes as, the decoding of the whole document, over every
// configuration fixture and a large generated file.
TEST(ConfigurationDocument, ReadingSchemeBySchemeGivesWhatTheWholeDocumentGives)
{
    std::vector<std::pair<QString, QByteArray>> files;
    // The listing does not descend into subfolders, which is why "config/document" is named beside
    // "config".
    for (const char* folder : {"config", "config/document", "fuzz/configuration", "jsonc"}) {
        const QDir dir(QStringLiteral(TERVALIN_TEST_DATA "/") + QString::fromLatin1(folder));
        for (const QFileInfo& entry : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files))
            files.emplace_back(entry.filePath(), readAll(entry.filePath()));
    }
    // Guards against a wrong data path: with no fixtures found, the loop below would compare
    // almost nothing and still pass.
    ASSERT_GE(files.size(), 8u);
    files.emplace_back(QStringLiteral("large"), largeConfigurationText(400));
    // Holds equal numbers in different spellings, 0.5 beside 0.50 and 1e0 beside 1. Whether or not
    // such sections end up shared, the values and the written text must match the whole-document
    // result.
    files.emplace_back(QStringLiteral("sections alike but for a number's text"),
                       R"({"schemes":[{"pointer":{"speed":0.5}},{"pointer":{"speed":0.50}},)"
                       R"({"pointer":{"speed":0.5}},{"scrolling":{"speed":1e0}},{"scrolling":{"speed":1}}]})");

    for (const auto& [name, bytes] : files) {
        // The route under test. The rest of the loop body builds the reference result from the
        // same bytes with a full tree and one decodeJson call.
        const auto parsed = parseConfiguration(bytes, testSchema());
        // The strict parser goes first, and the reader that accepts comments is asked only when it
        // refuses. The reference therefore covers plain JSON and commented files alike.
        Result<JsonValue> document = JsonParser::parse(QByteArrayView(bytes));
        if (!document) {
            Result<JsonValue, Notewright::ReadError> commented = Notewright::readJson(bytes);
            // When both readers refuse the text, parseConfiguration has to refuse it too. There is
            // then no tree to decode, so the next check moves on to the following file.
            ASSERT_TRUE(commented || !parsed) << name.toStdString();
            if (!commented)
                continue;
            document = std::move(commented).value();
        }
        DecodeResult<Configuration> whole = decodeJson<Configuration>(*document);
        if (!whole) {
            // Both routes must fail together and with the same message. The assertion comes first
            // because the error of a successful result must not be asked for.
            ASSERT_FALSE(parsed) << name.toStdString();
            EXPECT_EQ(parsed.error().errorDescription(), whole.error().configurationMessage()) << name.toStdString();
            continue;
        }
        // The streamed part runs only when the assertion fails, so parsed.error() is reached only
        // when there is an error to describe.
        ASSERT_TRUE(parsed) << name.toStdString() << ": " << parsed.error().errorDescription().toStdString();
        Configuration expected = std::move(whole).value();
        // The schema is an argument of parseConfiguration and is not taken from the text, so the
        // reference gets the same one before the written forms are compared.
        expected.jsonSchema = testSchema();
        EXPECT_EQ(parsed->schemes, expected.schemes) << name.toStdString();
        // Equal schemes are not enough, since the texts could still differ in how an equal value
        // is spelled.
        EXPECT_EQ(written(*parsed), written(expected)) << name.toStdString();
    }
}

// Schemes that were read with the same section hold it once; a change made through one of
// them, or through a copy of the configuration, reaches no other.
TEST(ConfigurationDocument, SchemesSharingASectionChangeOneByOne)
{
    Configuration configuration = schemesFrom(
        R"([{"if":{"app":"a"},"buttons":{"mappings":[{"button":3,"action":"none"}]}},)"
        R"({"if":{"app":"b"},"buttons":{"mappings":[{"button":3,"action":"none"}]}}])");
    ASSERT_EQ(configuration.schemes.size(), 2);
    EXPECT_EQ(configuration.schemes[0].buttons.projectedValue(), configuration.schemes[1].buttons.projectedValue());

    // Writing goes through edit() and reading through the arrow. Were the shared section changed
    // in place, the second scheme would show button 4 as well; it must still show 3.
    configuration.schemes[0].buttons.edit().mappings->front().button = 4;
    EXPECT_EQ(configuration.schemes[1].buttons->mappings->front().button, 3);

    // Repeats the check across two configurations: the copy sets a field in its second scheme, and
    // the same scheme of the original must still have none.
    Configuration copy = configuration;
    copy.schemes[1].buttons.edit().universalBackForward = SchemeButtons::UniversalBackForward::both;
    EXPECT_FALSE(configuration.schemes[1].buttons->universalBackForward);
    EXPECT_EQ(configuration.schemes[0].buttons->mappings->front().button, 4);
    EXPECT_EQ(written(configuration),
              R"({"$schema":"https://tervalin.app/9.9","schemes":[)"
              R"({"if":{"app":"a"},"buttons":{"mappings":[{"button":4,"action":"none"}]}},)"
              R"({"if":{"app":"b"},"buttons":{"mappings":[{"button":3,"action":"none"}]}}]})");
}

TEST(ConfigurationDocument, EveryFailureIsAParseError)
{
    // Three different stages fail here, a missing key, a syntax error and a type mismatch while
    // decoding, and callers see the same kind for each.
    for (const char* text : {"{}", "{\"schemes\":[],}", "{\"schemes\":[{\"if\":3}]}"}) {
        auto parsed = parseConfiguration(QString::fromUtf8(text), testSchema());
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_EQ(parsed.error().kind(), Configuration::ConfigurationError::Kind::parseError) << text;
    }
    // The bare text has no "Invalid JSON: " in front; that prefix appears when the error comes out
    // of parsing, as the table of messages above expects.
    EXPECT_EQ(Configuration::ConfigurationError::unsupportedEncoding().errorDescription(),
              QStringLiteral("Unsupported encoding, expected UTF-8"));
}

TEST(ConfigurationDocument, SchemaReferenceIsSiteRootThenVersion)
{
    struct Case {
        const char* site;
        const char* version;
        const char* expected;
    } cases[] = {
        {"https://tervalin.app", "1.4.0", "https://tervalin.app/1.4.0"},
        {"https://tervalin.app/", "1.4.0", "https://tervalin.app/1.4.0"},
        {"https://tervalin.app/docs/schema?x=1", "2", "https://tervalin.app/2"},
        {"https://tervalin.app", "(unknown)", "https://tervalin.app/(unknown)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Configuration::schemaReference(QString::fromUtf8(c.site), QString::fromUtf8(c.version)),
                  QString::fromUtf8(c.expected))
            << c.site;

    // No version has been set yet, so the reference falls back to "(unknown)". Setting the short
    // version afterwards shows that the value is read from the app info.
    SimAppInfo info;
    EXPECT_TRUE(
        Configuration::schemaReference(AppInfoManager(info)).endsWith(QStringLiteral(".app/(unknown)")));
    info.set(AppInfoKey::ShortVersion, QStringLiteral("3.1"));
    EXPECT_EQ(Configuration::schemaReference(AppInfoManager(info)),
              QStringLiteral("https://tervalin.app/3.1"));
}

TEST(ConfigurationDocument, WritesPrettyIntoANewFolderAndReadsBack)
{
    SimFixture fixture;
    const QString path = fixture.root.path() + QStringLiteral("/home/.config/tervalin/tervalin.json");
    const Configuration configuration =
        schemesFrom(R"([{"if":{"app":"com.example.editor"},"pointer":{"speed":0.25}}])");

    ASSERT_TRUE(writeConfiguration(path, configuration).ok());
    const QByteArray bytes = readAll(path);
    // Fixes the layout as well as the content: two spaces for each level, a space on both sides of
    // the colon, and "$schema" before "schemes".
    EXPECT_TRUE(bytes.startsWith("{\n  \"$schema\" : \"https://tervalin.app/9.9\",\n  \"schemes\" : [\n"))
        << bytes.data();
    EXPECT_EQ(configurationFrom(bytes.constData()), configuration);
    // Hidden entries are listed too, so a leftover whose name begins with a dot would also fail
    // the check.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"tervalin.json"})
        << "no temporary file is left behind";
}

// The writer keeps every file within the limit the reader keeps to: pretty while that fits,
// compact when only that does, and nothing at all (the old file stays) when neither fits.
TEST(ConfigurationDocument, WritesWithinTheSizeLimit)
{
    // Twenty schemes give the pretty form plenty of white space, so its size is clearly above the
    // compact one.
    Configuration configuration = Configuration::empty(testSchema());
    for (int i = 0; i < 20; ++i)
        configuration.schemes += schemesFrom(
            QStringLiteral(R"([{"if":{"app":"com.example.app%1"},"scrolling":{"reverse":true}}])").arg(i).toUtf8().constData())
                                     .schemes;
    SimFixture fixture;
    const QString path = fixture.root.path() + QStringLiteral("/tervalin.json");
    ASSERT_TRUE(writeConfiguration(path, configuration).ok());
    // Both sizes are measured and not written as constants. The first write has room for the
    // pretty form; a limit one byte below that size then forces the compact one.
    const qint64 pretty = readAll(path).size();
    ASSERT_TRUE(writeConfiguration(path, configuration, pretty - 1).ok());
    const qint64 compact = readAll(path).size();
    // The table needs two distinct sizes; if they were equal, "pretty - 1" would already be too
    // small for the compact form.
    ASSERT_LT(compact, pretty);

    struct Case {
        const char* name;
        qint64 limit;
        bool written;
        // A refused write leaves the 3 bytes of "old" in place.
        qint64 size;  // of the file after
    } cases[] = {
        {"pretty at the limit", pretty, true, pretty},
        {"compact when pretty is over", pretty - 1, true, compact},
        {"compact at the limit", compact, true, compact},
        {"nothing when compact is over", compact - 1, false, 3},
    };
    for (const Case& c : cases) {
        // Put back before each row, so the result of an earlier row cannot pass for that of the
        // current one.
        ASSERT_TRUE(writeAll(path, "old"));
        const Status status = writeConfiguration(path, configuration, c.limit);
        EXPECT_EQ(status.ok(), c.written) << c.name;
        const QByteArray bytes = readAll(path);
        EXPECT_EQ(bytes.size(), c.size) << c.name;
        if (c.written) {
            EXPECT_EQ(configurationFrom(bytes.constData()).schemes, configuration.schemes) << c.name;
        } else {
            EXPECT_TRUE(status.message().contains(QStringLiteral("MB a configuration file may have")))
                << status.message().toStdString();
        }
    }
}

TEST(ConfigurationDocument, FailedFolderCreationWritesNothing)
{
    SimFixture fixture;
    // A plain file stands where the folder would have to be, so creating the folder fails whatever
    // the permissions are. Its content must be the same afterwards.
    const QString blocker = fixture.root.path() + QStringLiteral("/blocker");
    ASSERT_TRUE(writeAll(blocker, "a file where the folder should be"));

    const Status status =
        writeConfiguration(blocker + QStringLiteral("/tervalin.json"), Configuration::empty(testSchema()));
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.message().isEmpty());
    EXPECT_EQ(readAll(blocker), QByteArray("a file where the folder should be"));
}

TEST(ConfigurationDocument, SchemeDescriptionIsCompactJson)
{
    // A scheme with nothing set writes no keys. The second check shows that the description
    // follows the file form, with a one-element condition list as a bare object.
    EXPECT_EQ(Scheme().description(), QStringLiteral("{}"));
    EXPECT_EQ(schemeFrom(R"({"if":[{"app":"a"}],"pointer":{"disableAcceleration":true}})").description(),
              QStringLiteral(R"({"if":{"app":"a"},"pointer":{"disableAcceleration":true}})"));
}

}  // namespace
