#pragma once

#include "config/state/ExportedSettings.h"
#include "ui/kit/HomeButton.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Alerts;
class ConfigurationState;
class KeyboardShortcutsState;
class PreferenceStore;

// The commands and paths that the actions of a settings record run or open (a device
// mapping, a keyboard shortcut or a custom gesture that runs a command or opens a file or an
// application), one line each, as they stand, without repeats: the device mappings first, then
// the shortcuts, then the gestures.
QStringList runnableItems(const ExportedSettings& settings);

// Saving every setting to one file and loading it back.
//
// Contract:
// - exportTo() writes the record made at the moment it is called as pretty JSON with sorted
//   keys, atomically; a failure shows "Export Failed" and leaves an existing file as it was.
// - importFrom() reads and decodes the whole file first; a failure shows "Import Failed" with
//   the reason and changes nothing. When the file holds actions that run commands or open
//   items, it lists them and asks; "Cancel" changes nothing. Nothing is run by an import.
//   Applied, it shows "Import Successful".
// - Main thread only.
class SettingsTransfer {
public:
    enum class ImportResult { applied, cancelled, failed };

    SettingsTransfer(ConfigurationState& configuration, PreferenceStore& preferences,
                     KeyboardShortcutsState& shortcuts, Alerts& alerts);

    ExportedSettings makeRecord() const;
    bool exportTo(const QString& path, const ExportedSettings& record);
    ImportResult importFrom(const QString& path);

private:
    void showFailure(const QString& title, const QString& message);

    ConfigurationState* m_configuration;
    PreferenceStore* m_preferences;
    KeyboardShortcutsState* m_shortcuts;
    Alerts* m_alerts;
};

// Asks for a file: the proposed name for a save, none for an open; none when cancelled.
using SettingsFileChooser = std::function<std::optional<QString>(QWidget* parent, bool save)>;
// The save and open dialogs for "*.tvln" files.
std::optional<QString> chooseSettingsFile(QWidget* parent, bool save);

// The home window's export button.
class ExportButtonView : public HomeButton {
    Q_OBJECT
public:
    ExportButtonView(SettingsTransfer& transfer, SettingsFileChooser chooser = chooseSettingsFile,
                     QWidget* parent = nullptr);
    void exportSettings();

private:
    SettingsTransfer* m_transfer;
    SettingsFileChooser m_chooser;
};

// The home window's import button.
class ImportButtonView : public HomeButton {
    Q_OBJECT
public:
    ImportButtonView(SettingsTransfer& transfer, SettingsFileChooser chooser = chooseSettingsFile,
                     QWidget* parent = nullptr);
    void importSettings();

private:
    SettingsTransfer* m_transfer;
    SettingsFileChooser m_chooser;
};
