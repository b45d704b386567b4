/*
 * Decides from the names an application gives whether it is a terminal emulator and whether that
 * terminal pastes the clipboard on a key. Both functions look at the same two texts, the window
 * instance and the localized name. isTerminalEmulator() tries the fixed set first and asks the
 * installed desktop entries only when neither name is in it. Nothing is kept between calls but
 * that constant set.
 */
#include "platform/applications/InstalledApplications.h"
#include "platform/workspace/WorkspaceApplications.h"

#include <QSet>

namespace {

// Window classes (instance or class part, lower case) of terminal emulators, for those whose
// desktop entry is not named after their window class.
const QSet<QString>& knownTerminalClasses()
{
    static const QSet<QString> classes = {
        QStringLiteral("xterm"),
        QStringLiteral("uxterm"),
        QStringLiteral("gnome-terminal"),
        QStringLiteral("gnome-terminal-server"),
        QStringLiteral("konsole"),
        QStringLiteral("xfce4-terminal"),
        QStringLiteral("mate-terminal"),
        QStringLiteral("lxterminal"),
        QStringLiteral("qterminal"),
        QStringLiteral("terminator"),
        QStringLiteral("tilix"),
        QStringLiteral("alacritty"),
        QStringLiteral("kitty"),
        QStringLiteral("foot"),
        QStringLiteral("urxvt"),
        QStringLiteral("rxvt"),
        QStringLiteral("st-256color"),
        QStringLiteral("st"),
        QStringLiteral("sakura"),
        QStringLiteral("terminology"),
        QStringLiteral("guake"),
        QStringLiteral("yakuake"),
        QStringLiteral("tilda"),
        QStringLiteral("eterm"),
        QStringLiteral("termite"),
        QStringLiteral("cool-retro-term"),
        QStringLiteral("kgx"),
        QStringLiteral("org.gnome.console"),
        QStringLiteral("org.gnome.ptyxis"),
        QStringLiteral("org.wezfurlong.wezterm"),
        QStringLiteral("com.mitchellh.ghostty"),
        QStringLiteral("io.elementary.terminal"),
        QStringLiteral("deepin-terminal"),
        QStringLiteral("contour"),
        QStringLiteral("com.raggesilver.blackbox"),
    };
    return classes;
}

}  // namespace

bool isTerminalEmulator(const WorkspaceApplication& application, const InstalledApplications& installed)
{
    // Empty texts and an exact repeat are left out, so nothing is looked up twice. "kitty" with
    // "kitty" gives one name; "kitty" with "Kitty" stays two, as this comparison minds case.
    QStringList names;
    for (const QString& name : {application.windowInstance, application.localizedName.value_or(QString())}) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    for (const QString& name : std::as_const(names)) {
        // The set holds lower-case texts only, so "XTerm" has to become "xterm" to be found.
        if (knownTerminalClasses().contains(name.toLower()))
            return true;
    }
    for (const QString& name : std::as_const(names)) {
        // The spelling as given comes before the lower-case one. The first entry found settles the
        // answer, even when it lacks the category; later names are then not tried.
        for (const QString& identifier : {name, name.toLower()}) {
            const std::optional<DesktopApplication> entry = installed.application(identifier, QString());
            if (entry)
                return entry->categories.contains(QStringLiteral("TerminalEmulator"));
        }
    }
    return false;
}

bool terminalPastesClipboardOnKey(const WorkspaceApplication& application)
{
    // A missing localized name becomes an empty text, which matches neither name. Applications
    // that are no terminals get true as well, so the answer has a meaning only after
    // isTerminalEmulator() said yes.
    for (const QString& name : {application.windowInstance, application.localizedName.value_or(QString())}) {
        const QString lower = name.toLower();
        if (lower == QLatin1String("xterm") || lower == QLatin1String("uxterm"))
            return false;
    }
    return true;
}
