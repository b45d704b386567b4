#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// One running instance per user. The first launch owns the session-bus name and serves
// org.freedesktop.Application; a later one hands its files (Open) or asks to be shown
// (Activate) and ends. Without a session bus an exclusive lock on a file in the user's
// private runtime folder decides instead, and a later launch can only say that the program
// is already running.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kServiceName = "com.tervalin.Tervalin";
    static constexpr const char* kObjectPath = "/com/tervalin/Tervalin";

    enum class Claim {
        first,      // this process is the instance; serve() it
        forwarded,  // another instance got the request; exit 0
        running,    // another instance holds the lock and could not be told (no bus)
        failed,     // neither the bus nor the lock could decide
    };

    explicit SingleInstance(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // `arguments` without the program name; those not starting with "-" are files (paths or
    // URIs). `lockFolder` is used only without a bus.
    Claim claim(const QStringList& arguments, const QString& lockFolder);
    // The files of `arguments` as URIs: local paths become absolute file: URIs.
    static QList<QUrl> fileArguments(const QStringList& arguments);

    // What the instance does when asked; main thread.
    std::function<void()> onActivate;
    std::function<void(const QList<QUrl>&)> onOpen;

    // Called by the bus adaptor.
    void activate();
    void open(const QStringList& uris);

private:
    bool forward(const QList<QUrl>& files);

    QDBusConnection m_bus;
    int m_lockDescriptor = -1;
    bool m_registered = false;
};
