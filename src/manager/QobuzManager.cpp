/*
 * Turns calls into JSON commands for the device's Qobuz service and turns the replies into
 * signals. Each Request method builds a node with Cmd0, Cmd1 and its arguments and passes it to
 * RequestCommand with a command id. The reply arrives in SlotRespInfo with an id, which alone
 * decides how it is read. List replies go on to RespList, changes to playlists end in
 * SigListUpdate, and several commands give no signal when they succeed.
 */
#include "manager/QobuzManager.h"
#include "network/TCPClient.h"

namespace {

// Starts a command object with its two or three command words. A null cmd2 leaves the "Cmd2" key
// out altogether, which is the form for commands of two words.
CJsonNode Command(const char *cmd0, const char *cmd1, const char *cmd2 = nullptr)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", cmd0);
    node.Add("Cmd1", cmd1);
    if (cmd2)
        node.Add("Cmd2", cmd2);
    return node;
}

// Sends the "ID" text of each item, in ascending order of the map keys. The keys themselves set
// the order and aren't sent.
CJsonNode IdArray(const QMap<int, CJsonNode> &items)
{
    CJsonNode array(CJsonNode::Array);
    for (const CJsonNode &item : items)
        array.AppendArray(item.GetString("ID"));
    return array;
}

// Unlike IdArray this sends the whole item nodes, again in key order, so the keys decide the order
// of the tracks in the play command.
CJsonNode TrackArray(const QMap<int, CJsonNode> &items)
{
    CJsonNode array(CJsonNode::Array);
    for (const CJsonNode &item : items)
        array.AppendArray(item);
    return array;
}

} // namespace

QobuzManager::QobuzManager(QObject *parent)
    : BaseManager(parent)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &QobuzManager::SlotRespInfo);
}

// Built by hand and not with Command, so the user and password come before the command words. The
// two use AddIfNotEmpty, unlike the fields of the other commands that go in even when empty.
void QobuzManager::RequestLogin(QString user, QString pass)
{
    CJsonNode node(CJsonNode::Object);
    node.AddIfNotEmpty("User", user);
    node.AddIfNotEmpty("Pass", pass);
    node.Add("Cmd0", "Qobuz");
    node.Add("Cmd1", "Login");
    RequestCommand(node, QOBUZ_LOGIN, -1);
}

void QobuzManager::RequestCategory(int type, QString id, int start, int count)
{
    CJsonNode node = Command("Qobuz", "Cat");
    node.Add("Type", type);
    node.Add("ID", id);
    node.Add("Start", start);
    node.Add("count", count);
    RequestCommand(node, QOBUZ_CATEGORY, -1);
}

void QobuzManager::RequestSearch(int type, QString str, int start, int count)
{
    CJsonNode node = Command("Qobuz", "Search");
    node.Add("Type", type);
    node.Add("Str", str);
    node.Add("Start", start);
    node.Add("count", count);
    RequestCommand(node, QOBUZ_SEARCH, -1);
}

// The same command serves both levels. An empty id asks under QOBUZ_GENRE, any other under
// QOBUZ_GENRE_SUB, and that difference is what later sets the genre flag of SigRespList.
void QobuzManager::RequestGenre(QString id)
{
    CJsonNode node = Command("Qobuz", "Genre");
    node.AddIfNotEmpty("ID", id);
    RequestCommand(node, id.isEmpty() ? QOBUZ_GENRE : QOBUZ_GENRE_SUB, -1);
}

void QobuzManager::RequestRecommend(int type, QString id, int start, int count, QString genreId)
{
    CJsonNode node = Command("Qobuz", "Recommend");
    node.Add("Type", type);
    node.Add("ID", id);
    node.Add("Start", start);
    node.Add("count", count);
    node.AddIfNotEmpty("GenreID", genreId);
    RequestCommand(node, QOBUZ_RECOMMEND, -1);
}

void QobuzManager::RequestFavorite(int type, int start, int count)
{
    CJsonNode node = Command("Qobuz", "Favorite");
    node.Add("Type", type);
    node.Add("Start", start);
    node.Add("count", count);
    RequestCommand(node, QOBUZ_FAVORITE, -1);
}

void QobuzManager::RequestPlaylist(int start, int count)
{
    CJsonNode node = Command("Qobuz", "Playlist");
    node.Add("Start", start);
    node.Add("count", count);
    RequestCommand(node, QOBUZ_PLAYLIST, -1);
}

void QobuzManager::RequestPlay(QMap<int, CJsonNode> items, int where)
{
    CJsonNode node = Command("Qobuz", "Play");
    node.Add("Where", where);
    node.Add("Tracks", TrackArray(items));
    RequestCommand(node, QOBUZ_PLAY, -1);
}

void QobuzManager::RequestAddFavorite(int type, QMap<int, CJsonNode> items)
{
    CJsonNode node = Command("Qobuz", "Add", "Favorite");
    node.Add("Type", type);
    node.Add("IDs", IdArray(items));
    RequestCommand(node, QOBUZ_ADD_FAVORITE, -1);
}

void QobuzManager::RequestDeleteFavorite(int type, QMap<int, CJsonNode> items)
{
    CJsonNode node = Command("Qobuz", "Del", "Favorite");
    node.Add("Type", type);
    node.Add("IDs", IdArray(items));
    RequestCommand(node, QOBUZ_DEL_FAVORITE, -1);
}

void QobuzManager::RequestAddPlaylist(QString name, QString desc)
{
    CJsonNode node = Command("Qobuz", "Add", "Playlist");
    node.Add("Name", name);
    node.Add("Desc", desc);
    RequestCommand(node, QOBUZ_ADD_PLAYLIST, -1);
}

void QobuzManager::RequestDeletePlaylist(QString id)
{
    CJsonNode node = Command("Qobuz", "Del", "Playlist");
    node.Add("ID", id);
    RequestCommand(node, QOBUZ_DEL_PLAYLIST, -1);
}

void QobuzManager::RequestDeleteTrack(QString playlistId, QMap<int, CJsonNode> items)
{
    CJsonNode node = Command("Qobuz", "Del", "Track");
    node.Add("ID", playlistId);
    node.Add("IDs", IdArray(items));
    RequestCommand(node, QOBUZ_DEL_TRACK, -1);
}

// Goes to "Remote" with a key name, not to "Qobuz", and has no Cmd1, so Command can't build it.
void QobuzManager::RequestShuffle()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Remote");
    node.Add("Key", "SHUFFLE");
    RequestCommand(node, QOBUZ_SHUFFLE, -1);
}

void QobuzManager::SlotRespInfo(QString json, int nCmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    const QString msg = node.GetString("msg");

    // A reply with "Login" set is handled here and never reaches the switch. For the login command
    // it means failure, and the whole node goes to the page; for the other commands it ends
    // without a signal.
    if (node.GetBool("Login")) {
        if (nCmdID == QOBUZ_LOGIN)
            emit SigRespLoginFail(node);
        else if (nCmdID == QOBUZ_MAX)
            emit SigRespError(TextInvalidCommandId());
        return;
    }

    // Play, shuffle and the two favourite changes have no case, so their success is silent.
    switch (nCmdID) {
    case QOBUZ_LOGIN:
        emit SigRespLoginSuccess();
        break;
    case QOBUZ_CATEGORY:
    case QOBUZ_SEARCH:
    case QOBUZ_GENRE:
    case QOBUZ_RECOMMEND:
    case QOBUZ_FAVORITE:
    case QOBUZ_PLAYLIST:
        RespList(node, msg, false);
        break;
    case QOBUZ_GENRE_SUB:
        RespList(node, msg, true);
        break;
    // These change what a list shows. The reply's content isn't passed on, so the page has to
    // request its list again.
    case QOBUZ_ADD_PLAYLIST:
    case QOBUZ_DEL_PLAYLIST:
    case QOBUZ_DEL_TRACK:
        emit SigListUpdate();
        break;
    case QOBUZ_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    default:
        break;
    }
}

void QobuzManager::RespList(const CJsonNode &node, const QString &msg, bool genre)
{
    bool cutShort = false;
    QList<CJsonNode> rows = NodeList(node, QString("Result"), -1, &cutShort);
    // No rows counts as an error, even though the reply passed CheckReply; the device's message is
    // what gets shown.
    if (rows.isEmpty()) {
        emit SigRespError(ShortMsg(msg));
        return;
    }

    // A reply without "Start" is the first page; the page sends the value
    // back for the next one.
    int start = 0;
    if (!node.GetInt("Start", start))
        start = 0;

    // An "Art" on the reply itself is the fallback for its rows. If it is a.jpg and the second of
    // three rows has its own picture, rows one and three get a.jpg and the second keeps its own.
    QString art = node.GetString("Art");
    if (!art.isEmpty()) {
        for (CJsonNode &row : rows)
            if (row.GetString("Art").isEmpty())
                row.Add("Art", art);
    }
    emit SigRespList(rows, genre, start);
    // Told after the rows are emitted, with the number of rows that were delivered.
    TellListCut(cutShort, rows.size());
}
