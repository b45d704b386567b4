// Checks the interface's translation files against the texts of the sources.
//
//   check_translations --lupdate PATH --sources DIR [--include DIR] [--extra FILE]...
//                      --translations DIR [LANGUAGE]...
//
// Reads the sources' messages with lupdate, then checks every translations/tervalin_*.ts (or
// only those of the LANGUAGEs given, "de", "pt_BR" or "pt-BR"): each message of the sources
// is there and finished, none is obsolete, placeholders match, plural messages have the
// number of forms of the language. Prints the problems; exits 1 when there is any.

#include "translations/TranslationCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Lines shown per file; the rest are counted.
constexpr int kShownProblems = 25;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool runLupdate(const QString& lupdate, const QStringList& arguments)
{
    // lupdate's remarks on the sources (classes it cannot place) are shown only when it fails.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                       QStringLiteral("-locations"), QStringLiteral("none")} +
                               arguments);
    if (!process.waitForFinished(300'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        out() << QString::fromLocal8Bit(process.readAll()) << "check_translations: " << lupdate
              << " failed: " << process.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// The number of plural forms of `language`, as lupdate writes them for a new file.
int pluralForms(const QString& lupdate, const QString& language, const QTemporaryDir& scratch)
{
    static QHash<QString, int> known;
    if (const auto found = known.constFind(language); found != known.constEnd())
        return *found;
    const QString source = scratch.filePath(QStringLiteral("plural.cpp"));
    const QString ts = scratch.filePath(QStringLiteral("plural_%1.ts").arg(language));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write("QString f(int n) { return QObject::tr(\"%n\", nullptr, n); }\n");
    file.close();
    if (!runLupdate(lupdate,
                    {QStringLiteral("-target-language"), language, source, QStringLiteral("-ts"), ts}))
        return -1;
    const TranslationCheck::File read = TranslationCheck::readFile(ts);
    const int count = read.messages.isEmpty() ? -1 : int(read.messages.front().translations.size());
    known.insert(language, count);
    return count;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString lupdate;
    QString translations;
    QStringList sources;
    QStringList languages;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument.startsWith(QLatin1String("--")) && arguments.isEmpty()) {
            out() << "check_translations: " << argument << " needs a value" << Qt::endl;
            return 2;
        }
        if (argument == QLatin1String("--lupdate"))
            lupdate = arguments.takeFirst();
        else if (argument == QLatin1String("--sources") || argument == QLatin1String("--extra"))
            sources.append(arguments.takeFirst());
        else if (argument == QLatin1String("--include"))
            sources += QStringList{QStringLiteral("-I"), arguments.takeFirst()};
        else if (argument == QLatin1String("--translations"))
            translations = arguments.takeFirst();
        else
            languages.append(QString(argument).replace(QLatin1Char('-'), QLatin1Char('_')));
    }
    if (lupdate.isEmpty() || translations.isEmpty() || sources.isEmpty()) {
        out() << "usage: check_translations --lupdate PATH --sources DIR [--include DIR] [--extra FILE]... "
                 "--translations DIR [LANGUAGE]..."
              << Qt::endl;
        return 2;
    }

    QTemporaryDir scratch;
    const QString referencePath = scratch.filePath(QStringLiteral("reference.ts"));
    if (!runLupdate(lupdate, sources + QStringList{QStringLiteral("-ts"), referencePath}))
        return 1;
    const TranslationCheck::File reference = TranslationCheck::readFile(referencePath);
    if (!reference.error.isEmpty()) {
        out() << "check_translations: cannot read the sources' messages: " << reference.error << Qt::endl;
        return 1;
    }

    QStringList files =
        QDir(translations).entryList({QStringLiteral("tervalin_*.ts")}, QDir::Files, QDir::Name);
    if (!languages.isEmpty()) {
        QStringList chosen;
        for (const QString& language : languages) {
            const QString name = QStringLiteral("tervalin_%1.ts").arg(language);
            if (!files.contains(name)) {
                out() << name << ": no such file in " << translations << Qt::endl;
                return 1;
            }
            chosen.append(name);
        }
        files = chosen;
    }

    int failed = 0;
    for (const QString& name : files) {
        const TranslationCheck::File file = TranslationCheck::readFile(QDir(translations).filePath(name));
        const int forms = pluralForms(lupdate, file.language, scratch);
        QStringList problems = TranslationCheck::problems(reference, file, forms);
        if (file.error.isEmpty() && forms < 1)
            problems.prepend(QStringLiteral("the language \"%1\" has no plural rules").arg(file.language));
        if (problems.isEmpty()) {
            out() << name << ": complete, " << file.messages.size() << " messages" << Qt::endl;
            continue;
        }
        ++failed;
        out() << name << ": " << problems.size() << " problems" << Qt::endl;
        for (qsizetype index = 0; index < problems.size() && index < kShownProblems; ++index)
            out() << "  " << problems[index] << Qt::endl;
        if (problems.size() > kShownProblems)
            out() << "  … and " << problems.size() - kShownProblems << " more" << Qt::endl;
    }
    out() << files.size() - failed << " of " << files.size() << " translations complete, "
          << reference.messages.size() << " messages" << Qt::endl;
    return failed == 0 ? 0 : 1;
}
