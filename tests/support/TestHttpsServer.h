#ifndef TESTHTTPSSERVER_H
#define TESTHTTPSSERVER_H

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

// A small HTTPS server on loopback for the update check: GET only, one
// request per connection, answers scripted per path. Its certificate is
// signed by a throw-away test authority that a test trusts explicitly.
class TestHttpsServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit TestHttpsServer(QObject *parent = nullptr);
    ~TestHttpsServer() override;

    // Listens on an ephemeral port. The certificate names 127.0.0.1 and
    // localhost only, so any other loopback address fails the host check.
    bool Start(const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.1")));

    // "address:port" and the https URL of a path on this server.
    QString HostPort() const;
    QString Url(const QString &path) const;

    // Scripted answer for a path. cutAfter >= 0 sends the full length in
    // the header but only that many body bytes, then closes the connection,
    // or with holdOpen keeps it open without sending more.
    void SetRoute(const QString &path, const QByteArray &body, int status = 200, int cutAfter = -1,
                  bool holdOpen = false);

    // After SetRoute: the answer for path carries no Content-Length, its
    // body ends with the connection.
    void OmitLength(const QString &path) { m_Routes[path].withLength = false; }

    // Paths asked for, in order.
    QStringList RequestedPaths() const { return m_Requested; }

    // The test authority; TrustTestCa makes it the only one Qt trusts.
    static QList<QSslCertificate> CaCertificates();
    static void TrustTestCa();

protected:
    void incomingConnection(qintptr handle) override;

private:
    struct Route
    {
        int status = 404;
        QByteArray body;
        int cutAfter = -1;
        bool holdOpen = false;
        bool withLength = true;
    };

    // What is left to send on a connection.
    struct Sending
    {
        QByteArray body;
        int sent = 0;
        bool holdOpen = false;
    };

    void Answer(QSslSocket *socket);
    void SendMore(QSslSocket *socket);

    QHash<QString, Route> m_Routes;
    QHash<QSslSocket *, QByteArray> m_Pending;
    QHash<QSslSocket *, Sending> m_Sending;
    QStringList m_Requested;
    QSslCertificate m_Cert;
    QSslKey m_Key;
};

#endif // TESTHTTPSSERVER_H
