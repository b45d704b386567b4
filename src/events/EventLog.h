#pragma once

#include "platform/systemlog/SystemLog.h"

#include <QString>

#include <utility>

// One component's lines in the system log, for code on the event path: a line whose level is
// below the threshold costs one comparison, since its text is made only when it is written.
//
//     log.info([&] { return QStringLiteral("built %1").arg(count); });
class EventLog {
public:
    EventLog() = default;
    EventLog(SystemLog& log, QString subsystem, QString category,
             SystemLogLevel threshold = SystemLogLevel::Info)
        : m_log(&log), m_subsystem(std::move(subsystem)), m_category(std::move(category)),
          m_threshold(threshold)
    {}

    // Where the lines go: null for a log that writes nowhere.
    SystemLog* systemLog() const { return m_log; }
    const QString& subsystem() const { return m_subsystem; }
    const QString& category() const { return m_category; }

    bool isOn(SystemLogLevel level) const { return m_log && level >= m_threshold; }
    void setThreshold(SystemLogLevel threshold) { m_threshold = threshold; }

    template <class MakeMessage>
    void info(MakeMessage&& makeMessage) const
    {
        if (isOn(SystemLogLevel::Info))
            write(SystemLogLevel::Info, makeMessage());
    }
    template <class MakeMessage>
    void error(MakeMessage&& makeMessage) const
    {
        if (isOn(SystemLogLevel::Error))
            write(SystemLogLevel::Error, makeMessage());
    }

private:
    void write(SystemLogLevel level, const QString& message) const
    {
        m_log->write(m_subsystem, m_category, level, message);
    }

    SystemLog* m_log = nullptr;
    QString m_subsystem;
    QString m_category;
    SystemLogLevel m_threshold = SystemLogLevel::Info;
};
