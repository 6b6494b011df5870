/*
 * Turns music library requests into JSON commands and their replies into signals. Lists and
 * overviews take their SQL text from the SQLManager, while changes go as SQL updates or as
 * commands of the device. Each request ends in RequestCommand with a command id, and SlotRespInfo
 * picks the signal by that id. The index sent along has three uses: the row bound of a list, the
 * view row of a count, or the key of a cover art change. A request can wait in a nested loop in
 * which this object is deleted, so code that goes on afterwards must check a QPointer first.
 */
#include "manager/MusicDBManager.h"

#include "manager/SQLManager.h"
#include "network/TCPClient.h"
#include "util/UtilQuillmer.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <limits>

namespace {

// The device's table name of a category.
QString TableName(int category)
{
    return UtilQuillmer::GetCategoryName(category);
}

// The selection's ids in row order.
CJsonNode IdArray(const QMap<int, int> &idMap)
{
    // QMap keeps its keys sorted, so the order of selecting does not matter: {5: 12, 2: 40} gives
    // [40, 12].
    return CJsonNode::IntArray(idMap.values());
}

CJsonNode CatOrder(const QString &name)
{
    CJsonNode order(CJsonNode::Object);
    order.Add("Cat", name);
    order.Add("Order", 0);
    return order;
}

CJsonNode CoverArt(const QString &imageUrl, const QString &thumUrl)
{
    CJsonNode cover(CJsonNode::Object);
    cover.Add("ImageUrl", imageUrl);
    cover.Add("ThumUrl", thumUrl);
    return cover;
}

// The rows a list query asks for, as its LIMIT says: the most played count
// when given, else the page's count, else any number (-1). A list request
// carries it as its index, so its reply is cut to it.
int RowBound(int mostPlayed, int count)
{
    // A most played count wins even over a smaller page: 50 with a page of 20 gives 50. Zero
    // counts as given; only a negative value falls through to the page's count.
    if (mostPlayed >= 0)
        return mostPlayed;
    return count > 0 ? count : -1;
}

} // namespace

MusicDBManager::MusicDBManager(QObject *parent)
    : BaseManager(parent)
    , m_pSql(new SQLManager)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &MusicDBManager::SlotRespInfo);
    // SigRespCoverArt is overloaded, so the three-argument form has to be picked by hand.
    connect(GetTcpClient(), QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            &MusicDBManager::SlotRespCoverArt);
}

MusicDBManager::~MusicDBManager()
{
    // The SQLManager is created without a parent, so it has to be deleted here.
    delete m_pSql;
}

// Tells how many rows of a reply may be used, -1 for no bound of its own. Page lists were sent
// with their RowBound as the index, so the bound comes back in nIndex. Classify requests send -1
// as index and have a fixed bound instead. A new list command that sends a row bound needs a case
// here, or its reply is not cut to it.
int MusicDBManager::ListBound(int nCmdID, int nIndex)
{
    switch (nCmdID) {
    case MUSICDB_CATEGORY_LIST:
    case MUSICDB_TRACK_LIST:
    case MUSICDB_TRACK_LIST_FOR_EDIT_TAG:
        return nIndex;
    case MUSICDB_CLASSIFY_ARTIST:
    case MUSICDB_CLASSIFY_GENRE:
    case MUSICDB_CLASSIFY_COMPOSER:
        return SQLManager::kClassifyRows;
    default:
        return -1;
    }
}

// Sends a query whose result is wanted. nIndex is not written into the command; it returns to
// SlotRespInfo with the reply, where the command id decides whether it is read as a row bound or
// as a view row.
void MusicDBManager::RequestQuery(const QString &sql, int nCmdID, int nIndex)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Al", false);
    node.Add("Sql", sql);
    RequestCommand(node, nCmdID, nIndex);
}

// Sends an SQL statement that changes a favourite or a rating. It leaves out the As and Al fields
// of RequestQuery, and SlotRespInfo ends the replies without a signal, so a caller hears only of
// failures.
void MusicDBManager::RequestUpdate(const QString &sql, int nCmdID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("Sql", sql);
    RequestCommand(node, nCmdID, -1);
}

void MusicDBManager::RequestMusicOverview()
{
    RequestQuery(m_pSql->GetQueryMusicOverview(), MUSICDB_MUSIC_OVERVIEW);
}

void MusicDBManager::RequestCategoryList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                         QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                         int offset, int count)
{
    RequestQuery(m_pSql->GetQueryCategoryList(category, sortType, ascending, artistID, genreID, composerID, format,
                                              mostPlayed, favorite, rating, offset, count),
                 MUSICDB_CATEGORY_LIST, RowBound(mostPlayed, count));
}

// Shares MUSICDB_CATEGORY_LIST with RequestCategoryList and the two artist variants below. All
// four end in SigRespCategoryList, so a receiver cannot tell from the signal which of them was
// answered.
void MusicDBManager::RequestAlbumList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                      QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                      int offset, int count, QString itemID)
{
    RequestQuery(m_pSql->GetQueryAlbumList(category, sortType, ascending, artistID, genreID, composerID, format,
                                           mostPlayed, favorite, rating, offset, count, itemID),
                 MUSICDB_CATEGORY_LIST, RowBound(mostPlayed, count));
}

void MusicDBManager::RequestArtistAlbumList(int category, int sortType, bool ascending, QString artistID,
                                            QString genreID, QString composerID, QString format, int mostPlayed,
                                            int favorite, int rating, int offset, int count, QString itemID,
                                            QString artistItemID)
{
    RequestQuery(m_pSql->GetQueryArtistAlbumList(category, sortType, ascending, artistID, genreID, composerID, format,
                                                 mostPlayed, favorite, rating, offset, count, itemID, artistItemID),
                 MUSICDB_CATEGORY_LIST, RowBound(mostPlayed, count));
}

void MusicDBManager::RequestArtistList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                       QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                       int offset, int count, QString itemID)
{
    RequestQuery(m_pSql->GetQueryArtistList(category, sortType, ascending, artistID, genreID, composerID, format,
                                            mostPlayed, favorite, rating, offset, count, itemID),
                 MUSICDB_CATEGORY_LIST, RowBound(mostPlayed, count));
}

// The reply is read as a single item: SlotRespInfo passes on only the last row of the result.
void MusicDBManager::RequestCategoryOverview(int id, int category)
{
    RequestQuery(m_pSql->GetQueryCategoryOverview(id, category), MUSICDB_CATEGORY_OVERVIEW);
}

void MusicDBManager::RequestTrackList(int id, int category, int sortType, bool ascending, QString artistID,
                                      QString genreID, QString composerID, QString format, int mostPlayed, int favorite,
                                      int rating, int offset, int count, int cdNumber)
{
    // The track pages have no rating filter.
    Q_UNUSED(rating)
    RequestQuery(m_pSql->GetQueryTrackList(id, category, sortType, ascending, artistID, genreID, composerID, format,
                                           mostPlayed, favorite, -1, offset, count, cdNumber),
                 MUSICDB_TRACK_LIST, RowBound(mostPlayed, count));
}

// There is no most played count here, so the page's count alone sets the bound: 100 gives 100, and
// 0 gives -1. The reply comes as SigRespTrackList, like that of RequestTrackList.
void MusicDBManager::RequestAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset,
                                           int count, QString itemID)
{
    RequestQuery(m_pSql->GetQueryAlbumTrackList(albumID, category, sortType, ascending, offset, count, itemID),
                 MUSICDB_TRACK_LIST, RowBound(-1, count));
}

void MusicDBManager::RequestArtistAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset,
                                                 int count, QString itemID, QString artistItemID)
{
    RequestQuery(m_pSql->GetQueryArtistAlbumTrackList(albumID, category, sortType, ascending, offset, count, itemID,
                                                      artistItemID),
                 MUSICDB_TRACK_LIST, RowBound(-1, count));
}

// Has a command id of its own, so that the rows reach the tag editor's signal and not the track
// page's.
void MusicDBManager::RequestTrackListForEditTag(int id, int category, int sortType, bool ascending, int offset,
                                                int count)
{
    // The tag editor always lists in track order, unfiltered.
    Q_UNUSED(sortType)
    RequestQuery(m_pSql->GetQueryTrackList(id, category, -1, ascending, "", "", "", "", -1, -1, -1, offset, count, -1),
                 MUSICDB_TRACK_LIST_FOR_EDIT_TAG, RowBound(-1, count));
}

// Applies an action to a selection, given as view row to id. The shape of the command is chosen in
// a fixed order: an empty selection means the whole category, then come tracks, years, whole items
// of a category, and last the discs of one album. cdNumbers therefore counts only when something
// is selected and the category is neither track nor year.
void MusicDBManager::RequestItemAction(QString action, QMap<int, int> idMap, int where, int category, int eventID,
                                       QList<int> cdNumbers)
{
    const QString name = TableName(category);
    CJsonNode node(CJsonNode::Object);
    // For both fields -1 means not given, and the field is left out of the command instead of
    // being sent as -1.
    auto addWhereAndEvent = [&]() {
        if (where != -1)
            node.Add("Where", where);
        if (eventID != -1)
            node.Add("EventID", eventID);
    };
    auto addCommand = [&](const char *cmd2) {
        node.Add("Cmd0", "MusicDB");
        node.Add("Cmd1", action);
        node.Add("Cmd2", cmd2);
    };

    if (idMap.isEmpty()) {
        // The year category is ordered by a field of Song, named in EtcOrder, and the others by
        // CatOrder. Tracks need neither, as SongOrder already orders them.
        if (category == iCategory_Year)
            node.Add("EtcOrder", "Song." + name);
        else if (category != iCategory_Track)
            node.Add("CatOrder", CatOrder(name));
        node.Add("SongOrder", 0);
        addCommand("All");
        addWhereAndEvent();
    } else if (category == iCategory_Track) {
        node.Add("IDs", IdArray(idMap));
        node.Add("SongOrder", 0);
        addCommand("Song");
        addWhereAndEvent();
    } else if (category == iCategory_Year) {
        // For this category the values of the map are sent as the years themselves, under Years
        // and not IDs.
        node.Add("Years", IdArray(idMap));
        node.Add("SongOrder", 0);
        addCommand("Year");
        addWhereAndEvent();
    } else if (cdNumbers.isEmpty()) {
        node.Add("Cat", name);
        node.Add("IDs", IdArray(idMap));
        node.Add("SongOrder", 0);
        addCommand("Cat");
        addWhereAndEvent();
    } else {
        // Discs of one album: only the first selected item is sent.
        addCommand("All");
        node.Add("SongOrder", 0);
        addWhereAndEvent();
        CJsonNode filter(CJsonNode::Object);
        filter.Add("Cat", name);
        // first() needs a map that is not empty, which the first branch has made sure of. It
        // returns the value of the lowest row: {3: 17, 8: 20} sends 17.
        filter.Add("ID", idMap.first());
        CJsonNode filters(CJsonNode::Array);
        filters.AppendArray(filter);
        node.Add("Filters", filters);
        node.Add("CatOrder", CatOrder(name));
        CJsonNode discs(CJsonNode::Array);
        for (int cd : cdNumbers)
            discs.AppendArray(cd);
        node.Add("CdNumbers", discs);
    }
    RequestCommand(node, MUSICDB_ITEM_ACTION, -1);
}

void MusicDBManager::RequestUpdateCategoryFavorite(int id, int favorite, int category)
{
    RequestUpdate(m_pSql->GetQueryUpdateCategoryFavorite(id, favorite, category), MUSICDB_UPDATE_CATEGORY_FAVORITE);
}

void MusicDBManager::RequestUpdateCategoryRating(int id, int rating, int category)
{
    RequestUpdate(m_pSql->GetQueryUpdateCategoryRating(id, rating, category), MUSICDB_UPDATE_CATEGORY_RATING);
}

void MusicDBManager::RequestUpdateTrackFavorite(int id, int favorite)
{
    RequestUpdate(m_pSql->GetQueryUpdateTrackFavorite(id, favorite), MUSICDB_UPDATE_TRACK_FAVORITE);
}

void MusicDBManager::RequestClassifyList(int classifyType)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Sql", m_pSql->GetQueryClassifyList(classifyType));
    int cmdID = classifyType;
    // Each type gets its own command id, because SlotRespInfo chooses both the signal and the
    // kClassifyRows bound by the id alone.
    switch (classifyType) {
    case iClassifyType_Artist:
        cmdID = MUSICDB_CLASSIFY_ARTIST;
        break;
    case iClassifyType_Genre:
        cmdID = MUSICDB_CLASSIFY_GENRE;
        break;
    case iClassifyType_Composer:
        cmdID = MUSICDB_CLASSIFY_COMPOSER;
        break;
    default:
        break;
    }
    RequestCommand(node, cmdID, -1);
}

void MusicDBManager::RequestCategoryInfoList(int category)
{
    RequestQuery(m_pSql->GetQueryCategoryNameList(category), MUSICDB_CATEGORY_INFO_LIST);
}

// The reply is passed on whole as SigRespTrackInfo, before SlotRespInfo looks for Result rows.
void MusicDBManager::RequestTrackInfo(int id)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "Info");
    node.Add("Cmd2", "Song");
    node.Add("ID", id);
    RequestCommand(node, MUSICDB_TRACK_INFO, -1);
}

// The caller's node brings the album's new values; only the command names and the two ids are
// added here.
void MusicDBManager::RequestInfoSetAlbum(int id, int eventID, CJsonNode node)
{
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "Info");
    node.Add("Cmd2", "SetAlbum");
    node.Add("ID", id);
    node.Add("EventID", eventID);
    RequestCommand(node, MUSICDB_INFO_SET_ALBUM, -1);
}

void MusicDBManager::RequestInfoSetTag(int id, int eventID, CJsonNode node)
{
    // SetTag goes out without an event id, here as in RequestEditTag.
    Q_UNUSED(eventID)
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "Info");
    node.Add("Cmd2", "SetTag");
    node.Add("ID", id);
    RequestCommand(node, MUSICDB_INFO_SET_TAG, -1);
}

// Sends the rows named in changed, one after the other. Only the first string of each key is used,
// as the row number; the new texts are read from the model, so it must already hold the edits. The
// map is taken by value, so a caller that alters its own during a wait does not disturb the loop.
void MusicDBManager::RequestEditTag(QMap<QStringList, QString> changed, QAbstractItemModel *model)
{
    // Each request waits in a nested loop, where the page may delete this
    // manager or the editor its model.
    QPointer<MusicDBManager> self(this);
    QPointer<QAbstractItemModel> rows(model);
    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it) {
        // Nothing of this object may be touched once it is gone, not even to emit the refresh.
        if (!self)
            return;
        // With the model gone no further row can be read, but rows already sent still need the
        // refresh, so this leaves the loop and not the method.
        if (!rows)
            break;
        bool rowOk = false;
        // value(0) of an empty key is an empty string, which fails to convert, so such a key is
        // skipped like one that is not a number.
        const int row = it.key().value(0).toInt(&rowOk);
        if (!rowOk)
            continue;
        // The whole row is copied before anything is sent. The favourite is used only after the
        // first wait, when the model may have changed or be gone.
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->data(model->index(row, column), Qt::DisplayRole).toString();

        // The id and the favourite go into the command and the SQL text
        // only as integers; a row without a proper id sends nothing.
        bool idOk = false;
        const int id = texts.value(0).toInt(&idOk);
        if (!idOk)
            continue;

        CJsonNode node(CJsonNode::Object);
        // The numbers are model columns: 0 is the id, 3 the favourite, and column 1 is not sent.
        // value() yields an empty string for a column the model does not have, so a change in the
        // column order must be repeated here.
        node.Add("Title", texts.value(2));
        node.Add("Artist", texts.value(4));
        node.Add("Album", texts.value(5));
        node.Add("Genre", texts.value(6));
        node.Add("AlbumArtist", texts.value(7));
        node.Add("Composer", texts.value(8));
        node.Add("Year", texts.value(9));
        node.Add("Mood", texts.value(10));
        node.Add("Cmd0", "MusicDB");
        node.Add("Cmd1", "Info");
        node.Add("Cmd2", "SetTag");
        node.Add("ID", id);
        RequestCommand(node, MUSICDB_INFO_SET_TAG, -1);
        // The update below uses m_pSql, which is deleted together with this object.
        if (!self)
            return;

        // SetTag does not carry the favourite, so it follows as an SQL update and a row can take
        // two requests. A text that is no integer skips only this second one; the tags are already
        // sent.
        bool favoriteOk = false;
        const int favorite = texts.value(3).toInt(&favoriteOk);
        if (favoriteOk)
            RequestUpdate(m_pSql->GetQueryUpdateTrackFavorite(id, favorite), MUSICDB_UPDATE_TRACK_FAVORITE);
    }
    // Told once after the last row and not per row, and also when every row was skipped.
    if (self)
        emit SigRespRefresh();
}

void MusicDBManager::RequestRenameCategory(int id, QString name, int category, int eventID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "Rename");
    node.Add("Cmd2", "Cat");
    node.Add("ID", id);
    node.Add("Name", name);
    node.Add("Cat", TableName(category));
    node.Add("EventID", eventID);
    RequestCommand(node, MUSICDB_RENAME_CATEGORY, -1);
}

void MusicDBManager::RequestRenameTrack(int id, QString name, int eventID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "Rename");
    node.Add("Cmd2", "Song");
    node.Add("ID", id);
    node.Add("Name", name);
    node.Add("EventID", eventID);
    RequestCommand(node, MUSICDB_RENAME_TRACK, -1);
}

// A negative category means that the ids are songs. From 0 up they are ids in that category's
// table, which is then named in Cat and CatOrder.
void MusicDBManager::RequestAddToPlaylist(int playlistID, QMap<int, int> idMap, int category)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Playlist");
    node.Add("Cmd1", "Add");
    node.Add("PlsID", playlistID);
    node.Add("SongOrder", 0);
    if (category < 0) {
        node.Add("Cmd2", "Song");
    } else {
        const QString name = TableName(category);
        node.Add("CatOrder", CatOrder(name));
        node.Add("Cmd2", "Cat");
        node.Add("Cat", name);
    }
    node.Add("IDs", IdArray(idMap));
    RequestCommand(node, MUSICDB_ADD_TO_PLAYLIST, -1);
}

// Sends a cover art change and remembers which item it is for. A reply brings back just one
// number, while SigRespSetCoverArt needs both id and category, so the pair is kept in
// m_CoverArtRequests under a key.
void MusicDBManager::RequestCoverArtChange(CJsonNode node, int nCmdID, int id, int category)
{
    // The key rides along as the row index and comes back with the reply.
    const int key = m_NextCoverArtKey;
    // Starts again at 0 after the largest int, since overflowing a signed int is undefined.
    m_NextCoverArtKey = m_NextCoverArtKey == std::numeric_limits<int>::max() ? 0 : m_NextCoverArtKey + 1;
    // Has to be stored before sending: the reply can arrive while RequestCommand is still waiting,
    // and SlotRespInfo looks the key up then.
    m_CoverArtRequests.insert(key, qMakePair(id, category));
    // The owner may delete this manager while the request waits.
    QPointer<MusicDBManager> self(this);
    RequestCommand(node, nCmdID, key);
    // Removed here and not in SlotRespInfo, so that a request that fails or gets no answer leaves
    // no entry behind either.
    if (self)
        m_CoverArtRequests.remove(key);
}

void MusicDBManager::RequestSetCategoryCoverArt(int id, int category, int eventID, QString imageUrl, QString thumUrl)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "SetArt");
    // An album is named directly in Cmd2, while other categories go as "Cat" with the table name
    // in a field of its own.
    if (category == iCategory_Album) {
        node.Add("Cmd2", TableName(category));
    } else {
        node.Add("Cmd2", "Cat");
        node.Add("Cat", TableName(category));
    }
    node.Add("EventID", eventID);
    node.Add("CoverArt", CoverArt(imageUrl, thumUrl));
    node.Add("ID", id);
    RequestCoverArtChange(node, MUSICDB_SET_CATEGORY_COVER_ART, id, category);
}

// The category is not sent to the device. It is only kept with the request, so that
// SigRespSetCoverArt can hand it back with the id.
void MusicDBManager::RequestSetTrackCoverArt(int id, int category, int eventID, QString imageUrl, QString thumUrl)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "MusicDB");
    node.Add("Cmd1", "SetArt");
    node.Add("Cmd2", "Song");
    node.Add("EventID", eventID);
    node.Add("CoverArt", CoverArt(imageUrl, thumUrl));
    CJsonNode ids(CJsonNode::Array);
    // The command takes a list of songs, so the single id is wrapped in an array.
    ids.AppendArray(id);
    node.Add("IDs", ids);
    RequestCoverArtChange(node, MUSICDB_SET_TRACK_COVER_ART, id, category);
}

// Here index is the view row that waits for the count, not a row bound. It comes back unchanged in
// SigRespUpdateCount, so the receiver knows which row to fill.
void MusicDBManager::RequestUpdateCount(int id, int index, int category, int countedCategory)
{
    RequestQuery(m_pSql->GetQueryUpdateCount(id, TableName(category), TableName(countedCategory)), MUSICDB_UPDATE_COUNT,
                 index);
}

void MusicDBManager::RequestCDNumberList(int albumID)
{
    RequestQuery(m_pSql->GetQueryCDNumberList(albumID), MUSICDB_CD_NUMBER_LIST);
}

// Shuffle is sent as a key of the remote control, not as a MusicDB command.
void MusicDBManager::RequestShuffle()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Remote");
    node.Add("Key", "SHUFFLE");
    RequestCommand(node, MUSICDB_SHUFFLE, -1);
}

// Handles a reply in two steps. The first switch deals with commands whose reply is not read as
// rows; what is left is read as a list from Result and handed out by the second switch. A new
// command that returns no rows belongs in the first switch, or its success would end in
// SigRespError.
void MusicDBManager::SlotRespInfo(QString json, int nCmdID, int nIndex)
{
    CJsonNode node;
    // CheckReply has already reported the failure, so a second signal here would tell it twice.
    if (!CheckReply(json, node))
        return;
    const QString msg = node.GetString("msg");

    switch (nCmdID) {
    case MUSICDB_ITEM_ACTION:
    case MUSICDB_UPDATE_CATEGORY_FAVORITE:
    case MUSICDB_UPDATE_CATEGORY_RATING:
    case MUSICDB_UPDATE_TRACK_FAVORITE:
    case MUSICDB_INFO_SET_ALBUM:
    case MUSICDB_INFO_SET_TAG:
    case MUSICDB_RENAME_CATEGORY:
    case MUSICDB_RENAME_TRACK:
    case MUSICDB_SHUFFLE:
        // These have nothing to hand on when they succeed.
        return;
    case MUSICDB_CATEGORY_INFO:
        emit SigRespCategoryInfo(node);
        return;
    case MUSICDB_TRACK_INFO:
        emit SigRespTrackInfo(node);
        return;
    case MUSICDB_UPDATE_COUNT:
        emit SigRespUpdateCount(node, nIndex);
        return;
    case MUSICDB_MAX:
        emit SigRespError(TextInvalidCommandId());
        return;
    case MUSICDB_SET_CATEGORY_COVER_ART:
    case MUSICDB_SET_TRACK_COVER_ART: {
        // A key no longer in the map gives -1 for both id and category.
        const QPair<int, int> request = m_CoverArtRequests.value(nIndex, qMakePair(-1, -1));
        emit SigRespSetCoverArt(request.first, request.second);
        break;
    }
    default:
        break;
    }

    // A list is never longer than its query can return, however long the
    // reply: every row costs a view row, a menu entry or a copy.
    bool cutShort = false;
    // For example, a page asked for with count 100 and answered with 250 rows gives 100 rows and
    // sets cutShort.
    const QList<CJsonNode> rows = NodeList(node, QString("Result"), ListBound(nCmdID, nIndex), &cutShort);
    // This check also guards the calls of last() below, which need at least one row. The text
    // shown is the device's own msg, shortened.
    if (rows.isEmpty()) {
        emit SigRespError(ShortMsg(msg));
        return;
    }
    switch (nCmdID) {
    case MUSICDB_MUSIC_OVERVIEW:
        emit SigRespMusicOverview(rows.last());
        break;
    case MUSICDB_CATEGORY_LIST:
        emit SigRespCategoryList(rows);
        break;
    case MUSICDB_CATEGORY_OVERVIEW:
        emit SigRespCategoryOverview(rows.last());
        break;
    case MUSICDB_TRACK_LIST:
        emit SigRespTrackList(rows);
        break;
    case MUSICDB_TRACK_LIST_FOR_EDIT_TAG:
        emit SigRespTrackListForEditTag(rows);
        break;
    case MUSICDB_CLASSIFY_ARTIST:
        emit SigRespClassifyArtist(rows);
        break;
    case MUSICDB_CLASSIFY_GENRE:
        emit SigRespClassifyGenre(rows);
        break;
    case MUSICDB_CLASSIFY_COMPOSER:
        emit SigRespClassifyComposer(rows);
        break;
    case MUSICDB_CATEGORY_INFO_LIST:
        emit SigRespCategoryInfoList(rows);
        break;
    case MUSICDB_CD_NUMBER_LIST:
        emit SigRespCDNumberList(rows);
        break;
    default:
        break;
    }
    // A page list that the row bound cut says so once it shows.
    const bool pageList = nCmdID == MUSICDB_CATEGORY_LIST || nCmdID == MUSICDB_TRACK_LIST
                          || nCmdID == MUSICDB_TRACK_LIST_FOR_EDIT_TAG || nCmdID == MUSICDB_CD_NUMBER_LIST;
    // Comes after the signals above, so that the list is handed out before the notice. Classify
    // lists are cut to kClassifyRows without one.
    TellListCut(cutShort && pageList, rows.size());
}

void MusicDBManager::SlotRespCoverArt(QString fileName, int nIndex, int mode)
{
    // The index and mode belong to whoever asked for the picture and are passed on unchanged.
    emit SigCoverArtUpdate(fileName, nIndex, mode);
}
