#ifndef OBSERVERCLIENT_H
#define OBSERVERCLIENT_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <deque>

class QTcpSocket;

// The long-lived connection on which the device pushes its events.
class ObserverClient : public QObject
{
    Q_OBJECT
public:
    // Events are handed on in turns of about this many ms, the loop coming
    // round between them.
    static constexpr int kTurnMs = 10;
    // Deliberate bound: while the events read and not yet handed on (and an
    // unfinished one) take this many bytes, the socket is not read. Its read
    // buffer fills, Qt stops taking data off it, and the kernel holds the
    // device back until the queue drains. A few of the largest events.
    static constexpr qint64 kHeldBytes = 4 * 1024 * 1024;

    explicit ObserverClient(QObject *parent = nullptr);
    ~ObserverClient() override;

    void Connect(QString addr, QByteArray body);
    // Ends the connection; its end is reported by SigDisconnect.
    void Close();

    QTcpSocket *GetSocket() const { return m_pSocket; }
    // The bytes read and not yet handed on: those of the queue, and of an
    // event still coming. At most kHeldBytes and two read pieces (the last
    // piece, and the start of the next event in it, copied off it).
    qint64 HeldBytes() const { return m_Buffer.size() + m_nPendingBytes; }

    // Cuts complete events off the front of buffer and returns their bodies;
    // an unfinished event stays in buffer. garbage tells whether bytes that
    // belong to no event were dropped.
    static QStringList TakeEvents(QByteArray &buffer, bool *garbage = nullptr);

signals:
    void SigConnect(QStringList jsonValueList);
    void SigDisconnect();

private slots:
    void SlotConnect();
    void SlotDisconnect();
    void SlotWrite(qint64 bytes);
    void SlotRead();

private:
    struct EventSpan
    {
        int start;
        int length;
    };
    // A body still in the bytes it was read with. The events of one read
    // share its bytes: the last of them counts them as held.
    struct PendingEvent
    {
        QByteArray bytes;
        int start;
        int length;
        qint64 held;
    };

    // Finds the complete events at the front of buffer and returns how many
    // bytes they use up.
    static int ScanEvents(const QByteArray &buffer, QVector<EventSpan> &spans, bool *garbage);
    bool Flush();
    void Fail();
    // Drops what was read of the stream that ended.
    void ClearQueue();
    void ScheduleDelivery();
    void DeliverNext();
    // Reading goes on once the queue has drained below its bound.
    void ResumeReading();
    // Parses a large body on the reply worker and hands it on; false when
    // this client was destroyed meanwhile or the program quits.
    bool DeliverLarge(const QByteArray &body);

    QString m_strHost;
    int m_nPort;
    int m_nBodyLen;
    QTcpSocket *m_pSocket;
    QByteArray m_Buffer;
    int m_nAttempt;
    bool m_bConnecting;
    bool m_bLost;
    // Events read but not yet handed on, in stream order.
    std::deque<PendingEvent> m_Pending;
    qint64 m_nPendingBytes;
    // The socket was left unread for the queue's bound.
    bool m_bHeldBack;
    QVector<EventSpan> m_Spans;
    bool m_bDeliveryQueued;
    // A large event is being parsed: the events behind it wait.
    bool m_bParsing;
    // Moves on whenever a stream ends, so that an event parsed meanwhile is dropped.
    int m_nStream;
    // The program quits: nothing is read or handed on any more.
    bool m_bQuit;
};

#endif // OBSERVERCLIENT_H
