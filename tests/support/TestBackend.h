#pragma once

#include "support/TlsTestServer.h"
#include "json/JsonValue.h"

#include <mutex>
#include <optional>

// The backend and the installation endpoint as docs/backend-api.md describes them, on a local
// TLS server with the test certificate for localhost: the device collection accepts creations
// only (with the project header, a JSON body, a fresh 20-digit document identifier and a
// "data" object of texts), the constants document is read-only, and each answer can be
// replaced by a scripted reply.
class TestBackend {
public:
    TestBackend();

    QString backendUrl() const { return m_server.url(QStringLiteral("/v1")); }
    QString installationUrl() const { return m_server.url(QStringLiteral("/api/installation")); }

    // The constants document's JSON text (absent: 404).
    void setConstants(std::optional<QByteArray> json);
    // Replaces the answers of document creation, or of the installation endpoint (absent:
    // the normal answer).
    void setCreateReply(std::optional<TestHttpReply> reply);
    void setInstallationReply(std::optional<TestHttpReply> reply);

    // The documents created so far: {"documentId": ..., "data": {...}} each.
    std::vector<JsonObject> documents() const;
    std::vector<TestHttpRequest> requests() const { return m_server.requests(); }

private:
    TestHttpReply answer(const TestHttpRequest& request);
    TestHttpReply create(const TestHttpRequest& request);

    mutable std::mutex m_mutex;
    std::optional<QByteArray> m_constants;
    std::optional<TestHttpReply> m_createReply;
    std::optional<TestHttpReply> m_installationReply;
    std::vector<JsonObject> m_documents;
    TlsTestServer m_server;
};

// An update feed on a local TLS server: the feed's text at "/appcast.xml".
class TestUpdateFeed {
public:
    explicit TestUpdateFeed(QByteArray feed);
    QString url() const { return m_server.url(QStringLiteral("/appcast.xml")); }
    std::vector<TestHttpRequest> requests() const { return m_server.requests(); }

private:
    QByteArray m_feed;
    TlsTestServer m_server;
};
