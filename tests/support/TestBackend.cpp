/*
 * Answers HTTP requests from in-memory state, standing in for a document store, an installation
 * endpoint and an update feed. Each request to the backend goes through answer(), which picks a
 * route and hands document creation to create(). The setters and documents() share one mutex with
 * answer(), so a test can change replies or read results while the server runs. A scripted reply
 * stays in force until it is replaced or cleared.
 */
#include "support/TestBackend.h"

#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <QRegularExpression>

namespace {

constexpr QByteArrayView kProject = "tervalin-project-id";
constexpr QByteArrayView kDocuments =
    "/v1/databases/tervalin-db/collections/tervalin-device-collection-id/documents";
constexpr QByteArrayView kConstants =
    "/v1/databases/tervalin-db/collections/tervalin-constants/documents/singleton-constant-id";
constexpr qsizetype kMaximumRecordSize = 16 * 1024;

TestHttpReply errorReply(int status, const QString& message)
{
    const QByteArray body = JsonWriter::write(JsonObject{{"message", message}, {"code", status}});
    return httpReply(status, body, {{"Content-Type", "application/json"}});
}

}  // namespace

// The handler captures `this` and uses the other members, which are declared before m_server and
// so exist before it does.
TestBackend::TestBackend()
    : m_server({.certificate = TlsTestServer::dataFile(QStringLiteral("server.pem"))},
               [this](const TestHttpRequest& request) { return answer(request); })
{}

void TestBackend::setConstants(std::optional<QByteArray> json)
{
    std::lock_guard lock(m_mutex);
    m_constants = std::move(json);
}

void TestBackend::setCreateReply(std::optional<TestHttpReply> reply)
{
    std::lock_guard lock(m_mutex);
    m_createReply = std::move(reply);
}

void TestBackend::setInstallationReply(std::optional<TestHttpReply> reply)
{
    std::lock_guard lock(m_mutex);
    m_installationReply = std::move(reply);
}

std::vector<JsonObject> TestBackend::documents() const
{
    std::lock_guard lock(m_mutex);
    return m_documents;
}

// Holds the mutex for the whole request, including the call to create(). The order of checks
// decides the status: the installation POST needs no project header, while an unknown path without
// that header gets 401, not 404.
TestHttpReply TestBackend::answer(const TestHttpRequest& request)
{
    std::lock_guard lock(m_mutex);
    if (request.target == "/api/installation" && request.method == "POST")
        return m_installationReply.value_or(
            httpReply(200, "{\"ok\":true}", {{"Content-Type", "application/json"}}));
    if (request.header("X-Tervalin-Project") != kProject.toByteArray())
        return errorReply(401, QStringLiteral("Unknown or missing project."));
    if (request.target == kDocuments) {
        if (request.method != "POST")
            return errorReply(405, QStringLiteral("The collection accepts creation only."));
        // A scripted reply comes after the header and method checks but skips create(), so the
        // body is not validated and no document is stored.
        if (m_createReply)
            return *m_createReply;
        return create(request);
    }
    if (request.target == kConstants) {
        if (request.method != "GET")
            return errorReply(405, QStringLiteral("The constants document is read-only."));
        if (!m_constants)
            return errorReply(404, QStringLiteral("Document with the requested ID could not be found."));
        return httpReply(200, *m_constants, {{"Content-Type", "application/json"}});
    }
    return errorReply(404, QStringLiteral("Route not found."));
}

// Runs with m_mutex already held by answer() and must not lock it again, as the mutex is not
// recursive. Checks go from content type and size to structure and duplicates, and m_documents
// changes only once all have passed.
TestHttpReply TestBackend::create(const TestHttpRequest& request)
{
    if (request.header("Content-Type") != QByteArray("application/json"))
        return errorReply(415, QStringLiteral("The body must be JSON."));
    // A body of exactly 16384 bytes still passes; 16385 gets 413.
    if (request.body.size() > kMaximumRecordSize)
        return errorReply(413, QStringLiteral("The document is too large."));
    const Result<JsonValue> parsed = JsonParser::parse(QByteArrayView(request.body));
    const JsonObject* body = parsed ? parsed->object() : nullptr;
    // `body` points into `parsed`, which must outlive it. Size 2 with both names present also
    // rules out extra members.
    if (!body || body->size() != 2 || !body->contains(u"documentId") || !body->contains(u"data"))
        return errorReply(400, QStringLiteral("Invalid document structure."));
    const std::optional<QString> id = body->value(u"documentId").toString();
    static const QRegularExpression idForm(QStringLiteral("^[0-9a-f]{20}$"));
    if (!id || !idForm.match(*id).hasMatch())
        return errorReply(400, QStringLiteral("Invalid document ID."));
    const JsonObject* data = body->value(u"data").object();
    if (!data)
        return errorReply(400, QStringLiteral("Invalid document structure."));
    // An empty `data` object passes, since only members that are present are checked.
    for (const JsonObject::Member& member : *data) {
        if (!member.value.isString())
            return errorReply(
                400, QStringLiteral("Invalid document structure: \"%1\" is not a string.").arg(member.key()));
    }
    for (const JsonObject& document : m_documents) {
        if (document.value(u"documentId").toString() == id)
            return errorReply(409, QStringLiteral("Document with the requested ID already exists."));
    }
    // Stored in the request's nested shape, while the reply is flat: data {"a":"b"} comes back as
    // "a":"b" beside "$id" and "$collectionId".
    m_documents.push_back(*body);
    JsonObject created{{"$id", *id}, {"$collectionId", "tervalin-device-collection-id"}};
    for (const JsonObject::Member& member : *data)
        created.append(member.name, member.value);
    return httpReply(201, JsonWriter::write(created), {{"Content-Type", "application/json"}});
}

// The feed is set before the server starts using it and never changes afterwards, so the handler
// reads it without a lock. Only the target is checked, not the method.
TestUpdateFeed::TestUpdateFeed(QByteArray feed)
    : m_feed(std::move(feed)),
      m_server({.certificate = TlsTestServer::dataFile(QStringLiteral("server.pem"))},
               [this](const TestHttpRequest& request) {
                   if (request.target != "/appcast.xml")
                       return httpReply(404);
                   return httpReply(200, m_feed, {{"Content-Type", "application/rss+xml"}});
               })
{}
