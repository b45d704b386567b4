/*
 * Runs the program's executable as a recognition child on images drawn on the spot, and checks its
 * exit status and the single JSON object it prints. Images go into a temporary folder, their paths
 * go to the child on its command line, and one helper starts it, waits and parses the answer. Two
 * further tests call the argument reading and the choice of languages directly, without a process.
 * Each test is a table of cases, so a new case is usually a new row.
 */
#include "textrecognition/OcrHelper.h"
#include "json/JsonParser.h"
#include "json/JsonValue.h"

// Has to stand before the ZXing headers, as a macro affects only what is included after it.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <gtest/gtest.h>

namespace {

// The y given to drawText is the baseline, so lines stand at 50, 100, 150 and so on; the default
// height of 220 holds four of them. A larger `left` leaves room for something beside the text.
QImage printed(const QStringList& lines, QSize size = {900, 220}, int left = 20)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = 50;
    for (const QString& line : lines) {
        painter.drawText(left, y, line);
        y += 50;
    }
    return image;
}

// The code takes x and y from 20 to 219 and the lines begin at x = 320, so the two do not touch
// and both can be read from one picture.
QImage withQrCode(const QString& payload)
{
    QImage image =
        printed({QStringLiteral("Scan the code"), QStringLiteral("for the manual")}, {900, 260}, 320);
    // The margin is the blank border around the code, which a reader needs to find its edges.
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(2)
                                        .encode(payload.toStdString(), 200, 200);
    QPainter painter(&image);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y))
                painter.fillRect(20 + x, 20 + y, 1, 1, Qt::black);
    return image;
}

// A GIF of two frames of black and white pixels, each frame the given image.
bool writeTwoFrameGif(const QString& path, const QImage& first, const QImage& second)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    // The position in this palette is the pixel value written below: 0 for black and 1 for white.
    GifColorType colours[2] = {{0, 0, 0}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    bool ok = EGifPutScreenDesc(gif, first.width(), first.height(), 1, 1, map) == GIF_OK;
    for (const QImage& frame : {first, second}) {
        const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
        // With no colour map of its own, a frame uses the palette given with the screen
        // description. Once a step has failed, `ok` keeps the later ones from writing anything
        // more.
        ok = ok && EGifPutImageDesc(gif, 0, 0, grey.width(), grey.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < grey.height(); ++y) {
            std::vector<GifPixelType> row(std::size_t(grey.width()));
            // Smoothed glyph edges come out grey, and the two-colour palette has no room for them:
            // 127 and darker becomes black, 128 and lighter white.
            for (int x = 0; x < grey.width(); ++x)
                row[std::size_t(x)] = grey.constScanLine(y)[x] > 127 ? 1 : 0;
            ok = EGifPutLine(gif, row.data(), grey.width()) == GIF_OK;
        }
    }
    // The library made its own copy for the file, so this one still belongs to the function.
    GifFreeMapObject(map);
    // The close stands before `ok` in the condition, so the file is closed and its memory released
    // after a failed write too.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

// The defaults stand for a run without a result: status -1 is expected by none of the cases, so a
// child that never finished fails at the first comparison of its status.
struct ChildRun {
    int status = -1;
    QByteArray output;
    JsonObject object;
};

// An empty data folder leaves TESSDATA_PREFIX as it was inherited, so the installed language data
// is used; a folder given here takes its place. The thread limit keeps OpenMP in the child to one
// thread.
ChildRun runChild(const QStringList& arguments, const QString& dataFolder = {})
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    if (!dataFolder.isEmpty())
        environment.insert(QStringLiteral("TESSDATA_PREFIX"), dataFolder);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(TERVALIN_EXECUTABLE), arguments);
    // False both when the child could not be started and when it is still running after two
    // minutes. In the second case the QProcess destructor kills it on the way out.
    if (!child.waitForFinished(120000))
        return {};
    ChildRun run{child.exitCode(), child.readAllStandardOutput(), {}};
    // Output that is not a JSON object leaves `object` empty while `output` keeps the raw bytes,
    // which the tests print on failure.
    if (const auto parsed = JsonParser::parse(QByteArrayView(run.output)); parsed && parsed->isObject())
        run.object = *parsed->object();
    return run;
}

// What cannot be read as an integer becomes -1, which fails the checks against zero as well as
// those against an expected count.
qint64 integer(const JsonObject& object, const char* key)
{
    return object.value(key).toInt64().value_or(-1);
}

TEST(OcrChild, RecognisesRenderedImagesAndAnswersWithOneObject)
{
    QTemporaryDir folder;
    const QString paragraph = folder.filePath(QStringLiteral("paragraph.png"));
    ASSERT_TRUE(printed({QStringLiteral("The quick brown fox jumps over the lazy dog."),
                         QStringLiteral("Pack my box with five dozen liquor jugs."),
                         QStringLiteral("Invoice 12345 is due on Friday.")})
                    .save(paragraph));
    const QString qr = folder.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(withQrCode(QStringLiteral("https://example.org/manual")).save(qr));
    const QString blank = folder.filePath(QStringLiteral("blank.png"));
    QImage white(300, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(blank));
    const QString gif = folder.filePath(QStringLiteral("frames.gif"));
    ASSERT_TRUE(writeTwoFrameGif(gif, printed({QStringLiteral("FIRST FRAME HERE")}, {600, 100}),
                                 printed({QStringLiteral("SECOND PAGE THERE")}, {600, 100})));
    const QString help = QStringLiteral("--ocr-helper");

    // Images are made once above and shared by the rows, so the same picture can be run with
    // different switches: the QR picture gives its payload with --barcodes and its printed lines
    // without.
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList contains;  // the text contains each
        QString notContains;   // and not this
        // Unset means the text is not compared as a whole. The blank image sets it to an empty
        // QString, which does demand an empty text.
        std::optional<QString> exactText;
        // `minLines` is a lower bound, except that 0 demands exactly no lines, no characters and
        // zero confidence. The other two are exact counts.
        qint64 minLines, barcodes, payloads;
    } cases[] = {
        {"paragraph, accurate",
         {help, paragraph, QStringLiteral("--barcodes")},
         {QStringLiteral("quick brown fox"), QStringLiteral("liquor jugs"), QStringLiteral("12345")},
         {},
         {},
         3,
         0,
         0},
        {"paragraph, fast",
         {help, paragraph, QStringLiteral("--fast")},
         {QStringLiteral("brown fox")},
         {},
         {},
         2,
         0,
         0},
        {"a code beside printed lines: the payload is the text",
         {help, qr, QStringLiteral("--barcodes")},
         {},
         {},
         QStringLiteral("https://example.org/manual"),
         2,
         1,
         1},
        {"a code without the barcode switch: the lines",
         {help, qr},
         {},
         QStringLiteral("https"),
         {},
         1,
         0,
         0},
        {"blank image", {help, blank, QStringLiteral("--barcodes")}, {}, {}, QString(), 0, 0, 0},
        {"first frame only", {help, gif}, {QStringLiteral("FIRST")}, QStringLiteral("SECOND"), {}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun run = runChild(c.arguments);
        // An assertion and not an expectation, since the checks after it read an object that a
        // failed run does not have.
        ASSERT_EQ(run.status, 0) << run.output.toStdString();
        // With the next check this means exactly one line: a single line break, at the very end.
        EXPECT_TRUE(run.output.endsWith('\n'));
        EXPECT_EQ(run.output.count('\n'), 1);
        const QStringList keys = run.object.keys();
        // Compared as sets, so the order of the keys is free, but a missing or an additional one
        // fails.
        EXPECT_EQ(
            QSet<QString>(keys.begin(), keys.end()),
            (QSet<QString>{QStringLiteral("text"), QStringLiteral("textLines"), QStringLiteral("chars"),
                           QStringLiteral("barcodes"), QStringLiteral("payloads"), QStringLiteral("minConf"),
                           QStringLiteral("rev"), QStringLiteral("ms"), QStringLiteral("cpuMs")}));
        // The placeholder keeps a missing text apart from an empty one; without it the blank image
        // would pass with no text at all.
        const QString text = run.object.value("text").toString().value_or(QStringLiteral("<none>"));
        for (const QString& part : c.contains)
            EXPECT_TRUE(text.contains(part, Qt::CaseInsensitive)) << text.toStdString();
        if (!c.notContains.isEmpty()) {
            EXPECT_FALSE(text.contains(c.notContains, Qt::CaseInsensitive)) << text.toStdString();
        }
        if (c.exactText) {
            EXPECT_EQ(text, *c.exactText);
        }
        // For the code beside printed lines the text is the payload alone, yet at least two lines
        // must be counted: the print is still recognised although the payload takes its place.
        EXPECT_GE(integer(run.object, "textLines"), c.minLines);
        if (c.minLines == 0) {
            EXPECT_EQ(integer(run.object, "textLines"), 0);
            EXPECT_EQ(integer(run.object, "chars"), 0);
            // The value is compared before it is unwrapped, so a missing confidence does not pass
            // as zero.
            EXPECT_EQ(run.object.value("minConf").toDouble(), 0.0);
        } else {
            EXPECT_GT(integer(run.object, "chars"), 5);
            const double minConf = run.object.value("minConf").toDouble().value_or(-1);
            EXPECT_GT(minConf, 0.0);
            EXPECT_LE(minConf, 1.0);
        }
        EXPECT_EQ(integer(run.object, "barcodes"), c.barcodes);
        EXPECT_EQ(integer(run.object, "payloads"), c.payloads);
        EXPECT_EQ(integer(run.object, "rev"), 503);
        EXPECT_GE(integer(run.object, "ms"), 0);
        EXPECT_GE(integer(run.object, "cpuMs"), 0);
    }
}

// Status 1 stands for an image that could not be read and 2 for an engine that could not be
// loaded. Both still answer with a JSON object carrying the message.
TEST(OcrChild, UnreadableImagesAndEnginesThatWillNotLoadEndWithTheirStatus)
{
    QTemporaryDir folder;
    const QString textFile = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image\n");
    file.close();
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    // A readable picture, so that the row with the empty data folder gets past loading the image
    // and fails at the engine.
    ASSERT_TRUE(printed({QStringLiteral("Hello")}).save(picture));
    QDir(folder.path()).mkdir(QStringLiteral("nodata"));
    const QString help = QStringLiteral("--ocr-helper");

    struct Case {
        const char* name;
        QStringList arguments;
        QString dataFolder;
        int status;
        QString error;  // the message begins with it
        bool hasMs;
    } cases[] = {
        {"a text file", {help, textFile}, {}, 1, QStringLiteral("could not read ") + textFile, false},
        {"a missing file",
         {help, textFile + u'x'},
         {},
         1,
         QStringLiteral("could not read ") + textFile + u'x',
         false},
        {"the switch taken as the path",
         {help, QStringLiteral("--fast")},
         {},
         1,
         QStringLiteral("could not read --fast"),
         false},
        {"no language data",
         {help, picture},
         folder.filePath(QStringLiteral("nodata")),
         2,
         QStringLiteral("could not load the recognizer's language data"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun run = runChild(c.arguments, c.dataFolder);
        EXPECT_EQ(run.status, c.status) << run.output.toStdString();
        const QString error = run.object.value("error").toString().value_or(QString());
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        EXPECT_EQ(run.object.contains("ms"), c.hasMs);
        // Together with the checks above this fixes the whole object: the message alone, or the
        // message and the time when the engine was reached.
        EXPECT_EQ(run.object.size(), c.hasMs ? 2 : 1);
    }
}

// The argument right after the first --ocr-helper is the path, whatever it looks like, while the
// other switches count wherever they stand. So "--ocr-helper --fast" gives the path "--fast" and
// sets `fast` as well.
TEST(OcrChild, ArgumentsAreReadAsTheParentPassesThem)
{
    struct Case {
        const char* name;
        std::vector<const char*> argv;
        // Unset when the arguments do not make a child: the switch is absent, or nothing follows
        // it.
        std::optional<QString> path;
        bool barcodes, fast;
    } cases[] = {
        {"not a child", {"tervalin", "--show"}, std::nullopt, false, false},
        {"the switch alone at the end", {"tervalin", "--ocr-helper"}, std::nullopt, false, false},
        {"the parent's order",
         {"tervalin", "--ocr-helper", "/t/a.png", "--barcodes", "--fast"},
         QStringLiteral("/t/a.png"),
         true,
         true},
        {"barcodes before the switch",
         {"tervalin", "--barcodes", "--ocr-helper", "/t/a.png"},
         QStringLiteral("/t/a.png"),
         true,
         false},
        {"a second switch is a plain argument",
         {"tervalin", "--ocr-helper", "/t/a.png", "--ocr-helper", "/t/b.png"},
         QStringLiteral("/t/a.png"),
         false,
         false},
        {"the path is the fast switch",
         {"tervalin", "--ocr-helper", "--fast"},
         QStringLiteral("--fast"),
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arguments = ocrHelperArguments(int(c.argv.size()), c.argv.data());
        // Both must be set or both unset, so past the `continue` below the expected path holds a
        // value as well.
        ASSERT_EQ(arguments.has_value(), c.path.has_value());
        if (!arguments)
            continue;
        EXPECT_EQ(arguments->imagePath, *c.path);
        EXPECT_EQ(arguments->barcodes, c.barcodes);
        EXPECT_EQ(arguments->fast, c.fast);
    }
}

// Empty files are enough here, since the choice goes by which names exist in the folder and not by
// their contents.
TEST(OcrChild, LanguagesAreEnglishAndInstalledInterfaceLanguagesAtMostThree)
{
    QTemporaryDir data;
    for (const char* code : {"eng", "deu", "fra", "jpn", "chi_tra"}) {
        QFile file(data.filePath(QString::fromLatin1(code) + QStringLiteral(".traineddata")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // English always comes first and takes one of the three places: de, fr and ja all have data,
    // but ja finds no room. de-DE and de give `deu` once, en-GB adds nothing to the English
    // already there, and it-IT is passed over for want of a file.
    struct Case {
        QStringList ui;
        QString expected;
    } cases[] = {
        {{QStringLiteral("en-US")}, QStringLiteral("eng")},
        {{QStringLiteral("de-DE"), QStringLiteral("de"), QStringLiteral("en-GB")}, QStringLiteral("eng+deu")},
        {{QStringLiteral("it-IT"), QStringLiteral("fr-CA")}, QStringLiteral("eng+fra")},  // no Italian data
        {{QStringLiteral("zh-Hant-TW")}, QStringLiteral("eng+chi_tra")},
        {{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("ja")}, QStringLiteral("eng+deu+fra")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recognitionLanguages(c.ui, data.path()).join(u'+'), c.expected)
            << c.ui.join(u',').toStdString();
}

}  // namespace
