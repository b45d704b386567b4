#include "app/CommandLine.h"

#include "app/NamedActions.h"

#include <QDir>

namespace {

const QString kShow = QStringLiteral("--show");
const QString kAction = QStringLiteral("--action");
const QString kEndOfOptions = QStringLiteral("--");

// A "file:" URL with an absolute path as it stands; any other text as a path in `folder`.
QUrl fileUrl(const QString& argument, const QString& folder)
{
    const QUrl url(argument, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("file") && url.path().startsWith(u'/'))
        return url;
    return QUrl::fromLocalFile(QDir(folder).absoluteFilePath(argument));
}

}  // namespace

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: tervalin [--show] [--action NAME]... [--] [FILE]...\n       tervalin --version");
}

CommandLine CommandLine::parse(const QStringList& arguments, const QString& workingFolder)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty()) {
            line.error = QStringLiteral("An empty argument is no file name.");
            return line;
        }
        if (optionsEnded || !argument.startsWith(u'-')) {
            line.files << fileUrl(argument, workingFolder);
            continue;
        }
        if (argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (argument == kShow) {
            line.showSettings = true;
        } else if (argument == kAction || argument.startsWith(kAction + u'=')) {
            QString name;
            if (argument == kAction) {
                if (i + 1 == arguments.size()) {
                    line.error = QStringLiteral("--action needs the name of an action. ") +
                                 NamedActions::listSentence();
                    return line;
                }
                name = arguments[++i];
            } else {
                name = argument.mid(kAction.size() + 1);
            }
            if (!NamedActions::find(name)) {
                line.error = NamedActions::unknownNameMessage(name);
                return line;
            }
            line.actions << name;
        } else {
            line.error = QStringLiteral("Unknown option \"%1\" (a file whose name starts with \"-\" follows "
                                        "\"--\").")
                             .arg(argument);
            return line;
        }
    }
    return line;
}
