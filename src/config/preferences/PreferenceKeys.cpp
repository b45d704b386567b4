#include "config/preferences/PreferenceKeys.h"

#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/paths/Paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

std::optional<bool> PreferenceCoding<bool>::fromStored(const QVariant& stored)
{
    // Strict: a text or a number under a Boolean key is a foreign value, not a truth value.
    if (stored.typeId() != QMetaType::Bool)
        return std::nullopt;
    return stored.toBool();
}

std::optional<QString> PreferenceCoding<QString>::fromStored(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

std::optional<QStringList> PreferenceCoding<QStringList>::fromStored(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList();
    if (stored.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant& element : stored.toList()) {
        if (element.typeId() != QMetaType::QString)
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

PreferenceStore::PreferenceStore(Preferences& preferences, const Paths& paths, const AppInfo& appInfo)
    : m_preferences(&preferences), m_paths(&paths), m_appInfo(&appInfo)
{}

void PreferenceStore::createKey(QLatin1StringView name,
                                const std::function<std::optional<QVariant>()>& storedDefault)
{
    // Held while the default is computed, so a concurrent first use waits for the folder to
    // exist and for the registration instead of reading an unregistered key.
    std::lock_guard lock(m_keysMutex);
    const QString key(name);
    if (m_createdKeys.contains(key))
        return;
    m_createdKeys.insert(key);
    if (std::optional<QVariant> value = storedDefault())
        m_preferences->registerDefaults({{key, *value}});
}

QString PreferenceStore::computedDefault(ComputedDefault kind)
{
    std::lock_guard lock(m_foldersMutex);
    auto found = m_folders.find(kind);
    if (found != m_folders.end())
        return found->second;
    QString folder;
    switch (kind) {
    case ComputedDefault::none:
        break;
    case ComputedDefault::screenshotFolder:
        folder = defaultScreenshotFolderPath(*m_paths, *m_appInfo);
        break;
    case ComputedDefault::clipboardFolder:
        folder = defaultClipboardFolderPath(*m_paths, *m_appInfo);
        break;
    }
    m_folders.emplace(kind, folder);
    return folder;
}

namespace {

// Creates the folder and its parents; the error's description on failure. A folder for the
// user's alone is made 0700 (see makePrivateFolder).
std::optional<QString> createFolder(const QString& path, bool ownerOnly)
{
    const std::filesystem::path folder(path.toStdString());
    std::error_code error;
    if (ownerOnly && !makePrivateFolder(path))
        error = std::error_code(errno ? errno : EACCES, std::generic_category());
    else
        std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error)
        return std::nullopt;
    return QString::fromStdString(error.message());
}

QString defaultFolder(const Paths& paths, const AppInfo& appInfo, const QString& component,
                      const char* failureMessage, bool ownerOnly)
{
    if (!paths.dataFolder().isEmpty()) {
        const QString folder =
            applicationSupportFolder(paths, AppInfoManager(appInfo).appName()) + QLatin1Char('/') + component;
        if (const std::optional<QString> error = createFolder(folder, ownerOnly)) {
            const QByteArray line = QByteArray(failureMessage) + error->toUtf8() + '\n';
            std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
            std::fflush(stdout);
        }
        return folder;
    }
    // No application-support folder: the user's Documents folder, without the application name.
    QString parent;
    if (!paths.home().isEmpty()) {
        parent = paths.home() + QStringLiteral("/Documents");
    } else if (Result<QString> temporary = paths.temporaryFolder(); temporary.ok()) {
        // Neither folder exists: the private temporary folder keeps the files at least
        // somewhere that is this user's alone.
        parent = *temporary;
    } else {
        return QString();
    }
    const QString folder = parent + QLatin1Char('/') + component;
    (void)createFolder(folder, ownerOnly);
    return folder;
}

}  // namespace

QString defaultScreenshotFolderPath(const Paths& paths, const AppInfo& appInfo)
{
    return defaultFolder(paths, appInfo, QStringLiteral("Screenshots"),
                         "Failed to create default screenshot directory: ", false);
}

QString defaultClipboardFolderPath(const Paths& paths, const AppInfo& appInfo)
{
    // Copies hold passwords and private text: the folder is the user's alone.
    return defaultFolder(paths, appInfo, QStringLiteral("Clipboard"),
                         "Failed to create default clipboard directory: ", true);
}
