/*
 * Makes the login dialog and hands it out as a plain QDialog with the given parent.
 */
#include "weblogin/WebLoginPlugin.h"

#include "weblogin/WebEngineViewDialog.h"

QDialog *WebLoginPlugin::MakeDialog(QWidget *parent, const QUrl &url)
{
    return new WebEngineViewDialog(parent, url);
}
