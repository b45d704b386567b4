#pragma once

#include "net/HttpsUrl.h"

// The bytes of one HTTP/1.1 request: the request line, the client's own headers (Host,
// User-Agent, Accept-Encoding, Connection: close, Content-Encoding for a compressed body,
// Content-Length when there is a body or the method usually carries one), the caller's
// headers, a blank line and the body (gzip-compressed when asked).
// Refused (invalidRequest): a method that is not an HTTP token, a header name that is not a
// token, a header value holding CR, LF or NUL, and a caller header that the client writes
// itself (Host, Content-Length, Transfer-Encoding, Connection, Content-Encoding).
Result<QByteArray, NetworkError> serializeRequest(const NetworkRequest& request, const HttpsUrl& url,
                                                  const QByteArray& userAgent);

// The data gzip-compressed (RFC 1952).
QByteArray gzipCompress(const QByteArray& data);
