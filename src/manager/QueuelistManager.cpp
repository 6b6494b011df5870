/*
 * Sends the play queue's commands and hands the replies to the page as signals. Requests build a
 * JSON node and go out through RequestCommand with one of the QUEUE ids; SlotRespInfo gets that id
 * back and picks the signal. Two requests carry SQL text built by the owned SQLManager. While a
 * failure is being told, m_bTellsTrackInfo says whether it belongs to the track info request.
 */
#include "manager/QueuelistManager.h"

#include "manager/SQLManager.h"
#include "network/TCPClient.h"
#include "util/ValueScope.h"

QueuelistManager::QueuelistManager(QObject *parent)
    : BaseManager(parent)
    , m_pSql(new SQLManager)
{
    TCPClient *client = GetTcpClient();
    connect(client, &TCPClient::SigRespInfo, this, &QueuelistManager::SlotRespInfo);
    // SigRespCoverArt is overloaded, so QOverload has to name the version with three arguments; a
    // plain member pointer would be ambiguous.
    connect(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            &QueuelistManager::SlotRespCoverArt);
}

QueuelistManager::~QueuelistManager()
{
    // The SQLManager was created without a parent, so Qt's object tree doesn't free it.
    delete m_pSql;
}

void QueuelistManager::RequestTrackInfo(int songID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Al", false);
    node.Add("Sql", m_pSql->GetQueryTrackInfo(songID));
    RequestCommand(node, QUEUE_TRACK_INFO, -1);
}

void QueuelistManager::RequestPlayIndex(int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "Index");
    node.Add("Index", index);
    RequestCommand(node, QUEUE_PLAY_INDEX, -1);
}

// Success has no case in SlotRespInfo, so the page gets no signal for it.
void QueuelistManager::RequestUpdateTrackFavorite(int songID, int favorite)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("Sql", m_pSql->GetQueryUpdateTrackFavorite(songID, favorite));
    RequestCommand(node, QUEUE_UPDATE_FAVORITE, -1);
}

void QueuelistManager::RequestPlayFmRadio(int index, int eventID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "FmRadio");
    node.Add("EventID", eventID);
    node.Add("Index", index);
    RequestCommand(node, QUEUE_PLAY_FM_RADIO, -1);
}

// Sends the map's keys as song ids. The bool values aren't read, so an id mapped to false is sent
// as well.
void QueuelistManager::RequestAddToPlaylist(int playlistID, QMap<int, bool> ids)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Add");
    node.Add("PlsID", playlistID);
    node.Add("SongOrder", 0);
    node.Add("Cmd2", "Song");
    node.Add("IDs", CJsonNode::IntArray(ids.keys()));
    RequestCommand(node, QUEUE_ADD_TO_PLAYLIST, -1);
}

void QueuelistManager::RequestQueueList(uint ts, int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "List");
    // Widened to qint64 because a uint can pass the range of int: 3000000000 stays positive this
    // way and would turn negative as an int.
    node.Add(QueueKey::TS, qint64(ts));
    node.Add(QueueKey::Index, index);
    node.Add(QueueKey::PageCnt, iQueuePageCount);
    RequestCommand(node, QUEUE_LIST, -1);
}

// Deletes one entry, but the command takes a list of indexes, so the index goes in as an array of
// one.
void QueuelistManager::RequestDeleteQueue(int index, int eventID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Play");
    node.Add("Cmd1", "Del");
    node.Add("EventID", eventID);
    node.Add("Indexes", CJsonNode::IntArray({index}));
    RequestCommand(node, QUEUE_DELETE, -1);
}

void QueuelistManager::RequestSet(QString name, qint64 freq, int index)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "Set");
    node.Add("Name", name);
    node.Add("Freq", freq);
    node.Add("Index", index);
    RequestCommand(node, QUEUE_FM_SET, -1);
}

// The keys are the row indexes, in ascending order; as in RequestAddToPlaylist, the bool values
// aren't read.
void QueuelistManager::RequestDeleteFmRadio(QMap<int, bool> rows)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Indexes", CJsonNode::IntArray(rows.keys()));
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "Del");
    RequestCommand(node, QUEUE_FM_DELETE, -1);
}

// The caller fills in the recording's fields and this adds the command words. The node is taken by
// value, and the same node goes out with both.
void QueuelistManager::RequestRecordSet(CJsonNode node)
{
    node.Add("Cmd0", "FmRadio");
    node.Add("Cmd1", "RecordSet");
    RequestCommand(node, QUEUE_FM_RECORD_SET, -1);
}

void QueuelistManager::RespFailed(const QString &errMsg, int nCmdID)
{
    // Held across the emission: a box it opens waits in a nested loop, where
    // another request's failure is told with its own value.
    const ValueScope<bool> telling(m_bTellsTrackInfo, nCmdID == QUEUE_TRACK_INFO);
    // The base class does the telling; this override just keeps the flag set for that time.
    BaseManager::RespFailed(errMsg, nCmdID);
}

void QueuelistManager::SlotRespInfo(QString json, int nCmdID)
{
    // Set before CheckReply, because a refusal by the device is told from inside that call and a
    // listener may ask TellsTrackInfoFailure during it. The scope ends with the slot, on the early
    // return too.
    const ValueScope<bool> telling(m_bTellsTrackInfo, nCmdID == QUEUE_TRACK_INFO);
    CJsonNode node;
    if (!CheckReply(json, node))
        return;

    switch (nCmdID) {
    case QUEUE_TRACK_INFO: {
        // A song without a row is dropped quietly; only its first is read.
        QList<CJsonNode> rows = NodeList(node, QString("Result"), 1);
        if (!rows.isEmpty())
            emit SigRespTrackInfo(rows.first());
        break;
    }
    // Queue, delete and record replies are passed on whole, so the page reads their fields itself.
    case QUEUE_LIST:
        emit SigRespQueueList(node);
        break;
    case QUEUE_DELETE:
        emit SigRespDeleteQueue(node);
        break;
    case QUEUE_FM_RECORD_SET:
        emit SigRespRecordSet(node);
        break;
    case QUEUE_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    // Jumping, favourites, FM play, set and delete, and adding to a playlist end here: success is
    // silent.
    default:
        break;
    }
}

void QueuelistManager::SlotRespCoverArt(QString fileName, int nIndex, int mode)
{
    emit SigCoverArtUpdate(fileName, nIndex, mode);
}
