/*
 * Checks URLs and takes them apart for a request, and builds URLs from redirects and path
 * segments. parseHttpsUrl rejects what may not be requested first, then fills an HttpsUrl field by
 * field; later fields derive from the host and port already stored. The functions share no state.
 */
#include "net/HttpsUrl.h"

#include <QUrl>

#include <arpa/inet.h>

namespace {

NetworkError httpsUrlInvalid(const QString& why)
{
    return NetworkError{NetworkErrorKind::invalidRequest, why};
}

bool isAddress(const QByteArray& host)
{
    unsigned char buffer[sizeof(struct in6_addr)];
    return inet_pton(AF_INET, host.constData(), buffer) == 1 ||
           inet_pton(AF_INET6, host.constData(), buffer) == 1;
}

}  // namespace

Result<HttpsUrl, NetworkError> parseHttpsUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return httpsUrlInvalid(QStringLiteral("invalid URL: %1").arg(url.errorString()));
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        return NetworkError{NetworkErrorKind::unsupportedScheme,
                            QStringLiteral("only https URLs are allowed, not \"%1\"")
                                .arg(url.scheme().isEmpty() ? text : url.scheme())};
    }
    if (!url.userInfo().isEmpty())
        return httpsUrlInvalid(QStringLiteral("a URL with a user name or password is not allowed"));
    HttpsUrl out;
    // The fully encoded host is ASCII, so toLatin1() loses nothing.
    out.host = url.host(QUrl::FullyEncoded).toLatin1();
    if (out.host.isEmpty())
        return httpsUrlInvalid(QStringLiteral("the URL has no host"));
    const int port = url.port(443);
    if (port <= 0 || port > 65535)
        return httpsUrlInvalid(QStringLiteral("invalid port in URL"));
    out.port = quint16(port);
    out.isIpLiteral = isAddress(out.host);
    const bool ipv6 = out.host.contains(':');
    // An IPv6 address needs its brackets back, or its colons would run into the port's: "::1" with
    // port 8443 becomes "[::1]:8443".
    out.hostHeader = ipv6 ? '[' + out.host + ']' : out.host;
    if (out.port != 443)
        out.hostHeader += ':' + QByteArray::number(out.port);
    out.target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (out.target.isEmpty())
        out.target = "/";
    else if (!out.target.startsWith('/'))
        out.target.prepend('/');
    out.text = url.toString(QUrl::FullyEncoded);
    return out;
}

QString resolveRedirect(const QString& base, const QByteArray& location)
{
    return QUrl(base).resolved(QUrl::fromEncoded(location.trimmed())).toString(QUrl::FullyEncoded);
}

QString percentEncodePathSegment(const QString& segment)
{
    return QString::fromLatin1(segment.toUtf8().toPercentEncoding());
}
