/*
 * Checks what the AI translator sends to each provider, how it turns replies into a translation or
 * a message, and where the API key may appear. The tests of requests and replies use the program's
 * HTTPS client against a local TLS server, which gives one preset reply to whatever it is asked,
 * so that reply is set before the translation starts. Results arrive through the Qt event loop,
 * and the test pumps events until one is there or 10 s have passed. Tests that need no real
 * connection work on a simulated network instead.
 */
#include "diagnostics/QtPrinters.h"
#include "net/HttpsClient.h"
#include "support/TlsTestServer.h"
#include "textrecognition/translation/TranslatePopoverView.h"
#include "textrecognition/translation/TranslationFixture.h"
#include "textrecognition/translation/TranslationViewParts.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include <mutex>

using namespace std::chrono_literals;

namespace {

// One value for all providers, distinctive enough to be searched for in logs, messages and
// widgets. The expected headers below repeat it literally, so both have to change together.
const QString kKey = QStringLiteral("sk-test-SECRET");

// The translator over the program's HTTPS client, every provider pointed at one local TLS
// server that answers from `reply`.
struct ServerFixture : TranslationFixture {
    ServerFixture()
    {
        // Stores a key wherever one is required, so that requests get past the check for a missing
        // key. Providers without a key are left alone.
        for (TranslationProvider provider : TranslationProviders::all()) {
            if (TranslationProviders::needsKey(provider))
                keys.saveAPIKey(kKey, provider);
        }
    }

    // The fixture's usual services with the real client, the local endpoints and a chosen deadline
    // put in. Each provider appends its own path to the same host, which is how the server can
    // tell what was asked for.
    AITranslator::Services serverServices(std::chrono::milliseconds timeout = 60s)
    {
        AITranslator::Services services = aiServices(client);
        const QString host = server.url(QString());
        services.endpoints = {.openAI = host,
                              .gemini = host,
                              .anthropic = host,
                              .openRouter = host,
                              .referer = "https://tervalin.app"};
        services.timeout = timeout;
        return services;
    }

    // Sets the reply for the requests that follow. It stays in force until the next call, and the
    // server's handler reads it under the same mutex.
    void answer(TestHttpReply next)
    {
        std::lock_guard lock(mutex);
        reply = std::move(next);
    }

    // Turns the asynchronous call into a blocking one. The default text and target are the ones
    // that the expected prompt below is written for.
    AITranslationResult translate(TranslationProvider provider,
                                  const QString& text = QStringLiteral("Good morning"),
                                  const QString& target = QStringLiteral("de-DE"),
                                  std::chrono::milliseconds timeout = 60s)
    {
        AITranslator translator(serverServices(timeout));
        // Empty until the completion has run, which is what ends the loop below.
        std::optional<AITranslationResult> result;
        translator.translate(text, provider, target,
                             [&](AITranslationResult value) { result = std::move(value); });
        // Real time, and shorter than the default request deadline of 60 s. A request that hangs
        // therefore ends here as "no completion" and does not hold up the test for a minute.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!result && std::chrono::steady_clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A missing completion is returned as a failure with its own text, so a test reports it as
        // a wrong message instead of reading an empty optional.
        return result ? std::move(*result) : AITranslationResult::failure(QStringLiteral("no completion"));
    }

    // The mutex and the reply come before the server, whose handler uses them. They are built
    // first and destroyed last.
    std::mutex mutex;
    TestHttpReply reply = httpReply(200, "{}");
    TlsTestServer server{{.certificate = TlsTestServer::dataFile(QStringLiteral("server.pem"))},
                         [this](const TestHttpRequest&) {
                             std::lock_guard lock(mutex);
                             return reply;
                         }};
    // The client trusts just this bundle, so the handshake succeeds only while the server's
    // certificate can be verified against it.
    HttpsClient client{{.trust = TlsTrust::bundle(TlsTestServer::dataFile(QStringLiteral("ca.pem"))),
                        .userAgent = "Tervalin/1.0",
                        .workers = 2}};
};

// The caller's own headers, after the ones the client writes itself.
HttpHeaders callerHeaders(const TestHttpRequest& request)
{
    // Written in lower case because header names are compared without regard to case.
    // `Content-Type` is missing from the list on purpose of the comparison: it is the translator's
    // to set, so it must appear among the expected headers.
    static const QList<QByteArray> own = {"host", "user-agent", "accept-encoding", "content-length",
                                          "connection"};
    HttpHeaders result;
    for (const HttpHeader& header : request.headers) {
        if (!own.contains(header.name.toLower()))
            result.append(header);
    }
    // What is left keeps the order of the request, and a header that no case expects makes the
    // comparison fail.
    return result;
}

// The prompt as it stands inside the JSON body. `\\n` is a backslash and an n here, which is the
// JSON escape for a line break, so this text can be placed between the quotes of the expected
// bodies unchanged.
const char kPromptJson[] =
    "Translate to German (Germany). Output only the translation, no prefix or quotes.\\nText is from OCR: "
    "treat "
    "mid-sentence line breaks as spaces, rejoin hyphenated words, keep breaks only for real paragraphs/lists."
    "\\n\\nGood morning";

// The bodies are compared byte for byte, so the order of the JSON keys and the form of numbers
// such as 0.2 are part of what is checked.
TEST(AITranslator, EachProviderIsSentItsPathHeadersAndBody)
{
    struct Case {
        TranslationProvider provider;
        // Left empty, the provider's default model is used. The Gemini row shows the treatment in
        // a path: the outer spaces are dropped, and `/`, `?` and `#` become `%2F`, `%3F` and
        // `%23`. Left as they are, `?` would begin a query and `#` a fragment. In the OpenRouter
        // row the model travels in the body, where its slash stays.
        QString modelOverride;
        QByteArray target;
        HttpHeaders headers;
        QByteArray body;
    };
    const QByteArray prompt(kPromptJson);
    const Case cases[] = {
        {TranslationProvider::chatgpt,
         {},
         "/v1/chat/completions",
         {{"Authorization", "Bearer sk-test-SECRET"}, {"Content-Type", "application/json"}},
         R"({"model":"gpt-5.4-mini","temperature":0.2,"messages":[{"role":"user","content":")" + prompt +
             R"("}]})"},
        // The key goes in a header and the model is one path segment, whatever it holds.
        {TranslationProvider::gemini,
         QStringLiteral(" models/pro?x#y "),
         "/v1beta/models/models%2Fpro%3Fx%23y:generateContent",
         {{"x-goog-api-key", "sk-test-SECRET"}, {"Content-Type", "application/json"}},
         R"({"contents":[{"parts":[{"text":")" + prompt + R"("}]}],"generationConfig":{"temperature":0.2}})"},
        {TranslationProvider::claude,
         {},
         "/v1/messages",
         {{"x-api-key", "sk-test-SECRET"},
          {"anthropic-version", "2023-06-01"},
          {"Content-Type", "application/json"}},
         R"({"model":"claude-haiku-4-5-20251001","max_tokens":4096,"temperature":0.2,"messages":[{"role":"user","content":")" +
             prompt + R"("}]})"},
        {TranslationProvider::openrouter,
         QStringLiteral("openai/gpt-5"),
         "/api/v1/chat/completions",
         {{"Authorization", "Bearer sk-test-SECRET"},
          {"Content-Type", "application/json"},
          {"HTTP-Referer", "https://tervalin.app"},
          {"X-Title", "Tervalin"}},
         R"({"model":"openai/gpt-5","temperature":0.2,"messages":[{"role":"user","content":")" + prompt +
             R"("}]})"},
    };
    for (const Case& c : cases) {
        // A new fixture for each row, so that the server has recorded this row's request and no
        // other.
        ServerFixture f;
        TranslationProviders::setModelOverride(f.preferences, c.provider, c.modelOverride);
        // The same reply serves all four providers although its format suits one of them. Only the
        // request is examined, and the result is thrown away.
        f.answer(httpReply(200, translationFixture(QStringLiteral("chatgpt-reply.json"))));
        (void)f.translate(c.provider);
        const std::vector<TestHttpRequest> requests = f.server.requests();
        // Stops the test here when there was no request, because `front` on an empty vector is
        // undefined.
        ASSERT_EQ(requests.size(), 1u) << c.target.constData();
        const TestHttpRequest& request = requests.front();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, c.target);
        EXPECT_EQ(callerHeaders(request), c.headers) << c.target.constData();
        EXPECT_EQ(request.body, c.body) << c.target.constData();
    }
}

// With status 200 the reply's text is trimmed and returned. Text that is blank gives the no-text
// message, and a body that cannot be read as the provider's format gives "Invalid response from"
// and its name. With an error status the message comes from the body if it holds one that is not
// blank.
TEST(AITranslator, RepliesGiveTheTranslationOrTheMessage)
{
    struct Case {
        const char* name;
        TranslationProvider provider;
        // Matters for the wording when the body has nothing to say: 429 with two blank messages
        // becomes "ChatGPT answered with error 429.", and 500 with an HTML page gets the same
        // form. OpenRouter can also report an error under status 200. Such an error wins over
        // content, unless its message is empty, as in the row that still yields "Hallo".
        int status;
        QByteArray body;
        QString translation;  // empty: a failure with `message`
        QString message;
    };
    const auto fixture = [](const char* name) { return translationFixture(QString::fromLatin1(name)); };
    // Shared by the rows whose reply is well formed but carries no usable text.
    const QString noText = QStringLiteral("The model returned no text. Try another model.");
    const Case cases[] = {
        {"chatgpt trimmed",
         TranslationProvider::chatgpt,
         200,
         fixture("chatgpt-reply.json"),
         QStringLiteral("Guten Morgen, Welt"),
         {}},
        {"chatgpt no choices",
         TranslationProvider::chatgpt,
         200,
         fixture("chatgpt-no-choices.json"),
         {},
         QStringLiteral("Invalid response from ChatGPT")},
        {"chatgpt blank", TranslationProvider::chatgpt, 200, fixture("chatgpt-blank.json"), {}, noText},
        {"gemini",
         TranslationProvider::gemini,
         200,
         fixture("gemini-reply.json"),
         QStringLiteral("Guten Morgen, Welt"),
         {}},
        {"gemini no parts",
         TranslationProvider::gemini,
         200,
         fixture("gemini-no-parts.json"),
         {},
         QStringLiteral("Invalid response from Gemini")},
        {"claude joins texts",
         TranslationProvider::claude,
         200,
         fixture("claude-reply.json"),
         QStringLiteral("Guten Morgen,\nWelt"),
         {}},
        {"claude empty", TranslationProvider::claude, 200, fixture("claude-empty.json"), {}, noText},
        {"claude bad element",
         TranslationProvider::claude,
         200,
         fixture("claude-bad-element.json"),
         {},
         QStringLiteral("Invalid response from Claude")},
        {"openrouter",
         TranslationProvider::openrouter,
         200,
         fixture("openrouter-reply.json"),
         QStringLiteral("Guten Morgen, Welt"),
         {}},
        {"openrouter error beats content",
         TranslationProvider::openrouter,
         200,
         fixture("openrouter-error-with-content.json"),
         {},
         QStringLiteral("Upstream provider failed")},
        {"openrouter content filter",
         TranslationProvider::openrouter,
         200,
         fixture("openrouter-content-filter.json"),
         {},
         QStringLiteral("The model's content filter blocked this text. Try another model.")},
        {"openrouter sensitive",
         TranslationProvider::openrouter,
         200,
         fixture("openrouter-sensitive.json"),
         {},
         QStringLiteral("The model's content filter blocked this text. Try another model.")},
        {"openrouter no text",
         TranslationProvider::openrouter,
         200,
         fixture("openrouter-no-text.json"),
         {},
         noText},
        {"401 message, key masked",
         TranslationProvider::chatgpt,
         401,
         fixture("error-401.json"),
         {},
         QStringLiteral("Incorrect API key provided: •••. You can find your API key at "
                        "https://platform.openai.com/account/api-keys.")},
        {"top-level message",
         TranslationProvider::claude,
         529,
         fixture("error-529-top-level.json"),
         {},
         QStringLiteral("Overloaded")},
        // A blank message would leave the popover with nothing to say.
        {"blank error message",
         TranslationProvider::chatgpt,
         429,
         R"({"error": {"message": " "}, "message": ""})",
         {},
         QStringLiteral("ChatGPT answered with error 429.")},
        {"openrouter blank error message",
         TranslationProvider::openrouter,
         200,
         R"({"error": {"message": ""}, "choices": [{"message": {"content": "Hallo"}}]})",
         QStringLiteral("Hallo"),
         {}},
        {"500 not JSON",
         TranslationProvider::gemini,
         500,
         fixture("not-json.html"),
         {},
         QStringLiteral("Gemini answered with error 500.")},
        {"200 not JSON",
         TranslationProvider::chatgpt,
         200,
         fixture("not-json.html"),
         {},
         QStringLiteral("Invalid response from ChatGPT")},
    };
    // One fixture for the whole table, since each row only replaces the reply. The log therefore
    // gathers the lines of all rows, and the check after the loop can look for the one that the
    // OpenRouter row without text wrote.
    ServerFixture f;
    for (const Case& c : cases) {
        f.answer(httpReply(c.status, c.body));
        const AITranslationResult result = f.translate(c.provider);
        // An empty expected translation marks a failure. The assertions stop before the part is
        // read that the result does not hold, the message or the translation.
        if (c.translation.isEmpty()) {
            ASSERT_FALSE(result.ok()) << c.name;
            EXPECT_EQ(result.message(), c.message) << c.name;
        } else {
            ASSERT_TRUE(result.ok()) << c.name << ": " << result.message().toStdString();
            EXPECT_EQ(result->text, c.translation) << c.name;
            // The target comes back in the form it was asked for, region included.
            EXPECT_EQ(result->targetLanguage, QStringLiteral("de-DE")) << c.name;
        }
    }
    // The no-text line names what is known, "?" for what is not.
    EXPECT_TRUE(f.logLines().contains(QStringLiteral(
        "TRANS Translate no text model=google/gemini-3.1-flash-lite provider=? finish=length nativeFinish=? "
        "outTokens=?")))
        << f.logLines().join(u'\n').toStdString();
}

// What the user reads is the translator's own (translated) text; the client's cause, in its
// English, goes to the log.
TEST(AITranslator, TransportFailuresGiveTranslatedTextsAndLogTheClientsCause)
{
    ServerFixture f;
    // A stalled server, under a short deadline.
    f.answer(TestHttpReply{.bytes = {}, .stall = true});
    // The short deadline belongs to the request and ends it long before the 10 s limit of
    // `translate`. The same 200 appears in the expected log line.
    const AITranslationResult stalled =
        f.translate(TranslationProvider::chatgpt, QStringLiteral("Hi"), QStringLiteral("de-DE"), 200ms);
    ASSERT_FALSE(stalled.ok());
    // The message names the provider and the network but not the timeout, which is found only in
    // the log.
    EXPECT_EQ(stalled.message(), QStringLiteral("Could not reach ChatGPT. Check the network connection."));
    EXPECT_TRUE(f.logLines().contains(QStringLiteral("TRANS Translate request failed: timed out after 200 ms")))
        << f.logLines().join(u'\n').toStdString();
    // A body past the client's cap.
    f.answer(httpReply(200, QByteArray(NetworkRequest::kDefaultMaximumBodySize + 1, 'x')));
    // The body is one byte longer than the client accepts. The server did answer, so the user is
    // told of an invalid response and not of a connection problem.
    const AITranslationResult large = f.translate(TranslationProvider::claude);
    ASSERT_FALSE(large.ok());
    EXPECT_EQ(large.message(), QStringLiteral("Invalid response from Claude"));
}

// Each row must end in a message without a single request. Four fail on their key and the last on
// the provider itself, which needs no key but is not served by this translator.
TEST(AITranslator, MissingOrUnusableKeyAndSystemProviderSendNothing)
{
    struct Case {
        TranslationProvider provider;
        // Without a value nothing is stored at all. The other rows store raw bytes that cannot
        // serve as a key: only white space, a line break inside, or bytes that are not valid
        // UTF-8.
        std::optional<QByteArray> stored;
        QString message;
    };
    const Case cases[] = {
        {TranslationProvider::chatgpt, std::nullopt, QStringLiteral("Missing ChatGPT API key")},
        {TranslationProvider::gemini, QByteArray(" \n\t"), QStringLiteral("Missing Gemini API key")},
        // A key with a line break inside would split its header: it counts as missing.
        {TranslationProvider::claude, QByteArray("sk-ant\r\nX-Injected: 1"),
         QStringLiteral("Missing Claude API key")},
        {TranslationProvider::openrouter, QByteArray("\xff\xfe"),
         QStringLiteral("Missing OpenRouter API key")},
        {TranslationProvider::apple, std::nullopt,
         QStringLiteral("The system provider must use the system translation service")},
    };
    for (const Case& c : cases) {
        // A new fixture for each row, so no key stored for an earlier row is around.
        TranslationFixture f;
        if (c.stored)
            f.storeKey(c.provider, *c.stored);
        std::optional<AITranslationResult> result;
        const auto cancellation =
            f.ai.translate(QStringLiteral("Hi"), c.provider, QString(),
                           [&](AITranslationResult value) { result = std::move(value); });
        // Nothing is in flight, so there is nothing to cancel. The completion is still called,
        // with the failure.
        EXPECT_EQ(cancellation, nullptr);
        // Runs the queued work, after which the completion must have arrived.
        f.settle();
        ASSERT_TRUE(result.has_value());
        ASSERT_FALSE(result->ok());
        EXPECT_EQ(result->message(), c.message);
        EXPECT_TRUE(f.sim.network.requests().empty());
    }
}

// A target that is given is trimmed and otherwise kept, so " pt-BR " becomes `pt-BR`. A blank one
// is replaced by the first preferred language without its region, so `de-AT` becomes `de`, and by
// `en` if there are no preferences.
TEST(AITranslator, TargetLanguageAndItsNameInThePrompt)
{
    struct Case {
        QString target;
        QStringList preferred;
        // The code is what the result reports, while the name is what the model reads in the
        // prompt.
        QString code;
        QString name;
    };
    const Case cases[] = {
        {QString(),
         {QStringLiteral("de-AT"), QStringLiteral("en-US")},
         QStringLiteral("de"),
         QStringLiteral("German")},
        {QStringLiteral("   "), {}, QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral(" pt-BR "), {}, QStringLiteral("pt-BR"), QStringLiteral("Portuguese (Brazil)")},
        // Neither the id nor its base has a name: the id itself is the name.
        {QStringLiteral("qq-ZZ"), {}, QStringLiteral("qq-ZZ"), QStringLiteral("qq-ZZ")},
    };
    for (const Case& c : cases) {
        TranslationFixture f;
        // Has to be set before the translation starts, since a blank target is resolved from it.
        f.preferredLanguages = c.preferred;
        f.keys.saveAPIKey(kKey, TranslationProvider::chatgpt);
        SimNetworkAnswer answer;
        answer.body = translationFixture(QStringLiteral("chatgpt-reply.json"));
        // The simulated network needs its answer in place before the request is made.
        f.sim.network.answer(answer);
        std::optional<AITranslationResult> result;
        f.ai.translate(QStringLiteral("Hi"), TranslationProvider::chatgpt, c.target,
                       [&](AITranslationResult value) { result = std::move(value); });
        f.settle();
        ASSERT_TRUE(result && result->ok()) << c.target.toStdString();
        EXPECT_EQ((*result)->targetLanguage, c.code);
        const QByteArray body = f.sim.network.requests().front().body;
        // The ". Output" that follows closes off the name. "German" would otherwise also be found
        // in "German (Germany)".
        EXPECT_TRUE(body.contains(("Translate to " + c.name + ". Output").toUtf8())) << body.constData();
    }
    // With an empty language name and an empty text only the fixed parts remain: 13 characters for
    // "Translate to " with its trailing space, and 182 for the rest of the instructions, including
    // the blank line before the text.
    EXPECT_EQ(AITranslator::prompt(QString(), QString()).size(), 13 + 182);
}

// The key travels only in its header: no other request line, log line, message or popover
// text carries it.
TEST(AITranslator, KeyShowsNowhereButItsHeader)
{
    for (TranslationProvider provider : {TranslationProvider::chatgpt, TranslationProvider::gemini,
                                         TranslationProvider::claude, TranslationProvider::openrouter}) {
        ServerFixture f;
        AITranslator translator(f.serverServices());
        TranslationServices services = f.services();
        // Takes over the fixture's services one by one and replaces only `ai`, so the popover
        // talks to the local server while its log and preferences stay those that the test
        // inspects.
        TranslationServices withServer{.preferences = services.preferences,
                                       .keys = services.keys,
                                       .system = services.system,
                                       .ai = translator,
                                       .pasteboard = services.pasteboard,
                                       .debugLog = services.debugLog,
                                       .scheduler = services.scheduler,
                                       .queue = services.queue};
        // The popover picks its provider from this preference, so it is set before the view
        // exists.
        f.preferences.set(PreferenceKeys::translationProvider, TranslationProviders::rawValue(provider));
        // An error reply makes the popover show the provider's own words, which is where a key
        // echoed by the server could surface.
        f.answer(httpReply(401, translationFixture(QStringLiteral("error-401.json"))));
        // Creating the view starts the translation. Nothing else triggers it here, and the loop
        // below just handles events until the state changes.
        TranslatePopoverView view(withServer, QStringLiteral("Good morning"), {});
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (view.state().status() == TranslatePopoverState::Status::translating &&
               std::chrono::steady_clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(view.state().status(), TranslatePopoverState::Status::failed);

        const QByteArray secret = kKey.toUtf8();
        const TestHttpRequest request = f.server.requests().front();
        // The raw bytes are searched line by line, so the request line with its path and query,
        // the headers and the body are all covered.
        const QList<QByteArray> lines = request.raw.split('\n');
        int carrying = 0;
        for (const QByteArray& line : lines) {
            if (!line.contains(secret))
                continue;
            ++carrying;
            EXPECT_TRUE(line.startsWith("Authorization: Bearer ") || line.startsWith("x-goog-api-key: ") ||
                        line.startsWith("x-api-key: "))
                << line.constData();
        }
        // Exactly one line carries the key. This also proves that the search can find it, without
        // which the checks for its absence would say little.
        EXPECT_EQ(carrying, 1);
        // The state is known to be failed at this point, so there is an error text to look into.
        EXPECT_FALSE(view.state().translationError()->contains(kKey));
        for (const QString& line : f.logLines())
            EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
        // `findChildren` goes through all levels below the view, so labels inside nested widgets
        // are checked too.
        for (const QLabel* label : view.findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(kKey)) << label->text().toStdString();
        // Tooltips are visible to the user as well and can belong to any kind of widget, hence the
        // wider type.
        for (const QWidget* widget : view.findChildren<QWidget*>())
            EXPECT_FALSE(widget->toolTip().contains(kKey));
    }
}

}  // namespace
