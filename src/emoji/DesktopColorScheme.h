#pragma once

#include <QDBusVariant>
#include <QObject>

#include <optional>

// The desktop's light or dark preference from the settings portal
// (org.freedesktop.appearance color-scheme), read once without waiting and followed through
// its change signal. Absent while unknown or when the desktop states no preference.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    explicit DesktopColorScheme(QObject* parent = nullptr);

    std::optional<bool> prefersDark() const { return m_prefersDark; }

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void apply(const QVariant& value);

    std::optional<bool> m_prefersDark;
};
