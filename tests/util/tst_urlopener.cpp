/*
 * Feeds address texts to UrlOpener::OpenWeb and checks which ones are passed on and in what form.
 * webOnly_data supplies the rows; for each, webOnly installs a recording function as the opener
 * and compares both the return value and the recorded calls.
 */
#include <QtTest>

#include "support/TestUtil.h"
#include "util/UrlOpener.h"

// Web addresses from a device reach the browser only when they are http(s).
class TestUrlOpener : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void webOnly_data();
    void webOnly();
};

void TestUrlOpener::webOnly_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::newRow("http") << "http://example.com/help"
                          << "http://example.com/help";
    QTest::newRow("https with query") << "https://example.com/a b?x=1"
                                      << "https://example.com/a%20b?x=1";
    QTest::newRow("scheme in capitals") << "HTTPS://Example.com/"
                                        << "https://example.com/";
    QTest::newRow("blanks around") << "  http://example.com/  "
                                   << "http://example.com/";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("other scheme") << "ftp://example.com/x"
                                  << "";
    QTest::newRow("custom handler") << "ms-settings:network"
                                    << "";
    QTest::newRow("no scheme") << "example.com/help"
                               << "";
    // The scheme alone is not enough: this address is http but names no host, so it is refused.
    QTest::newRow("no host") << "http:///path"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUrlOpener::webOnly()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QStringList seen;
    // The lambda returns true, so a false from OpenWeb can only come from its own refusal.
    // Comparing the list also shows that an accepted address is opened exactly once.
    UrlOpener::ScopedOpener opener([&](const QUrl &url) {
        seen << url.toString(QUrl::FullyEncoded);
        return true;
    });
    QCOMPARE(UrlOpener::OpenWeb(address), !opened.isEmpty());
    QCOMPARE(seen, opened.isEmpty() ? QStringList() : QStringList{opened});
}

QTEST_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
