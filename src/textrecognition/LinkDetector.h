#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The schemes of links that the text popover opens.
const QStringList& directLinkSchemes();

// The link in a recognised text: the whole trimmed text when it is a URL of one of the direct
// schemes, else the first link found in it: a URL of a direct scheme, a host beginning with
// "www." (as http) or an e-mail address (as mailto). Text read off the screen never yields a
// link of any other scheme (a file or a custom handler), whatever it says.
std::optional<QUrl> detectedLink(const std::optional<QString>& text);

// The text on one line (line feeds, then carriage returns, each a blank), cut to 140
// user-perceived characters with "…" after a longer one.
QString previewText(const std::optional<QString>& text);
