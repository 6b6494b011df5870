/*
 * Drives the web login dialog against an HTTP server living in the same process, and checks how
 * the dialog closes, which addresses it loads and what is shown when its module cannot be used.
 * Server and browser view share the event loop that exec() runs, so the pages are answered while
 * the test waits there. The module folder is state shared by all tests: WebLogin::Make depends on
 * the folder set last, and cleanup() puts the real one back. The sandbox test works on the process
 * environment instead and restores it before its checks.
 */
#include <QtTest>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "dialog/CommonDialog.h"
#include "dialog/WebLogin.h"
#include "support/TestUtil.h"

// A login service on loopback: /ok shows the success marker, /later redirects
// to it, /plain never shows it.
class LoginPages : public QObject
{
public:
    LoginPages()
    {
        // With no port given, the system picks a free one; Url() reads it back, so parallel runs
        // do not collide.
        m_Server.listen(QHostAddress::LocalHost);
        connect(&m_Server, &QTcpServer::newConnection, this, [this]() {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied until it gives null.
            while (QTcpSocket *socket = m_Server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                    const QByteArray head = socket->readAll();
                    // "GET /ok HTTP/1.1" splits at the blanks, and part 1 is "/ok". Without a
                    // second part value(1) is empty, which gets the plain page.
                    const QByteArray path = head.split(' ').value(1);
                    QByteArray reply;
                    if (path == "/later") {
                        reply = "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n";
                    } else {
                        // The plain page holds the word "success" too, so a dialog that looked for
                        // the bare word would fail the "no marker" row.
                        const QByteArray body = path == "/ok"
                                                    ? "<html><body><pre>[\"success\",\"logged in\"]</pre></body></html>"
                                                    : "<html><body><p>Sign in</p><p>success</p></body></html>";
                        // The connection stays open after the reply, so only this length tells the
                        // browser where the body ends.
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

// The dialog comes from the web login module built beside the program, as
// the program loads it.
class TestWebEngineViewDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestUtil::IsolateStandardPaths();
        WebLogin::SetModuleFolder(RYN_MODULE_DIR);
    }
    // Runs after each data row, failed ones included; withoutModule() leaves the folder pointing
    // at a temporary one that is already deleted.
    void cleanup() { WebLogin::SetModuleFolder(RYN_MODULE_DIR); }

    void closesOnMarker_data();
    void closesOnMarker();
    void onlyWebPages();
    void withoutModule_data();
    void withoutModule();
    void sandboxOffOnlyAsRoot();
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
    const std::unique_ptr<QDialog> dialog = WebLogin::Make(nullptr, pages.Url(path));
    // The class is compared by name, as its type belongs to the module and no header here declares
    // it. A fallback CommonDialog would fail at this point.
    QCOMPARE(dialog->metaObject()->className(), "WebEngineViewDialog");
    QCOMPARE(dialog->windowTitle(), QString());
    QWidget *view = dialog->findChild<QWidget *>("view");
    QVERIFY(view);
    QSignalSpy html(dialog.get(), SIGNAL(html(QString)));
    // Without the marker the dialog stays open until the user closes it.
    if (!success)
        connect(dialog.get(), SIGNAL(html(QString)), dialog.get(), SLOT(reject()), Qt::QueuedConnection);
    // The dialog is the timer's context, so a pending timer dies with it. If it fires in a marker
    // row, exec() gives 0 and the row fails instead of hanging.
    QTimer::singleShot(20000, dialog.get(), &QDialog::reject); // safety net
    QCOMPARE(view->size(), QSize(400, 300));
    dialog->resize(500, 420); // reaches the view when the dialog is shown
    QCOMPARE(dialog->exec(), success ? 1 : 0);
    QCOMPARE(WebLogin::Succeeded(*dialog), success);
    // A lower bound only: how often the page text is reported is not fixed.
    QVERIFY(html.count() >= 1);
    QCOMPARE(view->size(), QSize(500, 420));
}

void TestWebEngineViewDialog::onlyWebPages()
{
    TestUtil::ClearLog();
    const std::unique_ptr<QDialog> dialog = WebLogin::Make(nullptr, "file:///etc/hostname");
    QWidget *view = dialog->findChild<QWidget *>("view");
    QVERIFY(view);
    // A refused address still gives a dialog with a view; the view just has nothing to load, and
    // the refusal is one log line.
    QVERIFY(view->property("url").toUrl().isEmpty());
    QCOMPARE(TestUtil::LogLines().size(), 1);
    QVERIFY(!WebLogin::IsWebAddress(QUrl("javascript:alert(1)")));
    QVERIFY(WebLogin::IsWebAddress(QUrl("https://login.example.org/oauth?x=1")));
}

void TestWebEngineViewDialog::withoutModule_data()
{
    QTest::addColumn<QByteArray>("file");
    // A null array means that no file is written at all, which is why the test asks isNull() and
    // not isEmpty().
    QTest::newRow("no module") << QByteArray();
    QTest::newRow("not a module") << QByteArray("not a shared object");
}

// The message takes the dialog's place; the login does not succeed, even
// when the message is confirmed.
void TestWebEngineViewDialog::withoutModule()
{
    QFETCH(QByteArray, file);
    QTemporaryDir folder;
    if (!file.isNull()) {
        // Closed at the end of this block, so the bytes are on disk before Make looks for the
        // module.
        QFile module(folder.filePath(WebLogin::kModuleName));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(file);
    }
    WebLogin::SetModuleFolder(folder.path());
    LoginPages pages;
    const std::unique_ptr<QDialog> dialog = WebLogin::Make(nullptr, pages.Url("/ok"));
    QVERIFY(qobject_cast<CommonDialog *>(dialog.get()));
    QCOMPARE(dialog->findChild<QLabel *>("labelContent")->text(), QString("The web login is not installed"));
    // Sets the result to Accepted without exec(), so Succeeded cannot rest on the result code
    // alone.
    dialog->accept();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!WebLogin::Succeeded(*dialog));
}

// The engine refuses to start as root with its sandbox: only then is it
// turned off, and said so once in the log.
void TestWebEngineViewDialog::sandboxOffOnlyAsRoot()
{
    const char *const name = "QTWEBENGINE_DISABLE_SANDBOX";
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    qunsetenv(name);
    TestUtil::ClearLog();
    WebLogin::KeepEngineStartable(false);
    const bool setAsUser = qEnvironmentVariableIsSet(name);
    const QStringList userLog = TestUtil::LogLines();
    WebLogin::KeepEngineStartable(true);
    // The second call finds the variable set and must not log again; the single line in rootLog
    // proves it.
    WebLogin::KeepEngineStartable(true);
    const QByteArray asRoot = qgetenv(name);
    const QStringList rootLog = TestUtil::LogLines();
    // Restored before the checks, because a failing one returns at once and would leave the
    // changed environment behind.
    if (wasSet)
        qputenv(name, was);
    else
        qunsetenv(name);
    QVERIFY(!setAsUser);
    QCOMPARE(userLog, QStringList());
    QCOMPARE(asRoot, QByteArray("1"));
    QCOMPARE(rootLog.size(), 1);
    QVERIFY2(rootLog.first().contains("as root"), qPrintable(rootLog.first()));
}

QTEST_MAIN(TestWebEngineViewDialog)
#include "tst_x11_webengineviewdialog.moc"
