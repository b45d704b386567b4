#include "platform/accessibility/linux/LinuxAccessibility.h"

#include "platform/alerts/linux/LinuxAlerts.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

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

std::unique_ptr<QMessageBox> LinuxAccessibility::trustSteps()
{
    // The commands are copied into a terminal as they stand: one per line, in a fixed-pitch
    // font, never wrapped.
    const QString commands = QStringLiteral(
        "sudo groupadd --system tervalin-input\n"
        "sudo usermod -aG tervalin-input \"$USER\"\n"
        "sudo tee /etc/udev/rules.d/70-tervalin-input.rules <<'RULES'\n"
        "KERNEL==\"event*\", SUBSYSTEM==\"input\", GROUP=\"tervalin-input\", MODE=\"0660\"\n"
        "KERNEL==\"uinput\", SUBSYSTEM==\"misc\", GROUP=\"tervalin-input\", MODE=\"0660\", "
        "OPTIONS+=\"static_node=uinput\"\n"
        "RULES\n"
        "sudo udevadm control --reload-rules && sudo udevadm trigger");
    const QString text =
        QStringLiteral("<p>%1</p><pre>%2</pre><p>%3</p>")
            .arg(QObject::tr("Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your "
                             "account that access through a group and a udev rule (never run the program "
                             "as root):")
                     .toHtmlEscaped(),
                 commands.toHtmlEscaped(),
                 QObject::tr("Then log out and in again. Any program of that group can read every key typed.")
                     .toHtmlEscaped());
    AlertRequest request{
        .style = AlertStyle::informational,
        .title = QObject::tr("Input Access"),
        .text = text,
        .buttons = {QObject::tr("OK")},
    };
    std::unique_ptr<QMessageBox> box = LinuxAlerts::makeBox(request);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return box;
}
