/*
 * Pins down how the program's arguments are read, first through direct calls and then through the
 * built executable, and checks the desktop entry against the same action names. CommandLine::parse
 * turns a list of arguments and a working folder into flags, action names, file URLs or an error
 * text. The filter that leaves Qt's options out is tested apart from it, on plain lists. The
 * executable is then run with and without a display to check exit codes and both output streams.
 * Most tests are tables of cases, where a trace message names the row that failed.
 */
#include "app/CommandLine.h"
#include "app/NamedActions.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The text is taken as a path and not parsed as a URL, so a colon or something that looks like a
// scheme stays part of the file name. The expected values for names such as "file:z.png" depend on
// that.
QUrl local(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

TEST(CommandLine, ReadsOptionsFilesAndErrors)
{
    // The working folder is an argument of the parser, so relative names resolve against this one
    // wherever the tests run: "a.png" becomes "/home/ann/pictures/a.png".
    const QString cwd = QStringLiteral("/home/ann/pictures");
    // Rows that expect an error leave the other expectations at false and empty, and the loop
    // below does not compare them.
    struct Case {
        const char* name;
        QStringList arguments;
        bool show;
        QStringList actions;
        QList<QUrl> files;
        const char* error;  // a part of the error; "" for none
    } cases[] = {
        {"nothing", {}, false, {}, {}, ""},
        {"the settings window", {"--show"}, true, {}, {}, ""},
        {"an absolute path with a space", {"/tmp/x y.png"}, false, {}, {local("/tmp/x y.png")}, ""},
        {"a relative path with a colon",
         {"Notes:draft.png"},
         false,
         {},
         {local(cwd + "/Notes:draft.png")},
         ""},
        {"a file URL", {"file:///tmp/z%20z.png"}, false, {}, {QUrl("file:///tmp/z%20z.png")}, ""},
        {"a file URL without an absolute path is a name",
         {"file:z.png"},
         false,
         {},
         {local(cwd + "/file:z.png")},
         ""},
        {"a URL of another scheme is a name",
         {"https://example.com/a.png"},
         false,
         {},
         {local(cwd + "/https://example.com/a.png")},
         ""},
        {"-- ends the options",
         {"--show", "--", "-x.png", "--show", "--action"},
         true,
         {},
         {local(cwd + "/-x.png"), local(cwd + "/--show"), local(cwd + "/--action")},
         ""},
        {"actions in order, both spellings",
         {"--action", "screenshot.area", "a.png", "--action=emoji.picker"},
         false,
         {"screenshot.area", "emoji.picker"},
         {local(cwd + "/a.png")},
         ""},
        {"an unknown option", {"a.png", "-x.png"}, false, {}, {}, "Unknown option \"-x.png\""},
        {"a lone dash", {"-"}, false, {}, {}, "Unknown option \"-\""},
        {"an empty argument", {""}, false, {}, {}, "empty argument"},
        {"--action without a name", {"--action"}, false, {}, {}, "needs the name of an action"},
        {"an unknown action", {"--action", "ocr.capture"}, false, {}, {}, "no action named \"ocr.capture\""},
        {"a gesture needs its button",
         {"--action=windowManagementGesture"},
         false,
         {},
         {},
         "no action named"},
        {"none is no action", {"--action", "none"}, false, {}, {}, "no action named"},
        {"names are exact", {"--action", "Screenshot.Area"}, false, {}, {}, "no action named"},
        {"an error before --help", {"-x", "--help"}, false, {}, {}, "Unknown option \"-x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = CommandLine::parse(c.arguments, cwd);
        // A row with an error is judged by that text alone. What the parser had gathered before
        // the error, such as the file in "a.png", "-x.png", is left open.
        if (*c.error) {
            EXPECT_TRUE(line.error.contains(QLatin1String(c.error))) << line.error.toStdString();
            continue;
        }
        EXPECT_TRUE(line.ok()) << line.error.toStdString();
        EXPECT_EQ(line.showSettings, c.show);
        EXPECT_EQ(line.actions, c.actions);
        EXPECT_EQ(line.files, c.files);
    }
}

// "--help" and "--version" end the reading: what follows them is not looked at.
TEST(CommandLine, HelpAndVersionEndTheCommandLine)
{
    // The arguments after the deciding one would be errors if they were read: "--bogus" is unknown
    // and the last "--action" has no name. In the last row "--" comes first, so "--help" and
    // "--version" are file names and neither flag is set.
    struct Case {
        QStringList arguments;
        bool help;
        bool version;
    } cases[] = {
        {{"--help"}, true, false},
        {{"-h", "--bogus"}, true, false},
        {{"--show", "--version", "--action"}, false, true},
        {{"--", "--help", "--version"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = CommandLine::parse(c.arguments, QStringLiteral("/tmp"));
        EXPECT_TRUE(line.ok()) << line.error.toStdString();
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
    }
}

// What is read before Qt starts lacks exactly the options Qt takes out itself.
TEST(CommandLine, QtsOwnOptionsAreLeftToQt)
{
    // The kept list is compared whole, order included. In the second row "--platform" takes "xcb"
    // with it, "-style=Fusion" carries its value inside, and "-reverse" has none, so four of the
    // five arguments go and "a.png" stays.
    struct Case {
        QStringList arguments;
        QStringList kept;
    } cases[] = {
        {{"-platform", "offscreen", "--show"}, {"--show"}},
        {{"--platform", "xcb", "-style=Fusion", "-reverse", "a.png"}, {"a.png"}},
        {{"-display", ":1", "-stylesheet", "x.qss", "--action", "emoji.picker"}, {"--action", "emoji.picker"}},
        // After "--" every argument is a file, a Qt option's name too.
        {{"--", "-platform", "x"}, {"--", "-platform", "x"}},
        // A value-taking option at the end has no value: it is no option of Qt's then.
        {{"-platform"}, {"-platform"}},
        // Options of our own, and unknown ones, stay for the command line to judge.
        {{"--show", "-x", "--platformx"}, {"--show", "-x", "--platformx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(CommandLine::withoutToolkitOptions(c.arguments), c.kept);
    }
}

// The program's answers that need no display: help, version and errors come before Qt starts,
// with a display or without one; a start without a display ends in one line and a normal exit
// (no abort, no core dump).
TEST(CommandLine, IsAnsweredBeforeQtStarts)
{
    // The exit codes tell three outcomes apart: 0 for an answer given, 2 for a command line that
    // was refused, 1 for a start that found no display. The version row also shows that a Qt
    // option ahead of "--version" does not get in its way.
    struct Case {
        const char* name;
        bool display;
        QStringList arguments;
        int exitCode;
        const char* output;  // a part of standard output
        const char* errors;  // a part of standard error
    } cases[] = {
        {"help with a display", true, {"--help"}, 0, "Usage: tervalin", ""},
        {"help without a display", false, {"--help"}, 0, "--action NAME", ""},
        {"version without a display", false, {"-platform", "xcb", "--version"}, 0, "Tervalin ", ""},
        {"a bad option without a display", false, {"--bogus"}, 2, "", "Unknown option \"--bogus\""},
        {"an unknown action without a display", false, {"--action", "x"}, 2, "", "no action named"},
        {"a start without a display", false, {}, 1, "", "cannot open a display"},
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Whatever the tests inherit from a desktop session has to go, or the rows without a
        // display would find one. An inherited QT_QPA_PLATFORM would count as well, as it could
        // name a platform that needs no server.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home.path());
        // A session bus is commonly found at a socket in the runtime folder even without its
        // address variable, so this folder is replaced too.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        // Qt's offscreen platform stands in for a display, so these rows need no X or Wayland
        // server.
        if (c.display)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TERVALIN_EXECUTABLE), c.arguments);
        // This is false both when the program does not start and when it is still running after 20
        // s, for example because it went on into its event loop.
        ASSERT_TRUE(program.waitForFinished(20000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        // Checked apart from the exit code, which means nothing for a process that a signal such
        // as SIGABRT has ended.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(program.exitCode(), c.exitCode) << errors.toStdString();
        // An empty expected text is contained in any output, so such a row leaves that stream
        // unchecked.
        EXPECT_TRUE(output.contains(QLatin1String(c.output))) << output.toStdString();
        EXPECT_TRUE(errors.contains(QLatin1String(c.errors))) << errors.toStdString();
        // One line break means one line of message: extra lines from Qt about platform plugins
        // would raise the count.
        if (c.exitCode == 1) {
            EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
        }
    }
}

// Whoever gives a wrong name learns the right ones.
TEST(CommandLine, AnUnknownActionListsTheNames)
{
    // The working folder can stay empty, as there is no file name to resolve.
    const QString error = CommandLine::parse({QStringLiteral("--action"), QStringLiteral("x")}, {}).error;
    for (const char* name : {"screenshot.area", "screenshot.detectText", "clipboard.manager", "emoji.picker",
                             "window.snap.leftHalf", "media.playPause"})
        EXPECT_TRUE(error.contains(QLatin1String(name))) << name;
    // A gesture needs its button and cannot be run by name alone, so the list must not offer it.
    EXPECT_FALSE(error.contains(QLatin1String("snapWindowGesture")));
}

// The groups of a desktop entry: group name to its keys and values.
QMap<QString, QMap<QString, QString>> readDesktopEntry(const QString& path)
{
    QFile file(path);
    // A file that cannot be read gives no groups, which the desktop entry test reports as too few
    // actions.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // For "[Desktop Entry]", 15 characters long, the 13 between the brackets become the group.
        // Other lines are cut at their first "=", so a value may contain more of them. Blank
        // lines, comments and lines with nothing before the "=" are passed over, and a key
        // repeated within a group keeps its last value.
        if (line.startsWith(u'[') && line.endsWith(u']'))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype equals = line.indexOf(u'='); equals > 0 && !line.startsWith(u'#'))
            groups[group][line.left(equals)] = line.mid(equals + 1);
    }
    return groups;
}

// Each of the desktop entry's actions runs an action of the program by its name.
TEST(DesktopEntry, ItsActionsNameActionsOfTheProgram)
{
    const auto entry = readDesktopEntry(QStringLiteral(TERVALIN_DESKTOP_ENTRY));
    // Lists in desktop entries usually end in a semicolon, which would otherwise add an empty name
    // at the end.
    const QStringList actions = entry.value(QStringLiteral("Desktop Entry"))
                                    .value(QStringLiteral("Actions"))
                                    .split(u';', Qt::SkipEmptyParts);
    // Without a lower bound, a missing file or an empty list would skip the loop and pass with
    // nothing checked.
    ASSERT_GE(actions.size(), 4);
    for (const QString& action : actions) {
        SCOPED_TRACE(action.toStdString());
        // The desktop entry format ties an action to its group by this exact name. If the group is
        // missing, its Exec is empty and splits into one part, which fails the size check below.
        const auto group = entry.value(QStringLiteral("Desktop Action ") + action);
        const QStringList exec = group.value(QStringLiteral("Exec")).split(u' ');
        // Stops before the three parts are indexed. An Exec line has the form "tervalin --action
        // screenshot.area", so further arguments or a doubled space would fail here.
        ASSERT_EQ(exec.size(), 3);
        EXPECT_EQ(exec[0], QStringLiteral("tervalin"));
        EXPECT_EQ(exec[1], QStringLiteral("--action"));
        // The same kind of name is what "--action" accepts, so an action renamed in the program
        // but not in the desktop entry shows up here.
        EXPECT_TRUE(NamedActions::find(exec[2]).has_value());
        EXPECT_FALSE(group.value(QStringLiteral("Name")).isEmpty());
    }
}

}  // namespace
