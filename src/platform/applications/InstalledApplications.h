#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One application that a desktop entry describes.
struct DesktopApplication {
    // The entry's file name without ".desktop", as the workspace names applications.
    QString identifier;
    QString name;
    // An absolute path or an icon-theme name; empty when the entry names none.
    QString icon;
    // The entry's Categories, in its order ("TerminalEmulator", "Utility", ...).
    QStringList categories;
    // NoDisplay=true: an application that menus and pickers leave out (a service, a helper).
    bool noDisplay = false;
    // The X11 class (or Wayland app id) its windows go by, where the entry names one
    // (StartupWMClass).
    QString windowClass;
    // The file name of the program its Exec line runs (past "env" and its assignments); empty
    // when there is none.
    QString program;
    friend bool operator==(const DesktopApplication&, const DesktopApplication&) = default;
};

// The applications installed for the user: the desktop entries directly inside the
// applications folders ($XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS entry's). Main
// thread only; reading never blocks on anything but a regular file of at most 1 MiB.
class InstalledApplications {
public:
    virtual ~InstalledApplications() = default;
    // Every entry to show, folder by folder in search order, each folder's entries in name
    // order; names in `language` where the entry has them. An identifier found twice is kept
    // from the first folder; entries with NoDisplay=true are left out.
    virtual std::vector<DesktopApplication> applications(const QString& language) const = 0;
    // The entry of the first folder holding "<identifier>.desktop"; none without one.
    virtual std::optional<DesktopApplication> application(const QString& identifier,
                                                          const QString& language) const = 0;
};

// The file name of the program an Exec line runs: its first word (quotes undone), past "env"
// and the variables it sets; empty for none.
QString programOfExec(const QString& exec);

// Reads a desktop entry's text: none without a "[Desktop Entry]" group or with Hidden=true.
// The name is Name[<language>] by the desktop-entry locale rules (lang_COUNTRY, lang), else
// Name, else `fallbackName`. Values have their escapes (\s \n \t \r \\) undone.
std::optional<DesktopApplication> readDesktopEntry(QByteArrayView text, const QString& identifier,
                                                   const QString& fallbackName, const QString& language);
