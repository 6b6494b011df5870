/*
 * Opens a styled menu from a button, by the space key or by a click, and checks which entry is
 * active. After a click no entry may be active and the test ends there. After a key the first one
 * must be, and the menu is then grabbed as an image to measure the contrast of that entry's top
 * edge against two sampled colours. The data rows supply the style sheet and the way of opening.
 */
#include <QtTest>

#include <QMenu>
#include <QPushButton>

#include "support/TestUtil.h"
#include "util/FocusLook.h"
#include "util/StyleSheetUtil.h"

// Every menu opened by a key marks its first entry, and the mark shows:
// its ring stands 3:1 or more from the menu's ground and from the entry's.
class TestMenuMark : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void openedByKey_data();
    void openedByKey();
};

void TestMenuMark::openedByKey_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("byKey");
    // The light menus of the pages, the dark one of the queue, the black
    // device menu with its light hover.
    const QString light = StyleSheetUtil::MenuStyle();
    const QString dark = "QMenu\n{\n\tbackground-color: rgb(50, 50, 50);\n}\n"
                         "QMenu::item\n{\n\twidth: 300px;\n\theight: 40px;\n\tcolor: rgb(255, 255, 255);\n}\n"
                         "QMenu::item:selected\n{\n\tbackground: rgba(84, 84, 84, 255);\n}\n"
                         + FocusLook::MenuRule(FocusLook::Ground::Dark);
    // The ground is black but the selected entry is light (238), so the ring has to reach 3:1
    // against both. That is why a light ring would not do here as it may on the dark menu.
    const QString black = "QMenu\n{\n\tbackground-color: rgb(0, 0, 0);\n}\n"
                          "QMenu::item\n{\n\twidth: 160px;\n\theight: 40px;\n\tcolor: rgb(174, 176, 179);\n}\n"
                          "QMenu::item:selected\n{\n\tbackground: rgba(238, 238, 238, 255);\n}\n"
                          + FocusLook::MenuRule();
    QTest::newRow("light, by key") << light << true;
    QTest::newRow("dark, by key") << dark << true;
    QTest::newRow("black, by key") << black << true;
    QTest::newRow("light, by the mouse") << light << false;
}

void TestMenuMark::openedByKey()
{
    QFETCH(QString, sheet);
    QFETCH(bool, byKey);
    QWidget window;
    QPushButton *opener = new QPushButton("Menu", &window);
    QMenu menu(&window);
    menu.setStyleSheet(sheet);
    menu.addAction("First");
    menu.addAction("Second");
    menu.addAction("Third");
    // popup() returns at once, unlike exec(), so the click ends and the test can go on while the
    // menu is open.
    connect(opener, &QPushButton::clicked, &menu,
            [&]() { menu.popup(window.mapToGlobal(QPoint(0, opener->height()))); });
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    opener->setFocus(Qt::TabFocusReason);
    if (byKey)
        QTest::keyClick(opener, Qt::Key_Space);
    else
        QTest::mouseClick(opener, Qt::LeftButton);
    QTRY_VERIFY(menu.isVisible());
    if (!byKey) {
        QCOMPARE(menu.activeAction(), nullptr);
        return;
    }
    QCOMPARE(menu.activeAction(), menu.actions().first());
    // The ring: the pixels along the marked entry's top edge, against the
    // ground beside the entries and inside the marked one.
    QTRY_VERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage image = menu.grab().toImage();
    const QRect entry = menu.actionGeometry(menu.activeAction());
    const QRect other = menu.actionGeometry(menu.actions().last());
    // The last entry is not marked, so its pixels show the menu's ground. The point lies just
    // above its bottom edge, away from the text: with a kWidth of 2 and a bottom of 119, y is 116.
    const QRgb ground = image.pixel(other.center().x(), other.bottom() - FocusLook::kWidth - 1);
    // Far enough from the right edge to miss the ring, and beyond the short text at the left.
    const QRgb inside = image.pixel(entry.right() - FocusLook::kWidth - 3, entry.center().y());
    int ringed = 0;
    // Four pixels are left out at each end to keep clear of the corners.
    for (int x = entry.left() + 4; x < entry.right() - 4; ++x) {
        const QRgb edge = image.pixel(x, entry.top());
        if (TestUtil::ContrastRatio(edge, ground) >= 3.0 && TestUtil::ContrastRatio(edge, inside) >= 3.0)
            ++ringed;
    }
    // The loop visits width - 9 pixels, so up to three may miss the contrast. For a width of 160
    // it tests 151, and 148 must pass.
    QVERIFY2(ringed >= entry.width() - 12,
             qPrintable(QString("%1 of %2 ringed, edge %3 ground %4 inside %5")
                            .arg(ringed)
                            .arg(entry.width() - 8)
                            .arg(QColor(image.pixel(entry.center().x(), entry.top())).name())
                            .arg(QColor(ground).name())
                            .arg(QColor(inside).name())));
}

QTEST_MAIN(TestMenuMark)
#include "tst_menumark.moc"
