/*
 * Checks the tile grid IconService and its delegate over the seven kinds of list used here, from
 * storage roots to radio recordings. A test usually fills a grid through SetNodeList, reads the
 * rows from BuiltRows, then sends a press to the delegate or calls the grid's selection slots and
 * compares the select map with the rows' Select role. The data functions go through the kinds
 * because id, title and press signal come from different node fields in different kinds. Presses
 * go straight to the delegate with a cell rectangle, so no window has to be shown.
 */
#include <QtTest>
#include <QLayout>
#include <QPainter>

#include "support/DelegateTestUtil.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconService.h"

using namespace DelegateTestUtil;

Q_DECLARE_METATYPE(QList<QVariant>)

namespace {

// The cell has the grid's tile size and starts at the origin, so a press position in these tests
// is also the offset inside the tile.
const QRect kCell(0, 0, 170, 200);

// Row 1 of such a list is "Station 1" at "91.10". The nodes carry no ID and no Type, so a
// station's key has to come from its place in the list.
QList<CJsonNode> Stations(int count)
{
    QList<CJsonNode> list;
    for (int i = 0; i < count; ++i)
        list << Json(
            QString(R"({"CoverArt":":/resource/radio-img160-channelicon-n.png","Right":"Station %1","Left":"9%1.10"})")
                .arg(i));
    return list;
}

} // namespace

class TestIconService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void form();
    void roles_data();
    void roles();
    void replacesTheList();
    void newListClearsSelection();
    void selection_data();
    void selection();
    void geometry();
    void presses_data();
    void presses();
    void nonLeftPressGoesToBase();
    void tickMark_data();
    void tickMark();
};

void TestIconService::form()
{
    IconService grid;
    QCOMPARE(grid.objectName(), QString("IconService"));
    QCOMPARE(grid.GetListView()->viewMode(), QListView::IconMode);
    QCOMPARE(grid.GetListView()->gridSize(), QSize(170, 200));
    QCOMPARE(grid.layout()->contentsMargins(), QMargins(40, 0, 0, 0));
    QStyleOptionViewItem option;
    option.rect = kCell;
    QCOMPARE(grid.GetDelegate()->sizeHint(option, QModelIndex()), QSize(170, 200));
}

// The node under test lands in row 1, because roles() puts a filler node before it. Expected
// values are compared as text: the number 3 matches "3", and an empty QVariant stands for a role
// without text.
void TestIconService::roles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("node");
    // id, item type, image, title, subtitle
    QTest::addColumn<QList<QVariant>>("expected");

    QTest::newRow("storage root") << int(iIconService_Browser)
                                  << R"({"Path":"/mnt/HDD1","Type":512,"Size":"1 TB","Free":"200 GB"})"
                                  << QList<QVariant>{"/mnt/HDD1", 512,
                                                     UtilQuillmer::GetCoverArtIcon(iSideMenu_Browser, "/mnt/HDD1"),
                                                     "/mnt/HDD1", "1 TB / 200 GB"};
    // With Free empty the size is dropped too: the subtitle is a single blank, not "16 GB / ".
    QTest::newRow("storage root without free space")
        << int(iIconService_Browser) << R"({"Path":"USB","Type":1024,"Size":"16 GB","Free":""})"
        << QList<QVariant>{"USB", 1024, UtilQuillmer::GetCoverArtIcon(iSideMenu_Browser, "USB"), "USB", " "};
    // The ID comes as the string "3" here and as a number in the input row below; both have to
    // give a numeric id. Neither kind has a subtitle.
    QTest::newRow("service") << int(iIconService_IService)
                             << R"({"ID":"3","Type":4,"CoverArt":":/resource/a.png","Name":"TIDAL"})"
                             << QList<QVariant>{3, 4, ":/resource/a.png", "TIDAL", QVariant()};
    QTest::newRow("input") << int(iIconService_Input) << R"({"ID":2,"Type":7,"Right":"USB DAC"})"
                           << QList<QVariant>{2, 7, UtilQuillmer::GetCoverArtIcon(iSideMenu_Input, "USB DAC"),
                                              "USB DAC", QVariant()};
    // This node has neither ID nor Type, so both expected 1s come from elsewhere than the node. A
    // recording, further down, does bring its own ID, 17, while its item type is still 1.
    QTest::newRow("fm station") << int(iIconService_FmRadio)
                                << R"({"CoverArt":"c.png","Right":"Jazz FM","Left":"98.10"})"
                                << QList<QVariant>{1, 1, "c.png", "Jazz FM", "98.10"};
    QTest::newRow("dab station") << int(iIconService_DabRadio) << R"({"CoverArt":"c.png","Right":"News","Left":"12B"})"
                                 << QList<QVariant>{1, 1, "c.png", "News", "12B"};
    QTest::newRow("fm recording") << int(iIconService_FmRecord)
                                  << R"({"ID":17,"CoverArt":"r.png","Top":"Morning","Date":"2024-05-01 09:05"})"
                                  << QList<QVariant>{17, 1, "r.png", "Morning", "2024-05-01 09:05"};
    // Without CoverArt the image stays empty; no built-in picture is put in its place for this
    // kind.
    QTest::newRow("dab recording") << int(iIconService_DabRecord) << R"({"ID":"4","Top":"Late","Date":"d"})"
                                   << QList<QVariant>{4, 1, "", "Late", "d"};
}

void TestIconService::roles()
{
    QFETCH(int, type);
    QFETCH(QString, node);
    QFETCH(QList<QVariant>, expected);

    IconService grid;
    // The filler in row 0 makes the expected RowIndex 1, which a role left unset, reading as 0,
    // could not pass for.
    const QList<CJsonNode> list = JsonList({R"({"Type":1})", node});
    grid.SetNodeList(list, type);
    QCOMPARE(grid.BuiltRows()->rowCount(), 2);
    QStandardItem *item = grid.BuiltRows()->item(1);
    const QList<int> roles = {IconServiceRole::Id, IconServiceRole::Type, IconServiceRole::Image,
                              IconServiceRole::Title, IconServiceRole::Subtitle};
    for (int i = 0; i < roles.size(); ++i)
        QCOMPARE(item->data(roles.at(i)).toString(), expected.at(i).toString());
    // The whole node travels with the row as text. The presses test gets this same text back as
    // the second argument of the title signal.
    QCOMPARE(item->data(IconServiceRole::Raw).toString(), Json(node).ToString(true));
    QCOMPARE(item->data(IconServiceRole::RowIndex).toInt(), 1);
    QCOMPARE(item->data(IconServiceRole::Select).toBool(), false);
    QCOMPARE(item->data(IconServiceRole::Muted).toBool(), false);
    QCOMPARE(grid.GetDelegate()->GetType(), type);
}

void TestIconService::replacesTheList()
{
    IconService grid;
    // SetNodeList returns the item types of the list joined by OR: 512, 1024 and 2048 give 3584. A
    // second call replaces the rows instead of adding to them, so the two stations below are
    // numbered 0 and 1 again and not 3 and 4.
    QCOMPARE(grid.SetNodeList(
                 JsonList({R"({"Path":"a","Type":512})", R"({"Path":"b","Type":1024})", R"({"Path":"c","Type":2048})"}),
                 iIconService_Browser),
             512 | 1024 | 2048);
    grid.SetNodeList(Stations(2), iIconService_FmRadio);
    QCOMPARE(grid.BuiltRows()->rowCount(), 2);
    QCOMPARE(grid.BuiltRows()->item(0)->data(IconServiceRole::RowIndex).toInt(), 0);
    QCOMPARE(grid.BuiltRows()->item(1)->data(IconServiceRole::RowIndex).toInt(), 1);
    QCOMPARE(grid.GetNodeList().size(), 2);

    // A type outside the kinds fills no tiles.
    grid.SetNodeList(Stations(2), 7);
    QCOMPARE(grid.BuiltRows()->rowCount(), 0);
}

void TestIconService::newListClearsSelection()
{
    IconService grid;
    grid.SetNodeList(Stations(5), iIconService_FmRadio);
    // Stations are keyed by row number, so checking rows 1 and 4 gives the keys 1 and 4.
    grid.SlotSelectCheck(grid.BuiltRows()->index(1, 0));
    grid.SlotSelectCheck(grid.BuiltRows()->index(4, 0));
    QCOMPARE(grid.GetSelectMap(), (QMap<int, bool>{{1, true}, {4, true}}));

    // The device pushes the new station list after a delete: the old keys
    // would name other stations now.
    grid.SetNodeList(Stations(3), iIconService_FmRadio);
    // Had the keys survived, 1 would mark whatever station moved into row 1, and 4 would point
    // past the end of a list of three.
    QVERIFY(grid.GetSelectMap().isEmpty());
    for (int row = 0; row < 3; ++row)
        QCOMPARE(grid.BuiltRows()->item(row)->data(IconServiceRole::Select).toBool(), false);
}

// The column key is what the select map holds for the node in row 1: its ID where the kind has
// one, the row number for stations, and 0 for a path. The column byPress tells whether a press on
// the check corner selects a tile of that kind.
void TestIconService::selection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("byPress");
    QTest::addColumn<int>("key");

    QTest::newRow("storage roots") << int(iIconService_Browser) << R"({"Path":"/mnt/a","Type":512})" << false << 0;
    QTest::newRow("services") << int(iIconService_IService) << R"({"ID":5,"Type":1})" << false << 5;
    QTest::newRow("inputs") << int(iIconService_Input) << R"({"ID":6,"Type":1,"Right":"AES"})" << false << 6;
    QTest::newRow("fm stations") << int(iIconService_FmRadio) << R"({"Right":"x"})" << true << 1;
    QTest::newRow("fm recordings") << int(iIconService_FmRecord) << R"({"ID":42,"Top":"x"})" << true << 42;
    QTest::newRow("dab stations") << int(iIconService_DabRadio) << R"({"Right":"x"})" << true << 1;
    QTest::newRow("dab recordings") << int(iIconService_DabRecord) << R"({"ID":43,"Top":"x"})" << true << 43;
}

// Takes one node through a press, a direct call of the slot, select all and clear all, and
// compares map and Select role on the way, since the two have to change together.
void TestIconService::selection()
{
    QFETCH(int, type);
    QFETCH(QString, node);
    QFETCH(bool, byPress);
    QFETCH(int, key);

    IconService grid;
    grid.SetNodeList(JsonList({R"({"ID":99,"Path":"z","Right":"z","Top":"z"})", node}), type);
    QStandardItemModel *model = grid.BuiltRows();

    // A press on the check corner goes through the delegate to the grid.
    QVERIFY(Press(grid.GetDelegate(), model, model->index(1, 0), kCell, QPoint(130, 10)));
    // The press counts as handled for each kind, but in storage roots, services and inputs it must
    // leave the selection as it was.
    QCOMPARE(grid.GetSelectMap().contains(key), byPress);
    QCOMPARE(model->item(1)->data(IconServiceRole::Select).toBool(), byPress);
    // For the kinds a press selects, this second toggle takes the key out again. For the others
    // the slot has to ignore the call, or the key would show up in the map now.
    grid.SlotSelectCheck(model->index(1, 0));
    QVERIFY(!grid.GetSelectMap().contains(key));
    QCOMPARE(model->item(1)->data(IconServiceRole::Select).toBool(), false);

    // Select all works on every kind; clear all takes the shown ids out.
    grid.SelectAll();
    // Storage roots are keyed by their path, which reads as the id 0.
    QCOMPARE(grid.GetSelectMap().size(), type == iIconService_Browser ? 1 : 2);
    // The filler has the ID 99, so recordings, services and inputs end with two keys, such as 99
    // and 42. Stations have 0 and 1, while both storage roots share the key 0 and leave one entry.
    QVERIFY(grid.GetSelectMap().contains(key));
    grid.ClearAll();
    QVERIFY(grid.GetSelectMap().isEmpty());
    QCOMPARE(model->item(0)->data(IconServiceRole::Select).toBool(), false);
    // Selects once more so that ClearNodeList has something to drop: emptying the list must empty
    // the map as well.
    grid.SelectAll();
    grid.ClearNodeList();
    QVERIFY(grid.GetSelectMap().isEmpty());
}

void TestIconService::geometry()
{
    // The tile starts at (10, 20) and not at the origin, so a rectangle that forgets to add the
    // tile's own position fails the comparison.
    const IconServiceDelegate::Geometry g = IconServiceDelegate::Layout(QRect(10, 20, 170, 200), iIconService_IService);
    QCOMPARE(g.image, QRect(10, 20, 153, 153));
    // The check square starts 121 px into the image and is 30 wide, so it ends at 151, 2 px short
    // of the image's edge at 153. The play square keeps the same 2 px from the right and bottom
    // edges.
    QCOMPARE(g.check, QRect(10 + 121, 22, 30, 30));
    QCOMPARE(g.play, QRect(10 + 121, 20 + 121, 30, 30));
    QCOMPARE(g.title.topLeft(), QPoint(10, 20 + 153));
    QCOMPARE(g.title.width(), 153);
    // QRect::bottom() is the last row inside the rectangle, so the + 1 means that the subtitle
    // follows the title without a gap.
    QCOMPARE(g.subtitle.top(), g.title.bottom() + 1);
    // FM stations show the frequency inside the image.
    const IconServiceDelegate::Geometry fm = IconServiceDelegate::Layout(QRect(10, 20, 170, 200), iIconService_FmRadio);
    // The text starts 10 px below half the image, 153 / 2 = 76 in whole numbers, and is inset by
    // 20 px on the left. Its width of 133 then ends at the image's right edge: 20 + 133 = 153.
    QCOMPARE(fm.subtitle.topLeft(), QPoint(30, 20 + 76 + 10));
    QCOMPARE(fm.subtitle.width(), 133);
}

void TestIconService::presses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("signal"); // "check", "play", "title1 <n>", "title2 <n>" or empty
    QTest::addColumn<int>("number");

    // With the cell at the origin, check and play cover 121 to 150 across, so x = 130 hits both
    // columns and y tells them apart. The title point at y = 160 lies below the 153 px image.
    const QPoint image(50, 50), check(130, 10), play(130, 130), title(50, 160);
    const QString service = R"({"ID":3,"Type":4,"Name":"S"})";
    QTest::newRow("service image") << int(iIconService_IService) << service << image << true << "title1" << 4;
    // A service that has an ItemType is reported by the signal that also carries the node, one
    // without it by the signal with the number alone.
    QTest::newRow("service with item type")
        << int(iIconService_IService) << R"({"ID":3,"Type":4,"ItemType":"x"})" << image << true << "title2" << 4;
    QTest::newRow("service check corner") << int(iIconService_IService) << service << check << true << "check" << 0;
    // Play reports the service's ID, 3, while a press on the image reports its item type, 4.
    QTest::newRow("service play corner") << int(iIconService_IService) << service << play << true << "play" << 3;
    QTest::newRow("service title line") << int(iIconService_IService) << service << title << false << "" << 0;
    QTest::newRow("storage root") << int(iIconService_Browser) << R"({"Path":"p","Type":512})" << image << true
                                  << "title2" << 512;
    QTest::newRow("input") << int(iIconService_Input) << R"({"ID":2,"Type":9,"Right":"AES"})" << image << true
                           << "title1" << 9;
    QTest::newRow("fm station: row index")
        << int(iIconService_FmRadio) << R"({"Right":"x"})" << image << true << "title1" << 1;
    QTest::newRow("dab station: row index")
        << int(iIconService_DabRadio) << R"({"Right":"x"})" << image << true << "title1" << 1;
    // The number is the row, 1, and not the recording's ID, 8; a receiver finds the ID in the node
    // text sent along.
    QTest::newRow("fm recording: row index and node")
        << int(iIconService_FmRecord) << R"({"ID":8,"Top":"x"})" << image << true << "title2" << 1;
    QTest::newRow("dab recording") << int(iIconService_DabRecord) << R"({"ID":8,"Top":"x"})" << image << true
                                   << "title2" << 1;
    // x = 165 is still inside the 170 px cell but right of the 153 px image, so the press belongs
    // to no part of the tile.
    QTest::newRow("outside the tile") << int(iIconService_Input) << R"({"ID":2})" << QPoint(165, 50) << false << ""
                                      << 0;
}

void TestIconService::presses()
{
    QFETCH(int, type);
    QFETCH(QString, node);
    QFETCH(QPoint, pos);
    QFETCH(bool, handled);
    QFETCH(QString, signal);
    QFETCH(int, number);

    IconService grid;
    grid.SetNodeList(JsonList({R"({"ID":1,"Path":"q"})", node}), type);
    IconServiceDelegate *d = grid.GetDelegate();
    QSignalSpy check(d, &IconServiceDelegate::SigSelectCheck);
    QSignalSpy play(d, &IconServiceDelegate::SigSelectPlay);
    // SigSelectTitle has two overloads, and qOverload picks which one a spy listens to. Both are
    // watched, so a press reported through the wrong one is noticed.
    QSignalSpy title1(d, qOverload<int>(&IconServiceDelegate::SigSelectTitle));
    QSignalSpy title2(d, qOverload<int, QString>(&IconServiceDelegate::SigSelectTitle));

    const QModelIndex index = grid.BuiltRows()->index(1, 0);
    QCOMPARE(Press(d, grid.BuiltRows(), index, kCell, pos), handled);
    // The counts are added up so that a press that sends a second signal besides the expected one
    // fails too.
    QCOMPARE(check.count() + play.count() + title1.count() + title2.count(), signal.isEmpty() ? 0 : 1);
    if (signal == "play") {
        QCOMPARE(play.first().at(0).toInt(), number);
        QCOMPARE(play.first().at(1).toBool(), false);
    } else if (signal == "title1") {
        QCOMPARE(title1.first().at(0).toInt(), number);
    } else if (signal == "title2") {
        QCOMPARE(title2.first().at(0).toInt(), number);
        QCOMPARE(title2.first().at(1).toString(), Json(node).ToString(true));
    } else if (signal == "check") {
        QCOMPARE(check.count(), 1);
    }
}

void TestIconService::nonLeftPressGoesToBase()
{
    IconService grid;
    grid.SetNodeList(Stations(1), iIconService_FmRadio);
    IconServiceDelegate *d = grid.GetDelegate();
    QSignalSpy check(d, &IconServiceDelegate::SigSelectCheck);
    QSignalSpy title(d, qOverload<int>(&IconServiceDelegate::SigSelectTitle));
    // The points are those a left press would be handled at, check corner and image, so the button
    // alone makes the difference.
    QVERIFY(!Press(d, grid.BuiltRows(), grid.BuiltRows()->index(0, 0), kCell, QPoint(130, 10), Qt::RightButton));
    Press(d, grid.BuiltRows(), grid.BuiltRows()->index(0, 0), kCell, QPoint(50, 50), Qt::RightButton);
    QCOMPARE(check.count() + title.count(), 0);

    // A tile whose node text is broken ignores a press on the image.
    grid.BuiltRows()->item(0)->setData("{", IconServiceRole::Raw);
    QVERIFY(!Press(d, grid.BuiltRows(), grid.BuiltRows()->index(0, 0), kCell, QPoint(50, 50)));
    QCOMPARE(title.count(), 0);
}

void TestIconService::tickMark_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("storage roots") << int(iIconService_Browser) << false;
    QTest::newRow("services") << int(iIconService_IService) << false;
    QTest::newRow("inputs") << int(iIconService_Input) << false;
    QTest::newRow("fm stations") << int(iIconService_FmRadio) << true;
    QTest::newRow("fm recordings") << int(iIconService_FmRecord) << true;
    QTest::newRow("dab stations") << int(iIconService_DabRadio) << true;
    QTest::newRow("dab recordings") << int(iIconService_DabRecord) << false;
}

// A tick is drawn where it shows the selection: the check corner of a
// selected tile then differs from that of an unselected one.
void TestIconService::tickMark()
{
    // Paints the same tile selected and unselected and compares the check corner of the two
    // pictures; they may differ just for the kinds that draw a tick.
    QFETCH(int, type);
    QFETCH(bool, ticked);

    IconService grid;
    // One node holds the fields of several kinds, Right for stations and inputs, Top for
    // recordings, so the same list serves for each type.
    grid.SetNodeList(JsonList({R"({"ID":4,"Type":1,"Right":"x","Top":"x"})"}), type);
    QStandardItem *item = grid.BuiltRows()->item(0);
    auto corner = [&](bool selected) {
        // The role is set directly, as the slot ignores some kinds; this way painting is tested
        // apart from selecting.
        item->setData(selected, IconServiceRole::Select);
        QImage image(kCell.size(), QImage::Format_ARGB32);
        // A new QImage has undefined pixels. Without the fill, two corners could differ though
        // nothing was drawn there.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = kCell;
        grid.GetDelegate()->paint(&painter, option, item->index());
        painter.end();
        return image.copy(IconServiceDelegate::Layout(kCell, type).check);
    };
    QCOMPARE(corner(true) != corner(false), ticked);
}

// The macro creates the QApplication that widgets and pixmaps need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestIconService)
#include "tst_iconservice.moc"
