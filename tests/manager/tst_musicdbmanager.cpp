/*
 * Checks the music database manager from both ends: the JSON its requests send, and the signals
 * its replies turn into. Fixed answers serve where the command text matters, a test database
 * behind the device where the SQL has to pick the right rows, and direct calls of the reply slot
 * where the dispatch by command number matters. A recorder flattens signals into one string, so
 * their order and their absence are checked along with their values. Results are read as soon as a
 * request returns, except for the cover art update, which is waited for.
 */
#include <QtTest>
#include <QStandardItemModel>

#include "manager/MusicDBManager.h"
#include "manager/SQLManager.h"
#include "network/ReplyParser.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"

namespace {

// Writes down every signal of a manager in the order they come, with the
// value of one key of each row ("id" unless told otherwise).
class Recorder
{
public:
    // The lambdas keep a pointer to this recorder while the connections are bound to the manager,
    // so the recorder has to stay at its address for as long as the manager can emit. It must also
    // be created before the request whose signals it is to see.
    explicit Recorder(MusicDBManager *m, const QString &key = "id")
        : m_Key(key)
    {
        // Returns a slot for signals that carry a list. The inner lambda copies the name because
        // the outer argument is gone by the time a signal fires. Rows with ids 1 and 2 become
        // "CategoryList:1,2", and a row without the key adds an empty value.
        auto rows = [this](const QString &name) {
            return [this, name](QList<CJsonNode> list) {
                QStringList values;
                for (const CJsonNode &row : list)
                    values << row.GetString(m_Key);
                fired << name + ":" + values.join(",");
            };
        };
        // The same for signals that carry one object: the key is looked up at the top of the node,
        // so a value that sits deeper is written as empty.
        auto node = [this](const QString &name) {
            return [this, name](CJsonNode n) { fired << name + ":" + n.GetString(m_Key); };
        };
        QObject::connect(m, &MusicDBManager::SigRespError, m, [this](QString e) { fired << "Error:" + e; });
        QObject::connect(m, &MusicDBManager::SigRespMusicOverview, m, node("MusicOverview"));
        QObject::connect(m, &MusicDBManager::SigRespCategoryList, m, rows("CategoryList"));
        QObject::connect(m, &MusicDBManager::SigRespCategoryOverview, m, node("CategoryOverview"));
        QObject::connect(m, &MusicDBManager::SigRespTrackList, m, rows("TrackList"));
        QObject::connect(m, &MusicDBManager::SigRespTrackListForEditTag, m, rows("TrackListForEditTag"));
        QObject::connect(m, &MusicDBManager::SigRespClassifyArtist, m, rows("ClassifyArtist"));
        QObject::connect(m, &MusicDBManager::SigRespClassifyGenre, m, rows("ClassifyGenre"));
        QObject::connect(m, &MusicDBManager::SigRespClassifyComposer, m, rows("ClassifyComposer"));
        QObject::connect(m, &MusicDBManager::SigRespCategoryInfo, m, node("CategoryInfo"));
        QObject::connect(m, &MusicDBManager::SigRespCategoryInfoList, m, rows("CategoryInfoList"));
        QObject::connect(m, &MusicDBManager::SigRespTrackInfo, m, node("TrackInfo"));
        QObject::connect(m, &MusicDBManager::SigRespSetCoverArt, m,
                         [this](int id, int category) { fired << QString("SetCoverArt:%1/%2").arg(id).arg(category); });
        // This signal's node still has its Result array, so the value is taken from the first row.
        // Without rows the value is empty but the index stays: "UpdateCount:/7".
        QObject::connect(m, &MusicDBManager::SigRespUpdateCount, m, [this](CJsonNode n, int index) {
            fired << QString("UpdateCount:%1/%2").arg(n.GetArray("Result").GetArrayAt(0).GetString(m_Key)).arg(index);
        });
        QObject::connect(m, &MusicDBManager::SigRespCDNumberList, m, rows("CDNumberList"));
        QObject::connect(m, &MusicDBManager::SigRespRefresh, m, [this]() { fired << "Refresh"; });
        // The first argument is left out of the text; coverArtUpdate() looks at it with a spy of
        // its own.
        QObject::connect(m, &MusicDBManager::SigCoverArtUpdate, m, [this](QString, int nIndex, int mode) {
            fired << QString("CoverArtUpdate:%1/%2").arg(nIndex).arg(mode);
        });
    }
    // Gives an empty string when nothing fired, so a comparison with "" proves silence.
    QString Fired() const { return fired.join("|"); }
    QStringList fired;

private:
    QString m_Key;
};

// Builds the selection maps the requests take, from key to id. QMap walks its keys in ascending
// order, so {{4, 40}, {1, 10}} yields the ids 10, 40 however the pairs are written; a repeated key
// keeps the last id.
QMap<int, int> Ids(std::initializer_list<std::pair<int, int>> pairs)
{
    QMap<int, int> map;
    for (const auto &p : pairs)
        map.insert(p.first, p.second);
    return map;
}

} // namespace

// Each test makes its own manager, so no manager state passes from one to the next. Qt Test pairs
// a slot with the function of the same name ending in _data and runs the slot once for each row
// that function adds.
class TestMusicDBManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands_data();
    void commands();
    void queryShape();
    void replyDispatch_data();
    void replyDispatch();
    void endToEnd_data();
    void endToEnd();
    void listCutToRowsAskedFor_data();
    void listCutToRowsAskedFor();
    void updatesChangeTheLibrary();
    void sqlErrorIsReported();
    void editTag();
    void editTagWithoutChanges();
    void coverArtStateTravelsWithItsRequest();
    void deletedWhileCoverArtChangeWaits();
    void coverArtUpdate();
};

void TestMusicDBManager::commands_data()
{
    // This number selects the case in commands(), so a new row needs a matching case there. The
    // bodies are compared as text, key order included.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("body");
    // With no selection the command covers the whole category: Cmd2 is "All" and CatOrder names
    // the category. The next rows show what is left out: tracks have no CatOrder, and a place or
    // event id of -1 drops its key.
    QTest::newRow("play a whole album")
        << 0
        << "{\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\","
           "\"Cmd2\":\"All\",\"Where\":0,\"EventID\":7}";
    QTest::newRow("play all tracks")
        << 1 << "{\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"All\",\"Where\":3}";
    // Years have no category of their own in the command, so the order is given as a column name
    // in EtcOrder.
    QTest::newRow("replaygain on all years")
        << 2
        << "{\"EtcOrder\":\"Song.Year\",\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"GainSet\",\"Cmd2\":\"All\","
           "\"EventID\":5}";
    QTest::newRow("play selected tracks")
        << 3 << "{\"IDs\":[10,40],\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\"}";
    // For years the values of the map are the years themselves and go out under Years, where other
    // selections use IDs.
    QTest::newRow("play selected years")
        << 4
        << "{\"Years\":[2005,2012],\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Year\","
           "\"Where\":1,\"EventID\":9}";
    QTest::newRow("clear replaygain of selected genres")
        << 5
        << "{\"Cat\":\"Genre\",\"IDs\":[1,3],\"SongOrder\":0,\"Cmd0\":\"MusicDB\",\"Cmd1\":\"GainClear\","
           "\"Cmd2\":\"Cat\",\"Where\":2,\"EventID\":4}";
    // Two albums are selected, under keys 5 and 2, but with disc numbers only the one with the
    // lowest key counts: key 2 holds album 2, which becomes the filter. The disc numbers keep the
    // caller's order, 2 before 1.
    QTest::newRow("play discs of the first album")
        << 6
        << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"All\",\"SongOrder\":0,\"Where\":0,\"EventID\":7,"
           "\"Filters\":[{\"Cat\":\"Album\",\"ID\":2}],\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},"
           "\"CdNumbers\":[2,1]}";
    QTest::newRow("add tracks to a playlist")
        << 7 << "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"PlsID\":3,\"SongOrder\":0,\"Cmd2\":\"Song\",\"IDs\":[8,10]}";
    QTest::newRow("add albums to a playlist")
        << 8
        << "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"PlsID\":3,\"SongOrder\":0,"
           "\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},\"Cmd2\":\"Cat\",\"Cat\":\"Album\",\"IDs\":[2]}";
    QTest::newRow("rename a genre")
        << 9
        << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Rename\",\"Cmd2\":\"Cat\",\"ID\":4,\"Name\":\"New \\\"Name\\\"\","
           "\"Cat\":\"Genre\",\"EventID\":7}";
    // Unlike the play commands, a rename writes an event id of -1 into the body.
    QTest::newRow("rename a track without event id")
        << 10 << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Rename\",\"Cmd2\":\"Song\",\"ID\":12,\"Name\":\"x\",\"EventID\":-1}";
    QTest::newRow("cover art of an album")
        << 11
        << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"SetArt\",\"Cmd2\":\"Album\",\"EventID\":7,"
           "\"CoverArt\":{\"ImageUrl\":\"http://i/1.jpg\",\"ThumUrl\":\"http://i/1t.jpg\"},\"ID\":2}";
    QTest::newRow("cover art of a genre")
        << 12
        << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"SetArt\",\"Cmd2\":\"Cat\",\"Cat\":\"Genre\",\"EventID\":7,"
           "\"CoverArt\":{\"ImageUrl\":\"http://i/1.jpg\",\"ThumUrl\":\"http://i/1t.jpg\"},\"ID\":3}";
    // A track's id is sent as an array of one under IDs, while albums and genres use a single ID.
    // The category passed with the call does not show up in the body.
    QTest::newRow("cover art of a track")
        << 13
        << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"SetArt\",\"Cmd2\":\"Song\",\"EventID\":7,"
           "\"CoverArt\":{\"ImageUrl\":\"http://i/1.jpg\",\"ThumUrl\":\"http://i/1t.jpg\"},\"IDs\":[9]}";
    QTest::newRow("track info") << 14 << "{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Info\",\"Cmd2\":\"Song\",\"ID\":5}";
    // The caller's keys come first and the command's keys are added behind them. Here the event id
    // is sent; the tag variant below gets the same 7 and sends none.
    QTest::newRow("album info")
        << 15
        << "{\"Album\":\"A\",\"Artist\":\"B\",\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Info\",\"Cmd2\":\"SetAlbum\","
           "\"ID\":3,\"EventID\":7}";
    QTest::newRow("tag info")
        << 16
        << "{\"Album\":\"A\",\"Artist\":\"B\",\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Info\",\"Cmd2\":\"SetTag\",\"ID\":3}";
    QTest::newRow("shuffle") << 17 << "{\"Cmd0\":\"Remote\",\"Key\":\"SHUFFLE\"}";
    // The \\t in this literal is a JSON escape, so the SQL itself holds a tab. The query is
    // limited to the first 20 rows.
    QTest::newRow("classify composers")
        << 18
        << "{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"As\":true,\"Sql\":\"SELECT \\tSong.ComposerID AS id, "
           "Composer.Name AS name, count(*) AS cnt FROM Song INNER JOIN Composer on Song.ComposerID = "
           "Composer.ROWID GROUP BY Song.ComposerID ORDER BY cnt DESC LIMIT 0, 20\"}";
    // Updates go through the same Query command as lists but without the As and Al keys.
    QTest::newRow("album favourite")
        << 19 << "{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"Sql\":\"update Album set Favorite=1 where Album.ROWID=4\"}";
    QTest::newRow("album rating")
        << 20 << "{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"Sql\":\"update Album set Rating=3 where Album.ROWID=5\"}";
    QTest::newRow("track favourite")
        << 21 << "{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"Sql\":\"update Song set Favorite=0 where Song.ROWID=2\"}";
    QTest::newRow("genre names")
        << 22
        << "{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"As\":true,\"Al\":false,"
           "\"Sql\":\"\\tselect\\t\\tGenre.Name as Genre\\tfrom Genre\\twhere Genre.IsDel = 0\\t\"}";
}

void TestMusicDBManager::commands()
{
    QFETCH(int, which);
    QFETCH(QString, body);
    TestDevice device;
    // A successful reply with one row, given to every command, so that the outcome depends on what
    // is sent.
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\",\"Result\":[{\"id\":1}]}");
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    Recorder recorder(&m);
    // Used by cases 15 and 16, yet compared at the end of every row: the manager has to build its
    // command on a copy and leave this node alone.
    CJsonNode info(CJsonNode::Object);
    info.Add("Album", "A");
    info.Add("Artist", "B");
    const QString url = "http://i/1.jpg", thumb = "http://i/1t.jpg";

    switch (which) {
    case 0:
        m.RequestItemAction("Play", {}, iPlayWhere_Now, iCategory_Album, 7, {});
        break;
    case 1:
        m.RequestItemAction("Play", {}, iPlayWhere_Clear, iCategory_Track, -1, {});
        break;
    case 2:
        m.RequestItemAction("GainSet", {}, -1, iCategory_Year, 5, {});
        break;
    case 3:
        m.RequestItemAction("Play", Ids({{4, 40}, {1, 10}}), -1, iCategory_Track, -1, {});
        break;
    case 4:
        m.RequestItemAction("Play", Ids({{0, 2005}, {1, 2012}}), 1, iCategory_Year, 9, {});
        break;
    case 5:
        m.RequestItemAction("GainClear", Ids({{2, 3}, {0, 1}}), 2, iCategory_Genre, 4, {});
        break;
    case 6:
        m.RequestItemAction("Play", Ids({{5, 3}, {2, 2}}), 0, iCategory_Album, 7, {2, 1});
        break;
    case 7:
        m.RequestAddToPlaylist(3, Ids({{1, 10}, {0, 8}}), -1);
        break;
    case 8:
        m.RequestAddToPlaylist(3, Ids({{0, 2}}), iCategory_Album);
        break;
    case 9:
        m.RequestRenameCategory(4, "New \"Name\"", iCategory_Genre, 7);
        break;
    case 10:
        m.RequestRenameTrack(12, "x", -1);
        break;
    case 11:
        m.RequestSetCategoryCoverArt(2, iCategory_Album, 7, url, thumb);
        break;
    case 12:
        m.RequestSetCategoryCoverArt(3, iCategory_Genre, 7, url, thumb);
        break;
    case 13:
        m.RequestSetTrackCoverArt(9, iCategory_Track, 7, url, thumb);
        break;
    case 14:
        m.RequestTrackInfo(5);
        break;
    case 15:
        m.RequestInfoSetAlbum(3, 7, info);
        break;
    case 16:
        // The event id 7 is passed on purpose, since the expected body must not contain it.
        m.RequestInfoSetTag(3, 7, info);
        break;
    case 17:
        m.RequestShuffle();
        break;
    case 18:
        m.RequestClassifyList(iClassifyType_Composer);
        break;
    case 19:
        m.RequestUpdateCategoryFavorite(4, 1, iCategory_Album);
        break;
    case 20:
        m.RequestUpdateCategoryRating(5, 3, iCategory_Album);
        break;
    case 21:
        m.RequestUpdateTrackFavorite(2, 0);
        break;
    case 22:
        m.RequestCategoryInfoList(iCategory_Genre);
        break;
    }
    // One request must lead to exactly one body; a second command would make the lists differ.
    QCOMPARE(device.Bodies(), QStringList{body});
    // The caller's node is left as it was.
    QCOMPARE(info.ToString(), QString("{\"Album\":\"A\",\"Artist\":\"B\"}"));
}

// Every list query has one shape; its SQL is the builder's text.
void TestMusicDBManager::queryShape()
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    SQLManager sql;
    // The builder's texts are matched by position with the requests below, so both lists must be
    // kept in the same order and a new query added to both.
    const QStringList texts = {
        sql.GetQueryMusicOverview(),
        sql.GetQueryCategoryList(4, 1, true, "2", "", "", "flac", -1, 1, 2, 0, 50),
        sql.GetQueryAlbumList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 50, "2"),
        sql.GetQueryArtistAlbumList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 50, "2", "3"),
        sql.GetQueryArtistList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 50, "2"),
        sql.GetQueryCategoryOverview(2, 0),
        sql.GetQueryTrackList(2, 0, 4, true, "", "", "", "", -1, 1, -1, 0, 0, 2),
        sql.GetQueryAlbumTrackList(3, 4, 1, true, 0, 10, "2"),
        sql.GetQueryArtistAlbumTrackList(3, 4, 1, true, 0, 10, "2", "3"),
        sql.GetQueryTrackList(3, 0, -1, false, "", "", "", "", -1, -1, -1, 0, 100, -1),
        sql.GetQueryCategoryNameList(2),
        sql.GetQueryUpdateCount(3, "Artist", "Album"),
        sql.GetQueryCDNumberList(2),
    };
    m.RequestMusicOverview();
    m.RequestCategoryList(4, 1, true, "2", "", "", "flac", -1, 1, 2, 0, 50);
    m.RequestAlbumList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 50, "2");
    m.RequestArtistAlbumList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 50, "2", "3");
    m.RequestArtistList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 50, "2");
    m.RequestCategoryOverview(2, 0);
    // The builder above was given -1 as the rating and this request gets 5; equal SQL shows that
    // the manager drops the value. The tag editor request below does the same with the sort, 1
    // here against -1 there.
    m.RequestTrackList(2, 0, 4, true, "", "", "", "", -1, 1, 5, 0, 0, 2); // the rating is not used
    m.RequestAlbumTrackList(3, 4, 1, true, 0, 10, "2");
    m.RequestArtistAlbumTrackList(3, 4, 1, true, 0, 10, "2", "3");
    m.RequestTrackListForEditTag(3, 0, 1, false, 0, 100); // the sort is not used
    m.RequestCategoryInfoList(2);
    // The second argument, 0, is not part of the SQL; it is an index that comes back with the
    // signal. The categories are passed as numbers here and as names to the builder.
    m.RequestUpdateCount(3, 0, iCategory_Artist, iCategory_Album);
    m.RequestCDNumberList(2);

    const QStringList bodies = device.Bodies();
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(bodies.size(), texts.size());
    const QString head = "{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"As\":true,\"Al\":false,\"Sql\":\"";
    for (int i = 0; i < bodies.size(); ++i) {
        QVERIFY2(bodies[i].startsWith(head) && bodies[i].endsWith("\"}"), qPrintable(bodies[i]));
        // Parsing the body undoes the JSON escapes, so tabs and quotes in the SQL compare as the
        // characters they are.
        CJsonNode node;
        QVERIFY(node.SetContent(bodies[i]));
        QCOMPARE(node.GetString("Sql"), texts[i]);
    }
}

void TestMusicDBManager::replyDispatch_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("fired");

    const QString rows = "{\"success\":true,\"msg\":\"m\",\"Result\":[{\"id\":1},{\"id\":2}]}";
    const QString none = "{\"success\":true,\"msg\":\"m\",\"Result\":[]}";
    const QString missing = "{\"success\":true,\"msg\":\"m\"}";
    // What one command number must fire: withRows for a reply with two rows, withoutRows for both
    // an empty Result and a missing one, which have to behave alike.
    struct Expect
    {
        int cmd;
        const char *withRows;
        const char *withoutRows;
    };
    // The overviews (0 and 2) hand over a single row, and of ids 1 and 2 it is the last. Numbers
    // 13 and 14 hand over a node without an id at its top, so their value is empty. 20 and 21
    // report -1/-1 because no request has set an id and category, and they do so before any error.
    // 25 is rejected although 26 is known, so the numbers cannot be checked as one plain range.
    const Expect table[] = {
        {0, "MusicOverview:2", "Error:m"},
        {1, "CategoryList:1,2", "Error:m"},
        {2, "CategoryOverview:2", "Error:m"},
        {3, "TrackList:1,2", "Error:m"},
        {4, "TrackListForEditTag:1,2", "Error:m"},
        {5, "", ""},
        {6, "", ""},
        {7, "", ""},
        {8, "", ""},
        {9, "ClassifyArtist:1,2", "Error:m"},
        {10, "ClassifyGenre:1,2", "Error:m"},
        {11, "ClassifyComposer:1,2", "Error:m"},
        {12, "CategoryInfoList:1,2", "Error:m"},
        {13, "CategoryInfo:", "CategoryInfo:"},
        {14, "TrackInfo:", "TrackInfo:"},
        {15, "", ""},
        {16, "", ""},
        {17, "", ""},
        {18, "", ""},
        {19, "", "Error:m"},
        {20, "SetCoverArt:-1/-1", "SetCoverArt:-1/-1|Error:m"},
        {21, "SetCoverArt:-1/-1", "SetCoverArt:-1/-1|Error:m"},
        {22, "UpdateCount:1/7", "UpdateCount:/7"},
        {23, "CDNumberList:1,2", "Error:m"},
        {24, "", ""},
        {25, "Error:invalid command id", "Error:invalid command id"},
        {26, "", "Error:m"},
    };
    // Turns each entry into three rows, named after the command number and the kind of reply, such
    // as "20 empty result".
    for (const Expect &e : table) {
        QTest::addRow("%d rows", e.cmd) << e.cmd << rows << e.withRows;
        QTest::addRow("%d empty result", e.cmd) << e.cmd << none << e.withoutRows;
        QTest::addRow("%d no result", e.cmd) << e.cmd << missing << e.withoutRows;
    }
    // The letters change exactly at the limit: a message cut one character late would end in a b,
    // and one cut early would be an a short.
    const QString longMsg = QString(100, 'a') + QString(50, 'b');
    QTest::newRow("failure cut at 100") << 1 << "{\"success\":false,\"msg\":\"" + longMsg + "\"}"
                                        << "Error:" + QString(100, 'a');
    QTest::newRow("failure without msg") << 5 << "{\"success\":false}"
                                         << "Error:unknown error";
    // Command 24 is silent for any well-formed success in the table, so this error shows that the
    // text is parsed before the number is looked at. An empty text, in the next row, is dropped
    // without an error.
    QTest::newRow("not json") << 24 << "<html>"
                              << "Error:invalid data";
    QTest::newRow("empty text") << 1 << ""
                                << "";
    // The flag is also accepted as a string, in capitals.
    QTest::newRow("success as text") << 1 << "{\"success\":\"TRUE\",\"Result\":[{\"id\":4}]}"
                                     << "CategoryList:4";
    QTest::newRow("rows without msg") << 1 << "{\"success\":true,\"Result\":[]}"
                                      << "Error:";
}

void TestMusicDBManager::replyDispatch()
{
    QFETCH(int, cmd);
    QFETCH(QString, reply);
    QFETCH(QString, fired);
    MusicDBManager m(nullptr);
    Recorder recorder(&m);
    // The slot is called by name, so its signature is matched at run time; a renamed slot or
    // changed parameters make invokeMethod return false, which QVERIFY catches. The direct
    // connection runs it before the comparison. The 7 is the index seen in "UpdateCount:1/7".
    QVERIFY(QMetaObject::invokeMethod(&m, "SlotRespInfo", Qt::DirectConnection, Q_ARG(QString, reply), Q_ARG(int, cmd),
                                      Q_ARG(int, 7)));
    QCOMPARE(recorder.Fired(), fired);
}

void TestMusicDBManager::endToEnd_data()
{
    QTest::addColumn<int>("which");
    // The key the recorder writes down for each row, chosen per query because not every result has
    // an id column.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fired");
    QTest::newRow("overview") << 0 << "Song"
                              << "MusicOverview:13";
    QTest::newRow("albums") << 1 << "id"
                            << "CategoryList:1,2,3,4,6";
    QTest::newRow("favourite albums of a genre") << 2 << "id"
                                                 << "CategoryList:1,3";
    QTest::newRow("albums of an artist within a genre") << 3 << "id"
                                                        << "CategoryList:2,3";
    QTest::newRow("artists of a genre") << 4 << "id"
                                        << "CategoryList:2,4";
    QTest::newRow("album overview") << 5 << "total"
                                    << "CategoryOverview:1150";
    QTest::newRow("tracks of one disc, rating unused") << 6 << "id"
                                                       << "TrackList:6,7";
    // Album 3 has the tracks 8, 9 and 10, as the tag editor row shows. Genre 2 narrows them to 9
    // here, and artist 3 narrows them to 10 in the next row.
    QTest::newRow("album tracks within a genre") << 7 << "id"
                                                 << "TrackList:9";
    QTest::newRow("album tracks of an artist") << 8 << "id"
                                               << "TrackList:10";
    QTest::newRow("tag editor tracks in track order") << 9 << "id"
                                                      << "TrackListForEditTag:8,9,10";
    // Counts are compared instead of ids: two artists tie at 4, and the result does not depend on
    // which of them comes first.
    QTest::newRow("top artists") << 10 << "cnt"
                                 << "ClassifyArtist:6,4,4,1";
    QTest::newRow("top genres") << 11 << "cnt"
                                << "ClassifyGenre:7,4,4";
    QTest::newRow("top composers") << 12 << "id"
                                   << "ClassifyComposer:3,2,1";
    QTest::newRow("genre names") << 13 << "Genre"
                                 << "CategoryInfoList:Jazz,Rock,Classical";
    // Artist 3 has 2 albums, and the 5 is the index given with the request, handed back unchanged.
    QTest::newRow("albums of an artist, counted") << 14 << "count"
                                                  << "UpdateCount:2/5";
    QTest::newRow("discs") << 15 << "CdNumber"
                           << "CDNumberList:1,2";
    QTest::newRow("no match") << 16 << "id"
                              << "Error:";
}

void TestMusicDBManager::endToEnd()
{
    QFETCH(int, which);
    QFETCH(QString, key);
    QFETCH(QString, fired);
    TestMusicDB db;
    // Stops here if the database did not open, instead of letting the queries fail later with a
    // less direct message.
    QVERIFY(db.IsOpen());
    TestDevice device;
    // From here on the device answers queries from the database, so a wrong SQL text shows up as
    // wrong rows.
    db.Serve(device);
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    Recorder recorder(&m, key);

    switch (which) {
    case 0:
        m.RequestMusicOverview();
        break;
    case 1:
        // A count of 0 puts no limit on the list, so all albums come back.
        m.RequestCategoryList(iCategory_Album, 1, true, "", "", "", "", -1, -1, -1, 0, 0);
        break;
    case 2:
        m.RequestAlbumList(iCategory_Genre, 1, true, "", "", "", "", -1, 1, -1, 0, 10, "1");
        break;
    case 3:
        m.RequestArtistAlbumList(iCategory_Genre, 1, true, "", "", "", "", -1, -1, -1, 0, 20, "2", "2");
        break;
    case 4:
        m.RequestArtistList(iCategory_Genre, 1, true, "", "", "", "", -1, -1, -1, 0, 10, "2");
        break;
    case 5:
        m.RequestCategoryOverview(2, iCategory_Album);
        break;
    case 6:
        // A rating of 5 is passed, and disc 2 as the last argument. Only the disc narrows the
        // result.
        m.RequestTrackList(2, iCategory_Album, 4, true, "", "", "", "", -1, -1, 5, 0, 0, 2);
        break;
    case 7:
        m.RequestAlbumTrackList(3, iCategory_Genre, 4, true, 0, 0, "2");
        break;
    case 8:
        m.RequestArtistAlbumTrackList(3, iCategory_Genre, 0, true, 0, 0, "-1", "3");
        break;
    case 9:
        m.RequestTrackListForEditTag(3, iCategory_Album, 1, true, 0, 0);
        break;
    case 10:
        m.RequestClassifyList(iClassifyType_Artist);
        break;
    case 11:
        m.RequestClassifyList(iClassifyType_Genre);
        break;
    case 12:
        m.RequestClassifyList(iClassifyType_Composer);
        break;
    case 13:
        m.RequestCategoryInfoList(iCategory_Genre);
        break;
    case 14:
        m.RequestUpdateCount(3, 5, iCategory_Artist, iCategory_Album);
        break;
    case 15:
        m.RequestCDNumberList(2);
        break;
    case 16:
        // Album 99 does not exist, so the query runs but finds nothing, and the manager reports an
        // error with an empty text.
        m.RequestTrackList(99, iCategory_Album, 1, true, "", "", "", "", -1, -1, -1, 0, 0, -1);
        break;
    }
    QCOMPARE(recorder.Fired(), fired);
}

void TestMusicDBManager::listCutToRowsAskedFor_data()
{
    // The first number selects the request, the second is how many rows the device sends, and the
    // third is how many may reach the list.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("rows");
    QTest::newRow("category page") << 0 << 5000 << 1000;
    // Two limits meet here, the 25 most played and a page of 1000; the smaller one decides.
    QTest::newRow("category page, most played") << 1 << 5000 << 25;
    // The request starts at row 200 and asks for 100. The cut goes by the count alone, so the
    // first 100 rows of the reply are kept, not 300 and not those from 200 on.
    QTest::newRow("album page") << 2 << 5000 << 100;
    QTest::newRow("track page") << 3 << 5000 << 1000;
    QTest::newRow("album track page") << 4 << 5000 << 50;
    QTest::newRow("tag editor page") << 5 << 5000 << 10;
    QTest::newRow("no count: the whole reply") << 6 << 5000 << 5000;
    // The filter menus' top twenty, answered with a whole library's rows.
    QTest::newRow("top artists") << 7 << ReplyParser::kMaxRows << SQLManager::kClassifyRows;
    QTest::newRow("top genres") << 8 << 5000 << SQLManager::kClassifyRows;
    QTest::newRow("top composers") << 9 << 5000 << SQLManager::kClassifyRows;
    // A disc list's query has no LIMIT: every disc, up to the row bound.
    QTest::newRow("discs of an album") << 10 << 5000 << 5000;
}

void TestMusicDBManager::listCutToRowsAskedFor()
{
    // The device answers far more rows than the query's LIMIT asked for;
    // only the rows asked for become the list.
    QFETCH(int, which);
    QFETCH(int, answered);
    QFETCH(int, rows);
    // The spies store arguments as QVariant, so the list type has to be registered before they can
    // record it and value() can give it back.
    qRegisterMetaType<QList<CJsonNode>>();
    TestDevice device;
    // Ignores the query and numbers its rows from 0, so the id of the last row kept tells where
    // the list was cut. The count is captured by value because the handler is run later.
    device.SetHandler("Query", [answered](const CJsonNode &) {
        QByteArray reply = "{\"success\":true,\"msg\":\"\",\"Result\":[";
        for (int i = 0; i < answered; ++i)
            reply += (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + "}";
        return reply + "]}";
    });
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy categories(&m, &MusicDBManager::SigRespCategoryList);
    QSignalSpy tracks(&m, &MusicDBManager::SigRespTrackList);
    QSignalSpy tags(&m, &MusicDBManager::SigRespTrackListForEditTag);
    QSignalSpy artists(&m, &MusicDBManager::SigRespClassifyArtist);
    QSignalSpy genres(&m, &MusicDBManager::SigRespClassifyGenre);
    QSignalSpy composers(&m, &MusicDBManager::SigRespClassifyComposer);
    QSignalSpy discs(&m, &MusicDBManager::SigRespCDNumberList);
    // Cutting a reply down must not be reported, so errors are watched next to the lists.
    QSignalSpy errors(&m, &MusicDBManager::SigRespError);
    switch (which) {
    case 0:
        m.RequestCategoryList(iCategory_Album, 1, true, "", "", "", "", -1, -1, -1, 0, 1000);
        break;
    case 1:
        m.RequestCategoryList(iCategory_Album, 1, true, "", "", "", "", 25, -1, -1, 0, 1000);
        break;
    case 2:
        m.RequestAlbumList(iCategory_Genre, 1, true, "", "", "", "", -1, -1, -1, 200, 100, "1");
        break;
    case 3:
        m.RequestTrackList(2, iCategory_Album, 4, true, "", "", "", "", -1, -1, -1, 0, 1000, -1);
        break;
    case 4:
        m.RequestAlbumTrackList(3, iCategory_Genre, 4, true, 0, 50, "2");
        break;
    case 5:
        m.RequestTrackListForEditTag(3, iCategory_Album, 1, true, 0, 10);
        break;
    case 6:
        m.RequestCategoryList(iCategory_Album, 1, true, "", "", "", "", -1, -1, -1, 0, 0);
        break;
    case 7:
        m.RequestClassifyList(iClassifyType_Artist);
        break;
    case 8:
        m.RequestClassifyList(iClassifyType_Genre);
        break;
    case 9:
        m.RequestClassifyList(iClassifyType_Composer);
        break;
    case 10:
        m.RequestCDNumberList(2);
        break;
    }
    // Collects the spies that saw something. Exactly one must have, which shows both that the list
    // arrived and that it was not sent under another signal; the size is checked before first(),
    // which needs a non-empty list.
    QList<QSignalSpy *> fired;
    for (QSignalSpy *spy : {&categories, &tracks, &tags, &artists, &genres, &composers, &discs})
        if (spy->count())
            fired << spy;
    QCOMPARE(fired.size(), 1);
    QCOMPARE(fired.first()->count(), 1);
    const QList<CJsonNode> list = fired.first()->at(0).at(0).value<QList<CJsonNode>>();
    QCOMPARE(list.size(), rows);
    // With 25 rows kept the last id must be 24: the surplus is taken from the end and the order is
    // kept.
    QCOMPARE(list.last().GetInt("id"), rows - 1);
    // Cut to what the query asked for: nothing to tell.
    QCOMPARE(errors.count(), 0);
}

void TestMusicDBManager::updatesChangeTheLibrary()
{
    TestMusicDB db;
    TestDevice device;
    db.Serve(device);
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    Recorder recorder(&m);

    // Each call writes a value of 1 or 5 to another table, so an update that hits the wrong one
    // leaves the expected column unchanged.
    m.RequestUpdateCategoryFavorite(4, 1, iCategory_Album);
    m.RequestUpdateCategoryRating(2, 5, iCategory_Genre);
    m.RequestUpdateTrackFavorite(3, 1);
    // A successful update fires nothing, not even the error that a list without rows would give.
    // The result is therefore read from the database itself.
    QCOMPARE(recorder.Fired(), QString());
    QCOMPARE(device.Bodies().size(), 3);
    QCOMPARE(db.Column("select favorite from Album where rowid = 4", "favorite"), QList<qint64>{1});
    QCOMPARE(db.Column("select rating from Genre where rowid = 2", "rating"), QList<qint64>{5});
    QCOMPARE(db.Column("select favorite from Song where rowid = 3", "favorite"), QList<qint64>{1});
}

// A text the device cannot run comes back as its error.
void TestMusicDBManager::sqlErrorIsReported()
{
    TestMusicDB db;
    TestDevice device;
    db.Serve(device);
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy error(&m, &MusicDBManager::SigRespError);
    QSignalSpy list(&m, &MusicDBManager::SigRespCategoryList);
    m.RequestCategoryList(iCategory_Track, 1, true, "", "", "", "", -1, -1, -1, 0, 0); // no such list: empty text
    QCOMPARE(list.count(), 0);
    // The count is checked first because the lines below index the first entry. The text comes
    // from the database side, so only its presence and the limit of 100 characters are tested.
    QCOMPARE(error.count(), 1);
    QVERIFY(!error[0][0].toString().isEmpty());
    QVERIFY(error[0][0].toString().size() <= 100);
}

void TestMusicDBManager::editTag()
{
    TestMusicDB db;
    TestDevice device;
    db.Serve(device);
    // Only the tag command gets a fixed answer. The favourite updates still go to the database,
    // where the last check looks for them.
    device.SetReply("MusicDB", "Info", "SetTag", "{\"success\":true,\"msg\":\"\"}");
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    Recorder recorder(&m);

    // Columns: id, (unused), title, favourite, artist, album, genre,
    // album artist, composer, year, mood.
    QStandardItemModel model(4, 11);
    // The id must be an integer as a whole: "1 or 1=1" begins with a digit, and a parser that
    // stops at the first other character would take it for track 1. The "x" in the favourite
    // column tests the same for that cell.
    const QStringList rows[] = {
        {"2", "", "Leaf \"Fall\"", "1", "Ada Quartet", "Autumn Lines", "Jazz", "Ada Quartet", "A. Lind", "2001",
         "Calm"},
        {"5", "", "Low Tide", "x", "Ben Marlow", "Blue Harbour", "Rock", "Ben Marlow", "B. Marlow", "2005", "Dark"},
        {"abc", "", "Bad", "1", "", "", "", "", "", "", ""},
        {"1 or 1=1", "", "Worse", "1", "", "", "", "", "", "", ""},
    };
    // The model takes ownership of each item, so none is deleted here.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11; ++c)
            model.setItem(r, c, new QStandardItem(rows[r][c]));

    // A key is the pair of row and column as text. The map sorts its keys, so the empty key comes
    // first, then both cells of row 0, then row 1, whatever the order of insertion; the expected
    // bodies follow that order.
    QMap<QStringList, QString> changed;
    changed.insert({"0", "2"}, "Leaf \"Fall\"");
    changed.insert({"0", "4"}, "Ada Quartet");
    changed.insert({"1", "5"}, "Blue Harbour");
    changed.insert({"2", "2"}, "Bad");
    changed.insert({"3", "2"}, "Worse");
    changed.insert({"x", "2"}, "no row");
    changed.insert({}, "no key");
    m.RequestEditTag(changed, &model);

    // Though single cells changed, the whole row is sent, from title to mood. The keys follow the
    // command's own order, so Mood comes before Cmd0 and ID is last.
    const QString tag0 =
        "{\"Title\":\"Leaf \\\"Fall\\\"\",\"Artist\":\"Ada Quartet\",\"Album\":\"Autumn Lines\","
        "\"Genre\":\"Jazz\",\"AlbumArtist\":\"Ada Quartet\",\"Composer\":\"A. Lind\",\"Year\":\"2001\","
        "\"Mood\":\"Calm\",\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Info\",\"Cmd2\":\"SetTag\",\"ID\":2}";
    const QString fav0 =
        "{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"Sql\":\"update Song set Favorite=1 where Song.ROWID=2\"}";
    const QString tag1 =
        "{\"Title\":\"Low Tide\",\"Artist\":\"Ben Marlow\",\"Album\":\"Blue Harbour\","
        "\"Genre\":\"Rock\",\"AlbumArtist\":\"Ben Marlow\",\"Composer\":\"B. Marlow\",\"Year\":\"2005\","
        "\"Mood\":\"Dark\",\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Info\",\"Cmd2\":\"SetTag\",\"ID\":5}";
    // Row 0 twice (two changed cells), row 1 without a favourite update (no
    // integer), rows 2 and 3 not at all (no integer id), nor keys without a row.
    QCOMPARE(device.Bodies(), (QStringList{tag0, fav0, tag0, fav0, tag1}));
    // One refresh for the whole edit, not one per row, and no error for the keys that were
    // skipped.
    QCOMPARE(recorder.Fired(), QString("Refresh"));
    QCOMPARE(db.Column("select favorite from Song where rowid = 2", "favorite"), QList<qint64>{1});
}

void TestMusicDBManager::editTagWithoutChanges()
{
    TestDevice device;
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    Recorder recorder(&m);
    QStandardItemModel model(1, 11);
    // With nothing changed no command goes out, but the refresh still fires, so a page waiting for
    // it is not left hanging.
    m.RequestEditTag({}, &model);
    QCOMPARE(device.Bodies(), QStringList());
    QCOMPARE(recorder.Fired(), QString("Refresh"));
}

// A second cover-art change made while the first one waits for its reply
// must not change what the first reply reports.
void TestMusicDBManager::coverArtStateTravelsWithItsRequest()
{
    TestDevice device;
    device.SetReply("MusicDB", "SetArt", "{\"success\":true,\"msg\":\"\",\"Result\":[{\"id\":1}]}");
    // Holds the reply back for 50 ms, so that the first request is still waiting when the timer
    // below fires.
    device.SetDelay(50, "MusicDB");
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    Recorder recorder(&m);

    bool nested = false;
    // A zero timer needs a running event loop, and the first one to run is the loop inside the
    // outer request. The second change is thus made in the middle of the first. Both its id and
    // its category differ from the outer ones, so a mix-up of either shows.
    QTimer::singleShot(0, &m, [&]() {
        nested = true;
        m.RequestSetTrackCoverArt(9, iCategory_Genre, 7, "a", "b");
    });
    m.RequestSetCategoryCoverArt(2, iCategory_Album, 7, "a", "b");
    // Guards the test itself: without the nested call the comparison below would say nothing about
    // overlapping requests.
    QVERIFY(nested);
    QCOMPARE(device.Bodies().size(), 2);
    // The inner request ends first because its loop runs inside the outer one, so 9/4 (track 9,
    // genre) comes before 2/0 (album 2).
    QCOMPARE(recorder.Fired(), QString("SetCoverArt:9/4|SetCoverArt:2/0"));
}

void TestMusicDBManager::deletedWhileCoverArtChangeWaits()
{
    // The page that owns the manager goes away (deleteLater, run by the loop
    // the request waits in): nothing of the manager is touched afterwards.
    TestDevice device;
    device.SetReply("MusicDB", "SetArt", "{\"success\":true,\"msg\":\"\"}");
    device.SetDelay(50, "MusicDB");
    // Allocated on the heap because deleteLater() will free it; the QPointer turns null when that
    // happens.
    QPointer<MusicDBManager> m = new MusicDBManager(nullptr);
    m->SetAddr(device.Addr());
    // Runs inside the request's own loop, and the 50 ms delay makes sure the deletion comes before
    // the reply.
    QTimer::singleShot(0, m.data(), [&]() { m->deleteLater(); });
    m->RequestSetCategoryCoverArt(2, iCategory_Album, 7, "a", "b");
    // Shows that the manager was gone by the time the call returned. Reaching this line at all
    // means the request came back after its object was deleted.
    QVERIFY(m.isNull());
}

void TestMusicDBManager::coverArtUpdate()
{
    TestDevice device;
    MusicDBManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy update(&m, &MusicDBManager::SigCoverArtUpdate);
    m.RequestCoverArt(device.ImageAddr("Album/3"), 4, 1);
    // The image is fetched without holding up the caller, so the test keeps the event loop running
    // until the signal arrives. Only then is there a first entry to read.
    QTRY_COMPARE(update.count(), 1);
    // The index 4 and mode 1 come back as given, so a receiver can tell which picture this is; the
    // first argument must be the path of a file that exists.
    QCOMPARE(update[0][1].toInt(), 4);
    QCOMPARE(update[0][2].toInt(), 1);
    QVERIFY(QFile::exists(update[0][0].toString()));
}

// Provides a main with a QCoreApplication: timers and network have an event loop, and no display
// is needed.
QTEST_GUILESS_MAIN(TestMusicDBManager)
#include "tst_musicdbmanager.moc"
