/*
 * Exercises FormPlay's play, shuffle, favorite, rating and menu controls by mouse, by keyboard and
 * through the setters. The tests compare the emitted values with the style sheet images that
 * mirror the state, and check that focus can be seen. The controls start hidden and are switched
 * on by their Show methods. The menu works in two steps: a press on its button emits SigMenu,
 * whose handler fills the menu, and a chosen entry comes back through SigMenuAction with its id.
 */
#include <QtTest>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "support/TestUtil.h"
#include "util/FocusLook.h"
#include "widget/formTop/FormPlay.h"

// The image a focused label shows, in the ring.
static QString FocusImage(const char *image)
{
    // Taken from FocusLook itself, so the tests check that the rule is present with the right
    // image and not how it is worded.
    return FocusLook::ImageRule("QLabel", image);
}

class TestFormPlay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void startsHidden();
    void favoriteToggles();
    void rating_data();
    void rating();
    void presses();
    void starKeys_data();
    void starKeys();
    void menu();
    void focusShows();
};

void TestFormPlay::startsHidden()
{
    FormPlay form;
    // isVisibleTo() works without showing the form: it tells whether the child would appear along
    // with it.
    for (const char *name : {"labelPlayAll", "labelPlayRandom", "labelFavorite", "frameRating", "btnMenu"})
        QVERIFY(!form.findChild<QWidget *>(name)->isVisibleTo(&form));
    // The icons say what they do.
    QStringList tips;
    for (const char *name : {"labelPlayAll", "labelPlayRandom", "labelFavorite", "btnMenu"})
        tips << form.findChild<QWidget *>(name)->toolTip();
    QCOMPARE(tips, (QStringList{"Play all", "Shuffle play", "Favorite", "More"}));
    form.ShowPlayAll(true);
    form.ShowFavorite(true);
    form.ShowRating(true);
    form.ShowMenu(true);
    for (const char *name : {"labelPlayAll", "labelFavorite", "frameRating", "btnMenu"})
        QVERIFY(form.findChild<QWidget *>(name)->isVisibleTo(&form));
    // Nothing asked for shuffle, so it must stay hidden while the other four appear.
    QVERIFY(!form.findChild<QWidget *>("labelPlayRandom")->isVisibleTo(&form));
    // Three rules in sequence: the plain image, the hover image, and the focus rule, which uses
    // the hover image again.
    QCOMPARE(form.findChild<QLabel *>("labelPlayAll")->styleSheet(),
             QString("QLabel\n{\n  border-image: url(\":/resource/top-btn52-play-n.png\");\n}\n\n"
                     "QLabel:hover\n{\n  border-image: url(\":/resource/top-btn52-play-h.png\");\n}")
                 + FocusImage("top-btn52-play-h.png"));
}

void TestFormPlay::favoriteToggles()
{
    FormPlay form;
    form.ShowFavorite(true);
    // A value of 5 counts as on. The label shows the "-h" image, and its focus rule uses the image
    // of the opposite state.
    form.SetFavorite(5);
    QLabel *label = form.findChild<QLabel *>("labelFavorite");
    QCOMPARE(label->styleSheet(), QString("QLabel\n{\n  border-image: url(\":/resource/play-btn52-like-h.png\");\n}")
                                      + FocusImage("play-btn52-like-n.png"));
    QSignalSpy spy(&form, &FormPlay::SigFavorite);
    // Either button toggles. From 5 the first press gives 0 and the second gives 1, so the
    // original 5 does not come back.
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mousePress(label, Qt::RightButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    QCOMPARE(form.GetFavorite(), 1);
}

void TestFormPlay::rating_data()
{
    QTest::addColumn<int>("rating");
    QTest::addColumn<QString>("image");
    QTest::newRow("0") << 0 << "play-btn52-rank-sel0.png";
    QTest::newRow("3") << 3 << "play-btn52-rank-sel3.png";
    QTest::newRow("5") << 5 << "play-btn52-rank-sel5.png";
    // Out of range: GetRating() still returns 7, but the image falls back to the one for 0.
    QTest::newRow("7") << 7 << "play-btn52-rank-sel0.png";
}

void TestFormPlay::rating()
{
    QFETCH(int, rating);
    QFETCH(QString, image);
    FormPlay form;
    form.SetRating(rating);
    QCOMPARE(form.GetRating(), rating);
    QCOMPARE(form.findChild<QFrame *>("frameRating")->styleSheet(),
             QString("QFrame\n{\n  border-image: url(\":/resource/%1\");\n}").arg(image));
}

void TestFormPlay::presses()
{
    FormPlay form;
    form.ShowPlayAll(true);
    form.ShowRating(true);
    form.show();
    QSignalSpy playAll(&form, &FormPlay::SigPlayAll);
    QSignalSpy rating(&form, &FormPlay::SigRating);
    QTest::mousePress(form.findChild<QLabel *>("labelPlayAll"), Qt::LeftButton);
    QCOMPARE(playAll.count(), 1);
    QTest::mouseClick(form.findChild<QPushButton *>("btnRating4"), Qt::LeftButton);
    QFrame *frame = form.findChild<QFrame *>("frameRating");
    // Two pixels in from the top right corner the press meets the frame and not a star, so the
    // rating is cleared to 0.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(frame->width() - 2, 2));
    QCOMPARE(rating.count(), 2);
    QCOMPARE(rating.at(0).at(0).toInt(), 4);
    QCOMPARE(rating.at(1).at(0).toInt(), 0);

    // Play all, Shuffle and Favorite are in the Tab order and take the keys of a click.
    form.ShowFavorite(true);
    QSignalSpy random(&form, &FormPlay::SigPlayRandom);
    QSignalSpy favorite(&form, &FormPlay::SigFavorite);
    // Shuffle was never switched on in this test. keyClick() delivers to the widget it is given,
    // so the label needs neither focus nor to be visible.
    for (const char *name : {"labelPlayAll", "labelPlayRandom", "labelFavorite"}) {
        QLabel *label = form.findChild<QLabel *>(name);
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(label, key);
    }
    // The 1 is the mouse press above; each of the three keys adds one more.
    QCOMPARE(playAll.count(), 1 + 3);
    QCOMPARE(random.count(), 3);
    QCOMPARE(favorite.count(), 3);
    // Three toggles starting from off give 1, 0, 1.
    QCOMPARE(favorite.last().at(0).toInt(), 1);
}

// A star takes the keys of a click and rates as its click does; the frame
// around the stars, whose click clears the rating, never sees them.
void TestFormPlay::starKeys_data()
{
    // Key 0 means a mouse click, so one row sets the behaviour that the key rows must match.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("star");
    QTest::newRow("click 3") << 0 << 3;
    QTest::newRow("Space 3") << int(Qt::Key_Space) << 3;
    QTest::newRow("Return 3") << int(Qt::Key_Return) << 3;
    QTest::newRow("Enter 3") << int(Qt::Key_Enter) << 3;
    QTest::newRow("Return 5") << int(Qt::Key_Return) << 5;
    QTest::newRow("Enter 1") << int(Qt::Key_Enter) << 1;
}

void TestFormPlay::starKeys()
{
    QFETCH(int, key);
    QFETCH(int, star);
    FormPlay form;
    form.ShowRating(true);
    // No row uses star 4, so the rating checked at the end cannot be left over from this call.
    form.SetRating(4);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPushButton *button = form.findChild<QPushButton *>(QString("btnRating%1").arg(star));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy rating(&form, &FormPlay::SigRating);
    if (key == 0)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(button, Qt::Key(key));
    // Exactly one signal: a key that also reached the frame would add a second one carrying 0.
    QCOMPARE(rating.count(), 1);
    QCOMPARE(rating.at(0).at(0).toInt(), star);
    QCOMPARE(form.GetRating(), star);
    // Focused, the star shows it.
    QVERIFY(button->styleSheet().contains("QPushButton:focus"));
}

void TestFormPlay::menu()
{
    FormPlay form;
    QStringList order;
    // The page refills the menu when the button is pressed, before it opens.
    connect(&form, &FormPlay::SigMenu, this, [&] {
        order << "menu";
        form.ClearMenu();
        form.SetMenu({{14, "Add to playlist"}, {0, "Reload"}, {6, "Play now"}});
    });
    connect(&form, &FormPlay::SigMenuAction, this, [&](int id) { order << QString("action %1").arg(id); });
    // Two presses refill the menu twice. Because the handler clears it first, three entries remain
    // and not six.
    emit form.findChild<QPushButton *>("btnMenu")->pressed();
    emit form.findChild<QPushButton *>("btnMenu")->pressed();
    QStringList texts;
    for (QAction *action : form.GetMenu()->actions())
        texts << action->text();
    // Entries come out by ascending id: 0, 6, 14, whatever order they were listed in.
    QCOMPARE(texts, (QStringList{"Reload", "Play now", "Add to playlist"}));
    QVERIFY(!form.GetMenu()->actions().at(1)->icon().isNull());
    // Index 2 is "Add to playlist", so the action reports id 14 and not its position.
    form.GetMenu()->actions().at(2)->trigger();
    QCOMPARE(order, (QStringList{"menu", "menu", "action 14"}));
    QVERIFY(form.GetMenu()->styleSheet().startsWith("QMenu::icon"));
}

// Each of its stops, the stars and the menu button too, shows its focus at
// 3:1 on the page's white.
void TestFormPlay::focusShows()
{
    // The page is the form's parent and deletes it when the test returns.
    QWidget page;
    page.setStyleSheet("QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}");
    auto *form = new FormPlay(&page);
    form->ShowPlayAll(true);
    form->ShowFavorite(true);
    form->ShowRating(true);
    form->ShowMenu(true);
    // With the form at (10, 10), the extra 20 pixels leave a margin of 10 on each side of a form
    // at its size hint.
    page.resize(form->sizeHint() + QSize(20, 20));
    form->move(10, 10);
    page.show();
    page.activateWindow();
    // A widget holds keyboard focus only in an active window, so measuring has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    const TestUtil::FocusCheck check = TestUtil::FaintFocus(&page);
    QVERIFY2(check.faint.isEmpty(), qPrintable(check.faint.join("\n")));
    // An empty list of faint stops would also result from measuring nothing, so at least one stop
    // inside the form must have been measured.
    QVERIFY(check.MeasuredIn(form) >= 1);
}

QTEST_MAIN(TestFormPlay)
#include "tst_formplay.moc"
