#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a launch asks for on its command line (after Qt has taken its own options):
//
//     tervalin [--show] [--action NAME]... [--] [FILE]...
//     tervalin --version   (answered by main() before the application starts)
//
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
    QList<QUrl> files;
    // Why the command line cannot be followed, for standard error; empty when it can.
    QString error;

    bool ok() const { return error.isEmpty(); }
    // Whether the launch asks for anything besides being shown.
    bool asksForWork() const { return showSettings || !actions.isEmpty() || !files.isEmpty(); }

    static CommandLine parse(const QStringList& arguments, const QString& workingFolder);
    // The synopsis, for errors.
    static QString usage();
};
