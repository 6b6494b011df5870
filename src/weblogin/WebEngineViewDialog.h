#ifndef WEBENGINEVIEWDIALOG_H
#define WEBENGINEVIEWDIALOG_H

#include <QDialog>
#include <QString>

class QWebEngineView;

// A service's web login page. The dialog closes by itself (result 1) once a
// loaded page's HTML carries the service's success marker.
class WebEngineViewDialog : public QDialog
{
    Q_OBJECT
public:
    WebEngineViewDialog(QWidget *parent, QString url);
    ~WebEngineViewDialog() override;

    bool IsSuccess() const { return m_bSuccess; }
    QWebEngineView *GetView() const { return m_pView; }

    // Only web pages are shown; the address comes from the device.
    static bool IsWebAddress(const QUrl &url);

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
