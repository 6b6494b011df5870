#ifndef WEBLOGINPLUGIN_H
#define WEBLOGINPLUGIN_H

#include <QObject>

#include "dialog/WebLoginModule.h"

// The root object of the web login module, which QPluginLoader hands the
// program.
class WebLoginPlugin : public QObject, public WebLoginModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RYN_WEBLOGIN_IID)
    Q_INTERFACES(WebLoginModule)
public:
    QDialog *MakeDialog(QWidget *parent, const QUrl &url) override;
};

#endif // WEBLOGINPLUGIN_H
