#pragma once

#include "app/CommandLine.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

// One running instance per user. The first launch owns the session-bus name and serves
// org.freedesktop.Application and the program's own interface (com.tervalin.Tervalin:
// ShowSettings); a later launch hands over what its command line asks for and ends: its files
// (Open), the settings window (ShowSettings), its actions (ActivateAction, one call each), or,
// when it asks for none of these, to be shown (Activate). The instance answers a file it could
// not open with the error com.tervalin.Tervalin.Error.OpenFailed and an unknown action name with
// org.freedesktop.DBus.Error.InvalidArgs, each with a message for the user. Without a session
// bus an exclusive lock on a file in the user's private runtime folder decides instead, and a
// later launch can only say that the program is already running. A holder of the bus name that
// does not answer within kAnswerTimeoutMs is named at once (its process id and executable):
// a stopped process or another program ends the launch; a running copy of this executable,
// busy for a while, is waited for up to kBusyTimeoutMs.
class SingleInstance : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static constexpr const char* kServiceName = "com.tervalin.Tervalin";
    static constexpr const char* kObjectPath = "/com/tervalin/Tervalin";
    static constexpr const char* kOpenFailedError = "com.tervalin.Tervalin.Error.OpenFailed";

    enum class Claim {
        first,       // this process is the instance; serve() it
        forwarded,   // another instance did all that was asked; exit 0
        refused,     // another instance got the request and refused part of it (refusal())
        running,     // another instance holds the lock and could not be told (no bus)
        unanswered,  // another process holds the bus name and did not answer in time (holder())
        failed,      // neither the bus nor the lock could decide
    };
    // How long a later launch waits for the holder of the bus name to answer a request, and
    // how long for a running copy of this executable that is busy.
    static constexpr int kAnswerTimeoutMs = 2000;
    static constexpr int kBusyTimeoutMs = 25000;

    explicit SingleInstance(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // `commandLine` is what this launch asks for (it must be ok()); `lockFolder` is used only
    // without a bus.
    Claim claim(const CommandLine& commandLine, const QString& lockFolder);
    // After Claim::refused: what the instance said, one line per refusal.
    const QString& refusal() const { return m_refusal; }
    // After Claim::unanswered: the process that holds the bus name, as the bus tells it
    // ("process 1234 (/usr/bin/tervalin)").
    const QString& holder() const { return m_holder; }

    // What the instance does when asked; main thread.
    std::function<void()> onActivate;
    // Opens the files; answers one line for each that could not be opened (empty: all opened).
    std::function<QStringList(const QList<QUrl>&)> onOpen;
    std::function<void()> onShowSettings;
    // Runs the named action; only names of NamedActions reach it.
    std::function<void(const QString& name)> onAction;

    // Called by the bus adaptors; a refusal goes back to the caller as an error reply.
    void activate();
    void open(const QStringList& uris);
    void activateAction(const QString& name);
    void showSettings();

private:
    Claim forward(const CommandLine& commandLine);
    // The holder's answer to `call`; an invalid message when it gave none in time.
    QDBusMessage ask(const QDBusMessage& call);

    QDBusConnection m_bus;
    int m_lockDescriptor = -1;
    bool m_registered = false;
    QString m_refusal;
    QString m_holder;
};
