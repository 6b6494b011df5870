/*
 * Drives BrowserDialog against a TestDevice that answers Browser commands with canned JSON, then
 * checks the requests sent, the pages stacked and the rows, menus and covers shown. A fresh device
 * is made before each case, and a case that wants other replies sets them before the dialog's
 * Init(), which already sends the Root request. Clicks are imitated by emitting the delegates'
 * signals with data read from the built rows. Opening a folder puts a new page on the stack, so
 * the current page has to be fetched again after it.
 */
#include <QtTest>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include "dialog/BrowserDialog.h"
#include "dialog/BrowserWidget.h"
#include "dialog/CommonDialog.h"
#include "manager/BrowserManager.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/DeviceTypes.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formBottom/ListBrowserDelegate.h"

namespace {
// Item types are sets of bits. Of these four only kRoot has the Dev and Hdd bits, and a listing
// that starts with it comes as tiles, while the others come as rows.
const int kRoot = iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Hdd;
const int kFolder = iFolderType_Mask_Sub | iFolderType_Mask_Dir;
const int kSong = iFolderType_Mask_Song | iFolderType_Mask_Play_Select | iFolderType_Mask_File;
const int kUpnp = iFolderType_Mask_Upnp | iFolderType_Mask_Sub;

// Builds a successful listing reply in which each name serves as both "Path" and "Name". extra is
// raw JSON put after these fields in every item, so it has to start with its own comma, as in
// ,"ID":"0". With {kFolder, "b"} and no extra the result is one item whose path is just b, not the
// full path from the root.
QByteArray Items(const QList<QPair<int, QString>> &items, const QString &extra = QString())
{
    QStringList parts;
    for (const auto &item : items)
        parts << QString("{\"Type\":%1,\"Path\":\"%2\",\"Name\":\"%2\"%3}").arg(item.first).arg(item.second, extra);
    return QString("{\"success\":true,\"Result\":[%1]}").arg(parts.join(',')).toUtf8();
}
} // namespace

// A device with one disk "a" holding a/b/c/d.flac, a folder "x" beside b,
// and a UPnP server.
class TestBrowserDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init();
    void cleanup();

    void pathsAccumulateAndPick();
    void historyButtons();
    void rootsAsRows();
    void menuEntries_data();
    void menuEntries();
    void requestsByMode_data();
    void requestsByMode();
    void upnpPages();
    void rowCoversAndLines();
    void errorsByMode_data();
    void errorsByMode();
    void cancel();
    void secondFolderWhileFirstLoads();

private:
    // The page the stack shows at this moment. A pointer kept from before a click still names the
    // old page, and the result is null if the widget on top is of another class.
    BrowserWidget *Current(BrowserDialog &dialog) const
    {
        return qobject_cast<BrowserWidget *>(dialog.GetStack()->currentWidget());
    }
    static void ClickTile(BrowserWidget *page, int row);
    static void ClickRow(BrowserWidget *page, int row);
    static QModelIndex Row(BrowserWidget *page, int row) { return page->GetListBrowser()->BuiltRows()->index(row, 0); }

    // Owned here: made in init() and deleted in cleanup(). The dialogs are locals of the cases, so
    // they are gone before the device is.
    TestDevice *m_Device = nullptr;
};

void TestBrowserDialog::init()
{
    TestUtil::ClearLog();
    // Cache names do not carry the host: start every case without covers.
    UtilQuillmer::RemoveCoverArtDir();
    m_Device = new TestDevice;
    m_Device->SetReply("Browser", "Root",
                       Items({{kRoot, "a"}, {kUpnp | iFolderType_Mask_Dev | iFolderType_Mask_Hdd, "upnp"}}));
    // Answers by the full path in the request, while the names in the replies are single parts.
    // The dialog therefore has to join them itself: row b on page a must be asked for as a/b, or
    // the reply is the error at the end.
    m_Device->SetHandler("Browser", "Folder", [](const CJsonNode &request) -> QByteArray {
        const QString path = request.GetString("Path");
        if (path == "a")
            return Items({{kFolder, "b"}, {kFolder, "x"}});
        if (path == "a/b")
            return Items({{kFolder, "c"}});
        if (path == "a/b/c")
            return Items({{kSong, "d.flac"}, {kSong | iFolderType_Mask_Sub, "e.flac"}});
        if (path == "a/x")
            return Items({{kSong, "y.flac"}});
        return "{\"success\":false,\"msg\":\"Path not found\"}";
    });
    // The same answer is given for every path. Its 185 is expected on screen as 03:05, being 3 *
    // 60 + 5.
    m_Device->SetReply("Browser", "Info", "Bot", "{\"success\":true,\"Bot\":\"Ben Marlow\",\"Duration\":185}");
}

void TestBrowserDialog::cleanup()
{
    delete m_Device;
    m_Device = nullptr;
}

// Acts as a click on a tile: the signal carries the item's type and its raw text as kept in the
// model. The cases look at the new page as soon as this returns, so they rely on the listing being
// fetched and shown within the emit.
void TestBrowserDialog::ClickTile(BrowserWidget *page, int row)
{
    const QModelIndex index = page->GetIconService()->BuiltRows()->index(row, 0);
    emit page->GetIconService()->GetDelegate()->SigSelectTitle(index.data(IconServiceRole::Type).toInt(),
                                                               index.data(IconServiceRole::Raw).toString());
}

void TestBrowserDialog::ClickRow(BrowserWidget *page, int row)
{
    const QModelIndex index = Row(page, row);
    // The row holds its item as JSON text and the signal takes a node, so the text is parsed again
    // first.
    CJsonNode node;
    node.SetContent(index.data(ListBrowserRole::Node).toString());
    emit page->GetListBrowser()->GetDelegate()->SigSelectTitle(index.data(ListBrowserRole::Type).toInt(), node);
}

void TestBrowserDialog::pathsAccumulateAndPick()
{
    // Declared ahead of the dialog so that it is destroyed after it; a parent widget that goes
    // first would delete a child that lives on the stack.
    QWidget opener;
    BrowserDialog dialog(&opener, m_Device->Addr(), 9);
    QCOMPARE(dialog.windowTitle(), QString("Browser"));
    // The mode has to be set before Init(), because the flags of the Root request depend on it.
    // Mode 5 is the cover-art mode of the data rows below.
    dialog.SetBrowserMode(5, QString(), -1);
    dialog.Init();
    QCOMPARE(m_Device->Bodies(),
             QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"DirOnly\":false,\"Image\":false}"});

    // Storage roots come as tiles; opening "a" lists a, then a/b, then a/b/c.
    BrowserWidget *page = Current(dialog);
    QCOMPARE(page->GetIconService()->BuiltRows()->rowCount(), 2);
    ClickTile(page, 0);
    page = Current(dialog);
    QCOMPARE(page->GetRoot(), QString("a"));
    ClickRow(page, 0);
    ClickRow(Current(dialog), 0);
    page = Current(dialog);
    QCOMPARE(page->GetRoot(), QString("a/b/c"));
    // One page each for the roots, a, a/b and a/b/c: opening a folder adds a page and keeps the
    // ones below it.
    QCOMPARE(dialog.GetStack()->count(), 4);
    QCOMPARE(page->GetListBrowser()->BuiltRows()->rowCount(), 2);
    QVERIFY(m_Device->Bodies().contains(
        "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"a/b/c\",\"DirOnly\":false,\"Image\":false}"));

    // A song that also has the folder bit opens nothing.
    ClickRow(page, 1);
    QCOMPARE(dialog.GetStack()->count(), 4);

    // The row menu of the song picks it: its full path, and the dialog ends.
    emit page->GetListBrowser()->GetDelegate()->SigSelectMenu(Row(page, 0), QPoint(5, 5));
    QMenu *menu = page->GetMenu();
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QString("Select coverart"));
    QCOMPARE(menu->actions().first()->data().toInt(), 10);
    // Triggering the action runs the pick without a mouse, but does not close the popup by itself,
    // which is why it is hidden afterwards.
    menu->actions().first()->trigger();
    menu->hide();
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(dialog.GetPath(), QString("a/b/c/d.flac"));
}

void TestBrowserDialog::historyButtons()
{
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(5, QString(), -1);
    dialog.Init();
    QPushButton *prev = dialog.findChild<QPushButton *>("btnPrev");
    QPushButton *next = dialog.findChild<QPushButton *>("btnNext");
    QVERIFY(!prev->isEnabled() && !next->isEnabled());

    ClickTile(Current(dialog), 0); // a
    BrowserWidget *a = Current(dialog);
    ClickRow(a, 0); // a/b
    QVERIFY(prev->isEnabled() && !next->isEnabled());
    prev->click();
    // The pointers are compared, so going back must show the very same page and not a rebuilt one.
    QCOMPARE(Current(dialog), a);
    // Going back leaves a/b on the stack above the current page, which is what keeps the next
    // button usable.
    QVERIFY(prev->isEnabled() && next->isEnabled());
    next->click();
    QCOMPARE(Current(dialog)->GetRoot(), QString("a/b"));
    prev->click();

    // Another folder from a: the page that was above is gone from the stack.
    ClickRow(a, 1); // a/x
    // The roots, a and a/x make three; a/b was dropped when the new folder opened from a.
    QCOMPARE(dialog.GetStack()->count(), 3);
    QCOMPARE(Current(dialog)->GetRoot(), QString("a/x"));
    QVERIFY(prev->isEnabled() && !next->isEnabled());
    prev->click();
    prev->click();
    QCOMPARE(dialog.GetStack()->currentIndex(), 0);
    QVERIFY(!prev->isEnabled() && next->isEnabled());
}

void TestBrowserDialog::rootsAsRows()
{
    // A first item without the disk bit is shown as rows, also at the top;
    // one with it as tiles at any level.
    m_Device->SetReply("Browser", "Root", Items({{kFolder, "a"}}));
    m_Device->SetHandler("Browser", "Folder", [](const CJsonNode &) { return Items({{kRoot, "disk"}}); });
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(5, QString(), -1);
    dialog.Init();
    BrowserWidget *page = Current(dialog);
    QCOMPARE(page->GetListBrowser()->BuiltRows()->rowCount(), 1);
    QCOMPARE(page->GetIconService()->BuiltRows()->rowCount(), 0);
    QCOMPARE(page->GetFolderType(), kFolder);
    ClickRow(page, 0);
    page = Current(dialog);
    QCOMPARE(page->GetIconService()->BuiltRows()->rowCount(), 1);
    QCOMPARE(page->GetListBrowser()->BuiltRows()->rowCount(), 0);
    QCOMPARE(page->GetFolderType(), kRoot);
}

// Only a song in mode 5 gets an entry; the other rows change either the type or the mode to show
// that both are needed.
void TestBrowserDialog::menuEntries_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("entries");
    QTest::newRow("song, cover-art mode") << 5 << kSong << 1;
    QTest::newRow("folder, cover-art mode") << 5 << kFolder << 0;
    QTest::newRow("song, plain mode") << 0 << kSong << 0;
    QTest::newRow("song, folder mode") << 2 << kSong << 0;
}

void TestBrowserDialog::menuEntries()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, entries);
    m_Device->SetReply("Browser", "Root", Items({{type, "s"}}));
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(mode, QString(), -1);
    dialog.Init();
    BrowserWidget *page = Current(dialog);
    emit page->GetListBrowser()->GetDelegate()->SigSelectMenu(Row(page, 0), QPoint());
    QCOMPARE(page->GetMenu()->actions().size(), entries);
    QCOMPARE(page->GetMenu()->isVisible(), entries > 0);
    page->GetMenu()->hide();
}

// Holds the exact request text for each mode, so the order of the keys counts. Mode 3 differs from
// mode 5 only in DirOnly, and that flag must be in the Folder request as well as in the Root one.
void TestBrowserDialog::requestsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("folder");
    QTest::newRow("cover art")
        << 5 << "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"DirOnly\":false,\"Image\":false}"
        << "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"a\",\"DirOnly\":false,\"Image\":false}";
    QTest::newRow("folders only")
        << 3 << "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"DirOnly\":true,\"Image\":false}"
        << "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"a\",\"DirOnly\":true,\"Image\":false}";
}

void TestBrowserDialog::requestsByMode()
{
    QFETCH(int, mode);
    QFETCH(QString, root);
    QFETCH(QString, folder);
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(mode, QString(), -1);
    dialog.Init();
    ClickTile(Current(dialog), 0);
    QCOMPARE(Current(dialog)->GetMode(), mode);
    // Only the first two requests are compared, so whatever the new page asks for after its
    // listing does not count.
    QCOMPARE(m_Device->Bodies().mid(0, 2), (QStringList{root, folder}));

    // An extension filter, when a caller gives one, is kept and handed on.
    BrowserWidget page(nullptr, m_Device->Addr(), 1, "a");
    m_Device->ClearBodies();
    // A filter takes the place of the DirOnly and Image flags in the request; an empty one, as in
    // the next call, sends the flags instead.
    page.RequestRootList("flac");
    page.RequestFolderList("a", QString(), CJsonNode());
    if (mode == 5)
        QCOMPARE(m_Device->Bodies(), (QStringList{"{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"Ext\":\"flac\"}",
                                                  "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\",\"Path\":\"a\","
                                                  "\"DirOnly\":false,\"Image\":false}"}));
}

void TestBrowserDialog::upnpPages()
{
    m_Device->SetReply("Browser", "Root", Items({{kUpnp, "srv"}}, ",\"ID\":\"0\""));
    // Answers by "ID" and not by path: 0 lists one folder with the ID 7, and any other ID lists a
    // song.
    m_Device->SetHandler("Browser", "Folder", [](const CJsonNode &request) -> QByteArray {
        if (request.GetString("ID") == "0")
            return Items({{kUpnp, "Music"}}, ",\"ID\":\"7\",\"Art\":\"http://127.0.0.1:1/art.jpg\"");
        return Items({{kSong | iFolderType_Mask_Upnp, "t1"}}, ",\"ID\":\"8\"");
    });
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(5, QString(), -1);
    dialog.Init();
    ClickRow(Current(dialog), 0);
    // The first UPnP level lists by the clicked item's node, with its full path.
    QCOMPARE(m_Device->LastBody(), QString("{\"Type\":%1,\"Path\":\"srv\",\"Name\":\"srv\",\"ID\":\"0\","
                                           "\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\"}")
                                       .arg(kUpnp));
    BrowserWidget *page = Current(dialog);
    QCOMPARE(page->GetFolderType(), kUpnp);
    // page keeps pointing to the server's page, whose row 0 is Music, although the click opens
    // another page above it.
    ClickRow(page, 0);
    // Deeper: the same node with the new "ID" and path.
    QCOMPARE(m_Device->LastBody(), QString("{\"Type\":%1,\"Path\":\"srv/Music\",\"Name\":\"srv\",\"ID\":\"7\","
                                           "\"Cmd0\":\"Browser\",\"Cmd1\":\"Folder\"}")
                                       .arg(kUpnp));

    // A row's cover on a UPnP page is its own address, fetched unchanged.
    QSignalSpy covers(page->GetManager(), &BrowserManager::SigCoverArtUpdate);
    m_Device->ClearImageRequests();
    const QString art = "http://" + m_Device->ImageAddr("Image/upnp-art.png");
    page->SlotReqCoverArt(art, 0);
    QTRY_COMPARE(covers.count(), 1);
    QCOMPARE(m_Device->ImagePaths(), QStringList{"/Image/upnp-art.png"});
}

void TestBrowserDialog::rowCoversAndLines()
{
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(5, QString(), -1);
    dialog.show(); // its rows are asked for once they show
    dialog.Init();
    ClickTile(Current(dialog), 0);
    ClickRow(Current(dialog), 0);
    ClickRow(Current(dialog), 0);
    BrowserWidget *page = Current(dialog);
    QCOMPARE(page->GetRoot(), QString("a/b/c"));

    // The rows on screen asked for their covers in the file form of the
    // address (host without the command port) and for their second lines.
    QTRY_VERIFY(m_Device->ImagePaths().contains("/File/a/b/c/d.flac"));
    QVERIFY(m_Device->Bodies().contains(
        "{\"Cmd0\":\"Browser\",\"Cmd1\":\"Info\",\"Cmd2\":\"Bot\",\"Path\":\"a/b/c/d.flac\"}"));
    // The other row's cover loads in the background too; the counts below
    // start once it is in.
    QVERIFY(TestUtil::CoversSettled());
    m_Device->ClearImageRequests();
    page->SlotReqCoverArt("d.flac", 0);
    QTRY_COMPARE(Row(page, 0).data(ListBrowserRole::Image).toString(),
                 UtilQuillmer::GetCoverArtDir() + "/"
                     + UtilQuillmer::GetCoverArtFileName(m_Device->Host() + ":50006/File/a/b/c/d.flac"));
    const QString cached = Row(page, 0).data(ListBrowserRole::Image).toString();
    QVERIFY(QFile::exists(cached));
    // The same file as the opener computes it from the picked path.
    QCOMPARE(UtilQuillmer::GetCoverArtFileName("http://" + m_Device->Host() + ":50006/File/a/b/c/d.flac"),
             QFileInfo(cached).fileName());
    // A cover already in the cache folder is not asked again.
    QSignalSpy covers(page->GetManager(), &BrowserManager::SigCoverArtUpdate);
    page->SlotReqCoverArt(cached, 0);
    QCOMPARE(covers.count(), 0);
    QCOMPARE(m_Device->ImageRequestCount(), 0);

    // The name makes the path and the number picks the row: d.flac is asked for, and the lines are
    // then looked for in row 1.
    page->SlotReqInfoBot("d.flac", 1);
    QCOMPARE(m_Device->LastBody(),
             QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Info\",\"Cmd2\":\"Bot\",\"Path\":\"a/b/c/d.flac\"}"));
    QCOMPARE(Row(page, 1).data(ListBrowserRole::Bot).toString(), QString("Ben Marlow"));
    QCOMPARE(Row(page, 1).data(ListBrowserRole::Time).toString(), QString("03:05"));
    // An answer without a row changes nothing.
    CJsonNode node(CJsonNode::Object);
    node.Add("Bot", "other");
    page->SlotInfoBotUpdate(node, -1);
    QCOMPARE(Row(page, 1).data(ListBrowserRole::Bot).toString(), QString("Ben Marlow"));
}

void TestBrowserDialog::errorsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("logged");
    QTest::addColumn<QStringList>("shown");
    const QByteArray failed = "{\"success\":false,\"msg\":\"Disk is busy\"}";
    QTest::newRow("plain mode shows") << 0 << failed << 1 << QStringList{"CommonDialog:Disk is busy"};
    // Logged like the other errors, but no dialog opens for a path that is not found.
    QTest::newRow("plain mode, not found")
        << 0 << QByteArray("{\"success\":false,\"msg\":\"Path Not Found\"}") << 1 << QStringList();
    // success is true here, yet the message with an empty Result is treated as an error in plain
    // mode.
    QTest::newRow("plain mode, empty listing") << 0 << QByteArray("{\"success\":true,\"msg\":\"empty\",\"Result\":[]}")
                                               << 1 << QStringList{"CommonDialog:empty"};
    QTest::newRow("cover-art mode ignores") << 5 << failed << 0 << QStringList();
    QTest::newRow("folder mode ignores") << 1 << failed << 0 << QStringList();
}

void TestBrowserDialog::errorsByMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, reply);
    QFETCH(int, logged);
    QFETCH(QStringList, shown);
    m_Device->SetReply("Browser", "Root", reply);
    DialogStandIn dialogs;
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(mode, QString(), -1);
    // Cleared after the dialog is built, so only lines written by Init() are counted.
    TestUtil::ClearLog();
    dialog.Init();
    // The page is pushed all the same, empty.
    QCOMPARE(dialog.GetStack()->count(), 1);
    QCOMPARE(dialogs.seen, shown);
    int warnings = 0;
    // A line counts only if it has the warning level and its message starts with the error mark;
    // the bool adds 1 or 0.
    for (const QString &line : TestUtil::LogLines())
        warnings += line.startsWith("WAR [") && TestUtil::LogMessage(line).startsWith("error [");
    QCOMPARE(warnings, logged);
}

void TestBrowserDialog::cancel()
{
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(5, QString(), -1);
    dialog.Init();
    // exec() blocks until the dialog closes, so the click is queued first and runs once exec() has
    // started its event loop.
    QTimer::singleShot(0, &dialog, [&]() {
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(dialog.GetPath(), QString());
}

// Folder b is slow to list; x, clicked meanwhile, is quick. The folder
// clicked last is the one shown, however the answers come.
void TestBrowserDialog::secondFolderWhileFirstLoads()
{
    BrowserDialog dialog(nullptr, m_Device->Addr(), 1);
    dialog.SetBrowserMode(5, QString(), -1);
    dialog.Init();
    ClickTile(Current(dialog), 0);
    BrowserWidget *a = Current(dialog);
    QCOMPARE(a->GetRoot(), QString("a"));
    bool clicked = false;
    // Runs while the request for a/b is being handled: the delay holds back its answer, and the
    // zero timer then fires inside the wait of the first click. There the delay is lifted and x is
    // clicked, so a/x is answered while a/b is still pending.
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (clicked || !body.contains("\"Path\":\"a/b\""))
            return;
        clicked = true;
        m_Device->SetDelay(800, "Browser");
        QTimer::singleShot(0, this, [&]() {
            m_Device->SetDelay(0, "Browser");
            ClickRow(a, 1);
        });
    });
    // The second click happens inside this call. The check of clicked makes sure it did, as the
    // case would otherwise say nothing about overlapping listings.
    ClickRow(a, 0);
    QVERIFY(clicked);
    QCOMPARE(Current(dialog)->GetRoot(), QString("a/x"));
    QCOMPARE(Current(dialog)->GetListBrowser()->BuiltRows()->rowCount(), 1);
}

QTEST_MAIN(TestBrowserDialog)
#include "tst_browserdialog.moc"
