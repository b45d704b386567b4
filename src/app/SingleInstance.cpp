#include "app/SingleInstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    ApplicationAdaptor(SingleInstance* instance) : QDBusAbstractAdaptor(instance), m_instance(instance) {}

public slots:
    void Activate(const QVariantMap& platformData) { m_instance->activate(); }
    void Open(const QStringList& uris, const QVariantMap& platformData) { m_instance->open(uris); }
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData)
    {
        m_instance->activate();
    }

private:
    SingleInstance* m_instance;
};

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

}  // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus))
{}

SingleInstance::~SingleInstance()
{
    if (m_registered) {
        m_bus.unregisterObject(QString::fromLatin1(kObjectPath));
        m_bus.unregisterService(QString::fromLatin1(kServiceName));
    }
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

QList<QUrl> SingleInstance::fileArguments(const QStringList& arguments)
{
    QList<QUrl> files;
    for (const QString& argument : arguments) {
        if (argument.isEmpty() || argument.startsWith(u'-'))
            continue;
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && url.scheme().size() > 1)
            files << url;
        else
            files << QUrl::fromLocalFile(QFileInfo(argument).absoluteFilePath());
    }
    return files;
}

SingleInstance::Claim SingleInstance::claim(const QStringList& arguments, const QString& lockFolder)
{
    const QString service = QString::fromLatin1(kServiceName);
    if (m_bus.isConnected() && m_bus.interface()) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            m_bus.interface()->registerService(service, QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            new ApplicationAdaptor(this);
            m_bus.registerObject(QString::fromLatin1(kObjectPath), this);
            m_registered = true;
            return Claim::first;
        }
        return forward(fileArguments(arguments)) ? Claim::forwarded : Claim::failed;
    }

    // No session bus: the lock decides.
    if (lockFolder.isEmpty())
        return Claim::failed;
    const QByteArray path = QFile::encodeName(lockFolder + QStringLiteral("/instance.lock"));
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

bool SingleInstance::forward(const QList<QUrl>& files)
{
    const QString interface = QStringLiteral("org.freedesktop.Application");
    QDBusMessage call;
    if (files.isEmpty()) {
        call = QDBusMessage::createMethodCall(QString::fromLatin1(kServiceName),
                                              QString::fromLatin1(kObjectPath), interface,
                                              QStringLiteral("Activate"));
        call << platformData();
    } else {
        QStringList uris;
        for (const QUrl& file : files)
            uris << file.toString(QUrl::FullyEncoded);
        call = QDBusMessage::createMethodCall(QString::fromLatin1(kServiceName),
                                              QString::fromLatin1(kObjectPath), interface,
                                              QStringLiteral("Open"));
        call << uris << platformData();
    }
    // The running instance answers from its main thread, which a long piece of work (a huge
    // configuration being read) may hold for some seconds: the bus's own default wait.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 25000);
    return reply.type() == QDBusMessage::ReplyMessage;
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
    if (onOpen)
        onOpen(urls);
}

#include "SingleInstance.moc"
