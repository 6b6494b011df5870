#include <QtTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>

#include "dialog/WebEngineViewDialog.h"
#include "support/TestUtil.h"

// A login service on loopback: /ok shows the success marker, /later redirects
// to it, /plain never shows it.
class LoginPages : public QObject
{
public:
    LoginPages()
    {
        m_Server.listen(QHostAddress::LocalHost);
        connect(&m_Server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_Server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                    const QByteArray head = socket->readAll();
                    const QByteArray path = head.split(' ').value(1);
                    QByteArray reply;
                    if (path == "/later") {
                        reply = "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n";
                    } else {
                        const QByteArray body = path == "/ok"
                                                    ? "<html><body><pre>[\"success\",\"logged in\"]</pre></body></html>"
                                                    : "<html><body><p>Sign in</p><p>success</p></body></html>";
                        reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                + QByteArray::number(body.size()) + "\r\n\r\n" + body;
                    }
                    socket->write(reply);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Url(const QString &path) const
    {
        return QString("http://127.0.0.1:%1%2").arg(m_Server.serverPort()).arg(path);
    }

private:
    QTcpServer m_Server;
};

class TestWebEngineViewDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void closesOnMarker_data();
    void closesOnMarker();
    void onlyWebPages();
};

void TestWebEngineViewDialog::closesOnMarker_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("success");
    QTest::newRow("marker") << "/ok" << true;
    QTest::newRow("marker after a redirect") << "/later" << true;
    QTest::newRow("no marker") << "/plain" << false;
}

void TestWebEngineViewDialog::closesOnMarker()
{
    QFETCH(QString, path);
    QFETCH(bool, success);
    LoginPages pages;
    WebEngineViewDialog dialog(nullptr, pages.Url(path));
    QCOMPARE(dialog.windowTitle(), QString());
    QSignalSpy html(&dialog, &WebEngineViewDialog::html);
    // Without the marker the dialog stays open until the user closes it.
    connect(&dialog, &WebEngineViewDialog::html, &dialog, [&]() {
        if (!success)
            QTimer::singleShot(0, &dialog, &QDialog::reject);
    });
    QTimer::singleShot(20000, &dialog, &QDialog::reject); // safety net
    QCOMPARE(dialog.GetView()->size(), QSize(400, 300));
    dialog.resize(500, 420); // reaches the view when the dialog is shown
    QCOMPARE(dialog.exec(), success ? 1 : 0);
    QCOMPARE(dialog.IsSuccess(), success);
    QVERIFY(html.count() >= 1);
    QCOMPARE(dialog.GetView()->size(), QSize(500, 420));
}

void TestWebEngineViewDialog::onlyWebPages()
{
    TestUtil::ClearLog();
    WebEngineViewDialog dialog(nullptr, "file:///etc/hostname");
    QVERIFY(dialog.GetView()->url().isEmpty());
    QCOMPARE(TestUtil::LogLines().size(), 1);
    QVERIFY(!WebEngineViewDialog::IsWebAddress(QUrl("javascript:alert(1)")));
    QVERIFY(WebEngineViewDialog::IsWebAddress(QUrl("https://login.example.org/oauth?x=1")));
}

QTEST_MAIN(TestWebEngineViewDialog)
#include "tst_x11_webengineviewdialog.moc"
