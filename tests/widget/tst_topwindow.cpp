/*
 * Drives a TopWindow on its own and checks what can be seen from outside it: texts, sizes, focus
 * order, menu entries and emitted signals. Each test builds its own TopWindow on the stack, so no
 * window state passes from one test to the next. Signals are counted with a QSignalSpy attached
 * before the action it is to catch. Slots ending in _data fill the rows that the slot of the same
 * name fetches, one run per row. Tests that depend on focus, hover or popups wait for the window
 * before they send input.
 */
#include <QtTest>
#include <QTextDocument>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QWidgetAction>

#include "support/DialogStandIn.h"
#include "support/TestUtil.h"
#include "widget/SideMenuId.h"
#include "widget/TopWindow.h"

// QtTest finds the tests as private slots through the meta-object, so a new test needs only a
// declaration here and a body below.
class TestTopWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void search_data();
    void search();
    void returnSubmits();
    void newWordReplacesTheLast();
    void searchHistoryIsCapped();
    void deviceMenu();
    void deviceNameFits_data();
    void deviceNameFits();
    void deviceNameTooltipIsPlainText_data();
    void deviceNameTooltipIsPlainText();
    void sideMenu();
    void sideMenuKeys_data();
    void sideMenuKeys();
    void sideMenuButtonAfterMousePick();
    void titles();
    void keyboardAndTooltips();
};

void TestTopWindow::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("one character") << "a" << false;
    QTest::newRow("two characters") << "ab" << true;
    // The length is taken as typed: two blanks count as two characters, so trimming the text
    // before the check would fail this row.
    QTest::newRow("two blanks, untrimmed") << "  " << true;
    QTest::newRow("longer") << "Kind of Blue" << true;
}

// ShowSearch(false) is the submit: it sends the text and hides the box when the text is accepted,
// and otherwise raises a dialog and leaves the box open.
void TestTopWindow::search()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    // Has to exist before the submit, since the refused rows raise a dialog; its list of seen
    // dialogs is what both branches check.
    DialogStandIn dialogs;
    TopWindow top;
    top.show();
    QComboBox *box = top.GetSearchBox();
    QVERIFY(!box->isVisible());
    top.ShowSearch(true);
    QVERIFY(box->isVisible());
    box->setEditText(text);

    QSignalSpy keyword(&top, &TopWindow::SigSearchKeyword);
    top.ShowSearch(false);
    if (accepted) {
        QCOMPARE(keyword.count(), 1);
        QCOMPARE(keyword[0][0].toString(), text);
        QVERIFY(dialogs.seen.isEmpty());
        QVERIFY(!box->isVisible());
        // The box's own item list is the search history, so an accepted word is found there as its
        // first entry.
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), text);
    } else {
        QCOMPARE(keyword.count(), 0);
        QCOMPARE(dialogs.seen, QStringList{"CommonDialog:Please enter a search term of at least 2 characters"});
        // After a refusal the box stays open with the text in it, so the user can go on typing,
        // and the word does not enter the history.
        QVERIFY(box->isVisible());
        QCOMPARE(box->currentText(), text);
        QCOMPARE(box->count(), 0);
    }
}

void TestTopWindow::returnSubmits()
{
    TopWindow top;
    top.show();
    top.ShowSearch(true);
    QComboBox *box = top.GetSearchBox();
    box->setEditText("miles");
    QSignalSpy keyword(&top, &TopWindow::SigSearchKeyword);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(keyword[0][0].toString(), QString("miles"));
    // The accepted search has closed the box, so it is opened again before the second key. The spy
    // keeps counting, hence 2 at the end.
    top.ShowSearch(true);
    box->setEditText("davis");
    // Key_Enter is the keypad's key, which Qt reports apart from Key_Return.
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(keyword.count(), 2);
}

void TestTopWindow::newWordReplacesTheLast()
{
    TopWindow top;
    top.show();
    // Keyboard focus, and the selection that comes with it, needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&top));
    QSignalSpy keyword(&top, &TopWindow::SigSearchKeyword);
    QComboBox *box = top.GetSearchBox();
    top.ShowSearch(true);
    QTest::keyClicks(box, "zzz");
    QTest::keyClick(box, Qt::Key_Return);
    top.ShowSearch(true);
    QCOMPARE(box->currentText(), QString("zzz"));
    // The old word is still in the box here. Typing replaces it only if reopening has selected it;
    // otherwise the second keyword would hold "zzz" as well as "night".
    QTest::keyClicks(box, "night");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(keyword.count(), 2);
    QCOMPARE(keyword[1][0].toString(), QString("night"));
}

// Fills the history to 100 entries by hand and submits one more word. The search is still sent,
// but the new word is left out of the list; no older entry is pushed out for it.
void TestTopWindow::searchHistoryIsCapped()
{
    TopWindow top;
    QComboBox *box = top.GetSearchBox();
    for (int i = 0; i < 100; ++i)
        box->addItem(QString("k%1").arg(i));
    QSignalSpy keyword(&top, &TopWindow::SigSearchKeyword);
    box->setEditText("new one");
    top.ShowSearch(false);
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(box->count(), 100);
    QCOMPARE(box->findText("new one"), -1);
}

void TestTopWindow::deviceMenu()
{
    TopWindow top;
    // QMap iterates by key, not by insertion or by name: "aa:00" comes before "bb:00", so Zeta is
    // expected ahead of Alpha.
    QMap<QString, QString> devices{{"bb:00", "Alpha"}, {"aa:00", "Zeta"}};
    top.SetDeviceMenu(devices);
    QList<QAction *> actions = top.GetDeviceMenu()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QString("Zeta"));
    QCOMPARE(actions[1]->text(), QString("Alpha"));

    QSignalSpy chosen(&top, &TopWindow::SigDeviceMenuAction);
    actions[1]->trigger();
    QCOMPARE(chosen.count(), 1);
    // The signal carries the map's key, not the text shown in the menu.
    QCOMPARE(chosen[0][0].toString(), QString("bb:00"));

    // A QPointer turns null when its object is destroyed, so this shows that clearing deletes the
    // actions at once and does not just take them out of the menu.
    QPointer<QAction> old = actions[0];
    top.ClearDeviceMenu();
    QVERIFY(top.GetDeviceMenu()->actions().isEmpty());
    QVERIFY(!old);

    // A long name is cut to the button, and whole in the tooltip.
    top.SetDeviceName("A rather long device name");
    QCOMPARE(top.GetDeviceName(), QString("A rather long device name"));
    QCOMPARE(top.GetBtnDeviceMenu()->toolTip(), QString("A rather long device name"));
    QVERIFY(top.GetBtnDeviceMenu()->fontMetrics().horizontalAdvance(top.GetBtnDeviceMenu()->text())
            <= top.GetBtnDeviceMenu()->width());
}

void TestTopWindow::deviceNameFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << "Peer One" << true;
    QTest::newRow("16 characters") << "Living Room Zone" << true;
    QTest::newRow("long") << "The music server in the upstairs study" << false;
}

// A usual name shows whole, the bar still fits the smallest window; a long
// one is cut, and whole in the tooltip.
void TestTopWindow::deviceNameFits()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    TopWindow top;
    top.SetDeviceName(name);
    QPushButton *button = top.GetBtnDeviceMenu();
    // Covers both kinds of row: a short name must equal the button's text, and a long one must
    // differ from it.
    QCOMPARE(button->text() == name, whole);
    // Measured in the button's own font; at least 16 pixels of its width must stay free of text.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 16);
    QCOMPARE(button->toolTip(), name);
    // A layout that needed more than 1024 pixels would force the window wider when shown, which
    // the width check below would catch.
    top.resize(1024, 60);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QCOMPARE(top.width(), 1024);
    // The button's rectangle in the window's coordinates, so that a button pushed partly out of
    // the bar is noticed even if the window kept its width.
    const QRect shown(button->mapTo(&top, QPoint()), button->size());
    QVERIFY(top.rect().contains(shown));
}

void TestTopWindow::deviceNameTooltipIsPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("image") << "<img src=\"/dev/zero\">";
    QTest::newRow("link") << "<a href=\"http://127.0.0.1/\">Living room</a>";
    QTest::newRow("entities and tags") << "<b>Hi-Fi</b> &amp; <i>more</i>";
    QTest::newRow("plain") << "Living room & kitchen";
}

void TestTopWindow::deviceNameTooltipIsPlainText()
{
    // The tooltip shows the name as it was announced, never as markup.
    QFETCH(QString, name);
    TopWindow top;
    top.SetDeviceName(name);
    const QString tip = top.GetBtnDeviceMenu()->toolTip();
    QTextDocument shown;
    // A Qt tooltip picks between markup and plain text with this same function, so the document
    // ends up with the text a user would read.
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), name);
    // The tags must not occur in the raw tooltip either, so no image or link is there to be
    // rendered. An escaped "&lt;img" passes.
    QVERIFY(!tip.contains("<img", Qt::CaseInsensitive));
    QVERIFY(!tip.contains("<a ", Qt::CaseInsensitive));
}

void TestTopWindow::sideMenu()
{
    TopWindow top;
    // The order written here does not matter, as QMap sorts by key. 0x42 is an id without a
    // constant of its own here.
    QMap<int, QString> menu{{iSideMenu_About, "About"},
                            {iSideMenu_MusicDB, "Music DB"},
                            {0x42, "Odd"},
                            {iSideMenu_SelectDevice, "Select device"}};
    top.SetSideMenu(menu);
    QList<QAction *> actions = top.GetSideMenu()->actions();
    QStringList texts;
    QList<QRadioButton *> radios;
    for (QAction *action : actions) {
        // Each entry is a widget action around a radio button, so the text and the click belong to
        // the button and not to the action.
        QRadioButton *radio = qobject_cast<QRadioButton *>(static_cast<QWidgetAction *>(action)->defaultWidget());
        QVERIFY(radio);
        radios << radio;
        texts << radio->text();
    }
    QCOMPARE(texts, (QStringList{"Odd", "Music DB", "Select device", "About"}));
    for (QRadioButton *radio : radios) {
        QCOMPARE(radio->height(), 40);
        QVERIFY(radio->width() >= 250);
        QCOMPARE(radio->width(), radios[0]->width());
    }
    QVERIFY(radios[1]->styleSheet().contains(":/resource/"));

    QSignalSpy chosen(&top, &TopWindow::SigSideMenuAction);
    // The entry with id 0x42 is listed like the others, but a click on it emits nothing.
    radios[0]->click();
    QCOMPARE(chosen.count(), 0);
    radios[2]->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen[0][0].toInt(), int(iSideMenu_SelectDevice));

    // Clearing has to destroy the radio button together with the action that holds it.
    QPointer<QRadioButton> gone = radios[1];
    top.ClearSideMenu();
    QVERIFY(top.GetSideMenu()->actions().isEmpty());
    QVERIFY(!gone);
}

// Space, Return and Enter on the focused entry of the open menu choose it,
// as its click does, and close the menu.
void TestTopWindow::sideMenuKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestTopWindow::sideMenuKeys()
{
    QFETCH(int, key);
    TopWindow top;
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    top.SetSideMenu({{iSideMenu_MusicDB, "Music DB"}, {iSideMenu_Setup, "Setup"}});
    QMenu *menu = top.GetSideMenu();
    // popup() returns at once, unlike exec(), so the test can go on and send keys to the open
    // menu.
    menu->popup(top.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QWidgetAction *setup = static_cast<QWidgetAction *>(menu->actions().at(1));
    // The entry is made both the menu's active action and the focus widget, the state that the key
    // press below starts from.
    menu->setActiveAction(setup);
    QWidget *radio = setup->defaultWidget();
    radio->setFocus(Qt::TabFocusReason);
    QSignalSpy chosen(&top, &TopWindow::SigSideMenuAction);
    QTest::keyClick(radio, Qt::Key(key));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen[0][0].toInt(), int(iSideMenu_Setup));
    QTRY_VERIFY(!menu->isVisible());
}

// A pick by mouse leaves the menu button as it looks with the pointer
// elsewhere: the pointer is over the page the pick opened, where the focus
// goes, so only one control looks focused.
void TestTopWindow::sideMenuButtonAfterMousePick()
{
    TopWindow top;
    top.resize(1000, 60);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    top.SetSideMenu({{iSideMenu_MusicDB, "Music DB"}, {iSideMenu_Setup, "Setup"}});
    QPushButton *button = top.GetBtnSideMenu();
    QMenu *menu = top.GetSideMenu();
    // The focus is on the page, as a pick by mouse leaves it.
    button->clearFocus();
    QVERIFY(!button->hasFocus());
    // The look without pointer and focus, kept as the reference for the comparison at the end.
    const QImage idle = button->grab().toImage();
    QTest::mouseMove(button);
    QTRY_VERIFY(button->underMouse());
    // Hovering must change the look; if it did not, the final comparison would pass without
    // proving anything.
    QVERIFY(button->grab().toImage() != idle);

    QSignalSpy chosen(&top, &TopWindow::SigSideMenuAction);
    // The press opens the menu and returns once it is closed.
    QTimer::singleShot(0, menu, [&]() {
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QWidget *entry = static_cast<QWidgetAction *>(menu->actions().at(1))->defaultWidget();
        QTest::mouseMove(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
    });
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(chosen.count(), 1);
    QVERIFY(!button->hasFocus());
    // Retried because the repaint without hover may need another turn of the event loop.
    QTRY_VERIFY(button->grab().toImage() == idle);
}

void TestTopWindow::titles()
{
    TopWindow top;
    const QString first = top.GetShownTitle();
    QCOMPARE(first, QString("Velto Q ARC"));
    // With no titles stored, removing the last one and showing index 0 must both leave the default
    // title in place.
    top.RemoveLastTitle();
    top.ShowTitle(0);
    QCOMPARE(top.GetShownTitle(), first);

    top.InsertTitle(0, "A");
    top.InsertTitle(1, "C");
    // Inserting at a taken index moves the old entry back: "B" goes in at 1 and "C" moves to 2.
    top.InsertTitle(1, "B");
    QCOMPARE(top.GetTitles(), (QStringList{"A", "B", "C"}));
    top.ShowTitle(1);
    QCOMPARE(top.GetShownTitle(), QString("B"));
    // With three titles the valid indexes are 0 to 2, so 3 and -1 are ignored and "B" stays shown.
    top.ShowTitle(3);
    top.ShowTitle(-1);
    QCOMPARE(top.GetShownTitle(), QString("B"));
    top.RemoveTitle(0);
    top.RemoveLastTitle();
    QCOMPARE(top.GetTitles(), QStringList{"B"});
}

// Tab walks the bar from left to right; every button says what it is.
void TestTopWindow::keyboardAndTooltips()
{
    TopWindow top;
    top.show();
    // A hidden search box would drop out of the chain collected below.
    top.ShowSearch(true);
    QList<QWidget *> chain;
    QWidget *widget = top.GetBtnSideMenu();
    // The focus chain is a ring, so the walk ends when it is back at the button it started from.
    do {
        // The search box's line edit stands for the box.
        QWidget *stop = top.GetSearchBox()->isAncestorOf(widget) ? top.GetSearchBox() : widget;
        // Keeps what Tab can reach inside this window. The last condition counts the search box
        // once, although both it and its line edit are in the chain.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&top) && top.isAncestorOf(widget)
            && !chain.contains(stop))
            chain << stop;
        widget = widget->nextInFocusChain();
    } while (widget != top.GetBtnSideMenu());
    QCOMPARE(chain, (QList<QWidget *>{top.GetBtnSideMenu(), top.GetBtnHome(), top.GetBtnPrev(), top.GetBtnNext(),
                                      top.GetBtnDeviceMenu(), top.GetSearchBox(), top.GetBtnSearch()}));
    const QStringList tips{"Menu", "Home", "Back", "Forward", "Search"};
    QStringList shown;
    for (QPushButton *button :
         {top.GetBtnSideMenu(), top.GetBtnHome(), top.GetBtnPrev(), top.GetBtnNext(), top.GetBtnSearch()})
        shown << button->toolTip();
    QCOMPARE(shown, tips);

    // Space, Return and Enter on a focused button are its click; a disabled
    // button takes none.
    for (QPushButton *button : {top.GetBtnHome(), top.GetBtnPrev(), top.GetBtnNext(), top.GetBtnSearch()}) {
        button->setEnabled(true);
        button->setFocus(Qt::TabFocusReason);
        // A new spy for each button, so the count starts at 0 and three keys make exactly 3.
        QSignalSpy clicked(button, &QPushButton::clicked);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(button, key);
        QCOMPARE(clicked.count(), 3);
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.count(), 3);
    }
}

// Supplies main() with an application object. The moc file is included because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TestTopWindow)
#include "tst_topwindow.moc"
