#ifndef WEBLOGINMODULE_H
#define WEBLOGINMODULE_H

#include <QString>
#include <QUrl>
#include <QtPlugin>

class QDialog;
class QWidget;

// What the web login module (src/weblogin/) offers the program: the one part
// that links Qt WebEngine, loaded through WebLogin when a login first opens.
// Shared by both sides, so it holds inline code only.
class WebLoginModule
{
public:
    virtual ~WebLoginModule() = default;

    // A service's login page at url, an address IsWebAddress admits (an empty
    // one loads nothing). The dialog closes by itself, accepted, once a page
    // carries the service's success marker, and then its "success" property
    // is true.
    virtual QDialog *MakeDialog(QWidget *parent, const QUrl &url) = 0;

    // Only web pages are shown; the address comes from the device.
    static bool IsWebAddress(const QUrl &url)
    {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && !url.host().isEmpty() && (scheme == "https" || scheme == "http");
    }
};

#define RYN_WEBLOGIN_IID "com.quillmer.Ryn.WebLoginModule/1.0"
Q_DECLARE_INTERFACE(WebLoginModule, RYN_WEBLOGIN_IID)

#endif // WEBLOGINMODULE_H
