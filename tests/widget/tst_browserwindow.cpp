/*
 * Drives BrowserWindow pages through whole user journeys against a local TestDevice and checks the
 * JSON commands they send, the menus they offer, the dialogs they open and the pages they add or
 * remove. Before each test, init() builds a fresh device and host, wires the folder fixture to the
 * device and routes dialogs through m_Work, which acts on the open dialog, and m_Answers, which
 * gives its result. A test opens a page with Root() or Folder(), or builds one by hand when a mode
 * must be set first, plays user actions through Act() or the click helpers, and reads the traffic
 * back with Sent(). The expected strings are exact JSON, key order included, so they must change
 * together with the fixture's flags, names and paths.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "dialog/AddShareDialog.h"
#include "dialog/BrowserDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/InputNameDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "dialog/SelectFormatDialog.h"
#include "dialog/TrackInfoDialog.h"
#include "manager/BrowserManager.h"
#include "support/DelegateTestUtil.h"
#include "support/DialogStandIn.h"
#include "support/PageProbe.h"
#include "support/TestDevice.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "support/TurnClock.h"
#include "network/ReplyParser.h"
#include "util/RowLog.h"
#include "util/DeviceTypes.h"
#include "util/UtilQuillmer.h"
#include "widget/BrowserWindow.h"
#include "widget/MenuIds.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoBrowser.h"
#include "widget/formTop/InfoService.h"

namespace {

// Handed to the pages built here, and it comes back as "EventID":7 in the expected commands. Those
// are literal strings, so a new value has to be put into them too.
const int kEventID = 7;

// Item kinds of the fixture.
const int kRootHdd = iFolderType_Mask_Hdd | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root
                     | iFolderType_Mask_Play_Top;
// Also the type of the "Setup" and "Blank" roots in init(). Unlike kRootHdd it has no Play_Top
// flag.
const int kRootUsb = iFolderType_Mask_Usb | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
const int kRootNet = iFolderType_Mask_Net | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
const int kRootUpnp = iFolderType_Mask_Upnp | iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
// The usual folder row. FolderReply() adds the Scan flag for "Old", and that one bit swaps entry 7
// for entry 8 in the row menu that optionMenus() expects.
const int kDir = iFolderType_Mask_Dir | iFolderType_Mask_Sub | iFolderType_Mask_FileMgr | iFolderType_Mask_Play_Top
                 | iFolderType_Mask_Play_Option | iFolderType_Mask_Play_Check;
const int kSong = iFolderType_Mask_Song | iFolderType_Mask_Play_Select | iFolderType_Mask_FileMgr
                  | iFolderType_Mask_Play_Top | iFolderType_Mask_Play_Option | iFolderType_Mask_Play_Check;
// Has the Sub and FileMgr flags but neither Song nor any of the Play flags. The whole-folder
// commands expected in commands_data() and convert_data() therefore list "Sub", "Old", "a.flac"
// and "b.flac" and leave "list.m3u" out.
const int kPlsFile = iFolderType_Mask_Pls | iFolderType_Mask_Sub | iFolderType_Mask_FileMgr;
// Combines Song with Pls. Rows of this type are played by their position in the playlist, as
// "Indexes", and not by file name; see playlistAndUpnp().
const int kPlsEntry = iFolderType_Mask_Song | iFolderType_Mask_Pls | iFolderType_Mask_Play_Select;
const int kShare = iFolderType_Mask_Net | iFolderType_Mask_Sub;
// The flags add up to 8320, the "Type" that playlistAndUpnp() expects in its folder requests.
const int kUpnpDir = iFolderType_Mask_Upnp | iFolderType_Mask_Sub;
// The flags add up to 73736, the "Type" expected inside "Items" when the track is played.
const int kUpnpSong = iFolderType_Mask_Upnp | iFolderType_Mask_Song | iFolderType_Mask_Play_Select;
const int kFile = iFolderType_Mask_File;

// Writes one listing entry as JSON text: Item("Net", 5, "N") gives
// {"Path":"Net","Type":5,"Name":"N"}. Nothing is escaped, so the arguments must hold no quote,
// backslash or percent marker. An empty name leaves the key out altogether, and extra is raw
// "key":value text without a leading comma. The key order matters, because the UPnP requests are
// compared with the item's keys in this order.
QString Item(const QString &path, int type, const QString &name = QString(), const QString &extra = QString())
{
    QString text = QString("{\"Path\":\"%1\",\"Type\":%2").arg(path).arg(type);
    if (!name.isEmpty())
        text += QString(",\"Name\":\"%1\"").arg(name);
    if (!extra.isEmpty())
        text += "," + extra;
    return text + "}";
}

// Wraps the entries in a successful reply with an empty message. An empty list gives "Result":[].
QByteArray List(const QStringList &items)
{
    return QString("{\"success\":true,\"msg\":\"\",\"Result\":[%1]}").arg(items.join(',')).toUtf8();
}

// The device's folders.
QByteArray FolderReply(const QString &path)
{
    // Built once, on the first call, and shared by the tests after that, so the answers are the
    // same in each of them. Two entries stand for different failures: "HDD1/Empty" succeeds with a
    // message and no rows, which has to show the empty frame, while "HDD1/Bad" reports success as
    // false, which has to raise a dialog.
    static const QMap<QString, QByteArray> folders = {
        {"HDD1", List({Item("Music", kDir), Item("Empty", kDir), Item("Bad", kDir), Item("x.flac", kSong, "Title X")})},
        {"HDD1/Music", List({Item("Sub", kDir), Item("Old", kDir | iFolderType_Mask_Scan),
                             Item("a.flac", kSong, "Song A", "\"CoverArt\":\"\""),
                             // The same title as a.flac: only the path tells them apart.
                             Item("b.flac", kSong, "Song A"),
                             // A playlist file among songs: the folder is still a folder.
                             Item("list.m3u", kPlsFile)})},
        {"HDD1/Odd", List({Item("", kSong, "Nameless")})},
        {"HDD1/Plain", List({Item("c.flac", iFolderType_Mask_Song | iFolderType_Mask_Play_Select, "Song C")})},
        {"HDD1/Music/list.m3u", List({Item("one.flac", kPlsEntry, "One"), Item("two.flac", kPlsEntry, "Two")})},
        {"HDD1/Empty", "{\"success\":true,\"msg\":\"Folder Not Found\",\"Result\":[]}"},
        {"HDD1/Bad", "{\"success\":false,\"msg\":\"Disk error\"}"},
        {"Mixed", List({Item("HDD2", kRootHdd), Item("dir", kDir)})},
        {"USB1", List({Item("Backup", kDir)})},
        {"USB1/Backup", List({Item("Old", kDir)})},
        {"Net", List({Item("share1", kShare, "Share One")})},
        {"UPnP", List({Item("srv", kUpnpDir, "Server", "\"ID\":\"0\"")})},
        {"UPnP/srv", List({Item("album", kUpnpDir, "Album", "\"ID\":\"7\"")})},
        {"UPnP/srv/album", List({Item("t1", kUpnpSong, "Track", "\"ID\":\"9\",\"Art\":\"\"")})},
        {"Setup", List({Item("fw.bin", kFile), Item("sub", kDir)})},
    };
    // Lets topMenus() pick the row type through the path alone: "T/8320" answers with a single row
    // "item" of type 8320.
    if (path.startsWith("T/")) // a folder of one item of the type that follows
        return List({Item("item", path.mid(2).toInt())});
    // A path outside the map still gets a successful reply, with "Not Found" and no rows.
    // emptyStorage() relies on this for "Blank", and setupPicker() for "Setup/sub".
    return folders.value(path, "{\"success\":true,\"msg\":\"Not Found\",\"Result\":[]}");
}

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per table row, with init() and
// cleanup() around each run.
class TestBrowserWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void navigateAndPlay();
    void listingShapes_data();
    void listingShapes();
    void emptyStorage();
    void commands_data();
    void commands();
    void playlistAndUpnp();
    void topMenus_data();
    void topMenus();
    void optionMenus_data();
    void optionMenus();
    void copyChain_data();
    void copyChain();
    void shares();
    void shareDialogOnceThePageLeft_data();
    void shareDialogOnceThePageLeft();
    void lazyLoading();
    void aLargeFolderFillsInSteps();
    void reloadPurgesFolderImages();
    void setupPicker();
    void coverArt_data();
    void coverArt();
    void nameOperations_data();
    void nameOperations();
    void tags();
    void convert_data();
    void convert();

private:
    // Opens the page of storage roots; a non-empty ext makes it the setup page's file picker. In
    // contrast to Folder(), the bodies are not cleared, so the root request is still in Sent() and
    // tests that go on from here look at Sent().last() or clear the bodies themselves.
    BrowserWindow *Root(const QString &ext = QString());
    BrowserWindow *Folder(const QString &path);
    // Gives null for an index out of range or for a page that is no BrowserWindow. Index 0 is the
    // page opened first.
    BrowserWindow *Page(int index) const { return qobject_cast<BrowserWindow *>(m_Host->pages.value(index)); }
    BrowserWindow *Last() const { return Page(m_Host->pages.size() - 1); }
    static QModelIndex Row(BrowserWindow *page, const QString &path);
    static void ClickIcon(BrowserWindow *page, const QString &path);
    static void ClickList(BrowserWindow *page, const QString &path, bool play);
    static void Select(BrowserWindow *page, const QString &path);
    static bool Option(BrowserWindow *page, const QString &path, int menuID);
    static QList<int> OptionIds(BrowserWindow *page, const QString &path);
    static QString TopMenu(BrowserWindow *page);
    void Act(BrowserWindow *page, const QString &actions);
    QStringList Sent() const;

    TestDevice *m_Device = nullptr;
    TestPageHost *m_Host = nullptr;
    DialogStandIn m_Dialogs;
    // A dialog class that has no entry here is accepted, so tests list just the dialogs they want
    // refused.
    QMap<QString, int> m_Answers; // dialog class -> result
    // Called for each dialog before its answer is given, to fill it in as a user would. The tests
    // store lambdas that refer to their own local variables, so it must not run once the test
    // function has returned; init() resets it before the next test.
    std::function<void(QDialog *)> m_Work;
};

void TestBrowserWindow::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    // The tests compare Sent() straight after an action, and the reload of the folder is often the
    // last command they expect. With a delay the reload would come after the comparison.
    BrowserWindow::SetReloadDelay(0);
}

void TestBrowserWindow::init()
{
    // A new device for each test row, so replies, handlers and recorded bodies set by one row
    // cannot reach the next.
    m_Device = new TestDevice;
    QVERIFY(m_Device->IsListening());
    // Answers the commands that have no reply of their own, such as Copy, Convert or Rename, with
    // success, so the page goes on to what follows them, for example the reload.
    m_Device->SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    m_Device->SetReply(
        "Browser", "Root",
        List({Item("HDD1", kRootHdd, "HDD1"), Item("USB1", kRootUsb, "USB1"), Item("Net", kRootNet, "Net"),
              Item("UPnP", kRootUpnp, "UPnP"), Item("Setup", kRootUsb, "Setup"), Item("Blank", kRootUsb, "Blank")}));
    // Each folder request is answered from its "Path", so clicking down a chain of pages needs no
    // further setup. Tests with special folders replace this handler.
    m_Device->SetHandler("Browser", "Folder",
                         [](const CJsonNode &request) { return FolderReply(request.GetString("Path")); });
    // The answer to a row's request for its second line. lazyLoading() finds "Artist X" in the Bot
    // role and the 125 seconds in the Time role.
    m_Device->SetReply("Browser", "Info", "Bot", "{\"success\":true,\"Bot\":\"Artist X\",\"Duration\":125}");
    // Removed and made again, so that an image stored by an earlier test cannot satisfy a row that
    // is expected to ask the device for it.
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    m_Host = new TestPageHost;
    m_Host->stackPages = true;
    // The host has a size and is shown before pages are added. Qt reports isVisible() as true only
    // for a widget whose parents are shown too, and the click helpers compute their positions from
    // the visualRect() of laid-out views.
    m_Host->resize(1100, 700);
    m_Host->show();
    m_Answers.clear();
    m_Work = nullptr;
    m_Dialogs.Reset();
    // Replaces the user in front of each dialog: first the test's work on the dialog, then the
    // result looked up by class name. The lookup comes last, so the work may still change the
    // answer.
    m_Dialogs.Otherwise([this](QDialog *dialog) {
        if (m_Work)
            m_Work(dialog);
        return m_Answers.value(dialog->metaObject()->className(), QDialog::Accepted);
    });
}

void TestBrowserWindow::cleanup()
{
    // Taken down in the reverse order of init(), because the pages in the host talk to the device.
    // The pointers are set to null so that none is left dangling between two tests.
    delete m_Host;
    m_Host = nullptr;
    delete m_Device;
    m_Device = nullptr;
}

// --- helpers ---

BrowserWindow *TestBrowserWindow::Root(const QString &ext)
{
    BrowserWindow *page = new BrowserWindow(m_Host, m_Device->Addr(), kEventID, QString());
    m_Host->SlotAddWidget(page, "Browser");
    page->RequestRoot(ext);
    return page;
}

// Opens a folder page directly, without clicking down to it, and then forgets the requests of the
// listing. What Sent() returns afterwards starts with the test's first action, which is why the
// expected lists do not begin with a Folder request.
BrowserWindow *TestBrowserWindow::Folder(const QString &path)
{
    BrowserWindow *page = new BrowserWindow(m_Host, m_Device->Addr(), kEventID, path);
    m_Host->SlotAddWidget(page, "Browser");
    page->RequestFolder(path, QString(), CJsonNode());
    m_Device->ClearBodies();
    return page;
}

// Finds a row by its exact path, not by its title, since "a.flac" and "b.flac" share the title
// "Song A". The first match wins and a missing path gives an invalid index. An empty path is a
// legal key: it finds the nameless row of "HDD1/Odd".
QModelIndex TestBrowserWindow::Row(BrowserWindow *page, const QString &path)
{
    QStandardItemModel *model = page->GetListBrowser()->AllRows();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->data(ListBrowserRole::Path).toString() == path)
            return model->index(row, 0);
    return QModelIndex();
}

void TestBrowserWindow::ClickIcon(BrowserWindow *page, const QString &path)
{
    IconService *grid = page->GetIconService();
    QStandardItemModel *model = grid->AllRows();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(IconServiceRole::Id).toString() != path)
            continue;
        // The press goes through the delegate at the centre of the image, as the delegate's own
        // Layout() places it, so the helper keeps working when the grid's measures change.
        const QRect rect = grid->GetListView()->visualRect(index);
        const QPoint pos = IconServiceDelegate::Layout(rect, iIconService_Browser).image.center();
        DelegateTestUtil::Press(grid->GetDelegate(), model, index, rect, pos);
        return;
    }
    // Reached when no row matched. QFAIL, like QVERIFY2 in ClickList(), marks the test as failed
    // but returns from this helper alone; the calling test carries on.
    QFAIL(qPrintable("no icon " + path));
}

void TestBrowserWindow::ClickList(BrowserWindow *page, const QString &path, bool play)
{
    const QModelIndex index = Row(page, path);
    QVERIFY2(index.isValid(), qPrintable("no row " + path));
    ListBrowser *list = page->GetListBrowser();
    const QRect rect = list->GetListView()->visualRect(index);
    // The layout is computed with the row's own type, so the play and title areas are those of
    // this kind of row. The flag play chooses which of the two centres is pressed.
    const auto g = ListBrowserDelegate::Layout(rect, 0x103, index.data(ListBrowserRole::Type).toInt(), false);
    DelegateTestUtil::Press(list->GetDelegate(), list->BuiltRows(), index, rect,
                            play ? g.play.center() : g.title.center());
}

void TestBrowserWindow::Select(BrowserWindow *page, const QString &path)
{
    page->GetListBrowser()->SlotSelectCheck(Row(page, path));
}

// Opens the row's menu and triggers the entry with the given ID. It returns false when the row is
// missing or its menu does not offer the entry, so a caller that checks the result also proves
// that the entry was there.
bool TestBrowserWindow::Option(BrowserWindow *page, const QString &path, int menuID)
{
    const QModelIndex index = Row(page, path);
    if (!index.isValid())
        return false;
    page->SlotSelectMenu(index, QPoint(10, 10));
    QMenu *menu = page->GetOptionMenu();
    menu->hide();
    for (QAction *action : menu->actions()) {
        if (action->data().toInt() == menuID) {
            // Dialogs opened by the entry are answered inside this call, so the tests can look at
            // the commands and the dialogs as soon as the helper returns.
            action->trigger();
            return true;
        }
    }
    return false;
}

// The entries' IDs in menu order, so that a comparison also fixes the order of the menu.
QList<int> TestBrowserWindow::OptionIds(BrowserWindow *page, const QString &path)
{
    page->SlotSelectMenu(Row(page, path), QPoint(10, 10));
    page->GetOptionMenu()->hide();
    QList<int> ids;
    for (QAction *action : page->GetOptionMenu()->actions())
        ids << action->data().toInt();
    return ids;
}

// The header menu as the user sees it: "id text" entries, on the header shown.
QString TestBrowserWindow::TopMenu(BrowserWindow *page)
{
    page->SlotTopMenu();
    // A page has two headers. On an icon listing, such as the roots, the list's header is hidden,
    // and the menu to read is the one in InfoService.
    FormPlay *form = page->GetInfoService()->isVisible() ? page->GetInfoService()->GetFormPlay()
                                                         : page->GetInfoBrowser()->GetFormPlay();
    QStringList entries;
    for (QAction *action : form->GetMenu()->actions())
        entries << QString("%1 %2").arg(action->data().toInt()).arg(action->text());
    return entries.join(", ");
}

// Runs a sequence of user actions: "select:a,b", "top:ID", "option:PATH:ID",
// "play:PATH", "title:PATH", "random", "playall".
void TestBrowserWindow::Act(BrowserWindow *page, const QString &actions)
{
    // Steps are separated by ";", the parts of a step by ":" and selected paths by ",", so paths
    // in a script cannot contain these. Empty steps are skipped, but empty parts are kept:
    // "option::15" splits into "option", "" and "15" and means the row with the empty path.
    for (const QString &action : actions.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = action.split(':');
        if (parts[0] == "select") {
            for (const QString &path : parts[1].split(','))
                Select(page, path);
        } else if (parts[0] == "top") {
            // The menu is opened first, as a user would, but the action then goes straight to the
            // slot without a check that the menu offers it. The step "top:28" uses this: delete is
            // not offered without a selection, and the test shows that it sends nothing even when
            // it is called. An "option" step, in contrast, fails if its entry is absent.
            page->SlotTopMenu();
            page->SlotTopMenuAction(parts[1].toInt());
        } else if (parts[0] == "option") {
            QVERIFY2(Option(page, parts[1], parts[2].toInt()), qPrintable(action));
        } else if (parts[0] == "play") {
            ClickList(page, parts[1], true);
        } else if (parts[0] == "title") {
            ClickList(page, parts[1], false);
        } else if (parts[0] == "random") {
            // Emits the header's signal in place of a click. It is the list header's form, so
            // "random" and "playall" are meant for list pages.
            emit page->GetInfoBrowser()->GetFormPlay()->SigPlayRandom();
        } else if (parts[0] == "playall") {
            emit page->GetInfoBrowser()->GetFormPlay()->SigPlayAll();
        } else {
            QFAIL(qPrintable("unknown action " + action));
        }
    }
}

// The commands sent, without the rows' own second-line requests.
QStringList TestBrowserWindow::Sent() const
{
    // Rows ask for their second line on their own, in between the commands under test. They are
    // matched as text, which depends on the JSON being written without blanks. The other bodies
    // keep the order in which they were sent.
    QStringList bodies;
    for (const QString &body : m_Device->Bodies())
        if (!body.contains("\"Cmd2\":\"Bot\""))
            bodies << body;
    return bodies;
}

// --- navigation and listing ---

void TestBrowserWindow::navigateAndPlay()
{
    BrowserWindow *root = Root();
    QCOMPARE(m_Device->LastBody(),
             QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"DirOnly\":false,\"Image\":false}"));
    QVERIFY(root->GetIconService()->isVisible());
    QVERIFY(!root->GetListBrowser()->isVisible());
    // The six roots that init() puts into the Root reply.
    QCOMPARE(root->GetIconService()->BuiltRows()->rowCount(), 6);
    QVERIFY(root->GetFolderType() & iFolderType_Mask_Root);

    ClickIcon(root, "HDD1");
    QCOMPARE(m_Host->pages.size(), 2);
    QCOMPARE(TestUtil::Last(m_Host->titles), QString("Browser"));
    BrowserWindow *hdd = Last();
    QCOMPARE(hdd->GetFolderPath(), QString("HDD1"));
    QCOMPARE(Sent().last(),
             QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"HDD1\",\"DirOnly\":false,\"Image\":false}"));
    QVERIFY(hdd->GetListBrowser()->isVisible());
    QVERIFY(!hdd->GetIconService()->isVisible());
    // Music, Empty, Bad and x.flac: a folder's content goes to the list, while the roots went to
    // the icon grid.
    QCOMPARE(hdd->GetListBrowser()->BuiltRows()->rowCount(), 4);

    ClickList(hdd, "Music", false);
    BrowserWindow *music = Last();
    QCOMPARE(music->GetFolderPath(), QString("HDD1/Music"));
    // The header shows the folder and the list shows the files by their names.
    QCOMPARE(music->GetInfoBrowser()->findChild<QLabel *>("labelTitle")->text(), QString("HDD1/Music"));
    QCOMPARE(Row(music, "a.flac").data(ListBrowserRole::Title).toString(), QString("Song A"));

    m_Device->ClearBodies();
    ClickList(music, "b.flac", true);
    // The play button sends the folder as "Root" and the bare file name in "Files", not one joined
    // path.
    QCOMPARE(Sent(), QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"Play\",\"Where\":3,\"SubDir\":true,"
                                 "\"Root\":\"HDD1/Music\",\"Files\":[\"b.flac\"]}"});
    // A song's title plays it too; a folder's title opens it.
    m_Device->ClearBodies();
    ClickList(music, "a.flac", false);
    QCOMPARE(Sent().size(), 1);
    QVERIFY(Sent().first().contains("\"Files\":[\"a.flac\"]"));
    // Still the roots, HDD1 and Music: playing a song opens no page.
    QCOMPARE(m_Host->pages.size(), 3);
}

void TestBrowserWindow::listingShapes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("pickMode");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<QString>("dialog"); // text of the error dialog, empty for none
    QTest::addColumn<bool>("emptyFrame");
    QTest::addColumn<bool>("playAll");

    // "Mixed" holds a storage root followed by a plain folder. The first item decides, so the page
    // shows icons although the second item would suit the list.
    QTest::newRow("root item first: icons") << "Mixed" << 0 << true << QString() << false << true;
    QTest::newRow("folder") << "HDD1/Music" << 0 << false << QString() << false << true;
    QTest::newRow("not found: empty frame") << "HDD1/Empty" << 0 << false << QString() << true << false;
    QTest::newRow("other error: dialog") << "HDD1/Bad" << 0 << false << "Disk error" << false << false;
    // The same failing folder as in the row above. In a picker the error raises no dialog.
    QTest::newRow("picker error: silent") << "HDD1/Bad" << 1 << false << QString() << false << false;
    // "Backup" has the Play_Top flag, like the folders that do offer play all, so it is the pick
    // mode that hides the label here.
    QTest::newRow("picker folder: no play") << "USB1" << 2 << false << QString() << false << false;
}

void TestBrowserWindow::listingShapes()
{
    QFETCH(QString, path);
    QFETCH(int, pickMode);
    QFETCH(bool, icons);
    QFETCH(QString, dialog);
    QFETCH(bool, emptyFrame);
    QFETCH(bool, playAll);

    BrowserWindow *page = new BrowserWindow(m_Host, m_Device->Addr(), kEventID, path);
    m_Host->SlotAddWidget(page, "Browser");
    // Set before the request, because the mode affects what is asked for: a picker's requests
    // carry "DirOnly":true, as topMenus() and copyChain() check.
    page->SetPickMode(pickMode);
    page->RequestFolder(path, QString(), CJsonNode());

    QCOMPARE(page->GetIconService()->isVisible(), icons);
    // Each entry of seen is the dialog's class and its text, for example "CommonDialog:Disk
    // error". Joining them makes an unexpected second dialog fail the comparison too.
    QCOMPARE(m_Dialogs.seen.join(';'), dialog.isEmpty() ? QString() : "CommonDialog:" + dialog);
    QFrame *empty = page->GetListBrowser()->findChild<QFrame *>("frameEmpty");
    if (empty)
        QCOMPARE(empty->isVisible(), emptyFrame);
    QLabel *playAllLabel = page->GetInfoBrowser()->GetFormPlay()->findChild<QLabel *>("labelPlayAll");
    QVERIFY(playAllLabel);
    // Asks whether the label would show if its header did. With isVisible() the check could not
    // hold for the icon listing, where the whole list header is hidden while the label itself is
    // switched on.
    QCOMPARE(playAllLabel->isVisibleTo(page->GetInfoBrowser()), playAll);
    QCOMPARE(page->GetInfoBrowser()->isVisible(), !icons);
    if (icons)
        return;
    QCOMPARE(page->GetInfoBrowser()->findChild<QLabel *>("labelTitle")->text(), path);
    QVERIFY(page->GetInfoBrowser()->GetFormPlay()->findChild<QPushButton *>("btnMenu")->isVisible());
}

// An empty storage is still a folder page: its menu and reload are a folder's.
void TestBrowserWindow::emptyStorage()
{
    // "Blank" is unknown to FolderReply(), so the page gets a successful reply without rows. No
    // row type is there to tell what the page is, and still it must offer the folder entries and
    // reload with a Folder request instead of a Root one.
    BrowserWindow *root = Root();
    ClickIcon(root, "Blank");
    BrowserWindow *blank = Last();
    QVERIFY(blank->GetListBrowser()->findChild<QFrame *>("frameEmpty")->isVisible());
    QVERIFY(m_Dialogs.seen.isEmpty());
    QCOMPARE(TopMenu(blank), QString("0 Reload, 2 Select all"));
    m_Device->ClearBodies();
    blank->SlotTopMenuAction(iTopMenu_Reload);
    QCOMPARE(
        Sent(),
        QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"Blank\",\"DirOnly\":false,\"Image\":false}"});
}

void TestBrowserWindow::commands_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("expected");

    // The markers are filled from left to right: "Where", "SubDir", then the item lists with their
    // leading comma. By the row names below, play now sends 0, play last 1 and play next 2, while
    // play all in the header sends 3.
    const QString play =
        "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Play\",\"Where\":%1,\"SubDir\":%2,\"Root\":\"HDD1/Music\"%3}";
    // Expected after the commands that change the folder or its database state. The play and
    // replay gain rows end without it.
    const QString reload =
        "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"HDD1/Music\",\"DirOnly\":false,\"Image\":false}";

    QTest::newRow("row play now") << "option:a.flac:1"
                                  << QStringList{play.arg(0).arg("true").arg(",\"Files\":[\"a.flac\"]")};
    QTest::newRow("row folder play last")
        << "option:Sub:2" << QStringList{play.arg(1).arg("true").arg(",\"Dirs\":[\"Sub\"]")};
    // The first step switches the subdirectories off, as the setting starts switched on; the
    // second one plays. The switch itself sends nothing, so a single command is expected.
    QTest::newRow("row play next, subdirectories off")
        << "option:Sub:0;option:Sub:3" << QStringList{play.arg(2).arg("false").arg(",\"Dirs\":[\"Sub\"]")};
    // Without a selection the whole folder is meant, split into "Dirs" and "Files" in listing
    // order. The playlist file belongs to neither.
    QTest::newRow("header play all, nothing selected")
        << "playall"
        << QStringList{play.arg(3).arg("true").arg(",\"Dirs\":[\"Sub\",\"Old\"],\"Files\":[\"a.flac\",\"b.flac\"]")};
    // Two rows with one title: both paths go out.
    QTest::newRow("play now, selection by path")
        << "select:Sub,a.flac,b.flac;top:6"
        << QStringList{play.arg(0).arg("true").arg(",\"Dirs\":[\"Sub\"],\"Files\":[\"a.flac\",\"b.flac\"]")};
    QTest::newRow("subdirectories off, play last")
        << "top:4;top:8"
        << QStringList{play.arg(1).arg("false").arg(",\"Dirs\":[\"Sub\",\"Old\"],\"Files\":[\"a.flac\",\"b.flac\"]")};
    QTest::newRow("random") << "random" << QStringList{"{\"Cmd0\":\"Remote\",\"Key\":\"SHUFFLE\"}"};
    // Deleting is a Copy command with "Delete":true. No confirmation is expected, since commands()
    // requires that none of these rows opens a dialog.
    QTest::newRow("row delete, then reload")
        << "option:a.flac:16"
        << QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"Copy\",\"Delete\":true,\"EventID\":7,\"SrcPath\":\"HDD1/"
                       "Music\",\"SrcPaths\":[\"a.flac\"]}",
                       reload};
    QTest::newRow("row delete of a playlist file sends nothing") << "option:list.m3u:16" << QStringList();
    // Selected as b.flac and then Sub, but sent as Sub and then b.flac: the order is that of the
    // listing, not that of the clicks.
    QTest::newRow("header delete of the selection")
        << "select:b.flac,Sub;top:28"
        << QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"Copy\",\"Delete\":true,\"EventID\":7,\"SrcPath\":\"HDD1/"
                       "Music\",\"SrcPaths\":[\"Sub\",\"b.flac\"]}",
                       reload};
    QTest::newRow("header delete without a selection sends nothing") << "top:28" << QStringList();
    QTest::newRow("row scan")
        << "option:Sub:7"
        << QStringList{"{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"ScanDB\",\"EventID\":7,\"Path\":\"HDD1/Music/Sub\"}", reload};
    // Uses "Old" because it carries the Scan flag; "Sub" offers the scan entry instead.
    QTest::newRow("row remove from the database")
        << "option:Old:8"
        << QStringList{"{\"Cmd0\":\"MusicDB\",\"Cmd1\":\"RemoveDB\",\"EventID\":7,\"Path\":\"HDD1/Music/Old\"}",
                       reload};
    QTest::newRow("row replay gain") << "option:a.flac:5"
                                     << QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"ReplayGain\",\"Cmd2\":\"Set\","
                                                    "\"EventID\":7,\"Root\":\"HDD1/Music\",\"Paths\":[\"a.flac\"]}"};
    // Replay gain takes folders and files in one "Paths" list, where the play command keeps them
    // apart.
    QTest::newRow("header clear replay gain, whole folder")
        << "top:39"
        << QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"ReplayGain\",\"Cmd2\":\"Clear\",\"EventID\":7,\"Root\":\"HDD1/"
                       "Music\",\"Paths\":[\"Sub\",\"Old\",\"a.flac\",\"b.flac\"]}"};
}

void TestBrowserWindow::commands()
{
    QFETCH(QString, actions);
    QFETCH(QStringList, expected);

    BrowserWindow *page = Folder("HDD1/Music");
    Act(page, actions);
    // Compares the whole list, so a surplus command or a missing reload fails as well as a wrong
    // one.
    QCOMPARE(Sent(), expected);
    QVERIFY(m_Dialogs.seen.isEmpty());
}

void TestBrowserWindow::playlistAndUpnp()
{
    // A playlist file opens as its own page and plays as a whole or by entry.
    BrowserWindow *music = Folder("HDD1/Music");
    ClickList(music, "list.m3u", false);
    BrowserWindow *pls = Last();
    QCOMPARE(pls->GetFolderPath(), QString("HDD1/Music/list.m3u"));
    QCOMPARE(TopMenu(pls), QString("5 Clear && Play, 6 Play now, 7 Play next, 8 Play last"));
    m_Device->ClearBodies();
    // Three ways to play a playlist. The whole list goes out without "Indexes"; a row's play
    // button sends its zero-based position as a string, "1" for two.flac; the row menu on one.flac
    // sends "0" with "Where":2.
    Act(pls, "playall;play:two.flac;option:one.flac:3");
    QCOMPARE(
        Sent(),
        (QStringList{
            "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Pls\",\"Cmd2\":\"Play\",\"Where\":3,\"Path\":\"HDD1/Music/list.m3u\"}",
            "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Pls\",\"Cmd2\":\"Play\",\"Where\":0,\"Path\":\"HDD1/Music/"
            "list.m3u\",\"Indexes\":[\"1\"]}",
            "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Pls\",\"Cmd2\":\"Play\",\"Where\":2,\"Path\":\"HDD1/Music/"
            "list.m3u\",\"Indexes\":[\"0\"]}"}));

    // A UPnP chain carries its first item's keys with the latest ID and path.
    BrowserWindow *root = Root();
    ClickIcon(root, "UPnP");
    m_Device->ClearBodies();
    ClickList(Last(), "srv", false);
    QCOMPARE(Sent().first(), QString("{\"Path\":\"UPnP/srv\",\"Type\":8320,\"Name\":\"Server\",\"ID\":\"0\",\"id\":0,"
                                     "\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\"}"));
    m_Device->ClearBodies();
    ClickList(Last(), "album", false);
    // One level deeper "Name" still reads "Server", the name of the first item clicked. Just
    // "Path" and "ID" have moved on to the album, with "ID" going from "0" to "7".
    QCOMPARE(Sent().first(),
             QString("{\"Path\":\"UPnP/srv/album\",\"Type\":8320,\"Name\":\"Server\",\"ID\":\"7\",\"id\":0,"
                     "\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\"}"));
    BrowserWindow *album = Last();
    QCOMPARE(TopMenu(album), QString("0 Reload, 2 Select all"));
    m_Device->ClearBodies();
    // A UPnP track is sent as the complete item it was listed with, "Path":"t1" included, inside
    // "Items". It is not joined to the folder's path as a file on a storage would be.
    Act(album, "play:t1;option:t1:2");
    const QStringList sent = Sent();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(
        sent[0],
        QString("{\"Items\":[{\"Path\":\"t1\",\"Type\":73736,\"Name\":\"Track\",\"ID\":\"9\",\"Art\":\"\",\"id\":0}],"
                "\"Cmd0\":\"Browser\",\"Cmd1\":\"Upnp\",\"Cmd2\":\"Play\",\"EventID\":7,\"Where\":0}"));
    QVERIFY(sent[1].endsWith("\"EventID\":7,\"Where\":1}"));
}

void TestBrowserWindow::topMenus_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pickMode");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("menu");

    // Chosen to bring out the full header menu. The device answers with a single row of this type,
    // so its flags are all the page has to go by.
    const int folder = iFolderType_Mask_Play_Top | iFolderType_Mask_FileMgr | iFolderType_Mask_Play_Select;
    QTest::newRow("folder, nothing selected")
        << folder << 0 << false
        << "0 Reload, 2 Select all, 4 Play subdirectories - on, 5 Clear && Play, 6 Play now, 7 Play next, 8 Play last, "
           "9 Convert audio format, 30 Make a folder, 36 Search coverart, 38 Replaygain, 39 Clear replaygain";
    // Against the row above, the selection swaps "Select all" for "Clear all", adds delete,
    // overwrite, move and copy, and takes away reload, making a folder and the cover art search.
    QTest::newRow("folder, rows selected")
        << folder << 0 << true
        << "3 Clear all, 4 Play subdirectories - on, 5 Clear && Play, 6 Play now, 7 Play next, 8 Play last, "
           "9 Convert audio format, 28 Delete, 29 Overwrite - on, 31 Move, 32 Copy, 38 Replaygain, 39 Clear replaygain";
    QTest::newRow("playlist without songs")
        << int(iFolderType_Mask_Pls | iFolderType_Mask_Play_Top) << 0 << false << QString();
    QTest::newRow("network shares") << int(iFolderType_Mask_Net) << 0 << false << "0 Reload, 35 Add share";
    // Pick modes 1 and 2 stand for copying and 4 for moving, as the row names here and in
    // optionMenus_data() show. A picker replaces the play and edit entries with a single "here"
    // entry.
    QTest::newRow("copy picker folder") << int(iFolderType_Mask_FileMgr) << 1 << false
                                        << "0 Reload, 30 Make a folder, 34 Copy here";
    // Without the FileMgr flag there is no "Make a folder", yet the move itself is still offered.
    // The row is selected as well, which adds nothing to a picker's menu.
    QTest::newRow("move picker, read-only folder")
        << int(iFolderType_Mask_Dir) << 4 << true << "0 Reload, 33 Move here";
}

void TestBrowserWindow::topMenus()
{
    QFETCH(int, type);
    QFETCH(int, pickMode);
    QFETCH(bool, selected);
    QFETCH(QString, menu);

    // The type travels in the path, for example "T/8320", and FolderReply() turns it back into a
    // one-row listing.
    BrowserWindow *page = new BrowserWindow(m_Host, m_Device->Addr(), kEventID, "T/" + QString::number(type));
    m_Host->SlotAddWidget(page, "Browser");
    page->SetPickMode(pickMode);
    page->RequestFolder(page->GetFolderPath(), QString(), CJsonNode());
    if (selected)
        Select(page, "item");
    QCOMPARE(TopMenu(page), menu);

    // On a picker, the roots offer only a reload.
    if (pickMode) {
        BrowserWindow *root = new BrowserWindow(m_Host, m_Device->Addr(), kEventID, QString());
        // In front of "::" C++ looks up just types and namespaces, so this names the class Page
        // and not the test's own Page() helper.
        Page::TakeOver(root, m_Host);
        root->SetPickMode(pickMode);
        root->RequestRoot();
        QCOMPARE(m_Device->LastBody(),
                 QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"DirOnly\":true,\"Image\":false}"));
        // Added before the menu is read, because TopMenu() chooses the header by its visibility.
        m_Host->SlotAddWidget(root, "Browser");
        QCOMPARE(TopMenu(root), QString("0 Reload"));
    }
}

void TestBrowserWindow::optionMenus_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("pickMode");
    QTest::addColumn<QList<int>>("ids");

    // Songs have 22 and 23 in place of a folder's scan entry; tags() uses 22 to open the tag
    // dialog.
    QTest::newRow("song") << "a.flac" << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 9, 15, 16, 17, 18, 19, 22, 23};
    QTest::newRow("folder") << "Sub" << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 15, 16, 17, 18, 19};
    QTest::newRow("folder in the database") << "Old" << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 15, 16, 17, 18, 19};
    QTest::newRow("copy picker of the selection")
        << "Sub" << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 15, 16, 17, 18, 19};
    // Picking a target for one item leaves the row menu empty, while the picker of a selection in
    // the row above keeps the full one.
    QTest::newRow("copy picker of one item") << "Sub" << 2 << QList<int>{};
    QTest::newRow("move picker of one item") << "a.flac" << 4 << QList<int>{};
}

void TestBrowserWindow::optionMenus()
{
    QFETCH(QString, path);
    QFETCH(int, pickMode);
    QFETCH(QList<int>, ids);

    BrowserWindow *page = new BrowserWindow(m_Host, m_Device->Addr(), kEventID, "HDD1/Music");
    m_Host->SlotAddWidget(page, "Browser");
    page->RequestFolder("HDD1/Music", QString(), CJsonNode()); // the whole listing, as a picker would not
    page->SetPickMode(pickMode);
    QCOMPARE(OptionIds(page, path), ids);
}

// --- copy and move ---

void TestBrowserWindow::copyChain_data()
{
    QTest::addColumn<QString>("start"); // how the pick starts
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("confirm");     // the answer at the target
    QTest::addColumn<QString>("expected"); // the copy command, empty for none

    // The markers are the optional "Move" key with its trailing comma, the overwrite flag and the
    // quoted paths. The target is the same throughout, as copyChain() always walks to USB1/Backup.
    const QString copy = "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Copy\",%1\"EventID\":7,\"Overwrite\":%2,"
                         "\"SrcPath\":\"HDD1/Music\",\"SrcPaths\":[%3],\"DstPath\":\"USB1/Backup\"}";
    QTest::newRow("row copy") << "option:a.flac:19" << false << true << copy.arg("", "true", "\"a.flac\"");
    // The first step switches overwrite off and the second one starts the move. The other rows
    // expect true, the setting a page starts with.
    QTest::newRow("row move, overwrite off")
        << "option:a.flac:17;option:a.flac:18" << true << true << copy.arg("\"Move\":true,", "false", "\"a.flac\"");
    QTest::newRow("header copy of the selection")
        << "select:b.flac,Sub;top:32" << false << true << copy.arg("", "true", "\"Sub\",\"b.flac\"");
    QTest::newRow("header move of the selection")
        << "select:Sub;top:31" << true << true << copy.arg("\"Move\":true,", "true", "\"Sub\"");
    QTest::newRow("cancelled at the target") << "option:a.flac:19" << false << false << QString();
}

void TestBrowserWindow::copyChain()
{
    QFETCH(QString, start);
    QFETCH(bool, move);
    QFETCH(bool, confirm);
    QFETCH(QString, expected);

    BrowserWindow *music = Folder("HDD1/Music");
    Act(music, start);
    QCOMPARE(m_Dialogs.seen, QStringList{"CommonDialog:Select target storage"});
    QCOMPARE(m_Host->pages.size(), 2);
    BrowserWindow *root = Last();
    QCOMPARE(Sent().last(), QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"DirOnly\":true,\"Image\":false}"));
    ClickIcon(root, "USB1");
    QCOMPARE(Sent().last(),
             QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"USB1\",\"DirOnly\":true,\"Image\":false}"));
    ClickList(Last(), "Backup", false);
    BrowserWindow *target = Last();
    QCOMPARE(target->GetFolderPath(), QString("USB1/Backup"));
    // The starting folder, the roots, USB1 and Backup. The last three are pickers, and the next
    // line checks that the mode was handed down to the last of them.
    QCOMPARE(m_Host->pages.size(), 4);
    QCOMPARE(target->GetPickMode(), root->GetPickMode());

    m_Device->ClearBodies();
    // Drops the "Select target storage" message, so that the comparison below sees the question at
    // the target alone.
    m_Dialogs.seen.clear();
    // Set this late on purpose: the message at the start is a CommonDialog too and would have been
    // refused along with the question.
    if (!confirm)
        m_Answers["CommonDialog"] = QDialog::Rejected;
    target->SlotTopMenuAction(move ? iTopMenu_MoveHere : iTopMenu_CopyHere);
    QCOMPARE(
        m_Dialogs.seen,
        QStringList{
            QString("CommonDialog:Do you want to %1 the selected files to this folder?").arg(move ? "move" : "copy")});
    if (!confirm) {
        QVERIFY(Sent().isEmpty());
        QVERIFY(m_Host->removed.isEmpty());
        return;
    }
    // The starting page sends, reloads, and every picker leaves the stack.
    QCOMPARE(
        Sent(),
        (QStringList{
            expected,
            "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"HDD1/Music\",\"DirOnly\":false,\"Image\":false}"}));
    // Page(2) is the USB1 page, so the pickers leave from the oldest to the newest. The starting
    // page is not among them.
    QCOMPARE(m_Host->removed, (QList<QWidget *>{root, Page(2), target}));
    QCOMPARE(m_Host->copies, 0); // nothing travels past the starting page
}

// --- network shares ---

void TestBrowserWindow::shares()
{
    // Empties the log first, so the password check at the end looks at the lines of this test.
    TestUtil::ClearLog();
    m_Device->SetReply("Smb", "Workgroup", "{\"success\":true,\"Result\":[\"WG\"]}");
    m_Device->SetReply("Smb", "Server", "{\"success\":true,\"Result\":[{\"Server\":\"nas\",\"IP\":\"127.0.0.9\"}]}");
    m_Device->SetReply("Smb", "Share", "{\"success\":true,\"Result\":[\"music\"]}");
    m_Device->SetReply("Smb", "Info",
                       "{\"success\":true,\"Workgroup\":\"WG\",\"Server\":\"nas\",\"Share\":\"music\",\"User\":\"ann\","
                       "\"Password\":\"s3cr3t-pw\",\"Nickname\":\"Nas\"}");
    BrowserWindow *net = Folder("Net");
    QCOMPARE(OptionIds(net, "share1"), (QList<int>{24, 25}));

    // Delete at once, then the shares are listed again.
    Act(net, "option:share1:25");
    // The command names the share by its path, "share1", and not by the title "Share One" that the
    // row shows.
    QCOMPARE(
        Sent(),
        (QStringList{"{\"Cmd0\":\"Smb\",\"Cmd1\":\"Del\",\"Name\":\"share1\",\"EventID\":7}",
                     "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"Net\",\"DirOnly\":false,\"Image\":false}"}));
    QVERIFY(m_Dialogs.seen.isEmpty());

    // Modify: the device's settings fill the dialog; its result is saved.
    m_Device->ClearBodies();
    Act(net, "option:share1:24");
    QCOMPARE(Sent().first(), QString("{\"Cmd0\":\"Smb\",\"Cmd1\":\"Info\",\"Name\":\"share1\",\"EventID\":7}"));
    QCOMPARE(m_Dialogs.seen.size(), 1);
    QVERIFY(m_Dialogs.seen.value(0).startsWith("AddShareDialog"));
    // The dialog also asks for its lists of workgroups, servers and shares, so the Set command is
    // searched for instead of being expected at a fixed place. Its "IpAddr" comes from the server
    // list, as the Info reply holds no address.
    QString set;
    for (const QString &body : Sent())
        if (body.contains("\"Cmd1\":\"Set\""))
            set = body;
    QVERIFY2(set.startsWith("{\"Workgroup\":\"WG\",\"Server\":\"nas\",\"IpAddr\":\"127.0.0.9\",\"Share\":\"music\","),
             qPrintable(set));
    QVERIFY(set.endsWith("\"User\":\"ann\",\"Password\":\"s3cr3t-pw\",\"Nickname\":\"Nas\",\"Cmd0\":\"Smb\",\"Cmd1\":"
                         "\"Set\",\"EventID\":7}"));
    QVERIFY(Sent().last().contains("\"Path\":\"Net\""));

    // Add: a cancelled dialog saves nothing.
    m_Device->ClearBodies();
    m_Answers["AddShareDialog"] = QDialog::Rejected;
    QCOMPARE(TopMenu(net), QString("0 Reload, 35 Add share"));
    net->SlotTopMenuAction(iTopMenu_AddShare);
    // Counts the dialog of the modify step too, since seen was not cleared in between.
    QCOMPARE(m_Dialogs.seen.size(), 2);
    for (const QString &body : Sent())
        QVERIFY2(!body.contains("\"Cmd1\":\"Set\""), qPrintable(body));
    QVERIFY(m_Host->isEnabled()); // the overlay is gone

    // The password is never written to the log.
    for (const QString &line : TestUtil::LogLines())
        QVERIFY2(!line.contains("s3cr3t-pw"), qPrintable(line));
}

void TestBrowserWindow::shareDialogOnceThePageLeft_data()
{
    QTest::addColumn<bool>("modify");
    // The value is the "Cmd1" of the Smb request during which the page is taken away.
    QTest::addColumn<QString>("leaveAt"); // the list loading when the page leaves
    QTest::newRow("add, workgroups") << false << "Workgroup";
    QTest::newRow("add, servers") << false << "Server";
    QTest::newRow("modify, servers") << true << "Server";
}

// The user leaves the page while the share dialog loads its lists (Back,
// Home and the side menu stay usable): the dialog asks nothing more, is not
// shown, and nothing is saved.
void TestBrowserWindow::shareDialogOnceThePageLeft()
{
    QFETCH(bool, modify);
    QFETCH(QString, leaveAt);
    m_Device->SetReply("Smb", "Workgroup", "{\"success\":true,\"Result\":[\"WG\"]}");
    m_Device->SetReply("Smb", "Server", "{\"success\":true,\"Result\":[{\"Server\":\"nas\",\"IP\":\"127.0.0.9\"}]}");
    m_Device->SetReply("Smb", "Share", "{\"success\":true,\"Result\":[\"music\"]}");
    m_Device->SetReply("Smb", "Info", "{\"success\":true,\"Workgroup\":\"WG\",\"Server\":\"nas\",\"Share\":\"music\"}");
    BrowserWindow *net = Folder("Net");
    const QByteArray reply = leaveAt == "Workgroup" ? QByteArray("{\"success\":true,\"Result\":[\"WG\"]}")
                                                    : QByteArray("{\"success\":true,\"Result\":[{\"Server\":"
                                                                 "\"nas\",\"IP\":\"127.0.0.9\"}]}");
    // Takes the place of the fixed reply for this one list. The page leaves while its request is
    // being answered, and the answer still arrives afterwards. The page pointer and the reply are
    // captured by value, because the handler stays with the device after this function's locals
    // are gone.
    m_Device->SetHandler("Smb", leaveAt, [net, reply](const CJsonNode &) {
        PageTestUtil::Leave(net);
        return reply;
    });
    m_Device->ClearBodies();
    if (modify)
        Act(net, "option:share1:24");
    else
        net->SlotTopMenuAction(iTopMenu_AddShare);

    const QStringList sent = Sent();
    QVERIFY(!sent.isEmpty());
    // The list that was loading is the last thing asked for: the later lists of the dialog and the
    // Set command would come after it.
    QVERIFY2(sent.last().contains("\"Cmd1\":\"" + leaveAt + "\""), qPrintable(sent.join('\n')));
    QCOMPARE(m_Dialogs.seen, QStringList());
    QVERIFY(m_Host->isEnabled()); // the overlay is gone
}

// --- lazy loading and reload ---

void TestBrowserWindow::lazyLoading()
{
    BrowserWindow *root = Root();
    ClickIcon(root, "HDD1");
    ClickList(Last(), "Music", false);
    BrowserWindow *music = Last();

    // Each song asked for its image by its path in the folder.
    QTRY_VERIFY(m_Device->ImagePaths().contains("/File/HDD1/Music/a.flac"));
    // The image arrives over the network some turns later, so both checks wait. Once it is there,
    // the row's image is a file in the cover art folder and no longer an address.
    QTRY_VERIFY(
        Row(music, "a.flac").data(ListBrowserRole::Image).toString().startsWith(UtilQuillmer::GetCoverArtDir()));

    // A cached file is asked for nothing; a UPnP image address goes as it is.
    m_Device->ClearImageRequests();
    music->SlotReqCoverArt(UtilQuillmer::GetCoverArtDir() + "/x.jpg", 2);
    QCOMPARE(m_Device->ImageRequestCount(), 0);

    ClickIcon(root, "UPnP");
    BrowserWindow *upnp = Last();
    upnp->SlotReqCoverArt("http://" + m_Device->ImageAddr("Image/upnp/42.jpg"), 0);
    QTRY_VERIFY(m_Device->ImagePaths().contains("/Image/upnp/42.jpg"));

    // A song without a line of its own asks for it by its full path.
    m_Device->ClearBodies();
    BrowserWindow *plain = new BrowserWindow(m_Host, m_Device->Addr(), kEventID, "HDD1/Plain");
    m_Host->SlotAddWidget(plain, "Browser");
    plain->RequestFolder("HDD1/Plain", QString(), CJsonNode());
    QVERIFY(m_Device->Bodies().contains(
        "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Info\",\"Cmd2\":\"Bot\",\"Path\":\"HDD1/Plain/c.flac\"}"));
    // Both values come from the Bot reply set in init(), the time being its "Duration" of 125.
    QCOMPARE(Row(plain, "c.flac").data(ListBrowserRole::Bot).toString(), QString("Artist X"));
    QCOMPARE(Row(plain, "c.flac").data(ListBrowserRole::Time).toString(), UtilQuillmer::TimeToString(125));
}

// A folder of 170,000 files (as many as a list takes) is listed a slice a
// turn: nothing is written per row unless asked for, and the turn of the
// answer reads each row's type once (it took minutes with a line a bit).
void TestBrowserWindow::aLargeFolderFillsInSteps()
{
    // Must not be smaller than ReplyParser::kMaxRows, because the wait below ends when exactly
    // that many rows are built.
    const int files = 170000;
    QStringList items;
    items.reserve(files);
    for (int i = 0; i < files; ++i)
        items << Item(QString("track%1.flac").arg(i), kSong, QString("Track %1").arg(i));
    const QByteArray big = List(items);
    items.clear();
    // Replaces the handler from init() for this test and passes other folders on to the usual
    // fixture.
    m_Device->SetHandler("Browser", "Folder", [&big](const CJsonNode &request) {
        const QString path = request.GetString("Path");
        return path == "HDD1/Big" ? big : FolderReply(path);
    });
    // With the row log switched on, the output per row would be measured along with the listing.
    QVERIFY(!RowLog().isDebugEnabled());
    // Started before the page is opened, so the turn that takes in the large answer is measured
    // too.
    TurnClock clock;
    BrowserWindow *page = Folder("HDD1/Big");
    QTRY_COMPARE_WITH_TIMEOUT(page->GetListBrowser()->BuiltRows()->rowCount(), int(ReplyParser::kMaxRows), 60000);
    // Read before the lookup that follows, so the test's own checks do not count towards the
    // longest turn.
    const double longest = clock.LongestMs();
    // The tracks are numbered from 0, so the last row kept must be number kMaxRows - 1. This shows
    // that the list was cut at its end and nowhere else.
    QCOMPARE(
        page->GetListBrowser()->AllRows()->index(ReplyParser::kMaxRows - 1, 0).data(ListBrowserRole::Path).toString(),
        QString("track%1.flac").arg(ReplyParser::kMaxRows - 1));
#ifndef RYN_SANITIZED
    // A sanitizer multiplies every row's cost: the turn's time is the plain
    // build's to check; what is listed is checked in both.
    QVERIFY2(longest < 100, qPrintable(QString("longest turn %1 ms").arg(longest)));
#else
    Q_UNUSED(longest);
#endif
}

void TestBrowserWindow::reloadPurgesFolderImages()
{
    BrowserWindow *music = Folder("HDD1/Music");
    UtilQuillmer::MakeCoverArtDir();
    const QString dir = UtilQuillmer::GetCoverArtDir();
    // The stored file's name is derived from the image's address, so a planted file counts as the
    // stored image of a.flac. The second one belongs to another storage and must survive.
    const QString inFolder =
        dir + "/" + UtilQuillmer::GetCoverArtFileName(m_Device->ImageAddr("File/HDD1/Music/a.flac"));
    const QString elsewhere = dir + "/" + UtilQuillmer::GetCoverArtFileName(m_Device->ImageAddr("File/USB1/b.flac"));
    for (const QString &name : {inFolder, elsewhere}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // "0 Reload" is eight characters long; the rest of the menu is covered by topMenus().
    QCOMPARE(TopMenu(music).left(8), QString("0 Reload"));
    // The first listing asks for the same image. Without this the wait below could be met by that
    // older request.
    m_Device->ClearImageRequests();
    music->SlotTopMenuAction(iTopMenu_Reload);
    // The folder's images are fetched anew; others stay as they were.
    auto content = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY(m_Device->ImagePaths().contains("/File/HDD1/Music/a.flac"));
    // A missing file reads as empty, so this holds both when the planted file has just been
    // removed and when the new image is already in its place.
    QVERIFY(content(inFolder) != "x");
    QCOMPARE(content(elsewhere), QByteArray("x"));
    QCOMPARE(
        Sent().first(),
        QString(
            "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"HDD1/Music\",\"DirOnly\":false,\"Image\":false}"));
    QFile::remove(elsewhere);
}

// --- the setup page's file picker ---

void TestBrowserWindow::setupPicker()
{
    BrowserWindow *root = Root("bin");
    // With a filter the request carries "Ext" in place of "DirOnly" and "Image", and the filter
    // follows the user down into the folders.
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"Ext\":\"bin\"}"));
    ClickIcon(root, "Setup");
    BrowserWindow *folder = Last();
    QCOMPARE(Sent().last(), QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"Setup\",\"Ext\":\"bin\"}"));
    ClickList(folder, "sub", false);
    QCOMPARE(Sent().last(),
             QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"Setup/sub\",\"Ext\":\"bin\"}"));
    // Takes the "sub" page away again and forgets that removal, so that the check below sees just
    // the page that closes itself when a file is chosen.
    m_Host->SlotRemoveWidget(Last());
    m_Host->removed.clear();

    // A click on a plain file ends the pick: the host receives the full path and the folder page
    // is removed.
    ClickList(folder, "fw.bin", false);
    QCOMPARE(m_Host->paths, QStringList{"Setup/fw.bin"});
    QCOMPARE(m_Host->removed, QList<QWidget *>{folder});
    // A reload of the picker's roots keeps its filter.
    root->SlotTopMenuAction(iTopMenu_Reload);
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"Ext\":\"bin\"}"));
}

// --- cover art ---

void TestBrowserWindow::coverArt_data()
{
    // Entered in the search dialog. "Browser" leads to the picker for a file on the device; the
    // other names lead to the grid of search results.
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("start");     // "option:PATH" or "top"
    QTest::addColumn<QString>("songFiles"); // as sent, empty for none
    QTest::addColumn<QString>("art");       // "CoverArt" as sent, %1 the device host

    // The port is written out, so these rows hold only while the device serves images on 50006. A
    // single arg() call fills both markers with the host.
    const QString web =
        "{\"ImageUrl\":\"http://%1:50006/Image/w/0.jpg\",\"ThumUrl\":\"http://%1:50006/Image/w/0t.jpg\"}";
    // A file on the device goes out with an empty "ImageUrl" and its own address as "ThumUrl".
    const QString file = "{\"ImageUrl\":\"\",\"ThumUrl\":\"http://%1:50006/File/HDD1/Art/cover.jpg\"}";
    QTest::newRow("web, song row") << "Google"
                                   << "option:a.flac"
                                   << "[\"a.flac\"]" << web;
    QTest::newRow("web, folder header") << "Bing"
                                        << "top"
                                        << "[\"a.flac\",\"b.flac\"]" << web;
    QTest::newRow("device file, song row") << "Browser"
                                           << "option:b.flac"
                                           << "[\"b.flac\"]" << file;
    QTest::newRow("device file, folder header") << "Browser"
                                                << "top"
                                                << "[\"a.flac\",\"b.flac\"]" << file;
}

void TestBrowserWindow::coverArt()
{
    QFETCH(QString, site);
    QFETCH(QString, start);
    QFETCH(QString, songFiles);
    QFETCH(QString, art);

    // Builds a search reply with one hit whose addresses point back to the test device, so the
    // images can be loaded without a real search site.
    CJsonNode urls(CJsonNode::Array);
    CJsonNode url(CJsonNode::Object);
    url.Add("Image", "http://" + m_Device->ImageAddr("Image/w/0.jpg"));
    url.Add("Thum", "http://" + m_Device->ImageAddr("Image/w/0t.jpg"));
    urls.AppendArray(url);
    CJsonNode reply(CJsonNode::Object);
    reply.Add("success", true);
    reply.Add("Urls", urls);
    m_Device->SetReply("Etc", "CoverArt", "Search", reply.ToByteArray());

    BrowserWindow *music = Folder("HDD1/Music");
    QString keyword;
    // One function serves the whole chain of dialogs and tells them apart by class. The
    // confirmation has no branch because accepting it, the default, is enough.
    m_Work = [&](QDialog *dialog) {
        if (auto *search = qobject_cast<SearchCoverArtDialog *>(dialog)) {
            keyword = search->GetKeyword() + "/" + search->GetArtist();
            search->SetSite(site);
        } else if (auto *result = qobject_cast<SearchCoverArtResultDialog *>(dialog)) {
            result->SlotSelectCoverArt(result->GetGrid()->BuiltRows()->index(0, 0));
        } else if (auto *browser = qobject_cast<BrowserDialog *>(dialog)) {
            browser->SlotSelectCoverart("HDD1/Art/cover.jpg");
        }
    };
    m_Device->ClearBodies();
    if (start == "top")
        music->SlotTopMenuAction(iTopMenu_SearchCoverArt);
    else
        QVERIFY(Option(music, start.mid(7), iOptionMenu_SearchCoverArt));

    // A row presets the search with its title and second line.
    QCOMPARE(keyword, start == "top" ? QString("/") : QString("Song A/"));
    QStringList kinds;
    for (const QString &seen : m_Dialogs.seen)
        kinds << seen.section(':', 0, 0);
    QCOMPARE(kinds, site == "Browser"
                        ? (QStringList{"SearchCoverArtDialog", "BrowserDialog", "ConfirmCoverArtDialog"})
                        : (QStringList{"SearchCoverArtDialog", "SearchCoverArtResultDialog", "ConfirmCoverArtDialog"}));
    QString setArt;
    for (const QString &body : Sent())
        if (body.contains("\"SetArt\""))
            setArt = body;
    QCOMPARE(setArt, QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"SetArt\",\"EventID\":7,\"Root\":\"HDD1/Music\","
                             "\"SongFiles\":%1,\"CoverArt\":%2}")
                         .arg(songFiles, art.arg(m_Device->Host())));

    // A cancelled confirmation sends nothing.
    m_Device->ClearBodies();
    // The work on the earlier dialogs is still in place, so the chain runs through to the
    // confirmation and is refused there.
    m_Answers["ConfirmCoverArtDialog"] = QDialog::Rejected;
    music->SlotTopMenuAction(iTopMenu_SearchCoverArt);
    for (const QString &body : Sent())
        QVERIFY(!body.contains("\"SetArt\""));
}

// --- names, tags and formats (dialogs of their own) ---

void TestBrowserWindow::nameOperations_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // the command, empty for none

    QTest::newRow("rename")
        << "option:a.flac:15"
        << "b2.flac"
        << "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Rename\",\"Src\":\"HDD1/Music/a.flac\",\"Dst\":\"/b2.flac\"}";
    QTest::newRow("rename to nothing") << "option:a.flac:15"
                                       << "" << QString();
    // This name and ".." would lead out of the folder. The dialog opens and is accepted, and still
    // no command may follow.
    QTest::newRow("rename into another folder") << "option:a.flac:15"
                                                << "../../etc/x" << QString();
    QTest::newRow("rename to the parent") << "option:a.flac:15"
                                          << ".." << QString();
    QTest::newRow("make a folder") << "top:30"
                                   << "New"
                                   << "{\"Cmd0\":\"Browser\",\"Cmd1\":\"CreateFolder\",\"Path\":\"HDD1/Music/New\"}";
    QTest::newRow("make a folder without a name") << "top:30"
                                                  << "" << QString();
    QTest::newRow("make nested folders") << "top:30"
                                         << "a/b" << QString();
    // An item without a path names no file: the folder itself is never meant.
    QTest::newRow("rename an item without a path") << "odd:option::15"
                                                   << "x" << QString();
    QTest::newRow("delete an item without a path") << "odd:option::16"
                                                   << "" << QString();
    QTest::newRow("copy an item without a path") << "odd:option::19"
                                                 << "" << QString();
}

void TestBrowserWindow::nameOperations()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // The prefix "odd:" sends the row to the folder "HDD1/Odd", whose one song has an empty path,
    // and is cut off before the script is run.
    const bool odd = action.startsWith("odd:");
    BrowserWindow *music = Folder(odd ? "HDD1/Odd" : "HDD1/Music");
    m_Work = [&](QDialog *dialog) {
        if (auto *input = qobject_cast<InputNameDialog *>(dialog))
            input->SetName(name);
    };
    Act(music, odd ? action.mid(4) : action);
    if (odd) {
        // A copy pick may start, but its target sends nothing either.
        if (m_Host->pages.size() > 1) {
            ClickIcon(Last(), "USB1");
            Last()->SlotTopMenuAction(iTopMenu_CopyHere);
        }
        // Looks for the commands themselves and not for an empty list, because the picker's
        // listings are sent legitimately. The check for Copy covers deleting too, which is a Copy
        // with a flag.
        for (const QString &body : Sent())
            QVERIFY2(!body.contains("\"Cmd1\":\"Copy\"") && !body.contains("\"Cmd1\":\"Rename\""), qPrintable(body));
        return;
    }
    if (expected.isEmpty()) {
        QVERIFY(Sent().isEmpty());
        // The dialog did open, so it was the name that stopped the command and not a missing menu
        // entry.
        QCOMPARE(m_Dialogs.seen.size(), 1);
        return;
    }
    QCOMPARE(m_Dialogs.seen.size(), 1);
    // value() gives an empty string when nothing was sent, so the comparison fails cleanly instead
    // of reading past the list.
    QCOMPARE(Sent().value(0), expected);
    QVERIFY(Sent().value(1).contains("\"Cmd1\":\"Folder\"")); // the reload

    // A cancelled dialog sends nothing.
    m_Device->ClearBodies();
    m_Answers["InputNameDialog"] = QDialog::Rejected;
    Act(music, action);
    QVERIFY(Sent().isEmpty());
}

void TestBrowserWindow::tags()
{
    // Names by category; the moods are empty, so they are asked for again.
    m_Device->SetHandler("Query", [](const CJsonNode &request) -> QByteArray {
        const QString sql = request.GetString("Sql");
        // The wanted category is the column alias: the text between the first " as " and the tab
        // after it. The alias "Album", for example, yields the rows "Album One" and "Album Two".
        const QString alias = sql.section(" as ", 1, 1).section('\t', 0, 0);
        if (alias == "Mood")
            return "{\"success\":true,\"msg\":\"\",\"Result\":[]}";
        if (alias == "AlbumArtist") // the first row's Album is empty: the row names album artists
            return "{\"success\":true,\"msg\":\"\",\"Result\":[{\"Album\":\"\",\"AlbumArtist\":\"Various Artists\"}]}";
        return QString("{\"success\":true,\"msg\":\"\",\"Result\":[{\"%1\":\"%1 One\"},{\"%1\":\"%1 Two\"}]}")
            .arg(alias)
            .toUtf8();
    });
    // The "Path" in this reply is deliberately a different one: the SetTag command below must name
    // the edited file and not what the device sent back.
    m_Device->SetReply(
        "Browser", "Info", "Song",
        "{\"success\":true,\"msg\":\"\",\"Title\":\"Song A\",\"Artist\":\"Ada\",\"Path\":\"elsewhere.flac\"}");
    BrowserWindow *music = Folder("HDD1/Music");

    QStringList combos;
    m_Work = [&](QDialog *dialog) {
        auto *info = qobject_cast<TrackInfoDialog *>(dialog);
        QVERIFY(info);
        QCOMPARE(info->windowTitle(), QString("Tag info"));
        combos.clear();
        // The entries are collected here, while the dialog is open, and checked after it has
        // closed.
        for (QComboBox *combo : info->findChildren<QComboBox *>())
            for (int i = 0; i < combo->count(); ++i)
                combos << combo->itemText(i);
        QLineEdit *title = info->findChild<QLineEdit *>("lineEditTitle");
        QVERIFY(title);
        title->setText("New Title");
        // Emitted by hand, since setText() does not cause editingFinished().
        emit title->editingFinished();
    };
    Act(music, "option:a.flac:22");
    QStringList asked;
    QStringList sent = Sent();
    // Here the query is read from the raw body, where JSON writes the tab as a backslash and a
    // "t". The handler above sees the decoded text and splits at a real tab.
    for (const QString &body : sent)
        if (body.contains("\"Cmd0\":\"Query\""))
            asked << body.section(" as ", 1, 1).section("\\t", 0, 0);
    QCOMPARE(asked, (QStringList{"Album", "AlbumArtist", "Artist", "Genre", "Composer", "Mood"}));
    QCOMPARE(sent.value(6),
             QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Info\",\"Cmd2\":\"Song\",\"Path\":\"HDD1/Music/a.flac\"}"));
    QVERIFY(combos.contains("Album One") && combos.contains("Various Artists") && combos.contains("Genre Two"));
    // The reply's values go back without the reply flags, and always to the edited file.
    QCOMPARE(sent.value(7), QString("{\"Title\":\"New Title\",\"Artist\":\"Ada\",\"Path\":\"HDD1/Music/a.flac\","
                                    "\"Cmd0\":\"Browser\",\"Cmd1\":\"Info\",\"Cmd2\":\"SetTag\"}"));
    // Six name queries, the song's tags and the SetTag command. No reload of the folder is
    // expected after saving tags.
    QCOMPARE(sent.size(), 8);

    // The names are kept: only the empty list is asked for again. A cancelled
    // dialog saves nothing.
    m_Device->ClearBodies();
    m_Answers["TrackInfoDialog"] = QDialog::Rejected;
    Act(music, "option:b.flac:22");
    sent = Sent();
    QCOMPARE(sent.size(), 2);
    QVERIFY(sent[0].contains("as Mood"));
    QCOMPARE(sent[1],
             QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Info\",\"Cmd2\":\"Song\",\"Path\":\"HDD1/Music/b.flac\"}"));
}

void TestBrowserWindow::convert_data()
{
    QTest::addColumn<QString>("action");
    // The object name of a radio button in the dialog. convert() also derives the expected format
    // from it.
    QTest::addColumn<QString>("radio"); // the format chosen, empty for the first
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("paths"); // as sent, empty for no command

    QTest::newRow("header, whole folder") << "top:9"
                                          << "radioButtonFlac" << true << "[\"Sub\",\"Old\",\"a.flac\",\"b.flac\"]";
    QTest::newRow("header, selection") << "select:b.flac;top:9"
                                       << "radioButtonMp3" << true << "[\"b.flac\"]";
    QTest::newRow("row, first format") << "option:a.flac:9" << QString() << true << "[\"a.flac\"]";
    QTest::newRow("cancelled") << "option:a.flac:9" << QString() << false << QString();
}

void TestBrowserWindow::convert()
{
    QFETCH(QString, action);
    QFETCH(QString, radio);
    QFETCH(bool, accept);
    QFETCH(QString, paths);

    BrowserWindow *music = Folder("HDD1/Music");
    m_Work = [&](QDialog *dialog) {
        // An empty name leaves the dialog's preselected format as it is.
        if (!radio.isEmpty())
            dialog->findChild<QRadioButton *>(radio)->click();
    };
    if (!accept)
        m_Answers["SelectFormatDialog"] = QDialog::Rejected;
    Act(music, action);
    QCOMPARE(m_Dialogs.seen.size(), 1);
    if (paths.isEmpty()) {
        QVERIFY(Sent().isEmpty());
        return;
    }
    // "radioButton" has eleven characters, so "radioButtonFlac" becomes "flac" and
    // "radioButtonMp3" becomes "mp3". Without a choice the dialog's first format, "caf", is
    // expected.
    const QString format = radio.isEmpty() ? QString("caf") : radio.mid(11).toLower();
    QCOMPARE(Sent().value(0), QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Convert\",\"Format\":\"%1\",\"EventID\":7,"
                                      "\"Root\":\"HDD1/Music\",\"Paths\":%2}")
                                  .arg(format, paths));
    QVERIFY(Sent().value(1).contains("\"Cmd1\":\"Folder\""));
}

// Supplies main() with an application object, which the widgets need. The include after it brings
// in the meta-object code that moc generates, as the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(TestBrowserWindow)
#include "tst_browserwindow.moc"
