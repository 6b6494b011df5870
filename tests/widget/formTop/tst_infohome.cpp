/*
 * Checks the home header pane: its embedded forms, the four category tiles, the category menu, the
 * texts and the layout at several widths. Behaviour is tested on a bare InfoHome by sending input
 * to children found by object name and counting signals with spies. The layout tests put the pane
 * inside a plain page with a geometry set by hand, show it, and wait for the window before
 * measuring labels, focus stops or pixels.
 */
#include <QtTest>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "support/TestUtil.h"
#include "util/FocusLook.h"
#include "util/WidgetMarqueeLabel.h"
#include "widget/formTop/FormClassify.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoHome.h"

class TestInfoHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void forms();
    void tiles_data();
    void tiles();
    void categoryMenu();
    void texts();
    void narrowTileNameIsElided();
    void tabFollowsTheScreen();
    void tileFocusRing();
    void wholeNames_data();
    void wholeNames();
};

void TestInfoHome::forms()
{
    InfoHome pane;
    QVERIFY(pane.GetFormPlay() && pane.GetFormClassify() && pane.GetFormSort());
    QVERIFY(pane.GetFormPlay()->parentWidget()->objectName() == "frameFormPlay");
    QVERIFY(pane.GetFormClassify()->parentWidget()->objectName() == "frameFormClassify");
    QVERIFY(pane.GetFormSort()->parentWidget()->objectName() == "frameFormSort");
    // The pane may not grow beyond 200, the height that the layout tests below give it.
    QCOMPARE(pane.maximumHeight(), 200);
}

void TestInfoHome::tiles_data()
{
    QTest::addColumn<QString>("tile");
    // Position of the tile's signal in the spies array of tiles(), so the order there and the
    // numbers here have to agree.
    QTest::addColumn<int>("signalIndex");
    QTest::newRow("album") << "frameAlbum" << 0;
    QTest::newRow("album artist") << "frameAlbumArtist" << 1;
    QTest::newRow("artist") << "frameArtist" << 2;
    QTest::newRow("genre") << "frameGenre" << 3;
}

void TestInfoHome::tiles()
{
    QFETCH(QString, tile);
    QFETCH(int, signalIndex);
    InfoHome pane;
    pane.show();
    // The spies are built in place in the array, because a QSignalSpy is a QObject and can't be
    // copied.
    QSignalSpy spies[] = {QSignalSpy(&pane, &InfoHome::SigAlbumList), QSignalSpy(&pane, &InfoHome::SigAlbumArtistList),
                          QSignalSpy(&pane, &InfoHome::SigArtistList), QSignalSpy(&pane, &InfoHome::SigGenreList)};
    QWidget *frame = pane.findChild<QWidget *>(tile);
    // Unlike a press on FormTitle's title, one with the right button opens nothing here.
    QTest::mousePress(frame, Qt::RightButton, {}, QPoint(2, 2));
    for (QSignalSpy &spy : spies)
        QCOMPARE(spy.count(), 0);
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(2, 2));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[i].count(), i == signalIndex ? 1 : 0);

    // In the Tab order, and the keys of a click open the list too.
    QVERIFY(frame->focusPolicy() & Qt::TabFocus);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(frame, key);
    // A letter key must add nothing: one press and the three keys above make 4 for the tile's own
    // signal, and the other three spies stay at 0.
    QTest::keyClick(frame, Qt::Key_A);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[i].count(), i == signalIndex ? 4 : 0);
}

void TestInfoHome::categoryMenu()
{
    InfoHome pane;
    QSignalSpy opened(&pane, &InfoHome::SigMenu);
    QSignalSpy chosen(&pane, &InfoHome::SigMenuAction);
    // Emits the button's own signal instead of clicking, so the pane need not be shown.
    emit pane.findChild<QWidget *>("frameCategoryMenu")->findChild<QPushButton *>("btnMenu")->pressed();
    QCOMPARE(opened.count(), 1);
    // QMap is walked by ascending key, so the entries come out as 0 Album, 2 Artist, 5 Mood,
    // whatever the order they are written in.
    const QMap<int, QString> map{{5, "Mood"}, {0, "Album"}, {2, "Artist"}};
    pane.SetCategoryMenu(map);
    // A second call adds to the menu and doesn't replace it, hence six entries below. A caller
    // that wants a fresh menu has to call ClearCategoryMenu() first.
    pane.SetCategoryMenu(map);
    QStringList texts;
    for (QAction *action : pane.GetCategoryMenu()->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Album", "Artist", "Mood", "Album", "Artist", "Mood"}));
    // Index 2 is the first "Mood", whose map key 5 has to come back in the signal together with
    // its text.
    pane.GetCategoryMenu()->actions().at(2)->trigger();
    QCOMPARE(chosen.at(0), (QList<QVariant>{5, QString("Mood")}));
    pane.ClearCategoryMenu();
    QVERIFY(pane.GetCategoryMenu()->actions().isEmpty());
}

void TestInfoHome::texts()
{
    InfoHome pane;
    pane.SetTitle("Album");
    pane.SetCnt("1234");
    // Markup has to appear as typed, which the plain text format checked below ensures.
    pane.SetAlbumCnt("<b>12</b>");
    pane.SetGenreCnt("5");
    // A null count clears the label, so the "5" set before must not linger.
    pane.SetGenreCnt(QString());
    QCOMPARE(pane.findChild<WidgetMarqueeLabel *>("labelTitle")->text(), QString("Album"));
    QCOMPARE(pane.findChild<QLabel *>("labelCnt")->text(), QString("1234"));
    QLabel *album = pane.findChild<QLabel *>("labelAlbumCnt");
    QCOMPARE(album->text(), QString("<b>12</b>"));
    QCOMPARE(album->textFormat(), Qt::PlainText);
    QCOMPARE(pane.findChild<QLabel *>("labelGenreCnt")->text(), QString());
    QCOMPARE(pane.findChild<QLabel *>("labelAlbumArtist")->text(), QString("Album Artist"));

    WidgetMarqueeLabel *title = pane.findChild<WidgetMarqueeLabel *>("labelTitle");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(title, &enter);
    QVERIFY(title->isScrolling());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(title, &leave);
    QVERIFY(!title->isScrolling());

    // Texts of any length from the device keep the pane about as wide as it was.
    const int width = InfoHome().minimumSizeHint().width();
    // Even at one pixel a digit this text would ask for 20000 pixels.
    const QString huge(20000, QChar('9'));
    InfoHome wide;
    wide.SetTitle(huge);
    wide.SetCnt(huge);
    wide.SetAlbumCnt(huge);
    wide.SetAlbumArtistCnt(huge);
    wide.SetArtistCnt(huge);
    wide.SetGenreCnt(huge);
    // The six long texts together may add at most 800 pixels to the minimum width of a pane
    // without texts.
    QVERIFY2(wide.minimumSizeHint().width() <= width + 4 * 200,
             qPrintable(QString::number(wide.minimumSizeHint().width())));
    // The bound is on the size hint alone: the label still holds the whole text.
    QCOMPARE(wide.findChild<QLabel *>("labelAlbumCnt")->text(), huge);
}

// Long names (German "Albumkünstler") in a narrow header: cut with an
// ellipsis, whole in the tooltip, never clipped mid-word.
void TestInfoHome::narrowTileNameIsElided()
{
    // Inside a page, as it is used: only a window keeps its layout's minimum.
    QWidget page;
    page.resize(2400, 200);
    InfoHome *pane = new InfoHome(&page);
    // The page has no layout, so the pane keeps these 700 pixels even if its own layout would like
    // more.
    pane->setGeometry(0, 0, 700, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QStringList names{"labelAlbum", "labelAlbumArtist", "labelArtist", "labelGenre"};
    // Counts the names that don't fit. The check after the loop needs at least one, or the tooltip
    // rule for cut names would pass untested.
    int cut = 0;
    for (const QString &objectName : names) {
        QLabel *name = pane->findChild<QLabel *>(objectName);
        const bool fits = name->width() >= name->fontMetrics().horizontalAdvance(name->text());
        cut += fits ? 0 : 1;
        // The tooltip is set just for a name that is cut, and text() still returns the whole name
        // then.
        QCOMPARE(name->toolTip(), fits ? QString() : name->text());
    }
    QVERIFY(cut > 0);

    pane->resize(2400, 200);
    for (const QString &objectName : names) {
        QLabel *name = pane->findChild<QLabel *>(objectName);
        // The wider geometry may reach the labels only once the event loop runs, so this waits for
        // it. The tooltips then have to be gone.
        QTRY_VERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->text()));
        QCOMPARE(name->toolTip(), QString());
    }
}

// Tab walks the header as it reads, top row before bottom row, each row
// from left to right.
void TestInfoHome::tabFollowsTheScreen()
{
    QWidget page;
    page.resize(1400, 200);
    InfoHome *pane = new InfoHome(&page);
    pane->setGeometry(0, 0, 1400, 200);
    pane->GetFormPlay()->ShowPlayAll(true);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QList<QWidget *> stops;
    // The focus chain is a ring, so the walk ends when it is back at the page. Widgets that Tab
    // skips or that are hidden are left out.
    for (QWidget *widget = page.nextInFocusChain(); widget != &page; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&page))
            stops << widget;
    // Guards against a walk that finds next to nothing, for which the order check would pass by
    // itself.
    QVERIFY(stops.size() > 6);
    // Lies before any stop in the page. A first stop at height 20 is 21 away, counts as the same
    // row and passes with an x above -1; one at height 50 is 51 away and passes as a lower row.
    QPoint previous(-1, -1);
    for (QWidget *stop : stops) {
        const QPoint at = stop->mapTo(&page, QPoint(0, stop->height() / 2));
        // Rows are told apart by where their middles lie.
        const bool sameRow = qAbs(at.y() - previous.y()) < 30;
        QVERIFY2(sameRow ? at.x() > previous.x() : at.y() > previous.y(),
                 qPrintable(QString("%1 at %2,%3").arg(stop->objectName()).arg(at.x()).arg(at.y())));
        previous = at;
    }
}

// A focused tile is ringed all round, on the page's white as in the window.
void TestInfoHome::tileFocusRing()
{
    QWidget page;
    page.setStyleSheet("background-color: rgb(255, 255, 255);");
    page.resize(1400, 200);
    InfoHome *pane = new InfoHome(&page);
    pane->setGeometry(0, 0, 1400, 200);
    page.show();
    // Waits for the active window, not just the exposed one, because hasFocus() is true only in a
    // window that is active.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QWidget *tile = pane->findChild<QWidget *>("frameAlbum");
    tile->setFocus(Qt::TabFocusReason);
    QVERIFY(tile->hasFocus());
    const QImage image = tile->grab().toImage();
    const QRgb ring = FocusLook::Ring().rgb();
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Each comparison adds 0 or 1, so a complete edge counts as many pixels as the image is
        // wide or high. The corners belong to both of their edges. Taking the lengths from the
        // image keeps this right at any pixel ratio.
        top += image.pixel(x, 0) == ring;
        bottom += image.pixel(x, image.height() - 1) == ring;
    }
    for (int y = 0; y < image.height(); ++y) {
        left += image.pixel(0, y) == ring;
        right += image.pixel(image.width() - 1, y) == ring;
    }
    const QString sides = QString("%1 %2 %3 %4 of %5x%6")
                              .arg(top)
                              .arg(bottom)
                              .arg(left)
                              .arg(right)
                              .arg(image.width())
                              .arg(image.height());
    QVERIFY2(top == image.width() && bottom == image.width(), qPrintable(sides));
    QVERIFY2(left == image.height() && right == image.height(), qPrintable(sides));
}

// The category title beside the play controls and the tiles' names read
// whole from the window's minimum width on.
void TestInfoHome::wholeNames_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("title");
    // Four widths with two titles give eight rows, named for instance "1024 AlbumArtist".
    for (int width : {1024, 1280, 1366, 1920}) {
        QTest::addRow("%d AlbumArtist", width) << width << "AlbumArtist";
        QTest::addRow("%d Genre / Album", width) << width << "Genre / Album";
    }
}

void TestInfoHome::wholeNames()
{
    QFETCH(int, width);
    QFETCH(QString, title);
    QWidget page;
    page.resize(width, 200);
    InfoHome *pane = new InfoHome(&page);
    pane->setGeometry(0, 0, width, 200);
    // As on the music database's home page.
    pane->GetFormPlay()->ShowPlayAll(true);
    // The play-all and menu buttons take room beside the title, so showing both makes this the
    // tight case.
    pane->GetFormPlay()->ShowMenu(true);
    pane->SetTitle(title);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QStringList cut;
    for (const char *name : {"labelTitle", "labelAlbum", "labelAlbumArtist", "labelArtist", "labelGenre"}) {
        QLabel *label = pane->findChild<QLabel *>(name);
        // contentsRect() leaves out the label's margins, so this is the room the text really has.
        // The names are collected first, so that a failure lists all the cut ones together.
        if (label->contentsRect().width() < label->fontMetrics().horizontalAdvance(label->text()))
            cut << name;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(' ')));
    // Nothing leaves the pane on the right.
    QWidget *menu = pane->findChild<QWidget *>("frameCategoryMenu");
    // Maps the menu frame's right edge into the pane; beyond the pane's width it would be cut off.
    QVERIFY(menu->mapTo(pane, QPoint(menu->width(), 0)).x() <= width);
}

QTEST_MAIN(TestInfoHome)
#include "tst_infohome.moc"
