/*
 * Checks FormTitle through the two labels it holds, found by object name, and through its signals.
 * Each test builds its own form, so no state passes between them. Texts and style sheets are read
 * back from the labels, while presses, keys and the enter and leave events are sent straight to a
 * label, as a user's mouse and keyboard would cause them.
 */
#include <QtTest>

#include "support/TestUtil.h"
#include "util/WidgetMarqueeLabel.h"
#include "widget/formTop/FormTitle.h"

class TestFormTitle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void emptyTextKeepsOld();
    void style_data();
    void style();
    void pressesAndScroll();
};

void TestFormTitle::emptyTextKeepsOld()
{
    FormTitle form;
    WidgetMarqueeLabel *title = form.findChild<WidgetMarqueeLabel *>("labelTitle");
    WidgetMarqueeLabel *subtitle = form.findChild<WidgetMarqueeLabel *>("labelSubtitle");
    // isVisibleTo() tells whether the label would show if the form did, so the form need not be
    // shown.
    QVERIFY(!title->isVisibleTo(&form));
    form.SetTitle("So What");
    // A null text leaves "So What" in place and the label on show. The subtitle below, which had
    // no text before, stays hidden.
    form.SetTitle(QString());
    QVERIFY(title->isVisibleTo(&form));
    QCOMPARE(title->text(), QString("So What"));
    form.SetSubtitle(QString());
    QVERIFY(!subtitle->isVisibleTo(&form));
}

void TestFormTitle::style_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("bold") << "545454"
                          << "bold"
                          << "QLabel{font-family: \"Segoe UI\";font-size: 14pt;color: #545454;font-weight: bold;}";
    QTest::newRow("number") << "fff"
                            << "600"
                            << "QLabel{font-family: \"Segoe UI\";font-size: 14pt;color: #fff;font-weight: 600;}";
    // A colour or weight that would close the rule and begin another gives an empty sheet.
    QTest::newRow("bad colour") << "545454;} QWidget{background:red"
                                << "bold"
                                << "";
    QTest::newRow("bad weight") << "545454"
                                << "bold;} *{x:y"
                                << "";
}

void TestFormTitle::style()
{
    QFETCH(QString, color);
    QFETCH(QString, weight);
    QFETCH(QString, sheet);
    QCOMPARE(FormTitle::LabelStyle(14, color, weight), sheet);
    FormTitle form;
    WidgetMarqueeLabel *title = form.findChild<WidgetMarqueeLabel *>("labelTitle");
    const QString before = title->styleSheet();
    form.SetTitleStyle(14, color, weight);
    // An empty expected sheet means the style was refused, so the label has to keep the one it had
    // before the call.
    QCOMPARE(title->styleSheet(), sheet.isEmpty() ? before : sheet);
}

void TestFormTitle::pressesAndScroll()
{
    FormTitle form;
    form.SetTitle("A title long enough to scroll in a narrow label, really long");
    form.SetSubtitle("Artist");
    form.show();
    QSignalSpy title(&form, &FormTitle::SigTitle);
    QSignalSpy subtitle(&form, &FormTitle::SigSubtitle);
    WidgetMarqueeLabel *label = form.findChild<WidgetMarqueeLabel *>("labelTitle");
    // The right button counts as a press on the title too.
    QTest::mousePress(label, Qt::RightButton);
    QTest::mousePress(form.findChild<WidgetMarqueeLabel *>("labelSubtitle"), Qt::LeftButton);
    QCOMPARE(title.count(), 1);
    QCOMPARE(subtitle.count(), 1);
    // Taken by Tab where a click opens something, and then the keys of a click open it.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    form.TakeTabFocus();
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(label, key);
    // One press and three keys make 4.
    QCOMPARE(title.count(), 4);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(label, &enter);
    QVERIFY(label->isScrolling());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QVERIFY(!label->isScrolling());
}

QTEST_MAIN(TestFormTitle)
#include "tst_formtitle.moc"
