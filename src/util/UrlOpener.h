#ifndef URLOPENER_H
#define URLOPENER_H

#include <functional>

#include <QString>
#include <QUrl>

// The one way production code hands an address to the system web browser.
// Open() calls QDesktopServices::openUrl unless a test has installed its own
// opener, which gets the address instead:
//
//   QList<QUrl> opened;
//   UrlOpener::ScopedOpener opener([&](const QUrl &url) { opened << url; return true; });
class UrlOpener
{
public:
    using Opener = std::function<bool(const QUrl &)>;

    static bool Open(const QUrl &url);

    // An address that came from a device: parsed tolerantly and opened only
    // when it is an absolute http or https address with a host. Anything else
    // (file:, script or custom schemes, relative text) is refused with false.
    static bool OpenWeb(const QString &address);
    static QUrl WebUrl(const QString &address);

    // An empty opener restores the system browser.
    static void SetOpener(Opener opener);

    class ScopedOpener
    {
    public:
        explicit ScopedOpener(Opener opener) { SetOpener(std::move(opener)); }
        ~ScopedOpener() { SetOpener(nullptr); }
        ScopedOpener(const ScopedOpener &) = delete;
        ScopedOpener &operator=(const ScopedOpener &) = delete;
    };

private:
    UrlOpener() = delete;
};

#endif // URLOPENER_H
