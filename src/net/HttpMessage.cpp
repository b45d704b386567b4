/*
 * Builds a request in two stages. serializeRequest first checks the method, the caller's headers
 * and the user agent and returns at the first one it refuses, before any output exists; then it
 * appends the parts in the order they go on the wire. The body is compressed ahead of the headers
 * because Content-Length must count the bytes really sent. gzipCompress does its work in a single
 * zlib call.
 */
#include "net/HttpMessage.h"

#include <zlib.h>

#include <array>

namespace {

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// A line break would end the header early and turn the rest of the value into a line of its own.
// An empty value passes, and so do non-ASCII bytes.
bool isSafeValue(const QByteArray& value)
{
    for (char c : value) {
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

// A second copy of one of these could contradict what is written below about the host, the body's
// length or its coding. The comparison ignores case, so "content-length" is refused too.
constexpr std::array kClientHeaders = {QByteArrayView("Host"), QByteArrayView("Content-Length"),
                                       QByteArrayView("Transfer-Encoding"), QByteArrayView("Connection"),
                                       QByteArrayView("Content-Encoding")};

NetworkError invalid(const QString& why)
{
    return NetworkError{NetworkErrorKind::invalidRequest, why};
}

}  // namespace

Result<QByteArray, NetworkError> serializeRequest(const NetworkRequest& request, const HttpsUrl& url,
                                                  const QByteArray& userAgent)
{
    if (!isToken(request.method))
        return invalid(QStringLiteral("invalid request method"));
    for (const HttpHeader& header : request.headers) {
        if (!isToken(header.name))
            return invalid(
                QStringLiteral("invalid header name \"%1\"").arg(QString::fromLatin1(header.name)));
        if (!isSafeValue(header.value)) {
            return invalid(QStringLiteral("the value of header \"%1\" holds a line break or a NUL")
                               .arg(QString::fromLatin1(header.name)));
        }
        for (QByteArrayView reserved : kClientHeaders) {
            if (header.name.compare(reserved, Qt::CaseInsensitive) == 0) {
                return invalid(QStringLiteral("the header \"%1\" is written by the client")
                                   .arg(QString::fromLatin1(header.name)));
            }
        }
    }
    if (!isSafeValue(userAgent))
        return invalid(QStringLiteral("invalid user agent"));

    const QByteArray body = request.compressBody ? gzipCompress(request.body) : request.body;
    // An empty POST still says "Content-Length: 0", while an empty uncompressed GET sends no
    // length. With compression the body is never empty, since gzip turns zero bytes into a header
    // and a trailer.
    const bool carriesBody =
        !body.isEmpty() || request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    QByteArray out;
    out.reserve(256 + body.size());
    out += request.method + ' ' + url.target + " HTTP/1.1\r\n";
    out += "Host: " + url.hostHeader + "\r\n";
    out += "User-Agent: " + userAgent + "\r\n";
    out += "Accept-Encoding: gzip, deflate\r\n";
    out += "Connection: close\r\n";
    if (request.compressBody)
        out += "Content-Encoding: gzip\r\n";
    if (carriesBody)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const HttpHeader& header : request.headers)
        out += header.name + ": " + header.value + "\r\n";
    out += "\r\n";
    out += body;
    return out;
}

QByteArray gzipCompress(const QByteArray& data)
{
    z_stream stream{};
    // 15 window bits plus 16: a gzip header and trailer around the deflate stream.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound is the worst case for this stream's settings, so one deflate call with Z_FINISH
    // has room to finish and no output loop is needed. It must come after deflateInit2.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    // Any other status means an unfinished stream, which is dropped. An empty result can only mean
    // failure, as even empty input gives some output.
    return status == Z_STREAM_END ? out : QByteArray();
}
