#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a launch asks for on its command line (after Qt has taken its own options):
//
//     tervalin [--show] [--action NAME]... [--] [FILE]...
//     tervalin --help | --version   (answered by main() before the application starts)
//
// - "--help" (or "-h") and "--version" ask for the help text or the version: what follows them
//   is not read.
// - "--show" brings the settings window to the front.
// - "--action NAME" (or "--action=NAME") runs the action of that name (NamedActions); it may
//   be given more than once, and the actions run in the order given.
// - Every other argument is a file to open in the annotation editor. It is a URL only when it
//   parses as a "file:" URL with an absolute path; anything else is a path, relative to the
//   working folder ("Notes:draft.png" is a file in it).
// - "--" ends the options: every argument after it is a file, also one starting with "-".
// - Any other argument starting with "-" before "--", an empty argument, "--action" without a
//   name and an unknown action name make the whole command line an error: nothing is done.
struct CommandLine {
    bool showSettings = false;
    QStringList actions;
    bool help = false;
    bool version = false;
    QList<QUrl> files;
    // Why the command line cannot be followed, for standard error; empty when it can.
    QString error;

    bool ok() const { return error.isEmpty(); }
    // Whether the launch asks for anything besides being shown.
    bool asksForWork() const { return showSettings || !actions.isEmpty() || !files.isEmpty(); }

    static CommandLine parse(const QStringList& arguments, const QString& workingFolder);
    // `arguments` without the toolkit's own options ("-platform NAME", "-style=NAME", "-reverse",
    // ...) and their values, which Qt takes out itself when it starts: what parse() reads before
    // Qt has started. Everything from "--" on is kept.
    static QStringList withoutToolkitOptions(const QStringList& arguments);
    // The synopsis, for errors.
    static QString usage();
    // What "--help" prints: the synopsis and each option.
    static QString helpText();
};
