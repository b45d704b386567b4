#pragma once

#include "platform/paths/Paths.h"

#include <QProcessEnvironment>

// XDG base folders, read from the environment given (the process's own by default).
class LinuxPaths final : public Paths {
public:
    explicit LinuxPaths(QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

    QString home() const override { return m_home; }
    QString dataFolder() const override { return m_data; }
    QString configFolder() const override { return m_config; }
    QString stateFolder() const override { return m_state; }
    Result<QString> temporaryFolder() const override;

private:
    QString m_home;
    QString m_data;
    QString m_config;
    QString m_state;
    QString m_runtime;
    QString m_tmp;
};
