/*
 * Turns a launch's arguments into a CommandLine in two passes that both walk the list by index, so
 * that an option can consume the argument after it. Before Qt has started, withoutToolkitOptions()
 * drops the toolkit's options; parse() then reads what is left, checks action names against
 * NamedActions and makes a URL of each file. Nothing is opened or run here, and no file is looked
 * up on disk. parse() stops at the first error or at a request for help or the version, leaving
 * what it had gathered in the result.
 */
#include "app/CommandLine.h"

#include "app/NamedActions.h"

#include <QDir>

namespace {

const QString kShow = QStringLiteral("--show");
const QString kAction = QStringLiteral("--action");
const QString kEndOfOptions = QStringLiteral("--");

// Qt's own options (QGuiApplication, QApplication and the X11 platform's), without their dash:
// those followed by a value, and those that stand alone. Qt also takes them with two dashes.
const QStringList kToolkitOptionsWithValue = {
    QStringLiteral("platform"),  QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),    QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"), QStringLiteral("icon"),             QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),     QStringLiteral("session"),            QStringLiteral("display"),
    QStringLiteral("name"),      QStringLiteral("style"),              QStringLiteral("stylesheet"),
    QStringLiteral("visual")};
const QStringList kToolkitFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                   QStringLiteral("sync"),    QStringLiteral("testability")};
// Those Qt also takes as "-NAME=VALUE".
const QStringList kToolkitOptionsWithJoinedValue = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                                    QStringLiteral("qmljsdebugger")};

// A "file:" URL with an absolute path as it stands; any other text as a path in `folder`.
QUrl fileUrl(const QString& argument, const QString& folder)
{
    // "file:a.png" has the right scheme but a relative path, so it falls through and names a file
    // called "file:a.png" in the folder.
    const QUrl url(argument, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("file") && url.path().startsWith(u'/'))
        return url;
    // An argument that is already an absolute path comes back unchanged; `folder` matters only for
    // relative ones.
    return QUrl::fromLocalFile(QDir(folder).absoluteFilePath(argument));
}

}  // namespace

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: tervalin [--show] [--action NAME]... [--] [FILE]...\n       tervalin --help | --version");
}

// The action names come from NamedActions, the same source parse() checks against, so the help
// lists what is accepted.
QString CommandLine::helpText()
{
    return usage() + QStringLiteral(
                         "\n\n"
                         "Starts the program in the system tray, or hands the command line to the copy that\n"
                         "is running already.\n\n"
                         "  --show         show the settings window\n"
                         "  --action NAME  run the action NAME; may be given more than once\n"
                         "  --             end the options: every argument after it is a file\n"
                         "  FILE           an image (a path or a file: URL) to open in the editor\n"
                         "  -h, --help     show this help\n"
                         "  --version      show the version\n\n") +
           NamedActions::listSentence() +
           QStringLiteral("\nQt's own options (-platform NAME, -style NAME, ...) are taken too.");
}

QStringList CommandLine::withoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == kEndOfOptions) {
            // The "--" itself is kept too, since parse() still needs it to know where the options
            // end.
            kept << arguments.mid(i);
            break;
        }
        // Two dashes are tested before one, or "--style" would leave "-style" and match no list. A
        // plain file name and a lone "-" both end up with an empty name and are kept.
        QStringView name(argument);
        if (name.startsWith(QLatin1String("--")))
            name = name.mid(2);
        else if (name.startsWith(u'-'))
            name = name.mid(1);
        else
            name = {};
        const qsizetype equals = name.indexOf(u'=');
        if (name.isEmpty()) {
            kept << argument;
        } else if (kToolkitFlags.contains(name)) {
            continue;
        } else if (kToolkitOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            // The value is skipped unread, even when it looks like an option: "-title --show"
            // loses both. An option that comes last without its value is kept, and parse() then
            // reports it as unknown.
            ++i;
        } else if (equals > 0 && kToolkitOptionsWithJoinedValue.contains(name.left(equals))) {
            // For "-style=fusion", `equals` is 5 and the part before it is "style".
            // "-platform=xcb" is not in this list, so it is kept.
            continue;
        } else {
            kept << argument;
        }
    }
    return kept;
}

// `arguments` must not include the program's own name, which would be taken as a file. Check ok(),
// `help` and `version` before acting on the other fields: "--show --help" sets both flags.
CommandLine CommandLine::parse(const QStringList& arguments, const QString& workingFolder)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Tested before everything else, so it holds after "--" as well; as a path, an empty text
        // would resolve to the working folder itself.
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
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
            return line;
        } else if (argument == QLatin1String("--version")) {
            line.version = true;
            return line;
        } else if (argument == kShow) {
            line.showSettings = true;
        } else if (argument == kAction || argument.startsWith(kAction + u'=')) {
            // The "=" is part of the prefix, so "--actions" is an unknown option and not an action
            // named "s".
            QString name;
            if (argument == kAction) {
                if (i + 1 == arguments.size()) {
                    line.error = QStringLiteral("--action needs the name of an action. ") +
                                 NamedActions::listSentence();
                    return line;
                }
                // Whatever follows is taken as the name, also "--show"; the increment keeps the
                // loop from reading it again.
                name = arguments[++i];
            } else {
                name = argument.mid(kAction.size() + 1);
            }
            // Checked while parsing, so a misspelt last name is reported before an earlier action
            // has run. Repeated names are kept and run once for each mention.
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
