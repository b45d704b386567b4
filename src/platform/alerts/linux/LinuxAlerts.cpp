#include "platform/alerts/linux/LinuxAlerts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

std::unique_ptr<QMessageBox> LinuxAlerts::makeBox(const AlertRequest& alert)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(alert.style == AlertStyle::critical        ? QMessageBox::Critical
                 : alert.style == AlertStyle::informational ? QMessageBox::Information
                                                            : QMessageBox::Warning);
    box->setWindowTitle(QApplication::applicationName());
    // Texts that carry outside words (an update feed's version, a server's error) are shown as
    // they stand, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(alert.title);
    box->setInformativeText(alert.text);
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    for (qsizetype i = 0; i < alert.buttons.size(); ++i) {
        // The first button is the default; the second answers Escape, as the desktop expects.
        QPushButton* button =
            box->addButton(alert.buttons[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        if (i == 0)
            box->setDefaultButton(button);
        if (i == 1)
            box->setEscapeButton(button);
    }
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Wide enough that a sentence or two take a line or two, not four: the box otherwise wraps
    // its text at well under half a screen. Added last, as every text and button set above
    // lays the box out anew.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(kMinimumTextWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

int LinuxAlerts::runModal(const AlertRequest& alert)
{
    const std::unique_ptr<QMessageBox> box = makeBox(alert);
    const QList<QAbstractButton*> buttons = box->buttons();
    box->show();
    box->raise();
    box->activateWindow();
    box->exec();
    return int(buttons.indexOf(box->clickedButton()));
}
