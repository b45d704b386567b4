#include "platform/accessibility/linux/LinuxAccessibility.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include <unistd.h>

bool LinuxAccessibility::isTrusted() const
{
    if (access(QFile::encodeName(m_devRoot + QStringLiteral("/uinput")).constData(), W_OK) != 0)
        return false;
    const QDir input(m_devRoot + QStringLiteral("/input"));
    for (const QString& name : input.entryList({QStringLiteral("event*")}, QDir::System | QDir::Files)) {
        if (access(QFile::encodeName(input.filePath(name)).constData(), R_OK) == 0)
            return true;
    }
    return false;
}

void LinuxAccessibility::requestTrust()
{
    trustSteps()->exec();
}

std::unique_ptr<QDialog> LinuxAccessibility::trustSteps()
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(QObject::tr("Input Access"));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->setSpacing(10);
    auto* intro =
        new QLabel(QObject::tr("Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give "
                               "your account that access through a group and a udev rule (never run "
                               "the program as root):"),
                   dialog.get());
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The commands are copied into a terminal as they stand: one per line, in a fixed-pitch
    // font, never wrapped.
    auto* commands = new QPlainTextEdit(dialog.get());
    commands->setObjectName(QStringLiteral("commands"));
    commands->setReadOnly(true);
    commands->setLineWrapMode(QPlainTextEdit::NoWrap);
    commands->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    commands->setPlainText(
        QStringLiteral("sudo groupadd --system tervalin-input\n"
                       "sudo usermod -aG tervalin-input \"$USER\"\n"
                       "sudo tee /etc/udev/rules.d/70-tervalin-input.rules <<'RULES'\n"
                       "KERNEL==\"event*\", SUBSYSTEM==\"input\", GROUP=\"tervalin-input\", MODE=\"0660\"\n"
                       "KERNEL==\"uinput\", SUBSYSTEM==\"misc\", GROUP=\"tervalin-input\", MODE=\"0660\", "
                       "OPTIONS+=\"static_node=uinput\"\n"
                       "RULES\n"
                       "sudo udevadm control --reload-rules && sudo udevadm trigger"));
    const QFontMetrics metrics(commands->font());
    int widest = 0;
    for (const QString& line : commands->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Wide enough for the longest line where the screen allows; it scrolls sideways beyond.
    const QScreen* screen = dialog->screen();
    const int room = screen ? screen->availableGeometry().width() - 80 : widest;
    const int frame = 2 * commands->frameWidth() + 2 * int(commands->document()->documentMargin()) + 4;
    commands->setMinimumWidth(std::min(widest + frame, room));
    commands->setFixedHeight(metrics.lineSpacing() * 8 + frame +
                             commands->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(commands);
    auto* closing = new QLabel(
        QObject::tr("Then log out and in again. Any program of that group can read every key typed."),
        dialog.get());
    closing->setWordWrap(true);
    layout->addWidget(closing);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    layout->addWidget(buttons);
    return dialog;
}
