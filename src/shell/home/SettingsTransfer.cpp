/*
 * Writes the settings to a file that the user picks and applies the ones read back from such a
 * file, with two home window buttons as the way in. An export takes the record first, then asks
 * for a path, then writes. An import asks for a path, decodes the whole file, has the user confirm
 * the commands and items it names, and only then touches the shared configuration, preferences and
 * shortcuts. The buttons do no file work themselves: paths come from a replaceable chooser
 * function, and messages go through the shared alerts.
 */
#include "shell/home/SettingsTransfer.h"

#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "platform/alerts/Alerts.h"
#include "ui/kit/IconCatalogue.h"

#include <QFile>
#include <QFileDialog>

namespace {

// Collects the text of one action if it is a command or an item to open; an unset action or one of
// another kind adds nothing.
void addRunnable(const std::optional<MappingAction>& action, QStringList& items)
{
    if (!action)
        return;
    if (action->kind() != MappingAction::Kind::run && action->kind() != MappingAction::Kind::openFileOrApp)
        return;
    // The comparison is exact, so two commands that differ by one blank or by case are both
    // listed. The first occurrence sets the place in the list.
    if (!items.contains(action->text()))
        items.append(action->text());
}

// Both the button settings and the mappings inside them are optional, so each is tested before the
// loop dereferences it.
void addRunnable(const Scheme& scheme, QStringList& items)
{
    if (!scheme.buttons.isPresent() || !scheme.buttons->mappings)
        return;
    for (const auto& mapping : *scheme.buttons->mappings)
        addRunnable(mapping.action, items);
}

}  // namespace

// What this leaves out, the user is not told about before an import, so a new place that can hold
// actions has to be walked here too.
QStringList runnableItems(const ExportedSettings& settings)
{
    QStringList items;
    for (const DeviceConfiguration& device : settings.devices) {
        if (device.globalScheme)
            addRunnable(*device.globalScheme, items);
        for (const Scheme& scheme : device.appSchemes)
            addRunnable(scheme, items);
    }
    for (const KeyboardShortcut& shortcut : settings.keyboardShortcuts)
        addRunnable(shortcut.action, items);
    for (const CustomGestureConfig& gesture : settings.customGestures) {
        const DirectionalGestureActions& actions = gesture.actions();
        // Pointers are listed because a braced list of the optionals themselves would copy each
        // action.
        for (const std::optional<MappingAction>* action :
             {&actions.clickAction, &actions.topAction, &actions.bottomAction, &actions.leftAction,
              &actions.rightAction})
            addRunnable(*action, items);
    }
    return items;
}

// Only addresses are kept, so the four objects must outlive this one.
SettingsTransfer::SettingsTransfer(ConfigurationState& configuration, PreferenceStore& preferences,
                                   KeyboardShortcutsState& shortcuts, Alerts& alerts)
    : m_configuration(&configuration), m_preferences(&preferences), m_shortcuts(&shortcuts), m_alerts(&alerts)
{}

ExportedSettings SettingsTransfer::makeRecord() const
{
    return makeExportedSettings(m_configuration->configuration(), *m_preferences);
}

bool SettingsTransfer::exportTo(const QString& path, const ExportedSettings& record)
{
    // The write status carries the reason of a failure, which goes into the alert as it stands.
    const Status written = writeExportedSettings(path, record);
    if (!written) {
        showFailure(QObject::tr("Export Failed"),
                    QObject::tr("Failed to export settings: %1").arg(written.message()));
        return false;
    }
    return true;
}

// Each early return comes before the settings are applied, so a failed or cancelled import leaves
// the current ones alone. Keep new checks above that call.
SettingsTransfer::ImportResult SettingsTransfer::importFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFailure(QObject::tr("Import Failed"),
                    QObject::tr("Failed to import settings: %1").arg(file.errorString()));
        return ImportResult::failed;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so the error state is the only sign that
    // the bytes are incomplete.
    if (file.error() != QFileDevice::NoError) {
        showFailure(QObject::tr("Import Failed"),
                    QObject::tr("Failed to import settings: %1").arg(file.errorString()));
        return ImportResult::failed;
    }
    Result<ExportedSettings> decoded = decodeExportedSettings(bytes);
    if (!decoded) {
        showFailure(QObject::tr("Import Failed"),
                    QObject::tr("Failed to import settings: %1").arg(decoded.message()));
        return ImportResult::failed;
    }
    // This refers into the decoded result, which has to stay alive until the settings are applied.
    const ExportedSettings& settings = decoded.value();
    const QStringList runnable = runnableItems(settings);
    // A file without such actions is applied without a question.
    if (!runnable.isEmpty()) {
        // The answer is the position of the pressed button in the list: 0 is "Import", and any
        // other value counts as a refusal. Changing the button order changes what is accepted.
        const int answer = m_alerts->runModal(
            {.style = AlertStyle::warning,
             .title = QObject::tr("Import Settings"),
             .text =
                 QObject::tr("These settings run the following commands or open the following items when you "
                             "use their buttons, gestures or shortcuts:") +
                 QStringLiteral("\n\n") + runnable.join(QLatin1Char('\n')),
             .buttons = {QObject::tr("Import"), QObject::tr("Cancel")}});
        if (answer != 0)
            return ImportResult::cancelled;
    }
    (void)applyImportedSettings(*m_configuration, *m_preferences, *m_shortcuts, settings.keyboardShortcuts,
                                settings.customGestures, settings.devices);
    m_alerts->runModal({.style = AlertStyle::informational,
                        .title = QObject::tr("Import Successful"),
                        .text = QObject::tr("Settings have been imported and applied."),
                        .buttons = {QObject::tr("OK")}});
    return ImportResult::applied;
}

// With a single button there is nothing to decide, so the answer is dropped.
void SettingsTransfer::showFailure(const QString& title, const QString& message)
{
    m_alerts->runModal(
        {.style = AlertStyle::warning, .title = title, .text = message, .buttons = {QObject::tr("OK")}});
}

std::optional<QString> chooseSettingsFile(QWidget* parent, bool save)
{
    QFileDialog dialog(parent);
    dialog.setNameFilter(QStringLiteral("*.") + QString::fromLatin1(exportedSettingsExtension));
    if (save) {
        dialog.setWindowTitle(QObject::tr("Export Settings"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Qt adds this suffix when the typed name has none, so "backup" still gets a name that the
        // open dialog's filter shows.
        dialog.setDefaultSuffix(QString::fromLatin1(exportedSettingsExtension));
        dialog.selectFile(QString::fromLatin1(exportedSettingsFileName));
    } else {
        dialog.setWindowTitle(QObject::tr("Import Settings"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Only a single file that already exists can be picked for an import.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // An accepted dialog with an empty selection is treated like a cancelled one, which also keeps
    // first() off an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// The icon takes its colour from the default palette at the time of construction.
ExportButtonView::ExportButtonView(SettingsTransfer& transfer, SettingsFileChooser chooser, QWidget* parent)
    : HomeButton({.icon = IconCatalogue::tinted(QStringLiteral("square.and.arrow.up"),
                                                QPalette().color(QPalette::WindowText), 36)},
                 tr("Export"), parent),
      m_transfer(&transfer), m_chooser(std::move(chooser))
{
    // With a delayed popup a plain click emits clicked() at once instead of opening a menu.
    setPopupMode(QToolButton::DelayedPopup);
    connect(this, &QToolButton::clicked, this, &ExportButtonView::exportSettings);
}

void ExportButtonView::exportSettings()
{
    // The state at the moment of the click.
    const ExportedSettings record = m_transfer->makeRecord();
    // The record already exists here, so settings changed while the dialog is open do not get into
    // the file.
    const std::optional<QString> path = m_chooser(window(), true);
    if (!path)
        return;
    m_transfer->exportTo(*path, record);
}

ImportButtonView::ImportButtonView(SettingsTransfer& transfer, SettingsFileChooser chooser, QWidget* parent)
    : HomeButton({.icon = IconCatalogue::tinted(QStringLiteral("square.and.arrow.down"),
                                                QPalette().color(QPalette::WindowText), 36)},
                 tr("Import"), parent),
      m_transfer(&transfer), m_chooser(std::move(chooser))
{
    setPopupMode(QToolButton::DelayedPopup);
    connect(this, &QToolButton::clicked, this, &ImportButtonView::importSettings);
}

// Nothing is read until a path is chosen; a cancelled dialog ends the import without a message.
void ImportButtonView::importSettings()
{
    const std::optional<QString> path = m_chooser(window(), false);
    if (!path)
        return;
    // The result is not needed here, since importFrom() has already told the user about success or
    // failure.
    m_transfer->importFrom(*path);
}
