#ifndef COVERQUEUE_H
#define COVERQUEUE_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "network/CoverOrigin.h"

class QNetworkAccessManager;
class QNetworkReply;
class TCPClient;

// Fetches row covers in the background, so that no cover waits behind
// another and no query waits behind the covers: up to kMaxInFlight
// requests per device at a time, the rest in the order asked. One queue
// serves every client, so the limit holds per device however many pages
// ask. A path asked again while it is pending is fetched once; each asker
// is answered through its client's SigRespCoverArt(path, nIndex, mode).
class CoverQueue : public QObject
{
    Q_OBJECT
public:
    static const int kMaxInFlight = 6;

    // nullptr without an application object.
    static CoverQueue *Instance();
    // The queue when one was made and is still there, else nullptr.
    static CoverQueue *Existing();

    void Add(TCPClient *client, const QString &url, const QString &path, int nIndex, int mode, int timeout,
             const CoverOrigin &origin);
    // Drops every waiting and in-flight cover of the client; none of them
    // is answered any more.
    void Abort(const TCPClient *client);
    int Pending(const TCPClient *client) const;
    // Nothing on the wire and nothing waiting that is still wanted.
    bool IsIdle() const;
    // Looks again at covers held back for rows off screen: a view calls it
    // when it has scrolled.
    static void Resume();
    // Abort for a client that goes away.
    void Forget(const TCPClient *client);

private:
    struct Waiter
    {
        QPointer<TCPClient> client;
        const TCPClient *key;
        int epoch;
        int nIndex;
        int mode;
        CoverOrigin origin;
    };
    struct Job
    {
        QString url;
        QString path;
        QString device;
        int timeout = 0;
        QList<Waiter> waiters;
        QNetworkReply *reply = nullptr;
    };

    explicit CoverQueue(QObject *parent);
    ~CoverQueue() override;

    void Pump();
    void Start(Job *job);
    void Finished(Job *job);
    void Stop(Job *job);
    bool Answers(const Waiter &waiter) const;

    QNetworkAccessManager *m_pManager;
    QList<Job *> m_Jobs;                    // waiting and in flight, in the order asked
    QHash<QString, int> m_InFlight;         // by device (host:port)
    QHash<const TCPClient *, int> m_Epochs; // bumped by each Abort
    bool m_bPumping = false;
    bool m_bPumpAgain = false;
};

#endif // COVERQUEUE_H
