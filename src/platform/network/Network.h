#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// One HTTP header line as sent or received. Names compare without regard to case.
struct HttpHeader {
    QByteArray name;
    QByteArray value;

    friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

using HttpHeaders = QList<HttpHeader>;

// The first value of a header by name (case-insensitive), absent when there is none.
std::optional<QByteArray> headerValue(const HttpHeaders& headers, QByteArrayView name);

// Lets a caller give up a request it no longer needs: the request ends as soon as it can with a
// cancelled error, and its completion still runs once. Shared by the caller and the network;
// safe from any thread.
class NetworkCancellation {
public:
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }

private:
    std::atomic<bool> m_cancelled{false};
};

// One HTTPS request. The client adds Host, User-Agent, Accept-Encoding, Content-Length,
// Connection and (for a compressed body) Content-Encoding itself; the caller's own headers go
// after them.
struct NetworkRequest {
    static constexpr std::chrono::milliseconds kDefaultTimeout{60'000};
    static constexpr qint64 kDefaultMaximumBodySize = 8 * 1024 * 1024;

    QByteArray method = "GET";
    QString url;
    HttpHeaders headers;
    QByteArray body;
    // Sends the body gzip-compressed with "Content-Encoding: gzip".
    bool compressBody = false;
    // Over the whole request: name resolution, connecting, the handshake, writing and reading
    // (and every redirect a GET follows).
    std::chrono::milliseconds timeout = kDefaultTimeout;
    // The largest response body accepted, counted after decompression.
    qint64 maximumBodySize = kDefaultMaximumBodySize;
    // Set by a caller that may give the request up before it ends.
    std::shared_ptr<NetworkCancellation> cancellation;
};

// What the server answered: every status is a response, whatever its value.
struct NetworkResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;  // decompressed
    QString url;      // the URL that answered, after any redirect

    std::optional<QByteArray> header(QByteArrayView name) const { return headerValue(headers, name); }
};

// Why a request got no response.
enum class NetworkErrorKind {
    invalidRequest,     // a malformed URL, a header with CR, LF or NUL, a method that is not a token
    unsupportedScheme,  // anything but https (refused before a socket is opened)
    unavailable,        // no network facility, no trusted certificates, or the client has quit
    resolution,         // the host name could not be resolved
    connection,         // no address accepted the connection, or it broke
    tls,                // the TLS handshake or record layer failed
    certificate,        // the server's certificate was not accepted
    timedOut,           // the request's deadline passed
    cancelled,          // the client quit, or the caller gave the request up, while it was in flight
    protocol,           // the answer was not valid HTTP, was cut short or could not be decoded
    tooLarge,           // the headers or the body passed their limits
    redirect,           // a redirect to a URL that is not https, or too many of them
};

struct NetworkError {
    NetworkErrorKind kind = NetworkErrorKind::protocol;
    QString message;
};

using NetworkResult = Result<NetworkResponse, NetworkError>;
using NetworkCompletion = std::function<void(NetworkResult)>;
// Where a completion runs: a function that runs work on the caller's queue (the main queue,
// say).
using CompletionQueue = std::function<void(std::function<void()>)>;

// The program's way onto the network: HTTPS requests, each completed exactly once on the queue
// its caller names. Safe from any thread.
class Network {
public:
    virtual ~Network() = default;

    // Whether requests can be made at all (the facility's availability, not a connection).
    virtual bool isAvailable() const = 0;
    virtual void send(NetworkRequest request, CompletionQueue queue, NetworkCompletion completion) = 0;
};
