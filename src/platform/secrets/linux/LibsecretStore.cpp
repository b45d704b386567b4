/*
 * Carries out the store's operations as synchronous libsecret calls, finding items by the service
 * and account attributes of one shared schema. The public methods either forward to the local
 * helpers or make the call themselves, and turn libsecret's result and GError into a
 * SecretOutcome. The calls block until the service answers. Text is converted to UTF-8 in named
 * locals because libsecret receives raw pointers that must stay valid during the call.
 */
#include "platform/secrets/linux/LibsecretStore.h"

// GLib's headers use "signals" as a name, which Qt's headers define as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace {

// The static gives libsecret a pointer that stays valid for the whole run. Because the schema name
// is not matched, lookups go by the attributes alone and also find items stored under another
// schema name. The null entry ends the attribute list.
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

// Takes ownership of the error and frees it, after copying its text. Null is accepted, for calls
// that report failure without setting an error.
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
    // No flag asks for secrets to be loaded or items unlocked, so a locked item can still be
    // found. The last nullptr ends the attribute arguments.
    GList* items =
        secret_password_search_sync(schema(), SECRET_SEARCH_NONE, nullptr, &error, "service",
                                    serviceText.constData(), "account", accountText.constData(), nullptr);
    // Checked before the list, because a null list alone would read as not found.
    if (error)
        return failure(error);
    const bool found = items != nullptr;
    g_list_free_full(items, g_object_unref);
    return found ? SecretOutcome::success() : SecretOutcome::notFound();
}

// libsecret overwrites an item in the collection whose attributes already match, label included,
// which is why update() goes through replaceSecret() instead.
SecretOutcome store(const QString& service, const QString& account, const QByteArray& data,
                    const QString& label)
{
    GError* error = nullptr;
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    const QByteArray labelText =
        (label.isEmpty() ? QStringLiteral("Tervalin: %1 (%2)").arg(service, account) : label).toUtf8();
    // The explicit length keeps data with embedded zero bytes whole.
    SecretValue* value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
    const gboolean stored = secret_password_store_binary_sync(
        schema(), SECRET_COLLECTION_DEFAULT, labelText.constData(), value, nullptr, &error, "service",
        serviceText.constData(), "account", accountText.constData(), nullptr);
    // Our own reference is dropped before the result is examined, so success and failure both
    // release it.
    secret_value_unref(value);
    if (!stored || error)
        return failure(error);
    return SecretOutcome::success();
}

// Replaces the secret of every item of the service and account, leaving their labels.
SecretOutcome replaceSecret(const QString& service, const QString& account, const QByteArray& data)
{
    GError* error = nullptr;
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    GHashTable* attributes = secret_attributes_build(schema(), "service", serviceText.constData(), "account",
                                                     accountText.constData(), nullptr);
    // Unlocking is requested because a locked item's secret cannot be set; this may prompt the
    // user. SECRET_SEARCH_ALL returns all matches, where the default is just one.
    GList* items = secret_service_search_sync(nullptr, schema(), attributes,
                                              SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK),
                                              nullptr, &error);
    g_hash_table_unref(attributes);
    if (error)
        return failure(error);
    if (!items)
        return SecretOutcome::notFound();
    SecretValue* value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
    SecretOutcome outcome = SecretOutcome::success();
    // Stops at the first failure; items already handled keep the new data, as nothing is rolled
    // back.
    for (GList* item = items; item && outcome.ok(); item = item->next) {
        if (!secret_item_set_secret_sync(SECRET_ITEM(item->data), value, nullptr, &error) || error)
            outcome = failure(error);
    }
    secret_value_unref(value);
    // Frees the list and the reference it holds on each item, including those the loop did not
    // reach.
    g_list_free_full(items, g_object_unref);
    return outcome;
}

}  // namespace

SecretOutcome LibsecretStore::find(const QString& service, const QString& account) const
{
    return search(service, account);
}

SecretOutcome LibsecretStore::update(const QString& service, const QString& account, const QByteArray& data)
{
    return replaceSecret(service, account, data);
}

SecretOutcome LibsecretStore::add(const QString& service, const QString& account, const QByteArray& data,
                                  const QString& label)
{
    return store(service, account, data, label);
}

SecretOutcome LibsecretStore::read(const QString& service, const QString& account, QByteArray& data) const
{
    GError* error = nullptr;
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    // Null comes back both on failure and when nothing matches, so the error has to be checked
    // first to tell them apart.
    SecretValue* value =
        secret_password_lookup_binary_sync(schema(), nullptr, &error, "service", serviceText.constData(),
                                           "account", accountText.constData(), nullptr);
    if (error) {
        if (value)
            secret_value_unref(value);
        return failure(error);
    }
    if (!value)
        return SecretOutcome::notFound();
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // Copied before the release below, since the bytes belong to the secret value. The caller's
    // `data` is written only on success.
    data = QByteArray(bytes, qsizetype(length));
    secret_value_unref(value);
    return SecretOutcome::success();
}

SecretOutcome LibsecretStore::remove(const QString& service, const QString& account)
{
    GError* error = nullptr;
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    // FALSE without an error means that nothing was removed, which is reported as notFound.
    const gboolean removed =
        secret_password_clear_sync(schema(), nullptr, &error, "service", serviceText.constData(), "account",
                                   accountText.constData(), nullptr);
    if (error)
        return failure(error);
    return removed ? SecretOutcome::success() : SecretOutcome::notFound();
}
