/*
 * Fills the program's lists, forms and dialogs with made-up albums, tracks and devices and saves a
 * picture of each as a PNG under one directory. A single test slot does it all in order: it builds
 * the sample nodes, hands them to a widget, sets covers row by row and grabs the result. Nothing
 * is compared, so a pass means only that the slot ran to its end. The album and track lists are
 * shared by several widgets, and the track table is used again at the end for its menu.
 */
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTableView>
#include <QMenu>

#include "dialog/CommonDialog.h"
#include "dialog/ResizeDialog.h"
#include "dialog/VolumeDialog.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/ListDevice.h"
#include "widget/formBottom/ListSetup.h"
#include "widget/formBottom/SearchCategory.h"
#include "widget/formBottom/SearchTrack.h"
#include "widget/formBottom/TableTracks.h"
#include "widget/formTop/FormClassify.h"
#include "widget/formTop/FormCoverArt.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/FormTitle.h"
#include "widget/formTop/InfoHome.h"

// Cover spells the same directory out for itself, so the two must change together.
static QString g_dir = "/tmp/shots";

// Draws a numbered square, writes it as a JPEG and returns its path. The same number gives the
// same file again, so repeated calls just overwrite it.
static QString Cover(int i)
{
    QString path = QString("/tmp/shots/cover%1.jpg").arg(i);
    QImage img(300, 300, QImage::Format_RGB32);
    // The hue moves 47 degrees per number: 2 gives 94, and 8 would wrap from 376 to 16, which
    // keeps it inside the range fromHsv takes.
    img.fill(QColor::fromHsv((i * 47) % 360, 120, 200));
    QPainter p(&img);
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 60));
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(i));
    p.end();
    img.save(path);
    return path;
}

// The wait runs the event loop, so layout and pending updates are done before the grab. grab()
// renders the widget itself, so other windows on top don't matter.
static void Shot(QWidget *w, const QString &name)
{
    w->show();
    QTest::qWait(100);
    w->grab().save(g_dir + "/" + name + ".png");
}

// Each value goes in as text, which is why callers turn numbers into strings first.
static CJsonNode N(std::initializer_list<std::pair<const char *, QString>> kv)
{
    CJsonNode n(CJsonNode::Object);
    for (auto &p : kv)
        n.Add(p.first, p.second);
    return n;
}

class Show : public QObject
{
    Q_OBJECT
private slots:
    void all()
    {
        // Has to come before the first Cover or Shot, as saving an image doesn't create a missing
        // directory.
        QDir().mkpath(g_dir);
        QList<CJsonNode> albums;
        const char *titles[] = {"Kind of Blue", "A Love Supreme", "Blue Train", "Mingus Ah Um", "Time Out", "Somethin' Else", "Moanin'", "Giant Steps with a very long title"};
        // The values vary by row: the last album (i = 7) has count 21, favorite 1 and rating 1,
        // and the eight together show each rating from 0 to 5.
        for (int i = 0; i < 8; ++i)
            albums << N({{"id", QString::number(i + 1)}, {"title", titles[i]}, {"subtitle", "Miles Davis"}, {"count", QString::number(i * 3)}, {"favorite", QString::number(i % 2)}, {"rating", QString::number(i % 6)}});

        IconTracks icon;
        icon.resize(900, 500);
        icon.show();
        icon.SetNodeList(albums, 0x100);
        // Six of the eight rows get a cover, which leaves two to show how a row looks without one.
        for (int i = 0; i < 6; ++i)
            icon.SetRowData(i, 0, IconTracks::iIconTracksRole_CoverArt, Cover(i));
        icon.SlotSelectCheck(icon.GetModel()->index(1, 0));
        Shot(&icon, "icontracks");

        TableTracks table;
        table.resize(1100, 400);
        for (int c : {7, 8, 9, 5, 6})
            table.SetColumnVisible(c, true);
        QList<CJsonNode> tracks;
        for (int i = 0; i < 8; ++i)
            tracks << N({{"id", QString::number(i + 1)}, {"title", titles[i]}, {"Artist", "Miles Davis"}, {"Album", "Kind of Blue"}, {"Genre", "Jazz"}, {"time", QString::number(200 + i * 33)}, {"favorite", QString::number(i % 2)}, {"rating", QString::number(i % 6)}});
        table.show();
        table.SetNodeList(tracks, 0);
        // Here the cover's path goes into column 2 under the display role, not under a role of its
        // own as in the icon view.
        for (int i = 0; i < 5; ++i)
            table.SetRowData(i, 2, Qt::DisplayRole, Cover(i));
        table.SlotClickCell(table.GetModel()->index(2, 1));
        Shot(&table, "tabletracks");

        SearchCategory cat;
        cat.resize(1200, 300);
        cat.SetTitle("Album");
        cat.show();
        cat.SetNodeList(albums.mid(0, 4), 0);
        for (int i = 0; i < 3; ++i)
            cat.SetRowData(i, 0, SearchCategory::iSearchRole_CoverArt, Cover(i));
        Shot(&cat, "searchcategory");

        SearchTrack st;
        st.resize(1300, 300);
        st.SetTitle("Track");
        st.show();
        st.SetNodeList(tracks.mid(0, 3), 8);
        st.SetRowData(0, 0, SearchTrack::iSearchRole_CoverArt, Cover(1));
        Shot(&st, "searchtrack");

        ListDevice dev;
        dev.resize(900, 300);
        dev.show();
        // The second device has no Dev and carries tags in its Val, so the picture tells whether
        // the name is drawn as plain or rich text.
        dev.SetNodeList({N({{"Mac", "00:11"}, {"Addr", "127.0.0.2"}, {"Val", "Living room"}, {"Dev", "ZU"}}), N({{"Mac", "00:12"}, {"Addr", "127.0.0.3"}, {"Val", "<b>Study</b>"}})});
        Shot(&dev, "listdevice");

        ListSetup setup;
        setup.resize(1000, 350);
        setup.SetNodeList({N({{"ID", "a"}, {"Name", "Audio"}}), N({{"ID", "n"}, {"Name", "Network"}}), N({{"ID", "s"}, {"Name", "System"}})});
        setup.SetNodeListSub({N({{"ID", "1"}, {"Name", "Max Volume"}, {"Type", "0"}, {"Value", "35"}}), N({{"ID", "2"}, {"Name", "Gapless Play"}, {"Type", "64"}, {"Value", "On"}}), N({{"ID", "3"}, {"Name", "Disabled item"}, {"Type", "256"}, {"Value", "Off"}}), N({{"ID", "4"}, {"Name", "Hidden value"}, {"Type", "512"}, {"Value", "X"}})});
        Shot(&setup, "listsetup");

        QWidget page; QWidget mid(&page);
        IconCoverArt ca(&mid);
        ca.resize(700, 450);
        QList<CJsonNode> res;
        for (int i = 0; i < 6; ++i) res << N({{"Image", "http://x/" + QString::number(i)}, {"Thum", "t"}});
        ca.SetNodeList(res, 0);
        // Rows 0 to 3 get covers 3 to 6; rows 4 and 5 stay without.
        for (int i = 0; i < 4; ++i) ca.SetRowData(i, 0, Qt::UserRole + 1, Cover(i + 3));
        // Makes the view a window of its own. As a child it would stay invisible, since page is
        // never shown.
        ca.setParent(nullptr);
        Shot(&ca, "iconcoverart");

        InfoHome home;
        home.resize(1300, 200);
        home.SetTitle("Album");
        home.SetCnt("1234");
        home.SetAlbumCnt("1234"); home.SetAlbumArtistCnt("321"); home.SetArtistCnt("456"); home.SetGenreCnt("22");
        home.GetFormPlay()->ShowPlayAll(true); home.GetFormPlay()->ShowFavorite(true); home.GetFormPlay()->ShowRating(true); home.GetFormPlay()->ShowMenu(true);
        home.GetFormPlay()->SetRating(3);
        home.GetFormSort()->ShowMenu(true); home.GetFormSort()->ShowIncDec(true); home.GetFormSort()->ShowResize(true);
        home.GetFormSort()->SetMenuTitle("Title");
        home.GetFormClassify()->SetArtistMenu({N({{"id", "3"}, {"name", "Miles"}})});
        home.GetFormClassify()->SetGenreMenu({N({{"id", "4"}, {"name", "Jazz"}})});
        // Picks the first entry of each submenu as a user would. The isEmpty test keeps at(0) off
        // an empty list.
        for (QAction *a : home.GetFormClassify()->GetClassifyMenu()->actions()) if (a->menu() && !a->menu()->actions().isEmpty()) a->menu()->actions().at(0)->trigger();
        Shot(&home, "infohome");

        FormCoverArt fc; fc.resize(159, 159); fc.SetCoverArt(Cover(2)); Shot(&fc, "formcoverart");
        FormTitle ft; ft.resize(300, 112); ft.SetTitle("So What"); ft.SetSubtitle("Miles Davis"); ft.SetTitleStyle(16, "545454", "bold"); ft.SetSubtitleStyle(12, "545454", "normal"); Shot(&ft, "formtitle");

        CommonDialog cd(nullptr, "", "The device reported an error: <b>disk full</b>. Please check the storage and try again.");
        cd.ShowCancel(true);
        // Shot calls show() and not exec(), so the dialog doesn't block the test waiting for an
        // answer.
        Shot(&cd, "commondialog");
        VolumeDialog vd; vd.SetValue(20); Shot(&vd, "volumedialog");
        ResizeDialog rd; rd.SetRange(80, 300, 170); Shot(&rd, "resizedialog");

        QMenu *menu = table.GetMenu();
        table.SetMenuMap({{1, "Play now"}, {2, "Play last"}, {12, "Add to playlist"}});
        table.SlotClickCell(table.GetModel()->index(0, 26));
        QTest::qWait(100);
        // Grabbed directly and not through Shot, which would call show() on the menu.
        menu->grab().save(g_dir + "/menu.png");
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Show)
#include "tst_zzshow.moc"
