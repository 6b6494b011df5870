/*
 * Checks how cover art searches become device commands and how the answers come back as signals. A
 * TestDevice plays the device: it records request bodies and serves prepared replies, while
 * QSignalSpy objects count what the manager emits. The tests read the results straight after a
 * request, without waiting, so they rely on the request being finished when the call returns.
 */
#include <QtTest>

#include "manager/SearchCoverArtResultManager.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"

class TestSearchCoverArtResultManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void pages();
    void replies_data();
    void replies();
    void invalidCommandId();
    void resultImage();
};

void TestSearchCoverArtResultManager::pages()
{
    TestDevice device;
    device.SetDefaultReply("{\"success\":true}");
    SearchCoverArtResultManager m(nullptr);
    m.SetAddr(device.Addr());
    // An empty fourth argument leaves "NextUrl" out of the body, while empty search words are
    // still sent as empty strings, as the second request shows.
    m.RequestCoverArtList("Google", "Blue Harbour", "Ben Marlow", "");
    m.RequestCoverArtList("Bing", "", "", "page=2&q=\"x\"");
    QCOMPARE(device.Bodies(),
             (QStringList{"{\"Cmd0\":\"Etc\",\"Cmd1\":\"CoverArt\",\"Cmd2\":\"Search\",\"Site\":\"Google\","
                          "\"Search1\":\"Blue Harbour\",\"Search2\":\"Ben Marlow\"}",
                          "{\"Cmd0\":\"Etc\",\"Cmd1\":\"CoverArt\",\"Cmd2\":\"Search\",\"Site\":\"Bing\","
                          "\"Search1\":\"\",\"Search2\":\"\",\"NextUrl\":\"page=2&q=\\\"x\\\"\"}"}));
}

void TestSearchCoverArtResultManager::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("list");  // "NextUrl" of the emitted node; null: no list signal
    QTest::addColumn<QString>("error"); // null: no error signal
    QTest::newRow("results") << QByteArray(
        "{\"success\":true,\"Urls\":[{\"Image\":\"http://a/1.jpg\",\"Thum\":\"http://a/1t.jpg\"}],"
        "\"NextUrl\":\"n2\"}")
                             << "n2" << QString();
    // The empty string is not null, so this row expects one list signal, whose node yields "" for
    // "NextUrl".
    QTest::newRow("without urls") << QByteArray("{\"success\":true}") << "" << QString();
    QTest::newRow("failure") << QByteArray("{\"success\":false,\"msg\":\"no site\"}") << QString() << "no site";
    QTest::newRow("failure without msg") << QByteArray("{\"success\":false}") << QString() << "unknown error";
    QTest::newRow("not json") << QByteArray("<x>") << QString() << "invalid data";
}

void TestSearchCoverArtResultManager::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, list);
    QFETCH(QString, error);
    TestDevice device;
    device.SetReply("Etc", "CoverArt", "Search", reply);
    SearchCoverArtResultManager m(nullptr);
    m.SetAddr(device.Addr());
    QSignalSpy lists(&m, &SearchCoverArtResultManager::SigRespCoverArtList);
    QSignalSpy errors(&m, &SearchCoverArtResultManager::SigRespError);
    m.RequestCoverArtList("Amazon", "a", "b", "");
    // isNull() rather than isEmpty() decides here: "" stands for one list signal with an empty
    // "NextUrl", and only QString() stands for no signal.
    QCOMPARE(lists.count(), list.isNull() ? 0 : 1);
    if (!list.isNull()) {
        const CJsonNode node = lists[0][0].value<CJsonNode>();
        QCOMPARE(node.GetString("NextUrl"), list);
        QCOMPARE(node.ToByteArray(), reply); // the whole reply
    }
    QCOMPARE(errors.count(), error.isNull() ? 0 : 1);
    if (!error.isNull())
        QCOMPARE(errors[0][0].toString(), error);
}

void TestSearchCoverArtResultManager::invalidCommandId()
{
    SearchCoverArtResultManager m(nullptr);
    QSignalSpy errors(&m, &SearchCoverArtResultManager::SigRespError);
    QSignalSpy lists(&m, &SearchCoverArtResultManager::SigRespCoverArtList);
    const QString ok = "{\"success\":true}";
    // invokeMethod() returns false when no slot matches the name and argument types, so QVERIFY
    // also catches a renamed slot. Of the ids 1 and 2 exactly one must raise the error, and
    // neither may yield a list, although the reply itself is a success.
    QVERIFY(QMetaObject::invokeMethod(&m, "SlotRespInfo", Q_ARG(QString, ok), Q_ARG(int, 1)));
    QVERIFY(QMetaObject::invokeMethod(&m, "SlotRespInfo", Q_ARG(QString, ok), Q_ARG(int, 2)));
    QCOMPARE(lists.count(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors[0][0].toString(), QString("invalid command id"));
}

void TestSearchCoverArtResultManager::resultImage()
{
    TestDevice device;
    SearchCoverArtResultManager m(nullptr);
    QSignalSpy images(&m, &SearchCoverArtResultManager::SigRespSearchCoverArt);
    // The address carries its own scheme and host, so this test works without SetAddr(). The index
    // 2 comes back as the second signal argument and names the file: result.png ends up as
    // Search2.jpg.
    m.RequestSearchCoverArt("http://" + device.ImageAddr("Image/result.png"), 2);
    QCOMPARE(images.count(), 1);
    QCOMPARE(images[0][1].toInt(), 2);
    const QString file = images[0][0].toString();
    QCOMPARE(QFileInfo(file).fileName(), QString("Search2.jpg"));
    QVERIFY(QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestSearchCoverArtResultManager)
#include "tst_searchcoverartresultmanager.moc"
