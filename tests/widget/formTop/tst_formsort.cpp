/*
 * Tests FormSort's sort menu, its order label and the size popup behind its resize button. The
 * tests act as a user would, by mouse and keyboard, and compare the signals with the texts, images
 * and tooltips the form then shows. For the popup, a handler given to DialogStandIn receives the
 * dialog while the click is still being processed, reads its slider and moves it. The title test
 * covers how the button text is shortened to fit.
 */
#include <QtTest>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

#include "dialog/ResizeDialog.h"
#include "support/DialogStandIn.h"
#include "support/TestUtil.h"
#include "util/FocusLook.h"
#include "util/StyleSheetUtil.h"
#include "widget/formTop/FormSort.h"

class TestFormSort : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void startsHidden();
    void menu();
    void incDec();
    void incDecKeys_data();
    void incDecKeys();
    void resizePopup_data();
    void resizePopup();
    void menuStyle();
    void longTitleStaysLeftOfTheArrow();
};

void TestFormSort::startsHidden()
{
    FormSort form;
    // The form is not shown, so isVisibleTo() is what tells a control switched off from one merely
    // waiting for its window.
    for (const char *name : {"btnMenu", "btnResize"})
        QVERIFY(!form.findChild<QWidget *>(name)->isVisibleTo(&form));
    QCOMPARE(form.findChild<QWidget *>("labelIncDec")->toolTip(), QString("Sort order"));
    QCOMPARE(form.findChild<QWidget *>("btnResize")->toolTip(), QString("Item size"));
    QVERIFY(!form.findChild<QLabel *>("labelIncDec")->isVisibleTo(&form));
    form.ShowMenu(true);
    form.ShowIncDec(true);
    form.ShowResize(true);
    for (const char *name : {"btnMenu", "btnResize", "labelIncDec"})
        QVERIFY(form.findChild<QWidget *>(name)->isVisibleTo(&form));
}

void TestFormSort::menu()
{
    FormSort form;
    // QMap iterates by key, so the entries appear as 0, 2, 5. The second SetMenu() appends the
    // same three, which makes six.
    QMap<int, QString> map{{5, "Year"}, {0, "Album"}, {2, "Artist"}};
    form.SetMenu(map);
    form.SetMenu(map);
    QStringList texts;
    for (QAction *action : form.GetMenu()->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Album", "Artist", "Year", "Album", "Artist", "Year"}));

    QSignalSpy spy(&form, &FormSort::SigMenu);
    // Index 2 is "Year", whose id 5 is what the signal carries. Choosing it also makes it the
    // button's text.
    form.GetMenu()->actions().at(2)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);
    QCOMPARE(form.findChild<QPushButton *>("btnMenu")->text(), QString("Year"));
    form.ClearMenu();
    QVERIFY(form.GetMenu()->actions().isEmpty());
}

void TestFormSort::incDec()
{
    FormSort form;
    QLabel *label = form.findChild<QLabel *>("labelIncDec");
    // startsWith() leaves room for further rules after the image pair, such as one for focus.
    QVERIFY(label->styleSheet().startsWith(
        StyleSheetUtil::HoverImage("QLabel", "top-btn22-sortd-n.png", "top-btn22-sortd-h.png")));
    QSignalSpy spy(&form, &FormSort::SigIncDec);
    // Either button flips the order, which starts as false: true after the first press, false
    // after the second.
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mousePress(label, Qt::RightButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // The presses left the order at false, so this call has to change the image from "sortd" to
    // "sortu".
    form.SetIncDec(true);
    QVERIFY(label->styleSheet().startsWith(
        QString("QLabel\n{\n  border-image: url(\":/resource/top-btn22-sortu-n.png\");\n}\n\n"
                "QLabel:hover\n{\n  border-image: url(\":/resource/top-btn22-sortu-h.png\");\n}")));
}

// The order is a Tab stop between the sort box and the size button: the
// click keys turn it as a click does, and its focus is drawn.
void TestFormSort::incDecKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestFormSort::incDecKeys()
{
    QFETCH(int, key);
    FormSort form;
    form.ShowMenu(true);
    form.ShowIncDec(true);
    form.ShowResize(true);
    form.show();
    // Tab moves the focus only within an active window, so the key clicks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget *menu = form.findChild<QWidget *>("btnMenu");
    QLabel *label = form.findChild<QLabel *>("labelIncDec");
    QWidget *size = form.findChild<QWidget *>("btnResize");
    menu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(menu, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label);
    // Kept for the comparison at the end, when the label has lost its focus.
    const QImage focused = label->grab().toImage();

    QSignalSpy spy(&form, &FormSort::SigIncDec);
    QTest::keyClick(label, Qt::Key(key));
    QTest::keyClick(label, Qt::Key(key));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // A key held down turns it once.
    QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(label, &held);
    QCOMPARE(spy.count(), 2);
    QTest::keyClick(label, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), size);
    // Two turns brought the order back to where it was when the first picture was taken, so the
    // difference must come from the focus.
    QVERIFY(label->grab().toImage() != focused);
    QVERIFY(!label->toolTip().isEmpty());
}

void TestFormSort::resizePopup_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("shown");
    // The slider runs from 50 to 300: 170 is kept, 10 is raised to 50 and 900 is lowered to 300.
    QTest::newRow("inside") << 170 << 170;
    QTest::newRow("below") << 10 << 50;
    QTest::newRow("above") << 900 << 300;
}

void TestFormSort::resizePopup()
{
    QFETCH(int, current);
    QFETCH(int, shown);
    FormSort form;
    form.ShowResize(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetResizeMinimum(50);
    form.SetResize(current);
    // Created after the setters, so a signal sent while setting up would not be counted.
    QSignalSpy spy(&form, &FormSort::SigResize);

    QPushButton *button = form.findChild<QPushButton *>("btnResize");
    // The button's lower left corner on the screen. The popup's top right corner must meet it, so
    // the popup opens downwards and to the left.
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    // Neither slider value nor limit can be -1, so the checks below fail if the handler never ran.
    int sliderValue = -1;
    int min = -1, max = -1;
    QPoint topRight;
    DialogStandIn dialogs;
    // Runs inside the mouseClick() below, which is why the results are stored in variables and
    // compared only afterwards.
    dialogs.Otherwise([&](QDialog *dialog) {
        QSlider *slider = dialog->findChild<QSlider *>("horizontalSlider");
        sliderValue = slider->value();
        min = slider->minimum();
        max = slider->maximum();
        topRight = QPoint(dialog->x() + dialog->width(), dialog->y());
        slider->setValue(120); // the user drags while the popup is open
        return 0;
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(sliderValue, shown);
    QCOMPARE(min, 50);
    QCOMPARE(max, 300);
    QCOMPARE(topRight, corner);
    // Only the user's move is reported; the clamping before it is not.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 120);
    QCOMPARE(form.GetResize(), 120);
}

// The arrow is drawn from 125/150 of the button image on; a title that does
// not fit before it is cut with an ellipsis and given whole as the tooltip.
void TestFormSort::longTitleStaysLeftOfTheArrow()
{
    FormSort form;
    form.ShowMenu(true);
    // Shown first so that the layout has given the button its width before the room for text is
    // worked out.
    form.show();
    // For a button 150 wide the text must end by 125 - 4 = 121. Centred text reaches equally far
    // to both sides of 75, so it may be 2 * 121 - 150 = 92 wide.
    QPushButton *button = form.findChild<QPushButton *>("btnMenu");
    // Centred on the button, its right end stays a little left of the arrow.
    const int room = 2 * (button->width() * 125 / 150 - 4) - button->width();
    const QString title = "Sorted by imported date, then by the album artist";
    form.SetMenuTitle(title);
    QVERIFY(button->text().endsWith(QChar(0x2026)));
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= room);
    QCOMPARE(button->toolTip(), title);

    // A page's style sheet that makes the text larger cuts it again.
    form.SetMenuTitle("Sorted by imported date");
    // No new title is set here: the form must cut again by itself when the font changes, and the
    // tooltip must still hold the whole title and not the shortened one.
    form.setStyleSheet("QPushButton { font-size: 16pt; }");
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= room);
    QCOMPARE(button->toolTip(), QString("Sorted by imported date"));

    form.setStyleSheet(QString());
    // A title that fits is shown whole and clears the tooltip left by the longer one.
    form.SetMenuTitle("Year");
    QCOMPARE(button->text(), QString("Year"));
    QCOMPARE(button->toolTip(), QString());
}

void TestFormSort::menuStyle()
{
    // Compares the complete text, so even a changed tab or line break in the shared style fails
    // here.
    QCOMPARE(StyleSheetUtil::MenuStyle(),
             QString("QMenu::icon\n{\n\tpadding: 0px 0px 0px 20px;\n}\n"
                     "QMenu::item\n{\n\twidth: 300px;\n\theight: 40px;\n\tcolor: rgb(90, 91, 94);\n"
                     "\tfont-size: 12pt;\n\tpadding: 0px 20px 0px 20px;\n}\n"
                     "QMenu::item:selected\n{\n\tbackground: rgba(201, 237, 248, 255);\n}\n")
                 + FocusLook::MenuRule());
    FormSort form;
    // The sort menu must do without the icon rule that MenuStyle() begins with.
    QVERIFY(!form.GetMenu()->styleSheet().contains("QMenu::icon"));
}

// Supplies main() and the QApplication; the .moc include after it provides the meta-object code
// for the class declared in this .cpp file.
QTEST_MAIN(TestFormSort)
#include "tst_formsort.moc"
