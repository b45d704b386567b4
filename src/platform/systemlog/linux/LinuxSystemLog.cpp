#include "platform/systemlog/linux/LinuxSystemLog.h"

#include <cstdio>
#include <unistd.h>

#ifdef TERVALIN_HAVE_SYSTEMD
#include <systemd/sd-journal.h>
#endif

LinuxSystemLog::LinuxSystemLog(const Clock& clock) : SystemLog(clock) {
#ifdef TERVALIN_HAVE_SYSTEMD
    m_journal = access("/run/systemd/journal/socket", W_OK) == 0;
#endif
}

namespace {

int syslogPriority(SystemLogLevel level) {
    switch (level) {
    case SystemLogLevel::Debug: return 7;
    case SystemLogLevel::Info: return 6;
    case SystemLogLevel::Default: return 5;
    case SystemLogLevel::Error: return 3;
    case SystemLogLevel::Fault: return 2;
    }
    return 5;
}

const char* levelName(SystemLogLevel level) {
    switch (level) {
    case SystemLogLevel::Debug: return "debug";
    case SystemLogLevel::Info: return "info";
    case SystemLogLevel::Default: return "default";
    case SystemLogLevel::Error: return "error";
    case SystemLogLevel::Fault: return "fault";
    }
    return "default";
}

}  // namespace

void LinuxSystemLog::deliver(const SystemLogEntry& entry) {
    const QByteArray message = entry.message.toUtf8();
    const QByteArray subsystem = entry.subsystem.toUtf8();
    const QByteArray category = entry.category.toUtf8();
#ifdef TERVALIN_HAVE_SYSTEMD
    if (m_journal) {
        sd_journal_send("MESSAGE=%s", message.constData(), "PRIORITY=%i", syslogPriority(entry.level),
                        "SYSLOG_IDENTIFIER=tervalin", "TERVALIN_SUBSYSTEM=%s", subsystem.constData(),
                        "TERVALIN_CATEGORY=%s", category.constData(), nullptr);
        return;
    }
#endif
    (void)syslogPriority;
    std::fprintf(stderr, "tervalin[%s:%s] %s: %s\n", subsystem.constData(), category.constData(),
                 levelName(entry.level), message.constData());
}
