/*
 * Checks the library search from keyword to result signal, together with track playing and cover
 * art loading. Fixed replies from TestDevice cover the command texts and the error paths; where
 * the rows matter, TestMusicDB answers through the same device, so the SQL that was sent is really
 * run. A reply reaches the caller either as a list signal or as SigRespError, and a search that
 * finds nothing takes the error path with an empty message. Apart from the cover art, results are
 * read right after the request without waiting.
 */
#include <QtTest>

#include "manager/MusicDBTypes.h"
#include "manager/SQLManager.h"
#include "manager/SearchManager.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"

namespace {

// Joins the "id" of each row in the signal's first argument with commas. The order is kept, so
// comparing with "8,10,9" checks the sorting as well as the matches.
QString Ids(const QList<QVariant> &args)
{
    QStringList ids;
    for (const CJsonNode &row : args.at(0).value<QList<CJsonNode>>())
        ids << row.GetString("id");
    return ids.join(",");
}

} // namespace

class TestSearchManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void commands();
    void search_data();
    void search();
    void hostileKeywordOnlyMatches();
    void resultsCutToTheirLimit();
    void playReply_data();
    void playReply();
    void failures_data();
    void failures();
    void coverArtUpdate();
};

void TestSearchManager::commands()
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\",\"Result\":[{\"id\":1}]}");
    SearchManager m(nullptr);
    m.SetAddr(device.Addr());
    QMap<int, int> ids;
    // The ids are inserted out of order on purpose: QMap iterates by ascending key, so key 1 (id
    // 4) comes before key 3 (id 15) and the body must hold [4,15].
    ids.insert(3, 15);
    ids.insert(1, 4);
    m.RequestAlbumList("Say \"");
    m.RequestTrackPlay(ids, iPlayWhere_Next);
    // A position of -1 leaves "Where" out of the body, and an empty map still sends an empty "IDs"
    // array.
    m.RequestTrackPlay({}, -1);

    const QStringList bodies = device.Bodies();
    // The size is compared first because a failed QCOMPARE leaves the function, which keeps the
    // indexing below within the list.
    QCOMPARE(bodies.size(), 3);
    QVERIFY(bodies[0].startsWith("{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"As\":true,\"Al\":false,\"Sql\":\"\\tSELECT"));
    // The quote is doubled inside the SQL literal, then escaped for JSON.
    QVERIFY(bodies[0].contains("Album.Name like \\\"%Say \\\"\\\"%\\\"\\t"));
    QCOMPARE(bodies[1],
             QString("{\"IDs\":[4,15],\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\",\"Where\":2}"));
    QCOMPARE(bodies[2], QString("{\"IDs\":[],\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\"}"));
}

void TestSearchManager::search_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("albums"); // ids, or "error"
    QTest::addColumn<QString>("artists");
    QTest::addColumn<QString>("tracks");
    QTest::newRow("quote") << "Say \""
                           << "6"
                           << "error"
                           << "3";
    QTest::newRow("artist with quotes") << "o'neil \"big\""
                                        << "error"
                                        << "4"
                                        << "error";
    QTest::newRow("common word") << "mix"
                                 << "3"
                                 << "error"
                                 << "8,10,9";
    // The word has to find nothing in the three lists, so each column expects the empty error.
    QTest::newRow("deleted things stay hidden") << "Lost"
                                                << "error"
                                                << "error"
                                                << "error";
    // The percent sign is passed on unescaped, so the pattern becomes "%D%n%": a D, anything, then
    // an n. Track 15, "It's 100% Done", matches through "Don".
    QTest::newRow("percent acts as a wildcard") << "D%n"
                                                << "4"
                                                << "3"
                                                << "7,15";
}

void TestSearchManager::search()
{
    QFETCH(QString, keyword);
    QFETCH(QString, albums);
    QFETCH(QString, artists);
    QFETCH(QString, tracks);
    TestMusicDB db;
    TestDevice device;
    db.Serve(device);
    SearchManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy error(&m, &SearchManager::SigRespError);
    QSignalSpy albumList(&m, &SearchManager::SigRespAlbumList);
    QSignalSpy artistList(&m, &SearchManager::SigRespArtistList);
    QSignalSpy trackList(&m, &SearchManager::SigRespTrackList);

    // Checks the outcome of one request. takeFirst() removes the signal it has checked, so the
    // counts start from zero again for the next request and the shared error spy can serve the
    // three searches. A failed QCOMPARE only leaves the lambda, so the remaining searches still
    // run.
    auto check = [&](QSignalSpy &spy, const QString &expected) {
        if (expected == "error") {
            QCOMPARE(spy.count(), 0);
            QCOMPARE(error.count(), 1);
            // The empty message tells "no rows" apart from a real failure, which would carry a
            // text.
            QCOMPARE(error.takeFirst().at(0).toString(), QString());
        } else {
            QCOMPARE(error.count(), 0);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(Ids(spy.takeFirst()), expected);
        }
    };
    m.RequestAlbumList(keyword);
    check(albumList, albums);
    m.RequestArtistList(keyword);
    check(artistList, artists);
    m.RequestTrackList(keyword);
    check(trackList, tracks);
}

// A device that answers more rows than a search's LIMIT gives each list
// only the rows the search asked for.
void TestSearchManager::resultsCutToTheirLimit()
{
    // Builds one reply with three times as many rows as a search asks for. The device sends it
    // whatever the SQL says, so the LIMIT in the query cannot shorten the list; the cut has to
    // happen when the reply is handled.
    QByteArray reply = "{\"success\":true,\"msg\":\"\",\"Result\":[";
    for (int i = 0; i < 3 * SQLManager::kSearchRows; ++i)
        reply += (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + "}";
    TestDevice device;
    device.SetDefaultReply(reply + "]}");
    SearchManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy albums(&m, &SearchManager::SigRespAlbumList);
    QSignalSpy artists(&m, &SearchManager::SigRespArtistList);
    QSignalSpy tracks(&m, &SearchManager::SigRespTrackList);
    m.RequestAlbumList("a");
    m.RequestArtistList("a");
    m.RequestTrackList("a");
    for (QSignalSpy *spy : {&albums, &artists, &tracks}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->at(0).at(0).value<QList<CJsonNode>>().size(), SQLManager::kSearchRows);
    }
}

// Text that would widen the search if it reached the SQL unescaped finds
// nothing, and nothing in the library changes.
void TestSearchManager::hostileKeywordOnlyMatches()
{
    TestMusicDB db;
    TestDevice device;
    db.Serve(device);
    SearchManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy error(&m, &SearchManager::SigRespError);
    QSignalSpy trackList(&m, &SearchManager::SigRespTrackList);
    // Each keyword tries to leave its string literal, with either kind of quote. If the first one
    // succeeded, "1=1" would match every track and a list signal would appear instead of an error.
    for (const QString &keyword : {QString("\" or 1=1 or \""), QString("%\" or Song.Name like \"%"),
                                   QString("\"; delete from Song; --"), QString("'; delete from Song; --")})
        m.RequestTrackList(keyword);
    QCOMPARE(trackList.count(), 0);
    QCOMPARE(error.count(), 4);
    for (const QList<QVariant> &e : error)
        QCOMPARE(e.at(0).toString(), QString()); // no rows, not an SQL error
    // The count has no IsDel condition, so it covers deleted songs too and would notice any row
    // that went missing.
    QCOMPARE(db.Column("select count(*) as n from Song", "n"), QList<qint64>{15});
}

void TestSearchManager::playReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("errors");
    // A successful reply without "Result" is still reported through SigRespError, with "msg" as
    // its text, or with an empty text when there is no "msg". A reply with rows emits no error.
    QTest::newRow("without rows") << QByteArray("{\"success\":true,\"msg\":\"queued\"}") << QStringList{"queued"};
    QTest::newRow("without rows or msg") << QByteArray("{\"success\":true}") << QStringList{""};
    QTest::newRow("with rows") << QByteArray("{\"success\":true,\"Result\":[{\"id\":1}]}") << QStringList();
}

void TestSearchManager::playReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, errors);
    TestDevice device;
    device.SetReply("MusicDB", "Play", "Song", reply);
    SearchManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy error(&m, &SearchManager::SigRespError);
    QSignalSpy albumList(&m, &SearchManager::SigRespAlbumList);
    QMap<int, int> ids;
    ids.insert(0, 1);
    m.RequestTrackPlay(ids, -1);
    QStringList got;
    for (const QList<QVariant> &e : error)
        got << e.at(0).toString();
    QCOMPARE(got, errors);
    QCOMPARE(albumList.count(), 0);
}

void TestSearchManager::failures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("error"); // null: no signal
    // The message is 120 characters long and must arrive cut to its first 100.
    QTest::newRow("failure") << QByteArray("{\"success\":false,\"msg\":\"" + QByteArray(120, 'x') + "\"}")
                             << QString(100, 'x');
    QTest::newRow("failure without msg") << QByteArray("{\"success\":false}") << "unknown error";
    QTest::newRow("not json") << QByteArray("nope") << "invalid data";
}

void TestSearchManager::failures()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, error);
    TestDevice device;
    device.SetReply("Query", reply);
    SearchManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy errors(&m, &SearchManager::SigRespError);
    QSignalSpy albums(&m, &SearchManager::SigRespAlbumList);
    m.RequestAlbumList("a");
    QCOMPARE(albums.count(), 0);
    // Exactly one error is required before the first entry is indexed, so a missing signal fails
    // here instead of reading past the end of the spy.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors[0][0].toString(), error);
}

void TestSearchManager::coverArtUpdate()
{
    TestDevice device;
    SearchManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy update(&m, &SearchManager::SigCoverArtUpdate);
    m.RequestCoverArt(device.ImageAddr("Album/6"), 2, 0);
    // The image arrives asynchronously, so QTRY_COMPARE keeps the event loop running until the
    // signal comes or its timeout ends. The numbers 2 and 0 from the request must come back
    // unchanged as the second and third arguments.
    QTRY_COMPARE(update.count(), 1);
    QCOMPARE(update[0][1].toInt(), 2);
    QCOMPARE(update[0][2].toInt(), 0);
    QVERIFY(QFile::exists(update[0][0].toString()));
}

QTEST_GUILESS_MAIN(TestSearchManager)
#include "tst_searchmanager.moc"
