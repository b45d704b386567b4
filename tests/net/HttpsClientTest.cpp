/*
 * Runs HttpsClient against a local TLS server and compares two views of each exchange: the result
 * the client hands back and the requests and connections the server recorded. Each test builds its
 * own server, with a certificate and a handler that makes the replies, and its own client, so
 * tests share no state and can run in any order. Blocking tests call perform; those on
 * cancellation, quitting and queues use send, whose completion passes through a function given by
 * the caller. An empty connection list on the server is the proof that a request was refused
 * before any network traffic. Two tables of cases cover the TLS checks and the reading of HTTP
 * replies.
 */
#include "net/HttpsClient.h"
#include "diagnostics/QtPrinters.h"
#include "net/HttpMessage.h"
#include "support/TlsTestServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <future>
#include <string_view>

using namespace std::chrono_literals;

namespace {

QString certificate(const char* name)
{
    return TlsTestServer::dataFile(QString::fromLatin1(name));
}

// The trust comes from the test authority's certificate, the issuer that server.pem needs to be
// accepted. The user agent is compared word for word in the request header test, so the two must
// change together.
HttpsClient::Options testOptions()
{
    return {.trust = TlsTrust::bundle(certificate("ca.pem")), .userAgent = "Tervalin/1.2.3", .workers = 2};
}

NetworkRequest get(const QString& url)
{
    NetworkRequest request;
    request.url = url;
    return request;
}

// The data compressed by zlib with the given window bits (15 wrapped, -15 raw).
QByteArray deflated(const QByteArray& data, int windowBits)
{
    // Zeroed fields make zlib use its own allocator; the init call reads them, so they must be set
    // before it.
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst case for these settings once the stream is initialised, so a
    // single deflate call with Z_FINISH can write everything without a loop.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    // zlib takes its input as a non-const pointer but does not write to it, so the cast leaves the
    // caller's data as it was.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case; cut it to the bytes really written, or
    // uninitialised bytes would follow the stream.
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Undoes gzip for a body the server received. The output buffer is a fixed 1 MiB and there is one
// inflate call, so it suits small test bodies; a longer one would come back cut short.
QByteArray inflatedGzip(const QByteArray& data)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of the zlib
    // wrapper.
    inflateInit2(&stream, 15 + 16);
    QByteArray out(1 << 20, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    inflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return out;
}

// Builds a complete 200 reply. The head must be empty or whole header lines that each end in CRLF,
// since Content-Length is joined straight after it. The length is that of the bytes as sent, so a
// compressed body counts compressed: withBody("", "ok") gives "Content-Length: 2", a blank line
// and "ok".
QByteArray withBody(const QByteArray& head, const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\n" + head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

// One row of the TLS table: how the server presents itself, how the client addresses it, and what
// must come of it.
struct TlsCase {
    const char* name;
    // The file the server presents, from the test data folder.
    const char* certificate;
    bool onlyTls11;
    bool byAddress;
    std::optional<NetworkErrorKind> error;  // none: a response
    // The whole error text, compared exactly; not looked at when a response is expected.
    const char* message;
};

class TlsTable : public ::testing::TestWithParam<TlsCase> {};

// The handler would answer any request with 200, so a failure here can come only from the
// handshake. The connection record is checked for both outcomes.
TEST_P(TlsTable, ServerCertificateAndVersionAreChecked)
{
    const TlsCase& c = GetParam();
    TlsTestServer server({.certificate = certificate(c.certificate), .onlyTls11 = c.onlyTls11},
                         [](const TestHttpRequest&) { return httpReply(200, "hello"); });
    HttpsClient client(testOptions());
    const QString host = c.byAddress ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost");
    const NetworkResult result =
        client.perform(get(QStringLiteral("https://%1:%2/").arg(host).arg(server.port())));
    if (!c.error) {
        ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->body, "hello");
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, *c.error);
        EXPECT_EQ(result.error().message, QString::fromUtf8(c.message));
        // The client must give up during the handshake: no request, and so none of its headers or
        // body, may reach a server it has refused.
        EXPECT_TRUE(server.requests().empty());
    }
    // The server name goes with names only, never with an address. (A refused handshake is
    // recorded when the server sees it end.)
    for (int i = 0; i < 200 && server.connections().empty(); ++i)
        std::this_thread::sleep_for(10ms);
    // Exactly one connection also shows that the client did not try again after a refusal. The
    // assertion guards the index on the next line.
    ASSERT_EQ(server.connections().size(), 1u);
    EXPECT_EQ(server.connections()[0].serverName, c.byAddress ? QByteArray() : QByteArray("localhost"));
}

INSTANTIATE_TEST_SUITE_P(
    HttpsClient, TlsTable,
    ::testing::Values(TlsCase{"TrustedByName", "server.pem", false, false, std::nullopt, ""},
                      TlsCase{"TrustedByAddress", "server.pem", false, true, std::nullopt, ""},
                      TlsCase{"AnotherHost", "other-host.pem", false, false, NetworkErrorKind::certificate,
                              "certificate is for another host"},
                      TlsCase{"AnotherHostByAddress", "other-host.pem", false, true,
                              NetworkErrorKind::certificate, "certificate is for another host"},
                      TlsCase{"Expired", "expired.pem", false, false, NetworkErrorKind::certificate,
                              "certificate has expired"},
                      TlsCase{"SelfSigned", "self-signed.pem", false, false, NetworkErrorKind::certificate,
                              "certificate is self-signed"},
                      TlsCase{"UntrustedAuthority", "untrusted.pem", false, false,
                              NetworkErrorKind::certificate,
                              "certificate is not issued by a trusted authority"},
                      TlsCase{"OnlyTls11", "server.pem", true, false, NetworkErrorKind::tls,
                              "the server does not offer TLS 1.2 or later"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpsClient, AnythingButHttpsIsRefusedBeforeConnecting)
{
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return httpReply(200); });
    HttpsClient client(testOptions());
    // All three carry the port of the running server, so a client that ignored the scheme would
    // leave a connection to be found below. The last has no "//": a URL parser may read its
    // "localhost" as the scheme, and it must be refused as well.
    for (const QString& url : {QStringLiteral("http://localhost:%1/").arg(server.port()),
                               QStringLiteral("ftp://localhost:%1/").arg(server.port()),
                               QStringLiteral("localhost:%1").arg(server.port())}) {
        const NetworkResult result = client.perform(get(url));
        ASSERT_FALSE(result.ok()) << url.toStdString();
        EXPECT_EQ(result.error().kind, NetworkErrorKind::unsupportedScheme) << url.toStdString();
    }
    EXPECT_TRUE(server.connections().empty());
}

// A default TlsTrust holds no authorities. The client must report that as unavailable, not as a
// bad certificate, and must not connect to find out.
TEST(HttpsClient, NoTrustedAuthoritiesFailsEveryRequest)
{
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return httpReply(200); });
    HttpsClient client({.trust = TlsTrust{}, .userAgent = "Tervalin/1"});
    const NetworkResult result = client.perform(get(server.url()));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, NetworkErrorKind::unavailable);
    // Only the start of the message is fixed here; what follows it is free to change.
    EXPECT_TRUE(result.error().message.startsWith(QStringLiteral("no trusted certificate authorities")));
    EXPECT_TRUE(server.connections().empty());
}

// The folder form of the test authority: its certificate under its subject's hash, as TLS
// libraries look certificates up in a folder.
bool writeHashedAuthority(const QString& folder)
{
    QFile pem(certificate("ca.pem"));
    if (!pem.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = pem.readAll();
    // The BIO reads from text without copying it, so text must outlive it.
    BIO* bio = BIO_new_mem_buf(text.constData(), int(text.size()));
    X509* ca = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // The BIO is already released at this point, so this early return leaks nothing.
    if (!ca)
        return false;
    const unsigned long hash = X509_NAME_hash(X509_get_subject_name(ca));
    X509_free(ca);
    // The lookup name is the hash as eight lower-case hex digits padded with zeros, then a counter
    // for subjects that share a hash. A hash of 0x1a2b3c gives "001a2b3c.0"; without the padding
    // the library would not find the file.
    QFile hashed(folder + QStringLiteral("/%1.0").arg(hash, 8, 16, QLatin1Char('0')));
    // A short write counts as failure too. The file is flushed and closed as the function returns,
    // before a client looks into the folder.
    return hashed.open(QIODevice::WriteOnly) && hashed.write(text) == text.size();
}

// SSL_CERT_FILE and SSL_CERT_DIR name the authorities when set, as for every TLS program;
// a file they name that cannot be read fails each request with its name.
TEST(HttpsClient, TheEnvironmentNamesTheTrustedAuthorities)
{
    // The folder must live as long as the clients that look certificates up in it; it is deleted
    // when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(writeHashedAuthority(folder.path()));
    // A path in the fresh folder at which no file is ever made.
    const QString missing = folder.filePath(QStringLiteral("missing.pem"));
    struct Case {
        const char* name;
        const char* file;  // SSL_CERT_FILE; nullptr: unset
        QString dir;       // SSL_CERT_DIR; empty: unset
        bool trusted;
        const char* message;  // part of the error
    } cases[] = {
        {"neither: the system's authorities", nullptr, QString(), false,
         "certificate is not issued by a trusted authority"},
        {"SSL_CERT_FILE", "ca.pem", QString(), true, ""},
        {"SSL_CERT_DIR", nullptr, folder.path(), true, ""},
        {"SSL_CERT_FILE that is not there", "missing", QString(), false, "missing.pem"},
    };
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return httpReply(200, "hello"); });
    for (const Case& c : cases) {
        // Starts empty rather than from the process's environment, so variables set on the machine
        // that runs the tests cannot change a case. With neither variable set the system's
        // authorities apply, and they do not know the test authority.
        QProcessEnvironment environment;
        if (c.file) {
            // "missing" is a marker in the table for the path made above; other values name files
            // of the test data.
            environment.insert(QStringLiteral("SSL_CERT_FILE"),
                               std::string_view(c.file) == "missing" ? missing : certificate(c.file));
        }
        if (!c.dir.isEmpty())
            environment.insert(QStringLiteral("SSL_CERT_DIR"), c.dir);
        HttpsClient client({.trust = TlsTrust::systemBundle(environment), .userAgent = "Tervalin/1"});
        const NetworkResult result = client.perform(get(server.url()));
        if (c.trusted) {
            ASSERT_TRUE(result.ok()) << c.name << ": " << result.error().message.toStdString();
            EXPECT_EQ(result->body, "hello") << c.name;
        } else {
            ASSERT_FALSE(result.ok()) << c.name;
            EXPECT_TRUE(result.error().message.contains(QString::fromUtf8(c.message)))
                << c.name << ": " << result.error().message.toStdString();
        }
    }
}

// One row of the HTTP table: the exact bytes the server sends, and the response or the kind of
// error that must come of them.
struct HttpCase {
    const char* name;
    QByteArray reply;
    // The largest body the request accepts, in bytes; 0 leaves the request's own default in place.
    qint64 cap;
    int status;  // 0: an error is expected
    // The body after the chunks are joined and the compression undone, not as it was sent.
    QByteArray body;
    // Compared only when status is 0; rows that expect a response leave it at its default.
    NetworkErrorKind error;
};

class HttpTable : public ::testing::TestWithParam<HttpCase> {};

// The server writes the row's bytes as they are, which allows replies that no proper server would
// send.
TEST_P(HttpTable, ResponseIsReadOrRefused)
{
    const HttpCase& c = GetParam();
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [&](const TestHttpRequest&) { return TestHttpReply{c.reply}; });
    HttpsClient client(testOptions());
    NetworkRequest request = get(server.url());
    if (c.cap)
        request.maximumBodySize = c.cap;
    const NetworkResult result = client.perform(request);
    if (c.status) {
        ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
    } else {
        ASSERT_FALSE(result.ok()) << "status " << result->status;
        EXPECT_EQ(result.error().kind, c.error) << result.error().message.toStdString();
    }
}

const QByteArray kText = "The quick brown fox jumps over the lazy dog. The quick brown fox jumps again.";
// 20 MiB of zeros shrink to some 20 KB, so the size as sent looks harmless and only a limit on the
// decompressed size can stop it.
const QByteArray kBomb = gzipCompress(QByteArray(20 * 1024 * 1024, '\0'));

// TruncatedBody promises 10 bytes and sends 5. TruncatedGzip cuts the stream to 20 bytes but
// declares those 20, so the HTTP framing is complete and the decoder must notice the missing end.
// OverCap sends 2000 bytes against a cap of 1024. DecompressionBomb and OversizedHeaders set no
// cap, so they rest on limits the client has by itself: under 20 MiB of body and under 70 KiB of
// headers. A 500 is a response, not an error. Deflate is read both with and without the zlib
// wrapper.
INSTANTIATE_TEST_SUITE_P(
    HttpsClient, HttpTable,
    ::testing::Values(
        HttpCase{"ContentLength", withBody("", kText), 0, 200, kText, {}},
        HttpCase{
            "Chunked",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n",
            0,
            200,
            "hello world",
            {}},
        HttpCase{"CloseDelimited",
                 "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil the end",
                 0,
                 200,
                 "until the end",
                 {}},
        HttpCase{"Gzip", withBody("Content-Encoding: gzip\r\n", gzipCompress(kText)), 0, 200, kText, {}},
        HttpCase{"WrappedDeflate",
                 withBody("Content-Encoding: deflate\r\n", deflated(kText, 15)),
                 0,
                 200,
                 kText,
                 {}},
        HttpCase{
            "RawDeflate", withBody("Content-Encoding: deflate\r\n", deflated(kText, -15)), 0, 200, kText, {}},
        HttpCase{"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", 0, 204, "", {}},
        HttpCase{
            "InformationalSkipped", "HTTP/1.1 100 Continue\r\n\r\n" + withBody("", "ok"), 0, 200, "ok", {}},
        HttpCase{"ServerErrorIsAResponse",
                 "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\nfail",
                 0,
                 500,
                 "fail",
                 {}},
        HttpCase{"TruncatedBody", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", 0, 0, "",
                 NetworkErrorKind::protocol},
        HttpCase{"LastChunkMissing", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", 0,
                 0, "", NetworkErrorKind::protocol},
        HttpCase{"TruncatedGzip", withBody("Content-Encoding: gzip\r\n", gzipCompress(kText).left(20)), 0, 0,
                 "", NetworkErrorKind::protocol},
        HttpCase{"OverCap", withBody("", QByteArray(2000, 'x')), 1024, 0, "", NetworkErrorKind::tooLarge},
        HttpCase{"DecompressionBomb", withBody("Content-Encoding: gzip\r\n", kBomb), 0, 0, "",
                 NetworkErrorKind::tooLarge},
        HttpCase{"OversizedHeaders", withBody("X-Filler: " + QByteArray(70 * 1024, 'a') + "\r\n", "x"), 0, 0,
                 "", NetworkErrorKind::tooLarge},
        HttpCase{"NotHttp", "SSH-2.0-OpenSSH\r\n", 0, 0, "", NetworkErrorKind::protocol}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpsClient, RequestCarriesTheClientHeadersAndACompressedBody)
{
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return httpReply(201); });
    HttpsClient client(testOptions());
    NetworkRequest request;
    request.method = "POST";
    // The segment holds a space, a slash and a question mark. Encoded they stay within one
    // segment, while the "?" added after it still starts the query.
    request.url = server.url(QStringLiteral("/a/") + percentEncodePathSegment(QStringLiteral("b c/d?e")) +
                             QStringLiteral("?q=1"));
    request.headers = {{"Content-Type", "application/json"}};
    request.body = "{\"a\":1}";
    request.compressBody = true;
    ASSERT_TRUE(client.perform(request).ok());
    const std::vector<TestHttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const TestHttpRequest& seen = requests[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/a/b%20c%2Fd%3Fe?q=1");
    EXPECT_EQ(seen.header("Host"), "localhost:" + QByteArray::number(server.port()));
    EXPECT_EQ(seen.header("User-Agent"), "Tervalin/1.2.3");
    EXPECT_EQ(seen.header("Accept-Encoding"), "gzip, deflate");
    EXPECT_EQ(seen.header("Connection"), "close");
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(seen.header("Content-Encoding"), "gzip");
    // The length must be that of the compressed body; the length of the 7 bytes given would cut
    // the request or leave the server waiting.
    EXPECT_EQ(seen.header("Content-Length"), QByteArray::number(seen.body.size()));
    // Compared after decompression, because the compressed bytes may differ between zlib builds.
    EXPECT_EQ(inflatedGzip(seen.body), "{\"a\":1}");
}

TEST(HttpsClient, HeaderWithLineBreakOrNulIsRefusedBeforeConnecting)
{
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return httpReply(200); });
    HttpsClient client(testOptions());
    // A line break in a value or a name would let it add header lines of its own. The NUL case
    // needs the explicit length 3, since a plain literal would end at the NUL and pass as "a".
    // Content-Length is refused because the client works it out from the body.
    const HttpHeaders bad[] = {{{"X-Note", "a\r\nInjected: 1"}},
                               {{"X-Note", "a\nb"}},
                               {{"X-Note", QByteArray("a\0b", 3)}},
                               {{"X-Bad\r\nName", "a"}},
                               {{"Content-Length", "5"}}};
    for (const HttpHeaders& headers : bad) {
        NetworkRequest request = get(server.url());
        request.headers = headers;
        const NetworkResult result = client.perform(request);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, NetworkErrorKind::invalidRequest);
    }
    EXPECT_TRUE(server.connections().empty());
}

TEST(HttpsClient, GetFollowsHttpsRedirectsOnly)
{
    struct Case {
        const char* name;
        QByteArray method;
        // Gives the Location to answer a target with.
        std::function<QByteArray(const QByteArray& target, quint16 port)> location;  // empty: 200
        int status;                                                                  // 0: a redirect error
        // How many requests the server must have seen in the end, the first one included.
        std::size_t requests;
    };
    // The limit is five hops. SixthHop adds an "x" each time: "/" and five followed redirects make
    // 6 requests, and the redirect in the sixth reply is the error. FifthHopFollowed stops
    // redirecting once the target has 6 characters, "/xxxxx", which is that same sixth request, so
    // it ends in 200. A redirect to plain http is refused after 1 request. A POST is not repeated
    // elsewhere: its 302 goes back to the caller.
    const Case cases[] = {
        {"GetToHttps", "GET",
         [](const QByteArray& target, quint16 port) {
             return target == "/" ? "https://localhost:" + QByteArray::number(port) + "/final" : QByteArray();
         },
         200, 2},
        {"RelativeLocation", "GET",
         [](const QByteArray& target, quint16) {
             return target == "/" ? QByteArray("/final") : QByteArray();
         },
         200, 2},
        {"GetToHttp", "GET",
         [](const QByteArray&, quint16 port) {
             return "http://localhost:" + QByteArray::number(port) + "/final";
         },
         0, 1},
        {"SixthHop", "GET", [](const QByteArray& target, quint16) { return target + "x"; }, 0, 6},
        {"FifthHopFollowed", "GET",
         [](const QByteArray& target, quint16) { return target.size() < 6 ? target + "x" : QByteArray(); },
         200, 6},
        {"PostGetsTheRedirect", "POST", [](const QByteArray&, quint16) { return QByteArray("/final"); }, 302,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler needs the port for its Location, but the port is known only once the server
        // exists. It is captured by reference and filled in before the client sends anything.
        quint16 port = 0;
        TlsTestServer server({.certificate = certificate("server.pem")}, [&](const TestHttpRequest& request) {
            const QByteArray location = c.location(request.target, port);
            if (location.isEmpty())
                return httpReply(200, "arrived at " + request.target);
            return httpReply(302, {}, {{"Location", location}});
        });
        port = server.port();
        HttpsClient client(testOptions());
        NetworkRequest request = get(server.url());
        request.method = c.method;
        const NetworkResult result = client.perform(request);
        if (c.status) {
            ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
            EXPECT_EQ(result->status, c.status);
        } else {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error().kind, NetworkErrorKind::redirect);
        }
        EXPECT_EQ(server.requests().size(), c.requests);
    }
}

// The server takes the request and then sends nothing, so the deadline is the only thing that ends
// the call. The time is taken around the whole call, connection and handshake included.
TEST(HttpsClient, StalledServerTimesOutWithinTheDeadline)
{
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return TestHttpReply{.bytes = {}, .stall = true}; });
    HttpsClient client(testOptions());
    NetworkRequest request = get(server.url());
    request.timeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const NetworkResult result = client.perform(request);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, NetworkErrorKind::timedOut);
    EXPECT_EQ(result.error().message, QStringLiteral("timed out after 300 ms"));
    EXPECT_GE(elapsed, 300ms);
    // Leaves 100 ms for noticing the deadline and closing down; a deadline that started afresh at
    // each stage could run past it.
    EXPECT_LT(elapsed, 400ms);
}

TEST(HttpsClient, QuittingEndsARequestInFlightAtOnce)
{
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return TestHttpReply{.bytes = {}, .stall = true}; });
    auto client = std::make_unique<HttpsClient>(testOptions());
    std::promise<NetworkResult> done;
    // The second argument is the queue for the completion. This one runs the work at once, on
    // whichever thread hands it over.
    client->send(
        get(server.url()), [](std::function<void()> work) { work(); },
        [&](NetworkResult result) { done.set_value(std::move(result)); });
    // Waits up to 5 seconds for the server to see the request, so that shutdown meets one truly in
    // flight and not one still queued or connecting.
    for (int i = 0; i < 500 && server.requests().empty(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server.requests().size(), 1u);
    const auto start = std::chrono::steady_clock::now();
    client->shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    std::future<NetworkResult> result = done.get_future();
    // A wait of zero: the completion must have run by the time shutdown returns, not some time
    // later.
    ASSERT_EQ(result.wait_for(0s), std::future_status::ready);
    const NetworkResult value = result.get();
    ASSERT_FALSE(value.ok());
    EXPECT_EQ(value.error().kind, NetworkErrorKind::cancelled);

    // After quitting, a request fails at once without a connection.
    NetworkResult late = NetworkResponse{};
    client->send(
        get(server.url()), [](std::function<void()> work) { work(); },
        [&](NetworkResult result) { late = std::move(result); });
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().kind, NetworkErrorKind::cancelled);
    // Still the one connection of the stalled request.
    EXPECT_EQ(server.connections().size(), 1u);
}

TEST(HttpsClient, CallerCancellationEndsOnlyItsOwnRequest)
{
    // The target picks the behaviour, so one server can hold the first request and answer the
    // later one.
    TlsTestServer server({.certificate = certificate("server.pem")}, [](const TestHttpRequest& request) {
        if (request.target == "/stall")
            return TestHttpReply{.bytes = {}, .stall = true};
        return httpReply(200, "ok");
    });
    HttpsClient client(testOptions());
    std::promise<NetworkResult> done;
    NetworkRequest request = get(server.url(QStringLiteral("/stall")));
    // The token is shared by pointer, so cancelling it from here reaches the request already
    // handed to the client.
    request.cancellation = std::make_shared<NetworkCancellation>();
    client.send(
        request, [](std::function<void()> work) { work(); },
        [&](NetworkResult result) { done.set_value(std::move(result)); });
    for (int i = 0; i < 500 && server.requests().empty(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server.requests().size(), 1u);
    request.cancellation->cancel();
    std::future<NetworkResult> result = done.get_future();
    // Cancelling need not complete the request before it returns, unlike shutdown, so this allows
    // 2 seconds.
    ASSERT_EQ(result.wait_for(2s), std::future_status::ready);
    const NetworkResult value = result.get();
    ASSERT_FALSE(value.ok());
    EXPECT_EQ(value.error().kind, NetworkErrorKind::cancelled);

    // The client goes on serving other requests; a request cancelled before it starts never
    // connects.
    const NetworkResult next = client.perform(get(server.url()));
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(next->body, "ok");
    NetworkRequest early = get(server.url());
    early.cancellation = std::make_shared<NetworkCancellation>();
    early.cancellation->cancel();
    const NetworkResult refused = client.perform(early);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, NetworkErrorKind::cancelled);
    // One connection for the stalled request and one for the request that succeeded; the one
    // cancelled beforehand added none.
    EXPECT_EQ(server.connections().size(), 2u);
}

TEST(HttpsClient, CompletionRunsOnTheCallersQueue)
{
    TlsTestServer server({.certificate = certificate("server.pem")},
                         [](const TestHttpRequest&) { return httpReply(200, "ok"); });
    HttpsClient client(testOptions());
    // Needs no lock: the completion that writes it is posted to this same thread, which reads it
    // between rounds of events.
    std::optional<NetworkResult> received;
    std::thread::id ranOn;
    client.send(
        get(server.url()),
        [](std::function<void()> work) {
            // A queued call runs in the application object's thread, here the test's own, when
            // that thread next handles events.
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
        },
        [&](NetworkResult result) {
            ranOn = std::this_thread::get_id();
            received = std::move(result);
        });
    const auto until = std::chrono::steady_clock::now() + 5s;
    // The posted work runs only while events are processed, so a plain wait would never see it.
    // The 5 second limit turns a lost completion into a failure instead of a hang.
    while (!received && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(received.has_value());
    ASSERT_TRUE(received->ok());
    EXPECT_EQ((*received)->body, "ok");
    // The network work may happen on another thread, but the completion must run on the one the
    // caller's queue leads to.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
