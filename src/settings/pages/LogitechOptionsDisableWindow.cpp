#include "settings/pages/LogitechOptionsDisableWindow.h"

#include "platform/screens/Screens.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/workspace/Workspace.h"
#include "ui/kit/ConflictingPrograms.h"
#include "ui/kit/HomeBanners.h"
#include "ui/kit/IconCatalogue.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

LogitechOptionsDisableWindow::LogitechOptionsDisableWindow(Services services)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_services(std::move(services)),
      m_heading(new QLabel(this)), m_sentence(new QLabel(this)), m_steps(new QVBoxLayout),
      m_open(new QPushButton(tr("Open Its Settings"), this)), m_cancel(new QPushButton(tr("Cancel"), this)),
      m_move(new QPropertyAnimation(this, "pos", this))
{
    setWindowTitle(QString());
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
    QFont headline = m_heading->font();
    headline.setBold(true);
    headline.setPixelSize(15);
    m_heading->setFont(headline);
    title->addWidget(m_heading, 1);
    layout->addLayout(title);

    auto* body = new QVBoxLayout;
    body->setSpacing(8);
    m_sentence->setWordWrap(true);
    body->addWidget(m_sentence);
    m_steps->setSpacing(6);
    body->addSpacing(10);
    body->addLayout(m_steps);
    body->addSpacing(8);
    auto* openRow = new QHBoxLayout;
    openRow->addStretch(1);
    m_open->setMinimumHeight(32);
    openRow->addWidget(m_open);
    openRow->addStretch(1);
    body->addLayout(openRow);
    layout->addLayout(body);
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    bottom->addWidget(m_cancel);
    bottom->addStretch(1);
    layout->addLayout(bottom);

    connect(m_open, &QPushButton::clicked, this, &LogitechOptionsDisableWindow::openAccessibilitySettings);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

void LogitechOptionsDisableWindow::present(const ConflictingProgram& program)
{
    m_heading->setText(tr("Stop %1").arg(program.name));
    m_sentence->setText(tr("%1 takes the same mice and keyboards as %2, and a device answers to one of them "
                           "only. To use %2 with a device, do one of these:")
                            .arg(program.name, m_services.appName));
    while (QLayoutItem* item = m_steps->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int number = 0;
    for (const QString& step : program.steps) {
        auto* shown = new InstructionStep(QString::number(++number), step, this);
        m_steps->addWidget(shown);
        shown->show();  // added to a window that may be on screen already
    }
    m_settingsPath = existingSettingsPath(program, m_services.home);
    m_open->setVisible(!m_settingsPath.isEmpty());
    if (!m_placed) {
        m_placed = true;
        for (const ScreenInfo& screen : m_services.screens.screens()) {
            if (!screen.isMain)
                continue;
            const QRectF area = screen.usableFrame();
            move(QPoint(int(area.center().x() - width() / 2.0), int(area.center().y() - height() / 2.0)));
        }
    }
    show();
    raise();
    activateWindow();
}

QPoint LogitechOptionsDisableWindow::targetPosition() const
{
    return m_move->endValue().toPoint();
}

void LogitechOptionsDisableWindow::openAccessibilitySettings()
{
    if (m_settingsPath.isEmpty())
        return;
    // A folder opens in the file manager; a single file is shown selected in its folder.
    const bool opened = QFileInfo(m_settingsPath).isDir()
                            ? m_services.workspace.open(m_settingsPath)
                            : m_services.workspace.selectInFileManager(m_settingsPath);
    if (!opened)
        m_services.systemLog.write(m_services.subsystem, QStringLiteral("settings"), SystemLogLevel::Info,
                                   QStringLiteral("nothing could open ") + m_settingsPath);
    const QRect frame = m_move->state() == QAbstractAnimation::Running
                            ? QRect(targetPosition(), frameGeometry().size())
                            : frameGeometry();
    const QPointF centre = QRectF(frame).center();
    for (const ScreenInfo& screen : m_services.screens.screens()) {
        if (!screen.frame.contains(centre))
            continue;
        const QRectF area = screen.usableFrame();
        m_move->stop();
        m_move->setStartValue(pos());
        m_move->setEndValue(QPoint(int(area.right() - frame.width()), frame.y()));
        m_move->start();
        return;
    }
}
