/*
 * Turns a keyword into one of three SQL searches, sends it to the device and hands the rows of the
 * reply on by signal. The searches share RequestSearch and differ in category and command id;
 * SlotRespInfo gets that id back and chooses the signal by it.
 */
#include "manager/SearchManager.h"

#include "manager/MusicDBTypes.h"
#include "manager/SQLManager.h"
#include "network/TCPClient.h"

SearchManager::SearchManager(QObject *parent)
    : BaseManager(parent)
    , m_pSql(new SQLManager)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &SearchManager::SlotRespInfo);
    // SigRespCoverArt is overloaded, so the three-argument form has to be named for connect to
    // compile.
    connect(GetTcpClient(), QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            &SearchManager::SlotRespCoverArt);
}

SearchManager::~SearchManager()
{
    // The SQL builder was created without a parent, so nothing else frees it.
    delete m_pSql;
}

void SearchManager::RequestSearch(int category, const QString &keyword, int cmdID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Al", false);
    node.Add("Sql", m_pSql->GetQuerySearchList(category, keyword));
    RequestCommand(node, cmdID, -1);
}

void SearchManager::RequestAlbumList(QString keyword)
{
    RequestSearch(iCategory_Album, keyword, SEARCH_ALBUM_LIST);
}

void SearchManager::RequestArtistList(QString keyword)
{
    RequestSearch(iCategory_Artist, keyword, SEARCH_ARTIST_LIST);
}

void SearchManager::RequestTrackList(QString keyword)
{
    RequestSearch(iCategory_Track, keyword, SEARCH_TRACK_LIST);
}

void SearchManager::RequestTrackPlay(QMap<int, int> idMap, int where)
{
    CJsonNode ids(CJsonNode::Array);
    // Iterating a QMap yields its values in ascending key order, so the keys decide the order of
    // the ids: {2: 7, 0: 12} is sent as [12, 7].
    for (int id : idMap)
        ids.AppendArray(id);
    CJsonNode node(CJsonNode::Object);
    node.Add("IDs", ids);
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "Play");
    node.Add("Cmd2", "Song");
    // -1 stands for no position given, and the field is then left out.
    if (where != -1)
        node.Add("Where", where);
    RequestCommand(node, SEARCH_TRACK_PLAY, -1);
}

void SearchManager::SlotRespInfo(QString json, int cmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    // Every search asks for kSearchRows at most.
    const QList<CJsonNode> rows = NodeList(node, QString("Result"), SQLManager::kSearchRows);
    // A reply without rows is reported as an error with the device's own message, so the list
    // signals below carry at least one row.
    if (rows.isEmpty()) {
        emit SigRespError(ShortMsg(node.GetString("msg")));
        return;
    }
    switch (cmdID) {
    case SEARCH_ALBUM_LIST:
        emit SigRespAlbumList(rows);
        break;
    case SEARCH_ARTIST_LIST:
        emit SigRespArtistList(rows);
        break;
    case SEARCH_TRACK_LIST:
        emit SigRespTrackList(rows);
        break;
    default:
        break;
    }
}

void SearchManager::SlotRespCoverArt(QString fileName, int nIndex, int mode)
{
    emit SigCoverArtUpdate(fileName, nIndex, mode);
}
