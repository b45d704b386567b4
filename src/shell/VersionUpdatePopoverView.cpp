/*
 * Lays out a small fixed-size panel with an icon, a title, a message and two buttons, whose
 * wording depends on two shared update states. The constructor creates the widgets once, connects
 * the change signals of both states to refresh(), and then calls refresh() itself to fill in the
 * first texts. After that each signal makes refresh() read both states again and rewrite
 * everything that varies. The buttons only run the callbacks handed in, so installing and closing
 * are left to the caller. Both states are held by reference and must outlive the view.
 */
#include "shell/VersionUpdatePopoverView.h"

#include "ui/kit/IconCatalogue.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/VersionRequirement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VersionUpdatePopoverView::VersionUpdatePopoverView(VersionRequirement& versionCheckState,
                                                   SoftwareUpdateState& softwareUpdateState, QString appName,
                                                   std::function<void()> onUpdate,
                                                   std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), m_versionCheckState(versionCheckState), m_softwareUpdateState(softwareUpdateState),
      m_appName(std::move(appName))
{
    // With side margins of 10, the message has 220 of the 240 pixels to wrap in.
    setFixedSize(240, 110);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->setContentsMargins(10, 8, 10, 8);
    column->setAlignment(Qt::AlignCenter);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->setAlignment(Qt::AlignCenter);
    m_icon = new QLabel(this);
    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    heading->addWidget(m_icon);
    heading->addWidget(m_title);
    column->addLayout(heading);

    m_message = new QLabel(this);
    // The version comes from the update feed: shown as it stands, never as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // The caption is derived from the label's own font, so it keeps its family; 13 points would
    // become 11.05.
    QFont captionFont = m_message->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.85);
    m_message->setFont(captionFont);
    m_message->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_later = new QPushButton(tr("Later"), this);
    m_update = new QPushButton(this);
    m_update->setDefault(true);
    m_update->setIcon(IconCatalogue::icon(QStringLiteral("arrow.down.circle")));
    // Both buttons expand to fill the row. Without a focus policy, a click on them leaves the
    // keyboard focus where it was.
    for (QPushButton* button : {m_later, m_update}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    // Calling an empty std::function throws, so a callback left out makes its button do nothing.
    connect(m_later, &QPushButton::clicked, this, [onDismiss] {
        if (onDismiss)
            onDismiss();
    });
    connect(m_update, &QPushButton::clicked, this, [onUpdate] {
        if (onUpdate)
            onUpdate();
    });
    // The signals' arguments are ignored because the text depends on both states together. A
    // change that raises two signals just refreshes twice, with the same final result.
    connect(&m_versionCheckState, &VersionRequirement::requiresUpdateChanged, this, [this] { refresh(); });
    connect(&m_softwareUpdateState, &SoftwareUpdateState::updateAvailableChanged, this,
            [this] { refresh(); });
    connect(&m_softwareUpdateState, &SoftwareUpdateState::availableVersionChanged, this,
            [this] { refresh(); });
    // Must come after the labels and the update button exist, since refresh() writes to them
    // through their pointers.
    refresh();
}

QString VersionUpdatePopoverView::titleText() const
{
    return m_title->text();
}

QString VersionUpdatePopoverView::messageText() const
{
    return m_message->text();
}

QString VersionUpdatePopoverView::updateButtonText() const
{
    return m_update->text();
}

// A found update takes precedence over a required one: when both hold, the blue "Update Available"
// form is shown.
void VersionUpdatePopoverView::refresh()
{
    const bool available = m_softwareUpdateState.updateAvailable();
    const QString symbol = available ? QStringLiteral("arrow.down.circle.fill")
                                     : QStringLiteral("exclamationmark.triangle.fill");
    const QColor colour = available ? QColor(0x0a, 0x84, 0xff) : QColor(0xff, 0x9f, 0x0a);
    m_icon->setPixmap(IconCatalogue::tinted(symbol, colour, 18).pixmap(18, 18));
    m_icon->setFixedSize(18, 18);
    if (available) {
        m_title->setText(tr("Update Available"));
        // An update can be available with no version known; the message then leaves the number
        // out.
        const std::optional<QString> version = m_softwareUpdateState.availableVersion();
        // Both values go in with one arg() call, so a "%1" inside the version text is not taken
        // for a placeholder and replaced by the name.
        m_message->setText(version ? tr("Version %1 of %2 is available").arg(*version, m_appName)
                                   : tr("A new version of %1 is available").arg(m_appName));
        m_update->setText(tr("Install Update"));
    } else {
        m_title->setText(tr("Update Required"));
        // Reached whenever no update is available, even if none is required by the version check;
        // the wording then speaks of the system instead.
        m_message->setText(m_versionCheckState.requiresUpdate()
                               ? tr("Please update %1 to the latest version").arg(m_appName)
                               : tr("Please update %1 to stay compatible with your system").arg(m_appName));
        m_update->setText(tr("Update"));
    }
    setWindowTitle(m_title->text());
}
