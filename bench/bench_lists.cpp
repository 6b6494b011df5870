// The window's thread while a long list fills a menu or is emptied: the
// longest gap of its event loop (a probe asks every 5 ms).
// Usage: bench_lists classify ROWS   the three filter menus answered with ROWS
//                                    rows each: lists_classify_gap_ms and
//                                    lists_classify_entries (every entry made)
//        bench_lists clear ROWS      an album grid of ROWS rows emptied:
//                                    lists_clear_gap_ms
//        bench_lists free ROWS       the same grid freed with its page:
//                                    lists_free_gap_ms
//        bench_lists table ROWS      the album table of ROWS rows emptied:
//                                    lists_table_clear_gap_ms
//        bench_lists page ROWS [table]  a Music DB page of ROWS albums ("All")
//                                    in its grid (or table) ended, as the
//                                    history ends a page at Home:
//                                    lists_page_free_gap_ms (_table_) and
//                                    the program's peak memory
// Each gap runs until the loop has been idle for a second, so work left for
// later turns or a worker is counted too.
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QWindow>

#include "BenchUtil.h"
#include "manager/BaseManager.h"
#include "manager/MusicDBManager.h"
#include "manager/MusicDBTypes.h"
#include "support/TestMusicDB.h"
#include "support/TestUtil.h"
#include "util/SettingIO.h"
#include "widget/MusicDBWindow.h"
#include "support/TestDevice.h"
#include "util/WorkerPool.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formTop/FormClassify.h"

namespace {

// As many rows of the classify query as asked for, however few it asked.
QByteArray ClassifyReply(int rows)
{
    QByteArray out = "{\"success\":true,\"msg\":\"\",\"Result\":[";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        out += (i ? ",{\"id\":\"" : "{\"id\":\"") + n + "\",\"name\":\"Name " + n + "\",\"cnt\":\""
               + QByteArray::number(rows - i) + "\"}";
    }
    return out + "]}";
}

// Album rows of the program's own album query.
QByteArray AlbumReply(int rows)
{
    QByteArray out = "{\"success\":true,\"msg\":\"\",\"Result\":[";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        out += (i ? ",{\"id\":\"" : "{\"id\":\"") + n + "\",\"title\":\"Album title number " + n
               + "\",\"subtitle\":\"Artist of album " + n + "\",\"favorite\":\"" + QByteArray::number(i % 2)
               + "\",\"rating\":\"" + QByteArray::number(i % 6) + "\",\"count\":\"" + QByteArray::number(1 + i % 20)
               + "\"}";
    }
    return out + "]}";
}

// Turns the loop until it has had nothing to do for a second.
void Drain()
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (WorkerPool::Busy())
            idle.restart();
        QThread::msleep(1);
    }
}

int MenuEntries(FormClassify *form)
{
    int entries = 0;
    for (QAction *action : form->GetClassifyMenu()->actions())
        if (action->menu())
            entries += action->menu()->actions().size();
    return entries;
}

int Classify(int rows)
{
    TestDevice device;
    device.SetReply("Query", ClassifyReply(rows));
    MusicDBManager manager(nullptr);
    manager.SetAddr(device.Addr());
    FormClassify form;
    // As the page does with each answer.
    QObject::connect(&manager, &MusicDBManager::SigRespClassifyArtist, &form, [&form](QList<CJsonNode> list) {
        form.ClearArtistMenu();
        form.SetArtistMenu(list);
    });
    QObject::connect(&manager, &MusicDBManager::SigRespClassifyGenre, &form, [&form](QList<CJsonNode> list) {
        form.ClearGenreMenu();
        form.SetGenreMenu(list);
    });
    QObject::connect(&manager, &MusicDBManager::SigRespClassifyComposer, &form, [&form](QList<CJsonNode> list) {
        form.ClearComposerMenu();
        form.SetComposerMenu(list);
    });
    const int before = MenuEntries(&form);
    BenchUtil::LoopProbe probe;
    probe.Start();
    manager.RequestClassifyList(iClassifyType_Artist);
    manager.RequestClassifyList(iClassifyType_Genre);
    manager.RequestClassifyList(iClassifyType_Composer);
    Drain();
    BenchUtil::Print("lists_classify_gap_ms", probe.Stop());
    BenchUtil::Print("lists_classify_entries", MenuEntries(&form) - before);
    return 0;
}

template <class View>
int Empty(int rows, bool freeView, const char *name)
{
    View *view = new View;
    view->resize(1200, 800);
    view->show();
    for (int i = 0; i < 100 && !(view->windowHandle() && view->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    {
        // The rows share the parsed reply's tree, as a page's list does.
        CJsonNode reply;
        QString errMsg;
        BaseManager::ParseReply(QString::fromUtf8(AlbumReply(rows)), reply, errMsg);
        view->SetNodeList(BaseManager::NodeList(reply), IconTracks::iIconTracksType_MusicDB);
    }
    while (view->PendingRows() > 0)
        QCoreApplication::processEvents();
    Drain();
    if (view->BuiltRows()->rowCount() != rows) {
        std::fprintf(stderr, "built %d of %d rows\n", view->BuiltRows()->rowCount(), rows);
        return 1;
    }
    BenchUtil::LoopProbe probe;
    probe.Start();
    QTimer::singleShot(20, view, [&view, freeView]() {
        if (freeView) {
            delete view;
            view = nullptr;
        } else {
            view->ClearNodeList();
        }
    });
    Drain();
    BenchUtil::Print(name, probe.Stop());
    delete view;
    return 0;
}

// A page of every album of the device's listing, ended once its rows are in.
int EndPage(int rows, bool table)
{
    {
        SettingIO settings;
        settings.beginGroup("MusicDB");
        settings.setValue("limit_count", -1);
        settings.setValue("resize_item_value", table ? 60 : 200);
        settings.endGroup();
    }
    TestDevice device;
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    device.SetReply("Query", TestMusicDB::AlbumListing(rows));
    MusicDBWindow *page = new MusicDBWindow(nullptr, device.Addr(), 7);
    page->resize(1200, 800);
    page->show();
    for (int i = 0; i < 100 && !(page->windowHandle() && page->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    page->SetCategoryPage(iMusicDBMode_Category, iCategory_Album);
    page->RequestCategory(-1, -1);
    const auto built = [page]() {
        return page->IsTableMode() ? page->GetTableTracks()->BuiltRows()->rowCount()
                                   : page->GetIconTracks()->BuiltRows()->rowCount();
    };
    QElapsedTimer clock;
    clock.start();
    while (built() < rows && clock.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Drain();
    if (built() != rows || page->IsTableMode() != table) {
        std::fprintf(stderr, "built %d of %d rows\n", built(), rows);
        return 1;
    }
    BenchUtil::LoopProbe probe;
    probe.Start();
    QTimer::singleShot(20, [&page]() {
        delete page;
        page = nullptr;
    });
    Drain();
    BenchUtil::Print(table ? "lists_page_table_free_gap_ms" : "lists_page_free_gap_ms", probe.Stop());
    BenchUtil::Print(table ? "lists_page_table_free_busy_ms" : "lists_page_free_busy_ms", probe.LongestBusy());
    BenchUtil::Print(table ? "lists_page_table_peak_mb" : "lists_page_peak_mb", BenchUtil::StatusKb("VmHWM") / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestUtil::IsolateStandardPaths();
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? argv[1] : "classify";
    const int rows = argc > 2 ? atoi(argv[2]) : 163680;
    if (kind == "classify")
        return Classify(rows);
    if (kind == "clear")
        return Empty<IconTracks>(rows, false, "lists_clear_gap_ms");
    if (kind == "free")
        return Empty<IconTracks>(rows, true, "lists_free_gap_ms");
    if (kind == "table")
        return Empty<TableTracks>(rows, false, "lists_table_clear_gap_ms");
    if (kind == "page")
        return EndPage(rows, argc > 3 && QString(argv[3]) == "table");
    std::fprintf(stderr, "usage: bench_lists classify|clear|free|table|page ROWS [table]\n");
    return 2;
}
