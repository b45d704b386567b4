#pragma once

#include "platform/network/Network.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The certificate authorities a client trusts: a PEM bundle file, a folder of hashed
// certificates (or a ":"-separated list of them), or both.
struct TlsTrust {
    QString caFile;  // empty, and no folder: none found, and every request fails
    QString caDir;

    // The authorities the environment names, as TLS libraries read it: SSL_CERT_FILE in place
    // of the standard bundle, SSL_CERT_DIR for a folder; where SSL_CERT_FILE is not set, the
    // first present of the distributions' standard bundle files.
    static TlsTrust systemBundle(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    static TlsTrust bundle(QString path) { return TlsTrust{std::move(path), {}}; }
    static const QStringList& systemBundleCandidates();
};

// The program's HTTPS client: HTTP/1.1 over TLS (1.2 or later) with the server's certificate
// verified against the trusted authorities and its name (or address) checked, on worker
// threads of its own.
//
// Contract:
// - Only https URLs; anything else fails before a socket is opened.
// - One deadline per request over everything it does (resolution, each address tried in
//   turn, handshake, writing, reading, redirects); passing it fails the request as timedOut.
// - Every status is a response; only transport, TLS and protocol failures are errors.
// - A GET follows up to kMaximumRedirects redirects, to https URLs only; another method gets
//   the redirect as its response.
// - Each completion runs exactly once, on the queue the caller named.
// - A request whose caller cancels it (NetworkRequest::cancellation) ends within about 50 ms
//   with a cancelled error.
// - shutdown() (and destruction) cancels every request at once, queued or in flight (their
//   completions get a cancelled error), and joins the workers; requests sent afterwards fail
//   at once. It never waits on the network.
class HttpsClient final : public Network {
public:
    static constexpr int kMaximumRedirects = 5;

    struct Options {
        TlsTrust trust;
        QByteArray userAgent;  // "Tervalin/<version>"
        int workers = 4;
    };

    explicit HttpsClient(Options options);
    ~HttpsClient() override;
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    bool isAvailable() const override { return true; }
    void send(NetworkRequest request, CompletionQueue queue, NetworkCompletion completion) override;

    // Runs one request on the calling thread, for the workers and the benchmark.
    void setUpTls();
    NetworkResult perform(const NetworkRequest& request);

    void shutdown();

    // What the workers share (internal).
    struct Shared;

private:
    struct Job {
        NetworkRequest request;
        CompletionQueue queue;
        NetworkCompletion completion;
    };
    void work();

    std::shared_ptr<Shared> m_shared;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quitting = false;
    std::vector<std::thread> m_workers;
};
