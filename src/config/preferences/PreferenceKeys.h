#pragma once

#include "base/Subscription.h"
#include "config/schemes/CustomGesture.h"
#include "config/schemes/DeviceMatcher.h"
#include "config/schemes/KeyboardShortcut.h"
#include "platform/preferences/Preferences.h"

#include <QLatin1StringView>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

class AppInfo;
class Paths;

// How a value type of the typed preference store is kept in the platform preferences.
//   fromStored: the stored value as T, or nothing when it cannot be converted (the read then
//               gives the key's default).
//   toStored:   the stored form, or nothing to remove the entry (only optional types).
template <class T>
struct PreferenceCoding;

template <>
struct PreferenceCoding<bool> {
    static std::optional<bool> fromStored(const QVariant& stored);
    static std::optional<QVariant> toStored(bool value) { return QVariant(value); }
};

template <>
struct PreferenceCoding<QString> {
    static std::optional<QString> fromStored(const QVariant& stored);
    static std::optional<QVariant> toStored(const QString& value) { return QVariant(value); }
};

template <>
struct PreferenceCoding<QStringList> {
    // Only a list whose every element is a text converts.
    static std::optional<QStringList> fromStored(const QVariant& stored);
    static std::optional<QVariant> toStored(const QStringList& value) { return QVariant(value); }
};

// An optional value: absent removes the entry; a stored value that does not convert reads as
// absent (the default of every optional key).
template <class T>
struct PreferenceCoding<std::optional<T>> {
    static std::optional<std::optional<T>> fromStored(const QVariant& stored)
    {
        if (std::optional<T> value = PreferenceCoding<T>::fromStored(stored))
            return std::optional<std::optional<T>>(std::move(value));
        return std::nullopt;
    }
    static std::optional<QVariant> toStored(const std::optional<T>& value)
    {
        if (!value)
            return std::nullopt;
        return PreferenceCoding<T>::toStored(*value);
    }
};

// A record stored as the text of its compact JSON.
template <class T>
concept PreferenceRecord = requires(const T& record, const QString& text)
{
    {
        record.preferenceValue()
        } -> std::same_as<QString>;
    {
        T::fromPreferenceValue(text)
        } -> std::same_as<std::optional<T>>;
};

template <PreferenceRecord T>
struct PreferenceCoding<T> {
    static std::optional<T> fromStored(const QVariant& stored)
    {
        if (std::optional<QString> text = PreferenceCoding<QString>::fromStored(stored))
            return T::fromPreferenceValue(*text);
        return std::nullopt;
    }
    static std::optional<QVariant> toStored(const T& value) { return QVariant(value.preferenceValue()); }
};

// A list of records: an array of texts, one per record. An element that does not decode is
// left out (and so is gone after the next write); anything but an array of texts does not
// convert at all.
template <PreferenceRecord T>
struct PreferenceCoding<QList<T>> {
    static std::optional<QList<T>> fromStored(const QVariant& stored)
    {
        const std::optional<QStringList> texts = PreferenceCoding<QStringList>::fromStored(stored);
        if (!texts)
            return std::nullopt;
        QList<T> records;
        records.reserve(texts->size());
        for (const QString& text : *texts) {
            if (std::optional<T> record = T::fromPreferenceValue(text))
                records.append(std::move(*record));
        }
        return records;
    }
    static std::optional<QVariant> toStored(const QList<T>& records)
    {
        QStringList texts;
        texts.reserve(records.size());
        for (const T& record : records)
            texts.append(record.preferenceValue());
        return QVariant(texts);
    }
};

// The defaults that are computed (once, when the key is first used) rather than constant.
enum class ComputedDefault {
    none,
    // <application support>/<app name>/Screenshots, created on disk.
    screenshotFolder,
    // <application support>/<app name>/Clipboard, created on disk.
    clipboardFolder,
};

// One key of the typed store: the key text, the value type and the default. An optional
// value type has absence as its default, which is never registered.
template <class T>
struct PreferenceKey {
    using Value = T;

    QLatin1StringView name;
    T defaultValue{};
    ComputedDefault computedDefault = ComputedDefault::none;
};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

// Every app-wide preference key, with its type and default.
namespace PreferenceKeys {

// Whether the status item is shown in the menu bar.
inline const PreferenceKey<bool> showInMenuBar{QLatin1StringView("showInMenuBar"), true};
// Events that other processes post pass the event pipeline untransformed.
inline const PreferenceKey<bool> bypassEventsFromOtherApplications{
    QLatin1StringView("bypassEventsFromOtherApplications"), false};
// Per-input detail lines in the debug log.
inline const PreferenceKey<bool> detailedLoggingOn{QLatin1StringView("detailedLoggingOn"), false};
// The user's custom gestures, in the order of creation.
inline const PreferenceKey<QList<CustomGestureConfig>> customGestures{QLatin1StringView("customGestures"),
                                                                      {}};
// Switches the out-of-date mode on.
inline const PreferenceKey<bool> forceOutOfDateMode{QLatin1StringView("forceOutOfDateMode"), false};
// The raw value of the chosen translation provider.
inline const PreferenceKey<QString> translationProvider{QLatin1StringView("translationProvider"),
                                                        QStringLiteral("apple")};
// The id of the chosen target-language option.
inline const PreferenceKey<QString> translationTargetLanguage{QLatin1StringView("translationTargetLanguage"),
                                                              QString()};
// Model overrides per translation provider; empty means the provider's built-in model.
inline const PreferenceKey<QString> translationModelChatGPT{QLatin1StringView("translationModelChatGPT"),
                                                            QString()};
inline const PreferenceKey<QString> translationModelGemini{QLatin1StringView("translationModelGemini"),
                                                           QString()};
inline const PreferenceKey<QString> translationModelClaude{QLatin1StringView("translationModelClaude"),
                                                           QString()};
inline const PreferenceKey<QString> translationModelOpenRouter{
    QLatin1StringView("translationModelOpenRouter"), QString()};
// The folder screenshots are written to and listed from.
inline const PreferenceKey<QString> screenshotFolderPath{QLatin1StringView("screenshotFolderPath"), QString(),
                                                         ComputedDefault::screenshotFolder};
// The folder of the clipboard-history item files.
inline const PreferenceKey<QString> clipboardFolderPath{QLatin1StringView("clipboardFolderPath"), QString(),
                                                        ComputedDefault::clipboardFolder};
inline const PreferenceKey<bool> enableScreenshotManagement{QLatin1StringView("enableScreenshotManagement"),
                                                            true};
inline const PreferenceKey<bool> enableClipboardHistory{QLatin1StringView("enableClipboardHistory"), true};
// The language code chosen inside the application.
inline const PreferenceKey<std::optional<QString>> appLanguage{QLatin1StringView("appLanguage"),
                                                               std::nullopt};
// Identifiers of the devices already recorded on the backend. The " 2" is part of the key.
inline const PreferenceKey<QStringList> savedDeviceIdentifiers{QLatin1StringView("savedDeviceIdentifiers 2"),
                                                               {}};
// The current device follows the last active device.
inline const PreferenceKey<bool> autoSwitchToActiveDevice{QLatin1StringView("autoSwitchToActiveDevice"),
                                                          true};
// The device chosen by hand.
inline const PreferenceKey<std::optional<DeviceMatcher>> selectedDevice{QLatin1StringView("selectedDevice"),
                                                                        std::nullopt};
// The default-mouse entry was chosen by hand.
inline const PreferenceKey<bool> isDefaultMouseSelected{QLatin1StringView("isDefaultMouseSelected"), false};
// The global keyboard shortcuts, in matching order.
inline const PreferenceKey<QList<KeyboardShortcut>> keyboardShortcuts{QLatin1StringView("keyboardShortcuts"),
                                                                      {}};

}  // namespace PreferenceKeys

// Whether an observer is also called once, at once, with the current value.
enum class ObserveOption { changesOnly, initial };

class PreferenceStore;

// Signals the changes of one bound preference (see BoundPreference).
class PreferenceNotifier : public QObject {
    Q_OBJECT

signals:
    // Emitted on the thread that changed the entry.
    void changed();
};

// A key held by a view or component: reads the current value at every access, writes through
// on assignment, and signals every change of the entry, whoever made it. The store must
// outlive it.
template <class T>
class BoundPreference {
public:
    BoundPreference(PreferenceStore& store, PreferenceKey<T> key);

    T value() const;
    void set(const T& value);
    // Emits changed() after every change of the entry.
    PreferenceNotifier* notifier() const { return m_notifier.get(); }

private:
    PreferenceStore* m_store;
    PreferenceKey<T> m_key;
    std::unique_ptr<PreferenceNotifier> m_notifier;
    Subscription m_subscription;
};

// The typed preference store over the platform preferences.
//
// Contract:
// - A key is created on its first use through the store (read, write, observe, default): its
//   default, in stored form, is then registered with the platform preferences, so a plain read
//   by name sees it too; the folder defaults are computed and their folders created at that
//   moment, once per store. Optional keys register nothing.
// - Read: the stored value converted to the key's type; the key's default when the entry is
//   absent or does not convert (reported once per key and run through the platform
//   preferences; the entry is left as it is until the key is written).
// - Write: the stored form under the key; an absent value of an optional key removes the entry.
// - Observe: the handler gets the old and the new value (each read as above) after every
//   change of the entry, whoever made it, on the thread that made it; with
//   ObserveOption::initial it is called once at once with the current value as both. The
//   store must outlive the subscription.
// - Safe from any thread.
class PreferenceStore {
public:
    PreferenceStore(Preferences& preferences, const Paths& paths, const AppInfo& appInfo);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    Preferences& preferences() const { return *m_preferences; }

    template <class T>
    T value(const PreferenceKey<T>& key)
    {
        create(key);
        return convert(key, m_preferences->object(QString(key.name)));
    }

    template <class T>
    void set(const PreferenceKey<T>& key, const std::type_identity_t<T>& value)
    {
        create(key);
        if (std::optional<QVariant> stored = PreferenceCoding<T>::toStored(value))
            m_preferences->set(QString(key.name), *stored);
        else
            m_preferences->remove(QString(key.name));
    }

    template <class T>
    T defaultValue(const PreferenceKey<T>& key)
    {
        create(key);
        if (key.computedDefault != ComputedDefault::none) {
            if constexpr (std::is_same_v<T, QString>)
                return computedDefault(key.computedDefault);
        }
        return key.defaultValue;
    }

    template <class T>
    [[nodiscard]] Subscription observe(const PreferenceKey<T>& key,
                                       std::function<void(const T& oldValue, const T& newValue)> handler,
                                       ObserveOption option = ObserveOption::changesOnly)
    {
        create(key);
        auto shared = std::make_shared<std::function<void(const T&, const T&)>>(std::move(handler));
        Subscription subscription = m_preferences->observe(
            QString(key.name), [this, key, shared](const QString&, const std::optional<QVariant>& oldValue,
                                                   const std::optional<QVariant>& newValue) {
                (*shared)(convert(key, oldValue), convert(key, newValue));
            });
        if (option == ObserveOption::initial) {
            const T current = value(key);
            (*shared)(current, current);
        }
        return subscription;
    }

    template <class T>
    BoundPreference<T> bind(const PreferenceKey<T>& key)
    {
        return BoundPreference<T>(*this, key);
    }

    // The folder default of a computed key: computed (and its folder created) on first use.
    QString computedDefault(ComputedDefault kind);

private:
    template <class T>
    T convert(const PreferenceKey<T>& key, const std::optional<QVariant>& stored)
    {
        if (stored) {
            if (std::optional<T> value = PreferenceCoding<T>::fromStored(*stored))
                return std::move(*value);
            // Only a stored value can fail: every registered default converts.
            m_preferences->reportUnusableValue(QString(key.name));
        }
        return defaultValue(key);
    }

    template <class T>
    void create(const PreferenceKey<T>& key)
    {
        createKey(key.name, [this, &key] { return defaultToStore(key); });
    }

    // What `key` stores when nothing was stored yet.
    template <class T>
    std::optional<QVariant> defaultToStore(const PreferenceKey<T>& key)
    {
        if constexpr (IsStdOptional<T>::value) {
            return std::nullopt;
        } else {
            if constexpr (std::is_same_v<T, QString>) {
                if (key.computedDefault != ComputedDefault::none)
                    return QVariant(computedDefault(key.computedDefault));
            }
            return PreferenceCoding<T>::toStored(key.defaultValue);
        }
    }

    // Runs storedDefault and registers what it gives, the first time `name` is used only.
    void createKey(QLatin1StringView name, const std::function<std::optional<QVariant>()>& storedDefault);

    Preferences* m_preferences;
    const Paths* m_paths;
    const AppInfo* m_appInfo;

    std::mutex m_keysMutex;
    QSet<QString> m_createdKeys;
    std::mutex m_foldersMutex;
    std::map<ComputedDefault, QString> m_folders;
};

template <class T>
BoundPreference<T>::BoundPreference(PreferenceStore& store, PreferenceKey<T> key)
    : m_store(&store), m_key(std::move(key)), m_notifier(std::make_unique<PreferenceNotifier>())
{
    PreferenceNotifier* notifier = m_notifier.get();
    m_subscription = store.observe<T>(m_key, [notifier](const T&, const T&) { emit notifier->changed(); });
}

template <class T>
T BoundPreference<T>::value() const
{
    return m_store->value(m_key);
}

template <class T>
void BoundPreference<T>::set(const T& value)
{
    m_store->set(m_key, value);
}

// The default folder for screenshots or clipboard items: <application support>/<app name>/
// <component> when there is an application-support folder, else <home>/Documents/<component>.
// The folder is created with its parents; a failure in the first case prints one line to
// standard output, and the path is used either way.
QString defaultScreenshotFolderPath(const Paths& paths, const AppInfo& appInfo);
QString defaultClipboardFolderPath(const Paths& paths, const AppInfo& appInfo);
