#pragma once

#include <QByteArray>
#include <QString>

// What a secret-store operation came to.
struct SecretOutcome {
    enum class Status { success, notFound, failure };

    Status status = Status::failure;
    QString message;  // why, for a failure

    bool ok() const { return status == Status::success; }
    static SecretOutcome success() { return {Status::success, {}}; }
    static SecretOutcome notFound() { return {Status::notFound, {}}; }
    static SecretOutcome failure(QString message) { return {Status::failure, std::move(message)}; }
};

// The user's store of generic passwords, one item for a service and an account, kept by the
// desktop's secret service (never in a plain file). Calls may block briefly on the service;
// safe from any thread.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Whether an item exists, without reading its data.
    virtual SecretOutcome find(const QString& service, const QString& account) const = 0;
    // Replaces the data of the existing item, keeping its label; notFound when there is none.
    virtual SecretOutcome update(const QString& service, const QString& account, const QByteArray& data) = 0;
    // Adds a new item to the user's login collection, under `label` (the name the desktop's
    // keyring manager shows; empty: one made from the service and the account).
    virtual SecretOutcome add(const QString& service, const QString& account, const QByteArray& data,
                              const QString& label = {}) = 0;
    // The item's data into `data`; notFound when there is none.
    virtual SecretOutcome read(const QString& service, const QString& account, QByteArray& data) const = 0;
    // Deletes the item; notFound when there was none.
    virtual SecretOutcome remove(const QString& service, const QString& account) = 0;
};
