/*
 * Shows a fixed-size window that stays on top and walks the user through switching off another
 * program. Presenting it centres it on the main screen the first time only, then shows it and
 * brings it to the front. Its main button writes a log entry, as the desktop has no matching
 * settings pane, and slides the window to the right edge of the screen it is on. One animation
 * object does all the sliding, and its end value doubles as the record of where the window is
 * heading.
 */
#include "settings/pages/LogitechOptionsDisableWindow.h"

#include "platform/screens/Screens.h"
#include "platform/systemlog/SystemLog.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/HomeBanners.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

// The window has no parent, so no other widget deletes it; its lifetime is up to whoever creates
// it. The animation drives the pos property, which moves the whole window, frame included.
LogitechOptionsDisableWindow::LogitechOptionsDisableWindow(Services services)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_services(std::move(services)),
      m_open(new QPushButton(tr("Open Accessibility Settings"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this)), m_move(new QPropertyAnimation(this, "pos", this))
{
    setWindowTitle(QString());
    // The fixed size also lets present() centre the window before it has been shown, when a layout
    // would not yet have settled its size.
    setFixedSize(600, 550);
    m_move->setDuration(200);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(15);

    auto* title = new QHBoxLayout;
    title->setSpacing(15);
    auto* symbol = new QLabel(this);
    symbol->setPixmap(
        IconCatalogue::tinted(QStringLiteral("exclamationmark.triangle.fill"), QColor(255, 149, 0), 24)
            .pixmap(24, 24));
    title->addWidget(symbol);
    auto* heading = new QLabel(tr("Disable Logitech Options+"), this);
    QFont headline = heading->font();
    headline.setBold(true);
    headline.setPixelSize(15);
    heading->setFont(headline);
    title->addWidget(heading, 1);
    layout->addLayout(title);

    auto* body = new QVBoxLayout;
    body->setSpacing(8);
    // Two translated halves are joined around the application's name; the spaces beside the name
    // belong to the translated strings, so a translation has to keep them.
    auto* sentence = new QLabel(tr("To use ") + m_services.appName +
                                    tr(", you need to disable Logitech Options+ in Accessibility settings:"),
                                this);
    sentence->setWordWrap(true);
    body->addWidget(sentence);
    auto* steps = new QVBoxLayout;
    steps->setSpacing(6);
    // The steps name what the user sees in the other vendor's software: never translated.
    steps->addWidget(new InstructionStep(
        QStringLiteral("1"), QStringLiteral("Click the button below to open Accessibility Settings"), this));
    steps->addWidget(new InstructionStep(
        QStringLiteral("2"),
        QStringLiteral("Find \"Logi Options+.app\" and \"LogiPluginService.app\" in the list"), this));
    steps->addWidget(new InstructionStep(
        QStringLiteral("3"), QStringLiteral("Toggle OFF the switches next to both apps to disable them"),
        this));
    body->addSpacing(10);
    body->addLayout(steps);
    body->addSpacing(8);
    auto* openRow = new QHBoxLayout;
    openRow->addStretch(1);
    m_open->setMinimumHeight(32);
    openRow->addWidget(m_open);
    openRow->addStretch(1);
    body->addLayout(openRow);
    body->addSpacing(8);
    body->addWidget(new InstructionStep(QStringLiteral("4"), QStringLiteral("Quit Logitech Options+"), this));
    layout->addLayout(body);
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    bottom->addWidget(m_cancel);
    bottom->addStretch(1);
    layout->addLayout(bottom);

    connect(m_open, &QPushButton::clicked, this, &LogitechOptionsDisableWindow::openAccessibilitySettings);
    // Closing hides the window, and no attribute set here deletes it, so present() can show it
    // again.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

void LogitechOptionsDisableWindow::present()
{
    // Later calls leave the window where the user or the slide has put it. The flag is set before
    // a screen is found, so without a main screen the placement is left to the window system and
    // not tried again.
    if (!m_placed) {
        m_placed = true;
        for (const ScreenInfo& screen : m_services.screens.screens()) {
            if (!screen.isMain)
                continue;
            // Centres within the usable area, not the full screen. For an area of 1920 by 1080 at
            // the origin, the 600 by 550 window goes to (660, 265).
            const QRectF area = screen.usableFrame();
            move(QPoint(int(area.center().x() - width() / 2.0), int(area.center().y() - height() / 2.0)));
        }
    }
    show();
    // Showing does nothing for a window that is already visible, so raising and activating bring
    // it forward when it is behind others.
    raise();
    activateWindow();
}

// The end value outlives the animation, so this still gives the last target after the slide is
// over. Before the first slide there is no end value and the result is (0, 0).
QPoint LogitechOptionsDisableWindow::targetPosition() const
{
    return m_move->endValue().toPoint();
}

void LogitechOptionsDisableWindow::openAccessibilitySettings()
{
    m_services.systemLog.write(
        m_services.subsystem, QStringLiteral("settings"), SystemLogLevel::Info,
        QStringLiteral("Open Accessibility Settings: no such settings pane on this desktop"));
    // During a slide the window counts as already at its target, so a second click picks the
    // screen and height by the destination and not by a point on the way.
    const QRect frame = m_move->state() == QAbstractAnimation::Running
                            ? QRect(targetPosition(), frameGeometry().size())
                            : frameGeometry();
    const QPointF centre = QRectF(frame).center();
    for (const ScreenInfo& screen : m_services.screens.screens()) {
        // The full frame decides which screen holds the window, while the usable area sets where
        // it stops. If no screen contains the centre, the window stays put.
        if (!screen.frame.contains(centre))
            continue;
        const QRectF area = screen.usableFrame();
        // Stopping first and starting from the present position lets a slide under way continue
        // from where it is, without a jump.
        m_move->stop();
        m_move->setStartValue(pos());
        // Only x changes: with a usable right edge at 1920 and a frame 600 wide, the window ends
        // at x 1320. The frame's width includes the window decorations, so they stay inside the
        // area as well.
        m_move->setEndValue(QPoint(int(area.right() - frame.width()), frame.y()));
        m_move->start();
        return;
    }
}
