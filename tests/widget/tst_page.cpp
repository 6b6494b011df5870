#include <QtTest>
#include <QWidget>

#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "util/DeviceSession.h"
#include "util/PageState.h"
#include "util/UtilQuillmer.h"
#include "widget/Page.h"

// A page that declares nothing of the contract: the base keeps it.
class PlainPage : public Page
{
    Q_OBJECT
public:
    explicit PlainPage(QWidget *parent)
        : Page(parent)
        , own(new QObject(this))
    {
    }
    QObject *own; // made in the initializer list, as a page's managers are
};

// A page whose author mistyped a request only some openers take.
class MistypedPage : public Page
{
    Q_OBJECT
public:
    explicit MistypedPage(QWidget *parent)
        : Page(parent)
    {
    }
signals:
    void SigUpdateFavoriteParnet(int id, int favorite);
};

// The side that takes a page's requests, as the main window does.
class Taker : public QWidget
{
    Q_OBJECT
public:
    QList<QPair<QWidget *, QString>> pushed;
    QList<QWidget *> removed;
public slots:
    void SlotAddWidget(QWidget *widget, QString title) { pushed.append({widget, title}); }
    void SlotRemoveWidget(QWidget *widget) { removed << widget; }
    void SlotUpdateFavoriteParent(int, int) {}
};

class TestPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void requestsClimbToTheHost();
    void missingSignalIsTold();
    void pageKeepsTheSessionItWasMadeIn();
    void pageIsMadeInItsWindowsPlace();
    void waitingPageLeavesWithItsOpener();
};

// A page made by a page hands its requests to its opener, which relays them;
// once the host took it over, they go to the host alone.
void TestPage::requestsClimbToTheHost()
{
    Taker host;
    PlainPage *top = new PlainPage(&host);
    Page::TakeOver(top, &host);
    PlainPage *child = new PlainPage(top);
    PlainPage *grandchild = new PlainPage(child);
    QSignalSpy relayed(top, &Page::SigAddWidget);

    emit grandchild->SigAddWidget(grandchild, "Deep");
    QCOMPARE(host.pushed.size(), 1);
    QCOMPARE(host.pushed.last().first, grandchild);
    QCOMPARE(relayed.size(), 1);

    Page::TakeOver(grandchild, &host);
    Page::TakeOver(grandchild, &host); // a second push links nothing twice
    emit grandchild->SigAddWidget(grandchild, "Again");
    emit grandchild->SigRemoveWidget(grandchild);
    QCOMPARE(host.pushed.size(), 2);
    QCOMPARE(relayed.size(), 1);
    QCOMPARE(host.removed, QList<QWidget *>{grandchild});
}

void TestPage::missingSignalIsTold()
{
    Taker opener;
    MistypedPage *page = new MistypedPage(&opener);
    QVERIFY(
        !Page::ConnectByName(page, "SigUpdateFavoriteParent(int,int)", &opener, "SlotUpdateFavoriteParent(int,int)"));
    QStringList messages;
    for (const QString &line : TestUtil::LogLines())
        messages << TestUtil::LogMessage(line);
    QCOMPARE(messages, QStringList{"MistypedPage has no signal SigUpdateFavoriteParent(int,int)"});
}

// Made under an opener of no session of its own (the main window), the page
// and what it made in its initializer list are of the session the page was
// made in: one that ends before the push leaves them in the ended session,
// whatever the page's parent becomes.
void TestPage::pageKeepsTheSessionItWasMadeIn()
{
    Taker window;
    QWidget stack;
    const int made = DeviceSession::Current();
    PlainPage *page = new PlainPage(&window);
    DeviceSession::Advance();
    page->setParent(&stack);
    QCOMPARE(DeviceSession::Of(page->own), made);
    QCOMPARE(DeviceSession::Of(page), made);
    QVERIFY(DeviceSession::Of(&stack) != made);
}

// In a window with a page stack a page is made in the stack, so its push
// moves nothing; until then it leaves with its opener as a Qt child of the
// opener would, and from its push on it no longer does.
void TestPage::pageIsMadeInItsWindowsPlace()
{
    Taker window;
    QWidget *stack = new QWidget(&window);
    QWidget *outside = new QWidget(&window);
    Page::SetPlace(&window, stack);

    PlainPage *opener = new PlainPage(outside);
    QCOMPARE(opener->parentWidget(), stack);
    QCOMPARE(opener->Opener(), outside);
    QVERIFY(opener->isHidden());

    PlainPage *waiting = new PlainPage(opener);
    QCOMPARE(waiting->parentWidget(), stack);
    QVERIFY(!PageState::HasLeft(waiting));
    PageState::SetLeft(opener);
    QVERIFY(PageState::HasLeft(waiting));
    QVERIFY(!PageState::HasLeft(stack));

    PlainPage *pushed = new PlainPage(opener);
    Page::TakeOver(pushed, &window);
    QVERIFY(!PageState::HasLeft(pushed));
    QSignalSpy requests(opener, &Page::SigAddWidget);
    emit pushed->SigAddWidget(pushed, "Pushed");
    QCOMPARE(requests.size(), 0);
    QCOMPARE(window.pushed.size(), 1);

    delete opener;
    QVERIFY(PageState::HasLeft(waiting));
    QVERIFY(!PageState::HasLeft(pushed));
    QCOMPARE(DeviceSession::Of(pushed), DeviceSession::Of(outside));
}

// A page whose opener leaves the history before the page is pushed stops
// what it has on the wire with it, is refused at its push, and is freed by
// the history with its opener.
void TestPage::waitingPageLeavesWithItsOpener()
{
    TestDevice device;
    device.SetImageDelay(300);
    TestPageHost host;
    host.stackPages = true;
    PlainPage *opener = new PlainPage(&host);
    Page::TakeOver(opener, &host);
    emit opener->SigAddWidget(opener, "Opener");
    QCOMPARE(host.currentWidget(), opener);
    PlainPage *waiting = new PlainPage(opener);
    QCOMPARE(waiting->parentWidget(), &host);
    QPointer<PlainPage> gone(waiting);
    QPointer<PlainPage> openerGone(opener);
    TCPClient *client = new TCPClient(waiting);
    QSignalSpy answers(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt));
    client->RequestCoverArt(device.ImageAddr("Album/1"), 0, 0);
    QTRY_COMPARE(device.OpenImageRequests(), 1);

    emit opener->SigRemoveWidget(opener);
    host.Retire(opener);
    QCOMPARE(client->PendingCovers(), 0);
    QVERIFY(!client->CanSend());
    emit waiting->SigAddWidget(waiting, "Waiting");
    QCOMPARE(host.pages.size(), 1);
    QCOMPARE(host.indexOf(waiting), -1);
    QStringList messages;
    for (const QString &line : TestUtil::LogLines())
        messages << TestUtil::LogMessage(line);
    QVERIFY(messages.contains("a push from a page or session that is over"));

    QTRY_VERIFY(openerGone.isNull());
    QVERIFY(gone.isNull());
    QTRY_COMPARE(device.OpenImageRequests(), 0);
    QTest::qWait(100);
    QCOMPARE(answers.count(), 0);
    QVERIFY(!QFileInfo::exists(UtilQuillmer::GetCoverArtDir() + "/Album_1.jpg"));
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
