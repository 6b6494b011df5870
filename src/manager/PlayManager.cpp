/*
 * Builds the JSON commands of the playback controls and passes on the replies that carry data.
 * Each request fills a node and gives it to RequestCommand with a command id; SlotRespInfo later
 * uses that id to tell which request a reply belongs to. A new request whose answer matters
 * therefore needs its own id and a case in that slot.
 */
#include "manager/PlayManager.h"
#include "network/TCPClient.h"

PlayManager::PlayManager(QObject *parent)
    : BaseManager(parent)
{
    TCPClient *client = GetTcpClient();
    connect(client, &TCPClient::SigRespInfo, this, &PlayManager::SlotRespInfo);
    // The bar's cover is fetched in the background (RequestCoverArt(path, -1, -1)).
    connect(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            &PlayManager::SlotRespCoverArt);
}

QString PlayManager::GetPlayTypeName(int playType)
{
    switch (playType) {
    case iPlayType_Play:
        return QStringLiteral("Play");
    case iPlayType_Pause:
        return QStringLiteral("Pause");
    case iPlayType_Next:
        return QStringLiteral("Next");
    case iPlayType_Prev:
        return QStringLiteral("Prev");
    case iPlayType_Stop:
        return QStringLiteral("Stop");
    default:
        return QString();
    }
}

void PlayManager::RequestPlay(int playType)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "Play");
    node.Add("Play", GetPlayTypeName(playType));
    RequestCommand(node, PLAY_PLAY, -1);
}

void PlayManager::RequestRecord()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "Record");
    RequestCommand(node, PLAY_RECORD, -1);
}

void PlayManager::RequestSetVolume(int volume)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "SetVol");
    node.Add("Volume", volume);
    RequestCommand(node, PLAY_SET_VOLUME, -1);
}

void PlayManager::RequestSetPos(int msec)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "SetPos");
    // The command carries whole seconds, and the integer division drops the rest: 61999 ms is sent
    // as 61.
    node.Add("Pos", msec / 1000);
    RequestCommand(node, PLAY_SET_POS, -1);
}

// Sends a key press, not a target mode, so the caller cannot choose which mode results.
void PlayManager::RequestShuffle()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Remote");
    node.Add("Key", "SHUFFLE");
    RequestCommand(node, PLAY_SHUFFLE, -1);
}

void PlayManager::RequestQueueList(uint ts, int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "List");
    // Widened to 64 bits because a stamp above 2147483647 would turn negative as a signed int;
    // 4294967295 is sent unchanged.
    node.Add(QueueKey::TS, qint64(ts));
    node.Add(QueueKey::Index, index);
    node.Add(QueueKey::PageCnt, iQueuePageCount);
    RequestCommand(node, PLAY_QUEUE_LIST, -1);
}

void PlayManager::SlotRespInfo(QString json, int nCmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;

    // A reply to a play, record, volume, position or shuffle command ends in the default branch
    // and raises no signal here.
    switch (nCmdID) {
    case PLAY_TRACK_INFO:
        emit SigTrackInfo(node);
        break;
    case PLAY_QUEUE_LIST:
        emit SigQueueList(node);
        break;
    case PLAY_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    default:
        break;
    }
}

void PlayManager::SlotRespCoverArt(QString fileName, int, int)
{
    emit SigCoverArtUpdate(fileName);
}
