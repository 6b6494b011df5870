#ifndef TESTDEVICE_H
#define TESTDEVICE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "util/CJsonNode.h"

class QTcpServer;
class QTcpSocket;

// A device on loopback for network, manager and window tests.
//
// Each instance binds its own address 127.0.0.N (N >= 2, stepping on while a
// bind fails, so test processes can run in parallel): an ephemeral command
// port and the image port 50006. Everything runs on the caller's thread and
// is driven by the event loop, so the client's nested loops keep it going.
//
// Command channel (HTTP/1.1 POST, JSON body, keep-alive, any number of
// connections at once). Every body is recorded as text. The reply is chosen
// in this order:
//   1. the fault mode, when one is set;
//   2. a canned reply or a handler for Cmd0+Cmd1+Cmd2, then Cmd0+Cmd1, then
//      Cmd0 (the most specific wins; a handler that returns a null
//      QByteArray passes the request on to the next, less specific level);
//   3. the catch-all handler (SetHandler without a key);
//   4. the default reply, {"success":false,"msg":"unknown command"} unless
//      changed with SetDefaultReply.
//
// Event channel: a POST whose body's "Cmd0" is "Observe" is not answered;
// its socket is kept as an event socket, onto which PushEvent/PushRaw write.
//
// Images: GET on port 50006. A path set with SetImage answers those bytes;
// otherwise a path whose first segment is a known kind (Cd, Album, Artist,
// AlbumArtist, Genre, Composer, Mood, Folder, Year, Song, Pls, File, Image)
// answers a small generated image (PNG when the path ends in ".png", else
// JPEG); anything else answers 404. An image answer of 1 MiB or more is
// written by a thread of its own, so that the client's reading, not this
// device's event loop, is what a test times.
class TestDevice : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<QByteArray(const CJsonNode &request)>;

    enum Fault
    {
        FaultNone,
        FaultNoAnswer,    // read the request, never answer, keep the socket open
        FaultClose,       // close the connection right after reading the request
        FaultNotJson,     // 200 with a body that is no JSON
        FaultHttpError,   // an HTTP error status (FaultStatus(), 500 by default)
        FaultHugeBody,    // 200 with a valid JSON reply of HugeBodySize() bytes
        FaultTrickle,     // 200 with the usual reply, its body sent one byte per TrickleInterval() ms
        FaultFlood,       // 200 with a body of SetFlood's size and framing, written without pause
        FaultBadChunk,    // 200, chunked, the usual reply behind a chunk head that overflows
        FaultCut,         // images: 200, the first 60 % of the image, cut as SetCut says
        FaultEmptyChunked // 200, chunked, the last chunk alone: an empty body
    };
    // How FaultCut cuts an image short, each a way Qt ends the body as if whole.
    enum Cut
    {
        CutChunkHead, // in chunks, the rest behind a chunk head that cannot be read
        CutInChunk,   // in one chunk of the whole length, the connection closed inside it
        CutClose      // no length and not chunked, the connection closed
    };
    // How a flood's body is framed: chunked, or compressed with its length
    // told (a JSON text, {"success":true,"msg":"","Pad":"xxx..."}, but for
    // FramingBadGzip: a gzip head and then bytes that do not inflate).
    enum Framing
    {
        FramingChunked,
        FramingGzip,
        FramingDeflate,     // raw deflate, as some servers send "deflate"
        FramingGzipChunked, // gzip, in chunks: no length told
        FramingBadGzip
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray head;                      // the head as it came, request line to blank line
        QByteArray body;
    };

    explicit TestDevice(QObject *parent = nullptr);
    ~TestDevice() override;

    bool IsListening() const;
    QString Host() const; // "127.0.0.N"
    quint16 CommandPort() const;
    quint16 ImagePort() const { return 50006; }
    // The address as the device announces it and the program stores it:
    // "127.0.0.N:port".
    QString Addr() const;
    // An image address the way the pages build it: "127.0.0.N:50006/" + path
    // (path without a leading "/", e.g. "Cd/5").
    QString ImageAddr(const QString &path) const;

    // --- command channel ---
    QStringList Bodies() const;      // every command body received, as text, in order
    QString LastBody() const;        // empty when none
    void ClearBodies();              // also clears Requests()
    QList<Request> Requests() const; // method, path, headers and body of each command
    int OpenCommandConnections() const;
    // Commands whose answer waits out its delay (SetDelay): 0 once the device
    // has sent all it will send.
    int DelayedAnswers() const { return m_nDelayed; }
    // On by default: every segment is acknowledged at once. Off, the kernel
    // delays its ACKs as a real device's does on a kept-alive connection.
    void SetQuickAck(bool on) { m_bQuickAck = on; }

    void SetReply(const QString &cmd0, const QByteArray &json);
    void SetReply(const QString &cmd0, const QString &cmd1, const QByteArray &json);
    void SetReply(const QString &cmd0, const QString &cmd1, const QString &cmd2, const QByteArray &json);
    void SetHandler(const QString &cmd0, Handler handler);
    void SetHandler(const QString &cmd0, const QString &cmd1, Handler handler);
    void SetHandler(const QString &cmd0, const QString &cmd1, const QString &cmd2, Handler handler);
    void SetHandler(Handler handler); // catch-all
    void SetDefaultReply(const QByteArray &json);
    void ClearReplies(); // canned replies and handlers

    // Delays the reply to commands whose Cmd0 is cmd0 (every command when
    // cmd0 is empty) by ms milliseconds; 0 removes the delay.
    void SetDelay(int ms, const QString &cmd0 = QString());

    // A fault for every later command, or only for those whose Cmd0 is cmd0
    // (that one wins over the fault for all); FaultNone clears it.
    void SetFault(Fault fault, const QString &cmd0 = QString());
    Fault GetFault(const QString &cmd0 = QString()) const { return m_Faults.value(cmd0, FaultNone); }
    void SetFaultStatus(int status) { m_FaultStatus = status; }
    int FaultStatus() const { return m_FaultStatus; }
    void SetHugeBodySize(int bytes) { m_HugeSize = bytes; }
    int HugeBodySize() const { return m_HugeSize; }
    void SetTrickleInterval(int ms) { m_TrickleMs = ms; }
    int TrickleInterval() const { return m_TrickleMs; }
    // The body that FaultHugeBody sends: {"success":true,"msg":"","Pad":"xxx..."}.
    QByteArray HugeBody() const;
    // The flood's body: bytes long before any compression. Each flooded
    // connection is written by a thread of its own as fast as the client
    // reads, so that the client, not the device, is what is timed.
    void SetFlood(qint64 bytes, Framing framing)
    {
        m_FloodSize = bytes;
        m_FloodFraming = framing;
    }
    // A compressed flood (gzip, deflate, gzip chunked) sends these bytes as
    // its body instead, under the framing's coding; empty: the usual body.
    void SetFloodBody(const QByteArray &encoded) { m_FloodBody = encoded; }
    // The size of a chunked flood's chunks (0: the usual, 1 MiB plain and
    // 64 KiB compressed).
    void SetFloodChunk(int bytes) { m_FloodChunk = bytes; }
    // plain as one gzip member, or as raw deflate.
    static QByteArray Compress(const QByteArray &plain, bool gzip);
    // Body bytes the floods have written so far (a gzip body counts once sent).
    qint64 FloodSent() const;
    // Ends every flood (closing its connection) and waits for its thread.
    void EndFloods();

    // --- event channel ---
    bool HasEventConnection() const;
    QByteArray ObserveHeader() const; // raw request head of the last observe handshake
    // Writes one event as "HTTP/1.1 200 OK\r\nContent-Length: n\r\n\r\n" + json
    // to every event socket.
    void PushEvent(const QByteArray &json);
    static QByteArray FrameEvent(const QByteArray &json);
    // Writes bytes as they are (several framed events, or part of one).
    void PushRaw(const QByteArray &bytes);
    // Bytes pushed that the kernel has not taken yet: a client that stops
    // reading holds the device back here, as a real device's send blocks.
    qint64 EventBytesToWrite() const;
    void CloseEvents(); // closes every event socket from the device side

    // --- images ---
    void SetImage(const QString &path, const QByteArray &data, const QByteArray &contentType = "image/jpeg");
    void SetImageFault(Fault fault); // NoAnswer, Close, HttpError (404 for HttpError), Cut
    void SetCut(Cut cut) { m_Cut = cut; }
    // The image set for path ("/Album/1") is sent one byte per
    // TrickleInterval() ms after a head that tells its length.
    void TrickleImage(const QString &path) { m_TrickledPaths << path; }
    // Delays the answer to a GET of path ("/Album/1", as in ImagePaths()), or
    // to every GET when path is empty, by ms milliseconds; 0 removes it.
    void SetImageDelay(int ms, const QString &path = QString());
    // Holds every image answer while hold is true; false answers those held
    // and lets the next ones go at once.
    void HoldImages(bool hold);
    int ImageRequestCount() const { return m_ImagePaths.size(); }
    QStringList ImagePaths() const { return m_ImagePaths; } // path and query of each GET
    QByteArray LastImageHead() const { return m_LastImageHead; }
    void ClearImageRequests() { m_ImagePaths.clear(); }
    // GETs of path ("/Album/1") wait unanswered from now until released;
    // they count as open.
    void HoldImage(const QString &path);
    void ReleaseImage(const QString &path);
    // Delayed or held image requests not answered yet, and the most of them at once.
    int OpenImageRequests() const { return m_ImagesOpen; }
    int MostOpenImageRequests() const { return m_MostImagesOpen; }
    // A small generated image in the given format ("JPG", "PNG" or "GIF").
    static QByteArray MakeImage(const QString &seed, const char *format, int size = 16);

signals:
    void SigRequest(QString body); // a command body arrived
    // A command's answer (or its fault) was sent, or none will be (the
    // connection went, FaultNoAnswer): what the program would act on is on
    // the wire.
    void SigAnswered(QString cmd0);
    void SigObserved();     // an observe handshake was accepted
    void SigEventsClosed(); // an event socket ended (either side)
    void SigImageRequest(QString path);
    // A trickled answer has sent this many bytes of its body so far.
    void SigTrickled(int sent);

private:
    struct Entry
    {
        QByteArray json;
        Handler handler;
    };

    bool Bind();
    void OnCommandConnection();
    void OnImageConnection();
    void OnReadyRead(QTcpSocket *socket, bool image);
    bool TakeRequest(QByteArray &buffer, Request &request, bool &bad);
    void HandleCommand(QTcpSocket *socket, const Request &request);
    void HandleImage(QTcpSocket *socket, const Request &request);
    void AnswerImage(QTcpSocket *socket, const Request &request);
    QByteArray ReplyFor(const CJsonNode &node);
    static QString Key(const QString &cmd0, const QString &cmd1 = QString(), const QString &cmd2 = QString());
    static void Respond(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &contentType);
    void RespondSlowly(QTcpSocket *socket, const QByteArray &body, const QByteArray &contentType, int ms);
    void Flood(QTcpSocket *socket, const QByteArray &contentType);
    void RespondImage(QTcpSocket *socket, const QByteArray &body, const QByteArray &contentType);
    void RespondCut(QTcpSocket *socket, const QByteArray &body, const QByteArray &contentType);
    // Answers the held image requests that keep returns false for.
    void AnswerHeld(const std::function<bool(const QString &path)> &keep);

    QTcpServer *m_pCommandServer = nullptr;
    QTcpServer *m_pImageServer = nullptr;
    QString m_Host;
    QHash<QTcpSocket *, QByteArray> m_Buffers;
    QList<QPointer<QTcpSocket>> m_EventSockets;
    QByteArray m_ObserveHeader;
    QByteArray m_LastImageHead;

    QList<Request> m_Requests;
    int m_nDelayed = 0;
    QMap<QString, Entry> m_Entries;
    Handler m_CatchAll;
    QByteArray m_DefaultReply;
    QMap<QString, int> m_Delays;
    QMap<QString, Fault> m_Faults;
    int m_FaultStatus = 500;
    int m_HugeSize = 8 * 1024 * 1024;
    int m_TrickleMs = 50;
    bool m_bQuickAck = true;

    QMap<QString, QPair<QByteArray, QByteArray>> m_Images;
    Fault m_ImageFault = FaultNone;
    Cut m_Cut = CutChunkHead;
    QStringList m_TrickledPaths;
    QMap<QString, int> m_ImageDelays;
    bool m_bHoldImages = false;
    QList<QPair<QPointer<QTcpSocket>, Request>> m_HeldImages;
    QStringList m_ImagePaths;
    int m_ImagesOpen = 0;
    int m_MostImagesOpen = 0;

    qint64 m_FloodSize = 64 * 1024 * 1024;
    Framing m_FloodFraming = FramingChunked;
    int m_FloodChunk = 0;
    QByteArray m_FloodBody;
    std::shared_ptr<std::atomic<qint64>> m_pFloodSent = std::make_shared<std::atomic<qint64>>(0);
    std::vector<std::thread> m_Floods;
    QList<int> m_FloodSockets;
    QStringList m_HeldPaths;
    struct Writers;
    std::shared_ptr<Writers> m_pWriters;
};

#endif // TESTDEVICE_H
