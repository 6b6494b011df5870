/*
 * Sends commands through the manager's TCPClient and sorts each reply text into empty, invalid,
 * failed or good. Wire failures come in through RespFailed and bad replies through CheckReply;
 * both end in EmitRespError, which looks up the subclass's signal by name at run time. For a good
 * reply, NodeList hands out the rows, using those the worker has already listed when there are
 * some and keeping to the row bound.
 */
#include "manager/BaseManager.h"

#include "network/ReplyParser.h"
#include "network/TCPClient.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaMethod>
#include <QMetaObject>

BaseManager::BaseManager(QObject *parent)
    : QObject(parent)
    , m_pTcpClient(new TCPClient(this))
{
    // Wire failures go to whatever SigRespError the subclass declares; the
    // lookup happens when one arrives, when the object is complete.
    connect(m_pTcpClient, &TCPClient::SigRespError, this,
            [this](QString errMsg, int nCmdID, int) { RespFailed(errMsg, nCmdID); });
}

BaseManager::~BaseManager()
{
    // The client made here is a Qt child and goes with this object.
}

QString BaseManager::GetAddr()
{
    return m_pTcpClient ? m_pTcpClient->GetAddr() : QString();
}

void BaseManager::EndSession()
{
    TCPClient::EndSession();
}

void BaseManager::JoinCurrentSession()
{
    if (m_pTcpClient)
        m_pTcpClient->JoinCurrentSession();
}

void BaseManager::SetAddr(QString addr)
{
    if (m_pTcpClient)
        m_pTcpClient->SetAddr(addr);
}

TCPClient *BaseManager::GetTcpClient()
{
    return m_pTcpClient;
}

void BaseManager::SetTcpClient(TCPClient *client)
{
    m_pTcpClient = client;
}

// The id and index are not written into the JSON. They go to the client beside it and come back
// with the reply, which is how a subclass's slot knows what was answered.
void BaseManager::RequestCommand(CJsonNode node, int nCmdID, int nIndex)
{
    // SetTcpClient can store null, hence the test here and in the other senders. The command is
    // then dropped with a log line and no error signal.
    if (!m_pTcpClient) {
        LogCritical("todo is not ready");
        return;
    }
    m_pTcpClient->RequestCommand(node.ToByteArray(true), nCmdID, nIndex);
}

void BaseManager::RequestCoverArt(QString fullPath)
{
    if (fullPath.isEmpty()) {
        LogCritical("path is empty");
        return;
    }
    if (!m_pTcpClient) {
        LogCritical("tcp is null");
        return;
    }
    m_pTcpClient->RequestCoverArt(fullPath);
}

void BaseManager::RequestCoverArt(QString fullPath, int nIndex, int mode)
{
    if (fullPath.isEmpty()) {
        LogCritical("path is empty");
        return;
    }
    if (!m_pTcpClient) {
        LogCritical("tcp is null");
        return;
    }
    m_pTcpClient->RequestCoverArt(fullPath, nIndex, mode);
}

void BaseManager::RequestSearchCoverArt(QString url, int index)
{
    if (m_pTcpClient)
        m_pTcpClient->RequestSearchCoverArt(url, index);
}

QString BaseManager::TextInvalidData()
{
    return QCoreApplication::translate("QObject", "invalid data");
}

QString BaseManager::TextUnknownError()
{
    return QCoreApplication::translate("QObject", "unknown error");
}

QString BaseManager::TextInvalidCommandId()
{
    return QCoreApplication::translate("QObject", "invalid command id");
}

QString BaseManager::TextNetworkError()
{
    return QCoreApplication::translate("QObject", "Network error");
}

QString BaseManager::ShortMsg(const QString &msg)
{
    // A message of 250 characters keeps its first 100; one of 40 is returned whole.
    return msg.left(100);
}

BaseManager::ReplyState BaseManager::ParseReply(const QString &json, CJsonNode &node, QString &errMsg)
{
    // Both outputs are reset first, so a caller that reuses its variables never sees the previous
    // reply, even when the text is empty.
    errMsg.clear();
    node = CJsonNode();
    if (json.isEmpty())
        return ReplyEmpty;
    CJsonNode parsed;
    QByteArray parseError;
    // True means the worker has dealt with this text, whether or not it was valid: a null node
    // then stands for a failed parse. Only on false is the text parsed here.
    if (ReplyParser::Take(json, parsed, parseError)) {
        // Parsed on the worker while the request waited.
        if (parsed.IsNull()) {
            CJsonNode::LogParseError(parseError);
            errMsg = TextInvalidData();
            return ReplyInvalid;
        }
    } else if (!parsed.SetContent(json)) {
        errMsg = TextInvalidData();
        return ReplyInvalid;
    }
    node = parsed;
    const QString msg = node.GetString("msg");
    if (!node.GetBool("success")) {
        // A failure without a msg gets a general text, so the user is not shown an empty error.
        errMsg = msg.isEmpty() ? TextUnknownError() : ShortMsg(msg);
        return ReplyFailed;
    }
    return ReplyOk;
}

QString BaseManager::TextListCut(int rows)
{
    // The number as the user's locale writes it (163,680; 163.680).
    return QCoreApplication::translate("QObject", "Only the first %1 rows are shown.").arg(QLocale().toString(rows));
}

QList<CJsonNode> BaseManager::NodeList(const CJsonNode &node, const QString &key, int maxRows)
{
    return NodeList(node, key, maxRows, nullptr);
}

QList<CJsonNode> BaseManager::NodeList(const CJsonNode &node, const QString &key, int maxRows, bool *cutShort)
{
    // Each row shares the reply's own element: a copy would build every
    // row's object again, which cost more than the parse. A large reply's
    // rows were listed on the worker with its parse. No list is longer than
    // kMaxRows, whatever the reply holds: each row then costs its view too.
    const int most = maxRows >= 0 ? qMin(maxRows, ReplyParser::kMaxRows) : ReplyParser::kMaxRows;
    const CJsonNode array = node.GetArray(key);
    // Set only when kMaxRows is the limit in force. A smaller maxRows, say 50 for a reply of 200
    // rows, leaves it false because the caller asked for 50; -1, or a maxRows of kMaxRows itself,
    // sets it when the array is longer.
    if (cutShort)
        *cutShort = most == ReplyParser::kMaxRows && array.ArraySize() > most;
    QList<CJsonNode> rows;
    // False means no rows were listed beforehand, so they are made here, at most as many as
    // wanted.
    if (!ReplyParser::TakeRows(array, rows))
        return array.Elements(most);
    // The prepared list does not know this caller's maxRows and may be longer.
    return most < rows.size() ? rows.mid(0, most) : rows;
}

bool BaseManager::CheckReply(const QString &json, CJsonNode &node)
{
    QString errMsg;
    switch (ParseReply(json, node, errMsg)) {
    case ReplyEmpty:
        return false;
    case ReplyInvalid:
    case ReplyFailed:
        EmitRespError(errMsg);
        return false;
    case ReplyOk:
        break;
    }
    return true;
}

void BaseManager::RespFailed(const QString &errMsg, int nCmdID)
{
    Q_UNUSED(nCmdID)
    EmitRespError(errMsg);
}

void BaseManager::TellListCut(bool cutShort, int rows)
{
    if (cutShort)
        EmitRespError(TextListCut(rows));
}

void BaseManager::EmitRespError(const QString &errMsg)
{
    // metaObject() is virtual and gives the subclass's table. The lookup compares name and
    // parameter types as text, so the parameter's name does not matter, but another type or
    // spelling gives -1 and the error is only logged.
    const int signal = metaObject()->indexOfSignal("SigRespError(QString)");
    if (signal < 0) {
        LogWarning("no SigRespError for [%s]", errMsg.toUtf8().constData());
        return;
    }
    // A direct call emits the signal before this returns, so messages keep their order with the
    // signals around them.
    metaObject()->method(signal).invoke(this, Qt::DirectConnection, Q_ARG(QString, errMsg));
}
