#ifndef WEBENGINEVIEWDIALOG_H
#define WEBENGINEVIEWDIALOG_H

#include <QDialog>
#include <QUrl>

class QWebEngineView;

// A service's web login page, made by the web login module. The dialog
// closes by itself (result 1) once a loaded page's HTML carries the service's
// success marker. The view is the child named "view".
class WebEngineViewDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool success READ IsSuccess)
public:
    // Loads url only when it is a web address.
    WebEngineViewDialog(QWidget *parent, const QUrl &url);
    ~WebEngineViewDialog() override;

    bool IsSuccess() const { return m_bSuccess; }

signals:
    void html(QString html);

public slots:
    void SlotLoadFinished(bool ok);
    void SlotHandleHTML(QString html);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_bSuccess = false;
    QWebEngineView *m_pView = nullptr;
};

#endif // WEBENGINEVIEWDIALOG_H
