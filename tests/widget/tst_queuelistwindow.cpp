#include <QtTest>

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

#include <functional>

#include "dialog/InputNameDialog.h"
#include "manager/ObserverManager.h"
#include "manager/PlaylistManager.h"
#include "manager/QueuelistManager.h"
#include "network/TCPClient.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "widget/MusicDBWindow.h"
#include "widget/PlaylistWindow.h"
#include "widget/QueuelistWindow.h"
#include "widget/formBottom/QueueTrack.h"
#include "widget/formBottom/QueueTrackDelegate.h"
#include "util/UtilQuillmer.h"
#include "widget/formTop/FormCoverArt.h"

namespace {

const QByteArray kOk = "{\"success\":true,\"msg\":\"\"}";

// A queue page of n entries from first on, each lasting 60 s.
QString Entries(int first, int n)
{
    QStringList rows;
    for (int i = first; i < first + n; ++i)
        rows << QString("{\"Song\":\"%1\",\"Top\":\"Song %1\",\"Bot\":\"Artist\",\"Duration\":\"60\"}").arg(i + 1);
    return "[" + rows.join(',') + "]";
}

CJsonNode Parse(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

QString Label(QWidget *page, const char *name)
{
    QLabel *label = page->findChild<QLabel *>(name);
    return label && label->isVisibleTo(page) ? label->text() : QString("<hidden>");
}

} // namespace

class TestQueuelistWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void queueList_data();
    void queueList();
    void playInfo_data();
    void playInfo();
    void playingEntryOfALongQueueShown_data();
    void playingEntryOfALongQueueShown();
    void coverArt();
    void paging();
    void selectPlay_data();
    void selectPlay();
    void favorite();
    void addToPlaylist();
    void albumAndArtist();
    void newPlaylist_data();
    void newPlaylist();
    void newPlaylistWhileOneWaits();
    void nowPlayingFloodAsksTheNewestSong();
    void failedTrackInfoAskedAgain_data();
    void failedTrackInfoAskedAgain();
    void othersFailureIsNotTheTrackInfos();

private:
    QStringList Bodies(const QString &prefix) const;
    // The page follows the device's events through events, counting each
    // NowPlaying handed on and each TrackInfo answered.
    void FollowEvents(ObserverManager &events, int &handed, int &answered);

    TestDevice *m_Device = nullptr;
    TestMusicDB *m_DB = nullptr;
    TestPageHost *m_Host = nullptr;
    QueuelistWindow *m_Page = nullptr;
    DialogStandIn m_Dialogs;
};

void TestQueuelistWindow::FollowEvents(ObserverManager &events, int &handed, int &answered)
{
    // Counted as it comes, before the page waits in it.
    connect(&events, &ObserverManager::SigEventNowPlay, this, [&handed]() { ++handed; });
    connect(&events, &ObserverManager::SigEventNowPlay, m_Page, &QueuelistWindow::SetPlayInfo);
    events.Connect(m_Device->Addr());
    QTRY_VERIFY(m_Device->HasEventConnection());
    connect(m_Page->GetManager(), &QueuelistManager::SigRespTrackInfo, this, [&answered]() { ++answered; });
}

void TestQueuelistWindow::initTestCase()
{
    TestUtil::IsolateStandardPaths();
}

void TestQueuelistWindow::init()
{
    m_Device = new TestDevice;
    m_Device->SetDefaultReply(kOk);
    m_DB = new TestMusicDB;
    m_DB->Serve(*m_Device);
    m_Host = new TestPageHost;
    const int eventID = 7;
    m_Page = new QueuelistWindow(m_Host, m_Device->Addr(), eventID);
    Page::TakeOver(m_Page, m_Host);
    m_Page->resize(1127, 638);
    m_Host->resize(1127, 638);
    m_Host->show();
    m_Dialogs.Reset();
}

void TestQueuelistWindow::cleanup()
{
    // The page first: it takes its pushed pages off the host as it goes.
    delete m_Page;
    m_Page = nullptr;
    delete m_Host;
    m_Host = nullptr;
    delete m_DB;
    delete m_Device;
}

// Bodies sent, only those that begin with the prefix.
QStringList TestQueuelistWindow::Bodies(const QString &prefix) const
{
    QStringList bodies;
    for (const QString &body : m_Device->Bodies())
        if (body.startsWith(prefix))
            bodies << body;
    return bodies;
}

void TestQueuelistWindow::form()
{
    QCOMPARE(m_Page->objectName(), QString("QueuelistWindow"));
    for (const char *name : {"btnTrack", "btnClose"})
        QVERIFY(m_Page->findChild<QPushButton *>(name)->isVisible());
    // Lyrics and artist panes cannot be reached; the menu waits for a queue.
    for (const char *name : {"btnLyrics", "btnArtist", "btnMenu"})
        QVERIFY(!m_Page->findChild<QPushButton *>(name)->isVisible());
    QVERIFY(!m_Page->findChild<QLabel *>("labelFavorite")->isVisible());
    QCOMPARE(Label(m_Page, "labelPlayQueue"), QString("Play Queue"));
    QCOMPARE(m_Page->findChild<QStackedWidget *>("stackedQueue")->currentWidget(),
             static_cast<QWidget *>(m_Page->GetQueueTrack()));
}

void TestQueuelistWindow::queueList_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("totalTime");

    const QString rows = Entries(0, 3);
    QTest::newRow("music db")
        << QString("{\"Src\":\"Music DB\",\"Index\":3,\"Total\":250,\"TS\":5,\"Result\":%1}").arg(rows) << true << 3
        << 180;
    // The page compares sources without case, the list exactly.
    QTest::newRow("music db, lower case")
        << QString("{\"Src\":\"music db\",\"Index\":3,\"Total\":3,\"Result\":%1}").arg(rows) << true << 0 << 0;
    QTest::newRow("file") << QString("{\"Src\":\"File\",\"Index\":3,\"Total\":3,\"Result\":%1}").arg(rows) << false << 3
                          << 180;
    QTest::newRow("no entries") << QString("{\"Src\":\"Music DB\",\"Index\":0,\"Total\":0,\"Result\":[]}") << false << 0
                                << 0;
}

void TestQueuelistWindow::queueList()
{
    QFETCH(QString, reply);
    QFETCH(bool, menu);
    QFETCH(int, rows);
    QFETCH(int, totalTime);

    m_Page->SetQueueList(Parse(reply));
    QCOMPARE(m_Page->findChild<QPushButton *>("btnMenu")->isVisible(), menu);
    QCOMPARE(m_Page->GetQueueTrack()->BuiltRows()->rowCount(), rows);
    QCOMPARE(m_Page->GetTotalTime(), totalTime);
    QVERIFY(Bodies("").isEmpty());
}

void TestQueuelistWindow::playInfo_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mqa");
    // current / total, or <hidden>; the event's total is newer than the list's
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("trackID");
    QTest::addColumn<int>("playingRow");

    const QString queue =
        QString("{\"Src\":\"Music DB\",\"Index\":3,\"Total\":250,\"TS\":5,\"Result\":%1}").arg(Entries(0, 3));
    QTest::newRow("music db, first entry")
        << queue
        << "{\"Src\":\"Music DB\",\"Album\":\"Autumn Lines\",\"MQA\":\"mqa BLUE\",\"Format\":\"FLAC 24/96\","
           "\"CurrPlay\":0,\"Total\":3,\"ID\":\"2\"}"
        << "Autumn Lines"
        << "mqa_blue"
        << "1 / 3"
        << "Play Queue"
        << "03:00" << 2 << 0;
    QTest::newRow("music db in lower case, id no number")
        << queue << "{\"Src\":\"music db\",\"Album\":\"A\",\"MQA\":\"Green\",\"CurrPlay\":2,\"Total\":3,\"ID\":\"x\"}"
        << "A"
        << "mqa_green"
        << "3 / 3"
        << "Play Queue"
        << "03:00" << 0 << 2;
    QTest::newRow("audio cd, nothing playing")
        << queue << "{\"Src\":\"Audio CD\",\"Album\":\"Disc\",\"MQA\":\"\",\"CurrPlay\":-1,\"Total\":3}"
        << "Disc"
        << ""
        << "<hidden>"
        << "<hidden>"
        << "03:00" << -1 << -1;
    QTest::newRow("service, blue wins over green")
        << queue << "{\"Src\":\"TIDAL\",\"Album\":\"Stream\",\"MQA\":\"Green Blue\",\"CurrPlay\":1,\"Total\":3}"
        << "Stream"
        << "mqa_blue"
        << "2 / 3"
        << "Play Queue"
        << "03:00" << -1 << 1;
    QTest::newRow("no position") << queue << "{\"Src\":\"File\",\"Album\":\"F\"}"
                                 << "F"
                                 << ""
                                 << "<hidden>"
                                 << "<hidden>"
                                 << "03:00" << -1 << -1;
    QTest::newRow("other source") << queue << "{\"Src\":\"UPNP\",\"Album\":\"U\",\"CurrPlay\":1,\"Total\":3}"
                                  << ""
                                  << ""
                                  << "0 / 0"
                                  << "Play Queue"
                                  << "" << -1 << -1;
    QTest::newRow("fm radio with presets")
        << queue
        << "{\"Src\":\"FM Radio\",\"Top\":\"Radio One\",\"Format\":\"FM\",\"CurrPlay\":1,\"Total\":2,\"TS\":3,"
           "\"FreqMin\":8750,\"FreqMax\":10800,\"FreqStep\":5,"
           "\"Result\":[{\"Right\":\"Radio One\",\"Left\":\"98.10\"},{\"Right\":\"Two\",\"Left\":\"101.00\"}]}"
        << "Radio One"
        << ""
        << "2 / 2"
        << "Play Queue"
        << "<hidden>" << -1 << 1;
    QTest::newRow("fm radio without presets")
        << queue << "{\"Src\":\"FM Radio\",\"Top\":\"Radio One\",\"CurrPlay\":1,\"Total\":2}"
        << ""
        << ""
        << "0 / 0"
        << "Play Queue"
        << "" << -1 << -1;
}

void TestQueuelistWindow::playInfo()
{
    QFETCH(QString, queue);
    QFETCH(QString, info);
    QFETCH(QString, title);
    QFETCH(QString, mqa);
    QFETCH(QString, position);
    QFETCH(QString, caption);
    QFETCH(QString, time);
    QFETCH(int, trackID);
    QFETCH(int, playingRow);

    if (!queue.isEmpty())
        m_Page->SetQueueList(Parse(queue));
    m_Page->SetPlayInfo(Parse(info));
    // The time label starts hidden until a total is shown.
    QCOMPARE(m_Page->GetTitle(), title);
    QString shown = Label(m_Page, "labelCurPlay");
    if (shown != "<hidden>")
        shown += Label(m_Page, "label") + Label(m_Page, "labelTotalCount");
    QCOMPARE(shown, position);
    QCOMPARE(Label(m_Page, "labelPlayQueue"), caption);
    QCOMPARE(Label(m_Page, "labelTotalTime"), time);
    QVERIFY(m_Page->findChild<QLabel *>("labelMqa")->styleSheet().contains(mqa));
    if (mqa.isEmpty())
        QVERIFY(!m_Page->findChild<QLabel *>("labelMqa")->styleSheet().contains("mqa_"));
    QCOMPARE(m_Page->GetTrackID(), trackID);

    // Music DB play info asks for the song's row (the page menu's trigger).
    const QStringList queries = Bodies("{\"Cmd0\":\"Query\"");
    QCOMPARE(queries.size(), trackID >= 0 ? 1 : 0);
    if (trackID > 0)
        QVERIFY(queries.first().contains(QString("Song.ROWID = %1").arg(trackID)));
    QCOMPARE(m_Page->GetMenu()->actions().size(), trackID > 0 ? 1 : 0);

    QueueTrack *list = m_Page->GetQueueTrack();
    for (int row = 0; row < list->AllRows()->rowCount(); ++row)
        QCOMPARE(list->BuiltRows()->item(row)->data(QueueTrackRole::NowPlaying).toBool(), row == playingRow);
    if (info.contains("FM Radio")) {
        QCOMPARE(m_Page->findChild<QPushButton *>("btnMenu")->isVisible(), !info.contains("Result"));
        QCOMPARE(m_Page->GetCoverArt(), QString(":/resource/radio-img160-channelicon-n.png"));
        QCOMPARE(m_Page->GetFormCoverArt()->GetCoverArt(), m_Page->GetCoverArt());
    }
}

void TestQueuelistWindow::playingEntryOfALongQueueShown_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("playing");
    QTest::newRow("1,000 entries, the 900th playing") << 1000 << 899;
    QTest::newRow("20,000 entries, the 19,000th playing") << 20000 << 18999;
    QTest::newRow("20,000 entries, the last playing") << 20000 << 19999;
}

// A device that sends its whole queue at once, a late entry playing: the
// list shows that entry, however many rows its fill still owes.
void TestQueuelistWindow::playingEntryOfALongQueueShown()
{
    QFETCH(int, entries);
    QFETCH(int, playing);
    QVERIFY(QTest::qWaitForWindowExposed(m_Host));
    QueueTrack *view = m_Page->GetQueueTrack();
    QListView *list = view->GetListView();
    auto shown = [list](int row) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        return rect.isValid() && list->viewport()->rect().contains(rect);
    };
    m_Page->SetQueueList(Parse(QString("{\"Src\":\"TIDAL\",\"Index\":%1,\"Total\":%1,\"TS\":5,\"Result\":%2}")
                                   .arg(entries)
                                   .arg(Entries(0, entries))));
    m_Page->SetPlayInfo(
        Parse(QString("{\"Src\":\"TIDAL\",\"Album\":\"A\",\"CurrPlay\":%1,\"Total\":%2}").arg(playing).arg(entries)));
    QTRY_VERIFY(shown(playing));
    QTRY_COMPARE(view->PendingRows(), 0);
    QVERIFY(shown(playing));
    QCOMPARE(list->currentIndex().row(), playing);
    QVERIFY(view->BuiltRows()->item(playing)->data(QueueTrackRole::NowPlaying).toBool());
}

void TestQueuelistWindow::coverArt()
{
    const QString cover = m_Device->ImageAddr("Album/1");
    m_Page->SetPlayInfo(Parse(QString("{\"Src\":\"File\",\"Album\":\"A\",\"CoverArt\":\"%1\"}").arg(cover)));
    QTRY_VERIFY(QFile::exists(m_Page->GetCoverArt()));
    QCOMPARE(m_Device->ImageRequestCount(), 1);
    QCOMPARE(m_Page->GetFormCoverArt()->GetCoverArt(), m_Page->GetCoverArt());

    // A slow cover lands after the next track's quick one: the later stays.
    const QString quick = m_Device->ImageAddr("Album/3");
    m_Device->SetImageDelay(800, "/Album/2");
    connect(m_Device, &TestDevice::SigImageRequest, this, [&](QString path) {
        if (path != "/Album/2")
            return;
        QTimer::singleShot(0, this, [&]() {
            m_Page->SetPlayInfo(Parse(QString("{\"Src\":\"File\",\"Album\":\"B\",\"CoverArt\":\"%1\"}").arg(quick)));
        });
    });
    m_Page->SetPlayInfo(
        Parse(QString("{\"Src\":\"File\",\"Album\":\"A\",\"CoverArt\":\"%1\"}").arg(m_Device->ImageAddr("Album/2"))));
    QTRY_COMPARE(m_Device->ImageRequestCount(), 3);
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(QFileInfo(m_Page->GetCoverArt()).fileName(), UtilQuillmer::GetCoverArtFileName(quick));
    QCOMPARE(m_Page->GetFormCoverArt()->GetCoverArt(), m_Page->GetCoverArt());
    // So does the later header.
    QCOMPARE(m_Page->GetTitle(), QString("B"));
}

// The list pages itself in; the page hands each new time stamp to the bar.
void TestQueuelistWindow::paging()
{
    m_Device->SetHandler("Play", "List", [](const CJsonNode &request) {
        const int index = request.GetInt("Index");
        const int next = qMin(index + 100, 250);
        return QString("{\"success\":true,\"Src\":\"Music DB\",\"TS\":%1,\"Index\":%2,\"Total\":250,\"Result\":%3}")
            .arg(index + 1000)
            .arg(next)
            .arg(Entries(index, next - index))
            .toUtf8();
    });
    m_Page->SetQueueList(
        Parse(QString("{\"Src\":\"Music DB\",\"Index\":100,\"Total\":250,\"TS\":4294967301,\"Result\":%1}")
                  .arg(Entries(0, 100))));
    m_Page->SetPlayInfo(Parse("{\"Src\":\"File\",\"Album\":\"A\",\"CurrPlay\":0,\"Total\":250}"));
    QSignalSpy stamps(m_Page, &QueuelistWindow::SigUpdateTimeStamp);

    QScrollBar *bar = m_Page->GetQueueTrack()->GetListView()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // The low 32 bits of the first reply's stamp go out with the next page.
    QCOMPARE(Bodies("{\"Cmd0\":\"Play\""),
             QStringList{"{\"Cmd0\":\"Play\",\"Cmd1\":\"List\",\"TS\":5,\"Index\":100,\"PageCnt\":100}"});
    QCOMPARE(stamps.size(), 1);
    QCOMPARE(stamps.first().first().toUInt(), 1100u);
    QCOMPARE(Label(m_Page, "labelTotalCount"), QString("250"));
    // The time of every entry loaded, not of the last page alone.
    QCOMPARE(Label(m_Page, "labelTotalTime"), QString("03:20:00"));
    QCOMPARE(m_Page->GetQueueTrack()->BuiltRows()->rowCount(), 200);
}

void TestQueuelistWindow::selectPlay_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("body");

    QTest::newRow("music db") << "Music DB"
                              << "{\"Cmd0\":\"Play\",\"Cmd1\":\"Index\",\"Index\":2}";
    QTest::newRow("service, any case") << "qobuz"
                                       << "{\"Cmd0\":\"Play\",\"Cmd1\":\"Index\",\"Index\":2}";
    QTest::newRow("fm radio") << "FM Radio"
                              << "{\"Cmd0\":\"Play\",\"Cmd1\":\"FmRadio\",\"EventID\":7,\"Index\":2}";
    QTest::newRow("input") << "COAXIAL"
                           << "";
}

void TestQueuelistWindow::selectPlay()
{
    QFETCH(QString, src);
    QFETCH(QString, body);

    m_Page->SetPlayInfo(Parse(QString("{\"Src\":\"%1\"}").arg(src)));
    m_Device->ClearBodies();
    emit m_Page->GetQueueTrack()->GetDelegate()->SigSelectPlay(2, 3);
    QCOMPARE(m_Device->Bodies(), body.isEmpty() ? QStringList() : QStringList{body});
}

// The page sends the opposite of the row's value; the database shows it.
void TestQueuelistWindow::favorite()
{
    const QString sql = "select favorite from Song where ROWID=3";
    QCOMPARE(m_DB->Column(sql, "favorite"), QList<qint64>{0});
    emit m_Page->GetQueueTrack()->SigFavorite(3, 0);
    QCOMPARE(m_DB->Column(sql, "favorite"), QList<qint64>{1});
    emit m_Page->GetQueueTrack()->SigFavorite(3, 1);
    QCOMPARE(m_DB->Column(sql, "favorite"), QList<qint64>{0});
}

// The song of the row whose menu was used goes to the picked playlist.
void TestQueuelistWindow::addToPlaylist()
{
    m_Page->SetPlayInfo(Parse("{\"Src\":\"Music DB\",\"ID\":\"9\"}"));
    emit m_Page->GetQueueTrack()->SigAddToPlaylist(5);
    QCOMPARE(m_Host->titles, QStringList{"Playlist"});
    PlaylistWindow *picker = qobject_cast<PlaylistWindow *>(m_Host->pages.value(0).data());
    QVERIFY(picker);
    QCOMPARE(picker, m_Page->GetPickPage());

    m_Device->ClearBodies();
    QVERIFY(QMetaObject::invokeMethod(picker, "SigAddToPlaylist", Q_ARG(int, 2)));
    QCOMPARE(Bodies("{\"Cmd0\":\"Playlist\""),
             QStringList{
                 "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"PlsID\":2,\"SongOrder\":0,\"Cmd2\":\"Song\",\"IDs\":[5]}"});
    // The picker's own removal climbs the chain.
    emit picker->SigRemoveWidget(picker);
    QCOMPARE(m_Host->removed, QList<QWidget *>{picker});
}

void TestQueuelistWindow::albumAndArtist()
{
    QueueTrack *list = m_Page->GetQueueTrack();
    emit list->SigGoToAlbum(1);
    QPointer<MusicDBWindow> first = m_Page->GetSubPage();
    QWidget *firstPage = first.data();
    QVERIFY(first);
    QCOMPARE(m_Host->pages.value(0).data(), static_cast<QWidget *>(first.data()));

    // A second one replaces the first, which leaves the stack.
    emit list->SigGoToArtist(2);
    QPointer<MusicDBWindow> second = m_Page->GetSubPage();
    QVERIFY(second && second != first);
    QCOMPARE(m_Host->titles, (QStringList{"Music DB", "Music DB"}));
    QCOMPARE(m_Host->removed, QList<QWidget *>{firstPage});
    // Freeing it is the history's business, not the opener's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);

    // Closing the page takes the sub page with it.
    QSignalSpy closing(m_Page, &QueuelistWindow::SigRemoveQueueWidget);
    m_Page->findChild<QPushButton *>("btnClose")->click();
    QCOMPARE(closing.size(), 1);
    QCOMPARE(m_Host->queueCloses, 1);
    QCOMPARE(TestUtil::Last(m_Host->removed), static_cast<QWidget *>(second.data()));
    QVERIFY(!m_Page->GetSubPage());
}

void TestQueuelistWindow::newPlaylist_data()
{
    QTest::addColumn<QByteArray>("newReply");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<QStringList>("dialogs");

    const QString add = "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"Cmd2\":\"Song\",\"PlsID\":12,\"SongOrder\":0,"
                        "\"IDs\":[1,2,3]}";
    const QString made = "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"New\",\"Name\":\"Mix\"}";
    QTest::newRow("made, the loaded songs in list order")
        << QByteArray("{\"success\":true,\"ID\":12}") << true << QStringList{made, add}
        << QStringList{"InputNameDialog", "CommonDialog:New playlist is made"};
    QTest::newRow("no playlist id") << QByteArray("{\"success\":true,\"ID\":0}") << true << QStringList{made}
                                    << QStringList{"InputNameDialog"};
    QTest::newRow("cancelled") << QByteArray("{\"success\":true,\"ID\":12}") << false << QStringList()
                               << QStringList{"InputNameDialog"};
}

void TestQueuelistWindow::newPlaylist()
{
    QFETCH(QByteArray, newReply);
    QFETCH(bool, accept);
    QFETCH(QStringList, bodies);
    QFETCH(QStringList, dialogs);

    m_Device->SetReply("Playlist", "New", newReply);
    // The add's answer carries the id as well: it must not start a second add.
    m_Device->SetReply("Playlist", "Add", "{\"success\":true,\"ID\":12}");
    m_Page->SetQueueList(
        Parse(QString("{\"Src\":\"Music DB\",\"Index\":3,\"Total\":250,\"TS\":5,\"Result\":%1}").arg(Entries(0, 3))));
    m_Page->SetPlayInfo(Parse("{\"Src\":\"Music DB\",\"ID\":\"1\"}"));
    QCOMPARE(m_Page->GetMenu()->actions().size(), 1);
    QAction *action = m_Page->GetMenu()->actions().first();
    QCOMPARE(action->text(), QString("Make a new playlist"));
    QCOMPARE(action->data().toInt(), 32);

    m_Dialogs.On("InputNameDialog", [accept](QDialog *dialog) {
        qobject_cast<InputNameDialog *>(dialog)->SetName("Mix");
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    action->trigger();
    QCOMPARE(Bodies("{\"Cmd0\":\"Playlist\""), bodies);
    QCOMPARE(m_Dialogs.seen, dialogs);
}

// A second playlist is made while the first one's answer is awaited: each
// answer adds the songs to its own playlist, the first one's included.
void TestQueuelistWindow::newPlaylistWhileOneWaits()
{
    m_Page->SetQueueList(
        Parse(QString("{\"Src\":\"Music DB\",\"Index\":3,\"Total\":250,\"TS\":5,\"Result\":%1}").arg(Entries(0, 3))));
    m_Page->SetPlayInfo(Parse("{\"Src\":\"Music DB\",\"ID\":\"1\"}"));
    QAction *action = m_Page->GetMenu()->actions().value(0);
    QVERIFY(action);
    m_Dialogs.On("InputNameDialog", [](QDialog *dialog) {
        qobject_cast<InputNameDialog *>(dialog)->SetName("Mix");
        return int(QDialog::Accepted);
    });
    int made = 0;
    m_Device->SetHandler("Playlist", "New", [&made, action](const CJsonNode &) {
        const int id = 12 + made++;
        // The user asks again before the first answer is back.
        if (id == 12)
            action->trigger();
        return QString("{\"success\":true,\"ID\":%1}").arg(id).toUtf8();
    });
    m_Device->SetReply("Playlist", "Add", "{\"success\":true}");
    action->trigger();
    QCOMPARE(made, 2);
    QList<int> adds;
    for (const QString &body : Bodies("{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\""))
        adds << Parse(body).GetInt("PlsID");
    QCOMPARE(adds, (QList<int>{13, 12}));
}

namespace {

// A NowPlaying event of a Music DB song, as the device pushes it.
QByteArray NowPlaying(int song, int playTime)
{
    return QString("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"Music DB\",\"Top\":\"Song %1\","
                   "\"Bot\":\"Artist\",\"Album\":\"Album\",\"ID\":\"%1\",\"CurrPlay\":%2,\"Total\":12,"
                   "\"Duration\":60000,\"PlayTime\":%3,\"TS\":5,\"Format\":\"FLAC 16/44.1\"}")
        .arg(song)
        .arg(song - 1)
        .arg(playTime)
        .toUtf8();
}

} // namespace

// The page's song row (its menu's trigger) is asked once per song: a flood
// of NowPlaying events pushed while that request waits only names the
// newest song, asked once the request has answered; at most one request
// waits at any time, and the song already asked is not asked again.
void TestQueuelistWindow::nowPlayingFloodAsksTheNewestSong()
{
    ObserverManager events;
    int handed = 0;
    int answered = 0;
    FollowEvents(events, handed, answered);
    QList<int> asked;
    int mostWaiting = 0;
    const int flood = 100;
    m_Device->SetHandler("Query", "Song", [&](const CJsonNode &request) {
        const QString sql = request.GetString("Sql");
        const QRegularExpressionMatch song = QRegularExpression("Song\\.ROWID = (\\d+)").match(sql);
        if (song.hasMatch()) {
            asked << song.captured(1).toInt();
            mostWaiting = qMax(mostWaiting, asked.size() - answered);
        }
        if (asked.size() == 1) {
            // Songs 2 to 11, ten events each, all handed on before this answers.
            QByteArray burst;
            for (int i = 0; i < flood; ++i)
                burst += TestDevice::FrameEvent(NowPlaying(2 + i / 10, i * 100));
            m_Device->PushRaw(burst);
            QEventLoop wait;
            connect(&events, &ObserverManager::SigEventNowPlay, &wait, [&]() {
                if (handed == flood + 1)
                    wait.quit();
            });
            QTimer::singleShot(20000, &wait, &QEventLoop::quit);
            wait.exec();
        }
        return m_DB->ReplyText(sql);
    });

    m_Device->PushEvent(NowPlaying(1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(handed, flood + 1, 20000);
    QTRY_COMPARE(asked, (QList<int>{1, 11}));
    QTRY_COMPARE(answered, 2);
    QCOMPARE(mostWaiting, 1);
    QCOMPARE(m_Page->GetTrackID(), 11);
    QCOMPARE(m_Page->GetMenu()->actions().size(), 1);

    // Again: more events of the song asked ask nothing, the next song once.
    QByteArray more;
    for (int i = 0; i < 3; ++i)
        more += TestDevice::FrameEvent(NowPlaying(11, 10000 + i * 100));
    for (int i = 0; i < 3; ++i)
        more += TestDevice::FrameEvent(NowPlaying(12, i * 100));
    m_Device->PushRaw(more);
    QTRY_COMPARE(handed, flood + 7);
    QTRY_COMPARE(answered, 3);
    QCOMPARE(asked, (QList<int>{1, 11, 12}));
    QCOMPARE(mostWaiting, 1);
}

void TestQueuelistWindow::failedTrackInfoAskedAgain_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("failingEvents");

    QTest::newRow("error status") << int(TestDevice::FaultHttpError) << QString() << 1;
    QTest::newRow("connection closed") << int(TestDevice::FaultClose) << QString() << 1;
    QTest::newRow("no answer") << int(TestDevice::FaultNoAnswer) << QString() << 1;
    QTest::newRow("refused") << int(TestDevice::FaultNone) << "{\"success\":false,\"msg\":\"Busy\"}" << 1;
    // The device sends the song's events at every play, pause or seek.
    QTest::newRow("error status at ten events") << int(TestDevice::FaultHttpError) << QString() << 10;
    QTest::newRow("refused at ten events")
        << int(TestDevice::FaultNone) << "{\"success\":false,\"msg\":\"Busy\"}" << 10;
}

// The Now play menu is filled by the song's TrackInfo alone: one that
// failed is asked again at the song's next event, one at a time, and an
// answered one is not. The user is told of the song's failure once, and
// only that request's own failure counts as one.
void TestQueuelistWindow::failedTrackInfoAskedAgain()
{
    QFETCH(int, fault);
    QFETCH(QString, refusal);
    QFETCH(int, failingEvents);

    // Only the unanswered row waits for a time-out; the others keep the
    // usual one, which a slow answer on a loaded machine never reaches.
    TCPClient *client = m_Page->GetManager()->GetTcpClient();
    if (fault == TestDevice::FaultNoAnswer)
        client->SetCommandTimeout(500);
    ObserverManager events;
    int handed = 0;
    int answered = 0;
    FollowEvents(events, handed, answered);
    QSignalSpy failed(m_Page->GetManager(), &QueuelistManager::SigRespError);
    bool failing = true;
    m_Device->SetHandler("Query", "Song", [&](const CJsonNode &request) {
        return failing && !refusal.isEmpty() ? refusal.toUtf8() : m_DB->ReplyText(request.GetString("Sql"));
    });
    m_Device->SetFault(TestDevice::Fault(fault), "Query");
    const auto asks = [this]() { return Bodies("{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\"").size(); };

    // Each event after the last failure asks again; waits are for answers,
    // far longer than any takes.
    for (int i = 0; i < failingEvents; ++i) {
        m_Device->PushEvent(NowPlaying(5, i * 1000));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), i + 1, 60000);
    }
    QCOMPARE(m_Dialogs.seen.size(), 1);
    // Qt itself sends a request again once when the connection closes.
    const int failedAsks = asks();
    QVERIFY(failedAsks >= 1);
    if (failingEvents > 1)
        QCOMPARE(failedAsks, failingEvents);
    QCOMPARE(answered, 0);
    QVERIFY(m_Page->GetMenu()->actions().isEmpty());

    failing = false;
    m_Device->SetFault(TestDevice::FaultNone, "Query");
    client->SetCommandTimeout(60000);
    m_Device->PushEvent(NowPlaying(5, 100000));
    QTRY_COMPARE_WITH_TIMEOUT(answered, 1, 60000);
    QCOMPARE(asks(), failedAsks + 1);
    QCOMPARE(m_Page->GetMenu()->actions().size(), 1);

    m_Device->PushEvent(NowPlaying(5, 200000));
    QTRY_COMPARE_WITH_TIMEOUT(handed, failingEvents + 2, 60000);
    QCOMPARE(asks(), failedAsks + 1);
    QCOMPARE(m_Dialogs.seen.size(), 1);
}

// A playlist request failing while the song's row is asked is not that
// request failing: the answered song is not asked again at its next event.
void TestQueuelistWindow::othersFailureIsNotTheTrackInfos()
{
    ObserverManager events;
    int handed = 0;
    int answered = 0;
    FollowEvents(events, handed, answered);
    m_Device->SetHandler("Query", "Song", [&](const CJsonNode &request) {
        emit m_Page->GetPlaylistManager()->SigRespError("Busy");
        return m_DB->ReplyText(request.GetString("Sql"));
    });
    const auto asks = [this]() { return Bodies("{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\"").size(); };

    m_Device->PushEvent(NowPlaying(5, 0));
    QTRY_COMPARE_WITH_TIMEOUT(answered, 1, TestUtil::kAnswerWait);
    QCOMPARE(m_Dialogs.seen.size(), 1);
    m_Device->PushEvent(NowPlaying(5, 1000));
    QTRY_COMPARE_WITH_TIMEOUT(handed, 2, TestUtil::kAnswerWait);
    QCOMPARE(asks(), 1);
    QCOMPARE(m_Page->GetMenu()->actions().size(), 1);
}

QTEST_MAIN(TestQueuelistWindow)
#include "tst_queuelistwindow.moc"
