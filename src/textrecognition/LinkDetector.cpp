/*
 * Finds at most one link in a text and prepares the text's one-line preview. Detection tries the
 * whole text first and then searches inside it; either way the result has to pass the same scheme
 * check before it is returned.
 */
#include "textrecognition/LinkDetector.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

constexpr int kPreviewLength = 140;

bool isDirect(const QUrl& url)
{
    return url.isValid() && !url.scheme().isEmpty() && directLinkSchemes().contains(url.scheme().toLower());
}

// What a link found inside running text does not end with.
QString withoutTrailingPunctuation(QString text)
{
    // Strips repeatedly, so "a/b)." loses the full stop and then the bracket.
    while (!text.isEmpty() && QStringLiteral(".,;:!?)]}'\"").contains(text.back()))
        text.chop(1);
    return text;
}

}  // namespace

const QStringList& directLinkSchemes()
{
    static const QStringList schemes = {QStringLiteral("http"),   QStringLiteral("https"),
                                        QStringLiteral("mailto"), QStringLiteral("tel"),
                                        QStringLiteral("sms"),    QStringLiteral("ftp")};
    return schemes;
}

std::optional<QUrl> detectedLink(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (!trimmed.contains(QRegularExpression(QStringLiteral("\\s")))) {
        // Strict mode rejects malformed input instead of repairing it.
        const QUrl whole(trimmed, QUrl::StrictMode);
        if (isDirect(whole))
            return whole;
    }
    // The first match of any kind, by its place in the text.
    static const QRegularExpression links(
        QStringLiteral("(?<url>\\b(?:https?|ftp)://[^\\s<>\"]+)"
                       "|(?<mailto>\\bmailto:[^\\s<>\"]+)"
                       "|(?<tel>\\b(?:tel|sms):\\+?[0-9][0-9().\\- ]*[0-9])"
                       "|(?<email>\\b[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}\\b)"
                       "|(?<www>\\bwww\\.[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+(?:[/?#][^\\s<>\"]*)?)"),
        QRegularExpression::CaseInsensitiveOption);
    // The earliest match wins; at the same place the order of the alternatives decides. The group
    // that captured something tells how to build the URL.
    const QRegularExpressionMatch match = links.match(*text);
    if (!match.hasMatch())
        return std::nullopt;
    QUrl url;
    if (!match.captured(u"url").isEmpty() || !match.captured(u"mailto").isEmpty())
        url = QUrl(withoutTrailingPunctuation(match.captured(0)), QUrl::TolerantMode);
    else if (!match.captured(u"tel").isEmpty())
        url = QUrl(match.captured(0).remove(u' '), QUrl::TolerantMode);
    else if (!match.captured(u"email").isEmpty())
        url = QUrl(QStringLiteral("mailto:") + match.captured(0), QUrl::TolerantMode);
    else
        url = QUrl(QStringLiteral("http://") + withoutTrailingPunctuation(match.captured(0)),
                   QUrl::TolerantMode);
    if (!isDirect(url))
        return std::nullopt;
    return url;
}

QString previewText(const std::optional<QString>& text)
{
    if (!text)
        return {};
    QString line = *text;
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    // Counting by grapheme keeps a letter and its combining marks together at the cut.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    int count = 0;
    while (graphemes.toNextBoundary() != -1) {
        // The 140th boundary ends the 140th character. The "…" is added only if something follows,
        // so a text of exactly 140 stays whole.
        if (++count == kPreviewLength) {
            const qsizetype end = graphemes.position();
            if (end < line.size())
                return line.left(end) + QChar(0x2026);
            break;
        }
    }
    return line;
}
