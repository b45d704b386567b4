#pragma once

#include "platform/network/Network.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One request as the test server received it.
struct TestHttpRequest {
    QByteArray method;
    QByteArray target;
    HttpHeaders headers;
    QByteArray body;
    QByteArray raw;  // every byte of the request as it arrived

    std::optional<QByteArray> header(QByteArrayView name) const { return headerValue(headers, name); }
};

// What the server sends back: the bytes as they stand (any status line, framing or coding a
// test wants), then it closes the connection; or nothing at all, holding the connection open
// until the server stops (a stalled server).
struct TestHttpReply {
    QByteArray bytes;
    bool stall = false;
};

// A well-formed response with Content-Length (none for 1xx, 204 and 304).
TestHttpReply httpReply(int status, const QByteArray& body = {}, const HttpHeaders& headers = {});

// A TLS server on 127.0.0.1 at an ephemeral port, on threads of its own, for the HTTPS
// client's tests: it answers each request from the handler and records what arrived.
class TlsTestServer {
public:
    struct Options {
        QString certificate;  // PEM file under tests/data/tls; the key is server.key beside it
        bool onlyTls11 = false;
    };
    struct Connection {
        QByteArray serverName;  // the SNI name the client sent, empty for none
        bool handshakeCompleted = false;
    };
    using Handler = std::function<TestHttpReply(const TestHttpRequest&)>;

    TlsTestServer(Options options, Handler handler);
    ~TlsTestServer();  // stops: closes stalled connections and joins every thread

    quint16 port() const;
    // "https://localhost:<port><path>".
    QString url(const QString& path = QStringLiteral("/")) const;

    std::vector<TestHttpRequest> requests() const;
    std::vector<Connection> connections() const;

    // The data folder's file.
    static QString dataFile(const QString& name);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
