/*
 * Sends HTTPS requests on a pool of worker threads and returns each result through the queue that
 * came with the request. send adds a job under the mutex, a worker takes it, and perform prepares
 * TLS once and then calls exchange for each hop, which resolves, connects, shakes hands, writes
 * and reads over a fresh connection. One Deadline covers all hops of a request. The network waits
 * also watch Shared, through which shutdown interrupts all workers together before it joins them.
 */
#include "net/HttpsClient.h"

#include "net/HttpMessage.h"
#include "net/HttpsUrl.h"
#include "net/ResponseReader.h"

#include <QFileInfo>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono;

// Read by all workers without a lock. That works because the constructor fills in the paths, the
// user agent and cancelFd before it starts a thread, and context and trustError are written only
// inside the call_once that each request passes first. The one field that changes later is atomic.
struct HttpsClient::Shared {
    // Set up by the first request: reading the certificate authorities takes milliseconds that
    // the program's start-up need not wait for.
    std::once_flag setUp;
    QString caFile;
    QString caDir;
    SSL_CTX* context = nullptr;
    QString trustError;  // set when no certificate can be trusted: every request fails
    QByteArray userAgent;
    int cancelFd = -1;  // readable once the client quits; wakes every wait
    // Tells the same as cancelFd, for code that doesn't poll, such as the wait for a name lookup.
    std::atomic<bool> cancelled{false};

    ~Shared()
    {
        if (context)
            SSL_CTX_free(context);
        if (cancelFd >= 0)
            ::close(cancelFd);
    }
};

namespace {

NetworkError error(NetworkErrorKind kind, QString message)
{
    return NetworkError{kind, std::move(message)};
}

// 30000 ms reads "30 s"; 1500 ms is no whole number of seconds and reads "1500 ms".
QString durationText(milliseconds duration)
{
    if (duration.count() % 1000 == 0)
        return QStringLiteral("%1 s").arg(duration.count() / 1000);
    return QStringLiteral("%1 ms").arg(duration.count());
}

// The request's deadline, and whether its caller gave it up.
class Deadline {
public:
    // The steady clock keeps a change of the system time from stretching or cutting the timeout.
    // The cancellation is borrowed and must outlive this object; null means that the caller can't
    // give up.
    explicit Deadline(milliseconds timeout, const NetworkCancellation* cancellation = nullptr)
        : m_timeout(timeout), m_end(steady_clock::now() + timeout), m_cancellation(cancellation)
    {}
    bool passed() const { return steady_clock::now() >= m_end; }
    bool cancelledByCaller() const { return m_cancellation && m_cancellation->isCancelled(); }
    // How long one wait may last: a caller's cancellation is seen within 50 ms.
    int sliceMs() const { return m_cancellation ? std::min(remainingMs(), 50) : remainingMs(); }
    // What is left, rounded up to whole milliseconds, for poll().
    int remainingMs() const
    {
        const auto left = m_end - steady_clock::now();
        if (left <= nanoseconds::zero())
            return 0;
        // With 0.3 ms left this gives 1. Rounding down would give 0, which waitFor and resolve
        // take as expired, so they would report a timeout too early.
        return int(ceil<milliseconds>(left).count());
    }
    NetworkError timedOut() const
    {
        return error(NetworkErrorKind::timedOut,
                     QStringLiteral("timed out after %1").arg(durationText(m_timeout)));
    }

private:
    milliseconds m_timeout;
    steady_clock::time_point m_end;
    const NetworkCancellation* m_cancellation;
};

NetworkError cancelledError()
{
    return error(NetworkErrorKind::cancelled, QStringLiteral("cancelled: the program is quitting"));
}

NetworkError cancelledByCallerError()
{
    return error(NetworkErrorKind::cancelled, QStringLiteral("cancelled"));
}

// Owns one file descriptor, with -1 for none. Moving leaves -1 behind, so the descriptor is closed
// once, by the last holder.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Waits until the socket is ready for `events`, the deadline passes or the client quits.
std::optional<NetworkError> waitFor(int fd, short events, const Deadline& deadline,
                                    const HttpsClient::Shared& shared)
{
    for (;;) {
        // Both cancellations are tested before the time, so a request that was cancelled and has
        // also run out is reported as cancelled. The loop comes back here after each slice and
        // each interrupted poll, and the timeout is worked out anew from the fixed end.
        if (shared.cancelled.load())
            return cancelledError();
        if (deadline.cancelledByCaller())
            return cancelledByCallerError();
        const int timeout = deadline.sliceMs();
        if (timeout == 0)
            return deadline.timedOut();
        // Nothing reads cancelFd, so after shutdown's single write it stays readable and ends this
        // poll in every worker, including polls that start later.
        pollfd fds[2] = {{fd, events, 0}, {shared.cancelFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return error(NetworkErrorKind::connection,
                         QStringLiteral("poll failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        }
        if (fds[1].revents)
            return cancelledError();
        // poll also sets revents for errors and hang-ups that were not asked for. They count as
        // ready here; the caller's next operation on the socket then reports what went wrong.
        if (fds[0].revents)
            return std::nullopt;
    }
}

struct AddressList {
    addrinfo* head = nullptr;
    ~AddressList()
    {
        if (head)
            freeaddrinfo(head);
    }
};

// One name lookup on glibc's asynchronous resolver. It must stay in memory until the resolver
// is done with it, so an abandoned lookup that is still running is left to a thread of its own.
struct Lookup {
    // The request points at these two strings and at hints, and list points at the request. So the
    // strings must not change once their pointers are taken, and the object must not be copied or
    // moved.
    std::string name;
    std::string service;
    addrinfo hints{};
    gaicb request{};
    gaicb* list[1] = {&request};

    static void abandon(Lookup* lookup)
    {
        // The request is free if it was cancelled in time or had already finished. Otherwise the
        // resolver is still writing to it, and deleting it now would leave the resolver with a
        // dangling pointer. The detached thread may outlive the client, so it touches nothing but
        // the lookup.
        const int status = gai_cancel(&lookup->request);
        if (status == EAI_CANCELED || status == EAI_ALLDONE) {
            release(lookup);
            return;
        }
        std::thread([lookup] {
            while (gai_error(&lookup->request) == EAI_INPROGRESS)
                gai_suspend(lookup->list, 1, nullptr);
            release(lookup);
        }).detach();
    }
    static void release(Lookup* lookup)
    {
        // To be called only when the resolver has let go of the request. A lookup that finished
        // just before it was abandoned has a result nobody took, which is freed here.
        if (gai_error(&lookup->request) == 0 && lookup->request.ar_result)
            freeaddrinfo(lookup->request.ar_result);
        delete lookup;
    }
};

std::optional<NetworkError> resolve(const HttpsUrl& url, const Deadline& deadline,
                                    const HttpsClient::Shared& shared, AddressList& out)
{
    auto* lookup = new Lookup;
    lookup->name = url.host.toStdString();
    lookup->service = std::to_string(url.port);
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    // The port is always given as a number, so no service name is looked up. For an address
    // literal AI_NUMERICHOST also keeps the resolver from asking a name server.
    lookup->hints.ai_flags = AI_NUMERICSERV | (url.isIpLiteral ? AI_NUMERICHOST : 0);
    lookup->request.ar_name = lookup->name.c_str();
    lookup->request.ar_service = lookup->service.c_str();
    lookup->request.ar_request = &lookup->hints;
    // A failure here means that the request was never queued, so it can be deleted directly rather
    // than abandoned.
    if (const int status = getaddrinfo_a(GAI_NOWAIT, lookup->list, 1, nullptr); status != 0) {
        delete lookup;
        return error(NetworkErrorKind::resolution,
                     QStringLiteral("could not resolve %1: %2")
                         .arg(QString::fromLatin1(url.host), QString::fromUtf8(gai_strerror(status))));
    }
    for (;;) {
        const int status = gai_error(&lookup->request);
        if (status == 0) {
            // The list passes to the caller's AddressList; clearing the field leaves a single
            // owner.
            out.head = std::exchange(lookup->request.ar_result, nullptr);
            delete lookup;
            return std::nullopt;
        }
        if (status != EAI_INPROGRESS) {
            delete lookup;
            return error(NetworkErrorKind::resolution,
                         QStringLiteral("could not resolve %1: %2")
                             .arg(QString::fromLatin1(url.host), QString::fromUtf8(gai_strerror(status))));
        }
        if (shared.cancelled.load()) {
            Lookup::abandon(lookup);
            return cancelledError();
        }
        if (deadline.cancelledByCaller()) {
            Lookup::abandon(lookup);
            return cancelledByCallerError();
        }
        const int left = deadline.remainingMs();
        if (left == 0) {
            Lookup::abandon(lookup);
            return deadline.timedOut();
        }
        // Short slices, so that quitting is seen soon.
        const int slice = std::min(left, 20);
        const timespec wait{slice / 1000, long(slice % 1000) * 1'000'000};
        gai_suspend(lookup->list, 1, &wait);
    }
}

Result<Descriptor, NetworkError> connectToAny(const HttpsUrl& url, const Deadline& deadline,
                                              const HttpsClient::Shared& shared)
{
    AddressList addresses;
    if (auto failure = resolve(url, deadline, shared, addresses))
        return *failure;
    QString lastFailure = QStringLiteral("no address");
    // Addresses are tried one after another in the resolver's order, all on the same deadline.
    // Only the last failure is kept for the message; each failed socket is closed as its
    // Descriptor goes out of scope.
    for (addrinfo* address = addresses.head; address; address = address->ai_next) {
        Descriptor socket(::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                   address->ai_protocol));
        if (socket.get() < 0) {
            lastFailure = QString::fromLocal8Bit(strerror(errno));
            continue;
        }
        const int one = 1;
        setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(socket.get(), address->ai_addr, address->ai_addrlen) == 0)
            return socket;
        // A non-blocking connect normally stops here with EINPROGRESS and goes on in the
        // background. Any other error is final for this address, but the next may still work.
        if (errno != EINPROGRESS) {
            lastFailure = QString::fromLocal8Bit(strerror(errno));
            continue;
        }
        // Running out of time or being cancelled ends the whole attempt, since a further address
        // would meet the same deadline and the same cancellation.
        if (auto failure = waitFor(socket.get(), POLLOUT, deadline, shared))
            return *failure;
        int status = 0;
        socklen_t length = sizeof status;
        // The socket becomes writable when connecting fails as well, so readiness alone proves
        // nothing; SO_ERROR holds the outcome.
        if (getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &status, &length) == 0 && status == 0)
            return socket;
        // A status of 0 here means that getsockopt itself failed, and then errno has the reason.
        lastFailure = QString::fromLocal8Bit(strerror(status ? status : errno));
    }
    return error(NetworkErrorKind::connection, QStringLiteral("could not connect to %1 port %2: %3")
                                                   .arg(QString::fromLatin1(url.host))
                                                   .arg(url.port)
                                                   .arg(lastFailure));
}

QString openSslReason()
{
    // Peeks without removing. drive empties the thread's error queue before each attempt, so what
    // is found here belongs to the operation that just failed. An empty queue means that the TLS
    // layer recorded no reason of its own.
    const uint32_t code = ERR_peek_last_error();
    if (code == 0)
        return QStringLiteral("the connection broke");
    const char* reason = ERR_reason_error_string(code);
    return reason ? QString::fromUtf8(reason) : QStringLiteral("error %1").arg(code);
}

NetworkError certificateError(long result)
{
    QString why;
    switch (result) {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        why = QStringLiteral("certificate has expired");
        break;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        why = QStringLiteral("certificate is not yet valid");
        break;
    // These two arise because exchange tells the verifier which host name or address to expect; a
    // valid chain for some other host ends here.
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        why = QStringLiteral("certificate is for another host");
        break;
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        why = QStringLiteral("certificate is self-signed");
        break;
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        why = QStringLiteral("certificate is not issued by a trusted authority");
        break;
    case X509_V_ERR_CERT_REVOKED:
        why = QStringLiteral("certificate has been revoked");
        break;
    default:
        why = QStringLiteral("certificate not accepted: %1")
                  .arg(QString::fromUtf8(X509_verify_cert_error_string(result)));
    }
    return error(NetworkErrorKind::certificate, why);
}

struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using SslHandle = std::unique_ptr<SSL, SslDeleter>;

// Runs one TLS operation to completion, waiting on the socket as the TLS layer asks.
template <class Operation>
Result<int, NetworkError> drive(SSL* ssl, int fd, const Deadline& deadline, const HttpsClient::Shared& shared,
                                Operation operation)
{
    for (;;) {
        // SSL_get_error also looks at the thread's error queue, so an entry left by an earlier
        // call could make a plain "try again" look like a failure.
        ERR_clear_error();
        const int result = operation();
        if (result > 0)
            return result;
        const int reason = SSL_get_error(ssl, result);
        // The direction comes from the TLS layer, not from the operation: a read may need to write
        // first, and a write may need to read. Waiting for the wrong one could last until the
        // deadline.
        if (reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) {
            if (auto failure =
                    waitFor(fd, reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline, shared))
                return *failure;
            continue;
        }
        // 0: the peer closed the connection (cleanly or not).
        if (reason == SSL_ERROR_ZERO_RETURN ||
            (reason == SSL_ERROR_SYSCALL && ERR_peek_error() == 0 && errno == 0))
            return 0;
        // Callers tell three outcomes apart: above 0 is the operation's own result, 0 is a closed
        // connection, and below 0 is a failure. Timeouts and cancellations travel separately, as
        // the error of the Result.
        return -reason;
    }
}

Result<NetworkResponse, NetworkError> exchange(const NetworkRequest& request, const HttpsUrl& url,
                                               const QByteArray& message, const Deadline& deadline,
                                               const HttpsClient::Shared& shared)
{
    Result<Descriptor, NetworkError> connection = connectToAny(url, deadline, shared);
    if (!connection)
        return connection.error();
    const int fd = connection->get();

    // Declared after the connection and so destroyed before it: the TLS object goes while its
    // socket is still open. SSL_set_fd doesn't take ownership, and the Descriptor remains the one
    // that closes.
    SslHandle ssl(SSL_new(shared.context));
    if (!ssl || !SSL_set_fd(ssl.get(), fd))
        return error(NetworkErrorKind::tls, QStringLiteral("could not set up TLS"));
    SSL_set_connect_state(ssl.get());
    X509_VERIFY_PARAM* parameters = SSL_get0_param(ssl.get());
    // With this flag a wildcard must fill a whole label: "*.example.com" can match,
    // "w*.example.com" can't.
    X509_VERIFY_PARAM_set_hostflags(parameters, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (url.isIpLiteral) {
        // No server name for an address.
        X509_VERIFY_PARAM_set1_ip_asc(parameters, url.host.constData());
    } else {
        // The first call tells the server which host is wanted, so that it can pick its
        // certificate; the second makes verification compare the certificate with that host.
        // Without the second, a trusted certificate for any host would be accepted.
        SSL_set_tlsext_host_name(ssl.get(), url.host.constData());
        X509_VERIFY_PARAM_set1_host(parameters, url.host.constData(), std::size_t(url.host.size()));
    }
    // ALPN entries carry their length in front: 8 for the eight characters of "http/1.1". The size
    // less one leaves out the literal's closing NUL, which would be read as another, empty entry.
    static const uint8_t alpn[] = "\x08http/1.1";
    SSL_set_alpn_protos(ssl.get(), alpn, sizeof alpn - 1);

    // drive takes errno 0 together with an empty error queue as a closed connection, so a value
    // left by an earlier call must not remain. The same goes for the writes and reads below.
    errno = 0;
    const Result<int, NetworkError> handshake =
        drive(ssl.get(), fd, deadline, shared, [&] { return SSL_do_handshake(ssl.get()); });
    if (!handshake)
        return handshake.error();
    if (*handshake <= 0) {
        // OpenSSL reports every rejected certificate with one general reason and keeps the
        // particular one in the verify result, so both are consulted.
        const uint32_t code = ERR_peek_last_error();
        const long verify = SSL_get_verify_result(ssl.get());
        if (ERR_GET_LIB(code) == ERR_LIB_SSL && ERR_GET_REASON(code) == SSL_R_CERTIFICATE_VERIFY_FAILED &&
            verify != X509_V_OK) {
            return certificateError(verify);
        }
        if (ERR_GET_LIB(code) == ERR_LIB_SSL && (ERR_GET_REASON(code) == SSL_R_TLSV1_ALERT_PROTOCOL_VERSION ||
                                                 ERR_GET_REASON(code) == SSL_R_UNSUPPORTED_PROTOCOL)) {
            return error(NetworkErrorKind::tls, QStringLiteral("the server does not offer TLS 1.2 or later"));
        }
        return error(NetworkErrorKind::tls, QStringLiteral("TLS handshake failed: %1").arg(openSslReason()));
    }

    for (qsizetype sent = 0; sent < message.size();) {
        errno = 0;
        // A retried SSL_write must be given the same data again. The lambda reads sent, which
        // changes only after a success, so each retry within drive repeats the same range.
        // SSL_write takes an int length, hence the cap of 1 GiB: a message of 2.5 GiB needs at
        // least three rounds.
        const Result<int, NetworkError> written = drive(ssl.get(), fd, deadline, shared, [&] {
            return SSL_write(ssl.get(), message.constData() + sent,
                             int(std::min<qsizetype>(message.size() - sent, 1 << 30)));
        });
        if (!written)
            return written.error();
        if (*written <= 0)
            return error(NetworkErrorKind::connection,
                         QStringLiteral("sending the request failed: %1").arg(openSslReason()));
        sent += *written;
    }

    // The reader is told about HEAD because such a response may announce a body length without
    // sending a body.
    ResponseReader reader(request.maximumBodySize, request.method == "HEAD");
    char buffer[16 * 1024];
    while (!reader.isComplete()) {
        errno = 0;
        const Result<int, NetworkError> received = drive(
            ssl.get(), fd, deadline, shared, [&] { return SSL_read(ssl.get(), buffer, int(sizeof buffer)); });
        if (!received)
            return received.error();
        if (*received < 0)
            return error(NetworkErrorKind::tls,
                         QStringLiteral("reading the response failed: %1").arg(openSslReason()));
        // The peer closed before the reader saw the end. finish decides whether the response may
        // end here or was cut short.
        if (*received == 0) {
            if (auto failure = reader.finish())
                return *failure;
            break;
        }
        if (auto failure = reader.feed(buffer, std::size_t(*received)))
            return *failure;
    }
    NetworkResponse response = reader.takeResponse();
    // The address of this hop, so after redirects the caller sees where the response really came
    // from.
    response.url = url.text;
    return response;
}

// Other 3xx codes, such as 304, don't ask for a new request and reach the caller as they are.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

const QStringList& TlsTrust::systemBundleCandidates()
{
    static const QStringList candidates = {
        QStringLiteral("/etc/ssl/certs/ca-certificates.crt"),                 // Debian, Ubuntu, Arch, Gentoo
        QStringLiteral("/etc/pki/tls/certs/ca-bundle.crt"),                   // Fedora, RHEL
        QStringLiteral("/etc/ssl/ca-bundle.pem"),                             // openSUSE
        QStringLiteral("/etc/pki/ca-trust/extracted/pem/tls-ca-bundle.pem"),  // RHEL 7 and later
        QStringLiteral("/etc/ssl/cert.pem"),                                  // Alpine
    };
    return candidates;
}

TlsTrust TlsTrust::systemBundle(const QProcessEnvironment& environment)
{
    TlsTrust trust;
    trust.caDir = environment.value(QStringLiteral("SSL_CERT_DIR"));
    trust.caFile = environment.value(QStringLiteral("SSL_CERT_FILE"));
    // A file named by the environment wins without a check that it exists, so a wrong path shows
    // up later as a trust error rather than being replaced unnoticed. With only a directory given,
    // the search goes on and both are used.
    if (!trust.caFile.isEmpty())
        return trust;
    for (const QString& path : systemBundleCandidates()) {
        if (QFileInfo(path).isFile()) {
            trust.caFile = path;
            break;
        }
    }
    // caFile may still be empty here. If the directory is empty too, setUpTls turns that into the
    // error each request then gets.
    return trust;
}

HttpsClient::HttpsClient(Options options) : m_shared(std::make_shared<Shared>())
{
    m_shared->userAgent = options.userAgent;
    m_shared->caFile = options.trust.caFile;
    m_shared->caDir = options.trust.caDir;
    m_shared->cancelFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Comes last, because a new worker may use the shared settings at once. A count of zero or
    // less still gives one worker; with none, jobs would wait for ever.
    for (int i = 0; i < std::max(1, options.workers); ++i)
        m_workers.emplace_back([this] { work(); });
}

void HttpsClient::setUpTls()
{
    Shared& shared = *m_shared;
    // Workers that arrive together wait here until the first is done. The function returns
    // normally even when it fails, so the attempt isn't repeated and trustError stays for the
    // client's lifetime.
    std::call_once(shared.setUp, [&shared] {
        shared.context = SSL_CTX_new(TLS_method());
        if (!shared.context) {
            shared.trustError = QStringLiteral("TLS could not be set up");
            return;
        }
        SSL_CTX_set_min_proto_version(shared.context, TLS1_2_VERSION);
        SSL_CTX_set_verify(shared.context, SSL_VERIFY_PEER, nullptr);
        if (shared.caFile.isEmpty() && shared.caDir.isEmpty()) {
            shared.trustError = QStringLiteral("no trusted certificate authorities: none of %1 exists")
                                    .arg(TlsTrust::systemBundleCandidates().join(QStringLiteral(", ")));
            return;
        }
        const QByteArray file = QFile::encodeName(shared.caFile);
        const QByteArray dir = QFile::encodeName(shared.caDir);
        // A null pointer tells OpenSSL that this source isn't used, whereas an empty string would
        // be taken as a path.
        if (!SSL_CTX_load_verify_locations(shared.context, file.isEmpty() ? nullptr : file.constData(),
                                           dir.isEmpty() ? nullptr : dir.constData())) {
            QStringList where{shared.caFile, shared.caDir};
            where.removeAll(QString());
            shared.trustError = QStringLiteral("could not read the trusted certificate authorities in %1")
                                    .arg(where.join(QStringLiteral(" and ")));
        }
    });
}

HttpsClient::~HttpsClient()
{
    shutdown();
}

void HttpsClient::send(NetworkRequest request, CompletionQueue queue, NetworkCompletion completion)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_quitting) {
            m_jobs.push_back(Job{std::move(request), std::move(queue), std::move(completion)});
            m_wake.notify_one();
            return;
        }
    }
    // Reached only when quitting, with the lock released: a queue that runs its function at once
    // may lead back into send, which would then lock the mutex a second time. The caller still
    // gets exactly one completion.
    queue([completion = std::move(completion)] { completion(cancelledError()); });
}

void HttpsClient::shutdown()
{
    // Jobs that no worker has taken. They are moved out under the lock but completed after it is
    // released and the workers have ended. A running job is completed by its own worker, usually
    // as cancelled. This must not be called on a worker, which can't join itself.
    std::deque<Job> abandoned;
    {
        std::lock_guard lock(m_mutex);
        if (m_quitting)
            return;
        m_quitting = true;
        abandoned.swap(m_jobs);
        m_shared->cancelled.store(true);
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_shared->cancelFd, &one, sizeof one);
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
    for (Job& job : abandoned)
        job.queue([completion = std::move(job.completion)] { completion(cancelledError()); });
}

void HttpsClient::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quitting || !m_jobs.empty(); });
            // shutdown sets m_quitting and empties the queue under one lock, so waking to an empty
            // queue means quitting.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs without the lock; otherwise one slow server would hold up send and all other
        // workers.
        NetworkResult result = perform(job.request);
        // The lambda is mutable so that the result, body included, can be moved on to the
        // completion; a constant capture would have to be copied.
        job.queue([completion = std::move(job.completion), result = std::move(result)]() mutable {
            completion(std::move(result));
        });
    }
}

NetworkResult HttpsClient::perform(const NetworkRequest& request)
{
    Result<HttpsUrl, NetworkError> url = parseHttpsUrl(request.url);
    if (!url)
        return url.error();
    setUpTls();
    if (!m_shared->trustError.isEmpty())
        return error(NetworkErrorKind::unavailable, m_shared->trustError);
    // Time starts to count here, so neither waiting in the queue nor loading the authorities uses
    // up the timeout. The request owns the cancellation and outlives the deadline.
    const Deadline deadline(request.timeout, request.cancellation.get());
    if (deadline.cancelledByCaller())
        return cancelledByCallerError();
    for (int redirects = 0;; ++redirects) {
        // Built anew for each hop, as the Host header and the target change with the URL.
        Result<QByteArray, NetworkError> message = serializeRequest(request, *url, m_shared->userAgent);
        if (!message)
            return message.error();
        NetworkResult result = exchange(request, *url, *message, deadline, *m_shared);
        // Only GET is followed; a redirect answering any other method goes to the caller as an
        // ordinary response. So does one without a Location header, which names no place to go.
        if (!result || request.method != "GET" || !isRedirect(result->status))
            return result;
        const std::optional<QByteArray> location = result->header("Location");
        if (!location)
            return result;
        // Tested before the next hop is taken: with a limit of 5, five redirects are followed and
        // the sixth is refused, after six requests.
        if (redirects == kMaximumRedirects) {
            return error(NetworkErrorKind::redirect,
                         QStringLiteral("more than %1 redirects").arg(kMaximumRedirects));
        }
        // Resolved against the current hop's URL, not the first one, because a Location may be
        // relative.
        const QString next = resolveRedirect(url->text, *location);
        Result<HttpsUrl, NetworkError> nextUrl = parseHttpsUrl(next);
        if (!nextUrl) {
            if (nextUrl.error().kind == NetworkErrorKind::unsupportedScheme)
                return error(
                    NetworkErrorKind::redirect,
                    QStringLiteral("refused a redirect to %1: only https URLs are allowed").arg(next));
            return nextUrl.error();
        }
        url = std::move(nextUrl);
    }
}
