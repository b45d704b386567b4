#pragma once

#include "platform/network/Network.h"

#include <QByteArray>
#include <QString>

// An https URL taken apart for a request.
struct HttpsUrl {
    QString text;     // the whole URL, normalised
    QByteArray host;  // a name in ASCII form, or an address without brackets
    bool isIpLiteral = false;
    quint16 port = 443;
    QByteArray target;      // path and query, percent-encoded, starting with "/"
    QByteArray hostHeader;  // the Host header's value: the host, with the port when not 443
};

// The URL when it is a well-formed https URL with a host and no user name or password; an
// error of kind unsupportedScheme for any other scheme, invalidRequest for anything else.
Result<HttpsUrl, NetworkError> parseHttpsUrl(const QString& url);

// The URL a redirect's Location names, read against the URL that answered.
QString resolveRedirect(const QString& base, const QByteArray& location);

// One path segment for a URL built from values: every byte outside the unreserved set
// (letters, digits, "-", ".", "_", "~") percent-encoded, so "/", "?" and "#" stay data.
QString percentEncodePathSegment(const QString& segment);
