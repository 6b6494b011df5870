/*
 * Relays events pushed over the observer connection to the rest of the program as Qt signals.
 * Connect hands the client an address and the subscription request; incoming texts then reach
 * SlotRespObserverInfo, which parses each one and picks a signal by the words found in its Cmd0.
 * Radio and group-play events take a second step through a Parse method that looks further into
 * the node. An event that matches no branch is only logged.
 */
#include "manager/ObserverManager.h"
#include "network/ObserverClient.h"
#include "network/ReplyParser.h"
#include "util/log.h"

// The client is created without a parent, so Qt's parent-child deletion does not cover it and the
// destructor has to delete it.
ObserverManager::ObserverManager(QObject *parent)
    : QObject(parent)
    , m_pObsClient(new ObserverClient(nullptr))
{
    connect(m_pObsClient, &ObserverClient::SigConnect, this, &ObserverManager::SlotRespObserverInfo);
    connect(m_pObsClient, &ObserverClient::SigDisconnect, this, &ObserverManager::SlotDisconnectObserver);
}

ObserverManager::~ObserverManager()
{
    delete m_pObsClient;
}

void ObserverManager::Connect(QString addr)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Observe");
    m_pObsClient->Connect(addr, node.ToByteArray(true));
}

void ObserverManager::Disconnect()
{
    m_pObsClient->Close();
}

void ObserverManager::SlotDisconnectObserver()
{
    emit SigDisconnectObserver();
}

void ObserverManager::LogNotSupported(const char *func, int line, const QString &what)
{
    WriteLog(LOG_WARNING, __FILE__, func, line, "====================================");
    WriteLog(LOG_WARNING, __FILE__, func, line, "This command is not supported [%s]", what.toUtf8().constData());
    WriteLog(LOG_WARNING, __FILE__, func, line, "====================================");
}

// Branches match substrings in order and the first hit wins: a Cmd0 holding both "Dev" and
// "Progress" would go out as SigRespObserverInfo. An entry that fails to parse or has no Cmd0 is
// skipped, and the rest of the batch is still delivered.
void ObserverManager::SlotRespObserverInfo(QStringList jsonValueList)
{
    for (const QString &json : qAsConst(jsonValueList)) {
        // A large event comes parsed from the reply worker.
        CJsonNode node(CJsonNode::Object);
        QByteArray error;
        // When Take returns true the text was already parsed elsewhere and a null node marks a
        // failure; otherwise it is parsed here.
        if (ReplyParser::Take(json, node, error) ? node.IsNull() : !node.SetContent(json)) {
            LogCritical("invalid json ..............");
            continue;
        }
        const QString cmd0 = node.GetString(QStringLiteral("Cmd0"));
        if (cmd0.isEmpty())
            continue;

        // The node is not used again: hand it on without a deep copy, which
        // would cost more than the parse in a burst of events.
        if (cmd0.contains(QLatin1String("Dev")))
            emit SigRespObserverInfo(std::move(node));
        else if (cmd0.contains(QLatin1String("Progress")))
            emit SigEventProgress(std::move(node));
        else if (cmd0.contains(QLatin1String("NowPlaying")))
            emit SigEventNowPlay(std::move(node));
        else if (cmd0.contains("FmRadio"))
            ParseFmRadioEvent(node);
        else if (cmd0.contains("Dab"))
            ParseDabRadioEvent(node);
        else if (cmd0.contains("GroupPlay"))
            ParseGroupPlayEvent(node);
        else
            LogNotSupported("ObserverManager::SlotRespObserverInfo", __LINE__, cmd0);
    }
}

void ObserverManager::ParseFmRadioEvent(CJsonNode node)
{
    const QString cmd1 = node.GetString("Cmd1");
    // "SeekStop" also contains "Seek", so it must be tested first, or the end of a scan would go
    // out as SigEventFmSeek.
    if (cmd1.contains("SeekStop"))
        emit SigEventFmSeekStop(node);
    else if (cmd1.contains("Seek"))
        emit SigEventFmSeek(node);
    else if (cmd1.contains("Add"))
        emit SigEventFmAdd(node);
    else if (cmd1.contains("Del")) {
        emit SigEventFmDel(node);
        // Listeners of the now-playing signal get the same event after this step on its source;
        // the deletion signal has gone out before it.
        node.AddIfNotEmpty("Src", "FM Radio");
        emit SigEventNowPlay(node);
    } else if (cmd1.contains("Edit")) {
        emit SigEventFmSet(node);
        node.AddIfNotEmpty("Src", "FM Radio");
        emit SigEventNowPlay(node);
    } else if (cmd1.contains("Progress"))
        emit SigEventFmSeeking(node);
    else
        LogNotSupported("ObserverManager::ParseFmRadioEvent", __LINE__, cmd1);
}

void ObserverManager::ParseDabRadioEvent(CJsonNode node)
{
    const QString cmd1 = node.GetString("Cmd1");
    if (cmd1.contains("SeekStop"))
        emit SigEventDabSeekStop(node);
    else if (cmd1.contains("Add") || cmd1.contains("Seek"))
        emit SigEventDabSeek(node);
    else if (cmd1.contains("Del"))
        emit SigEventDabDel(node);
    else if (cmd1.contains("Rename"))
        emit SigEventDabSet(node);
    else
        LogNotSupported("ObserverManager::ParseDabRadioEvent", __LINE__, cmd1);
}

void ObserverManager::ParseGroupPlayEvent(CJsonNode node)
{
    if (node.GetBool("DevListUpdated"))
        emit SigEventGroupPlayUpdate();
    else
        LogNotSupported("ObserverManager::ParseGroupPlayEvent", __LINE__, "DevListUpdated");
}
