/*
 * Shows a web page in a child view and watches for the login to succeed. Each finished load asks
 * the page for its HTML, which arrives later and goes through the html signal to SlotHandleHTML;
 * that slot accepts the dialog when it finds the marker and otherwise leaves it open for the next
 * load.
 */
#include "weblogin/WebEngineViewDialog.h"

#include <QPointer>
#include <QResizeEvent>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "dialog/WebLoginModule.h"

WebEngineViewDialog::WebEngineViewDialog(QWidget *parent, const QUrl &url)
    : QDialog(parent)
{
    setObjectName("WebEngineViewDialog");
    resize(400, 300);
    setWindowTitle(QString());
    setStyleSheet("QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}\n");

    m_pView = new QWebEngineView(this);
    m_pView->setObjectName("view");
    m_pView->resize(width(), height());
    // The program has refused (and logged) any other address already.
    if (WebLoginModule::IsWebAddress(url))
        m_pView->load(url);
    m_pView->show();

    connect(m_pView, &QWebEngineView::loadFinished, this, &WebEngineViewDialog::SlotLoadFinished);
    connect(this, &WebEngineViewDialog::html, this, &WebEngineViewDialog::SlotHandleHTML);
}

WebEngineViewDialog::~WebEngineViewDialog()
{
    delete m_pView;
}

void WebEngineViewDialog::SlotLoadFinished(bool ok)
{
    // The HTML is looked at after a failed load too: only the marker decides.
    Q_UNUSED(ok)
    // The HTML arrives later; the dialog may be gone by then.
    QPointer<WebEngineViewDialog> self(this);
    m_pView->page()->toHtml([self](const QString &text) {
        if (self)
            emit self->html(text);
    });
}

void WebEngineViewDialog::SlotHandleHTML(QString html)
{
    // The bracket and quotes belong to the match, so the bare word success in a page's text does
    // not close the dialog.
    if (!html.contains("[\"success\""))
        return;
    m_bSuccess = true;
    accept();
}

void WebEngineViewDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The view stands in no layout, so it follows the dialog's size only through this call.
    if (m_pView)
        m_pView->resize(event->size());
}
