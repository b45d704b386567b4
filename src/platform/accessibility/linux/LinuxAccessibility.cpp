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
#include <QSocketNotifier>
#include <QVBoxLayout>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

LinuxAccessibility::LinuxAccessibility(QString devRoot) : m_devRoot(std::move(devRoot)) {}

LinuxAccessibility::~LinuxAccessibility()
{
    stopWatching();
}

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

Subscription LinuxAccessibility::watchTrust(std::function<void()> mayHaveChanged) const
{
    const int id = m_nextWatcher++;
    m_watchers.emplace(id, std::move(mayHaveChanged));
    if (m_watchers.size() == 1)
        startWatching();
    return Subscription([this, id] {
        m_watchers.erase(id);
        if (m_watchers.empty())
            stopWatching();
    });
}

void LinuxAccessibility::startWatching() const
{
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0)
        return;
    // A device node appears, goes, or gets another owner, mode or access list (logind's seat
    // access, a udev rule applied).
    constexpr uint32_t events = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM;
    const bool watched =
        inotify_add_watch(m_inotify, QFile::encodeName(m_devRoot).constData(), events | IN_ONLYDIR) >= 0;
    // The input folder itself may come only later (no input device yet): its creation shows in
    // the device folder's watch, which adds it then.
    inotify_add_watch(m_inotify, QFile::encodeName(m_devRoot + QStringLiteral("/input")).constData(),
                      events | IN_ONLYDIR);
    if (!watched) {
        ::close(m_inotify);
        m_inotify = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_inotify, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readChanges(); });
}

void LinuxAccessibility::stopWatching() const
{
    // The last watcher may end inside the notifier's own signal: it goes once that returned.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_inotify >= 0)
        ::close(m_inotify);
    m_inotify = -1;
}

void LinuxAccessibility::readChanges() const
{
    // Only whether something changed counts: the events are drained, not read one by one.
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    for (;;) {
        const ssize_t n = ::read(m_inotify, buffer, sizeof buffer);
        if (n > 0) {
            changed = true;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_CREATE) && (event->mask & IN_ISDIR) && event->len &&
                    std::strcmp(event->name, "input") == 0) {
                    inotify_add_watch(
                        m_inotify, QFile::encodeName(m_devRoot + QStringLiteral("/input")).constData(),
                        IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM | IN_ONLYDIR);
                }
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (!changed)
        return;
    const auto watchers = m_watchers;
    for (const auto& [id, watcher] : watchers)
        watcher();
}
