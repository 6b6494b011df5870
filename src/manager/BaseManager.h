#ifndef BASEMANAGER_H
#define BASEMANAGER_H

#include <QList>
#include <QObject>
#include <QString>

#include "manager/IManager.h"
#include "util/CJsonNode.h"

class TCPClient;

// Base of the request managers: owns one TCPClient (as a Qt child), sends
// commands through it and forwards image requests.
//
// A subclass declares its own SigRespError(QString errMsg); a command that
// fails on the wire (network error, HTTP error status, time-out) reaches it
// with a short translated text. Its SlotRespInfo follows the reply check:
//
//     CJsonNode node;
//     if (!CheckReply(json, node))
//         return;          // empty text, or SigRespError already emitted
//     switch (cmdID) { ... }
//
// or, where a manager handles failures its own way, uses ParseReply().
class BaseManager : public QObject, public IManager
{
    Q_OBJECT
public:
    // parent is the manager's owner (the page, dialog or view that makes it,
    // or the main window or play bar for one that outlives the pages): the
    // owner's mute and the abort of its requests reach the manager only as
    // its Qt child. Only a test, which has no page, passes nullptr.
    explicit BaseManager(QObject *parent);
    ~BaseManager() override;

    QString GetAddr() override;
    void SetAddr(QString addr) override;
    TCPClient *GetTcpClient() override;
    void SetTcpClient(TCPClient *client) override;
    void RequestCommand(CJsonNode node, int nCmdID, int nIndex = -1) override;
    void RequestCoverArt(QString fullPath) override;
    void RequestCoverArt(QString fullPath, int nIndex, int mode) override;
    void RequestSearchCoverArt(QString url, int index);

    // Ends the device session: every request of it is aborted, its answers
    // and errors dropped, and managers of it send nothing more. A manager
    // belongs to the session of the owner it is made under, so one made by
    // code that resumes after the end under a page of the ended session
    // stays silent too.
    static void EndSession();
    // Moves the manager to the current session (see TCPClient).
    void JoinCurrentSession();

    enum ReplyState
    {
        ReplyEmpty,   // empty text: nothing to do
        ReplyInvalid, // no JSON: errMsg is "invalid data"
        ReplyFailed,  // "success" not true: errMsg is "unknown error" or msg cut at 100
        ReplyOk
    };
    // Steps 1-4 of the reply check. node holds the parsed reply whenever
    // the text parsed (also for ReplyFailed), errMsg the text to report.
    static ReplyState ParseReply(const QString &json, CJsonNode &node, QString &errMsg);

    // The user texts of the reply check, translated in the context "QObject".
    static QString TextInvalidData();
    static QString TextUnknownError();
    static QString TextInvalidCommandId();
    static QString TextNetworkError();
    // A list shows the first rows of its reply only.
    static QString TextListCut(int rows);
    // Deliberate bound: the device's msg as shown to the user, its first 100 characters.
    static QString ShortMsg(const QString &msg);

    // The elements of the array member key, each sharing the reply's
    // element until it is changed: the first maxRows when maxRows is not
    // negative, never more than ReplyParser::kMaxRows.
    static QList<CJsonNode> NodeList(const CJsonNode &node, const QString &key = QString("Result"), int maxRows = -1);
    // The same, and cutShort tells whether kMaxRows cut the list short of
    // the reply: the user is then told so (TextListCut), since no LIMIT of
    // the query asked for fewer.
    static QList<CJsonNode> NodeList(const CJsonNode &node, const QString &key, int maxRows, bool *cutShort);

protected:
    // ParseReply, emitting SigRespError on invalid data and failures.
    // True only for a successful reply.
    bool CheckReply(const QString &json, CJsonNode &node);
    // Emits the subclass's SigRespError(QString).
    void EmitRespError(const QString &errMsg);
    // A command of nCmdID that failed on the wire: EmitRespError, unless a
    // subclass tells that command's failure its own way.
    virtual void RespFailed(const QString &errMsg, int nCmdID);
    // After a list went out: tells the user, as an error, when NodeList's
    // cutShort said the row bound cut it.
    void TellListCut(bool cutShort, int rows);

private:
    TCPClient *m_pTcpClient;
};

#endif // BASEMANAGER_H
