// Requests sent while a 1,000-row album grid is scrolled down to its end in
// small steps and back up again: each row should be asked at most once.
#include <QApplication>
#include <QHash>
#include <QScrollBar>
#include <QWindow>

#include "BenchUtil.h"
#include "manager/BaseManager.h"
#include "widget/formBottom/IconTracks.h"

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = 1000;

    CJsonNode reply;
    QString errMsg;
    BaseManager::ParseReply(QString::fromUtf8(BenchUtil::ResultReply(rows)), reply, errMsg);

    IconTracks view;
    view.resize(1000, 800);
    view.show();
    for (int i = 0; i < 100 && !(view.windowHandle() && view.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QHash<int, int> covers;
    QHash<int, int> counts;
    QObject::connect(&view, &IconTracks::SigReqCoverArt,
                     [&covers](const QModelIndex &index, int) { ++covers[index.row()]; });
    QObject::connect(&view, &IconTracks::SigReqCount, [&counts](const QModelIndex &index) { ++counts[index.row()]; });
    view.SetNodeList(BaseManager::NodeList(reply), IconTracks::iIconTracksType_MusicDB);
    // The scroll goes over every row, not those of the first slice.
    view.AllRows();
    QCoreApplication::processEvents();

    QScrollBar *bar = view.GetListView()->verticalScrollBar();
    const int step = 40;
    while (bar->value() < bar->maximum())
        bar->setValue(bar->value() + step);
    while (bar->value() > bar->minimum())
        bar->setValue(bar->value() - step);

    int coverTotal = 0;
    int countTotal = 0;
    int most = 0;
    for (int n : qAsConst(covers)) {
        coverTotal += n;
        most = qMax(most, n);
    }
    for (int n : qAsConst(counts)) {
        countTotal += n;
        most = qMax(most, n);
    }
    BenchUtil::Print("scroll_cover_requests", coverTotal);
    BenchUtil::Print("scroll_count_requests", countTotal);
    BenchUtil::Print("scroll_rows_asked", covers.size());
    BenchUtil::Print("scroll_most_requests_per_row", most);
    return 0;
}
