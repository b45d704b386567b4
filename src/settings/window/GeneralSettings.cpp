/*
 * Builds the General settings page from its services: switches, configuration buttons, logging and
 * links, plus the address of a bug report. A preference switch writes its key when toggled and
 * takes its state back from an observer of the same key, so the store decides what is shown and
 * changes made elsewhere appear too. Start at login instead asks the login item itself. Click
 * handlers keep using the objects handed in, so those must outlive the page.
 */
#include "settings/window/GeneralSettings.h"

#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "platform/loginitem/LaunchAtLogin.h"
#include "settings/window/LogExport.h"
#include "ui/kit/PageKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrlQuery>
#include <QVBoxLayout>

// A query already on site is kept, and the two items are appended to it. With no system name,
// system version "6.8" and application version "1.2+3", the link ends in
// os=Linux%206.8&tervalin=v1.2%2B3.
QUrl reportUrl(const QUrl& site, const std::optional<QString>& systemName, const QString& systemVersion,
               const QString& appVersion)
{
    QUrl url = site;
    QUrlQuery query(url);
    const QString os = systemName.value_or(QStringLiteral("Linux")) + QLatin1Char(' ') + systemVersion;
    // Encoded here: a query keeps "+" and "&" as they are otherwise, and a reader would take
    // them for a blank and a separator.
    const auto encoded = [](const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    query.addQueryItem(QStringLiteral("os"), encoded(os));
    query.addQueryItem(QStringLiteral("tervalin"), encoded(QStringLiteral("v") + appVersion));
    url.setQuery(query);
    return url;
}

ConfigurationSection::ConfigurationSection(ConfigurationState& configuration, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_reload = new QPushButton(tr("Reload Config"), this);
    m_reveal = new QPushButton(tr("Reveal Config in File Manager..."), this);
    row->addWidget(m_reload);
    row->addWidget(m_reveal);
    row->addStretch(1);
    connect(m_reload, &QPushButton::clicked, this, [&configuration] { configuration.loadConfigurationInBackground(); });
    connect(m_reveal, &QPushButton::clicked, this, [&configuration] { configuration.revealInFileManager(); });
    // The signal tells of later changes only; a load already running when the section is built has
    // to be read here.
    m_reload->setEnabled(!configuration.loading());
    connect(&configuration, &ConfigurationState::loadingChanged, m_reload,
            [this](bool loading) { m_reload->setEnabled(!loading); });
}

LoggingSection::LoggingSection(LogExporter& exporter, PreferenceStore& preferences, const QString& appName,
                               QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_detailed =
        new SettingsToggle(tr("Enable detailed logging"),
                           tr("Enabling this option will log all input events, which may increase CPU "
                              "usage while using %1, but can be useful for troubleshooting.")
                               .arg(appName),
                           this);
    layout->addWidget(m_detailed);
    connect(m_detailed, &SettingsToggle::toggled, this,
            [&preferences](bool on) { preferences.set(PreferenceKeys::detailedLoggingOn, on); });
    // Starts the switch from the stored value and keeps it in step afterwards. The callback uses
    // this, so the subscription is kept as a member of the section.
    m_subscription = preferences.observe<bool>(
        PreferenceKeys::detailedLoggingOn, [this](bool, bool on) { m_detailed->setChecked(on); },
        ObserveOption::initial);

    layout->addWidget(new QLabel(tr("Export the logs for the last 5 minutes."), this));
    auto* hint = new QLabel(tr("If you are reporting a bug, it would be helpful to attach the logs."), this);
    hint->setWordWrap(true);
    // Changes one role in a copy, leaving the hint's other colours as they were.
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColor(palette));
    hint->setPalette(palette);
    layout->addWidget(hint);
    m_export = new QPushButton(tr("Export logs"), this);
    // Keeps the button at its own size; the vertical layout would otherwise stretch it to the full
    // width.
    m_export->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_export);
    // Read once here, then followed by signal, as with the Reload button: an export may already be
    // running, and a second one cannot be started from this button meanwhile.
    m_export->setEnabled(!exporter.exporting());
    connect(m_export, &QPushButton::clicked, &exporter, &LogExporter::exportRecentLogs);
    connect(&exporter, &LogExporter::exportingChanged, m_export,
            [this](bool on) { m_export->setEnabled(!on); });
}

GeneralSettings::GeneralSettings(Services services, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    PreferenceStore& preferences = services.preferences;

    auto* switches = new SettingsSection(this);
    m_showInMenuBar = new SettingsToggle(
        tr("Show tray icon"), tr("To show the settings, launch %1 again.").arg(services.appName), switches);
    connect(m_showInMenuBar, &SettingsToggle::toggled, this,
            [&preferences](bool on) { preferences.set(PreferenceKeys::showInMenuBar, on); });
    m_subscriptions.push_back(preferences.observe<bool>(
        PreferenceKeys::showInMenuBar,
        [this](bool, bool on) {
            m_showInMenuBar->setChecked(on);
            // The note on how to get back to the settings matters only without a tray icon, so it
            // shows just while the switch is off.
            m_showInMenuBar->detail()->setVisible(!on);
        },
        ObserveOption::initial));
    switches->addRow(m_showInMenuBar);

    LaunchAtLogin& launchAtLogin = services.launchAtLogin;
    m_startAtLogin = new SettingsToggle(tr("Start at login"), {}, switches);
    // Listens to clicked, which setChecked() does not emit, so showing the state from the observer
    // does not write it back. The result of setEnabled() is passed over because isEnabled() is
    // asked afterwards: if a click to on fails, isEnabled() is still false and the switch goes
    // back to off.
    connect(m_startAtLogin->toggle(), &QAbstractButton::clicked, this, [this, &launchAtLogin](bool on) {
        (void)launchAtLogin.setEnabled(on);
        m_startAtLogin->setChecked(launchAtLogin.isEnabled());
    });
    m_subscriptions.push_back(launchAtLogin.observe([this](bool on) { m_startAtLogin->setChecked(on); }));
    switches->addRow(m_startAtLogin);

    m_bypass =
        new SettingsToggle(tr("Bypass events from other applications"),
                           tr("If enabled, %1 will not modify events sent by other applications, such as "
                              "logiops, Solaar or input-remapper.")
                               .arg(services.appName),
                           switches);
    connect(m_bypass, &SettingsToggle::toggled, this, [&preferences](bool on) {
        preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, on);
    });
    // The same key decides whether the device picker marks other programs' devices as bypassed.
    m_subscriptions.push_back(preferences.observe<bool>(
        PreferenceKeys::bypassEventsFromOtherApplications,
        [this](bool, bool on) { m_bypass->setChecked(on); }, ObserveOption::initial));
    switches->addRow(m_bypass);
    layout->addWidget(SectionViewModifier::apply(switches));

    auto* configuration = new SettingsSection(this);
    m_configuration = new ConfigurationSection(services.configuration, configuration);
    configuration->addRow(m_configuration);
    layout->addWidget(SectionViewModifier::apply(configuration));

    auto* logging = new SettingsSection(this);
    m_logging = new LoggingSection(services.logExporter, preferences, services.appName, logging);
    logging->addRow(m_logging);
    layout->addWidget(logging);

    auto* links = new SettingsSection(this);
    links->setMinimumHeight(22);
    auto* linkRow = new QHBoxLayout;
    linkRow->setSpacing(16);
    // Four links share two targets: Homepage and Donate open productSite, the other two open
    // reportUrl. The order here is the order on the page and in m_links.
    const struct {
        QString emoji;
        QString title;
        QUrl url;
    } entries[] = {
        {QStringLiteral("🏡"), tr("Homepage"), services.productSite},
        {QStringLiteral("🐛"), tr("Bug report"), services.reportUrl},
        {QStringLiteral("✍🏻"), tr("Feature request"), services.reportUrl},
        {QStringLiteral("❤️"), tr("Donate"), services.productSite},
    };
    for (const auto& entry : entries) {
        // links is the parent and owns each HyperLink; m_links only points to them.
        auto* link =
            new HyperLink(entry.url, entry.emoji + QLatin1Char(' ') + entry.title, services.workspace, links);
        m_links.push_back(link);
        linkRow->addWidget(link);
    }
    linkRow->addStretch(1);
    links->rows()->addLayout(linkRow);
    layout->addWidget(SectionViewModifier::apply(links));
}
