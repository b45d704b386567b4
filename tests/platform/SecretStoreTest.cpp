/*
 * Holds the simulated store and the one that talks to the desktop's Secret Service to the same
 * answers by running both through checkOutcomes. The simulated store can also be told to fail,
 * which the session bus cannot be asked to do. For the Linux store, secretServiceAvailable picks
 * the test that applies: with a service the shared sequence runs, without one the calls have to
 * end in a failure, and the other test is skipped.
 */
#include "platform/secrets/linux/LibsecretStore.h"
#include "platform/secrets/sim/SimSecretStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using Status = SecretOutcome::Status;

// The store's outcomes in the order the installation marker uses them: look, update an item
// that is not there, add, look again, update.
void checkOutcomes(SecretStore& store, const QString& service, const QString& account)
{
    // The sequence needs an account the store has not seen before: an item left by an earlier run
    // would turn this notFound into success.
    EXPECT_EQ(store.find(service, account).status, Status::notFound);
    EXPECT_EQ(store.update(service, account, "first").status, Status::notFound);
    const SecretOutcome added = store.add(service, account, "first");
    EXPECT_EQ(added.status, Status::success) << added.message.toStdString();
    EXPECT_EQ(store.find(service, account).status, Status::success);
    // Another account under the same service stays unknown, so a store that matched on the service
    // alone would fail here.
    EXPECT_EQ(store.find(service, account + QStringLiteral("-other")).status, Status::notFound);
    EXPECT_EQ(store.update(service, account, "second").status, Status::success);
}

// Whether a Secret Service answers (or can be started) on the session bus.
bool secretServiceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QString name = QStringLiteral("org.freedesktop.secrets");
    if (bus.interface()->isServiceRegistered(name))
        return true;
    // A service that is not running still counts when the bus can start it on demand.
    const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(name);
}

TEST(SecretStore, SimKeepsItemsAndAnswersInjectedFailures)
{
    SimSecretStore store;
    checkOutcomes(store, QStringLiteral("com.tervalin.test"), QStringLiteral("account"));
    EXPECT_EQ(store.data(QStringLiteral("com.tervalin.test"), QStringLiteral("account")),
              QByteArray("second"));
    // The item is still stored, so a failure from find can come from nothing but the injected
    // outcome.
    store.findFailure = SecretOutcome::failure(QStringLiteral("locked"));
    EXPECT_EQ(store.find(QStringLiteral("com.tervalin.test"), QStringLiteral("account")).status,
              Status::failure);
}

TEST(SecretStore, LinuxStoreKeepsItemsInTheSecretService)
{
    if (!secretServiceAvailable())
        GTEST_SKIP() << "no Secret Service on the session bus";
    LibsecretStore store;
    // A service name of its own, so that a real keyring keeps nothing that matters.
    const QString service =
        QStringLiteral("com.tervalin.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    checkOutcomes(store, service, QStringLiteral("installation-marker"));
}

TEST(SecretStore, LinuxStoreFailsWithoutASecretService)
{
    if (secretServiceAvailable())
        GTEST_SKIP() << "a Secret Service answers on the session bus";
    LibsecretStore store;
    EXPECT_EQ(store.find(QStringLiteral("com.tervalin.test"), QStringLiteral("a")).status, Status::failure);
    EXPECT_EQ(store.add(QStringLiteral("com.tervalin.test"), QStringLiteral("a"), "x").status,
              Status::failure);
}

}  // namespace
