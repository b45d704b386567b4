/*
 * Answers questions about the machine by reading small text files below `m_root` afresh on each
 * call, so nothing is cached and a changed fixture shows at the next call. The machine identifier
 * is the exception: it comes from systemd and does not depend on `m_root`. A lookup whose file
 * cannot be opened, or whose value is blank, is absent, whereas the version falls back to zeros
 * and has three numbers in any case.
 */
#include "platform/systeminfo/linux/LinuxSystemInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

#ifdef TERVALIN_HAVE_SYSTEMD
#include <systemd/sd-id128.h>
#endif

namespace {

// Absent means the file could not be opened. An empty file gives empty bytes, which nonEmpty() or
// the line searches then turn into an absent value.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> nonEmpty(QString text)
{
    // Values are cut at the first zero byte, as a C string would be.
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

}  // namespace

std::optional<QString> LinuxSystemInfo::sysctlString(const QString& name) const
{
    if (name == QLatin1String("hw.model")) {
        // With the default root the path begins with two slashes, which Linux resolves like one; a
        // fixture root needs no slash at its end.
        auto bytes = readFile(m_root + QStringLiteral("/sys/class/dmi/id/product_name"));
        if (!bytes)
            return std::nullopt;
        return nonEmpty(QString::fromUtf8(*bytes));
    }
    if (name == QLatin1String("machdep.cpu.brand_string")) {
        auto bytes = readFile(m_root + QStringLiteral("/proc/cpuinfo"));
        if (!bytes)
            return std::nullopt;
        // The processor block is repeated for each logical processor, so the first "model name"
        // line with a colon decides, even when its value is blank. The cut is at the first colon,
        // so later colons stay in the name.
        for (const QString& line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("model name"))) {
                const qsizetype colon = line.indexOf(QLatin1Char(':'));
                if (colon >= 0)
                    return nonEmpty(line.mid(colon + 1));
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> LinuxSystemInfo::platformProperty(const QString& key) const
{
    if (key == QLatin1String("IOPlatformUUID")) {
#ifdef TERVALIN_HAVE_SYSTEMD
        // The program's application ID: fixed for every build, so one machine keeps one
        // identifier across versions.
        constexpr sd_id128_t kApplicationID =
            SD_ID128_MAKE(97, c9, e8, 87, 44, b6, 46, 73, ad, b5, bb, db, 59, 06, c1, 91);
        sd_id128_t id;
        if (sd_id128_get_machine_app_specific(kApplicationID, &id) < 0)
            return std::nullopt;
        // The sixteen bytes are already in the order RFC 4122 writes them. toString() gives lower
        // case, hence the conversion to the upper case the interface promises.
        const QByteArray bytes(reinterpret_cast<const char*>(id.bytes), sizeof id.bytes);
        return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
#else
        return std::nullopt;
#endif
    }
    if (key == QLatin1String("IOPlatformSerialNumber")) {
        // Readable by root alone on most machines; then absent.
        auto bytes = readFile(m_root + QStringLiteral("/sys/class/dmi/id/product_serial"));
        if (!bytes)
            return std::nullopt;
        return nonEmpty(QString::fromUtf8(*bytes));
    }
    return std::nullopt;
}

QString LinuxSystemInfo::osVersionString() const
{
    // Debian keeps its point release in debian_version ("12.12"); other distributions give
    // VERSION_ID in os-release.
    QString version;
    if (auto bytes = readFile(m_root + QStringLiteral("/etc/debian_version")))
        version = QString::fromUtf8(*bytes).trimmed();
    // Accepts "12" or "12.12". A Debian testing text such as "trixie/sid" fails, as does the empty
    // text left by a missing file, and both lead to os-release.
    static const QRegularExpression numeric(QStringLiteral("^\\d+(\\.\\d+)*$"));
    if (!numeric.match(version).hasMatch()) {
        version.clear();
        if (auto bytes = readFile(m_root + QStringLiteral("/etc/os-release"))) {
            for (const QString& line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
                if (line.startsWith(QLatin1String("VERSION_ID="))) {
                    // 11 is the length of "VERSION_ID=". If the key appears twice, the last one
                    // counts.
                    version = line.mid(11).remove(QLatin1Char('"')).trimmed();
                }
            }
        }
    }
    QStringList parts;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok)
            break;
        parts << QString::number(n);
        if (parts.size() == 3)
            break;
    }
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return parts.join(QLatin1Char('.'));
}

std::optional<QString> LinuxSystemInfo::distributionName() const
{
    const std::optional<QByteArray> bytes = readFile(m_root + QStringLiteral("/etc/os-release"));
    if (!bytes)
        return std::nullopt;
    for (const QString& line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        // Tested at the start of the line, so PRETTY_NAME= does not match.
        if (!line.startsWith(QLatin1String("NAME=")))
            continue;
        QString name = line.mid(5).trimmed();
        // Quotes go only as a matching pair; the length check keeps a lone quote from counting as
        // both ends.
        if (name.size() >= 2 && (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('\''))) &&
            name.endsWith(name.front()))
            name = name.mid(1, name.size() - 2);
        if (name.isEmpty())
            return std::nullopt;
        return name;
    }
    return std::nullopt;
}
