/*
 * Turns the raw bytes of a connection into one NetworkResponse. feed() hands bytes to llhttp,
 * whose callbacks collect headers in State and pass body bytes through BodyDecoder into the
 * response's body. When a callback fails it stores the error in State and returns -1 to stop the
 * parser, and check() then turns the parser's status and that stored error into the caller's
 * answer. The end of the message sets complete, after which the response can be taken.
 */
#include "net/ResponseReader.h"

#include <llhttp.h>
#include <zlib.h>

#include <array>

namespace {

NetworkError protocolError(const QString& why)
{
    return NetworkError{NetworkErrorKind::protocol, why};
}

// The body's decoder: identity, or zlib inflate for gzip and for deflate with or without its
// zlib wrapper (some servers send the raw stream).
class BodyDecoder {
public:
    enum class Coding { identity, gzip, deflate };

    BodyDecoder(QByteArray& out, qint64 cap) : m_out(&out), m_cap(cap) {}
    ~BodyDecoder()
    {
        if (m_zlibOpen)
            inflateEnd(&m_stream);
    }

    // Just records the coding. zlib is opened when body bytes arrive, since the form of a deflate
    // body can't be known before then.
    std::optional<NetworkError> start(Coding coding)
    {
        m_coding = coding;
        return std::nullopt;
    }

    std::optional<NetworkError> write(const char* data, std::size_t size)
    {
        if (m_coding == Coding::identity) {
            // Checked before appending, so the output never grows past the cap; a body of exactly
            // the cap is accepted.
            if (m_out->size() + qint64(size) > m_cap)
                return tooLarge();
            m_out->append(data, qsizetype(size));
            return std::nullopt;
        }
        if (m_ended)
            return std::nullopt;  // bytes after the compressed stream's end are ignored
        if (!m_zlibOpen) {
            // Raw or wrapped deflate is told apart by the first two bytes.
            m_pending.append(data, qsizetype(size));
            // A first piece of one byte is kept until the next one arrives. If none does, the
            // stream never ends and end() reports the body as incomplete.
            if (m_coding == Coding::deflate && m_pending.size() < 2)
                return std::nullopt;
            // 15 is the largest window; adding 16 makes zlib expect a gzip header, and a negative
            // value a raw stream with no header.
            int windowBits = 15 + 16;
            if (m_coding == Coding::deflate) {
                const auto b0 = quint8(m_pending[0]);
                const auto b1 = quint8(m_pending[1]);
                // A zlib header names the deflate method in its low four bits, and its two bytes,
                // read as one big-endian number, divide by 31. For 0x78 0x9c the low bits are 8
                // and 0x789c is 30876 = 31 * 996, so the stream is wrapped.
                const bool wrapped = (b0 & 0x0f) == Z_DEFLATED && ((b0 << 8) | b1) % 31 == 0;
                windowBits = wrapped ? 15 : -15;
            }
            if (inflateInit2(&m_stream, windowBits) != Z_OK)
                return protocolError(QStringLiteral("could not start decompressing the body"));
            m_zlibOpen = true;
            // The local copy keeps the held bytes alive while zlib reads them, and leaves
            // m_pending empty, as later writes go straight to inflateBytes().
            const QByteArray pending = std::exchange(m_pending, {});
            return inflateBytes(pending.constData(), std::size_t(pending.size()));
        }
        return inflateBytes(data, size);
    }

    std::optional<NetworkError> end()
    {
        if (m_coding == Coding::identity)
            return std::nullopt;
        // This also covers the answer to a HEAD request, which may name a coding although no body
        // follows.
        if (!m_zlibOpen && m_pending.isEmpty())
            return std::nullopt;  // an empty body with a coding
        if (!m_ended)
            return protocolError(QStringLiteral("the compressed body is incomplete"));
        return std::nullopt;
    }

private:
    std::optional<NetworkError> inflateBytes(const char* data, std::size_t size)
    {
        // zlib's pointer is not const, though it does not write to its input. It is set anew on
        // each call, because the caller's buffer need not outlive the previous one.
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_stream.avail_in = uInt(size);
        std::array<char, 16 * 1024> chunk;
        while (m_stream.avail_in > 0 && !m_ended) {
            m_stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            m_stream.avail_out = uInt(chunk.size());
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return protocolError(QStringLiteral("the compressed body is corrupt"));
            const std::size_t produced = chunk.size() - m_stream.avail_out;
            // The cap is applied per chunk of decompressed output, so a small body that expands
            // enormously is stopped with at most 16 KiB produced beyond what was kept.
            if (m_out->size() + qint64(produced) > m_cap)
                return tooLarge();
            m_out->append(chunk.data(), qsizetype(produced));
            // Z_BUF_ERROR means that no progress was possible, not that the data is bad; leaving
            // the loop then keeps it from spinning, and a later write can continue the stream.
            if (status == Z_STREAM_END)
                m_ended = true;
            else if (status == Z_BUF_ERROR && produced == 0)
                break;
        }
        return std::nullopt;
    }

    NetworkError tooLarge() const
    {
        return NetworkError{NetworkErrorKind::tooLarge,
                            QStringLiteral("the response body is larger than %1 bytes").arg(m_cap)};
    }

    QByteArray* m_out;
    qint64 m_cap;
    Coding m_coding = Coding::identity;
    z_stream m_stream{};
    // Set once inflateInit2 has succeeded; tells the destructor that inflateEnd is owed.
    bool m_zlibOpen = false;
    bool m_ended = false;
    QByteArray m_pending;
};

}  // namespace

// Must stay at one address, since the parser holds a pointer to it and the decoder one to
// response.body. cap and response are declared before decoder because its initialiser uses both,
// and members are built in declaration order.
struct ResponseReader::State {
    llhttp_t parser;
    llhttp_settings_t settings;
    qint64 headerBytes = 0;
    qint64 cap;
    bool headRequest;
    NetworkResponse response;
    QByteArray field;
    QByteArray value;
    BodyDecoder decoder{response.body, cap};
    std::optional<NetworkError> failure;
    bool complete = false;

    State(qint64 cap, bool headRequest) : cap(cap), headRequest(headRequest)
    {
        llhttp_settings_init(&settings);
        settings.on_status = [](llhttp_t* p, const char*, std::size_t length) {
            return self(p)->countHeader(length);
        };
        settings.on_header_field = [](llhttp_t* p, const char* at, std::size_t length) {
            State* s = self(p);
            // Appended rather than assigned: a name or value split between two feeds arrives in
            // pieces.
            s->field.append(at, qsizetype(length));
            return s->countHeader(length);
        };
        settings.on_header_value = [](llhttp_t* p, const char* at, std::size_t length) {
            State* s = self(p);
            s->value.append(at, qsizetype(length));
            return s->countHeader(length);
        };
        settings.on_header_value_complete = [](llhttp_t* p) {
            State* s = self(p);
            // The exchange empties both buffers, so the next header starts from nothing.
            s->response.headers.append(
                HttpHeader{std::exchange(s->field, {}), std::exchange(s->value, {}).trimmed()});
            return 0;
        };
        settings.on_headers_complete = [](llhttp_t* p) { return self(p)->headersComplete(); };
        settings.on_body = [](llhttp_t* p, const char* at, std::size_t length) {
            State* s = self(p);
            if (auto error = s->decoder.write(at, length)) {
                s->failure = std::move(error);
                return -1;
            }
            return 0;
        };
        settings.on_message_complete = [](llhttp_t* p) { return self(p)->messageComplete(); };
        llhttp_init(&parser, HTTP_RESPONSE, &settings);
        // Set after llhttp_init, which clears the parser; self() relies on it in each callback.
        parser.data = this;
    }

    static State* self(llhttp_t* parser) { return static_cast<State*>(parser->data); }

    // "ETag: x" counts 4 + 2 for the name and 1 + 2 for the value: 9 bytes, as on the wire with
    // its line end.
    int countHeader(std::size_t length)
    {
        // Each header line also takes its separator and line end.
        headerBytes += qint64(length) + 2;
        if (headerBytes > kMaximumHeaderBytes) {
            failure = NetworkError{
                NetworkErrorKind::tooLarge,
                QStringLiteral("the response headers are larger than %1 bytes").arg(kMaximumHeaderBytes)};
            return -1;
        }
        return 0;
    }

    int headersComplete()
    {
        response.status = parser.status_code;
        if (response.status < 200)
            return 0;
        // A missing header reads as empty and means identity. A list such as "gzip, br" matches no
        // branch and fails as unsupported.
        const QByteArray coding =
            response.header("Content-Encoding").value_or(QByteArray()).trimmed().toLower();
        BodyDecoder::Coding kind = BodyDecoder::Coding::identity;
        if (coding == "gzip" || coding == "x-gzip")
            kind = BodyDecoder::Coding::gzip;
        else if (coding == "deflate")
            kind = BodyDecoder::Coding::deflate;
        else if (!coding.isEmpty() && coding != "identity") {
            failure = protocolError(
                QStringLiteral("unsupported content encoding \"%1\"").arg(QString::fromLatin1(coding)));
            return -1;
        }
        (void)decoder.start(kind);
        // 1: no body follows (the answer to HEAD).
        return headRequest ? 1 : 0;
    }

    int messageComplete()
    {
        if (response.status < 200) {
            // An informational answer: the real one follows.
            response.headers.clear();
            // With a 100 before a 200, the 200 starts with no headers and a full header allowance;
            // returning 0 lets the parser go on to it in the same feed.
            headerBytes = 0;
            return 0;
        }
        if (auto error = decoder.end()) {
            failure = std::move(error);
            return -1;
        }
        complete = true;
        // Pausing stops llhttp at the end of this message, so bytes after it are not parsed as
        // another response.
        return HPE_PAUSED;
    }

    // The order matters. A complete response leaves the parser paused, which is not HPE_OK, so
    // complete is tested first; a stored failure comes next because it says more than llhttp's own
    // report of a failed callback.
    std::optional<NetworkError> check(llhttp_errno_t status)
    {
        if (complete)
            return std::nullopt;
        if (failure)
            return failure;
        if (status == HPE_OK)
            return std::nullopt;
        if (status == HPE_INVALID_EOF_STATE)
            return protocolError(QStringLiteral("the connection closed before the response was complete"));
        return protocolError(QStringLiteral("invalid HTTP response: %1")
                                 .arg(QString::fromUtf8(llhttp_get_error_reason(&parser))));
    }
};

ResponseReader::ResponseReader(qint64 maximumBodySize, bool headRequest)
    : m_state(std::make_unique<State>(maximumBodySize, headRequest))
{}

ResponseReader::~ResponseReader() = default;

std::optional<NetworkError> ResponseReader::feed(const char* data, std::size_t size)
{
    if (m_state->complete)
        return std::nullopt;
    return m_state->check(llhttp_execute(&m_state->parser, data, size));
}

std::optional<NetworkError> ResponseReader::finish()
{
    if (m_state->complete)
        return std::nullopt;
    // For a body that runs to the end of the connection, llhttp_finish is what calls
    // messageComplete(), so complete may become true here.
    if (auto error = m_state->check(llhttp_finish(&m_state->parser)))
        return error;
    // llhttp accepts an end between messages, for example when no byte ever arrived, but there is
    // still no response to give.
    if (!m_state->complete)
        return protocolError(QStringLiteral("the connection closed before the response was complete"));
    return std::nullopt;
}

bool ResponseReader::isComplete() const
{
    return m_state->complete;
}

// Moves the response out, so call it once, after isComplete() is true.
NetworkResponse ResponseReader::takeResponse()
{
    return std::move(m_state->response);
}
