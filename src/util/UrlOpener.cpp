/*
 * Sends an address to the installed opener or, with none, to the system. OpenWeb passes text
 * through WebUrl first; Open applies no such test.
 */
#include "util/UrlOpener.h"

#include <QDesktopServices>

#include "util/log.h"

namespace {
UrlOpener::Opener &Installed()
{
    static UrlOpener::Opener opener;
    return opener;
}
} // namespace

bool UrlOpener::Open(const QUrl &url)
{
    if (Installed())
        return Installed()(url);
    return QDesktopServices::openUrl(url);
}

QUrl UrlOpener::WebUrl(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // Text such as "host/page" has no scheme, counts as relative and gives the empty QUrl that
    // OpenWeb refuses.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    return url;
}

bool UrlOpener::OpenWeb(const QString &address)
{
    const QUrl url = WebUrl(address);
    if (url.isEmpty()) {
        // The address itself is left out: it is the device's text.
        LogWarning("refused a web address that is not http or https");
        return false;
    }
    return Open(url);
}

void UrlOpener::SetOpener(Opener opener)
{
    Installed() = std::move(opener);
}
