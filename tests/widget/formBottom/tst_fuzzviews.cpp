// Rows of random shape into every item view and pane that shows device data:
// pages of odd nodes, answers written back from inside the requests (some
// clearing the list as they do), selection, scrolling and painting.
#include <QtTest>
#include <QListView>
#include <QScrollBar>
#include <QTableView>

#include "support/DialogStandIn.h"
#include "support/FuzzInput.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formBottom/ListDevice.h"
#include "widget/formBottom/ListSetup.h"
#include "widget/formBottom/ListTracks.h"
#include "widget/formBottom/QueueTrack.h"
#include "widget/formBottom/SearchCategory.h"
#include "widget/formBottom/SearchTrack.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formTop/FormClassify.h"
#include "widget/formTop/FormCoverArt.h"
#include "widget/formTop/FormTitle.h"
#include "widget/formTop/InfoHome.h"
#include "widget/formTop/InfoTracks.h"

namespace {

// What a page writes back into a row: a cover path, a count, junk.
QVariant Answer(FuzzInput &in)
{
    switch (in.Int(0, 3)) {
    case 0:
        return in.Text(60);
    case 1:
        return in.Int(-5, 100000);
    case 2:
        return QVariant();
    default:
        return QString(":/resource/playlist-img160-albumart-h.png");
    }
}

// What holds after every step: no more rows than nodes (a node may make
// no row). The select map is not checked: the answers written back may
// land on a row's index field itself.
void CheckConsistent(const ItemViewBase &view)
{
    QVERIFY2(view.BuiltRows()->rowCount() <= view.GetNodeList().size(), view.metaObject()->className());
}

// Everything a user and a page do with a view, in random order.
void Exercise(FuzzInput &in, ItemViewBase &view, const std::function<void(QList<CJsonNode>)> &setNodeList)
{
    view.resize(in.Int(1, 1400), in.Int(1, 900));
    view.show();
    for (int step = 0; step < 30; ++step) {
        switch (in.Int(0, 7)) {
        case 0:
        case 1:
            setNodeList(in.Rows(in.Chance(90) ? in.Int(0, 40) : in.Int(200, 600)));
            break;
        case 2:
            view.ClearNodeList();
            QCOMPARE(view.BuiltRows()->rowCount(), 0);
            QVERIFY(view.GetNodeList().isEmpty() && view.GetSelectMap().isEmpty());
            break;
        case 3:
            view.SelectAll();
            break;
        case 4:
            view.ClearAll();
            break;
        case 5: {
            QStandardItemModel *model = view.BuiltRows();
            const int rows = model->rowCount();
            view.SlotSelectCheck(model->index(in.Int(-2, rows + 2), in.Int(-1, model->columnCount())));
            const int row = in.Int(-2, rows + 2);
            const int column = in.Int(-1, 30);
            // An answer for a row or column that is not there writes nothing.
            const bool there = row >= 0 && row < model->rowCount() && column >= 0 && column < model->columnCount();
            if (view.SetRowData(row, column, Qt::UserRole + in.Int(0, 30), Answer(in)))
                QVERIFY2(there, view.metaObject()->className());
            break;
        }
        case 6: {
            QScrollBar *bar = view.GetListView() ? view.GetListView()->verticalScrollBar() : nullptr;
            if (!bar)
                bar = view.findChild<QTableView *>() ? view.findChild<QTableView *>()->verticalScrollBar() : nullptr;
            if (bar)
                bar->setValue(in.Int(bar->minimum(), bar->maximum()));
            view.SlotScrollReleased();
            break;
        }
        default:
            view.grab();
            break;
        }
        CheckConsistent(view);
    }
    view.grab();
}

// Answers a view's requests from inside the emit, now and then clearing the
// list the way a page that reloads does.
template <class View, class Owner, typename... Args>
void AnswerRequests(FuzzInput &in, View &view, void (Owner::*signal)(Args...))
{
    QObject::connect(&view, signal, &view, [&in, &view](Args... args) {
        const auto first = std::get<0>(std::forward_as_tuple(args...));
        if (in.Chance(3))
            view.ClearNodeList();
        if constexpr (std::is_same_v<std::decay_t<decltype(first)>, QModelIndex>)
            view.SetRowData(first, Qt::UserRole + in.Int(0, 12), Answer(in));
        else
            view.SetRowData(in.Int(-1, view.BuiltRows()->rowCount()), 0, Qt::UserRole + in.Int(0, 12), Answer(in));
    });
}

} // namespace

class TestFuzzViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void itemViews();
    void queue();
    void otherViews();
    void panes();
};

void TestFuzzViews::itemViews()
{
    FuzzInput in(0x71e0);
    for (int round = 0; round < 2; ++round) {
        {
            ListTracks view;
            AnswerRequests(in, view, &ListTracks::SigReqCoverArt);
            Exercise(in, view, [&](QList<CJsonNode> rows) {
                view.SetNodeList(rows, in.Chance(80) ? iSideMenu_AudioCD + in.Int(0, 1) : in.Int(-1, 300));
            });
        }
        {
            IconTracks view;
            AnswerRequests(in, view, &IconTracks::SigReqCoverArt);
            AnswerRequests(in, view, &IconTracks::SigReqCount);
            Exercise(in, view, [&](QList<CJsonNode> rows) { view.SetNodeList(rows, in.Int(0x100, 0x102)); });
        }
        {
            TableTracks view;
            AnswerRequests(in, view, &TableTracks::SigReqCoverArt);
            Exercise(in, view, [&](QList<CJsonNode> rows) { view.SetNodeList(rows, in.Int(-1, 3)); });
        }
        {
            ListBrowser view;
            AnswerRequests(in, view, &ListBrowser::SigReqCoverArt);
            AnswerRequests(in, view, &ListBrowser::SigReqInfoBot);
            Exercise(in, view, [&](QList<CJsonNode> rows) {
                view.SetNodeList(rows, in.Chance(80) ? iSideMenu_Browser + in.Int(0, 1) : in.Int(-1, 30));
            });
        }
        {
            IconService view;
            Exercise(in, view, [&](QList<CJsonNode> rows) { view.SetNodeList(rows, in.Int(-1, 7)); });
        }
        {
            IconCoverArt view;
            AnswerRequests(in, view, &IconCoverArt::SigSearchCoverArt);
            Exercise(in, view, [&](QList<CJsonNode> rows) { view.SetNodeList(rows, 0); });
        }
        {
            SearchCategory view;
            AnswerRequests(in, view, &SearchCategory::SigReqCoverArt);
            Exercise(in, view, [&](QList<CJsonNode> rows) { view.SetNodeList(rows, in.Int(-1, 9)); });
        }
        {
            SearchTrack view;
            AnswerRequests(in, view, &SearchTrack::SigReqCoverArt);
            Exercise(in, view, [&](QList<CJsonNode> rows) { view.SetNodeList(rows, in.Int(-1, 9)); });
        }
    }
}

void TestFuzzViews::queue()
{
    // The queue asks the device for its pages itself; the device answers
    // pages of random shape, with indexes, totals and stamps of any kind.
    // The device's answers draw from an input of their own, so that the
    // steps stay the same whenever a reply comes (or fails on a slow run),
    // and a failure's message box is answered by the stand-in.
    TestDevice device;
    FuzzInput in(0x9e9e);
    FuzzInput replies(0x9e9f);
    DialogStandIn standIn;
    device.SetHandler("Play", "List", [&replies](const CJsonNode &) {
        FuzzInput &in = replies;
        QByteArray reply = in.Reply();
        reply.chop(1);
        return reply + ",\"Index\":" + in.Scalar() + ",\"TS\":" + in.Scalar() + ",\"Total\":" + in.Scalar() + "}";
    });
    device.SetDefaultReply("{\"success\":true}");
    static const char *const sources[] = {"Music DB", "FM Radio", "Audio CD", "Qobuz", "Unknown", ""};
    QueueTrack view(nullptr, device.Addr(), 7);
    view.resize(600, 400);
    view.show();
    for (int step = 0; step < 60; ++step) {
        switch (in.Int(0, 5)) {
        case 0:
            view.SetNodeList(in.Rows(in.Int(0, 120)), sources[in.Int(0, 5)]);
            break;
        case 1:
            view.ClearNodeList();
            break;
        case 2:
            view.SetTotal(in.Int(-1, 100000));
            view.SetIndex(in.Int(-5, 500));
            break;
        case 3:
            view.SetCurrentIndex(in.Int(-2, view.BuiltRows()->rowCount() + 2));
            break;
        case 4: {
            CJsonNode node;
            node.SetContent(QString::fromUtf8(in.Reply()));
            if (in.Chance(50))
                view.SlotRespQueueList(node);
            else
                view.SlotRespDeleteQueue(node);
            break;
        }
        default: {
            QScrollBar *bar = view.GetListView()->verticalScrollBar();
            view.SlotScrollValueChanged(bar->maximum());
            view.grab();
            break;
        }
        }
        CheckConsistent(view);
    }
}

void TestFuzzViews::otherViews()
{
    FuzzInput in(0xd0d0);
    ListDevice devices;
    ListSetup setup;
    devices.resize(800, 600);
    setup.resize(800, 600);
    devices.show();
    setup.show();
    for (int i = 0; i < 25; ++i) {
        // Each fill replaces the rows before it.
        const QList<CJsonNode> heard = in.Rows(in.Int(0, 30));
        devices.SetNodeList(heard);
        QCOMPARE(devices.BuiltRows()->rowCount(), heard.size());
        const QList<CJsonNode> menu = in.Rows(in.Int(0, 30));
        setup.SetNodeList(menu);
        QCOMPARE(setup.GetModel()->rowCount(), menu.size());
        const bool cleared = in.Chance(50);
        if (cleared)
            setup.ClearNodeListSub();
        const QList<CJsonNode> sub = in.Rows(in.Int(0, 30));
        setup.SetNodeListSub(sub);
        if (cleared)
            QVERIFY(setup.GetModelSub()->rowCount() <= sub.size());
        devices.grab();
        setup.grab();
    }
}

void TestFuzzViews::panes()
{
    FuzzInput in(0xfafa);
    FormClassify classify;
    FormCoverArt cover;
    FormTitle title;
    InfoHome home;
    InfoTracks tracks;
    for (int i = 0; i < 20; ++i) {
        classify.SetArtistMenu(in.Rows(in.Int(0, 30)));
        classify.SetGenreMenu(in.Rows(in.Int(0, 30)));
        classify.SetComposerMenu(in.Rows(in.Int(0, 30)));
        classify.SetFormatMenu(in.Rows(in.Int(0, 30)));
        classify.SetMostPlayedMenu(in.Rows(in.Int(0, 30)));
        cover.SetCoverArt(in.Text(80));
        title.SetTitle(in.Text(300));
        title.SetSubtitle(in.Text(300));
        home.SetTitle(in.Text(100));
        home.SetCnt(in.Text(20));
        home.SetAlbumCnt(in.Text(20));
        tracks.SetCoverArt(in.Text(80));
        tracks.SetTitle(in.Text(200));
        tracks.SetSubtitle(in.Text(200));
        classify.grab();
        cover.grab();
        title.grab();
        home.grab();
        tracks.grab();
        // A long device text scrolls inside its label; it never widens the pane.
        for (QWidget *pane :
             {static_cast<QWidget *>(&title), static_cast<QWidget *>(&home), static_cast<QWidget *>(&tracks)})
            QVERIFY2(pane->minimumSizeHint().width() < 2000, pane->metaObject()->className());
    }
}

QTEST_MAIN(TestFuzzViews)
#include "tst_fuzzviews.moc"
