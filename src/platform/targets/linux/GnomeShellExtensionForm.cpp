/*
 * Finds out which GNOME Shell runs or is installed and writes an extension in the form that shell
 * loads. The major version decides the form: below 45 the added lines make an evaluated script,
 * from 45 an ES module, and the metadata lists the version that form was tried on. No state is
 * kept between calls, so writing the same extension again replaces its files.
 */
#include "platform/targets/linux/GnomeShellExtensionForm.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The first shell that imports extensions as ES modules.
constexpr int kFirstModuleShell = 45;

int majorOf(const QString& version)
{
    // Takes the first run of digits followed by a dot or the end: "43.9" gives 43, "48" gives 48,
    // "45.beta" gives 45. Text with no such run gives 0, which callers read as no version.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+)(\\.|$)")).match(version);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

int gnomeShellVersion(const QDBusConnection& bus)
{
    // A failed call or a text without a number falls through to the installed program.
    if (bus.isConnected()) {
        QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.gnome.Shell") << QStringLiteral("ShellVersion");
        const QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, 5000);
        if (reply.isValid())
            if (const int major = majorOf(reply.value().variant().toString()); major > 0)
                return major;
    }
    QProcess shell;
    shell.start(QStringLiteral("gnome-shell"), {QStringLiteral("--version")});
    // Also false when the program cannot be started, so a missing gnome-shell gives 0. With the 5
    // seconds for the bus above, the answer can take about 11 seconds.
    if (!shell.waitForFinished(5000)) {
        shell.kill();
        shell.waitForFinished(1000);
        return 0;
    }
    // "GNOME Shell 43.9"
    return majorOf(QString::fromUtf8(shell.readAllStandardOutput()).section(QLatin1Char(' '), -1).trimmed());
}

bool gnomeShellLoadsModules(int shellVersion)
{
    return shellVersion >= kFirstModuleShell;
}

QStringList gnomeShellTriedVersions(int shellVersion)
{
    return gnomeShellLoadsModules(shellVersion) ? QStringList{QStringLiteral("48")} : QStringList{QStringLiteral("43")};
}

QString gnomeShellExtensionScript(int shellVersion, const GnomeShellExtensionScript& script)
{
    QString head;
    QString tail;
    if (gnomeShellLoadsModules(shellVersion)) {
        for (const QString& library : script.libraries)
            head += QStringLiteral("import %1 from \"gi://%1\";\n").arg(library);
        for (const GnomeShellExtensionScript::ShellModule& module : script.shellModules)
            head += QStringLiteral("import * as %1 from \"resource:///org/gnome/shell/%2.js\";\n").arg(module.name, module.path);
        head += QStringLiteral("import { Extension } from \"resource:///org/gnome/shell/extensions/extension.js\";\n");
        tail = QStringLiteral(R"JS(
export default class extends Extension {
    enable() {
        this._extension = new %1();
        this._extension.enable();
    }

    disable() {
        this._extension.disable();
        this._extension = null;
    }
}
)JS")
                   .arg(script.className);
    } else {
        // With Gio and GLib this reads const { Gio, GLib } = imports.gi; and the module path
        // ui/main becomes imports.ui.main.
        head = QStringLiteral("const { %1 } = imports.gi;\n").arg(script.libraries.join(QStringLiteral(", ")));
        for (const GnomeShellExtensionScript::ShellModule& module : script.shellModules)
            head += QStringLiteral("const %1 = imports.%2;\n").arg(module.name, QString(module.path).replace(QLatin1Char('/'), QLatin1Char('.')));
        tail = QStringLiteral("\nfunction init() {\n    return new %1();\n}\n").arg(script.className);
    }
    // The body is joined as it is and not put through arg(), so a percent sign in it stays.
    return head + script.body + tail;
}

bool writeGnomeShellExtension(const QString& extensionsFolder, const QString& uuid, const QString& name,
                              const QString& description, int shellVersion, const GnomeShellExtensionScript& script)
{
    const QString folder = extensionsFolder + QLatin1Char('/') + uuid;
    if (!QDir().mkpath(folder))
        return false;
    const QJsonObject metadata{{QStringLiteral("uuid"), uuid},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("description"), description},
                               {QStringLiteral("shell-version"), QJsonArray::fromStringList(gnomeShellTriedVersions(shellVersion))},
                               {QStringLiteral("url"), QStringLiteral("https://tervalin.org")}};
    for (const auto& [file, content] :
         {std::pair{QStringLiteral("metadata.json"), QJsonDocument(metadata).toJson()},
          std::pair{QStringLiteral("extension.js"), gnomeShellExtensionScript(shellVersion, script).toUtf8()}}) {
        // QSaveFile replaces the file only at commit(), so a failed write leaves the old file
        // whole. metadata.json goes first and stays new when extension.js then fails.
        QSaveFile out(folder + QLatin1Char('/') + file);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) < 0 || !out.commit())
            return false;
    }
    return true;
}
