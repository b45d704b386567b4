#include "app/CommandLine.h"
#include "app/NamedActions.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

QUrl local(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

TEST(CommandLine, ReadsOptionsFilesAndErrors)
{
    const QString cwd = QStringLiteral("/home/ann/pictures");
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = CommandLine::parse(c.arguments, cwd);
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

// Whoever gives a wrong name learns the right ones.
TEST(CommandLine, AnUnknownActionListsTheNames)
{
    const QString error = CommandLine::parse({QStringLiteral("--action"), QStringLiteral("x")}, {}).error;
    for (const char* name : {"screenshot.area", "screenshot.detectText", "clipboard.manager", "emoji.picker",
                             "window.snap.leftHalf", "media.playPause"})
        EXPECT_TRUE(error.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(error.contains(QLatin1String("snapWindowGesture")));
}

// The groups of a desktop entry: group name to its keys and values.
QMap<QString, QMap<QString, QString>> readDesktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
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
    const QStringList actions = entry.value(QStringLiteral("Desktop Entry"))
                                    .value(QStringLiteral("Actions"))
                                    .split(u';', Qt::SkipEmptyParts);
    ASSERT_GE(actions.size(), 4);
    for (const QString& action : actions) {
        SCOPED_TRACE(action.toStdString());
        const auto group = entry.value(QStringLiteral("Desktop Action ") + action);
        const QStringList exec = group.value(QStringLiteral("Exec")).split(u' ');
        ASSERT_EQ(exec.size(), 3);
        EXPECT_EQ(exec[0], QStringLiteral("tervalin"));
        EXPECT_EQ(exec[1], QStringLiteral("--action"));
        EXPECT_TRUE(NamedActions::find(exec[2]).has_value());
        EXPECT_FALSE(group.value(QStringLiteral("Name")).isEmpty());
    }
}

}  // namespace
