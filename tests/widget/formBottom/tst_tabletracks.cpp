/*
 * Qt Test cases for the track table, its delegate and the column widths it stores. Nodes go in
 * through SetNodeList and come back as cells of the model from BuiltRows, while clicks, keys, menu
 * actions and cover requests are observed as signals. Widths are checked in the settings
 * themselves, through separate SettingIO objects on the TableTracks group. The tests share that
 * settings file, so it is removed before each of them, after the standard paths have been isolated
 * once at the start.
 */
#include <QtTest>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "network/TCPClient.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "util/SettingIO.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formBottom/TableTracksDelegate.h"

namespace {

CJsonNode Node(const QString &json)
{
    CJsonNode node(CJsonNode::Object);
    node.SetContent(json);
    return node;
}

// Every value is a JSON string, numbers too. The cell, selection and menu tests expect these exact
// values, so a change here has to be carried over to them.
const char *const kTrack =
    R"({"id":"42","title":"So What","favorite":"1","rating":"3","time":"545","Artist":"Miles Davis",)"
    R"("Album":"Kind of Blue","Genre":"Jazz","AlbumArtist":"Miles","Composer":"Davis","Year":"1959",)"
    R"("Mood":"Calm","Tempo":"120","Format":"song.flac","samplerate":"44100","Bitrate":"1411200",)"
    R"("count":"5","AlbumID":"7","ArtistID":"8","CdNumber":"1"})";

// Opens its own SettingIO for each read, so a check sees what the table has handed to the settings
// and not a value kept in the widget.
QVariant Stored(const char *key)
{
    SettingIO settings;
    settings.beginGroup("TableTracks");
    return settings.value(key);
}

// Has to run before the table is constructed if the value is to count as a stored width.
void Store(const char *key, const QVariant &value)
{
    SettingIO settings;
    settings.beginGroup("TableTracks");
    settings.setValue(key, value);
}

} // namespace

class TestTableTracks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // Runs before each test and each data row. freshWidths needs the file to be absent, and a
    // width stored by one table would otherwise size the next.
    void init() { QFile::remove(SettingIO::FilePath()); }

    void freshWidths();
    void storedWidthFallsBack_data();
    void storedWidthFallsBack();
    void widthsRoundTrip();
    void cells();
    void writes_data();
    void writes();
    void clicks_data();
    void clicks();
    void keys();
    void selection();
    void menu();
    void menuClickMarksTheRow();
    void menuAtItsIcon_data();
    void menuAtItsIcon();
    void scanUsesCoverColumn();
    void coversReachedSidewaysComeBack();
    void delegateImages_data();
    void delegateImages();
};

void TestTableTracks::freshWidths()
{
    TableTracks table;
    QTableView *view = table.GetTableView();
    QCOMPARE(view->columnWidth(TableTracks::iTableTracks_Select), 60);
    QCOMPARE(view->columnWidth(TableTracks::iTableTracks_CoverArt), 120);
    QCOMPARE(view->columnWidth(TableTracks::iTableTracks_Play), 60);
    QCOMPARE(view->columnWidth(TableTracks::iTableTracks_Title), 360);
    QCOMPARE(table.GetColumnWidth(TableTracks::iTableTracks_Menu), 60);
    // Building the table writes nothing.
    QVERIFY(!QFile::exists(SettingIO::FilePath()));
    // Relies on the enum order: the columns from Favorite to Replaygain start hidden, and with no
    // stored width each one comes up 60 wide.
    for (int column = TableTracks::iTableTracks_Favorite; column <= TableTracks::iTableTracks_Replaygain; ++column) {
        QVERIFY(!table.IsColumnVisible(column));
        table.SetColumnVisible(column, true);
        QCOMPARE(view->columnWidth(column), 60);
    }
    // These two lie outside the range of the loop, so showing the optional columns must not have
    // brought them up.
    QVERIFY(!table.IsColumnVisible(TableTracks::iTableTracks_ID));
    QVERIFY(!table.IsColumnVisible(TableTracks::iTableTracks_Index));
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 30);
    // A column that is shown stores the width it comes back with.
    QCOMPARE(Stored("col_width_genre").toInt(), 60);
}

void TestTableTracks::storedWidthFallsBack_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("applied");
    // Zero, a negative number and a text that is no number all count as no width, so the default
    // of 360 applies. Only a positive number such as 420 is taken over.
    QTest::newRow("zero") << QVariant(0) << 360;
    QTest::newRow("negative") << QVariant(-20) << 360;
    QTest::newRow("text") << QVariant("wide") << 360;
    QTest::newRow("stored") << QVariant(420) << 420;
}

void TestTableTracks::storedWidthFallsBack()
{
    QFETCH(QVariant, stored);
    QFETCH(int, applied);
    // Stored first, because the width is checked straight after the table is built, with no later
    // call to load it.
    Store("col_width_title", stored);
    TableTracks table;
    QCOMPARE(table.GetTableView()->columnWidth(TableTracks::iTableTracks_Title), applied);
}

void TestTableTracks::widthsRoundTrip()
{
    {
        // The inner block destroys this table before the second one is built, so the widths found
        // there can only have come through the settings.
        TableTracks table;
        QHeaderView *header = table.GetTableView()->horizontalHeader();
        header->resizeSection(TableTracks::iTableTracks_Title, 280);
        // Read back at once: the width is stored during the resize, not when the table is
        // destroyed.
        QCOMPARE(Stored("col_width_title").toInt(), 280);
        QCOMPARE(Stored("col_width_cover").toInt(), 120); // the whole group is written
        QCOMPARE(Stored("col_width_menu").toInt(), 60);

        // Shown before it is resized, so that 150 is a width the user could have set and gets
        // stored.
        table.SetColumnVisible(TableTracks::iTableTracks_Artist, true);
        header->resizeSection(TableTracks::iTableTracks_Artist, 150);
        // Hiding resizes the section to 0: stored width kept, nothing written.
        table.SetColumnVisible(TableTracks::iTableTracks_Artist, false);
        QCOMPARE(Stored("col_width_artist").toInt(), 150);

        header->resizeSection(TableTracks::iTableTracks_Menu, 90);
        // Dragging the Menu column wider does not reach the settings: the 60 written along with
        // the group stays.
        QCOMPARE(Stored("col_width_menu").toInt(), 60);
    }
    TableTracks again;
    QCOMPARE(again.GetTableView()->columnWidth(TableTracks::iTableTracks_Title), 280);
    // Showing the column brings back the stored 150 instead of the 60 a fresh table gives.
    again.SetColumnVisible(TableTracks::iTableTracks_Artist, true);
    QCOMPARE(again.GetTableView()->columnWidth(TableTracks::iTableTracks_Artist), 150);
}

void TestTableTracks::cells()
{
    TableTracks table;
    table.SetNodeList({Node(kTrack)}, 0);
    // A second SetNodeList appends here instead of replacing, so this node becomes row 1.
    table.SetNodeList({Node(R"({"id":"x"})")}, 0);
    QStandardItemModel *model = table.BuiltRows();
    QCOMPARE(model->columnCount(), 27);
    auto cell = [&](int row, int column) { return model->data(model->index(row, column)); };
    // In column order, from 0 to 26. The time 545 becomes 09:05, the format keeps just the
    // extension of song.flac, 44100 is divided by 1000 to 44.1K, and 1411200 likewise to 1411.2M.
    // The empty entries are cells the node gives no value for.
    const QVariantList expected = {42,        false,   QVariant(),    QVariant(),     "So What", "1",
                                   "3",       "09:05", "Miles Davis", "Kind of Blue", "Jazz",    "Miles",
                                   "Davis",   "1959",  "Calm",        "120",          "flac",    "44.1K",
                                   "1411.2M", "5",     QVariant(),    QVariant(),     "7",       "8",
                                   "1",       0,       false};
    for (int column = 0; column < expected.size(); ++column)
        QCOMPARE(cell(0, column), expected.at(column));
    // What a nearly empty node falls back to: an id that is not a number reads as 0, a missing
    // time as an empty text, a missing CdNumber as the text -1.
    QCOMPARE(cell(1, TableTracks::iTableTracks_ID), QVariant(0));
    QCOMPARE(cell(1, TableTracks::iTableTracks_Time), QVariant(QString()));
    QCOMPARE(cell(1, TableTracks::iTableTracks_CdNumber), QVariant("-1"));
    // The index goes on counting over both calls and equals the row number.
    QCOMPARE(cell(1, TableTracks::iTableTracks_Index), QVariant(1));
    // Qt's default vertical header would give the section number plus one, 2 for this row.
    QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QString());

    table.SetTitleHeader("Name");
    QCOMPARE(model->headerData(TableTracks::iTableTracks_Title, Qt::Horizontal).toString(), QString("Name"));
    // Only the rows go. QStandardItemModel::clear would drop the columns and their header texts as
    // well.
    table.ClearNodeList();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 27);
    QVERIFY(table.GetNodeList().isEmpty());
}

// What the page writes into a row (a cover, a count, an edit) shows from
// then on; what it writes under another role leaves the node's text shown.
void TestTableTracks::writes_data()
{
    // The values written differ from those in kTrack (count 5, favorite 1, rating 3), so a cell
    // that still showed its node would be noticed.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("cover") << int(TableTracks::iTableTracks_CoverArt) << int(Qt::DisplayRole) << QVariant("/tmp/c.jpg")
                           << QVariant("/tmp/c.jpg");
    QTest::newRow("count") << int(TableTracks::iTableTracks_TrackCount) << int(Qt::DisplayRole) << QVariant(12)
                           << QVariant(12);
    QTest::newRow("favorite edited") << int(TableTracks::iTableTracks_Favorite) << int(Qt::EditRole) << QVariant("0")
                                     << QVariant("0");
    QTest::newRow("rating edited") << int(TableTracks::iTableTracks_Rating) << int(Qt::EditRole) << QVariant("5")
                                   << QVariant("5");
    // The one row where the value written and the text shown differ: a tool tip has its own role,
    // while an edit is also what gets displayed.
    QTest::newRow("tool tip") << int(TableTracks::iTableTracks_Title) << int(Qt::ToolTipRole) << QVariant("tip")
                              << QVariant("So What");
    QTest::newRow("check") << int(TableTracks::iTableTracks_Select) << int(Qt::DisplayRole) << QVariant(true)
                           << QVariant(true);
}

void TestTableTracks::writes()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QVariant, shown);
    TableTracks table;
    // The full track is in row 1, so a write that went to the first row by mistake would show up
    // in the checks on row 0.
    table.SetNodeList({Node(R"({"id":"5","title":"Blue"})"), Node(kTrack)}, 0);
    QStandardItemModel *model = table.BuiltRows();
    QVERIFY(table.SetRowData(1, column, role, value));
    // Read first under the role that was written, then under the display role, which is what the
    // user sees.
    QCOMPARE(model->data(model->index(1, column), role), value);
    QCOMPARE(model->data(model->index(1, column)), shown);
    // The other row and the other cells of the row are as they were.
    QCOMPARE(model->data(model->index(0, TableTracks::iTableTracks_Title)), QVariant("Blue"));
    QCOMPARE(model->data(model->index(1, TableTracks::iTableTracks_ID)), QVariant(42));
    QCOMPARE(model->data(model->index(1, TableTracks::iTableTracks_Index)), QVariant(1));
    // The same through the model, as an editor writes.
    QVERIFY(model->setData(model->index(0, TableTracks::iTableTracks_Year), "2001"));
    QCOMPARE(model->data(model->index(0, TableTracks::iTableTracks_Year)), QVariant("2001"));
}

void TestTableTracks::clicks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("signal");
    // Plain column numbers, tied to the order of the enum. Cover and title give the same signal;
    // rating and artist give none of the three that are watched.
    QTest::newRow("cover") << 2 << "title";
    QTest::newRow("play") << 3 << "play";
    QTest::newRow("title") << 4 << "title";
    QTest::newRow("favorite") << 5 << "favorite";
    QTest::newRow("rating") << 6 << "";
    QTest::newRow("artist") << 8 << "";
}

void TestTableTracks::clicks()
{
    QFETCH(int, column);
    QFETCH(QString, signal);
    TableTracks table;
    table.SetNodeList({Node(kTrack)}, 0);
    QStringList seen;
    connect(&table, &TableTracks::SigSelectTitle, this, [&] { seen << "title"; });
    connect(&table, &TableTracks::SigSelectFavorite, this, [&] { seen << "favorite"; });
    // The second argument is 3 for a play from this table, as it is for the track delegate of the
    // search view.
    connect(&table, &TableTracks::SigSelectPlay, this, [&](const QModelIndex &, int where) {
        QCOMPARE(where, 3);
        seen << "play";
    });
    // Called directly, with no window or mouse, so a column that starts hidden, such as Favorite,
    // can be clicked too.
    table.SlotClickCell(table.BuiltRows()->index(0, column));
    QCOMPARE(seen, signal.isEmpty() ? QStringList() : QStringList{signal});
}

// Arrows move the current row, Return and Enter do what a click on its
// title does, and Tab leaves the table instead of walking its cells.
void TestTableTracks::keys()
{
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    TableTracks *table = new TableTracks(&window);
    // Gives Tab somewhere to go. It is created after the table and so follows it in the tab order.
    QLineEdit *after = new QLineEdit(&window);
    layout->addWidget(table);
    layout->addWidget(after);
    table->SetNodeList({Node(kTrack), Node(R"({"id":"9","title":"Blue"})"), Node(R"({"id":"10"})")}, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView *view = table->GetTableView();
    // Entered by Tab, the table marks the row Return plays.
    view->setFocus(Qt::TabFocusReason);
    // Focus arrives through the event loop, hence the wait. Row 0 has to be current and selected
    // by then, without any arrow key.
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(view->currentIndex().row(), 0);
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().first().row(), 0);
    QList<QModelIndex> titles;
    connect(table, &TableTracks::SigSelectTitle, this, [&](const QModelIndex &index) { titles << index; });

    // From row 0 the three keys lead to rows 1, 2 and back to 1, where Return reports. One more
    // Down leads to row 2, where Enter reports.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Enter);
    QCOMPARE(titles.size(), 2);
    // The reported index is in the Title column whichever cell is current, so receivers can treat
    // it as a click on the title.
    QCOMPARE(titles.at(0), table->BuiltRows()->index(1, TableTracks::iTableTracks_Title));
    QCOMPARE(titles.at(1), table->BuiltRows()->index(2, TableTracks::iTableTracks_Title));

    // The marked row looks otherwise once the focus has left.
    const QRect row = view->visualRect(view->currentIndex()).adjusted(0, 0, 200, 0);
    // The area reaches 200 pixels past the current cell to take in more of the row. Both grabs use
    // the same area, so a difference comes from how it is painted.
    const QImage focused = view->viewport()->grab(row).toImage();
    QTest::keyClick(view, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    QVERIFY(view->viewport()->grab(row).toImage() != focused);
}

void TestTableTracks::selection()
{
    TableTracks table;
    table.SetNodeList({Node(kTrack), Node(R"({"id":"9"})")}, 0);
    QStandardItemModel *model = table.BuiltRows();
    const QModelIndex check = model->index(1, TableTracks::iTableTracks_Select);
    // The slot toggles: the first click checks the row, the second one takes it out of the map
    // again.
    table.SlotClickCell(check);
    // The map goes from row number to track id: row 1 holds id 9.
    QCOMPARE(table.GetSelectMap(), (QMap<int, int>{{1, 9}}));
    QCOMPARE(model->data(check).toBool(), true);
    table.SlotClickCell(check);
    QVERIFY(table.GetSelectMap().isEmpty());
    table.SelectAll();
    QCOMPARE(table.GetSelectMap(), (QMap<int, int>{{0, 42}, {1, 9}}));
    table.ClearAll();
    QVERIFY(table.GetSelectMap().isEmpty());
}

void TestTableTracks::menu()
{
    TableTracks table;
    table.resize(900, 300);
    table.show();
    table.SetNodeList({Node(kTrack)}, 0);
    // The keys are the action numbers and are given out of order on purpose. The menu lists them
    // by key: 1, 4, 12. The doubled ampersand is Qt's way to write a plain one in an action text.
    table.SetMenuMap({{12, "Add to playlist"}, {1, "Play now"}, {4, "Clear && Play"}});
    QSignalSpy spy(&table, &TableTracks::SigMenuAction);
    table.SlotClickCell(table.BuiltRows()->index(0, TableTracks::iTableTracks_Menu));
    QMenu *menu = table.GetMenu();
    // Waits because the menu need not be up yet when the slot returns.
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Play now", "Clear && Play", "Add to playlist"}));
    QVERIFY(!menu->actions().at(0)->icon().isNull());
    // The third action belongs to key 12, so the signal has to carry row 0 and 12, not the
    // position in the menu.
    menu->actions().at(2)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QModelIndex>().row(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), 12);

    // A row that went away while the menu was open is not reported.
    table.ClearNodeList();
    // The actions outlive the row they were opened for, so the table itself has to notice that its
    // row is gone; the count stays at 1.
    menu->actions().at(0)->trigger();
    QCOMPARE(spy.count(), 1);
    menu->hide();
}

void TestTableTracks::menuClickMarksTheRow()
{
    TableTracks table;
    table.resize(1200, 300);
    // Three equal rows with the click on the middle one, so a selection that fell back to the
    // first or last row would fail.
    table.SetNodeList({Node(kTrack), Node(kTrack), Node(kTrack)}, 0);
    table.SetMenuMap({{1, "Play now"}});
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTableView *view = table.findChild<QTableView *>("tableView");
    const QModelIndex menuCell = table.BuiltRows()->index(1, TableTracks::iTableTracks_Menu);
    // The menu cell has to be inside the viewport, or the click at its centre would miss it.
    view->scrollTo(menuCell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(menuCell).center());
    QTRY_VERIFY(table.GetMenu()->isVisible());
    table.GetMenu()->hide();
    // selectedRows lists only rows selected over their full width, so this also shows that more
    // than the menu cell is marked.
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().row(), 1);
    QVERIFY(view->selectionModel()->isSelected(table.BuiltRows()->index(1, TableTracks::iTableTracks_Title)));
}

// The row menu hangs from the corner below the row's menu icon, opened by
// the Menu key as by a click on the icon, however wide the Menu column is.
void TestTableTracks::menuAtItsIcon_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("menuWidth"); // 0: as laid out
    QTest::newRow("Menu key") << true << 0;
    QTest::newRow("Menu key, wide column") << true << 300;
    QTest::newRow("click on the icon, wide column") << false << 300;
}

void TestTableTracks::menuAtItsIcon()
{
    QFETCH(bool, byKey);
    QFETCH(int, menuWidth);
    TableTracks table;
    // Narrow enough that the menu fits beside the icon on the screen.
    table.resize(400, 200);
    // The top left corner of the screen leaves room below and to the right. Qt moves a popup that
    // does not fit, and the position check would then fail.
    table.move(0, 0);
    table.SetNodeList({Node(kTrack), Node(kTrack)}, 0);
    table.SetMenuMap({{1, "Play now"}});
    table.show();
    // Key presses and focus need an active window, which being visible does not guarantee.
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QTableView *view = table.GetTableView();
    // At 300 the column is far wider than the icon, so a menu placed by the cell's centre or right
    // edge would be clearly off.
    if (menuWidth > 0)
        view->horizontalHeader()->resizeSection(TableTracks::iTableTracks_Menu, menuWidth);
    const QModelIndex menuCell = table.BuiltRows()->index(0, TableTracks::iTableTracks_Menu);
    view->scrollTo(menuCell);
    // Taken after resizing and scrolling, since either one moves the cell.
    const QRect icon = TableTracksDelegate::ImageRect(TableTracks::iTableTracks_Menu, view->visualRect(menuCell));
    if (byKey) {
        view->setFocus(Qt::TabFocusReason);
        // The current cell is the title, so the key has to find the icon from the row and not from
        // the current cell.
        view->setCurrentIndex(table.BuiltRows()->index(0, TableTracks::iTableTracks_Title));
        QTest::keyClick(view, Qt::Key_Menu);
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    }
    QMenu *menu = table.GetMenu();
    QTRY_VERIFY(menu->isVisible());
    // QRect::bottomLeft is the last pixel inside the rectangle, so one more is the first below it.
    // An icon at (100, 31) of 28 x 28 has its bottom left at (100, 58) and the menu opens at (100,
    // 59).
    const QPoint corner = view->viewport()->mapToGlobal(icon.bottomLeft() + QPoint(0, 1));
    QCOMPARE(menu->pos(), corner);
    menu->hide();
}

void TestTableTracks::scanUsesCoverColumn()
{
    TableTracks table;
    table.resize(900, 400);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QList<QModelIndex> requested;
    connect(&table, &TableTracks::SigReqCoverArt, this, [&](const QModelIndex &index, int mode) {
        QCOMPARE(mode, 0);
        requested << index;
    });
    // 40 rows of 30 pixels make 1200, three times the height of the table, so some rows must be
    // off screen.
    QList<CJsonNode> list;
    for (int i = 0; i < 40; ++i)
        list << Node(kTrack);
    table.SetNodeList(list, 0);
    // Checked with no wait: the requests for the visible rows are sent before SetNodeList returns.
    QVERIFY(!requested.isEmpty());
    QVERIFY(requested.size() < 40); // only the rows on screen
    QCOMPARE(requested.value(0).column(), int(TableTracks::iTableTracks_CoverArt));
    QCOMPARE(requested.value(0).row(), 0);
    QVERIFY(table.SetRowData(requested.value(0), Qt::DisplayRole, "/tmp/Album_7.jpg"));

    // With the cover column hidden no cover is on screen, so none is asked
    // for (a hidden cell has an empty rectangle, which read as on screen).
    requested.clear();
    table.SetColumnVisible(TableTracks::iTableTracks_CoverArt, false);
    // Starts another scan by hand, so that the empty list does not just mean that nothing looked.
    table.SlotScrollReleased();
    QVERIFY(requested.isEmpty());
}

void TestTableTracks::coversReachedSidewaysComeBack()
{
    // A table wider than its view, scrolled right past its cover column and
    // then down: once scrolled back, the rows on screen get their covers.
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    TestDevice device;
    TCPClient client;
    TableTracks table;
    // The default widths add up to 60 + 120 + 60 + 360 + 60 = 660, so at 320 there is a good way
    // to scroll sideways.
    table.resize(320, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const int column = TableTracks::iTableTracks_CoverArt;
    connect(&table, &TableTracks::SigReqCoverArt, this, [&](const QModelIndex &index, int mode) {
        // The nodes are all alike, so the row number goes into the address. The file name that
        // comes back then tells which row it was fetched for.
        client.RequestCoverArt(device.ImageAddr(QString("Album/%1").arg(index.row())), index.row(), mode);
    });
    // Closes the loop as a page would: the path is written into the row that was sent along with
    // the request.
    connect(&client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            [&](QString path, int row, int) { table.SetRowData(row, column, Qt::DisplayRole, path); });
    QList<CJsonNode> list;
    for (int i = 0; i < 200; ++i)
        list << Node(kTrack);
    table.SetNodeList(list, 0);
    // Lets the first screen finish, so that covers still arriving for it do not mix with those
    // asked for after the scroll.
    QVERIFY(TestUtil::CoversSettled());

    QTableView *view = table.findChild<QTableView *>();
    QVERIFY(view);
    QScrollBar *across = view->horizontalScrollBar();
    QVERIFY(across->maximum() > 0);
    across->setValue(across->maximum());
    const QModelIndex top = view->indexAt(QPoint(0, 0));
    // Makes sure the cover column really is out of view. Otherwise the scroll down would load the
    // covers in the usual way and prove nothing.
    QVERIFY(!view->viewport()->rect().intersects(view->visualRect(top.siblingAtColumn(column))));
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    QVERIFY(TestUtil::CoversSettled());
    // This sideways move is the step under test: no vertical scroll follows it that could start
    // the requests instead.
    across->setValue(0);

    QList<int> shown;
    for (int row = 0; row < table.AllRows()->rowCount(); ++row)
        if (view->viewport()->rect().intersects(view->visualRect(table.BuiltRows()->index(row, column))))
            shown << row;
    QVERIFY(shown.size() >= 5);
    // At most 10 rows of 30 pixels fit into a height of 300, so a first row past 20 was not on the
    // first screen and has no cover from then.
    QVERIFY(shown.first() > 20);
    QVERIFY(TestUtil::CoversSettled());
    // Each visible row must hold its own file: the address Album/95 is stored as Album_95.jpg.
    for (int row : qAsConst(shown))
        QCOMPARE(table.BuiltRows()->index(row, column).data().toString(),
                 UtilQuillmer::GetCoverArtDir() + QString("/Album_%1.jpg").arg(row));
}

void TestTableTracks::delegateImages_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("image");
    const QRect cell(100, 30, 60, 30);
    // Centred in the cell (100, 30, 60, 30): x is 100 + (60 - 20) / 2 = 120, y is 30 + (30 - 20) /
    // 2 = 35.
    QTest::newRow("check off") << 1 << QVariant(false) << false << QRect(120, 35, 20, 20)
                               << ":/resource/playlist-btn30-selecton-n.png";
    QTest::newRow("check on") << 1 << QVariant(true) << false << QRect(120, 35, 20, 20)
                              << ":/resource/playlist-btn30-selecton-h.png";
    // Also centred, with the half pixels cut off: (60 - 25) / 2 = 17 and (30 - 25) / 2 = 2. The
    // placeholder picture and a real cover share this rectangle.
    QTest::newRow("no cover") << 2 << QVariant() << false << QRect(117, 32, 25, 25)
                              << ":/resource/playlist-img160-albumart-h.png";
    QTest::newRow("cover") << 2 << QVariant("/tmp/c.jpg") << false << QRect(117, 32, 25, 25) << "/tmp/c.jpg";
    QTest::newRow("play") << 3 << QVariant() << false << QRect(120, 35, 20, 20)
                          << ":/resource/play-btn20-play-icon.png";
    // Favorite, rating and menu images start at the left edge and are centred in height only: 30 +
    // (30 - 22) / 2 = 34.
    QTest::newRow("favorite") << 5 << QVariant("1") << false << QRect(100, 34, 22, 22)
                              << ":/resource/play-btn28-like-h.png";
    QTest::newRow("not favorite") << 5 << QVariant("0") << false << QRect(100, 34, 22, 22)
                                  << ":/resource/play-btn28-like-n.png";
    // A rating of -1 is drawn as no stars. The strip keeps its 86 pixels even in a cell of 60, as
    // the rectangle is not cut to the cell.
    QTest::newRow("rating 0") << 6 << QVariant("-1") << false << QRect(100, 34, 86, 22)
                              << ":/resource/play-btn28-rank-sel0.png";
    QTest::newRow("rating 5") << 6 << QVariant("5") << false << QRect(100, 34, 86, 22)
                              << ":/resource/play-btn28-rank-sel5.png";
    // Past the highest rating of 5 there is no picture, and the path is empty.
    QTest::newRow("rating 6") << 6 << QVariant("6") << false << QRect(100, 34, 86, 22) << QString();
    QTest::newRow("menu") << 26 << QVariant(false) << false << QRect(100, 31, 28, 28)
                          << ":/resource/play-btn28-popupmenu-n.png";
    // Hovering swaps the picture and leaves the rectangle alone, so the image does not jump under
    // the mouse.
    QTest::newRow("menu hover") << 26 << QVariant(false) << true << QRect(100, 31, 28, 28)
                                << ":/resource/play-btn28-popupmenu-h.png";
}

void TestTableTracks::delegateImages()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, hover);
    QFETCH(QRect, rect);
    QFETCH(QString, image);
    // Both functions are static and depend on their arguments, so neither a table nor any painting
    // is needed.
    QCOMPARE(TableTracksDelegate::ImageRect(column, QRect(100, 30, 60, 30)), rect);
    QCOMPARE(TableTracksDelegate::ImagePath(column, value, hover), image);
}

QTEST_MAIN(TestTableTracks)
#include "tst_tabletracks.moc"
