#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include "dialog/CDRipInfoDialog.h"
#include "dialog/ChangeMetaInfoDialog.h"
#include "dialog/TrackInfoDialog.h"
#include "manager/SQLManager.h"
#include "support/DialogStandIn.h"
#include "support/PageProbe.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "util/Loading.h"
#include "util/SettingIO.h"
#include "util/UtilQuillmer.h"
#include "widget/AudioCDWindow.h"
#include "widget/MenuIds.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/ListTracks.h"
#include "widget/formBottom/ListTracksDelegate.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoTracks.h"

using namespace PageTestUtil;

namespace {

// Given to the page when it is built and expected again as "EventID":12 in its rip command.
const int kEventID = 12;

// Four tracks of one artist, two metadata sources, the second chosen.
QByteArray TrackList(const QByteArray &head = R"("SrrIndex":1,"Source":["Source 1 : Album A","Source 2 : Album B"])",
                     const QStringList &bots = {"A", "A feat. B", "A", "A"})
{
    QByteArray rows;
    for (int i = 0; i < bots.size(); ++i) {
        if (i)
            rows += ",";
        // For i = 1 this gives track "2", "Song 2", time 181 and, by default, "A feat. B" as both
        // bottom line and artist. Track numbers are texts that start at 1.
        rows += QString(R"({"Track":"%1","Top":"Song %1","Bot":"%2","Time":%3,"Artist":"%2","Album":"Disc"})")
                    .arg(i + 1)
                    .arg(bots.at(i))
                    .arg(180 + i)
                    .toUtf8();
    }
    // The head is a run of members without a comma at either end, because the commas around it are
    // set here.
    return "{\"success\":true," + head + ",\"Result\":[" + rows + "]}";
}

// The disc data here has keys such as CdYear, with numbers. The rip command has to carry them as
// CDYear and as texts, which ripDialogAndCommand() checks.
const QByteArray kRipInfo = R"({"success":true,"msg":"","Source":"Gracenote","SrrIndex":0,"Formats":["wav","flac"],)"
                            R"("Format":1,"Album":"Disc","AlbumArtist":"A","CdYear":2001,"CdNumber":1,"CdTotal":2,)"
                            R"("CoverArt":"img","Tracks":[{"Title":"Song 1"}],"Result":[]})";

// A label that isn't there gives an empty text, so a comparison fails instead of crashing.
QString Label(QWidget *pane, const char *name)
{
    QLabel *label = pane->findChild<QLabel *>(name);
    return label ? label->text() : QString();
}

// Builds the exact text of a request, so the order of the keys matters. The rest brings its own
// leading comma: "Play" with ,"Track":1 gives {"Cmd0":"AudioCd","Cmd1":"Play","Track":1}.
QString CdBody(const QString &cmd1, const QString &rest = QString())
{
    return QString(R"({"Cmd0":"AudioCd","Cmd1":"%1"%2})").arg(cmd1, rest);
}

// The name queries expected before a rip, one for each category and in the order given. They are
// compared as text, so the members have to be added in the order the page sends them.
QStringList CategoryBodies(const QList<int> &categories)
{
    SQLManager sql;
    QStringList bodies;
    for (int category : categories) {
        CJsonNode node(CJsonNode::Object);
        node.Add("Cmd0", "Query");
        node.Add("Cmd1", "Song");
        node.Add("As", true);
        node.Add("Al", false);
        node.Add("Sql", sql.GetQueryCategoryNameList(category));
        bodies << node.ToString();
    }
    return bodies;
}

// An invalid value removes the key, which stands for a user who has never changed the size.
void StoreSize(const QVariant &value)
{
    SettingIO settings;
    settings.beginGroup("AudioCD");
    if (value.isValid())
        settings.setValue("resize_track_value", value);
    else
        settings.remove("resize_track_value");
    settings.endGroup();
}

} // namespace

class TestAudioCDWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opens();
    void header_data();
    void header();
    void emptyListKeepsPage();
    void viewBySize_data();
    void viewBySize();
    void play();
    void playByKey_data();
    void playByKey();
    void topMenu();
    void ripping_data();
    void ripping();
    void ripOnlyAsksMissingNames();
    void ripDialogAndCommand();
    void changeMetaInfo();
    void otherSourceWhileCoverLoads();
    void trackInfo();
    void rowMenuFreesItsEntries();
    void eject();
    void errors();

private:
    AudioCDWindow *Open();
    // Asks the view that is shown at the time of the call. An index fetched before the view
    // switches belongs to the other model, so fetch it again after a switch.
    QModelIndex Row(AudioCDWindow *page, int row);

    TestDevice *m_pDevice = nullptr;
    TestMusicDB *m_pDB = nullptr;
    TestPageHost *m_pHost = nullptr;
    DialogStandIn *m_pDialogs = nullptr;
    int m_nEventID = kEventID;
};

void TestAudioCDWindow::initTestCase()
{
    TestUtil::IsolateStandardPaths();
}

void TestAudioCDWindow::init()
{
    // A page stores a new size at once, so the value left by an earlier row would otherwise decide
    // which view the next page opens in.
    StoreSize(QVariant());
    m_pDevice = new TestDevice;
    QVERIFY(m_pDevice->IsListening());
    m_pDB = new TestMusicDB;
    m_pDB->Serve(*m_pDevice);
    // Commands without a reply of their own, such as Play or Eject, get this plain success.
    m_pDevice->SetDefaultReply(R"({"success":true,"msg":""})");
    m_pDevice->SetReply("AudioCd", "List", TrackList());
    m_pDevice->SetReply("AudioCd", "RipInfo", kRipInfo);
    m_pHost = new TestPageHost;
    m_pHost->resize(1400, 900);
    m_pDialogs = new DialogStandIn;
}

void TestAudioCDWindow::cleanup()
{
    delete m_pDialogs;
    // The page is a child of the host and goes with it. This comes before the device is deleted,
    // so the page doesn't outlive the device it talks to.
    delete m_pHost;
    delete m_pDevice;
    delete m_pDB;
}

// Opened the way the main window opens it.
AudioCDWindow *TestAudioCDWindow::Open()
{
    AudioCDWindow *page = new AudioCDWindow(m_pHost, m_pDevice->Addr(), m_nEventID);
    // The page joins the host before its widgets are added and before it gets the host's size.
    Page::TakeOver(page, m_pHost);
    page->AddWidgetItem();
    page->setGeometry(m_pHost->rect());
    // Clicks need real row positions, so the host is shown and exposed before the list is
    // requested. Callers have to check for the null that a window which never appears gives.
    m_pHost->show();
    if (!QTest::qWaitForWindowExposed(m_pHost))
        return nullptr;
    // The tests read rows and header straight after Open(), so this call has to return with the
    // reply handled. Covers may still be on their way.
    page->RequestTrackList();
    return page;
}

QModelIndex TestAudioCDWindow::Row(AudioCDWindow *page, int row)
{
    QStandardItemModel *model =
        page->IsListMode() ? page->GetListTracks()->BuiltRows() : page->GetIconTracks()->BuiltRows();
    return model->index(row, 0);
}

void TestAudioCDWindow::opens()
{
    // Covers of an earlier disc go when a page opens.
    UtilQuillmer::MakeCoverArtDir();
    // The name the page gives to track 3's cover. The content "x" tells the old file from a
    // fetched one below.
    const QString old = UtilQuillmer::GetCoverArtDir() + "/Cd_3.jpg";
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    const QString art = m_pDevice->ImageAddr("Cd/cover");
    // Adds an image address to the first track alone, since the text replaced contains its number.
    // The header's cover comes from this address, not from the image of track 1.
    m_pDevice->SetReply(
        "AudioCd", "List",
        TrackList().replace(R"({"Track":"1",)", QString(R"({"Art":"%1","Track":"1",)").arg(art).toUtf8()));

    AudioCDWindow *page = Open();
    QVERIFY(page);
    QVERIFY(TestUtil::CoversSettled());
    // The stale file was not taken for track 3's cover: it was fetched anew.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() != "x");
    file.close();
    // The first request names no source: -1 leaves the choice to the device.
    QCOMPARE(m_pDevice->Bodies().value(0), CdBody("List", R"(,"Source":-1)"));
    QVERIFY(page->IsListMode());
    QVERIFY(page->GetListTracks()->isVisible());
    QVERIFY(!page->GetIconTracks()->isVisible());

    ListTracks *list = page->GetListTracks();
    QCOMPARE(list->BuiltRows()->rowCount(), 4);
    QCOMPARE(Row(page, 1).data(ListTracksRole::Title).toString(), QString("Song 2"));
    // Ids count from 1 and rows from 0, so row 1 has id 2.
    QCOMPARE(Row(page, 1).data(ListTracksRole::Id).toInt(), 2);

    // Each row's cover comes from the device's image port by track id and
    // lands in that row; the header shows the disc's own cover.
    for (int row = 0; row < 4; ++row) {
        // Row 0 is fetched as /Cd/1 and kept as Cd_1.jpg.
        QVERIFY(m_pDevice->ImagePaths().contains(QString("/Cd/%1").arg(row + 1)));
        QCOMPARE(Row(page, row).data(ListTracksRole::Cover).toString(),
                 UtilQuillmer::GetCoverArtDir() + QString("/Cd_%1.jpg").arg(row + 1));
    }
    QVERIFY(m_pDevice->ImagePaths().contains("/Cd/cover"));
    QCOMPARE(page->GetInfoTracks()->GetCoverArt(), UtilQuillmer::GetCoverArtDir() + "/Cd_cover.jpg");

    // The busy overlay ran on the parent and is stopped.
    Loading *loading = m_pHost->findChild<Loading *>();
    QVERIFY(loading);
    // The count is back at 0 only when every start of the overlay was matched by a stop.
    QCOMPARE(loading->startCount(), 0);
    QVERIFY(m_pHost->isEnabled());
    QVERIFY(m_pDialogs->seen.isEmpty());
}

void TestAudioCDWindow::header_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QStringList>("bots");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<bool>("changeMeta");

    // "A feat. B" begins with the first track's artist and counts as the same one, so the subtitle
    // is "A".
    const QStringList same{"A", "A feat. B", "A"};
    const QByteArray two = R"("SrrIndex":1,"Source":["Source 1 : Album A","Source 2 : Album B"])";
    // The title is what follows the separator in the chosen source: index 1 picks "Source 2 :
    // Album B" and gives "Album B". With two sources there is something to choose, so the menu
    // offers the change.
    QTest::newRow("second source") << two << same << "Album B"
                                   << "A" << true;
    QTest::newRow("index as text") << QByteArray(R"("SrrIndex":"0","Source":["S1 : Album A","S2 : Album B"])") << same
                                   << "Album A"
                                   << "A" << true;
    // A single source leaves nothing to choose, so the menu entry is missing.
    QTest::newRow("one source") << QByteArray(R"("SrrIndex":0,"Source":["Web : Only"])") << same << "Only"
                                << "A" << false;
    QTest::newRow("no separator") << QByteArray(R"("SrrIndex":0,"Source":["Plain"])") << same << "Plain"
                                  << "A" << false;
    // The text is cut at the first separator only, so an album name may contain one itself.
    QTest::newRow("separator in the name")
        << QByteArray(R"("SrrIndex":0,"Source":["Web : Live : 1999"])") << same << "Live : 1999"
        << "A" << false;
    // Index 4 with two sources gives "Unknown" and must not read past the list. The change entry
    // stays, as it depends on the number of sources and not on the index.
    QTest::newRow("index past the sources")
        << QByteArray(R"("SrrIndex":4,"Source":["S1 : X","S2 : Y"])") << same << "Unknown"
        << "A" << true;
    // A source given as plain text instead of a list is itself the title.
    QTest::newRow("no index") << QByteArray(R"("Source":"Gracenote")") << same << "Gracenote"
                              << "A" << false;
    // "C" doesn't begin with "A", so the disc counts as a mix.
    QTest::newRow("another artist") << two << QStringList{"A", "A feat. B", "A", "C"} << "Album B"
                                    << "Various Artists" << true;
    // The first track decides: its empty artist gives "Unknown" although the second track has one.
    QTest::newRow("no artist") << two << QStringList{"", "B"} << "Album B"
                               << "Unknown" << true;
}

void TestAudioCDWindow::header()
{
    QFETCH(QByteArray, head);
    QFETCH(QStringList, bots);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(bool, changeMeta);

    m_pDevice->SetReply("AudioCd", "List", TrackList(head, bots));
    AudioCDWindow *page = Open();
    QVERIFY(page);
    QCOMPARE(Label(page->GetInfoTracks(), "labelTitle"), title);
    QCOMPARE(Label(page->GetInfoTracks(), "labelSubtitle"), subtitle);
    QCOMPARE(MenuIds(page->GetInfoTracks()->GetFormPlay()).contains(iTopMenu_ChangeMetaInfo), changeMeta);
    // Without a cover address the header shows the default cover.
    QVERIFY(!page->GetInfoTracks()->GetCoverArt().isEmpty());
}

void TestAudioCDWindow::emptyListKeepsPage()
{
    AudioCDWindow *page = Open();
    QVERIFY(page);
    // A successful reply without tracks must change nothing. Its title "Other" and its single
    // source are dropped along with the empty list, and the four rows stay.
    m_pDevice->SetReply("AudioCd", "List", R"({"success":true,"SrrIndex":0,"Source":["X : Other"],"Result":[]})");
    page->RequestTrackList();
    QCOMPARE(page->GetListTracks()->BuiltRows()->rowCount(), 4);
    QCOMPARE(Label(page->GetInfoTracks(), "labelTitle"), QString("Album B"));
    QCOMPARE(page->GetSources().size(), 2);
    QCOMPARE(m_pHost->findChild<Loading *>()->startCount(), 0);
}

void TestAudioCDWindow::viewBySize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("listMode");
    QTest::newRow("none") << QVariant() << true;
    QTest::newRow("0") << QVariant(0) << true;
    // The limit lies between these two rows: 105 still gives the list, 106 the grid.
    QTest::newRow("105") << QVariant(105) << true;
    QTest::newRow("106") << QVariant(106) << false;
}

void TestAudioCDWindow::viewBySize()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, listMode);

    StoreSize(stored);
    AudioCDWindow *page = Open();
    QVERIFY(page);
    QCOMPARE(page->IsListMode(), listMode);
    QCOMPARE(page->GetListTracks()->isVisible(), listMode);
    QCOMPARE(page->GetIconTracks()->isVisible(), !listMode);
    // Nothing stored and a stored 0 both read as 50, while 105 and 106 are taken as they are.
    QCOMPARE(page->GetInfoTracks()->GetFormSort()->GetResize(), stored.toInt() < 1 ? 50 : stored.toInt());
    // Only the view on show is filled, the other stays empty until a switch.
    QCOMPARE(page->GetListTracks()->BuiltRows()->rowCount(), listMode ? 4 : 0);
    QCOMPARE(page->GetIconTracks()->BuiltRows()->rowCount(), listMode ? 0 : 4);

    // Sizes across the limit switch the view, refilled with the same tracks,
    // and are stored at once.
    FormSort *sort = page->GetInfoTracks()->GetFormSort();
    // Picks a size on the other side of the limit: 150 takes a list to the grid, 100 takes a grid
    // to the list.
    emit sort->SigResize(listMode ? 150 : 100);
    QCOMPARE(page->IsListMode(), !listMode);
    QCOMPARE(page->GetListTracks()->isVisible(), !listMode);
    QCOMPARE(page->GetIconTracks()->isVisible(), listMode);
    // The casts to the common base give both branches one type.
    ItemViewBase *shown = listMode ? static_cast<ItemViewBase *>(page->GetIconTracks())
                                   : static_cast<ItemViewBase *>(page->GetListTracks());
    QCOMPARE(shown->BuiltRows()->rowCount(), 4);
    SettingIO settings;
    QCOMPARE(settings.value("AudioCD/resize_track_value").toInt(), listMode ? 150 : 100);

    // The view that asked for a cover gets it, whichever is shown.
    if (listMode) {
        // Row 3 holds track 4. Its cover arrives after the switch, so this waits for it.
        QTRY_COMPARE(
            page->GetIconTracks()->BuiltRows()->index(3, 0).data(IconTracks::iIconTracksRole_CoverArt).toString(),
            UtilQuillmer::GetCoverArtDir() + "/Cd_4.jpg");
    }
    // 120 lies above the limit, so the grid stays if it is shown and replaces the list if not.
    emit sort->SigResize(120);
    QCOMPARE(page->IsListMode(), false);
}

void TestAudioCDWindow::play()
{
    AudioCDWindow *page = Open();
    QVERIFY(page);
    // Drops the list request that Open() caused, so that only the plays remain to compare.
    m_pDevice->ClearBodies();
    emit page->GetInfoTracks()->GetFormPlay()->SigPlayAll();
    emit page->GetInfoTracks()->GetFormPlay()->SigPlayRandom();
    // The play button of the third row.
    QListView *view = page->GetListTracks()->GetListView();
    // Takes the position from the delegate's own layout, so the click follows the icon if the
    // row's design changes. Row 2 plays track 3.
    const QRect rect = view->visualRect(Row(page, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ListTracksDelegate::Layout(rect).play.center());
    // Play all starts at track 1, and random play goes out as a remote control key, not as an
    // AudioCd command.
    QCOMPARE(m_pDevice->Bodies(), (QStringList{CdBody("Play", R"(,"Track":1)"), R"({"Cmd0":"Remote","Key":"SHUFFLE"})",
                                               CdBody("Play", R"(,"Track":3)")}));
}

// Return on a marked track plays it, as a click on its play icon does, in
// both views.
void TestAudioCDWindow::playByKey_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("list") << 50;
    QTest::newRow("grid") << 150;
}

void TestAudioCDWindow::playByKey()
{
    QFETCH(int, size);
    // 50 opens the list and 150 the grid, as viewBySize() shows.
    StoreSize(size);
    AudioCDWindow *page = Open();
    QVERIFY(page);
    ItemViewBase *rows = page->IsListMode() ? static_cast<ItemViewBase *>(page->GetListTracks())
                                            : static_cast<ItemViewBase *>(page->GetIconTracks());
    QListView *view = rows->GetListView();
    QVERIFY(view->isVisible());
    const QModelIndex second = Row(page, 1);
    const QRect rect = view->visualRect(second);
    m_pDevice->ClearBodies();
    // The two views place their play icon differently, and the grid's layout also needs the tile's
    // count text.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->IsListMode()
                          ? ListTracksDelegate::Layout(rect).play.center()
                          : IconTracksDelegate::Layout(rect, second.data(IconTracks::iIconTracksRole_Count).toString())
                                .play.center());
    // What the click sent is the yardstick for the key. The next check pins it to track 2, so both
    // can't be wrong in the same way.
    const QStringList byMouse = m_pDevice->Bodies();
    QCOMPARE(byMouse, QStringList{CdBody("Play", R"(,"Track":2)")});

    m_pDevice->ClearBodies();
    view->setFocus(Qt::TabFocusReason);
    // Return acts on the current row, so the row is made current first.
    view->setCurrentIndex(second);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(m_pDevice->Bodies(), byMouse);
}

void TestAudioCDWindow::topMenu()
{
    AudioCDWindow *page = Open();
    QVERIFY(page);
    FormPlay *play = page->GetInfoTracks()->GetFormPlay();
    // The order of the entries is part of the check.
    QCOMPARE(MenuIds(play),
             (QList<int>{iTopMenu_SelectAll, iTopMenu_ChangeMetaInfo, iTopMenu_CDRipping, iTopMenu_EjectCD}));
    QVERIFY(ChooseMenu(play, iTopMenu_SelectAll));
    QCOMPARE(page->GetListTracks()->GetSelectMap().size(), 4);
    // With tracks ticked, the entries for the whole disc, changing the source and ejecting, give
    // way, and "clear" replaces "select all".
    QCOMPARE(MenuIds(play), (QList<int>{iTopMenu_ClearAll, iTopMenu_CDRipping}));
    QVERIFY(ChooseMenu(play, iTopMenu_ClearAll));
    QVERIFY(page->GetListTracks()->GetSelectMap().isEmpty());
}

void TestAudioCDWindow::ripping_data()
{
    QTest::addColumn<QList<int>>("select"); // rows ticked before the header menu
    QTest::addColumn<int>("rowMenu");       // or the row whose menu rips (-1: header menu)
    QTest::addColumn<QString>("tracks");

    // Without a selection the request has no "Tracks" member at all, rather than an empty list.
    QTest::newRow("nothing selected") << QList<int>{} << -1 << QString();
    // Ticked as 2, then 0, but sent in ascending order. These are rows counted from 0, unlike the
    // track numbers in Play.
    QTest::newRow("rows 0 and 2") << QList<int>{2, 0} << -1 << QString(R"("Tracks":[0,2],)");
    // Row 3 is ticked, yet the menu of row 1 rips row 1 alone: a row's menu ignores the ticks.
    QTest::newRow("row menu") << QList<int>{3} << 1 << QString(R"("Tracks":[1],)");
}

void TestAudioCDWindow::ripping()
{
    QFETCH(QList<int>, select);
    QFETCH(int, rowMenu);
    QFETCH(QString, tracks);

    // Cancels the rip dialog, so the rip information is the last request and no rip follows.
    m_pDialogs->Otherwise([](QDialog *) { return int(QDialog::Rejected); });
    AudioCDWindow *page = Open();
    QVERIFY(page);
    m_pDevice->ClearBodies();
    QListView *view = page->GetListTracks()->GetListView();
    // Each tick is a click on the row's check area, and the count after the loop shows that every
    // one hit.
    for (int row : select)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ListTracksDelegate::Layout(view->visualRect(Row(page, row))).check.center());
    QCOMPARE(page->GetListTracks()->GetSelectMap().size(), select.size());

    if (rowMenu < 0) {
        QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_CDRipping));
    } else {
        const QRect rect = view->visualRect(Row(page, rowMenu));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ListTracksDelegate::Layout(rect).menu.center());
        QMenu *menu = page->GetRowMenu();
        // The menu may open only once the event loop runs, so this waits before reading its
        // entries.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QString("CD ripping"));
        menu->actions().first()->trigger();
        menu->hide();
    }
    // Album, album artist, artist, genre, composer, mood names, then the rip information.
    QCOMPARE(m_pDevice->Bodies(), CategoryBodies({0, 1, 2, 4, 3, 5})
                                      << "{" + tracks + R"("Cmd0":"AudioCd","Cmd1":"RipInfo"})");
    QCOMPARE(m_pDialogs->seen, QStringList{"CDRipInfoDialog"});
    QCOMPARE(m_pHost->findChild<Loading *>()->startCount(), 0);
}

void TestAudioCDWindow::ripOnlyAsksMissingNames()
{
    m_pDialogs->Otherwise([](QDialog *) { return int(QDialog::Rejected); });
    // The library has no moods: that list stays empty and is asked again.
    AudioCDWindow *page = Open();
    QVERIFY(page);
    // The first ripping loads the names and the second shows what is asked again.
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_CDRipping));
    m_pDevice->ClearBodies();
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_CDRipping));
    QStringList expected;
    for (const QString &body : CategoryBodies({0, 1, 2, 4, 3, 5})) {
        // Runs each query on the test database itself: a query without rows left its list empty
        // and is expected a second time. This way the test follows the data and has no fixed list
        // of categories.
        CJsonNode node;
        node.SetContent(body);
        if (m_pDB->Reply(node.GetString("Sql")).GetArray("Result").ArraySize() == 0)
            expected << body;
    }
    // At least one list must have been filled, or the test would prove nothing about names being
    // kept.
    QVERIFY(expected.size() < 6);
    QCOMPARE(m_pDevice->Bodies(), expected << CdBody("RipInfo"));
}

void TestAudioCDWindow::ripDialogAndCommand()
{
    // What the dialog is given, and the rip command made of its result.
    CDRipInfoDialog *seen = nullptr;
    CJsonNode given;
    QStringList offered;
    m_pDialogs->Otherwise([&](QDialog *dialog) {
        seen = qobject_cast<CDRipInfoDialog *>(dialog);
        // Gathers the entries of every combo box in the dialog, whichever field they belong to.
        for (QComboBox *box : dialog->findChildren<QComboBox *>())
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
        dialog->accept(); // the user's OK
        if (seen)
            given = seen->GetInfo();
        return int(QDialog::Accepted);
    });
    AudioCDWindow *page = Open();
    QVERIFY(page);
    QCOMPARE(page->parentWidget(), static_cast<QWidget *>(m_pHost));
    m_pDevice->ClearBodies();
    // Returns after the dialog was answered and the rip sent, so the results can be read at once.
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_CDRipping));
    QVERIFY(seen);
    QCOMPARE(given.GetString("Album"), QString("Disc"));
    // The names of the device's library are offered (album, artist).
    QVERIFY(offered.contains("Autumn Lines"));
    QVERIFY(offered.contains("Ada Quartet"));

    const QString rip = m_pDevice->LastBody();
    CJsonNode sent;
    QVERIFY(sent.SetContent(rip));
    QCOMPARE(sent.GetString("Cmd0"), QString("AudioCd"));
    QCOMPARE(sent.GetString("Cmd1"), QString("Rip"));
    for (const char *key : {"CDYear", "CDNumber", "CDTotal"})
        QVERIFY2(rip.contains(QString("\"%1\":\"").arg(key)), key); // as texts
    // The reply has the number 2001 under CdYear, the command the text "2001" under CDYear.
    QCOMPARE(sent.GetString("CDYear"), QString("2001"));
    QCOMPARE(sent.GetString("CDTotal"), QString("2"));
    // Unlike the disc's numbers, the event id is sent as a number, without quotes.
    QVERIFY(rip.contains(QString("\"EventID\":%1").arg(kEventID)));
    // Members of the reply that must not be passed on. The search is case sensitive, so "CdYear"
    // doesn't match the "CDYear" that belongs there.
    for (const char *key :
         {"CdYear", "CdNumber", "CdTotal", "Formats", "Source", "SrrIndex", "success", "msg", "Result", "CoverArt"})
        QVERIFY2(!rip.contains(QString("\"%1\":").arg(key)), key);

    // A rip-information reply that asks for a form opens no dialog.
    seen = nullptr;
    m_pDialogs->seen.clear();
    m_pDevice->SetReply("AudioCd", "RipInfo", R"({"success":true,"Form":{"Title":"Format"}})");
    m_pDevice->ClearBodies();
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_CDRipping));
    QVERIFY(m_pDialogs->seen.isEmpty());
    // The quotes keep "RipInfo", which may well be the last request, from matching.
    QVERIFY(!m_pDevice->LastBody().contains("\"Rip\""));
}

void TestAudioCDWindow::changeMetaInfo()
{
    QStringList offered;
    m_pDialogs->Otherwise([&](QDialog *dialog) {
        QComboBox *box = dialog->findChild<QComboBox *>();
        for (int i = 0; box && i < box->count(); ++i)
            offered << box->itemText(i);
        // The second source is in use, so picking index 0 is a real change.
        if (box)
            box->setCurrentIndex(0);
        return int(QDialog::Accepted);
    });
    AudioCDWindow *page = Open();
    QVERIFY(page);
    m_pDevice->ClearBodies();
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_ChangeMetaInfo));
    QCOMPARE(offered, (QStringList{"Source 1 : Album A", "Source 2 : Album B"}));
    // One request is enough, and it names the source by its index in the list counted from 0.
    QCOMPARE(m_pDevice->Bodies(), QStringList{CdBody("List", R"(,"Source":0)")});
}

// The second source's list has a slow disc cover; the first source is
// chosen again while it loads. The header, rows and cover are the first's.
void TestAudioCDWindow::otherSourceWhileCoverLoads()
{
    const QString slow = m_pDevice->ImageAddr("Cd/slowA");
    const QString quick = m_pDevice->ImageAddr("Cd/quickB");
    // Delays just this image, so that the second choice is made while it is still loading.
    m_pDevice->SetImageDelay(800, "/Cd/slowA");
    const QByteArray sources = R"("Source":["Source 1 : Album A","Source 2 : Album B"])";
    // Answers by the source asked for: -1 gives the default list without a cover address, 1 gives
    // four tracks with the slow cover, 0 two tracks by "B" with the quick one. The handler refers
    // to this function's locals, so it is valid only while the test runs.
    m_pDevice->SetHandler("AudioCd", "List", [&](const CJsonNode &request) {
        const int source = request.GetInt("Source");
        if (source < 0)
            return TrackList();
        const bool first = source == 0;
        const QByteArray list =
            first ? TrackList(R"("SrrIndex":0,)" + sources, {"B", "B"}) : TrackList(R"("SrrIndex":1,)" + sources);
        // Works on a copy because replace() changes the array it is called on.
        return QByteArray(list).replace(R"({"Track":"1",)",
                                        QString(R"({"Art":"%1","Track":"1",)").arg(first ? quick : slow).toUtf8());
    });
    // Consumed one by one: the first dialog picks the slow source, the second goes back to the
    // quick one.
    QList<int> choices{1, 0};
    m_pDialogs->Otherwise([&](QDialog *dialog) {
        if (QComboBox *box = dialog->findChild<QComboBox *>())
            box->setCurrentIndex(choices.isEmpty() ? 0 : choices.takeFirst());
        return int(QDialog::Accepted);
    });
    AudioCDWindow *page = Open();
    QVERIFY(page);
    bool again = false;
    connect(m_pDevice, &TestDevice::SigImageRequest, this, [&](QString path) {
        // Reacts to the slow cover's first request only, or another request for it would open a
        // further dialog.
        if (again || path != "/Cd/slowA")
            return;
        again = true;
        // Leaves the device's signal first and chooses from the event loop, as a user would, while
        // the first choice is still under way.
        QTimer::singleShot(0, this, [&]() {
            // Nothing keeps the user from the menu meanwhile.
            QVERIFY(m_pHost->isEnabled() && page->isEnabled());
            QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_ChangeMetaInfo));
        });
    });
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_ChangeMetaInfo));
    // Checked without waiting, so the second choice has to have run inside the first ChooseMenu()
    // call.
    QVERIFY(again);
    QVERIFY(choices.isEmpty()); // both choices were made
    QCOMPARE(Label(page->GetInfoTracks(), "labelTitle"), QString("Album A"));
    QCOMPARE(Label(page->GetInfoTracks(), "labelSubtitle"), QString("B"));
    // Two rows are the first source's list; four would mean that the older choice had won.
    QCOMPARE(page->GetListTracks()->BuiltRows()->rowCount(), 2);
    // The slow cover belongs to the choice that was dropped and must not take this one's place.
    QCOMPARE(page->GetInfoTracks()->GetCoverArt(), UtilQuillmer::GetCoverArtDir() + "/Cd_quickB.jpg");
}

void TestAudioCDWindow::rowMenuFreesItsEntries()
{
    AudioCDWindow *page = Open();
    QVERIFY(page);
    QListView *view = page->GetListTracks()->GetListView();
    QMenu *menu = page->GetRowMenu();
    // Marks that no count was taken yet. The first opening sets it and the later ones have to
    // match.
    int actions = -1;
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ListTracksDelegate::Layout(view->visualRect(Row(page, 1))).menu.center());
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        QVERIFY(!menu->actions().isEmpty());
        // Every opening builds the entries anew; the old ones are gone.
        if (actions < 0)
            actions = page->findChildren<QAction *>().size();
        // Counts the actions anywhere below the page. Entries left over from earlier openings
        // would make the number grow with each round.
        QCOMPARE(page->findChildren<QAction *>().size(), actions);
    }
}

void TestAudioCDWindow::trackInfo()
{
    m_pDevice->SetReply("AudioCd", "Info", R"({"success":true,"Title":"Song 2","Artist":"A"})");
    AudioCDWindow *page = Open();
    QVERIFY(page);
    QListView *view = page->GetListTracks()->GetListView();
    // Opening the menu on row 1 tells the page which row a chosen entry refers to, so this comes
    // before the entry is triggered.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ListTracksDelegate::Layout(view->visualRect(Row(page, 1))).menu.center());
    QMenu *menu = page->GetRowMenu();
    menu->hide();
    m_pDevice->ClearBodies();
    // The page's row menu holds just "CD ripping", as ripping() shows, so the entry is added by
    // hand. Its data is what the page goes by, and being a local it leaves the menu when the test
    // ends.
    QAction info("Track info", menu);
    info.setData(22);
    menu->addAction(&info);
    info.trigger();
    // The request has the track number 2 for row 1.
    QCOMPARE(m_pDevice->Bodies(), QStringList{CdBody("Info", R"(,"Track":2)")});
    QCOMPARE(m_pDialogs->seen, QStringList{"TrackInfoDialog"});
}

void TestAudioCDWindow::eject()
{
    AudioCDWindow *page = Open();
    QVERIFY(page);
    m_pDevice->ClearBodies();
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_EjectCD));
    QCOMPARE(m_pDevice->Bodies(), QStringList{CdBody("Eject")});
    // After the command the page has itself removed by the host, which records it here.
    QCOMPARE(m_pHost->removed.size(), 1);
    QCOMPARE(m_pHost->removed.value(0), static_cast<QWidget *>(page));

    // The main window's eject (end of a rip) does the same.
    page->SlotEjectCD();
    // The page is still usable after the first removal, so a second eject adds one more request
    // and one more removal.
    QCOMPARE(m_pDevice->Bodies().size(), 2);
    QCOMPARE(m_pHost->removed.size(), 2);
}

void TestAudioCDWindow::errors()
{
    m_pDevice->SetReply("AudioCd", "List", R"({"success":false,"msg":"No disc in the drive"})");
    AudioCDWindow *page = Open();
    QVERIFY(page);
    // The device's message has to reach the user word for word.
    QCOMPARE(m_pDialogs->seen, QStringList{"CommonDialog:No disc in the drive"});
    QCOMPARE(m_pHost->findChild<Loading *>()->startCount(), 0);

    // A failing rip-information request stops the overlay too, and the rows stay.
    m_pDevice->SetReply("AudioCd", "List", TrackList());
    // Loads the four rows that the failure below must leave alone.
    page->RequestTrackList();
    // Set after the list has loaded, because from here on the replies to AudioCd commands aren't
    // JSON.
    m_pDevice->SetFault(TestDevice::FaultNotJson, "AudioCd");
    m_pDialogs->seen.clear();
    QVERIFY(ChooseMenu(page->GetInfoTracks()->GetFormPlay(), iTopMenu_CDRipping));
    // The failure is reported once, not once for each request made on the way to the rip.
    QCOMPARE(m_pDialogs->seen.size(), 1);
    QCOMPARE(page->GetListTracks()->BuiltRows()->rowCount(), 4);
    QCOMPARE(m_pHost->findChild<Loading *>()->startCount(), 0);
    QVERIFY(m_pHost->isEnabled());
}

QTEST_MAIN(TestAudioCDWindow)
#include "tst_audiocdwindow.moc"
