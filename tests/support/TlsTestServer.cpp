/*
 * Runs a small HTTP/1.1 server over TLS, built on OpenSSL and blocking sockets. The constructor
 * binds a loopback port before it starts the acceptor thread, so port() and url() are right as
 * soon as it returns. Each accepted connection gets a thread that does the handshake, notes the
 * connection, reads one request, records it, asks the handler and writes the reply. The records
 * and the thread list are shared under one mutex. The destructor writes to an eventfd, which ends
 * the waits of the acceptor and of stalled connections.
 */
#include "support/TlsTestServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <QFile>

#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

struct TlsTestServer::State {
    SSL_CTX* context = nullptr;
    Handler handler;
    int listenFd = -1;
    // Written at the end and not read, so it stays readable and wakes every thread that polls it,
    // not just the first.
    int stopFd = -1;
    quint16 port = 0;
    std::thread acceptor;
    // Guards the three vectors below; what else the connection threads use is set before the
    // acceptor starts.
    mutable std::mutex mutex;
    struct ConnectionThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<ConnectionThread> connectionThreads;
    std::vector<TestHttpRequest> requests;
    std::vector<Connection> connections;

    void acceptLoop();
    void serve(int fd);
    // Waits without a time limit for fd or for the stop signal. The stop wins when both are ready,
    // so true means that the server is still running.
    bool waitReadable(int fd) const
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        // A signal can interrupt poll, which then returns -1; the wait just begins again.
        while (::poll(fds, 2, -1) < 0) {}
        return !fds[1].revents;
    }
};

namespace {

// Reads one request (headers, then a body of its Content-Length) from the TLS connection.
std::optional<TestHttpRequest> readRequest(SSL* ssl)
{
    TestHttpRequest request;
    char buffer[16384];
    qsizetype headerEnd = -1;
    // The blank line may be split between two reads, so the whole text is searched again after
    // each. Body bytes that came along with the headers stay in raw and count towards the length
    // below.
    while ((headerEnd = request.raw.indexOf("\r\n\r\n")) < 0) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        request.raw.append(buffer, n);
    }
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes off.
    const QList<QByteArray> lines = request.raw.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append(
                HttpHeader{lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // A missing or unreadable length counts as 0, so such a request has an empty body.
    const qsizetype length = request.header("Content-Length").value_or("0").toLongLong();
    // The 4 is the blank line's own "\r\n\r\n": with headerEnd at 100 and a length of 20, reading
    // goes on until raw holds 124 bytes.
    while (request.raw.size() < headerEnd + 4 + length) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        request.raw.append(buffer, n);
    }
    request.body = request.raw.mid(headerEnd + 4, length);
    return request;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

}  // namespace

TestHttpReply httpReply(int status, const QByteArray& body, const HttpHeaders& headers)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const HttpHeader& header : headers)
        out += header.name + ": " + header.value + "\r\n";
    if (status >= 200 && status != 204 && status != 304)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // The server answers one request per connection, so each reply announces the close.
    out += "Connection: close\r\n\r\n" + body;
    return TestHttpReply{out};
}

QString TlsTestServer::dataFile(const QString& name)
{
    return QStringLiteral(TERVALIN_TEST_DATA "/tls/") + name;
}

TlsTestServer::TlsTestServer(Options options, Handler handler) : m_state(std::make_shared<State>())
{
    State& s = *m_state;
    s.handler = std::move(handler);
    s.context = SSL_CTX_new(TLS_method());
    // The range takes in TLS 1.0 and 1.1, so a client that insists on 1.2 or later shares no
    // version with the server and its handshake fails.
    if (options.onlyTls11) {
        SSL_CTX_set_min_proto_version(s.context, TLS1_VERSION);
        SSL_CTX_set_max_proto_version(s.context, TLS1_1_VERSION);
    }
    SSL_CTX_use_certificate_chain_file(s.context, QFile::encodeName(options.certificate).constData());
    // The key is the same whichever certificate is chosen, so each test certificate must be made
    // for server.key.
    SSL_CTX_use_PrivateKey_file(
        s.context, QFile::encodeName(dataFile(QStringLiteral("server.key"))).constData(), SSL_FILETYPE_PEM);
    s.stopFd = eventfd(0, EFD_CLOEXEC);
    s.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which lets the kernel pick a free one; getsockname then reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s.listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(s.listenFd, 64);
    socklen_t length = sizeof address;
    ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    s.port = ntohs(address.sin_port);
    // The thread holds a plain pointer to the state, which is valid because the destructor joins
    // it first.
    s.acceptor = std::thread([state = m_state.get()] { state->acceptLoop(); });
}

TlsTestServer::~TlsTestServer()
{
    State& s = *m_state;
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(s.stopFd, &one, sizeof one);
    // The acceptor ends first, so no thread can be added once the list is taken.
    s.acceptor.join();
    // The threads are joined without the lock, because serve() takes it to record and a join under
    // it could wait forever. The descriptors and the context go after that, since the threads use
    // them.
    std::vector<State::ConnectionThread> threads;
    {
        std::lock_guard lock(s.mutex);
        threads.swap(s.connectionThreads);
    }
    for (State::ConnectionThread& connection : threads)
        connection.thread.join();
    ::close(s.listenFd);
    ::close(s.stopFd);
    SSL_CTX_free(s.context);
}

void TlsTestServer::State::acceptLoop()
{
    while (waitReadable(listenFd)) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex);
        // Threads of connections that ended are joined as new ones come, so that a long run
        // (a benchmark) does not keep thousands of them.
        std::erase_if(connectionThreads, [](ConnectionThread& connection) {
            if (!connection.done->load())
                return false;
            // The flag is set after serve() has returned, so this thread needs the mutex no more
            // and can be joined under it. A thread must be joined before its entry is erased, as
            // destroying a joinable one ends the program.
            connection.thread.join();
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        connectionThreads.push_back({std::thread([this, fd, done] {
                                         serve(fd);
                                         done->store(true);
                                     }),
                                     done});
    }
}

void TlsTestServer::State::serve(int fd)
{
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    const bool handshake = SSL_accept(ssl) == 1;
    const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
    {
        std::lock_guard lock(mutex);
        // Noted whether or not the handshake succeeded, so a test can also see the clients that
        // refused the server.
        connections.push_back(Connection{name ? QByteArray(name) : QByteArray(), handshake});
    }
    if (handshake) {
        if (std::optional<TestHttpRequest> request = readRequest(ssl)) {
            {
                std::lock_guard lock(mutex);
                // Recorded before the reply is made, so a client that has its answer finds the
                // request in requests().
                requests.push_back(*request);
            }
            // Called on the connection's thread without the lock: calls may overlap, and the
            // handler may itself use requests().
            const TestHttpReply reply = handler(*request);
            if (reply.stall) {
                // Waits for the stop signal alone, even if the client hangs up meanwhile.
                waitReadable(stopFd);
            } else {
                for (qsizetype sent = 0; sent < reply.bytes.size();) {
                    const int n =
                        SSL_write(ssl, reply.bytes.constData() + sent, int(reply.bytes.size() - sent));
                    if (n <= 0)
                        break;
                    sent += n;
                }
                // Sends the TLS close notice, by which the client can tell a finished reply from a
                // cut connection.
                SSL_shutdown(ssl);
            }
        }
    }
    ERR_clear_error();
    SSL_free(ssl);
    ::close(fd);
}

quint16 TlsTestServer::port() const
{
    return m_state->port;
}

QString TlsTestServer::url(const QString& path) const
{
    // The path is filled in last, so a percent sign and digit within it are not taken for a place
    // marker.
    return QStringLiteral("https://localhost:%1%2").arg(m_state->port).arg(path);
}

// Returns a copy made under the lock, so the caller can go through it while more requests arrive.
std::vector<TestHttpRequest> TlsTestServer::requests() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

std::vector<TlsTestServer::Connection> TlsTestServer::connections() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->connections;
}
