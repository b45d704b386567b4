#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>

// A GNOME Shell extension written in the form the shell loads: shells before 45 evaluate a
// script that takes its libraries from `imports` and hands `init()`'s object to the shell;
// 45 and later import an ES module whose default export extends the shell's `Extension`. The
// logic is one body for both forms; only the lines that bring in what it names and hand it to
// the shell differ.
struct GnomeShellExtensionScript {
    // A part of the shell the body names, as `name`, at `path` under the shell's modules
    // ("ui/main" for the shell's main module).
    struct ShellModule {
        QString name;
        QString path;
    };
    QStringList libraries;  // the introspected libraries the body names ("Gio", "Meta", ...)
    QList<ShellModule> shellModules;
    // Defines the class `className`, whose enable() and disable() the shell calls.
    QString body;
    QString className;
};

// The major version of the GNOME Shell on `bus` (its ShellVersion), else of the one installed
// (`gnome-shell --version`); 0 when neither says. It waits for the answers: not for the main thread.
int gnomeShellVersion(const QDBusConnection& bus);
// Whether a shell of this major version imports extensions as ES modules.
bool gnomeShellLoadsModules(int shellVersion);
// The script in the form a shell of this major version loads.
QString gnomeShellExtensionScript(int shellVersion, const GnomeShellExtensionScript& script);
// The shell versions this form was tried on, as its metadata lists them.
QStringList gnomeShellTriedVersions(int shellVersion);
// Writes the extension `uuid` (its metadata.json and extension.js) into `extensionsFolder`,
// in the form a shell of this major version loads; false when it could not.
bool writeGnomeShellExtension(const QString& extensionsFolder, const QString& uuid, const QString& name,
                              const QString& description, int shellVersion, const GnomeShellExtensionScript& script);
