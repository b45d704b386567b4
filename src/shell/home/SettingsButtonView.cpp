/*
 * Builds the gear menu and carries out its entries through the services passed in. Each switch
 * works in a loop: a click writes to the login facility or the preference store, and an observer
 * of that same source sets the check, so the source and not the menu holds the truth. The other
 * entries run an action directly, with the folder entries sharing the stored screenshot path. The
 * subscriptions live in the view, as their callbacks use its actions.
 */
#include "shell/home/SettingsButtonView.h"

#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationResets.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/DebugLog.h"
#include "platform/alerts/Alerts.h"
#include "platform/loginitem/LaunchAtLogin.h"
#include "platform/workspace/Workspace.h"
#include "ui/kit/IconCatalogue.h"

#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>

SettingsButtonView::SettingsButtonView(Services services, QWidget* parent)
    : HomeButton({.icon = IconCatalogue::tinted(QStringLiteral("gearshape.fill"),
                                                QPalette().color(QPalette::Highlight), 40),
                  .iconSize = 20,
                  .spacing = 10,
                  .horizontalPadding = 14},
                 tr("Settings"), parent),
      m_services(std::move(services)), m_menu(new QMenu(this))
{
    m_startAtLogin = m_menu->addAction(tr("Start at login"));
    m_startAtLogin->setCheckable(true);
    // triggered() comes from the user's clicks and not from setChecked(), so the observer below
    // can set the check without toggling the facility again.
    connect(m_startAtLogin, &QAction::triggered, this, [this] { toggleStartAtLogin(); });
    m_subscriptions.push_back(
        m_services.launchAtLogin.observe([this](bool enabled) { m_startAtLogin->setChecked(enabled); }));

    // The handlers below capture this reference, which stands for the store itself and not for a
    // local copy, so they stay valid after the constructor returns as long as the store lives.
    PreferenceStore& preferences = m_services.preferences;
    m_showInMenuBar = m_menu->addAction(tr("Display tray icon"));
    m_showInMenuBar->setCheckable(true);
    connect(m_showInMenuBar, &QAction::triggered, this,
            [&preferences](bool on) { preferences.set(PreferenceKeys::showInMenuBar, on); });
    m_subscriptions.push_back(preferences.observe<bool>(
        PreferenceKeys::showInMenuBar, [this](bool, bool on) { m_showInMenuBar->setChecked(on); },
        ObserveOption::initial));

    m_bypass = m_menu->addAction(tr("Bypass other apps (logiops, Solaar, input-remapper...)"));
    m_bypass->setCheckable(true);
    connect(m_bypass, &QAction::triggered, this, [&preferences](bool on) {
        preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, on);
    });
    m_subscriptions.push_back(preferences.observe<bool>(
        PreferenceKeys::bypassEventsFromOtherApplications,
        [this](bool, bool on) { m_bypass->setChecked(on); }, ObserveOption::initial));

    m_menu->addSeparator();
    QMenu* folder = m_menu->addMenu(tr("Screenshot Folder"));
    connect(folder->addAction(tr("Change Folder...")), &QAction::triggered, this,
            [this] { chooseScreenshotFolder(); });
    connect(folder->addAction(tr("Open Folder")), &QAction::triggered, this,
            [this] { openScreenshotFolder(); });
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("Reset to Default Settings")), &QAction::triggered, this,
            [this] { resetToDefaultSettings(); });
    m_menu->addSeparator();
    // Ctrl+, anywhere in the home window, as well as through the menu.
    m_settings = m_menu->addAction(tr("Settings..."));
    m_settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_settings->setShortcutContext(Qt::WindowShortcut);
    // The same action is added to this button too, since a shortcut held only by a closed popup
    // menu would not respond in the window.
    addAction(m_settings);
    connect(m_settings, &QAction::triggered, this, [this] {
        // Calling an empty std::function throws, so an entry whose callback was not supplied does
        // nothing.
        if (m_services.showSettings)
            m_services.showSettings();
    });
    connect(m_menu->addAction(tr("Report a Problem...")), &QAction::triggered, this,
            [this] { reportProblem(); });
    connect(m_menu->addAction(tr("Quit %1").arg(m_services.appName)), &QAction::triggered, this, [this] {
        if (m_services.quit)
            m_services.quit();
    });
    setMenu(m_menu);
}

SettingsButtonView::~SettingsButtonView() = default;

void SettingsButtonView::toggleStartAtLogin()
{
    // Taken from the facility and not from the action, whose check Qt has already flipped by the
    // time this runs.
    const bool wanted = !m_services.launchAtLogin.isEnabled();
    if (const Status status = m_services.launchAtLogin.setEnabled(wanted); !status) {
        m_services.debugLog.logLine(DebugLogCategory::err,
                                    QStringLiteral("start at login could not be changed: ") +
                                        status.message());
    }
    // The facility's observation sets the check; a failure leaves the old state shown.
    m_startAtLogin->setChecked(m_services.launchAtLogin.isEnabled());
}

void SettingsButtonView::chooseScreenshotFolder()
{
    // Stays empty when the user cancels. The dialog reports a cancel as an empty path, which is
    // turned into the same "no choice" that chooseFolder returns.
    std::optional<QString> chosen;
    if (m_services.chooseFolder) {
        chosen = m_services.chooseFolder(window());
    } else {
        const QString path =
            QFileDialog::getExistingDirectory(window(), QString(), QString(), QFileDialog::ShowDirsOnly);
        if (!path.isEmpty())
            chosen = path;
    }
    // The second test also stops an empty string from chooseFolder, so a cancel in either form
    // keeps the folder stored before.
    if (chosen && !chosen->isEmpty())
        m_services.preferences.set(PreferenceKeys::screenshotFolderPath, *chosen);
}

void SettingsButtonView::openScreenshotFolder()
{
    const QString path = m_services.preferences.value(PreferenceKeys::screenshotFolderPath);
    // "Pictures" and "~/Pictures" both count as relative, as nothing here expands the tilde;
    // "/data/shots" is absolute and goes on to be opened.
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        m_services.debugLog.logLine(DebugLogCategory::ui,
                                    QStringLiteral("the screenshot folder is not an absolute path: \"") +
                                        path + QStringLiteral("\"; nothing opened"));
        return;
    }
    (void)m_services.workspace.open(path);
}

void SettingsButtonView::resetToDefaultSettings()
{
    const int answer = m_services.alerts.runModal(
        {.style = AlertStyle::warning,
         .title = tr("Reset to Default Settings"),
         .text = tr(
             "This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling "
             "settings for any mouse, and keyboard shortcuts to their default values. This action cannot be "
             "undone."),
         .buttons = {tr("Reset"), tr("Cancel")}});
    // The answer is the index of the button: 0 is "Reset" and 1 is "Cancel". Testing for anything
    // but 0 means that only an explicit "Reset" goes on, so that button must stay first in the
    // list above.
    if (answer != 0)
        return;
    // Nothing is saved beforehand and no result is looked at between the four resets, which is why
    // the question has to come first.
    resetButtonMappings(m_services.configuration);
    resetTrackpadMappings(m_services.configuration);
    resetKeyboardShortcuts(m_services.keyboardShortcuts, m_services.configuration);
    resetScrollingSettings(m_services.configuration);
}

void SettingsButtonView::reportProblem()
{
    m_services.crashPrompt.show(std::nullopt);
}
