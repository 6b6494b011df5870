#include "dialog/CommonDialog.h"
#include "dialog/InputNameDialog.h"
#include "manager/MusicDBTypes.h"
#include "manager/SQLManager.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/CJsonNode.h"
#include "util/SettingIO.h"
#include "util/UtilQuillmer.h"
#include "util/WidgetMarqueeLabel.h"
#include "widget/MusicDBWindow.h"
#include "widget/PlaylistWindow.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/ListTracks.h"
#include "widget/formBottom/ListTracksDelegate.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoService.h"
#include "widget/formTop/InfoTracks.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

namespace {

// The device's plain success reply. It changes nothing in the library, so a list queried again
// after such a reply comes back as it was.
const char kOk[] = "{\"success\":true,\"msg\":\"\"}";

// Builds the body a song query is expected to have. Bodies are compared as text, so the order in
// which the keys are added here is part of the expectation.
QString Query(const QString &sql)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Sql", sql);
    return node.ToString(true);
}

// The SQL comes from SQLManager instead of being spelled out, so the tests check which query is
// sent and when, not its wording.
QString ListQuery()
{
    return Query(SQLManager().GetQueryPlaylistList());
}

QString TrackQuery(int id)
{
    return Query(SQLManager().GetQueryPlaylistTrackList(id));
}

// The main window's part: records what the pages push.
class Holder : public QWidget
{
    Q_OBJECT
public:
    // In the order of the pushes; TracksPage and LastPushed read the newest entry. The pointers
    // are a record and own nothing.
    QList<QPair<QWidget *, QString>> pushed;
    QList<QWidget *> removed;

public slots:
    // A pushed page shows, so that its views ask for their rows.
    void SlotAddWidget(QWidget *widget, QString title)
    {
        pushed.append({widget, title});
        widget->show();
    }
    void SlotRemoveWidget(QWidget *widget) { removed.append(widget); }
};

// The order of the members matters: they are destroyed from the last to the first, so the holder,
// under which the list pages are made, goes before the library and the device the pages talk to.
struct Fixture
{
    TestDevice device;
    TestMusicDB db;
    Holder holder;
    QStringList messages; // texts of the message dialogs, in order
    QStringList prefills; // what each name dialog showed when it opened
    QString typed;        // what the user types into a name dialog
    bool accept = true;   // OK or Cancel in a name dialog
    DialogStandIn dialogs;

    Fixture()
    {
        // The handler captures this, so a Fixture must stay where it was built; the tests keep it
        // as a local variable.
        dialogs.Otherwise([this](QDialog *dialog) { return Answer(dialog); });
        // The device's automatic playlist joins the fixture library.
        db.Run("insert into Pls(rowid, Name, IsDel) values (5, 'Auto Play', 0)");
        db.Run("insert into PlsSong(PlsID, SongID, Seq) values (5, 1, 1)");
        db.Serve(device);
        // These replies report success without touching the library. A test that needs the effect
        // of a command installs its own handler, as switchShowsCurrentNames does for a rename.
        device.SetReply("Playlist", kOk);
        device.SetReply("MusicDB", kOk);
        device.SetReply("Remote", kOk);
        holder.resize(1000, 800);
        holder.show();
    }

    // Plays the user for one dialog and returns its result code. A message box is recorded and
    // accepted, a name dialog is filled in and closed as accept says, and a dialog of another kind
    // is rejected.
    int Answer(QDialog *dialog)
    {
        if (qobject_cast<CommonDialog *>(dialog)) {
            messages << dialog->findChild<QLabel *>("labelContent")->text();
            return QDialog::Accepted;
        }
        if (qobject_cast<InputNameDialog *>(dialog)) {
            QLineEdit *edit = dialog->findChild<QLineEdit *>("lineEdit");
            // Read before the typed text replaces it, since the prefill is what the tests compare:
            // empty for a new playlist, the current name for a rename.
            prefills << edit->text();
            // The text is set even when the dialog is then cancelled, so a cancelled dialog does
            // hold a name and the page has to ignore it because of the result code.
            edit->setText(typed);
            return accept ? QDialog::Accepted : QDialog::Rejected;
        }
        return QDialog::Rejected;
    }

    // Opens a list page and asks for its playlists. The mode is set before the request goes out,
    // and the tests read bodies and rows right after this returns, without waiting.
    PlaylistWindow *ListPage(int mode = iPlaylistMode_List)
    {
        PlaylistWindow *page = new PlaylistWindow(&holder, device.Addr());
        // Links the page's requests to the holder, so that what it pushes or asks to remove ends
        // up in the holder's two lists.
        Page::TakeOver(page, &holder);
        page->resize(holder.size());
        page->SetMode(mode);
        page->show();
        page->RequestPlaylist();
        return page;
    }

    // The tracks page of one playlist, opened from a list page the way a
    // click on its tile does.
    PlaylistWindow *TracksPage(int playlistID)
    {
        PlaylistWindow *list = ListPage();
        IconTracks *icons = list->GetIconTracks();
        // The count comes from AllRows while the index comes from BuiltRows, so the two must agree
        // on row numbers. Other helpers here read rows the same way.
        for (int row = 0; row < icons->AllRows()->rowCount(); ++row) {
            const QModelIndex index = icons->BuiltRows()->index(row, 0);
            // Qt::UserRole holds the playlist's id, which differs from the row number: playlist 1
            // stands in row 1, but playlist 2 in row 3.
            if (index.data(Qt::UserRole).toInt() == playlistID) {
                // The new page is pushed while the signal is being emitted, which is why the
                // newest entry can be read on the next line.
                emit icons->GetDelegate()->SigSelectTitle(index);
                return qobject_cast<PlaylistWindow *>(holder.pushed.last().first);
            }
        }
        // Null means that no row has this id. Playlist 1, which most tests ask for, is in the
        // fixture library.
        return nullptr;
    }

    // Gives null when nothing was pushed, when the newest page has another title, or when it is of
    // another type, so one check covers all three. Pages can share a title, so a caller that
    // expects a new page must also compare it with the earlier one.
    template <typename T>
    T *LastPushed(const QString &title)
    {
        if (holder.pushed.isEmpty() || holder.pushed.last().second != title)
            return nullptr;
        return qobject_cast<T *>(holder.pushed.last().first);
    }
};

// The view the page uses at this moment. A call to SlotResize can change the answer, so ask again
// after it instead of keeping the pointer.
ItemViewBase *View(PlaylistWindow *page)
{
    if (page->IsListView())
        return page->GetListTracks();
    return page->GetIconTracks();
}

// The ids in the order of the rows, which lets one comparison check both the content and the
// sorting.
QList<int> Ids(ItemViewBase *view)
{
    QList<int> ids;
    for (int row = 0; row < view->AllRows()->rowCount(); ++row)
        ids << view->BuiltRows()->item(row)->data(Qt::UserRole).toInt();
    return ids;
}

// Takes row numbers of the current view, not ids, and passes them on in the order given. An empty
// list selects nothing.
void Select(PlaylistWindow *page, const QList<int> &rows)
{
    ItemViewBase *view = View(page);
    for (int row : rows)
        view->SlotSelectCheck(view->BuiltRows()->index(row, 0));
}

// Opens the row menu of a list row and chooses the entry with menuID.
bool ChooseRowEntry(PlaylistWindow *page, int row, int menuID)
{
    // The row is looked up in the list view whatever the page shows, so callers switch a tile page
    // to rows first, with SlotResize(80).
    const QModelIndex index = page->GetListTracks()->BuiltRows()->index(row, 0);
    page->SlotSelectMenu(index, QPoint(5, 5));
    // The popup is closed at once, but its actions remain and can be triggered without it being
    // open.
    page->GetRowMenu()->hide();
    for (QAction *action : page->GetRowMenu()->actions()) {
        if (action->data().toInt() == menuID) {
            // Returning right after the trigger means that no action of the menu is touched once
            // the entry's handler has run.
            action->trigger();
            return true;
        }
    }
    return false;
}

// A QMap returns its keys in ascending order, so the expected id lists in the data tables have to
// be ascending too.
QList<int> MenuIds(const QMap<int, QString> &menu)
{
    return menu.keys();
}

// The ids of what a music database page lists, ascending.
QList<int> NodeIds(MusicDBWindow *page)
{
    QList<int> ids;
    for (const CJsonNode &node : page->GetNodeList())
        ids << node.GetInt("id");
    // The page's own sort order is not what is checked here.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// The columns of rows and ids pass through the meta type system, which has to know the type.
Q_DECLARE_METATYPE(QList<int>)

class TestPlaylistWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listPage();
    void openPlaylist_data();
    void openPlaylist();
    void headerMenu_data();
    void headerMenu();
    void rowMenu_data();
    void rowMenu();
    void actions_data();
    void actions();
    void playButtonsAndShuffle();
    void returnAsClick_data();
    void returnAsClick();
    void pickHandsOver_data();
    void pickHandsOver();
    void musicDBPages();
    void resize_data();
    void resize();
    void sizeOfOtherPagesKept();
    void switchShowsCurrentNames();
    void deviceErrorShown();
};

// Runs before the first init(), which removes settings and the cover art directory, so the paths
// have to be set apart by then.
void TestPlaylistWindow::initTestCase()
{
    TestUtil::IsolateStandardPaths();
}

// Runs before every data row as well. With the Playlist group gone both sizes read as unset, so a
// list page starts with tiles at 300 and a tracks page with rows at 50, which listPage and
// openPlaylist count on.
void TestPlaylistWindow::init()
{
    SettingIO settings;
    settings.remove("Playlist");
    // Every test asks the image port afresh.
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
}

// A fresh list page sends a single query, shows tiles under the service header, and keeps the list
// view and the tracks header hidden.
void TestPlaylistWindow::listPage()
{
    Fixture f;
    PlaylistWindow *page = f.ListPage();
    QCOMPARE(f.device.Bodies(), QStringList{ListQuery()});
    QCOMPARE(page->GetMode(), int(iPlaylistMode_List));
    QVERIFY(!page->IsLoading());
    QVERIFY(!page->IsListView());
    QVERIFY(page->GetIconTracks()->isVisibleTo(page));
    QVERIFY(!page->GetListTracks()->isVisibleTo(page));
    QVERIFY(page->GetInfoService()->isVisibleTo(page));
    QVERIFY(!page->GetInfoTracks()->isVisibleTo(page));
    // The order is by name, which the ids make visible: sorted by id the list would read 1, 2, 4,
    // 5.
    QCOMPARE(Ids(page->GetIconTracks()), (QList<int>{5, 1, 4, 2}));
    // The name sits in another role in each view: UserRole + 5 in the tiles, UserRole + 2 in the
    // rows that switchShowsCurrentNames reads.
    QCOMPARE(page->GetIconTracks()->BuiltRows()->item(1)->data(Qt::UserRole + 5).toString(), QString("Evening"));
    // Covers are fetched on their own after the list is in, so this check waits while the ones
    // above do not.
    QTRY_VERIFY(f.device.ImagePaths().contains("/Pls/5"));
}

void TestPlaylistWindow::openPlaylist_data()
{
    QTest::addColumn<int>("playlist");
    QTest::addColumn<QList<int>>("tracks");
    QTest::addColumn<QString>("title");
    // The expected order 10, 2, 4 is the playlist's own; sorting by id would give 2, 4, 10.
    QTest::newRow("mounted tracks only, in order") << 1 << QList<int>{10, 2, 4} << "Evening";
    // The device answers "not found": an empty page, no message.
    QTest::newRow("nothing mounted") << 4 << QList<int>() << "Quiet";
}

void TestPlaylistWindow::openPlaylist()
{
    QFETCH(int, playlist);
    QFETCH(QList<int>, tracks);
    QFETCH(QString, title);
    Fixture f;
    PlaylistWindow *page = f.TracksPage(playlist);
    QVERIFY(page);
    QCOMPARE(f.holder.pushed.last().second, QString("Playlist"));
    // The list page is the parent of the tracks page it opens. Other tests rely on this to get
    // back to the list.
    PlaylistWindow *list = qobject_cast<PlaylistWindow *>(page->parent());
    QVERIFY(list && list->GetMode() == iPlaylistMode_List);
    QCOMPARE(page->GetMode(), int(iPlaylistMode_Tracks));
    QCOMPARE(page->GetPlaylistID(), playlist);
    // Exactly three requests in this order: the list page's query, then the overview for the
    // header, then the tracks.
    QCOMPARE(f.device.Bodies(),
             (QStringList{ListQuery(), Query(SQLManager().GetQueryPlaylistOverview(playlist)), TrackQuery(playlist)}));
    QVERIFY(page->IsListView());
    QVERIFY(page->GetInfoTracks()->isVisibleTo(page));
    QCOMPARE(Ids(page->GetListTracks()), tracks);
    QVERIFY(!page->IsLoading());
    QVERIFY(f.messages.isEmpty());
    // An empty playlist has no first track whose cover could be asked for, so the header and cover
    // checks apply only when there are tracks.
    if (!tracks.isEmpty()) {
        QCOMPARE(page->GetInfoTracks()->findChild<WidgetMarqueeLabel *>("labelTitle")->text(), title);
        QVERIFY(
            page->GetInfoTracks()->findChild<WidgetMarqueeLabel *>("labelSubtitle")->text().startsWith("Artist : "));
        QTRY_VERIFY(f.device.ImagePaths().contains(QString("/Song/%1").arg(tracks.first())));
    }
}

// The modes are given as plain numbers. A row with 5 must match iPlaylistMode_Tracks, because the
// test compares with it to decide which page to open; other values go to ListPage.
void TestPlaylistWindow::headerMenu_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("list, none") << 0 << false << QList<int>{2, 13};
    QTest::newRow("list, some") << 0 << true << QList<int>{3, 5, 6, 7, 8, 27, 28};
    QTest::newRow("pick, none") << 4 << false << QList<int>{13};
    QTest::newRow("pick, some") << 4 << true << QList<int>{14};
    QTest::newRow("tracks, none") << 5 << false << QList<int>{2, 14};
    QTest::newRow("tracks, some") << 5 << true << QList<int>{3, 5, 6, 7, 8, 15};
}

void TestPlaylistWindow::headerMenu()
{
    QFETCH(int, mode);
    QFETCH(bool, selected);
    QFETCH(QList<int>, ids);
    Fixture f;
    PlaylistWindow *page = mode == iPlaylistMode_Tracks ? f.TracksPage(1) : f.ListPage(mode);
    // One selected row is enough to change the menu. It has to be selected before the menu is
    // asked for, as the expected entries depend on the selection.
    if (selected)
        Select(page, {0});
    // The play buttons and their menu belong to the header in use, so a tracks page needs another
    // FormPlay than the other modes.
    FormPlay *play =
        mode == iPlaylistMode_Tracks ? page->GetInfoTracks()->GetFormPlay() : page->GetInfoService()->GetFormPlay();
    emit play->SigMenu();
    QCOMPARE(MenuIds(page->GetTopMenuMap()), ids);
    // The menu on screen is compared separately from the map: same ids, same order, and the first
    // entry carries the map's text for the lowest id.
    QList<int> shown;
    for (QAction *action : play->GetMenu()->actions())
        shown << action->data().toInt();
    QCOMPARE(shown, ids);
    QCOMPARE(play->GetMenu()->actions().first()->text(), page->GetTopMenuMap().first());
}

void TestPlaylistWindow::rowMenu_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("favoriteText");
    // The row column counts in name order, so row 1 is Evening and not Auto Play.
    QTest::newRow("playlist") << 0 << 1 << QList<int>{1, 2, 3, 4, 12, 15, 16} << QString();
    // Evening: Mix Three (favourite 1), then Leaf Fall (0).
    QTest::newRow("favourite track") << 5 << 0 << QList<int>{1, 2, 3, 4, 13, 29, 30, 31} << "Delete to favorite";
    QTest::newRow("other track") << 5 << 1 << QList<int>{1, 2, 3, 4, 13, 29, 30, 31} << "Add to favorite";
    // A pick page offers no row menu: the map stays empty and the menu has no actions.
    QTest::newRow("pick") << 4 << 0 << QList<int>() << QString();
}

void TestPlaylistWindow::rowMenu()
{
    QFETCH(int, mode);
    QFETCH(int, row);
    QFETCH(QList<int>, ids);
    QFETCH(QString, favoriteText);
    Fixture f;
    PlaylistWindow *page = mode == iPlaylistMode_Tracks ? f.TracksPage(1) : f.ListPage(mode);
    // 80 puts the page in list view, where the row menu's index is taken from. A playlist page
    // would otherwise start with tiles.
    page->SlotResize(80);
    page->SlotSelectMenu(page->GetListTracks()->BuiltRows()->index(row, 0), QPoint(5, 5));
    page->GetRowMenu()->hide();
    QCOMPARE(MenuIds(page->GetOptionMenuMap()), ids);
    QCOMPARE(page->GetRowMenu()->actions().size(), ids.size());
    // Entry 29 is a toggle, so its text must follow the favourite flag of the row the menu was
    // opened on.
    if (!favoriteText.isEmpty())
        QCOMPARE(page->GetOptionMenuMap().value(29), favoriteText);
}

void TestPlaylistWindow::actions_data()
{
    // Playlists in name order: 0 Auto Play (5), 1 Evening (1), 2 Quiet (4),
    // 3 Workout (2). Evening's tracks: 0 Mix Three (10), 1 Leaf Fall (2),
    // 2 Harbour Lights (4).
    QTest::addColumn<int>("mode");
    // With rowMenu set, the first number is the row whose menu is opened; without it, all the
    // numbers are selected before the header menu's entry is chosen.
    QTest::addColumn<QList<int>>("rows"); // selected rows, or the row of a row menu
    QTest::addColumn<bool>("rowMenu");
    QTest::addColumn<int>("menuID");
    QTest::addColumn<QString>("typed");
    // The exact requests after the page has opened. An empty list states that nothing may be sent,
    // not that the requests go unchecked.
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("prefills");

    // The first arg fills the ids and the second the Where value: play.arg("1,2").arg(3) gives
    // "IDs":[1,2] and "Where":3.
    const QString play = "{\"IDs\":[%1],\"Cmd0\":\"Playlist\",\"Cmd1\":\"Play\",\"Where\":%2}";
    const QString trackPlay = "{\"IDs\":[%1],\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\",\"Where\":%2}";
    const QString none;
    const QStringList nothing;

    // Rows 1 and 3 are Evening and Workout, whose ids are 1 and 2, so a request built from row
    // numbers would fail here.
    QTest::newRow("clear and play playlists")
        << 0 << QList<int>{1, 3} << false << 5 << none << QStringList{play.arg("1,2").arg(3)} << nothing << nothing;
    QTest::newRow("play now") << 0 << QList<int>{1} << false << 6 << none << QStringList{play.arg(1).arg(0)} << nothing
                              << nothing;
    QTest::newRow("play next") << 0 << QList<int>{1} << false << 7 << none << QStringList{play.arg(1).arg(2)} << nothing
                               << nothing;
    QTest::newRow("play last") << 0 << QList<int>{1} << false << 8 << none << QStringList{play.arg(1).arg(1)} << nothing
                               << nothing;
    QTest::newRow("play with nothing selected")
        << 0 << QList<int>() << false << 5 << none << nothing << nothing << nothing;
    // The quotes in the name must arrive escaped in the JSON. The list query that follows shows
    // that the page reloads after a change.
    QTest::newRow("new playlist")
        << 0 << QList<int>() << false << 13 << "Road \"Trip\""
        << QStringList{"{\"Cmd0\":\"Playlist\",\"Cmd1\":\"New\",\"Name\":\"Road \\\"Trip\\\"\"}", ListQuery()}
        << nothing << QStringList{""};
    // A name of blanks counts as no name: the dialog did open, as its empty prefill shows, but
    // nothing is sent and no message appears.
    QTest::newRow("new playlist without a name")
        << 0 << QList<int>() << false << 13 << "  " << nothing << nothing << QStringList{""};
    // The text is a marker: actions() turns it into a rejected name dialog.
    QTest::newRow("new playlist cancelled")
        << 0 << QList<int>() << false << 13 << "<cancel>" << nothing << nothing << QStringList{""};
    QTest::newRow("rename")
        << 0 << QList<int>{1} << false << 27 << "Late Evening"
        << QStringList{"{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Rename\",\"PlsID\":1,\"Name\":\"Late Evening\"}", ListQuery()}
        << nothing << QStringList{"Evening"};
    // The refusal comes before the name dialog opens, hence no prefill is expected.
    QTest::newRow("rename two") << 0 << QList<int>{1, 2} << false << 27 << "x" << nothing
                                << QStringList{"Select only one item"} << nothing;
    QTest::newRow("rename Auto Play") << 0 << QList<int>{0} << false << 27 << "x" << nothing
                                      << QStringList{"Can't rename Auto Play"} << nothing;
    QTest::newRow("delete") << 0 << QList<int>{1, 2} << false << 28 << none
                            << QStringList{"{\"IDs\":[1,4],\"Cmd0\":\"Playlist\",\"Cmd1\":\"Del\",\"Cmd2\":\"Pls\"}",
                                           ListQuery()}
                            << nothing << nothing;
    // One Auto Play among the selected rows stops the whole delete, so Evening in row 1 is not
    // deleted either.
    QTest::newRow("delete with Auto Play")
        << 0 << QList<int>{0, 1} << false << 28 << none << nothing << QStringList{"Can't delete Auto Play"} << nothing;
    // 15 removes tracks in the header menu of a tracks page and renames in the row menu of a list
    // page, but in the header menu of a list page it must do nothing.
    QTest::newRow("id of another pane") << 0 << QList<int>{1} << false << 15 << none << nothing << nothing << nothing;

    // The row menu has its own numbers: play now is 1 here and 6 in the header menu, yet both send
    // Where 0.
    QTest::newRow("row: play now") << 0 << QList<int>{3} << true << 1 << none << QStringList{play.arg(2).arg(0)}
                                   << nothing << nothing;
    QTest::newRow("row: clear and play") << 0 << QList<int>{3} << true << 4 << none << QStringList{play.arg(2).arg(3)}
                                         << nothing << nothing;
    QTest::newRow("row: rename")
        << 0 << QList<int>{3} << true << 15 << "Run"
        << QStringList{"{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Rename\",\"PlsID\":2,\"Name\":\"Run\"}", ListQuery()}
        << nothing << QStringList{"Workout"};
    QTest::newRow("row: rename Auto Play")
        << 0 << QList<int>{0} << true << 15 << "x" << nothing << QStringList{"Can't rename Auto Play"} << nothing;
    QTest::newRow("row: delete") << 0 << QList<int>{3} << true << 16 << none
                                 << QStringList{"{\"IDs\":[2],\"Cmd0\":\"Playlist\",\"Cmd1\":\"Del\",\"Cmd2\":\"Pls\"}",
                                                ListQuery()}
                                 << nothing << nothing;
    QTest::newRow("row: delete Auto Play")
        << 0 << QList<int>{0} << true << 16 << none << nothing << QStringList{"Can't delete Auto Play"} << nothing;

    QTest::newRow("tracks: clear and play") << 5 << QList<int>{0, 1} << false << 5 << none
                                            << QStringList{trackPlay.arg("10,2").arg(3)} << nothing << nothing;
    QTest::newRow("tracks: play last") << 5 << QList<int>{2} << false << 8 << none
                                       << QStringList{trackPlay.arg(4).arg(1)} << nothing << nothing;
    // The ids go out in row order, 10 then 4, and the page then reloads its tracks instead of the
    // list of playlists.
    QTest::newRow("tracks: remove")
        << 5 << QList<int>{0, 2} << false << 15 << none
        << QStringList{"{\"PlsID\":1,\"IDs\":[10,4],\"Cmd0\":\"Playlist\",\"Cmd1\":\"Del\",\"Cmd2\":\"Song\"}",
                       TrackQuery(1)}
        << nothing << nothing;
    QTest::newRow("tracks: remove nothing")
        << 5 << QList<int>() << false << 15 << none << nothing << nothing << nothing;
    QTest::newRow("tracks: row play next")
        << 5 << QList<int>{1} << true << 3 << none << QStringList{trackPlay.arg(2).arg(2)} << nothing << nothing;
    QTest::newRow("tracks: row remove")
        << 5 << QList<int>{1} << true << 13 << none
        << QStringList{"{\"PlsID\":1,\"IDs\":[2],\"Cmd0\":\"Playlist\",\"Cmd1\":\"Del\",\"Cmd2\":\"Song\"}",
                       TrackQuery(1)}
        << nothing << nothing;
    // The new value is the opposite of the stored one: Leaf Fall has 0, so 1 is sent. No query
    // follows, so the page has to update the row itself, which actions() checks.
    QTest::newRow("tracks: row favourite on") << 5 << QList<int>{1} << true << 29 << none
                                              << QStringList{"{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"Sql\":\"update "
                                                             "Song set Favorite=1 where Song.ROWID=2\"}"}
                                              << nothing << nothing;
    QTest::newRow("tracks: row favourite off") << 5 << QList<int>{0} << true << 29 << none
                                               << QStringList{"{\"Cmd0\":\"Query\",\"Cmd1\":\"Song\",\"Sql\":\"update "
                                                              "Song set Favorite=0 where Song.ROWID=10\"}"}
                                               << nothing << nothing;
}

void TestPlaylistWindow::actions()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, rows);
    QFETCH(bool, rowMenu);
    QFETCH(int, menuID);
    QFETCH(QString, typed);
    QFETCH(QStringList, bodies);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, prefills);

    Fixture f;
    f.accept = typed != "<cancel>";
    f.typed = typed;
    PlaylistWindow *page = mode == iPlaylistMode_Tracks ? f.TracksPage(1) : f.ListPage(mode);
    // Drops the requests made while the page opened, so that the comparison below sees those of
    // the action alone.
    f.device.ClearBodies();
    if (rowMenu) {
        page->SlotResize(80);
        // The favourite flag is read before the entry is chosen. Afterwards the row must hold 1
        // minus that value, so 0 becomes 1 and 1 becomes 0.
        const int before = page->GetListTracks()->BuiltRows()->item(rows.first())->data(Qt::UserRole + 10).toInt();
        QVERIFY(ChooseRowEntry(page, rows.first(), menuID));
        if (menuID == 29)
            QCOMPARE(page->GetListTracks()->BuiltRows()->item(rows.first())->data(Qt::UserRole + 10).toInt(),
                     1 - before);
    } else {
        Select(page, rows);
        // A tracks page takes the choices of its header menu in another slot than a list page
        // does.
        if (mode == iPlaylistMode_Tracks)
            page->SlotItemTopMenuAction(menuID);
        else
            page->SlotTopMenuAction(menuID);
    }
    QCOMPARE(f.device.Bodies(), bodies);
    QCOMPARE(f.messages, messages);
    QCOMPARE(f.prefills, prefills);
    // Holds for refused and cancelled actions too: none of them may leave the page in its loading
    // state.
    QVERIFY(!page->IsLoading());
}

void TestPlaylistWindow::playButtonsAndShuffle()
{
    Fixture f;
    PlaylistWindow *page = f.ListPage();
    f.device.ClearBodies();
    // Row 3 is Workout, so its id 2 is sent, with the same Where value as clear and play.
    emit page->GetIconTracks()->GetDelegate()->SigSelectPlay(page->GetIconTracks()->BuiltRows()->index(3, 0), 3);
    emit page->GetInfoService()->GetFormPlay()->SigPlayAll();
    emit page->GetInfoService()->GetFormPlay()->SigPlayRandom();
    // Play all sends the ids in the order shown. Shuffle sends just a remote key, with no ids and
    // no play request.
    QCOMPARE(f.device.Bodies(), (QStringList{"{\"IDs\":[2],\"Cmd0\":\"Playlist\",\"Cmd1\":\"Play\",\"Where\":3}",
                                             "{\"IDs\":[5,1,4,2],\"Cmd0\":\"Playlist\",\"Cmd1\":\"Play\",\"Where\":3}",
                                             "{\"Cmd0\":\"Remote\",\"Key\":\"SHUFFLE\"}"}));
    // Play all leaves every row selected.
    QCOMPARE(page->GetIconTracks()->GetSelectMap().size(), 4);

    // This opens a second list page on the way, so the bodies are cleared once more before the
    // tracks header is tried.
    PlaylistWindow *tracks = f.TracksPage(1);
    f.device.ClearBodies();
    emit tracks->GetInfoTracks()->GetFormPlay()->SigPlayAll();
    QCOMPARE(f.device.Bodies(),
             QStringList{"{\"IDs\":[10,2,4],\"Cmd0\":\"MusicDB\",\"Cmd1\":\"Play\",\"Cmd2\":\"Song\",\"Where\":3}"});
}

// Return on the marked row sends what a click sends: on a playlist, a
// click on its title (it opens); on a playlist's track, where the title
// opens nothing, a click on its play icon.
void TestPlaylistWindow::returnAsClick_data()
{
    // The size decides the view: 150 gives tiles and 50 gives rows, for playlists and tracks
    // alike.
    QTest::addColumn<bool>("tracks");
    QTest::addColumn<int>("size");
    QTest::newRow("playlists, tiles") << false << 150;
    QTest::newRow("playlists, rows") << false << 50;
    QTest::newRow("tracks, rows") << true << 50;
    QTest::newRow("tracks, tiles") << true << 150;
}

void TestPlaylistWindow::returnAsClick()
{
    QFETCH(bool, tracks);
    QFETCH(int, size);
    SettingIO settings;
    // Stored before the page is made, because a page reads its sizes at that time.
    settings.setValue(tracks ? "Playlist/resize_track_value" : "Playlist/resize_item_value", size);
    Fixture f;
    PlaylistWindow *page = tracks ? f.TracksPage(1) : f.ListPage();
    QVERIFY(page);
    // The fixture sizes list pages only. A tracks page needs a size of its own before its view can
    // give usable rectangles for the click.
    page->resize(f.holder.size());
    ItemViewBase *rows = View(page);
    QListView *view = rows->GetListView();
    // The second row is used below, so the wait is for two rows as well as for a visible view.
    QTRY_VERIFY(view->isVisible() && rows->BuiltRows()->rowCount() >= 2);
    const QModelIndex second = rows->BuiltRows()->index(1, 0);
    const QRect rect = view->visualRect(second);
    QPoint at;
    if (page->IsListView()) {
        // The click point comes from the delegate's own layout, so it follows the icon or title
        // when the drawing changes.
        const ListTracksDelegate::Geometry g = ListTracksDelegate::Layout(rect);
        at = tracks ? g.play.center() : g.title.center();
    } else {
        const IconTracksDelegate::Geometry g =
            IconTracksDelegate::Layout(rect, second.data(IconTracks::iIconTracksRole_Count).toString());
        at = tracks ? g.play.center() : g.cover.center();
    }
    f.device.ClearBodies();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!f.device.Bodies().isEmpty());
    const QStringList byMouse = f.device.Bodies();
    // Makes sure the click hit the intended spot. Without this, a click and a key press that both
    // did the wrong thing would still compare equal.
    QVERIFY2(byMouse.first().contains(tracks ? "\"Cmd1\":\"Play\"" : "\"Cmd0\":\"Query\""),
             qPrintable(byMouse.join('\n')));

    // What the mouse sent is the expectation for the key, so the record starts empty again, and
    // the same row is made current for Return to act on.
    f.device.ClearBodies();
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(second);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_COMPARE(f.device.Bodies(), byMouse);
}

void TestPlaylistWindow::pickHandsOver_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("byTile");
    QTest::addColumn<QString>("message");
    // The playlist id handed over, or -1 where the page must refuse and stay open.
    QTest::addColumn<int>("id");
    QTest::newRow("one selected") << QList<int>{3} << false << QString() << 2;
    QTest::newRow("none selected") << QList<int>() << false << "No select" << -1;
    QTest::newRow("two selected") << QList<int>{1, 3} << false << "Select only one item" << -1;
    QTest::newRow("tile opened") << QList<int>{1} << true << QString() << 1;
}

void TestPlaylistWindow::pickHandsOver()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, byTile);
    QFETCH(QString, message);
    QFETCH(int, id);
    Fixture f;
    PlaylistWindow *page = f.ListPage(iPlaylistMode_Pick);
    // Both signals write to one list, so their order can be checked: the choice has to be handed
    // over before the page asks to be removed.
    QStringList order;
    connect(page, &PlaylistWindow::SigAddToPlaylist, page, [&order](int chosen) { order << QString::number(chosen); });
    connect(page, &PlaylistWindow::SigRemoveWidget, page,
            [&order, page](QWidget *w) { order << (w == page ? "removed" : "other"); });
    f.device.ClearBodies();
    if (byTile) {
        // On a pick page a click on a tile chooses that playlist at once instead of opening its
        // tracks.
        emit page->GetIconTracks()->GetDelegate()->SigSelectTitle(
            page->GetIconTracks()->BuiltRows()->index(rows.first(), 0));
    } else {
        Select(page, rows);
        page->SlotTopMenuAction(14);
    }
    if (id < 0) {
        QCOMPARE(f.messages, QStringList{message});
        QVERIFY(order.isEmpty());
    } else {
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(order, (QStringList{QString::number(id), "removed"}));
        // The request also reached the holder, through the link made by TakeOver.
        QCOMPARE(f.holder.removed, QList<QWidget *>{page});
    }
    // Picking only reports an id; the page itself sends nothing to the device.
    QVERIFY(f.device.Bodies().isEmpty());
}

void TestPlaylistWindow::musicDBPages()
{
    Fixture f;
    PlaylistWindow *tracks = f.TracksPage(1);
    tracks->SlotResize(80);
    // The header of the album page takes the row's cover once it is in.
    QTRY_VERIFY(!tracks->GetListTracks()->BuiltRows()->item(0)->data(Qt::UserRole + 1).toString().isEmpty());

    // Go to album / artist of Mix Three (album 3, artist 3).
    QVERIFY(ChooseRowEntry(tracks, 0, 30));
    MusicDBWindow *album = f.LastPushed<MusicDBWindow>("Music DB");
    QVERIFY(album);
    QCOMPARE(album->parent(), tracks);
    QCOMPARE(album->GetKind(), int(iMusicDBMode_Track));
    QCOMPARE(album->GetCategory(), int(iCategory_Album));
    QCOMPARE(NodeIds(album), (QList<int>{8, 9, 10}));
    QCOMPARE(album->GetInfoTracks()->GetCoverArt(),
             tracks->GetListTracks()->BuiltRows()->item(0)->data(Qt::UserRole + 1).toString());
    QVERIFY(ChooseRowEntry(tracks, 0, 31));
    MusicDBWindow *artist = f.LastPushed<MusicDBWindow>("Music DB");
    // Both pages are titled "Music DB", so comparing the pointers is what proves that a second
    // page was pushed.
    QVERIFY(artist && artist != album);
    QCOMPARE(artist->GetKind(), int(iMusicDBMode_ItemAlbum));
    QCOMPARE(artist->GetCategory(), int(iCategory_Artist));
    QCOMPARE(NodeIds(artist), (QList<int>{3, 4}));

    // Adding from the tracks page: a pick page; its choice goes to this playlist.
    tracks->SlotItemTopMenuAction(14);
    MusicDBWindow *pick = f.LastPushed<MusicDBWindow>("Music DB");
    QVERIFY(pick && pick != artist);
    QCOMPARE(pick->GetKind(), int(iMusicDBMode_PickCategory));
    QCOMPARE(pick->GetCategory(), int(iCategory_Album));
    QCOMPARE(NodeIds(pick), (QList<int>{1, 2, 3, 4, 6}));
    f.device.ClearBodies();
    // The map is ordered by its keys, so {1: 7, 0: 5} is sent as 5, 7 however it was written.
    emit pick->SigAddTrackFromPlaylist(QMap<int, int>{{1, 7}, {0, 5}});
    emit pick->SigAddCategoryFromPlaylist(iCategory_Album, QMap<int, int>{{0, 2}});
    // Each add is followed by a new track query, because the tracks page shows the playlist that
    // has just changed.
    QCOMPARE(f.device.Bodies(),
             (QStringList{
                 "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"Cmd2\":\"Song\",\"PlsID\":1,\"SongOrder\":0,\"IDs\":[5,7]}",
                 TrackQuery(1),
                 "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"Cmd2\":\"Cat\",\"PlsID\":1,\"SongOrder\":0,"
                 "\"CatOrder\":{\"Cat\":\"Album\",\"Order\":0},\"Cat\":\"Album\",\"IDs\":[2]}",
                 TrackQuery(1)}));

    // From the list page's row menu: the row's playlist is the target.
    PlaylistWindow *list = qobject_cast<PlaylistWindow *>(tracks->parent());
    list->SlotResize(80);
    // Row 3 is Workout. Choosing the entry also makes its id 2 the list page's current playlist,
    // which the add below then uses as its target.
    QVERIFY(ChooseRowEntry(list, 3, 12));
    QCOMPARE(list->GetPlaylistID(), 2);
    MusicDBWindow *pick2 = f.LastPushed<MusicDBWindow>("Music DB");
    QVERIFY(pick2 && pick2->parent() == list);
    f.device.ClearBodies();
    emit pick2->SigAddTrackFromPlaylist(QMap<int, int>{{0, 11}});
    // The same signal as above, but the opener is a list page, so it reloads the list and not the
    // tracks.
    QCOMPARE(f.device.Bodies(),
             (QStringList{
                 "{\"Cmd0\":\"Playlist\",\"Cmd1\":\"Add\",\"Cmd2\":\"Song\",\"PlsID\":2,\"SongOrder\":0,\"IDs\":[11]}",
                 ListQuery()}));
}

void TestPlaylistWindow::resize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("startSize");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("listView");
    QTest::addColumn<int>("itemKey");
    QTest::addColumn<int>("trackKey");
    // Only the size changed is written; the other key stays as stored (none).
    QTest::newRow("playlists: stored 0 reads 300, 105 lists") << 0 << 0 << 300 << 105 << true << 105 << 0;
    QTest::newRow("playlists: 106 shows tiles") << 0 << 80 << 80 << 106 << false << 106 << 0;
    QTest::newRow("tracks: stored 0 reads 50, 120 tiles") << 5 << 0 << 50 << 120 << false << 0 << 120;
    QTest::newRow("tracks: 105 lists") << 5 << 200 << 200 << 105 << true << 0 << 105;
}

void TestPlaylistWindow::resize()
{
    QFETCH(int, mode);
    QFETCH(int, stored);
    QFETCH(int, startSize);
    QFETCH(int, size);
    QFETCH(bool, listView);
    QFETCH(int, itemKey);
    QFETCH(int, trackKey);
    {
        SettingIO settings;
        settings.beginGroup("Playlist");
        settings.setValue(mode == iPlaylistMode_Tracks ? "resize_track_value" : "resize_item_value", stored);
        settings.endGroup();
    }
    Fixture f;
    PlaylistWindow *page = mode == iPlaylistMode_Tracks ? f.TracksPage(1) : f.ListPage(mode);
    // Checks the size the page took over from the settings before a new one is set.
    QCOMPARE(mode == iPlaylistMode_Tracks ? page->GetTrackSize() : page->GetPlaylistSize(), startSize);
    const int rows = page->GetNodeList().size();
    // Without any rows, the count after the switch would match even if the other view had stayed
    // empty.
    QVERIFY(rows > 0);
    page->SlotResize(size);
    QCOMPARE(page->IsListView(), listView);
    // On a page that shows, the layout shows the view it takes on the next turn.
    QTRY_COMPARE(View(page)->isVisibleTo(page), true);
    // The view switched to must hold all the rows of the page, not just those it had before.
    QCOMPARE(View(page)->BuiltRows()->rowCount(), rows);
    SettingIO settings;
    settings.beginGroup("Playlist");
    QCOMPARE(settings.value("resize_item_value").toInt(), itemKey);
    QCOMPARE(settings.value("resize_track_value").toInt(), trackKey);
    settings.endGroup();
}

// A page keeps the sizes it read when it was made: a size changed on an
// older page must not write back its stale copy of the other page's size.
void TestPlaylistWindow::sizeOfOtherPagesKept()
{
    Fixture f;
    PlaylistWindow *tracks = f.TracksPage(1);
    PlaylistWindow *list = qobject_cast<PlaylistWindow *>(tracks->parent());
    QVERIFY(list);
    // The two pages take turns so that each writes after the other. If the list page wrote both
    // sizes, its last call would replace the 110 with the track size it read when it was made.
    tracks->SlotResize(120);
    list->SlotResize(80);
    tracks->SlotResize(110);
    list->SlotResize(90);
    SettingIO settings;
    settings.beginGroup("Playlist");
    QCOMPARE(settings.value("resize_track_value").toInt(), 110);
    QCOMPARE(settings.value("resize_item_value").toInt(), 90);
    settings.endGroup();
}

void TestPlaylistWindow::switchShowsCurrentNames()
{
    // A rename keeps the count; the other view must still show the new name.
    Fixture f;
    f.typed = "Late Evening";
    // Replaces the plain success reply for this one command and changes the library, so that the
    // list queried after the rename contains the new name.
    f.device.SetHandler("Playlist", "Rename", [&f](const CJsonNode &request) {
        f.db.Run(QString("update Pls set Name='Late Evening' where rowid=%1").arg(request.GetInt("PlsID")));
        return QByteArray(kOk);
    });
    PlaylistWindow *page = f.ListPage();
    // Visits the list view once and returns to tiles, so that the list view already holds four
    // rows with the old name when the rename happens. There are four rows afterwards too, so an
    // unchanged count must not be taken for unchanged content.
    page->SlotResize(80);
    page->SlotResize(300);
    Select(page, {1});
    page->SlotTopMenuAction(27);
    page->SlotResize(80);
    QStringList titles;
    for (int row = 0; row < page->GetListTracks()->AllRows()->rowCount(); ++row)
        titles << page->GetListTracks()->BuiltRows()->item(row)->data(Qt::UserRole + 2).toString();
    // Compares whole entries, so "Late Evening" does not count as "Evening".
    QVERIFY2(!titles.contains("Evening"), qPrintable(titles.join(",")));
}

void TestPlaylistWindow::deviceErrorShown()
{
    Fixture f;
    PlaylistWindow *page = f.ListPage();
    // A reply for one command takes precedence over the general Playlist reply set by the fixture.
    f.device.SetReply("Playlist", "New", "{\"success\":false,\"msg\":\"disk busy\"}");
    f.typed = "Road";
    page->SlotTopMenuAction(13);
    // The user sees the device's own text, once, and the failed request must still end the loading
    // state.
    QCOMPARE(f.messages, QStringList{"disk busy"});
    QVERIFY(!page->IsLoading());
}

QTEST_MAIN(TestPlaylistWindow)
#include "tst_playlistwindow.moc"
