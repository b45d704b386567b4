/*
 * Finds out whether the input devices are accessible by probing their nodes, shows the user the
 * commands that grant the access, and reports changes of the device folders through inotify. The
 * first watcher opens the inotify descriptor and its notifier; the notifier's signal leads to
 * readChanges(), which drains the events and then calls the watchers, who ask isTrusted() again.
 * The watch state is mutable because watching is const in the interface, and it has no lock, so it
 * belongs to one thread.
 */
#include "platform/accessibility/linux/LinuxAccessibility.h"

#include "platform/accessibility/linux/InputAccessRule.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The udev rule's file, in udev's rule folders.
const QString kRuleFile = QStringLiteral("70-tervalin-input.rules");

}  // namespace

LinuxAccessibility::LinuxAccessibility(QString devRoot) : m_devRoot(std::move(devRoot)) {}

LinuxAccessibility::~LinuxAccessibility()
{
    // Closes the descriptor and retires the notifier, whose handler points to this object.
    stopWatching();
}

bool LinuxAccessibility::isTrusted() const
{
    // Writing uinput is required whatever the event devices allow. access() checks with the
    // process's real user ID and opens nothing, so asking has no effect on the devices.
    if (access(QFile::encodeName(m_devRoot + QStringLiteral("/uinput")).constData(), W_OK) != 0)
        return false;
    const QDir input(m_devRoot + QStringLiteral("/input"));
    // QDir::System is what makes the listing include device nodes; QDir::Files alone would leave
    // them out. One readable node is enough, and a missing or empty folder gives false.
    for (const QString& name : input.entryList({QStringLiteral("event*")}, QDir::System | QDir::Files)) {
        if (access(QFile::encodeName(input.filePath(name)).constData(), R_OK) == 0)
            return true;
    }
    return false;
}

void LinuxAccessibility::requestTrust()
{
    // Blocks in the dialog's own event loop until it is closed; the temporary pointer keeps the
    // dialog alive until exec() returns.
    trustSteps(accessIsSetUp(QStringLiteral("/"), inputGroupExists()))->exec();
}

bool LinuxAccessibility::accessIsSetUp(const QString& root, bool groupExists)
{
    // Without the group the short instructions would not work: usermod refuses to add an account
    // to a group that does not exist.
    if (!groupExists)
        return false;
    // The package's folder (/lib or /usr/lib, as the system's udev has it) and the
    // administrator's.
    for (const char* folder : {"lib/udev/rules.d", "usr/lib/udev/rules.d", "etc/udev/rules.d"}) {
        // The folders are written without a leading slash because QDir::filePath() returns an
        // absolute path unchanged, which would ignore `root`.
        if (QFileInfo::exists(QDir(root).filePath(QString::fromLatin1(folder) + u'/' + kRuleFile)))
            return true;
    }
    return false;
}

bool LinuxAccessibility::inputGroupExists()
{
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(16384);
    // ERANGE means that the entry did not fit. The buffer doubles from 16 KiB to at most 4 MiB,
    // eight doublings; if that is still too small, `found` stays null and the group counts as
    // missing.
    while (getgrnam_r(kInputGroup, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 22))
        buffer.resize(buffer.size() * 2);
    return found != nullptr;
}

QString LinuxAccessibility::trustCommands(bool setUp)
{
    const QString group = QString::fromLatin1(kInputGroup);
    // -a keeps the account's other groups, which -G alone would replace. The shell expands $USER
    // before sudo runs, so it names the user and not root.
    const QString join = QStringLiteral("sudo usermod -aG %1 \"$USER\"").arg(group);
    if (setUp)
        return join;
    // The order matters: the group must exist before the account joins it, and the rule must be
    // written before udev reloads it. The quoted 'RULES' stops the shell from expanding anything
    // in the rule text. That text is added after the arg() calls, so a percent sign in it is not
    // taken for a placeholder.
    return QStringLiteral("sudo groupadd --system %1\n").arg(group) + join +
           QStringLiteral("\nsudo tee /etc/udev/rules.d/%1 <<'RULES'\n").arg(kRuleFile) +
           QString::fromUtf8(kInputAccessRule) +
           QStringLiteral("\nRULES\necho uinput | sudo tee /etc/modules-load.d/tervalin.conf && sudo modprobe uinput"
                          "\nsudo udevadm control --reload-rules && sudo udevadm trigger");
}

// The child widgets get the dialog as their parent, so the returned pointer frees them all.
std::unique_ptr<QDialog> LinuxAccessibility::trustSteps(bool setUp)
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(QObject::tr("Input Access"));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->setSpacing(10);
    auto* intro = new QLabel(
        setUp ? QObject::tr("Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group "
                            "tervalin-input has that access: add your account to it (never run the program "
                            "as root):")
              : QObject::tr("Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give "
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
    // Commands read left to right, in a right-to-left language too.
    commands->setLayoutDirection(Qt::LeftToRight);
    commands->setLineWrapMode(QPlainTextEdit::NoWrap);
    commands->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    commands->setPlainText(trustCommands(setUp));
    const QFontMetrics metrics(commands->font());
    int widest = 0;
    for (const QString& line : commands->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Wide enough for the longest line where the screen allows; it scrolls sideways beyond.
    const QScreen* screen = dialog->screen();
    // Leaves 80 pixels of the screen's width free. With a room of 1840, a widest line of 900 and a
    // frame of 14 give a minimum width of 914; a line of 3000 gives 1840 and scrolls.
    const int room = screen ? screen->availableGeometry().width() - 80 : widest;
    const int frame = 2 * commands->frameWidth() + 2 * int(commands->document()->documentMargin()) + 4;
    commands->setMinimumWidth(std::min(widest + frame, room));
    // The last line has no newline, hence the one added: the single join command counts as 1 and
    // gets the height of two lines. The spare line and the scroll bar's height keep the text from
    // needing to scroll vertically.
    const int lines = int(commands->toPlainText().count(QLatin1Char('\n'))) + 1;
    commands->setFixedHeight(metrics.lineSpacing() * (lines + 1) + frame +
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
    // Ids only count up, so ending an old subscription cannot remove a newer watcher.
    const int id = m_nextWatcher++;
    m_watchers.emplace(id, std::move(mayHaveChanged));
    // The size is tested after the insertion, so only a step from none to one starts inotify, also
    // after an earlier stop.
    if (m_watchers.size() == 1)
        startWatching();
    // The subscription keeps a plain pointer to this object and has to end before the object does.
    return Subscription([this, id] {
        m_watchers.erase(id);
        if (m_watchers.empty())
            stopWatching();
    });
}

void LinuxAccessibility::startWatching() const
{
    // Non-blocking, because readChanges() reads until nothing is left and would otherwise hang on
    // the last read.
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
    // The device folder's watch is indispensable: it shows changes of uinput and the arrival of
    // the input folder. Without it the descriptor is given up.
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
        // Disabled at once, since the descriptor is closed below while the notifier lives on until
        // the event loop deletes it. release() leaves the member empty, so a second call finds
        // nothing to do.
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
            // Events vary in length: a fixed header, then `len` bytes of padded name. With a
            // header of 16 and a `len` of 16 the next event starts 32 bytes on. An event without a
            // name has a `len` of 0, so that is tested before the name is read.
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_CREATE) && (event->mask & IN_ISDIR) && event->len &&
                    std::strcmp(event->name, "input") == 0) {
                    // Added before the watchers run: a device that came earlier is found when they
                    // ask isTrusted(), a later one raises its own event.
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
        // Usually EAGAIN, the queue being empty; other errors end the loop too.
        break;
    }
    if (!changed)
        return;
    // A copy, because a watcher may add or end subscriptions while the loop runs. The descriptor
    // is not used from here on, so the last watcher may also close it.
    const auto watchers = m_watchers;
    for (const auto& [id, watcher] : watchers)
        watcher();
}
