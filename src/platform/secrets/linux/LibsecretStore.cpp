#include "platform/secrets/linux/LibsecretStore.h"

// GLib's headers use "signals" as a name, which Qt's headers define as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace {

const SecretSchema* schema()
{
    static const SecretSchema value = {
        "com.tervalin.GenericPassword",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SecretSchemaAttributeType(0)},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &value;
}

SecretOutcome failure(GError* error)
{
    const QString message = QString::fromUtf8(error ? error->message : "unknown error");
    if (error)
        g_error_free(error);
    return SecretOutcome::failure(message);
}

// Whether an item of the service and account exists, without loading its secret.
SecretOutcome search(const QString& service, const QString& account)
{
    GError* error = nullptr;
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    GList* items =
        secret_password_search_sync(schema(), SECRET_SEARCH_NONE, nullptr, &error, "service",
                                    serviceText.constData(), "account", accountText.constData(), nullptr);
    if (error)
        return failure(error);
    const bool found = items != nullptr;
    g_list_free_full(items, g_object_unref);
    return found ? SecretOutcome::success() : SecretOutcome::notFound();
}

SecretOutcome store(const QString& service, const QString& account, const QByteArray& data)
{
    GError* error = nullptr;
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    const QByteArray label = QStringLiteral("Tervalin: %1 (%2)").arg(service, account).toUtf8();
    SecretValue* value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
    const gboolean stored = secret_password_store_binary_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value, nullptr, &error, "service",
        serviceText.constData(), "account", accountText.constData(), nullptr);
    secret_value_unref(value);
    if (!stored || error)
        return failure(error);
    return SecretOutcome::success();
}

}  // namespace

SecretOutcome LibsecretStore::find(const QString& service, const QString& account) const
{
    return search(service, account);
}

SecretOutcome LibsecretStore::update(const QString& service, const QString& account, const QByteArray& data)
{
    const SecretOutcome existing = search(service, account);
    if (!existing.ok())
        return existing;
    // Storing under the same attributes replaces the item's data.
    return store(service, account, data);
}

SecretOutcome LibsecretStore::add(const QString& service, const QString& account, const QByteArray& data)
{
    return store(service, account, data);
}
