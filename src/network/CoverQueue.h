#ifndef COVERQUEUE_H
#define COVERQUEUE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

#include "network/CoverOrigin.h"
#include "network/ReplyBody.h"

class QNetworkAccessManager;
class QNetworkReply;

// Fetches row covers in the background, so that no cover waits behind
// another and no query waits behind the covers: up to kMaxInFlight
// requests per device at a time. One queue serves every client, so the
// limit holds per device however many pages ask. A path asked again while
// it is pending is fetched once; each asker is answered through its
// Asker::answer.
//
// The queue holds only what is on screen, what is on the wire and a few
// fetched bodies: a view tells it which of its rows are on screen (Show),
// and the rows of its that left are dropped from every stage and handed back
// to it, to be asked again when they are back. Rows on screen go first, in
// the order asked. A view that shows no rows gives up its covers on the wire
// as well: one that no other view waits for yields its place to the next
// cover asked of its device (parked). The queue never calls into a view while
// it walks its jobs, and it starts requests once per turn of the event loop,
// after the rows asked in that turn are all in.
//
// A fetched cover waits for a decoder (CoverStore) while the next request
// takes its place on the wire. A body is decoded when a decoder is free in
// the order of its askers as they are now: one outside any list (the play
// bar) first, then rows on screen, then rows kept off screen. A cover whose
// rows left while it was on the wire or waiting for a decoder is stored
// after all of them, for the rows' way back: those of a view that hid (a
// page over it) first, then those of rows scrolled away. A hidden view's
// keep their places until they are stored, so that Back asks nothing again;
// one of rows scrolled away, and one whose askers are all gone (aborted:
// kept undecoded for the next asker), gives its place up when a fetch needs
// it. A decode that runs when its askers leave finishes into the cache and
// answers whoever asks next.
//
// Its bounds, each stage's own: kMaxInFlight visible and kMaxParked parked
// requests per device on the wire, kMaxFetched fetched bodies (waiting for a
// decoder or kept): no fetch starts while that many are held. Bodies also
// claim the images' share of the answers' budget (AnswerBudget): a cover the
// share has no room for yet goes back to its place among the waiting ones,
// knowing what it needs, and neither it nor any after it starts until the
// share could take it beside the bodies held and those on the wire whose
// heads have not come yet (a need not known yet reckoned as the length the
// device's last cover told); a kept body gives its bytes up for it. Each body that lets
// go of its claim wakes the queue. A cover too large for its own bound is
// refused at once.
class CoverQueue : public QObject
{
    Q_OBJECT
public:
    // Deliberate bound: requests on the wire per device for rows that show.
    static constexpr int kMaxInFlight = 6;
    // Deliberate bound: requests on the wire per device for views that hid;
    // past it the oldest one no row waits for is given up.
    static constexpr int kMaxParked = 6;
    // Deliberate bound: fetched bodies held (waiting for a decoder, or kept
    // for the next asker), a screen's worth.
    static constexpr int kMaxFetched = 6;

    // A row's cover dropped before its turn, with the call that asks for
    // it again (the cover only, through the same client).
    struct Dropped
    {
        int row;
        std::function<void()> again;
    };

    // Who asks (a client): its object, which an abort names; whether it is
    // still answered; how it is answered, and how it asks again for a row
    // handed back. Only called while the object lives.
    struct Asker
    {
        QObject *key = nullptr;
        std::function<bool()> canSend;
        std::function<void(const QString &path, int nIndex, int mode)> answer;
        std::function<void(const QString &url, int nIndex, int mode)> askAgain;
    };

    // nullptr without an application object.
    static CoverQueue *Instance();
    // The queue when one was made and is still there, else nullptr.
    static CoverQueue *Existing();

    void Add(const Asker &asker, const QString &url, const QString &path, int nIndex, int mode, int timeout,
             const CoverOrigin &origin);
    // Rows first to last of owner's list are on screen now (none when last
    // < first). Its other rows are dropped from every stage and returned;
    // with keepRest (a view that asks for every row it has) they are kept
    // instead, to go after every row on screen. A dropped row's cover on the
    // wire or fetched is stored after every row on screen, for its way back;
    // with none on screen one on the wire gives up its place too (parked),
    // and what is fetched keeps its place until it is stored.
    QList<Dropped> Show(const QObject *owner, int first, int last, bool keepRest);
    // Drops every waiting and in-flight cover of the client; none of them
    // is answered any more.
    void Abort(const QObject *client);
    int Pending(const QObject *client) const;
    // Requests on the wire, the parked ones included.
    int InFlight() const { return m_OnWire.size(); }
    // Nothing on the wire and nothing waiting that is still answered.
    bool IsIdle() const;
    // Abort for a client that goes away.
    void Forget(const QObject *client);

private:
    struct Waiter
    {
        QPointer<QObject> client;
        const QObject *key;
        Asker asker;
        int epoch;
        int nIndex;
        int mode;
        CoverOrigin origin;
        bool onScreen;
    };
    struct Job
    {
        QString key;
        QString url;
        QString path;
        QString device;
        int timeout = 0;
        // What its body claims, once a refusal for want of room told it
        // (0: not known yet).
        qint64 need = 0;
        quint64 turn = 0; // place among the waiting ones
        quint64 id = 0;
        QList<Waiter> waiters;
        int generation = 0;             // of the cache it is fetched for
        QNetworkReply *reply = nullptr; // on the wire: sent's
        ReplyBody::Sent sent;
        QMetaObject::Connection whole;
        int manager = 0;
        // On the wire for a view that hid: takes no place of the visible ones.
        bool parked = false;
        // Clients whose rows left it while it was on the wire or fetched: it
        // is stored for their way back unless they abort.
        QList<const QObject *> keptFor;
        // Of those, the ones whose rows left as their view hid, with the
        // view: stored before rows scrolled away, and never given up for a
        // fetch. Until the view shows rows again.
        QList<QPair<const QObject *, const QObject *>> hiddenFor;
        bool decoding = false;                         // handed to a decoder, its file not written yet
        bool held = false;                             // fetched, kept for the next asker
        bool evicted = false;                          // its body gives its place up to a fetch
        QByteArray body;                               // fetched: while held or decoding
        QSharedPointer<char> bodyStorage;              // where body's bytes live when it is a view of them
        QSharedPointer<AnswerBudget::Claim> bodyClaim; // what body holds of the answers' budget
    };

    explicit CoverQueue(QObject *parent);
    ~CoverQueue() override;

    void Schedule();
    void Pump();
    void Start(Job *job);
    void Finished(Job *job);
    void Decode(Job *job);
    void Hold(Job *job);
    bool MakeRoom();
    bool ShareTakes(const Job *job);
    void WaitForRoom(Job *job, qint64 told);
    void DropStale();
    void Stored(const QString &key, quint64 id, int outcome);
    int TierOf(const Job *job) const;
    qint64 RankOf(const QString &key, quint64 id) const;
    void Park(Job *job);
    int OnWire(const QString &device, bool parked) const;
    void Stop(Job *job);
    void Remove(Job *job);
    // The place of a waiting job: those with a row on screen first.
    static quint64 TurnOf(const Job *job, quint64 order);
    bool Answers(const Waiter &waiter) const;
    std::function<void()> AskAgain(const Job *job, const Waiter &waiter) const;

    // Two, so that the parked covers never hold the connections the visible
    // ones need (a manager opens six per device).
    QNetworkAccessManager *m_pManagers[2];
    QHash<QString, Job *> m_Jobs;         // waiting and in flight, by url and path
    QMap<quint64, Job *> m_Waiting;       // by turn
    QList<Job *> m_OnWire;                // the parked ones included
    QList<Job *> m_Held;                  // fetched, no one waits: oldest first
    QHash<const QObject *, int> m_Epochs; // bumped by each Abort
    QHash<QString, qint64> m_LastTold;    // by device: the length its last cover told
    quint64 m_nOrder = 0;
    quint64 m_nJobs = 0;
    bool m_bScheduled = false;
};

#endif // COVERQUEUE_H
