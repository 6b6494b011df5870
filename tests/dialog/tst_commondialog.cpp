/*
 * Tests the message box CommonDialog, the style sheet text built by DialogLook, and the
 * DialogRunner that runs a dialog in the name of an opener. The first tests drive the box directly
 * with exec() or show(). The later ones go through DialogRunner::Exec(), where a ScopedScript
 * answers in place of the user for as long as it is in scope. The opener decides whether a dialog
 * runs at all: once PageState marks the page behind it as left, Exec() gives Rejected and the
 * script is not called.
 */
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "dialog/CommonDialog.h"
#include "dialog/DialogLook.h"
#include "support/TestUtil.h"
#include "util/FocusLook.h"
#include "util/DialogRunner.h"
#include "util/PageState.h"

class TestCommonDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void construction();
    void results_data();
    void results();
    void longMessageScrolls();
    void lookRules_data();
    void lookRules();
    void runnerScript();
    void openerThatLeft_data();
    void openerThatLeft();
};

void TestCommonDialog::construction()
{
    // The markup in the message is deliberate: together with the PlainText check below it shows
    // that the tags appear as typed and are not rendered as bold.
    CommonDialog dialog(nullptr, QString(), "<b>disk full</b>");
    QCOMPARE(dialog.objectName(), QString("CommonDialog"));
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(dialog.size(), QSize(400, 250));
    QCOMPARE(dialog.minimumSize(), QSize(300, 150));
    QLabel *label = dialog.findChild<QLabel *>("labelContent");
    QCOMPARE(label->text(), QString("<b>disk full</b>"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());
    QCOMPARE(dialog.findChild<QPushButton *>("btnOK")->text(), QString("OK"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnCancel")->text(), QString("Cancel"));
    QVERIFY(dialog.findChild<QPushButton *>("btnOK")->isVisibleTo(&dialog));
    // Cancel is hidden until ShowCancel(true) is called, which is why the tests that need it make
    // that call first.
    QVERIFY(!dialog.findChild<QPushButton *>("btnCancel")->isVisibleTo(&dialog));
    QVERIFY(dialog.styleSheet().contains(DialogLook::DialogButtonRule()));
}

void TestCommonDialog::results_data()
{
    QTest::addColumn<bool>("showOK");
    // Either the object name of the button to click or "close" for closing the window.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << true << "btnOK" << 1;
    QTest::newRow("cancel") << true << "btnCancel" << 0;
    QTest::newRow("close") << true << "close" << 0;
    QTest::newRow("cancel only") << false << "btnCancel" << 0;
    QTest::newRow("cancel only, close") << false << "close" << 0;
}

void TestCommonDialog::results()
{
    QFETCH(bool, showOK);
    QFETCH(QString, action);
    QFETCH(int, result);
    CommonDialog dialog(nullptr, "Title", "Message");
    dialog.ShowOK(showOK);
    dialog.ShowCancel(true);
    QTimer::singleShot(0, &dialog, [&] {
        if (action == "close")
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(action), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
    // The dialog is hidden again after exec(), so isVisibleTo() is needed to tell whether the
    // button itself was switched off.
    QCOMPARE(dialog.findChild<QPushButton *>("btnOK")->isVisibleTo(&dialog), showOK);
}

void TestCommonDialog::longMessageScrolls()
{
    // 200 times "word " makes 1000 characters, too much text for the box at its 400 by 250 start
    // size.
    QString text;
    for (int i = 0; i < 200; ++i)
        text += "word ";
    CommonDialog dialog(nullptr, QString(), text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QScrollArea *area = dialog.findChild<QScrollArea *>("scrollArea");
    QLabel *label = dialog.findChild<QLabel *>("labelContent");
    // The scroll range is known only after the layout has been worked out, so this polls instead
    // of checking once.
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
    // A label wider than the viewport would mean that lines run off sideways instead of wrapping.
    QVERIFY(label->width() <= area->viewport()->width());
    QPushButton *ok = dialog.findChild<QPushButton *>("btnOK");
    QVERIFY(ok->isVisible());
    // The lower right corner of OK, in dialog coordinates, must lie inside the dialog: a long
    // message may scroll but not push the button out.
    QVERIFY(dialog.rect().contains(ok->mapTo(&dialog, ok->rect().bottomRight())));
}

void TestCommonDialog::lookRules_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    // The flags give one block each, label first, and only the combo box gets a focus rule. The
    // FocusLook parts are taken from their own functions, so this table fixes where they are
    // appended, not their wording.
    QTest::newRow("text") << DialogLook::TextRules(DialogLook::Label | DialogLook::ComboBox)
                          << "QLabel\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 14pt \"Segoe UI\";\n}\n"
                             "QComboBox\n{\n\tcolor: rgb(84, 84, 84);\n\tfont: 14pt \"Segoe UI\";\n}\n"
                                 + FocusLook::FieldRule("QComboBox");
    QTest::newRow("background") << DialogLook::BackgroundRule()
                                << "QWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}\n";
    // The selector passed in has to turn up in the normal block, in the hover block and in the
    // focus rule.
    QTest::newRow("button")
        << DialogLook::DialogButtonRule("QPushButton#btnOK")
        << "QPushButton#btnOK\n{\n\tborder-image: url(\":/resource/audiocd-popup-btn110-ok-n.png\");\n"
           "\twidth: 110px;\n\theight: 30px;\n\tcolor: rgb(84, 84, 84);\n}\n"
           "QPushButton#btnOK:hover\n{\n\tborder-image: url(\":/resource/audiocd-popup-btn110-ok-h.png\");\n"
           "\tcolor: rgb(255, 255, 255);\n}\n"
               + FocusLook::ButtonRule("QPushButton#btnOK");
    QTest::newRow("slider") << DialogLook::SliderRule()
                            << "QSlider::groove:horizontal\n{\n\tbackground: #e8e6e6;\n\tborder: 1px solid #e8e6e6;\n"
                               "\theight: 2px;\n\tborder-radius: 2px;\n}\n"
                               "QSlider::handle:horizontal\n{\n\tbackground: #34aed6;\n\tborder: 1px solid #ffffff;\n"
                               "\twidth: 10px;\n\theight: 10px;\n\tborder-radius: 5px;\n\tmargin: -5px 0;\n}\n"
                                   + FocusLook::FrameRule("QSlider");
    QTest::newRow("close") << DialogLook::PopupCloseRule()
                           << "QPushButton\n{\n\tborder-image: url(\":/resource/playlist-icon16-delete.png\");\n}\n"
                                  + FocusLook::ButtonRule("QPushButton");
    QTest::newRow("scroll area") << DialogLook::ScrollAreaRule() << FocusLook::FrameRule("QScrollArea");
}

void TestCommonDialog::lookRules()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    QCOMPARE(sheet, expected);
}

void TestCommonDialog::runnerScript()
{
    // A plain QObject with no page behind it will do as opener, and the dialog still runs.
    QObject opener;
    CommonDialog dialog(nullptr, QString(), "Sure?");
    dialog.ShowCancel(true);
    QDialog *seen = nullptr;
    {
        // While the script is in scope, Exec() calls it with the dialog and returns its answer,
        // here Accepted, which is 1. The braces end it before the second half of the test.
        DialogRunner::ScopedScript script([&](QDialog *d) {
            seen = d;
            return int(QDialog::Accepted);
        });
        QCOMPARE(DialogRunner::Exec(opener, &dialog), 1);
    }
    QCOMPARE(seen, static_cast<QDialog *>(&dialog));
    // Without a script the dialog really runs.
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    // The timer rejects the dialog once its event loop runs, so the 0 can only come from a real
    // exec().
    QCOMPARE(DialogRunner::Exec(opener, &dialog), 0);
}

void TestCommonDialog::openerThatLeft_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("left");
    // Message texts of the dialogs that reach the script, in order. An empty list means that the
    // runner turned the first one away.
    QTest::addColumn<QStringList>("run");
    QTest::newRow("page") << "page" << false << QStringList{"box"};
    QTest::newRow("page that left") << "page" << true << QStringList();
    // The view is a child widget of the page, so the runner has to notice that the page has left
    // through an opener further down.
    QTest::newRow("view of a page that left") << "view" << true << QStringList();
    // The page leaves while its box is open: what that box opens is not run.
    QTest::newRow("box of a box") << "box" << false << QStringList{"box", "inner"};
    // The outer box was already running when the page left, so it still ends as Accepted. Only the
    // inner one, opened from that box, is turned away.
    QTest::newRow("box of a box whose page left") << "box" << true << QStringList{"box"};
}

// A dialog has no Qt parent: it is the opener named to the runner that tells
// whether its page has left.
void TestCommonDialog::openerThatLeft()
{
    QFETCH(QString, opener);
    QFETCH(bool, left);
    QFETCH(QStringList, run);
    QWidget page;
    QWidget *view = new QWidget(&page);
    CommonDialog box(nullptr, QString(), "box");
    QStringList ran;
    DialogRunner::ScopedScript script([&](QDialog *d) {
        ran << d->findChild<QLabel *>("labelContent")->text();
        // The script is called for the inner dialog as well. Comparing with the outer box keeps it
        // from opening another inner one each time.
        if (d == &box && opener == "box") {
            if (left)
                PageState::SetLeft(&page);
            CommonDialog inner(nullptr, QString(), "inner");
            DialogRunner::Exec(box, &inner);
        }
        return int(QDialog::Accepted);
    });
    // In the page and view rows the page has left before anything opens; the "box" rows do this
    // inside the script, while the outer box is open.
    if (left && opener != "box")
        PageState::SetLeft(&page);
    // In the "box" rows the outer box is opened from the page, and that link is what later ties
    // the inner dialog to the page.
    const int result = DialogRunner::Exec(opener == "view" ? *view : page, &box);
    QCOMPARE(ran, run);
    QCOMPARE(result, run.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
}

QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
