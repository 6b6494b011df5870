/*
 * Plays a whole web login: a pressed service tile asks a made-up device for a page, the login
 * dialog supplies name and password, and a real web view then loads a page from a small local HTTP
 * server. The device keeps answering with the login address until it has received a user name, and
 * afterwards returns a list with one track. Each row checks the dialogs raised, the exact requests
 * sent and the entries of the last page.
 */
#include <QtTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "dialog/WebLogin.h"
#include "support/IServiceTestUtil.h"
#include "support/TestPageHost.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"

using namespace DelegateTestUtil;
using namespace IServiceTestUtil;

namespace {

// A service's login pages on loopback: /oauth/ok carries the success marker,
// anything else does not.
class LoginPages : public QObject
{
public:
    LoginPages()
    {
        // No port is given, so the system picks a free one; Url() reads it back.
        m_Server.listen(QHostAddress::LocalHost);
        connect(&m_Server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_Server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                    // The request line is split at its blanks: "GET /oauth/ok HTTP/1.1" gives
                    // "/oauth/ok" as part 1.
                    const QByteArray path = socket->readAll().split(' ').value(1);
                    const QByteArray body = path == "/oauth/ok" ? "<html><body><pre>[\"success\"]</pre></body></html>"
                                                                : "<html><body><p>Sign in</p></body></html>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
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

} // namespace

// The web login of an Airable service, with a real web view from the module
// built beside the program.
class TestX11IServiceWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // The module folder is static and would otherwise carry over from one row to the next.
    void cleanup() { WebLogin::SetModuleFolder(QString()); }
    void webLogin_data();
    void webLogin();
};

void TestX11IServiceWindow::webLogin_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("closeIt");
    QTest::addColumn<bool>("firstPage");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the page reports success") << "/oauth/ok" << false << true << true << "WebEngineViewDialog";
    QTest::newRow("closed without success") << "/oauth/form" << true << false << true << "WebEngineViewDialog";
    QTest::newRow("no web login module") << "/oauth/ok" << false << false << false
                                         << "CommonDialog:The web login is not installed";
}

void TestX11IServiceWindow::webLogin()
{
    QFETCH(QString, path);
    QFETCH(bool, closeIt);
    QFETCH(bool, firstPage);
    QFETCH(bool, installed);
    QFETCH(QString, shown);

    QTemporaryDir empty;
    // An empty folder holds no module, which gives the row without a web login.
    WebLogin::SetModuleFolder(installed ? QString(RYN_MODULE_DIR) : empty.path());
    LoginPages pages;
    TestDevice device;
    device.SetDefaultReply(Ok());
    device.SetReply("Airable", "Auth", Ok());
    bool loggedIn = false;
    device.SetHandler("Airable", "Url", [&](const CJsonNode &request) {
        QString user;
        // The name arrives with the second Url request; from then on the handler no longer asks
        // for a login.
        if (request.GetString("User", user)) {
            loggedIn = true;
            return Ok();
        }
        if (!loggedIn)
            return QString("{\"success\":true,\"Login\":true,\"User\":\"\",\"Pass\":\"\",\"Url\":\"%1\"}")
                .arg(pages.Url(path))
                .toUtf8();
        return PageReply({Item(4, "Track one")});
    });

    TestPageHost host;
    IServiceWindow *grid = new IServiceWindow(&host, device.Addr(), 3);
    Page::TakeOver(grid, &host);
    DialogStandIn dialogs;
    dialogs.On("LoginDialog", Login("me", "pw"));
    dialogs.On("WebEngineViewDialog", [closeIt](QDialog *dialog) {
        // The short time is the user closing the view. The long one is only a limit, as the
        // success page should close the view well before 20 seconds.
        QTimer::singleShot(closeIt ? 1500 : 20000, dialog, &QDialog::reject);
        return dialog->exec();
    });
    grid->SetServiceList({Json("{\"Type\":6,\"Name\":\"Deezer\"}")});
    PressTile(grid, 0);

    QCOMPARE(dialogs.seen, (QStringList{"LoginDialog", shown}));
    QStringList expected{
        "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Auth\",\"Type\":6}", "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":6}",
        "{\"User\":\"me\",\"Pass\":\"pw\",\"Type\":6,\"SaveAuth\":true,\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\"}"};
    // Only a reported success makes the window ask for the address again, and that request brings
    // the track list.
    if (firstPage)
        expected << "{\"Cmd0\":\"Airable\",\"Cmd1\":\"Url\",\"Type\":6}";
    QCOMPARE(device.Bodies(), expected);
    IServiceWindow *page = host.Last<IServiceWindow>();
    QVERIFY(page);
    // Without success the page stays empty.
    QCOMPARE(Titles(page), firstPage ? QStringList{"Track one"} : QStringList());
}

QTEST_MAIN(TestX11IServiceWindow)
#include "tst_x11_iservicewindow.moc"
