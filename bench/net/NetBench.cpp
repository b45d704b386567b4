// One HTTPS request on a fresh connection to a local TLS 1.3 server over loopback: a GET of a
// 1 KiB body and a POST of a 300-byte JSON body, by our client and by curl (its own
// %{time_total}, which leaves out starting its process). Per request: median and p99 time,
// and the client's heap allocations (malloc, calloc and realloc on the requesting thread).

#include "net/HttpsClient.h"
#include "support/TlsTestServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>
#include <chrono>
#include <vector>

extern "C" {
// These are glibc's own entry points to its allocator. The replacements below forward to them
// because calling malloc from inside malloc would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);
}

namespace {
// Both are per thread, so work done on other threads while a request runs is not counted and the
// counters need no locking.
thread_local bool counting = false;
thread_local long long allocations = 0;
}  // namespace

// Defining malloc in the executable takes the place of the C library's for the whole program, so
// calls from Qt and from operator new are counted too.
extern "C" void* malloc(std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_calloc(count, size);
}
// Each call counts as one allocation, even when the block is resized in place.
extern "C" void* realloc(void* pointer, std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_realloc(pointer, size);
}
// Releases are not counted, but free is replaced as well so that the whole family goes to the same
// allocator.
extern "C" void free(void* pointer)
{
    __libc_free(pointer);
}

namespace {

const QByteArray kBody(1024, 'x');
// The filler pads the body to exactly 300 bytes: the text before it is 81 bytes and the closing
// quote and brace take 2, which leaves 217.
const QByteArray kJson = [] {
    QByteArray json = R"({"deviceId":"vid:1133-pid:49291","name":"MX Master","category":"mouse","filler":")";
    json += QByteArray(300 - json.size() - 2, 'a') + "\"}";
    return json;
}();

// Built on first use, so after main has created the QCoreApplication, and then shared by all four
// benchmarks.
TlsTestServer& server()
{
    static TlsTestServer instance(
        {.certificate = TlsTestServer::dataFile(QStringLiteral("server.pem"))},
        [](const TestHttpRequest& request) {
            // The method alone picks the reply; the path is not looked at.
            if (request.method == "POST")
                return httpReply(201, R"({"ok":true})", {{"Content-Type", "application/json"}});
            return httpReply(200, kBody, {{"Content-Type", "application/octet-stream"}});
        });
    return instance;
}

HttpsClient& client()
{
    static HttpsClient instance({.trust = TlsTrust::bundle(TlsTestServer::dataFile(QStringLiteral("ca.pem"))),
                                 .userAgent = "Tervalin/bench",
                                 .workers = 1});
    return instance;
}

NetworkRequest request(bool post)
{
    NetworkRequest request;
    request.url = server().url(post ? QStringLiteral("/json") : QStringLiteral("/1k"));
    if (post) {
        request.method = "POST";
        request.headers = {{"Content-Type", "application/json"}};
        request.body = kJson;
    }
    return request;
}

// Takes the samples by value because it sorts them. With 300 samples the median is index 150 and
// the p99 is index 300 * 99 / 100 = 297, the third largest. Without samples it sets no counters,
// since there would be no element to read.
void report(benchmark::State& state, std::vector<double> seconds)
{
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["p99_us"] = seconds[std::min(seconds.size() - 1, seconds.size() * 99 / 100)] * 1e6;
}

void ourRequest(benchmark::State& state, bool post)
{
    // Preparing the request here also starts the server, which keeps both out of the measured
    // span.
    const NetworkRequest prepared = request(post);
    std::vector<double> seconds;
    long long allocated = 0;
    for (auto _ : state) {
        counting = true;
        const long long before = allocations;
        const auto start = std::chrono::steady_clock::now();
        const NetworkResult result = client().perform(prepared);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        allocated += allocations - before;
        // Counting stops before the sample is stored, so growth of the vector is not charged to
        // the client, and before the error check, so leaving the loop cannot leave it on.
        counting = false;
        if (!result || result->status >= 300) {
            state.SkipWithError("request failed");
            break;
        }
        seconds.push_back(elapsed.count());
        state.SetIterationTime(elapsed.count());
    }
    // The divisor is at least 1, which avoids dividing by zero when the first request fails. This
    // must come before report, which takes the vector away.
    state.counters["allocations"] = double(allocated) / double(std::max<std::size_t>(seconds.size(), 1));
    report(state, std::move(seconds));
}

void curlRequest(benchmark::State& state, bool post)
{
    QTemporaryFile body;
    body.open();
    body.write(kJson);
    // The bytes must leave Qt's buffer before curl, a separate process, opens the file by name.
    // The object has to outlive the loop because its destructor removes the file.
    body.flush();
    // The response body goes to /dev/null, so standard output holds just the time that is parsed
    // below.
    QStringList arguments = {QStringLiteral("--silent"),
                             QStringLiteral("--show-error"),
                             QStringLiteral("--http1.1"),
                             QStringLiteral("--cacert"),
                             TlsTestServer::dataFile(QStringLiteral("ca.pem")),
                             QStringLiteral("--output"),
                             QStringLiteral("/dev/null"),
                             QStringLiteral("--write-out"),
                             QStringLiteral("%{time_total}")};
    if (post) {
        // The @ makes curl read the body from the file, and giving it data turns the request into
        // a POST.
        arguments << QStringLiteral("--header") << QStringLiteral("Content-Type: application/json")
                  << QStringLiteral("--data-binary") << QLatin1Char('@') + body.fileName();
    }
    arguments << request(post).url;
    std::vector<double> seconds;
    for (auto _ : state) {
        QProcess curl;
        curl.start(QStringLiteral("curl"), arguments);
        // False covers both a curl that could not start and one still running after 10 seconds.
        if (!curl.waitForFinished(10'000) || curl.exitCode() != 0) {
            state.SkipWithError("curl failed (is it installed?)");
            break;
        }
        bool ok = false;
        const double total = curl.readAllStandardOutput().trimmed().toDouble(&ok);
        if (!ok) {
            state.SkipWithError("curl gave no time");
            break;
        }
        seconds.push_back(total);
        state.SetIterationTime(total);
    }
    report(state, std::move(seconds));
}

void BM_Get1KiB(benchmark::State& state)
{
    ourRequest(state, false);
}
void BM_Post300BytesJson(benchmark::State& state)
{
    ourRequest(state, true);
}
void BM_CurlGet1KiB(benchmark::State& state)
{
    curlRequest(state, false);
}
void BM_CurlPost300BytesJson(benchmark::State& state)
{
    curlRequest(state, true);
}

// Manual time makes the library report what SetIterationTime was given, not the loop's own
// duration, which for curl would include starting the process. The fixed count gives both clients
// the same number of samples.
BENCHMARK(BM_Get1KiB)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CurlGet1KiB)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Post300BytesJson)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CurlPost300BytesJson)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before the benchmarks run, as they use Qt objects such as QProcess.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
