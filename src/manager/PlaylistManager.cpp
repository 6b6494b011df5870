/*
 * Turns playlist actions into device commands and their replies into signals. Reads send SQL text
 * obtained from SQLManager, while changes to playlists and play actions send named commands with
 * ID arrays. SlotRespInfo receives the answers, sorts out empty, invalid and failed ones first,
 * and then uses the command id to choose between delivering rows, asking for a refresh and
 * reporting an error. The last delivered rows and playlist information are also kept in members.
 */
#include "manager/PlaylistManager.h"
#include "manager/SQLManager.h"
#include "network/TCPClient.h"
#include "util/UtilQuillmer.h"

namespace {

// Only the map's values are sent; the keys just set the order, since QMap lists values by
// ascending key. {0: 42, 3: 17} becomes [42, 17], and a value stored under two keys appears twice.
CJsonNode ValueArray(const QMap<int, int> &ids)
{
    return CJsonNode::IntArray(ids.values());
}

// Matches the device's wording in any letter case and anywhere in the message, so "Playlist Not
// Found" counts too.
bool IsNotFound(const QString &msg)
{
    return msg.toLower().contains("not found");
}

} // namespace

// The SQL builder belongs to this object and is released in the destructor.
PlaylistManager::PlaylistManager(QObject *parent)
    : BaseManager(parent)
    , m_pSql(new SQLManager)
{
    TCPClient *client = GetTcpClient();
    connect(client, &TCPClient::SigRespInfo, this, &PlaylistManager::SlotRespInfo);
    connect(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            &PlaylistManager::SlotRespCoverArt);
}

PlaylistManager::~PlaylistManager()
{
    delete m_pSql;
}

void PlaylistManager::RequestPlaylist()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Sql", m_pSql->GetQueryPlaylistList());
    RequestCommand(node, PLAYLIST_LIST, -1);
}

void PlaylistManager::RequestTrackList(int playlistID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Sql", m_pSql->GetQueryPlaylistTrackList(playlistID));
    RequestCommand(node, PLAYLIST_TRACK_LIST, -1);
}

void PlaylistManager::RequestPlaylistInfo(int playlistID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Sql", m_pSql->GetQueryPlaylistOverview(playlistID));
    RequestCommand(node, PLAYLIST_INFO, -1);
}

// The IDs here are those of whole playlists; single songs go through RequestTrackPlay, which uses
// the MusicDB command instead.
void PlaylistManager::RequestPlaylistPlay(QMap<int, int> ids, int where)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("IDs", ValueArray(ids));
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Play");
    // For -1 the key is left out altogether instead of being sent as a number.
    if (where != -1)
        node.Add("Where", where);
    RequestCommand(node, PLAYLIST_PLAY, -1);
}

void PlaylistManager::RequestNewPlaylist(QString name)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "New");
    node.Add("Name", name);
    RequestCommand(node, PLAYLIST_NEW, -1);
}

void PlaylistManager::RequestRenamePlaylist(int playlistID, QString name)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Rename");
    node.Add("PlsID", playlistID);
    node.Add("Name", name);
    RequestCommand(node, PLAYLIST_RENAME, -1);
}

void PlaylistManager::RequestDeletePlaylist(QMap<int, int> ids)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("IDs", ValueArray(ids));
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Del");
    node.Add("Cmd2", "Pls");
    RequestCommand(node, PLAYLIST_DELETE, -1);
}

void PlaylistManager::RequestTrackPlay(QMap<int, int> ids, int where)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("IDs", ValueArray(ids));
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "Play");
    node.Add("Cmd2", "Song");
    if (where != -1)
        node.Add("Where", where);
    RequestCommand(node, PLAYLIST_TRACK_PLAY, -1);
}

// Needs both the playlist and the song IDs: it takes songs out of one playlist, whereas
// RequestDeletePlaylist puts playlist IDs in "IDs" and sends "Pls" as Cmd2.
void PlaylistManager::RequestDeleteTrack(int playlistID, QMap<int, int> ids)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("PlsID", playlistID);
    node.Add("IDs", ValueArray(ids));
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Del");
    node.Add("Cmd2", "Song");
    RequestCommand(node, PLAYLIST_DELETE_TRACK, -1);
}

// IDs are read as entries of the given category, so all of them must belong to the same one. The
// category's name goes out twice, once on its own and once inside the nested order object.
void PlaylistManager::RequestAddCategory(int playlistID, QMap<int, int> ids, int category)
{
    QString name = UtilQuillmer::GetCategoryName(category);
    CJsonNode order(CJsonNode::Object);
    order.Add("Cat", name);
    order.Add("Order", 0);

    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Add");
    node.Add("Cmd2", "Cat");
    node.Add("PlsID", playlistID);
    node.Add("SongOrder", 0);
    node.Add("CatOrder", order);
    node.Add("Cat", name);
    node.Add("IDs", ValueArray(ids));
    RequestCommand(node, PLAYLIST_ADD_CATEGORY, -1);
}

void PlaylistManager::RequestAddTrack(int playlistID, QMap<int, int> ids)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Add");
    node.Add("Cmd2", "Song");
    node.Add("PlsID", playlistID);
    node.Add("SongOrder", 0);
    node.Add("IDs", ValueArray(ids));
    RequestCommand(node, PLAYLIST_ADD_TRACK, -1);
}

// A successful reply raises no signal, so a page that shows the favourite mark gets no
// confirmation from here.
void PlaylistManager::RequestUpdateTrackFavorite(int songID, int favorite)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("Sql", m_pSql->GetQueryUpdateTrackFavorite(songID, favorite));
    RequestCommand(node, PLAYLIST_UPDATE_FAVORITE, -1);
}

void PlaylistManager::RequestShuffle()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Remote");
    node.Add("Key", "SHUFFLE");
    RequestCommand(node, PLAYLIST_SHUFFLE, -1);
}

void PlaylistManager::SlotRespInfo(QString json, int cmdID)
{
    CJsonNode node;
    QString errMsg;
    const ReplyState state = ParseReply(json, node, errMsg);
    // Read before the state is examined because it is needed twice: to tell a harmless failure
    // from a real one, and to explain an empty result in a successful reply.
    const QString msg = node.GetString("msg");
    switch (state) {
    case ReplyEmpty:
        return;
    case ReplyInvalid:
        EmitRespError(errMsg);
        return;
    case ReplyFailed:
        // "not found" failures are the device's way of saying "nothing".
        if (msg.isEmpty() || !IsNotFound(msg))
            EmitRespError(errMsg);
        // Leaves for both kinds of failure, so a failed "not found" reply ends silently and the
        // branches below see successful replies only.
        return;
    case ReplyOk:
        break;
    }

    switch (cmdID) {
    case PLAYLIST_LIST:
    case PLAYLIST_TRACK_LIST: {
        bool cutShort = false;
        QList<CJsonNode> rows = NodeList(node, QString("Result"), -1, &cutShort);
        if (!rows.isEmpty()) {
            // Replaced only when rows arrived; an error leaves the previous list in place.
            m_NodeList = rows;
            if (cmdID == PLAYLIST_LIST)
                emit SigRespPlaylist(m_NodeList);
            else
                emit SigRespTrackList(m_NodeList);
            // Comes after the list signal, so the page has its rows before it hears that some are
            // left out. The count is taken from the local list, which a request made by a listener
            // cannot change.
            TellListCut(cutShort, rows.size());
        } else if (cmdID == PLAYLIST_LIST && IsNotFound(msg)) {
            // No playlists at all. Asking the page to reload would bring the
            // same answer inside its own request again, without end.
            m_NodeList.clear();
            emit SigRespPlaylist(m_NodeList);
        } else if (cmdID == PLAYLIST_TRACK_LIST && IsNotFound(msg)) {
            // An empty track list is reported as an error without text, which sets it apart from
            // the branch below, where the device's message is passed on.
            emit SigRespError(QString());
        } else {
            emit SigRespError(ShortMsg(msg));
        }
        break;
    }
    case PLAYLIST_INFO: {
        QList<CJsonNode> rows = NodeList(node);
        if (!rows.isEmpty()) {
            // One playlist is expected to give one row; should several arrive, the last one is
            // used.
            m_NodeInfo = rows.last();
            emit SigRespPlaylistInfo(m_NodeInfo);
        } else if (IsNotFound(msg)) {
            // The playlist asked about no longer exists on the device, so listeners get the
            // refresh signal instead of an error.
            emit SigRefresh(node);
        } else {
            emit SigRespError(ShortMsg(msg));
        }
        break;
    }
    // These commands change the playlists or their contents, so what a page shows may be outdated.
    // They share one signal, which carries the reply but not the command id.
    case PLAYLIST_NEW:
    case PLAYLIST_RENAME:
    case PLAYLIST_DELETE:
    case PLAYLIST_DELETE_TRACK:
    case PLAYLIST_ADD_CATEGORY:
    case PLAYLIST_ADD_TRACK:
        emit SigRefresh(node);
        break;
    // Play, favourite and shuffle replies end here without a signal once they have succeeded;
    // their failures were already handled above.
    default:
        break;
    }
}

void PlaylistManager::SlotRespCoverArt(QString fileName, int nIndex, int mode)
{
    emit SigCoverArtUpdate(fileName, nIndex, mode);
}
