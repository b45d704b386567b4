/*
 * Performs one text recognition inside a child process and reports it as a line of JSON. The
 * argument list is examined first; if it asks for a recognition, the process reads the image,
 * loads the engine as a plug-in, and passes it grey pictures together with two callbacks. Those
 * callbacks gather lines and barcodes into one Found on the stack, which becomes the result object
 * once the engine has returned. Failures after the image has been read go through one lambda that
 * writes an error object and yields status 2.
 */
#include "textrecognition/OcrHelper.h"

#include "textrecognition/OcrEngineAbi.h"
#include "json/JsonValue.h"
#include "json/JsonWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#ifndef TERVALIN_OCR_PLUGIN_LIBDIR
#define TERVALIN_OCR_PLUGIN_LIBDIR "../lib/tervalin"
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kOwnSymbolScope = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// This test sits in an inner #if because a preprocessor without __has_feature could not parse the
// call in the same condition as the defined check.
constexpr int kOwnSymbolScope = 0;
#else
constexpr int kOwnSymbolScope = RTLD_DEEPBIND;
#endif
#else
constexpr int kOwnSymbolScope = RTLD_DEEPBIND;
#endif

// The accurate level reads the image at twice its size, up to this longer side.
constexpr int kAccurateLongestSide = 4000;

void writeObject(const JsonObject& object)
{
    const QByteArray text = JsonWriter::write(JsonValue(object));
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    // The flush pushes the line out now, rather than leaving it in the stdio buffer until the
    // process exits.
    std::fflush(stdout);
}

// Counts characters as a reader sees them: the finder starts at 0, moves to the end of one cluster
// per step and gives -1 after the last. An "e" followed by a combining accent counts as 1 although
// the string holds 2 units; empty text counts as 0.
qint64 graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString executableFolder()
{
    // The link resolves to the real binary, so a start through a symbolic link still gives the
    // folder of the installation.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// The plug-in beside the executable, or in the lib folder of its installation; never through
// a search path.
std::optional<QString> enginePluginPath()
{
    const QString folder = executableFolder();
    // With the program in /usr/bin and the default lib folder, the second candidate lies in
    // /usr/bin/../lib/tervalin. The order matters: a plug-in beside the executable wins.
    for (const QString& candidate : {folder + u'/' + QStringLiteral(TERVALIN_OCR_PLUGIN),
                                     folder + u'/' + QStringLiteral(TERVALIN_OCR_PLUGIN_LIBDIR) + u'/' +
                                         QStringLiteral(TERVALIN_OCR_PLUGIN)}) {
        if (QFileInfo(candidate).isFile())
            return QFileInfo(candidate).absoluteFilePath();
    }
    return std::nullopt;
}

// An empty variable counts as unset. The check for installed languages and the path given to the
// engine both come from here, so they agree on the folder.
QString languageDataFolder()
{
    const QByteArray prefix = qgetenv("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        return QString::fromLocal8Bit(prefix);
    return QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
}

// Grey pixels for the engine; transparent areas become white.
QImage greyImage(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    // The picture is painted over white because a plain conversion would drop the alpha and keep
    // whatever colour is stored under transparent pixels, which is often black.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat.convertToFormat(QImage::Format_Grayscale8);
}

// Borrows the pixels without copying, so the image must stay alive and unchanged while the view is
// in use. Rows are padded to 4 bytes: a grey image 201 pixels wide has 204 bytes per line, so the
// engine needs the stride as well as the width.
TervalinOcrImage view(const QImage& image)
{
    return {image.constBits(), image.width(), image.height(), int(image.bytesPerLine())};
}

// What the callbacks collect during one engine call. minConfidence means something only once lines
// has an entry, and barcodes may exceed the number of payloads.
struct Found {
    QStringList lines;
    double minConfidence = 0;
    qint64 barcodes = 0;
    QStringList payloads;
};

void onLine(void* context, const char* text, double confidence)
{
    auto* found = static_cast<Found*>(context);
    // A NaN compares false with everything, so std::min could keep it or lose it depending on the
    // order of the lines. Zero makes such a line the lowest instead.
    if (!std::isfinite(confidence))
        confidence = 0;
    // This has to come before the append, because an empty list marks the first line. Confidences
    // 0.9 and 0.7 give 0.9, then 0.7; starting from the default 0 would never leave 0.
    found->minConfidence = found->lines.isEmpty() ? confidence : std::min(found->minConfidence, confidence);
    found->lines << QString::fromUtf8(text);
}

void onBarcode(void* context, const char* payload)
{
    auto* found = static_cast<Found*>(context);
    // A barcode that was located but has no readable content still counts; it only adds no
    // payload.
    ++found->barcodes;
    if (payload && *payload)
        found->payloads << QString::fromUtf8(payload);
}

}  // namespace

std::optional<OcrHelperArguments> ocrHelperArguments(int argc, const char* const* argv)
{
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ocr-helper") != 0)
            continue;
        if (i + 1 >= argc)
            return std::nullopt;
        OcrHelperArguments arguments;
        // The next argument is taken as the path without any check of its form.
        arguments.imagePath = QString::fromLocal8Bit(argv[i + 1]);
        for (int j = 0; j < argc; ++j) {
            arguments.barcodes = arguments.barcodes || std::strcmp(argv[j], "--barcodes") == 0;
            arguments.fast = arguments.fast || std::strcmp(argv[j], "--fast") == 0;
        }
        return arguments;
    }
    return std::nullopt;
}

void runOCRHelperIfRequested(int argc, char** argv)
{
    const std::optional<OcrHelperArguments> arguments = ocrHelperArguments(argc, argv);
    if (!arguments)
        return;
    // std::exit does not unwind the stack, so objects in the callers' frames are not destroyed.
    std::exit(runOCRHelper(arguments->imagePath, arguments->barcodes, arguments->fast));
}

qint64 helperCPUMilliseconds()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    // User and system time are added in microseconds before the division, so fractions are not
    // lost twice: 600 µs plus 600 µs gives 1 ms, not 0.
    const qint64 micros = (qint64(usage.ru_utime.tv_sec) + qint64(usage.ru_stime.tv_sec)) * 1'000'000 +
                          usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    return micros / 1000;
}

QStringList recognitionLanguages(const QStringList& uiLanguages, const QString& dataFolder)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("de"), QStringLiteral("deu")}, {QStringLiteral("fr"), QStringLiteral("fra")},
        {QStringLiteral("it"), QStringLiteral("ita")}, {QStringLiteral("es"), QStringLiteral("spa")},
        {QStringLiteral("pt"), QStringLiteral("por")}, {QStringLiteral("nl"), QStringLiteral("nld")},
        {QStringLiteral("sv"), QStringLiteral("swe")}, {QStringLiteral("da"), QStringLiteral("dan")},
        {QStringLiteral("nb"), QStringLiteral("nor")}, {QStringLiteral("no"), QStringLiteral("nor")},
        {QStringLiteral("fi"), QStringLiteral("fin")}, {QStringLiteral("pl"), QStringLiteral("pol")},
        {QStringLiteral("cs"), QStringLiteral("ces")}, {QStringLiteral("sk"), QStringLiteral("slk")},
        {QStringLiteral("hu"), QStringLiteral("hun")}, {QStringLiteral("ro"), QStringLiteral("ron")},
        {QStringLiteral("tr"), QStringLiteral("tur")}, {QStringLiteral("ru"), QStringLiteral("rus")},
        {QStringLiteral("uk"), QStringLiteral("ukr")}, {QStringLiteral("el"), QStringLiteral("ell")},
        {QStringLiteral("bg"), QStringLiteral("bul")}, {QStringLiteral("hr"), QStringLiteral("hrv")},
        {QStringLiteral("ca"), QStringLiteral("cat")}, {QStringLiteral("ja"), QStringLiteral("jpn")},
        {QStringLiteral("ko"), QStringLiteral("kor")}, {QStringLiteral("ar"), QStringLiteral("ara")},
        {QStringLiteral("he"), QStringLiteral("heb")}, {QStringLiteral("hi"), QStringLiteral("hin")},
        {QStringLiteral("th"), QStringLiteral("tha")}, {QStringLiteral("vi"), QStringLiteral("vie")},
        {QStringLiteral("id"), QStringLiteral("ind")},
    };
    // English goes in without a check for its data file, so the list is never empty.
    QStringList chosen{QStringLiteral("eng")};
    for (const QString& tag : uiLanguages) {
        const QStringList parts = tag.split(QRegularExpression(QStringLiteral("[-_]")));
        const QString primary = parts.value(0).toLower();
        // A tag such as "de-DE" is looked up by its first part, "de", and gives "deu". Unknown
        // languages give an empty code and are skipped; "en" is absent from the table because
        // English is already chosen.
        QString code = codes.value(primary);
        // Chinese needs more than the first part: "zh-Hant-HK" gives chi_tra, "zh-CN" gives
        // chi_sim. The comparison of these parts is case-sensitive.
        if (primary == QStringLiteral("zh"))
            code = parts.contains(QStringLiteral("Hant")) || parts.contains(QStringLiteral("TW")) ||
                           parts.contains(QStringLiteral("HK"))
                       ? QStringLiteral("chi_tra")
                       : QStringLiteral("chi_sim");
        if (code.isEmpty() || chosen.contains(code))
            continue;
        // Checked before the language is added, so one without data does not use up a place.
        if (!QFileInfo::exists(dataFolder + u'/' + code + QStringLiteral(".traineddata")))
            continue;
        chosen << code;
        // The limit includes English: with German, French and Italian all installed, the result is
        // eng, deu, fra.
        if (chosen.size() == 3)
            break;
    }
    return chosen;
}

int runOCRHelper(const QString& imagePath, bool barcodes, bool fast)
{
    // The first frame only; the reader's allocation limit stays as it is.
    QImageReader reader(imagePath);
    const QImage image = reader.read();
    if (image.isNull()) {
        writeObject(JsonObject{{"error", JsonValue(QStringLiteral("could not read ") + imagePath)}});
        return 1;
    }
    // The clock starts after decoding, so "ms" leaves out the time spent reading the image file.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [start] {
        return qint64(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count());
    };
    const auto failed = [&](const QString& message) {
        writeObject(JsonObject{{"error", JsonValue(message)}, {"ms", JsonValue(elapsedMs())}});
        return 2;
    };

    const std::optional<QString> pluginPath = enginePluginPath();
    if (!pluginPath)
        return failed(QStringLiteral("the recognizer's engine ") + QStringLiteral(TERVALIN_OCR_PLUGIN) +
                      QStringLiteral(" is not installed beside ") + executableFolder());
    // Its own symbol scope: the engine's libraries never bind to this program's. The sanitizers'
    // runtime cannot work with a library bound that way, so their builds bind it as usual.
    void* plugin = dlopen(QFile::encodeName(*pluginPath).constData(), RTLD_NOW | RTLD_LOCAL | kOwnSymbolScope);
    // RTLD_NOW resolves the functions while loading, so a missing one is reported here and not in
    // the middle of a recognition.
    if (!plugin)
        return failed(QStringLiteral("could not load the recognizer's engine: ") +
                      QString::fromLocal8Bit(dlerror()));
    auto recognize = reinterpret_cast<TervalinOcrRecognize>(dlsym(plugin, TERVALIN_OCR_ENTRY));
    if (!recognize)
        return failed(QStringLiteral("the recognizer's engine has no entry point: ") + *pluginPath);

    const QImage grey = greyImage(image);
    QImage textImage = grey;
    if (!fast) {
        // An image of 1000 × 800 doubles to 2000 × 1600, and one of 3200 × 1000 grows by 1.25 to
        // 4000 × 1250. At 5000 the factor would be 0.8, so the image keeps its size; it is never
        // shrunk.
        const int longest = std::max(grey.width(), grey.height());
        const double scale = std::min(2.0, double(kAccurateLongestSide) / longest);
        if (scale > 1.0)
            textImage = grey.scaled(int(grey.width() * scale), int(grey.height() * scale),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Joined as in "eng+deu". Both byte arrays need names of their own because the request holds
    // only pointers into them, which must stay valid until the engine returns.
    const QByteArray languages =
        recognitionLanguages(QLocale::system().uiLanguages(), languageDataFolder()).join(u'+').toUtf8();
    const QByteArray dataPath = QFile::encodeName(languageDataFolder());
    // Text is read from the enlarged picture, barcodes from the one at original size.
    const TervalinOcrRequest request{view(textImage), view(grey), barcodes ? 1 : 0, languages.constData(),
                                     dataPath.constData()};
    Found found;
    const TervalinOcrSink sink{&found, onLine, onBarcode};
    int revision = 0;
    // Zeroed, so that an engine failing without a message leaves an empty string to report.
    char error[1024] = {};
    if (recognize(&request, &sink, &revision, error, sizeof error) != 0)
        return failed(QString::fromUtf8(error));

    qint64 chars = 0;
    for (const QString& line : found.lines)
        chars += graphemeCount(line);
    // Payloads replace the recognised text: a QR code with a printed caption yields only its
    // content, while textLines and chars still count the caption.
    const QString text = found.payloads.isEmpty() ? found.lines.join(u'\n') : found.payloads.join(u'\n');
    const double minConf = found.lines.isEmpty() ? 0.0 : found.minConfidence;
    JsonObject result{
        {"text", JsonValue(text)},
        {"textLines", JsonValue(qint64(found.lines.size()))},
        {"chars", JsonValue(chars)},
        {"barcodes", JsonValue(found.barcodes)},
        {"payloads", JsonValue(qint64(found.payloads.size()))},
        {"minConf", JsonValue(Decimal::fromDouble(double(float(minConf))).value_or(Decimal()))},
        {"rev", JsonValue(revision)},
    };
    result.insert("ms", JsonValue(elapsedMs()));
    // CPU time covers the whole process, including decoding the image, so it can exceed "ms" even
    // on a single thread.
    result.insert("cpuMs", JsonValue(helperCPUMilliseconds()));
    writeObject(result);
    return 0;
}
