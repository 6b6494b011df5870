/*
 * Drives a FormClassify widget through its menus, labels and simulated mouse presses, and checks
 * the signals, texts and style sheets that come out. Each test builds its own form, so no filter
 * or rating carries over to the next. Entries() makes the id and name nodes that the menu setters
 * take, and SubMenu() finds a filled submenu by its title. Child widgets are looked up by object
 * name, so those names are part of what the tests depend on.
 */
#include <QtTest>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "support/TestUtil.h"
#include "widget/formTop/FormClassify.h"

namespace {

// Builds one object node per pair, in the order given. Ids stay strings, which lets a test pass
// ones that are not integers.
QList<CJsonNode> Entries(const QList<QPair<QString, QString>> &pairs)
{
    QList<CJsonNode> list;
    for (const auto &pair : pairs) {
        CJsonNode node(CJsonNode::Object);
        node.Add("id", pair.first);
        node.Add("name", pair.second);
        list << node;
    }
    return list;
}

// Returns nullptr when no title matches, so the titles that callers pass must equal the menu texts
// exactly.
QMenu *SubMenu(FormClassify &form, const QString &title)
{
    for (QAction *action : form.GetClassifyMenu()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

} // namespace

class TestFormClassify : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test function, so it takes effect before any form is
    // built.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void menusInOrder();
    void chooseAndRemoveFilter_data();
    void chooseAndRemoveFilter();
    void nonIntegerIdsIgnored();
    void favoriteToggles();
    void rating();
};

void TestFormClassify::menusInOrder()
{
    FormClassify form;
    QStringList titles;
    for (QAction *action : form.GetClassifyMenu()->actions())
        titles << action->text();
    // Compared as one list, so a changed text and a changed order both fail here.
    QCOMPARE(titles, (QStringList{"Artist", "Genre", "Composer", "Audio format", "Most played"}));

    form.SetArtistMenu(Entries({{"3", "Abba"}, {"9", "Bach"}}));
    // The second call appends: 2 entries plus 1 make 3, and index 1 is still "9" from the first
    // call.
    form.SetArtistMenu(Entries({{"3", "Abba"}}));
    QMenu *artists = SubMenu(form, "Artist");
    QCOMPARE(artists->actions().size(), 3); // not cleared first
    QCOMPARE(artists->actions().at(1)->data().toString(), QString("9"));
    form.ClearArtistMenu();
    QVERIFY(artists->actions().isEmpty());
    QVERIFY(!form.findChild<QLabel *>("labelArtist")->isVisibleTo(&form));
}

// signalIndex is the position of the row's signal in the spies array of chooseAndRemoveFilter(),
// so the numbers here and the order there must change together.
void TestFormClassify::chooseAndRemoveFilter_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("signalIndex");
    QTest::newRow("artist") << "Artist"
                            << "labelArtist" << 0;
    QTest::newRow("genre") << "Genre"
                           << "labelGenre" << 1;
    QTest::newRow("composer") << "Composer"
                              << "labelComposer" << 2;
    QTest::newRow("format") << "Audio format"
                            << "labelFormat" << 3;
    QTest::newRow("most played") << "Most played"
                                 << "labelMostPlayed" << 4;
}

void TestFormClassify::chooseAndRemoveFilter()
{
    QFETCH(QString, menu);
    QFETCH(QString, label);
    QFETCH(int, signalIndex);
    FormClassify form;
    // isVisible() is true only when the parent window is shown too, so the checks below need this.
    form.show();
    QSignalSpy spies[] = {
        QSignalSpy(&form, &FormClassify::SigClassifyArtist), QSignalSpy(&form, &FormClassify::SigClassifyGenre),
        QSignalSpy(&form, &FormClassify::SigClassifyComposer), QSignalSpy(&form, &FormClassify::SigClassifyFormat),
        QSignalSpy(&form, &FormClassify::SigClassifyMostPlayed)};
    const QList<CJsonNode> entries = Entries({{"12", "<b>first</b>"}, {"007", "second"}});
    // All five menus get the same entries, so a choice wired to the wrong signal shows up in the
    // loop at the end.
    form.SetArtistMenu(entries);
    form.SetGenreMenu(entries);
    form.SetComposerMenu(entries);
    form.SetFormatMenu(entries);
    form.SetMostPlayedMenu(entries);

    QMenu *sub = SubMenu(form, menu);
    QLabel *filter = form.findChild<QLabel *>(label);
    // Two choices in a row: the label keeps only the later name, while each choice sends its own
    // signal.
    sub->actions().at(0)->trigger();
    sub->actions().at(1)->trigger();
    QVERIFY(filter->isVisible());
    QCOMPARE(filter->text(), QString("second"));
    // With QLabel's default format, a name such as "<b>first</b>" would be drawn as markup.
    QCOMPARE(filter->textFormat(), Qt::PlainText);
    QSignalSpy &spy = spies[signalIndex];
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), (QList<QVariant>{true, QString("12")}));
    // "007" comes back as "7", so the id is reported as the text of an integer and not as the
    // string that was set.
    QCOMPARE(spy.at(1), (QList<QVariant>{true, QString("7")}));

    // A press on the label takes the filter away: the label hides and the signal carries false
    // with an empty id.
    QTest::mousePress(filter, Qt::RightButton);
    QVERIFY(!filter->isVisible());
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2), (QList<QVariant>{false, QString()}));
    for (int i = 0; i < 5; ++i)
        if (i != signalIndex)
            QCOMPARE(spies[i].count(), 0);
}

void TestFormClassify::nonIntegerIdsIgnored()
{
    FormClassify form;
    QSignalSpy spy(&form, &FormClassify::SigClassifyGenre);
    // Only "4" reads as a whole integer, so one of the four entries becomes an action.
    form.SetGenreMenu(Entries({{"1 OR 1=1", "evil"}, {"", "empty"}, {"2.5", "real"}, {"4", "Jazz"}}));
    QMenu *genres = SubMenu(form, "Genre");
    QCOMPARE(genres->actions().size(), 1);
    QCOMPARE(genres->actions().at(0)->text(), QString("Jazz"));

    // An entry that got in some other way is not reported either.
    QAction *stray = genres->addAction("stray");
    stray->setData("x");
    stray->trigger();
    QCOMPARE(spy.count(), 0);
    // The form is never shown here, so isVisibleTo() asks whether the label would appear along
    // with it.
    QVERIFY(!form.findChild<QLabel *>("labelGenre")->isVisibleTo(&form));
}

void TestFormClassify::favoriteToggles()
{
    FormClassify form;
    QSignalSpy spy(&form, &FormClassify::SigClassifyFavorite);
    QLabel *favorite = form.findChild<QLabel *>("labelFavorite");
    // The first press turns the favorite on (1, the "-h" image), the second turns it off again (0,
    // the "-n" image).
    QTest::mousePress(favorite, Qt::LeftButton);
    QCOMPARE(favorite->styleSheet(),
             QString("QLabel\n{\n  border-image: url(\":/resource/play-btn28-like-h.png\");\n}"));
    QTest::mousePress(favorite, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QCOMPARE(favorite->styleSheet(),
             QString("QLabel\n{\n  border-image: url(\":/resource/play-btn28-like-n.png\");\n}"));
}

void TestFormClassify::rating()
{
    FormClassify form;
    form.show();
    QSignalSpy spy(&form, &FormClassify::SigClassifyRating);
    QFrame *frame = form.findChild<QFrame *>("frameRating");
    QTest::mouseClick(form.findChild<QPushButton *>("btnRating3"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    // The digit in the image name follows the rating: 3 here, 0 after the reset below.
    QCOMPARE(frame->styleSheet(),
             QString("QFrame\n{\n  border-image: url(\":/resource/play-btn28-rank-sel3.png\");\n}"));

    // A press beside the buttons (the frame itself) resets to 0.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(frame->width() - 1, frame->height() / 2));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QVERIFY(frame->styleSheet().contains("play-btn28-rank-sel0.png"));
}

// Supplies main() with the QApplication that widgets need. The .moc include that follows is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFormClassify)
#include "tst_formclassify.moc"
