/*
 * Decides whether this process becomes the one instance or hands its request to the one already
 * there, and serves such requests once it is. The claim tries the bus name first and turns to a
 * file lock only when there is no bus. When the name is taken, the command line becomes a series
 * of D-Bus calls, each waited for in turn. On the serving side the adaptors pass calls to the
 * instance, which runs its callbacks and sends refusals back as error replies; the launching side
 * tells these from silence by the error's name.
 */
#include "app/SingleInstance.h"

#include "app/NamedActions.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QVariantMap>

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Slot names and parameter types are what callers see on the bus, so they must stay in step with
// the calls that forward() builds.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(SingleInstance* instance)
        : QDBusAbstractAdaptor(instance), m_instance(instance)
    {}

public slots:
    void Activate(const QVariantMap& platformData) { m_instance->activate(); }
    void Open(const QStringList& uris, const QVariantMap& platformData) { m_instance->open(uris); }
    // The parameter is not used: no action takes one.
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData)
    {
        m_instance->activateAction(name);
    }

private:
    SingleInstance* m_instance;
};

class ProgramAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.tervalin.Tervalin")
public:
    explicit ProgramAdaptor(SingleInstance* instance) : QDBusAbstractAdaptor(instance), m_instance(instance)
    {}

public slots:
    void ShowSettings(const QVariantMap& platformData) { m_instance->showSettings(); }

private:
    SingleInstance* m_instance;
};

// A variable that is unset or empty leaves its key out, so the map may be empty.
QVariantMap platformData()
{
    QVariantMap data;
    // The launch's startup token, so the running instance may raise its window.
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), QString::fromUtf8(token));
    if (const QByteArray id = qgetenv("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), QString::fromUtf8(id));
    return data;
}

// The process that owns `service` on the bus: its id and executable, and whether it is this
// program running (not stopped).
struct Holder {
    QString description;
    bool runningCopy = false;
};

// The bus gives the process id and /proc the rest. When the bus has no valid answer, runningCopy
// stays false, so ask() gives up instead of waiting.
Holder holderOf(const QDBusConnection& bus, const QString& service)
{
    const QDBusReply<uint> pid = bus.interface()->servicePid(service);
    if (!pid.isValid())
        return {QStringLiteral("an unknown process")};
    const QString proc = QStringLiteral("/proc/%1/").arg(pid.value());
    const QString executable = QFile::symLinkTarget(proc + QStringLiteral("exe"));
    QFile stat(proc + QStringLiteral("stat"));
    // The state follows the command's name, which is in parentheses: T and t are stopped.
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    // The command's name may itself contain parentheses, so the last one counts: "1234 (a) b) S 1"
    // leaves "S 1" after trimming, and the state is "S". An unreadable file gives an empty state,
    // which counts as not running.
    const QByteArray state = line.mid(line.lastIndexOf(')') + 1).trimmed().left(1);
    const bool running = !state.isEmpty() && state != "T" && state != "t";
    // The link cannot be read for some processes, such as another user's. The check for an empty
    // path keeps two unreadable links from passing as the same program.
    return {QStringLiteral("process %1 (%2)")
                .arg(pid.value())
                .arg(executable.isEmpty() ? QStringLiteral("executable unknown") : executable),
            running && !executable.isEmpty() &&
                executable == QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))};
}

}  // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus))
{}

SingleInstance::~SingleInstance()
{
    if (m_registered) {
        m_bus.unregisterObject(QString::fromLatin1(kObjectPath));
        m_bus.unregisterService(QString::fromLatin1(kServiceName));
    }
    // Closing the descriptor releases the lock. The file stays in the folder, which does no harm
    // because the lock decides and not the file's existence.
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

SingleInstance::Claim SingleInstance::claim(const CommandLine& commandLine, const QString& lockFolder)
{
    const QString service = QString::fromLatin1(kServiceName);
    if (m_bus.isConnected() && m_bus.interface()) {
        // Without queueing, the bus answers at once that the name is taken; a queued request could
        // make this process the owner later, after it had already forwarded its work.
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            m_bus.interface()->registerService(service, QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            // The adaptors are children of this object, which deletes them. Registering the object
            // with the default options exports the slots of its adaptors, not its own methods.
            new ApplicationAdaptor(this);
            new ProgramAdaptor(this);
            m_bus.registerObject(QString::fromLatin1(kObjectPath), this);
            m_registered = true;
            return Claim::first;
        }
        return forward(commandLine);
    }

    // No session bus: the lock decides.
    if (lockFolder.isEmpty())
        return Claim::failed;
    const QByteArray path = QFile::encodeName(lockFolder + QStringLiteral("/instance.lock"));
    // A flock lock belongs to the open file description, so a child process that inherited the
    // descriptor would keep the lock after this process ended; O_CLOEXEC prevents that for
    // programs it executes. O_NOFOLLOW makes the open fail when the path is a symbolic link.
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return Claim::failed;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return Claim::running;
    }
    m_lockDescriptor = descriptor;
    return Claim::first;
}

SingleInstance::Claim SingleInstance::forward(const CommandLine& commandLine)
{
    const QString service = QString::fromLatin1(kServiceName);
    const QString path = QString::fromLatin1(kObjectPath);
    const QString application = QStringLiteral("org.freedesktop.Application");
    QStringList refusals;
    bool answered = true;
    // Sends one request and sorts its outcome. A refusal is collected and the next request still
    // goes out, while a missing answer stops all that follow. With a good file and one unknown
    // action, Open succeeds, ActivateAction adds one line, and the result is Claim::refused.
    const auto send = [&](const QString& interface, const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        // A holder that did not answer one request is not asked the next.
        if (!answered)
            return;
        const QDBusMessage reply = ask(call);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return;
        // The instance's own refusals carry a message for the user; anything else means that
        // it did not answer.
        const QString name = reply.errorName();
        if (name == QLatin1String(kOpenFailedError) ||
            name == QDBusError::errorString(QDBusError::InvalidArgs))
            refusals << reply.errorMessage();
        else
            answered = false;
    };

    if (!commandLine.asksForWork())
        send(application, QStringLiteral("Activate"), {platformData()});
    if (commandLine.showSettings)
        send(QString::fromLatin1(kServiceName), QStringLiteral("ShowSettings"), {platformData()});
    if (!commandLine.files.isEmpty()) {
        QStringList uris;
        for (const QUrl& file : commandLine.files)
            uris << file.toString(QUrl::FullyEncoded);
        // All files travel in one call, so their failures come back together in one error message,
        // whereas each action gets a call and a possible refusal of its own.
        send(application, QStringLiteral("Open"), {uris, platformData()});
    }
    for (const QString& action : commandLine.actions)
        send(application, QStringLiteral("ActivateAction"), {action, QVariantList(), platformData()});

    // A missing answer outweighs refusals collected before it. The holder is looked up here only
    // if ask() did not already do so, as when an unexpected error came back before
    // kAnswerTimeoutMs.
    if (!answered) {
        if (m_holder.isEmpty())
            m_holder = holderOf(m_bus, service).description;
        return Claim::unanswered;
    }
    m_refusal = refusals.join(u'\n');
    return refusals.isEmpty() ? Claim::forwarded : Claim::refused;
}

// Blocks the launch, polling every 10 ms. The call's own limit, kBusyTimeoutMs, finishes it with
// an error, so the loop ends even if the holder stays silent. For a running copy that replies
// after 3 s, the holder is examined once at 2 s, the notice is printed, and the loop goes on to
// the reply.
QDBusMessage SingleInstance::ask(const QDBusMessage& call)
{
    const QDBusPendingCall pending = m_bus.asyncCall(call, kBusyTimeoutMs);
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    while (!pending.isFinished()) {
        if (!told && waited.elapsed() >= kAnswerTimeoutMs) {
            const Holder holder = holderOf(m_bus, QString::fromLatin1(kServiceName));
            m_holder = holder.description;
            // The invalid message has no error name, so forward() counts it as no answer.
            if (!holder.runningCopy)
                return QDBusMessage();
            told = true;
            std::fprintf(stderr, "The running copy, %s, has not answered within %d s; waiting for it.\n",
                         qPrintable(holder.description), kAnswerTimeoutMs / 1000);
        }
        QThread::msleep(10);
    }
    return pending.reply();
}

void SingleInstance::activate()
{
    if (onActivate)
        onActivate();
}

void SingleInstance::open(const QStringList& uris)
{
    QList<QUrl> urls;
    for (const QString& uri : uris)
        urls << QUrl(uri, QUrl::StrictMode);
    const QStringList failures = onOpen ? onOpen(urls) : QStringList();
    // An error reply needs a bus call to answer, so a direct call from within the process skips
    // it. The joined lines become the refusal text of the launch that asked.
    if (!failures.isEmpty() && calledFromDBus())
        sendErrorReply(QString::fromLatin1(kOpenFailedError), failures.join(u'\n'));
}

void SingleInstance::activateAction(const QString& name)
{
    // Checked before the callback, so that onAction receives only names the lookup knows. The
    // caller on the bus gets the full list of names with the refusal.
    if (!NamedActions::find(name)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, NamedActions::unknownNameMessage(name));
        return;
    }
    if (onAction)
        onAction(name);
}

void SingleInstance::showSettings()
{
    if (onShowSettings)
        onShowSettings();
}

#include "SingleInstance.moc"
