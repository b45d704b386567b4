/*
 * Lists applications in a combo box, wraps that box in a sheet with an OK button, and shows the
 * current choice on a button that opens the sheet. Showing the box queues a load of the installed
 * applications, and the signal that follows rebuilds its rows. A pick stays inside the picker
 * until OK passes it to the scheme state, whose signals then refresh the button's text. The
 * picker's stored identifier, not the row index, is the lasting selection, since each rebuild
 * renumbers the rows.
 */
#include "settings/pages/AppPicker.h"

#include "settings/pages/AppPickerState.h"
#include "ui/kit/PageKit.h"
#include "ui/state/SchemeState.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kIdentifierRole = Qt::UserRole + 1;
}

AppPicker::AppPicker(AppPickerState& state, QWidget* parent)
    : QWidget(parent), m_state(&state), m_box(new QComboBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    //: Followed by a list of applications to choose from
    layout->addWidget(new QLabel(tr("Configure for"), this));
    layout->addWidget(PickerViewModifier::apply(m_box), 1);
    m_box->setIconSize(QSize(16, 16));
    m_box->setMinimumContentsLength(24);
    connect(m_state, &AppPickerState::installedAppsChanged, this, &AppPicker::rebuild);
    // The activated signal comes from the user's choice alone, so index changes made in code leave
    // m_selected as it was.
    connect(m_box, &QComboBox::activated, this,
            [this](int index) { m_selected = m_box->itemData(index, kIdentifierRole).toString(); });
    rebuild();
}

void AppPicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Queued, so the show event finishes before the folders are read and the rows are replaced.
    QMetaObject::invokeMethod(m_state, &AppPickerState::loadInstalledApps, Qt::QueuedConnection);
}

void AppPicker::rebuild()
{
    auto* model = new QStandardItemModel(m_box);
    auto* all = new QStandardItem(tr("All Apps"));
    // An empty string is still a valid variant, which sets this row apart from the headings, which
    // hold no identifier.
    all->setData(QString(), kIdentifierRole);
    all->setSizeHint(QSize(0, 24));
    model->appendRow(all);
    const auto addSection = [model](const QString& header, const QList<InstalledApp>& apps) {
        auto* heading = new QStandardItem(header);
        // Without flags a heading can be neither selected nor activated. It is added even when its
        // section has no applications.
        heading->setFlags(Qt::NoItemFlags);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        model->appendRow(heading);
        for (const InstalledApp& app : apps) {
            auto* row = new QStandardItem(app.bundleIcon, app.bundleName);
            row->setData(app.bundleIdentifier, kIdentifierRole);
            model->appendRow(row);
        }
    };
    addSection(tr("Configured"), m_state->configuredApps());
    addSection(tr("Running"), m_state->runningApps());
    addSection(tr("Installed"), m_state->otherInstalledApps());
    // Setting a model makes the box pick a row by itself; the blocker mutes the signals of that
    // passing change until the stored selection is restored below.
    const QSignalBlocker blocker(m_box);
    // The box deletes its previous model, which it owns.
    m_box->setModel(model);
    setSelectedApp(m_selected);
}

void AppPicker::setSelectedApp(const QString& identifier)
{
    m_selected = identifier;
    const QSignalBlocker blocker(m_box);
    for (int index = 0; index < m_box->count(); ++index) {
        const QVariant rowIdentifier = m_box->itemData(index, kIdentifierRole);
        // A heading's missing identifier would also convert to an empty string, so validity is
        // tested before the text.
        if (rowIdentifier.isValid() && rowIdentifier.toString() == identifier) {
            m_box->setCurrentIndex(index);
            return;
        }
    }
    // With no matching row the box goes blank but m_selected keeps the identifier. A later rebuild
    // that brings the application in selects it, as when the sheet sets its selection before the
    // queued load has run.
    m_box->setCurrentIndex(-1);
}

AppPickerSheet::AppPickerSheet(AppPickerState& state, SchemeState& schemeState, QWidget* parent)
    : QDialog(parent), m_schemeState(&schemeState), m_picker(new AppPicker(state, this)),
      m_ok(new QPushButton(tr("OK"), this))
{
    makeSheetWindow(*this);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Choose Application"));
    setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(m_picker);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Keeps the Enter key from pressing OK through the dialog's automatic default button.
    m_ok->setAutoDefault(false);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        const QString chosen = m_picker->selectedApp();
        accept();
        // The change runs after the sheet has been accepted. The lambda holds copies of the choice
        // and the state pointer and does not touch the sheet, so it does not depend on the sheet
        // still existing.
        QMetaObject::invokeMethod(
            m_schemeState,
            [schemeState = m_schemeState, chosen] {
                schemeState->setCurrentApp(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen));
            },
            Qt::QueuedConnection);
    });
}

void AppPickerSheet::showEvent(QShowEvent* event)
{
    // Each showing starts again from the current application, dropping a pick left from a showing
    // that ended without OK.
    m_picker->setSelectedApp(m_schemeState->currentApp().value_or(QString()));
    QDialog::showEvent(event);
}

AppIndicator::AppIndicator(AppPickerState& state, SchemeState& schemeState, QWidget* parent)
    : SecondaryButton({}, parent), m_state(&state), m_schemeState(&schemeState)
{
    connect(m_schemeState, &SchemeState::changed, this, &AppIndicator::refresh);
    connect(m_schemeState, &SchemeState::currentAppChanged, this, &AppIndicator::refresh);
    connect(this, &QPushButton::clicked, this, [this] {
        // Made at the first click and reused after that. By then window() gives the window the
        // button sits in, which may not be so yet during construction.
        if (!m_sheet)
            m_sheet = new AppPickerSheet(*m_state, *m_schemeState, window());
        m_sheet->open();
    });
    refresh();
}

void AppIndicator::refresh()
{
    const std::optional<InstalledApp> app = m_schemeState->currentInstalledApp();
    m_fullText = app ? app->bundleName : tr("All Apps");
    // Only the visible text is cut; m_fullText keeps the whole name for the tooltip and for
    // callers.
    setText(fontMetrics().elidedText(m_fullText, Qt::ElideRight, kMaximumTextWidth));
    setToolTip(app ? m_fullText : QString());
    updateGeometry();
}
