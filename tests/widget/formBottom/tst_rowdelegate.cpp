/*
 * Paints list and table rows off real Qt views and judges them by the contrast of the pixels that
 * come out. EveryDelegate describes sample rows as Row values, and the _data slots turn these into
 * test cases. A test shows the row in a window, settles the focus, marks the first row, grabs the
 * viewport into an image and samples the row's ground from a corner. Worst then compares text and
 * icon areas with that ground, while the focus test counts contrasting pixels along the row's
 * edge. The areas come from the delegates' own layout functions, so what is measured follows what
 * they lay out.
 */
#include <QtTest>

#include <QListView>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>
#include <memory>

#include "support/TestUtil.h"
#include "util/CJsonNode.h"
#include "util/DeviceTypes.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/ListBrowserDelegate.h"
#include "widget/formBottom/ListDeviceDelegate.h"
#include "widget/formBottom/ListSetupDelegate.h"
#include "widget/formBottom/ListTracksDelegate.h"
#include "widget/formBottom/QueueTrackDelegate.h"
#include "widget/formBottom/SearchCategory.h"
#include "widget/formBottom/SearchCategoryDelegate.h"
#include "widget/formBottom/SearchTrack.h"
#include "widget/formBottom/SearchTrackDelegate.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formBottom/TableTracksDelegate.h"

namespace {

// A delegate's row as a list shows it, with where its text and its icons
// are drawn.
struct Row
{
    // Makes a new delegate on each call, so copies of a Row share none. The caller owns the
    // result; the tests put it in a unique_ptr.
    std::function<QAbstractItemDelegate *()> delegate;
    // Item data by role, copied into the model by FillTwoRows.
    QMap<int, QVariant> data;
    // Sizes the view, and the grid in icon mode. The rect that is measured comes from the view's
    // visualRect, not from here.
    QSize size;
    QListView::ViewMode mode = QListView::ListMode;
    // Takes the row's rect in viewport coordinates and gives the areas to measure. It must be set
    // for every row, since selectedRowReads calls it unchecked; a row with no text to measure
    // returns an empty list.
    std::function<QList<QRect>(const QRect &)> texts;
    // May be left unset, and then the icon check is skipped.
    std::function<QList<QRect>(const QRect &)> icons;
};

struct Measure
{
    double worst = 21;
    QString what;
};

// The pixel that stands out most from ground within rect: a text's or an
// icon's own colour (its edges are blended with the ground).
void Worst(const QImage &image, const QRect &rect, QRgb ground, double *worst, QString *what)
{
    // rect is in logical pixels but the image is in device pixels, so each point is scaled before
    // it is read. At a ratio of 2, x = 10 reads device column 20, which means one sample per
    // logical pixel.
    const qreal scale = image.devicePixelRatio();
    // 1:1 is the contrast of a colour with itself, so an area where nothing is drawn stays at 1
    // and fails any threshold.
    double best = 1;
    QRgb ink = ground;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(QPoint(x, y) * scale);
            const double ratio = TestUtil::ContrastRatio(pixel, ground);
            if (ratio > best) {
                best = ratio;
                ink = pixel;
            }
        }
    // Keeps the lowest of the areas' best ratios over several calls. With a title at 7.2 and an
    // artist at 5.1, worst ends as 5.1 and what names the artist's colours, so one faint area
    // can't hide behind a clear one.
    if (best < *worst) {
        *worst = best;
        *what = QString("%1 on %2: %3:1").arg(QColor(ink).name(), QColor(ground).name()).arg(best, 0, 'f', 2);
    }
}

// Two rows of row's data, so one can be marked beside one that is not.
void FillTwoRows(QStandardItemModel &model, const Row &row)
{
    for (int i = 0; i < 2; ++i) {
        auto *item = new QStandardItem;
        for (auto it = row.data.cbegin(); it != row.data.cend(); ++it)
            item->setData(it.value(), it.key());
        // The model takes ownership of the item.
        model.appendRow(item);
    }
}

} // namespace

// Lets a Row travel through QVariant, which addColumn and QFETCH need. It has to stand outside the
// unnamed namespace and after Row is complete.
Q_DECLARE_METATYPE(Row)

class TestRowDelegate : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
    // so the two must be renamed together.
    void selectedRowReads_data();
    void selectedRowReads();
    void selectedTrackReads_data();
    void selectedTrackReads();
    void onlyFocusedListLooksFocused_data();
    void onlyFocusedListLooksFocused();
};

// One row of every delegate, by name.
static QList<QPair<QString, Row>> EveryDelegate()
{
    // Builds a browser row for one item type. The lambdas below capture type by value because they
    // run long after this call has returned.
    const auto browser = [](int type) {
        Row row;
        row.delegate = [] {
            auto *delegate = new ListBrowserDelegate;
            // The same menu id goes to Layout below, so that the measured rects belong to the
            // arrangement being painted.
            delegate->SetType(iSideMenu_Browser);
            return delegate;
        };
        row.data = {{ListBrowserRole::Type, type},
                    {ListBrowserRole::Title, "Track 01.flac"},
                    {ListBrowserRole::Bot, "Ada Quartet"},
                    {ListBrowserRole::Time, "03:25"},
                    {ListBrowserRole::Size, "24 MB"}};
        row.size = QSize(1200, 50);
        row.texts = [type](const QRect &r) {
            const auto g = ListBrowserDelegate::Layout(r, iSideMenu_Browser, type, true);
            return QList<QRect>{g.title, g.colA};
        };
        row.icons = [type](const QRect &r) {
            const auto g = ListBrowserDelegate::Layout(r, iSideMenu_Browser, type, true);
            return QList<QRect>{g.play, g.menu};
        };
        return row;
    };
    const int file = iFolderType_Mask_Song | iFolderType_Mask_Sub | 0x08;

    Row setup;
    setup.delegate = [] { return new ListSetupDelegate; };
    setup.data = {{Qt::UserRole + 1, 0}, {Qt::UserRole + 2, "Gapless Play"}, {Qt::UserRole + 3, "On"}};
    setup.size = QSize(800, 50);
    // The label passed here repeats the one in the data; change both together. This row sets no
    // icons.
    setup.texts = [](const QRect &r) { return QList<QRect>{ListSetupDelegate::LabelRect(r, 0, "Gapless Play")}; };

    Row tracks;
    tracks.delegate = [] { return new ListTracksDelegate; };
    tracks.data = {{ListTracksRole::Title, "Autumn Lines"},
                   {ListTracksRole::Time, "03:25"},
                   {ListTracksRole::Artist, "Ada Quartet"}};
    tracks.size = QSize(1200, 50);
    tracks.texts = [](const QRect &r) {
        const auto g = ListTracksDelegate::Layout(r);
        return QList<QRect>{g.title, g.artist};
    };
    tracks.icons = [](const QRect &r) {
        const auto g = ListTracksDelegate::Layout(r);
        return QList<QRect>{g.play, g.menu};
    };

    Row searchTrack;
    searchTrack.delegate = [] { return new SearchTrackDelegate; };
    searchTrack.data = {{SearchTrack::iSearchRole_Title, "Night Walk"}, {SearchTrack::iSearchRole_Artist, "Ada"}};
    searchTrack.size = QSize(1200, 50);
    searchTrack.texts = [](const QRect &r) { return QList<QRect>{SearchTrackDelegate::Layout(r).columns.at(0)}; };
    searchTrack.icons = [](const QRect &r) {
        const auto g = SearchTrackDelegate::Layout(r);
        return QList<QRect>{g.play, g.menu};
    };

    Row searchCategory;
    searchCategory.delegate = [] { return new SearchCategoryDelegate; };
    searchCategory.data = {{SearchCategory::iSearchRole_Title, "Autumn Lines"},
                           {SearchCategory::iSearchRole_Subtitle, "Ada Quartet"}};
    searchCategory.size = QSize(600, 60);
    searchCategory.texts = [](const QRect &r) {
        const auto g = SearchCategoryDelegate::Layout(r);
        return QList<QRect>{g.title, g.subtitle};
    };

    Row service;
    service.delegate = [] { return new IconServiceDelegate; };
    service.data = {{IconServiceRole::Title, "Analog In"}, {IconServiceRole::Subtitle, "Line"}};
    service.size = QSize(170, 200);
    service.mode = QListView::IconMode;
    service.texts = [](const QRect &r) {
        const auto g = IconServiceDelegate::Layout(r, -1);
        return QList<QRect>{g.title};
    };

    Row album;
    album.delegate = [] { return new IconTracksDelegate; };
    album.data = {{IconTracks::iIconTracksRole_Title, "Autumn Lines"},
                  {IconTracks::iIconTracksRole_Subtitle, "Ada Quartet"},
                  {IconTracks::iIconTracksRole_Count, "12"}};
    album.size = QSize(170, 220);
    album.mode = QListView::IconMode;
    album.texts = [](const QRect &r) {
        // The count has to match the Count role above, since Layout is given the text to work out
        // its rect.
        const auto g = IconTracksDelegate::Layout(r, "12");
        return QList<QRect>{g.title, g.subtitle, g.count};
    };

    Row queue;
    queue.delegate = [] {
        auto *delegate = new QueueTrackDelegate;
        delegate->SetSource("Music DB");
        return delegate;
    };
    queue.data = {{QueueTrackRole::Top, "Song 1"}, {QueueTrackRole::Time, "01:00"}, {QueueTrackRole::Bot, "Artist"}};
    queue.size = QSize(700, 50);
    queue.texts = [](const QRect &r) {
        const auto g = QueueTrackDelegate::Layout(r);
        return QList<QRect>{g.top, g.bottom};
    };
    queue.icons = [](const QRect &r) {
        const auto g = QueueTrackDelegate::Layout(r);
        return QList<QRect>{g.icon, g.menu};
    };

    // Its rows' content is live editors laid over them; the delegate lays
    // the marks under them.
    Row device;
    device.delegate = [] { return new ListDeviceDelegate; };
    device.data = {{Qt::UserRole + 2, "Living room"}};
    device.size = QSize(900, 80);
    // An empty list rather than an unset function, which would throw when called. With nothing to
    // measure, worst stays at 21 and the text check passes, so for this row selectedRowReads only
    // checks that a ground is shown.
    device.texts = [](const QRect &) { return QList<QRect>(); };

    const QList<QPair<QString, Row>> rows = {{"browser, folder or file", browser(file)},
                                             {"browser, file the library knows", browser(file | iFolderType_Mask_Scan)},
                                             {"setup", setup},
                                             {"track list", tracks},
                                             {"search, track", searchTrack},
                                             {"search, album", searchCategory},
                                             {"service tile", service},
                                             {"album tile", album},
                                             {"queue", queue},
                                             {"device", device}};
    return rows;
}

void TestRowDelegate::selectedRowReads_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<bool>("focused");
    for (const auto &row : EveryDelegate()) {
        // Two cases per row, so the ten rows give twenty. The values must follow the order of the
        // columns above.
        QTest::newRow(qPrintable(row.first + ", focused")) << row.second << true;
        QTest::newRow(qPrintable(row.first + ", focus elsewhere")) << row.second << false;
    }
}

// A selected row's text stands out from its ground by at least 4.5:1 (WCAG
// 2.1, SC 1.4.3) and its icons by at least 3:1 (SC 1.4.11), whether its list
// has the focus or not, for every delegate.
void TestRowDelegate::selectedRowReads()
{
    QFETCH(Row, row);
    QFETCH(bool, focused);
    QWidget window;
    auto *view = new QListView(&window);
    auto *other = new QListView(&window);
    // setItemDelegate doesn't take ownership, so the test frees the delegate itself.
    std::unique_ptr<QAbstractItemDelegate> delegate(row.delegate());
    QStandardItemModel model;
    FillTwoRows(model, row);
    view->setViewMode(row.mode);
    // An empty size means no grid, which leaves list rows to the view's own layout.
    view->setGridSize(row.mode == QListView::IconMode ? row.size : QSize());
    view->setItemDelegate(delegate.get());
    view->setModel(&model);
    // The width leaves room for one tile only: a 170 wide tile gets a 210 wide view, so the second
    // one wraps below the first. Three heights then hold both rows without scrolling.
    view->setGeometry(0, 0, row.size.width() + 40, row.size.height() * 3);
    other->setGeometry(0, row.size.height() * 3, 100, 40);
    window.resize(row.size.width() + 40, row.size.height() * 3 + 40);
    window.show();
    window.activateWindow();
    // hasFocus can only become true in the active window, so this wait has to come before the
    // focus check.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (focused ? view : other)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY((focused ? view : other)->hasFocus());
    const QModelIndex index = model.index(0, 0);
    // Makes the row current as well as selected, once the focus has settled, so that the grab
    // shows the state under test.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);

    const QImage image = view->viewport()->grab().toImage();
    const QRect rect = view->visualRect(index);
    QVERIFY(rect.isValid());
    // An empty corner of the row.
    const QRgb ground = image.pixel(QPoint(rect.left() + 3, rect.bottom() - 3) * image.devicePixelRatio());
    // A white corner means that no selection ground was painted. Without this check, dark text on
    // a plain white row would pass the contrast test although the row isn't marked at all.
    QVERIFY2(ground != qRgb(255, 255, 255), "the selected row shows no ground");
    double worst = 21;
    QString what;
    for (const QRect &text : row.texts(rect))
        Worst(image, text, ground, &worst, &what);
    QVERIFY2(worst >= 4.5, qPrintable("text " + what));
    // Tests whether the function is set, not whether it returns any rects.
    if (row.icons) {
        worst = 21;
        for (const QRect &icon : row.icons(rect))
            Worst(image, icon, ground, &worst, &what);
        QVERIFY2(worst >= 3, qPrintable("icon " + what));
    }
}

void TestRowDelegate::selectedTrackReads_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("focused") << true;
    QTest::newRow("focus elsewhere") << false;
}

// The album page's track table: its marked row reads as any list's.
void TestRowDelegate::selectedTrackReads()
{
    QFETCH(bool, focused);
    QWidget window;
    auto *table = new TableTracks(&window);
    auto *other = new QListView(&window);
    CJsonNode node;
    QVERIFY(node.SetContent(R"({"id":"42","title":"So What","time":"545","Artist":"Miles Davis"})"));
    table->SetNodeList({node, node}, 0);
    table->setGeometry(0, 0, 1200, 300);
    other->setGeometry(0, 300, 100, 40);
    window.resize(1200, 340);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableView *view = table->GetTableView();
    // Polls, so the test holds whether the rows arrive at once or later through the event loop.
    // The indexes used below need them to be there.
    QTRY_VERIFY(view->model()->rowCount() == 2);
    (focused ? static_cast<QWidget *>(view) : other)->setFocus(Qt::TabFocusReason);
    // The cast gives both branches a common type, as neither view pointer converts to the other.
    QTRY_VERIFY((focused ? static_cast<QWidget *>(view) : other)->hasFocus());
    // Rows widens the selection from the title cell to the whole row; the Play and Menu cells
    // measured below must be marked too.
    view->selectionModel()->setCurrentIndex(view->model()->index(0, TableTracks::iTableTracks_Title),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    const QImage image = view->viewport()->grab().toImage();
    const QRect title = view->visualRect(view->model()->index(0, TableTracks::iTableTracks_Title));
    // Sampled once in the title cell and used for the icon cells as well, so the icons are judged
    // against the title's ground.
    const QRgb ground = image.pixel(QPoint(title.right() - 3, title.bottom() - 3) * image.devicePixelRatio());
    QVERIFY2(ground != qRgb(255, 255, 255), "the selected row shows no ground");
    double worst = 21;
    QString what;
    Worst(image, title, ground, &worst, &what);
    QVERIFY2(worst >= 4.5, qPrintable("text " + what));
    worst = 21;
    for (int column : {TableTracks::iTableTracks_Play, TableTracks::iTableTracks_Menu}) {
        const QModelIndex cell = view->model()->index(0, column);
        // Narrows the cell to the image's rect, so that the rest of the cell doesn't count as
        // icon.
        Worst(image, TableTracksDelegate::ImageRect(column, view->visualRect(cell)), ground, &worst, &what);
    }
    QVERIFY2(worst >= 3, qPrintable("icon " + what));
}

void TestRowDelegate::onlyFocusedListLooksFocused_data()
{
    // No focused column here: each case shows both states side by side.
    QTest::addColumn<Row>("row");
    for (const auto &row : EveryDelegate())
        QTest::newRow(qPrintable(row.first)) << row.second;
}

// Two lists of the same rows, each with its first row marked, one with the
// focus: only that one is ringed (3:1 around the row), and the other's
// marked row lies on another ground, so one list looks like it has the keys.
void TestRowDelegate::onlyFocusedListLooksFocused()
{
    QFETCH(Row, row);
    QWidget window;
    std::unique_ptr<QAbstractItemDelegate> delegate(row.delegate());
    QStandardItemModel model;
    FillTwoRows(model, row);
    QListView *views[2];
    for (int i = 0; i < 2; ++i) {
        views[i] = new QListView(&window);
        views[i]->setViewMode(row.mode);
        views[i]->setGridSize(row.mode == QListView::IconMode ? row.size : QSize());
        // Both views share one delegate and one model, so any difference in the picture comes from
        // the view's state. The selection is not shared, since setModel gives each view its own
        // selection model.
        views[i]->setItemDelegate(delegate.get());
        views[i]->setModel(&model);
        // Stacks the views: with 50 high rows the second starts at y = 150 and the window is 300
        // high.
        views[i]->setGeometry(0, i * row.size.height() * 3, row.size.width() + 40, row.size.height() * 3);
        views[i]->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
    }
    window.resize(row.size.width() + 40, row.size.height() * 6);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    views[0]->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(views[0]->hasFocus());

    QRgb grounds[2];
    int ringed[2];
    // Edge pixels counted per row. It restarts for each view and the last value serves both
    // checks, which works because the views have equal sizes and the same rows.
    int edge = 0;
    for (int i = 0; i < 2; ++i) {
        const QImage image = views[i]->viewport()->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect rect = views[i]->visualRect(model.index(0, 0));
        // Each list is compared with its own ground, as the two are expected to differ.
        grounds[i] = image.pixel(QPoint(rect.left() + 3, rect.bottom() - 3) * scale);
        // The row's outermost pixels, all round.
        ringed[i] = 0;
        edge = 0;
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y : {rect.top(), rect.bottom()}) {
                ++edge;
                // The comparison adds 1 or 0, so this counts the edge pixels that reach 3:1.
                ringed[i] += TestUtil::ContrastRatio(image.pixel(QPoint(x, y) * scale), grounds[i]) >= 3;
            }
        // Starts below the top row and stops above the bottom one, so the corners aren't counted
        // twice. A 100 by 50 rect gives 200 + 96 = 296 pixels.
        for (int y = rect.top() + 1; y < rect.bottom(); ++y)
            for (int x : {rect.left(), rect.right()}) {
                ++edge;
                ringed[i] += TestUtil::ContrastRatio(image.pixel(QPoint(x, y) * scale), grounds[i]) >= 3;
            }
    }
    // A tenth of the edge may miss the mark on either side, in integer arithmetic: of 296 pixels
    // the focused row needs at least 266, and the unfocused one may have at most 29.
    QVERIFY2(ringed[0] >= edge * 9 / 10, qPrintable(QString("focused: %1 of %2").arg(ringed[0]).arg(edge)));
    QVERIFY2(ringed[1] <= edge / 10, qPrintable(QString("unfocused: %1 of %2").arg(ringed[1]).arg(edge)));
    QVERIFY2(grounds[1] != qRgb(255, 255, 255), "the unfocused list's marked row shows no ground");
    // If the grounds are equal, the message names the colour they share.
    QVERIFY2(grounds[0] != grounds[1], qPrintable(QColor(grounds[0]).name()));
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestRowDelegate)
#include "tst_rowdelegate.moc"
