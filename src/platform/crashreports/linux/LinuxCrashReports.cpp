#include "platform/crashreports/linux/LinuxCrashReports.h"
#include "platform/process/linux/SignalContext.h"

#include "base/RegularFile.h"
#include "base/SignalStack.h"
#include "base/WriteAll.h"
#include "platform/paths/Paths.h"
#include "json/JsonValue.h"
#include "json/JsonWriter.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

// Everything the handler needs, prepared at installation: it may not allocate, lock or
// format through the C library.
constexpr std::size_t kTextMax = 4096;
constexpr std::size_t kMaxImages = 512;
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

struct Image {
    uintptr_t bias = 0;
    uintptr_t low = 0;
    uintptr_t high = 0;
};

char g_pathPrefix[kTextMax];    // folder + "/" + process name + "-"
char g_headerPrefix[kTextMax];  // the header up to the time stamp's value
char g_imagesJson[64 * 1024];   // "usedImages":[...]
Image g_images[kMaxImages];
std::size_t g_imageCount = 0;
std::atomic<bool> g_entered{false};
std::atomic<bool> g_installed{false};

bool copyText(char* target, std::size_t capacity, const QByteArray& text)
{
    if (std::size_t(text.size()) + 1 > capacity)
        return false;
    std::memcpy(target, text.constData(), std::size_t(text.size()));
    target[text.size()] = '\0';
    return true;
}

// --- Signal-safe output ---

// Once a write fails (a full disk), nothing more is written: the report ends where the
// last whole buffer ended, and failed() tells the caller to mark it truncated.
class Writer {
public:
    explicit Writer(int fd) : m_fd(fd) {}
    ~Writer() { flush(); }

    bool failed() const { return m_failed; }

    void put(const char* text)
    {
        while (*text)
            putChar(*text++);
    }
    void putChar(char c)
    {
        if (m_used == sizeof m_buffer)
            flush();
        m_buffer[m_used++] = c;
    }
    void putUnsigned(uint64_t value, int minDigits = 1)
    {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value != 0 || n < minDigits);
        while (n > 0)
            putChar(digits[--n]);
    }
    void putSigned(int64_t value)
    {
        if (value < 0) {
            putChar('-');
            putUnsigned(uint64_t(-(value + 1)) + 1);
        } else {
            putUnsigned(uint64_t(value));
        }
    }
    void putHex(uint64_t value)
    {
        static const char hex[] = "0123456789abcdef";
        put("0x");
        for (int shift = 60; shift >= 0; shift -= 4)
            putChar(hex[(value >> shift) & 0xF]);
    }
    // A text from outside (a thread name) as the inside of a JSON string: ASCII only.
    void putJsonText(const char* text)
    {
        for (; *text; ++text) {
            const unsigned char c = static_cast<unsigned char>(*text);
            if (c == '"' || c == '\\') {
                putChar('\\');
                putChar(char(c));
            } else if (c < 0x20 || c >= 0x7F) {
                putChar('?');
            } else {
                putChar(char(c));
            }
        }
    }
    void flush()
    {
        if (!m_failed && !writeAll(m_fd, m_buffer, m_used))
            m_failed = true;
        m_used = 0;
    }

private:
    int m_fd;
    char m_buffer[4096];
    std::size_t m_used = 0;
    bool m_failed = false;
};

struct Civil {
    int64_t year;
    unsigned month, day, hour, minute, second;
};

// UTC calendar fields from seconds since 1970, without the C library's time zone code.
Civil civilFromEpoch(int64_t seconds)
{
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = unsigned(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = int64_t(yoe) + era * 400 + (month <= 2);
    return {year, month, day, unsigned(rest / 3600), unsigned(rest % 3600 / 60), unsigned(rest % 60)};
}

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    }
    return "SIG?";
}

const char* signalText(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "Segmentation fault";
    case SIGBUS:
        return "Bus error";
    case SIGILL:
        return "Illegal instruction";
    case SIGFPE:
        return "Floating point exception";
    case SIGABRT:
        return "Aborted";
    }
    return "Fatal signal";
}

// The kind of fault as the kernel gives it in si_code.
const char* codeName(int sig, int code)
{
    switch (code) {
    case SI_USER:
        return "SI_USER";
    case SI_TKILL:
        return "SI_TKILL";
    case SI_QUEUE:
        return "SI_QUEUE";
    }
    if (sig == SIGSEGV) {
        if (code == SEGV_MAPERR)
            return "SEGV_MAPERR";
        if (code == SEGV_ACCERR)
            return "SEGV_ACCERR";
    } else if (sig == SIGBUS) {
        if (code == BUS_ADRALN)
            return "BUS_ADRALN";
        if (code == BUS_ADRERR)
            return "BUS_ADRERR";
        if (code == BUS_OBJERR)
            return "BUS_OBJERR";
    } else if (sig == SIGILL) {
        if (code == ILL_ILLOPC)
            return "ILL_ILLOPC";
        if (code == ILL_ILLOPN)
            return "ILL_ILLOPN";
        if (code == ILL_ILLADR)
            return "ILL_ILLADR";
        if (code == ILL_ILLTRP)
            return "ILL_ILLTRP";
        if (code == ILL_PRVOPC)
            return "ILL_PRVOPC";
        if (code == ILL_PRVREG)
            return "ILL_PRVREG";
        if (code == ILL_COPROC)
            return "ILL_COPROC";
        if (code == ILL_BADSTK)
            return "ILL_BADSTK";
    } else if (sig == SIGFPE) {
        if (code == FPE_INTDIV)
            return "FPE_INTDIV";
        if (code == FPE_INTOVF)
            return "FPE_INTOVF";
        if (code == FPE_FLTDIV)
            return "FPE_FLTDIV";
        if (code == FPE_FLTOVF)
            return "FPE_FLTOVF";
        if (code == FPE_FLTUND)
            return "FPE_FLTUND";
        if (code == FPE_FLTRES)
            return "FPE_FLTRES";
        if (code == FPE_FLTINV)
            return "FPE_FLTINV";
        if (code == FPE_FLTSUB)
            return "FPE_FLTSUB";
    }
    return "SI_KERNEL";
}

constexpr std::size_t kPathMax = kTextMax + 64;
const char kReportSuffix[] = ".ips";
const char kTruncatedSuffix[] = "-truncated.ips";

// Opens a new report; its name is left in `path`.
int openReport(int64_t now, char (&path)[kPathMax])
{
    std::size_t n = std::strlen(g_pathPrefix);
    std::memcpy(path, g_pathPrefix, n);
    const Civil c = civilFromEpoch(now);
    // "YYYY-MM-DD-HHMMSS", then "-N" when a report of the same second exists.
    char stamp[32];
    std::size_t s = 0;
    auto digits = [&](uint64_t value, int width) {
        char tmp[24];
        int k = 0;
        do {
            tmp[k++] = char('0' + value % 10);
            value /= 10;
        } while (value != 0 || k < width);
        while (k > 0)
            stamp[s++] = tmp[--k];
    };
    digits(uint64_t(c.year), 4);
    stamp[s++] = '-';
    digits(c.month, 2);
    stamp[s++] = '-';
    digits(c.day, 2);
    stamp[s++] = '-';
    digits(c.hour, 2);
    digits(c.minute, 2);
    digits(c.second, 2);
    std::memcpy(path + n, stamp, s);
    n += s;
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::size_t m = n;
        if (attempt > 0) {
            path[m++] = '-';
            path[m++] = char('0' + attempt);
        }
        std::memcpy(path + m, kReportSuffix, sizeof kReportSuffix);
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A report that could not be written to its end (a full disk) is renamed to end in
// "-truncated.ips", so that whoever reads it knows that it stops short. A rename needs no
// room for data.
void markTruncated(const char* path)
{
    char truncated[kPathMax + sizeof kTruncatedSuffix];
    const std::size_t length = std::strlen(path) - (sizeof kReportSuffix - 1);
    std::memcpy(truncated, path, length);
    std::memcpy(truncated + length, kTruncatedSuffix, sizeof kTruncatedSuffix);
    ::rename(path, truncated);
}

void writeReportBody(int sig, siginfo_t* info, void* context, Writer& out, const timespec& now);

void writeReport(int sig, siginfo_t* info, void* context)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char path[kPathMax];
    const int fd = openReport(int64_t(now.tv_sec), path);
    if (fd < 0)
        return;
    bool failed = false;
    {
        Writer out(fd);
        writeReportBody(sig, info, context, out, now);
        out.flush();
        failed = out.failed();
    }
    if (::close(fd) != 0)
        failed = true;
    if (failed)
        markTruncated(path);
}

void writeReportBody(int sig, siginfo_t* info, void* context, Writer& out, const timespec& now)
{

    const Civil c = civilFromEpoch(int64_t(now.tv_sec));
    out.put(g_headerPrefix);
    out.putUnsigned(uint64_t(c.year), 4);
    out.putChar('-');
    out.putUnsigned(c.month, 2);
    out.putChar('-');
    out.putUnsigned(c.day, 2);
    out.putChar(' ');
    out.putUnsigned(c.hour, 2);
    out.putChar(':');
    out.putUnsigned(c.minute, 2);
    out.putChar(':');
    out.putUnsigned(c.second, 2);
    out.putChar('.');
    out.putUnsigned(uint64_t(now.tv_nsec / 10'000'000), 2);
    out.put(" +0000\"}\n");
    // Written at once: should anything below fault, the header alone still announces the crash.
    out.flush();

    const int code = info ? info->si_code : SI_USER;
    out.put("{\"exception\":{\"type\":\"");
    out.put(codeName(sig, code));
    out.put("\",\"signal\":\"");
    out.put(signalName(sig));
    out.put("\",\"subtype\":\"");
    if (info && code > 0) {
        out.put("at ");
        out.putHex(uint64_t(uintptr_t(info->si_addr)));
    } else if (info) {
        out.put("from pid ");
        out.putSigned(int64_t(info->si_pid));
    }
    out.put("\"},\"termination\":{\"indicator\":\"");
    out.put(signalText(sig));
    out.put(": ");
    out.putUnsigned(uint64_t(sig));
    out.put("\"},\"pid\":");
    out.putSigned(int64_t(getpid()));

    char threadName[17] = {};
    prctl(PR_GET_NAME, threadName, 0, 0, 0);
    out.put(",\"faultingThread\":0,\"threads\":[{\"triggered\":true,\"id\":");
    out.putSigned(int64_t(syscall(SYS_gettid)));
    out.put(",\"name\":\"");
    out.putJsonText(threadName);
    out.put("\",\"frames\":[");

    // Walking a corrupted stack can fault again; keep what is known so far.
    out.flush();
    void* frames[64];
    const int count = backtrace(frames, 64);
    // Skip the handler's own frames: the crashed code starts at the interrupted address.
    const uintptr_t pc = interruptedProgramCounter(context);
    int first = count > 2 ? 2 : 0;
    for (int i = 0; i < count; ++i) {
        if (pc != 0 && uintptr_t(frames[i]) == pc) {
            first = i;
            break;
        }
    }
    for (int i = first; i < count; ++i) {
        const uintptr_t address = uintptr_t(frames[i]);
        if (i > first)
            out.putChar(',');
        out.put("{");
        bool found = false;
        for (std::size_t k = 0; k < g_imageCount; ++k) {
            if (address >= g_images[k].low && address < g_images[k].high) {
                out.put("\"imageIndex\":");
                out.putUnsigned(k);
                out.put(",\"imageOffset\":");
                out.putUnsigned(address - g_images[k].bias);
                found = true;
                break;
            }
        }
        if (!found) {
            out.put("\"imageOffset\":");
            out.putUnsigned(address);
        }
        out.put("}");
    }
    out.put("]}],");
    out.put(g_imagesJson);
    out.put("}\n");
}

void onFatalSignal(int sig, siginfo_t* info, void* context)
{
    // A fault inside the handler, or a second thread crashing meanwhile, goes straight to the
    // default action.
    if (!g_entered.exchange(true))
        writeReport(sig, info, context);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(sig, &fallback, nullptr);
    // Delivered with the default action once the handler returns (a real fault also repeats
    // itself then), so the process still dies of its own signal.
    raise(sig);
}

int collectImage(dl_phdr_info* info, size_t, void* data)
{
    auto* names = static_cast<QStringList*>(data);
    if (g_imageCount >= kMaxImages)
        return 1;
    uintptr_t low = UINTPTR_MAX, high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD)
            continue;
        low = std::min<uintptr_t>(low, info->dlpi_addr + segment.p_vaddr);
        high = std::max<uintptr_t>(high, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
    }
    if (high == 0)
        return 0;
    g_images[g_imageCount++] = {uintptr_t(info->dlpi_addr), low, high};
    const QString path = QString::fromLocal8Bit(info->dlpi_name ? info->dlpi_name : "");
    names->append(path.isEmpty() ? QString() : path.section(QLatin1Char('/'), -1));
    return 0;
}

}  // namespace

Status LinuxCrashReports::installFatalSignalHandler(const CrashReportIdentity& identity)
{
    if (g_installed.exchange(true))
        return Status::success();
    const QString reports = folder();
    if (!makePrivateFolder(reports)) {
        g_installed = false;
        return Status::failure(QStringLiteral("Cannot create %1").arg(reports));
    }
    const QByteArray prefix =
        QFile::encodeName(reports + QLatin1Char('/') + identity.processName + QLatin1Char('-'));

    JsonObject header{
        {"app_name", JsonValue(identity.processName)},
        {"app_version", JsonValue(identity.appVersion)},
        {"build_version", JsonValue(identity.buildVersion)},
        {"bug_type", JsonValue("309")},
        {"os_version", JsonValue(identity.osVersion)},
        {"bundleID", JsonValue(identity.bundleIdentifier)},
        {"name", JsonValue(identity.processName)},
    };
    QByteArray headerText = JsonWriter::write(JsonValue(header));
    headerText.chop(1);  // the closing brace; the handler adds the time stamp and closes it
    headerText += ",\"timestamp\":\"";

    g_imageCount = 0;
    QStringList names;
    dl_iterate_phdr(collectImage, &names);
    JsonArray images;
    for (const QString& name : names) {
        images.push_back(
            JsonValue(JsonObject{{"name", JsonValue(name.isEmpty() ? identity.processName : name)}}));
    }
    const QByteArray imagesText = "\"usedImages\":" + JsonWriter::write(JsonValue(images));

    if (!copyText(g_pathPrefix, sizeof g_pathPrefix, prefix) ||
        !copyText(g_headerPrefix, sizeof g_headerPrefix, headerText) ||
        !copyText(g_imagesJson, sizeof g_imagesJson, imagesText)) {
        g_installed = false;
        return Status::failure(QStringLiteral("The crash report texts do not fit"));
    }

    // backtrace() loads its unwinder on first use; that must not happen inside the handler.
    void* warmUp[4];
    backtrace(warmUp, 4);

    // A stack overflow leaves no stack to run the handler on; the program's own threads get
    // theirs when they start, the installing thread gets one here.
    prepareSignalStackForThisThread();
    for (int sig : kSignals) {
        struct sigaction action {};
        action.sa_sigaction = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        if (sigaction(sig, &action, nullptr) != 0) {
            const int error = errno;
            // All or none: the signals already taken go back to their default action.
            for (int installed : kSignals) {
                if (installed == sig)
                    break;
                struct sigaction fallback {};
                fallback.sa_handler = SIG_DFL;
                sigemptyset(&fallback.sa_mask);
                sigaction(installed, &fallback, nullptr);
            }
            g_installed = false;
            return Status::failure(QStringLiteral("Cannot handle %1: %2")
                                       .arg(QString::fromLatin1(signalName(sig)), errnoText(error)));
        }
    }
    return Status::success();
}
