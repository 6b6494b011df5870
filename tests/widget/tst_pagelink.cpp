#include <QtTest>
#include <QWidget>

#include <functional>

#include "support/TestUtil.h"
#include "util/DeviceSession.h"
#include "widget/PageLink.h"

// A page whose author mistyped its push request: it would never show.
class MistypedPage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void SigAddWidgt(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);
};

// The side that takes a page's requests, as the main window does.
class Taker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void SlotAddWidget(QWidget *, QString) {}
    void SlotRemoveWidget(QWidget *) {}
    void SlotUpdateFavoriteParent(int, int) {}
};

using Link = std::function<void(QObject *page, QObject *opener, QObject *window)>;
Q_DECLARE_METATYPE(Link)

class TestPageLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void missingSignalIsTold_data();
    void missingSignalIsTold();
    void pageKeepsTheSessionItWasMadeIn();
};

void TestPageLink::missingSignalIsTold_data()
{
    QTest::addColumn<Link>("link");
    QTest::addColumn<QString>("signal");

    QTest::newRow("made") << Link([](QObject *page, QObject *opener, QObject *) { PageLink::Connect(page, opener); })
                          << "SigAddWidget(QWidget*,QString)";
    QTest::newRow("pushed") << Link([](QObject *page, QObject *opener, QObject *window) {
        PageLink::TakeOver(page, opener, window);
    }) << "SigAddWidget(QWidget*,QString)";
    QTest::newRow("by name") << Link([](QObject *page, QObject *opener, QObject *) {
        PageLink::ConnectByName(page, "SigUpdateFavoriteParnet(int,int)", opener, "SlotUpdateFavoriteParent(int,int)");
    }) << "SigUpdateFavoriteParnet(int,int)";
}

void TestPageLink::missingSignalIsTold()
{
    QFETCH(Link, link);
    QFETCH(QString, signal);

    Taker opener;
    Taker window;
    MistypedPage *page = new MistypedPage(&opener);
    link(page, &opener, &window);
    QStringList messages;
    for (const QString &line : TestUtil::LogLines())
        messages << TestUtil::LogMessage(line);
    QCOMPARE(messages, QStringList{"MistypedPage has no signal " + signal});
}

// Made under an opener of no session of its own (the main window), the page
// is of the session it was made in: one that ends before the push leaves
// the page in the ended session, whatever its parent becomes.
void TestPageLink::pageKeepsTheSessionItWasMadeIn()
{
    Taker window;
    QObject stack;
    const int made = DeviceSession::Current();
    MistypedPage *page = new MistypedPage(&window);
    PageLink::Connect(page, &window);
    DeviceSession::Advance();
    page->setParent(&stack);
    QCOMPARE(DeviceSession::Of(page), made);
    QVERIFY(DeviceSession::Of(&stack) != made);
}

QTEST_GUILESS_MAIN(TestPageLink)
#include "tst_pagelink.moc"
