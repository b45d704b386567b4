#pragma once

#include "platform/preferences/Preferences.h"

#include <QStringList>

#include <mutex>

// Preferences held in memory only: the test form. Reports are kept for the test to read.
class SimPreferences final : public Preferences {
public:
    QStringList reports() const
    {
        std::lock_guard lock(m_reportsMutex);
        return m_reports;
    }

protected:
    void reportProblem(const QString& message) const override
    {
        std::lock_guard lock(m_reportsMutex);
        m_reports << message;
    }

private:
    mutable std::mutex m_reportsMutex;
    mutable QStringList m_reports;
};
