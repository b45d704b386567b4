#pragma once

#include <QObject>

// Whether the backend requires a newer version than this one, as the status item and its
// popover follow it. The backend's version check sets it; until that check runs (or when the
// program has no backend) it stays false. Every set emits the signal, the same value too.
class VersionRequirement : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool requiresUpdate READ requiresUpdate NOTIFY requiresUpdateChanged)

public:
    using QObject::QObject;
    bool requiresUpdate() const { return m_requiresUpdate; }
    void setRequiresUpdate(bool value)
    {
        m_requiresUpdate = value;
        emit requiresUpdateChanged(value);
    }

signals:
    void requiresUpdateChanged(bool requiresUpdate);

private:
    bool m_requiresUpdate = false;
};
