// View fills: IconTracks and TableTracks against a bare QListView or
// QTableView with a QStandardItemModel holding the same roles or columns.
// Usage: bench_views icon|bareicon|table|baretable ROWS
// Prints the fill time (every row in, first layout done) and the peak RSS it
// added; for the tables also a walk that reads the cells a page reads of
// every row (id, cover, count, title, artist, disc, index, album and artist id).
#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QWindow>

#include "BenchUtil.h"
#include "manager/BaseManager.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/TableTracks.h"

namespace {

// Shows the widget at a fixed size and pumps events until its window is exposed. main calls this
// before it takes the first memory reading, so creating and first painting the empty window is not
// charged to the fill.
void Settle(QWidget *widget)
{
    widget->resize(1200, 800);
    widget->show();
    // windowHandle() is null until the native window exists, hence the test before isExposed().
    // The loop gives up after 100 turns of at most 10 ms each, so a platform that never exposes
    // the window cannot hang the run.
    for (int i = 0; i < 100 && !(widget->windowHandle() && widget->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

// Builds one list entry with the roles set on a single item. The item has no owner until appendRow
// hands it to the model. An id that is not a number becomes 0, as toInt() does for such text.
QStandardItem *IconItem(const CJsonNode &node, int rowIndex)
{
    QStandardItem *item = new QStandardItem;
    QString cdNumber;
    item->setData(node.GetString("id").toInt(), IconTracks::iIconTracksRole_ID);
    item->setData(node.GetString("count"), IconTracks::iIconTracksRole_Count);
    item->setData(node.GetString("favorite"), IconTracks::iIconTracksRole_Favorite);
    item->setData(node.GetString("rating"), IconTracks::iIconTracksRole_Rating);
    item->setData(node.GetString("title"), IconTracks::iIconTracksRole_Title);
    item->setData(node.GetString("subtitle"), IconTracks::iIconTracksRole_Subtitle);
    // The two-argument GetString tells whether the node has the value, so a missing disc number is
    // stored as the text "-1" and not as an empty string.
    item->setData(node.GetString("CdNumber", cdNumber) ? cdNumber : QString("-1"),
                  IconTracks::iIconTracksRole_CdNumber);
    item->setData(rowIndex, IconTracks::iIconTracksRole_Index);
    item->setData(false, IconTracks::iIconTracksRole_Select);
    return item;
}

// Builds one row with a cell for every column, so a cell's place in the list is its column number.
// Columns that are not set below keep an empty item. The model takes the cells over in appendRow.
QList<QStandardItem *> TableRow(const CJsonNode &node, int rowIndex)
{
    QList<QStandardItem *> cells;
    for (int column = 0; column < TableTracks::iTableTracks_Max; ++column)
        cells << new QStandardItem;
    // The cells must all exist before this is used, as it indexes the list by column. It writes
    // the display role, which is also the role that model->data() reads by default in the walk of
    // main.
    auto set = [&cells](int column, const QVariant &value) { cells[column]->setData(value, Qt::DisplayRole); };
    set(TableTracks::iTableTracks_ID, node.GetString("id").toInt());
    set(TableTracks::iTableTracks_Select, false);
    set(TableTracks::iTableTracks_Title, node.GetString("title"));
    set(TableTracks::iTableTracks_Favorite, node.GetString("favorite"));
    set(TableTracks::iTableTracks_Rating, node.GetString("rating"));
    set(TableTracks::iTableTracks_Time, UtilQuillmer::TimeToString(node.GetInt("time")));
    // Columns whose text is copied from the node unchanged; those that need converting or a
    // fallback are set one by one around this table.
    const struct
    {
        int column;
        const char *key;
    } texts[] = {
        {TableTracks::iTableTracks_Artist, "Artist"},     {TableTracks::iTableTracks_Album, "Album"},
        {TableTracks::iTableTracks_Genre, "Genre"},       {TableTracks::iTableTracks_AlbumArtist, "AlbumArtist"},
        {TableTracks::iTableTracks_Composer, "Composer"}, {TableTracks::iTableTracks_Year, "Year"},
        {TableTracks::iTableTracks_Mood, "Mood"},         {TableTracks::iTableTracks_Tempo, "Tempo"},
        {TableTracks::iTableTracks_TrackCount, "count"},  {TableTracks::iTableTracks_AlbumID, "AlbumID"},
        {TableTracks::iTableTracks_ArtistID, "ArtistID"}};
    for (const auto &text : texts)
        set(text.column, node.GetString(text.key));
    set(TableTracks::iTableTracks_Format, UtilQuillmer::GetFileSuffix(node.GetString("Format")));
    set(TableTracks::iTableTracks_SampleRate, UtilQuillmer::FormatSampleRate(node.GetString("samplerate")));
    set(TableTracks::iTableTracks_Bitrate, UtilQuillmer::FormatBitrate(node.GetString("Bitrate")));
    QString cdNumber;
    set(TableTracks::iTableTracks_CdNumber, node.GetString("CdNumber", cdNumber) ? cdNumber : QString("-1"));
    set(TableTracks::iTableTracks_Index, rowIndex);
    set(TableTracks::iTableTracks_Menu, false);
    return cells;
}

} // namespace

// Parses the reply, builds the chosen view, fills it under the clock and prints the figures. The
// exit code is 2 for an unknown kind, 1 when the row count does not match the list, and 0
// otherwise.
int main(int argc, char *argv[])
{
    // Must be set before QApplication is constructed, because the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? argv[1] : "icon";
    const int rows = argc > 2 ? atoi(argv[2]) : 20000;

    CJsonNode reply;
    QString errMsg;
    BaseManager::ParseReply(QString::fromUtf8(BenchUtil::ResultReply(rows)), reply, errMsg);
    // The fill lambdas capture this list by reference, so it has to outlive the call to fill().
    // Parsing is finished before the timer starts and is not part of the result.
    const QList<CJsonNode> list = BaseManager::NodeList(reply);

    QWidget *widget = nullptr;
    // fill and count hide the differences between the four kinds, so the measuring code below is
    // the same for all of them.
    std::function<void()> fill;
    std::function<int()> count;
    QStandardItemModel *bareModel = nullptr;

    if (kind == "icon") {
        IconTracks *view = new IconTracks;
        widget = view;
        fill = [view, &list]() { view->SetNodeList(list, IconTracks::iIconTracksType_MusicDB); };
        count = [view]() { return view->BuiltRows()->rowCount(); };
    } else if (kind == "table") {
        TableTracks *view = new TableTracks;
        widget = view;
        fill = [view, &list]() { view->SetNodeList(list, 0); };
        count = [view]() { return view->BuiltRows()->rowCount(); };
    } else if (kind == "bareicon") {
        QListView *view = new QListView;
        // The view is the model's parent and so its owner; setModel alone would not take
        // ownership.
        bareModel = new QStandardItemModel(view);
        view->setModel(bareModel);
        view->setResizeMode(QListView::Adjust);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setViewMode(QListView::IconMode);
        view->setGridSize(QSize(170, 200));
        widget = view;
        fill = [bareModel, &list]() {
            int rowIndex = 0;
            for (const CJsonNode &node : list)
                bareModel->appendRow(IconItem(node, rowIndex++));
        };
    } else if (kind == "baretable") {
        QTableView *view = new QTableView;
        // All columns exist from the start with no rows, matching the number of cells that
        // TableRow returns.
        bareModel = new QStandardItemModel(0, TableTracks::iTableTracks_Max, view);
        view->setModel(bareModel);
        view->verticalHeader()->setDefaultSectionSize(30);
        widget = view;
        fill = [bareModel, &list]() {
            int rowIndex = 0;
            for (const CJsonNode &node : list)
                bareModel->appendRow(TableRow(node, rowIndex++));
        };
    } else {
        std::fprintf(stderr, "unknown kind %s\n", qPrintable(kind));
        return 2;
    }
    // Both bare kinds count through their model; the other two have already set a count that asks
    // the view.
    if (bareModel)
        count = [bareModel]() { return bareModel->rowCount(); };

    Settle(widget);
    // This is the current size before the fill, while the later VmHWM is the highest size the
    // process has reached. The high-water mark also catches memory that was freed again before the
    // fill ended.
    const long rssBefore = BenchUtil::StatusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    fill();
    // Runs the layout work that the fill has queued, so it falls inside the measured time.
    QCoreApplication::processEvents();
    // A view builds a long list's rows over several turns.
    while (count() < list.size() && timer.elapsed() < 120000)
        QCoreApplication::processEvents();
    // Nanoseconds to milliseconds with the fraction kept: 12500000 ns gives 12.5.
    const double ms = timer.nsecsElapsed() / 1e6;
    const long peak = BenchUtil::StatusKb("VmHWM");
    // A list holds at most kMaxRows of the reply's rows.
    if (count() != list.size()) {
        // A fill that did not finish within the 120 seconds also ends here, and no figures are
        // printed for it.
        std::fprintf(stderr, "%s filled %d of %d rows\n", qPrintable(kind), count(), list.size());
        return 1;
    }
    // Integer division cuts the row count to thousands: 20000 rows of kind icon give
    // "fill_icon_20k", while 1999 rows give "1k".
    const QString tag = QString("fill_%1_%2k").arg(kind).arg(rows / 1000);
    BenchUtil::Print(tag + "_ms", ms);
    // The readings are in kB, so a growth of 20480 prints as 20 MB. A negative difference is shown
    // as 0.
    BenchUtil::Print(tag + "_peak_rss_mb", qMax(0L, peak - rssBefore) / 1024.0);
    // Stays null for the two icon kinds, which skips the walk. The cast below is valid because
    // kind "table" is the branch that put a TableTracks into widget.
    QStandardItemModel *model = nullptr;
    if (kind == "table")
        model = static_cast<TableTracks *>(widget)->BuiltRows();
    else if (kind == "baretable")
        model = bareModel;
    if (model) {
        const int columns[] = {
            TableTracks::iTableTracks_ID,    TableTracks::iTableTracks_CoverArt, TableTracks::iTableTracks_TrackCount,
            TableTracks::iTableTracks_Title, TableTracks::iTableTracks_Artist,   TableTracks::iTableTracks_CdNumber,
            TableTracks::iTableTracks_Index, TableTracks::iTableTracks_AlbumID,  TableTracks::iTableTracks_ArtistID};
        qint64 sum = 0;
        // Restarts the clock for the walk; the fill time has already been taken into ms.
        timer.start();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column : columns)
                sum += model->data(model->index(row, column)).toString().size();
        }
        BenchUtil::Print(tag + "_walk_ms", timer.nsecsElapsed() / 1e6);
        // Sizes are not negative, so this does not trigger; testing the sum gives the reads a
        // visible use, so they cannot be optimized away.
        if (sum < 0)
            return 1;
    }
    // _Exit does not flush the stdio buffers, so figures still waiting there would be lost without
    // this.
    std::fflush(stdout);
    // Tearing down 200k rows says nothing about the fill.
    std::_Exit(0);
}
